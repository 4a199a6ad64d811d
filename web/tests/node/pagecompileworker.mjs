// Compiles a program's source as the page compiles a changed program, off
// the main thread (pagecompile.mjs): by the site's own edit/pagecompile.js,
// with the compiler's files as edit/compilerworker.js gives them, from the
// site's compiler/. Each message { source, archives, step } gets back what
// compileProgram gives.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parentPort } from 'node:worker_threads';
import { gunzipSync } from 'node:zlib';
import { Exit, runClang, runLLVM } from '@yowasp/clang';
import binaryen from 'binaryen';
import { put } from '../../site/edit/filetree.js';
import { compileProgram } from '../../site/edit/pagecompile.js';

const compiler = join(process.env.SITE, 'compiler');
const build = JSON.parse(readFileSync(join(compiler, 'build.json'), 'utf8'));
// The headers, the precompiled one (which the site holds compressed) and
// the archives, each read when first asked for.
const { file: precompiled } = build.precompiled;
const files = { [precompiled]: gunzipSync(readFileSync(join(compiler, `${precompiled}.gz`))) };
for (const header of build.headers) {
    put(files, header, readFileSync(join(compiler, 'include', header)));
}
const tools = { clang: { runLLVM, Exit }, binaryen, build, files };

// The compiler's modules, loaded once and quietly: a command that loads
// them itself would print its progress.
await runClang(null, {}, { fetchProgress: () => {} });

parentPort.on('message', async ({ source, archives, step }) => {
    for (const name of [...archives, ...build.libraries]) {
        files[name] ??= readFileSync(join(compiler, name));
    }
    const result = await compileProgram(tools, { source, file: 'program.cpp', archives, step });
    parentPort.postMessage(result, result.wasm === undefined ? [] : [result.wasm.buffer]);
});
