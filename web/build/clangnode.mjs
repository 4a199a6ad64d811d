// The page's compiler (@yowasp/clang) under Node, for the build's scripts,
// the tests and the benchmark: `clang`, its module as pagecompile.js takes
// it, loaded once and quietly (a command that loads it itself would print
// its progress), and run(args, files), which runs clang++ with `args` on
// `files` as the page runs it (pagecompile.js's clangRunner).
import { Exit, runClang, runLLVM } from '@yowasp/clang';
import { clangRunner } from '../site/edit/pagecompile.js';

await runClang(null, {}, { fetchProgress: () => {} });

export const clang = { runLLVM, Exit };
export const run = clangRunner(clang);
