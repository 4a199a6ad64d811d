// A program's file compiled under Node as the page compiles it
// (compileprogram.js): @yowasp/clang with the site's compiler/ folder, its
// build.json, headers, precompiled header and archives, then binaryen's
// asyncify. For the stepping tests and the benchmark.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';
import binaryen from 'binaryen';
import { run } from '../clangnode.mjs';
import { compileProgram } from '../compileprogram.js';
import { put } from '../filetree.js';

const preambles = new Map();  // kept for the whole run, as the page keeps them

// Gives { type: 'compiled', wasm, diagnostics } or { type: 'failed',
// diagnostics }, the diagnostics without their colours; stepped through
// when `step`.
// `runWith(run)`, if given, gives the compiler to use in place of run,
// for a test of a compile that fails.
export async function compileForPage(site, source, { file = 'learner.cpp', step = false, runWith = (given) => given } = {}) {
    const compiler = join(site, 'compiler');
    const build = JSON.parse(readFileSync(join(compiler, 'build.json'), 'utf8'));
    const archives = ['libconsole.a'];
    const files = { [build.precompiled.file]: gunzipSync(readFileSync(join(compiler, `${build.precompiled.file}.gz`))) };
    for (const header of build.headers) {
        put(files, header, readFileSync(join(compiler, 'include', header)));
    }
    for (const archive of archives) {
        files[archive] = readFileSync(join(compiler, archive));
    }
    const result = await compileProgram({ source, file, step }, {
        build, files, linking: [...archives, ...build.link, '-o', 'program.wasm'], run: runWith(run), binaryen, preambles,
    });
    return { ...result, diagnostics: result.diagnostics.replace(/\x1b\[[0-9;]*m/g, '') };
}
