// Compiles a program's source as the page compiles a changed program, off
// the main thread (pagecompile.mjs): by the site's own edit/pagecompile.js,
// with the compiler's files as edit/compilerworker.js gives them, from the
// site's compiler/ (siteFiles). Each message { source, file, archives,
// step } gets back what compileProgram gives. The precompiled preambles of
// the programs stepped are kept for the worker's life, as the page keeps
// them for its compiler worker's.
import { parentPort } from 'node:worker_threads';
import binaryen from 'binaryen';
import { clang } from '../../build/clangnode.mjs';
import { compileProgram } from '../../site/edit/pagecompile.js';
import { siteFiles } from './pagecompile.mjs';

const { build, files, withArchives } = siteFiles();
const tools = { clang, binaryen, build, files, preambles: new Map() };

parentPort.on('message', async ({ source, file, archives, step }) => {
    withArchives(archives);
    const result = await compileProgram(tools, { source, file, archives, step });
    parentPort.postMessage(result, result.wasm === undefined ? [] : [result.wasm.buffer]);
});
