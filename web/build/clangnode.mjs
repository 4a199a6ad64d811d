// The page's compiler (@yowasp/clang) under Node, for the build's scripts,
// the tests and the benchmark: run(args, files) runs clang++ with `args`
// on `files` (a tree of file names to contents, filetree.js) and gives
// { ok, files (those it made too), stdout, stderr }, as syntaxtree.js and
// compileprogram.js take it. stdout(bytes), if given, takes the output as
// it comes, in place of `stdout`.
import { Exit, runClang } from '@yowasp/clang';

// The compiler's modules, loaded once and quietly: a command that loads
// them itself would print its progress.
const loaded = runClang(null, {}, { fetchProgress: () => {} });

export async function run(args, files, stdout = undefined) {
    await loaded;
    const output = { stdout: '', stderr: '' };
    const collect = (name) => {
        const decoder = new TextDecoder();
        return (bytes) => {
            output[name] += bytes === null ? '' : decoder.decode(bytes, { stream: true });
        };
    };
    const options = { stdout: stdout ?? collect('stdout'), stderr: collect('stderr'), fetchProgress: () => {} };
    try {
        return { ok: true, files: await runClang(['clang++', ...args], files, options), ...output };
    } catch (error) {
        if (error instanceof Exit) {
            return { ok: false, files: {}, ...output };
        }
        throw error;
    }
}
