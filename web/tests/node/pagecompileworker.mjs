// Compiles a program's source as the page compiles a changed program
// (pagecompile.mjs), off the main thread, by the page's own
// site/edit/compileprogram.js, with the files, the link's options and
// build.json that workerData gives: each message { source, file, step }
// gets back what compileProgram gives, { type:
// 'compiled', wasm, diagnostics, copy } or { type: 'failed', diagnostics }.
// The precompiled preambles of the programs stepped are kept for the
// worker's life, as the page keeps them for its visit.
import { parentPort, workerData } from 'node:worker_threads';
import binaryen from 'binaryen';
import { run } from '../../build/clangnode.mjs';
import { compileProgram } from '../../site/edit/compileprogram.js';

const preambles = new Map();

const { files, linking, build } = workerData;
parentPort.on('message', async ({ source, file, step }) => {
    const result = await compileProgram({ source, file, step }, { build, files, linking, run, binaryen, preambles });
    parentPort.postMessage(result, result.wasm === undefined ? [] : [result.wasm.buffer]);
});
