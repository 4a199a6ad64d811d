// A program's one source file compiled as the page compiles a changed
// program, under Node: @yowasp/clang with the options of the site's
// compiler/build.json, then binaryen's asyncify with build.json's
// asyncImports, as site/edit/compilerworker.js does; and run through the
// page's WASI layer (harness.mjs).
//
// Two compiles go on at a time, each in a worker of its own
// (pagecompileworker.mjs): the build runs four test processes side by
// side, and a machine has more cores than that.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Worker } from 'node:worker_threads';
import { put } from '../../site/edit/filetree.js';
import { runDialogue } from './harness.mjs';

const compiler = join(process.env.SITE, 'compiler');
export const build = JSON.parse(readFileSync(join(compiler, 'build.json'), 'utf8'));
// The headers that the page's compiler is given beside a program's file,
// as a tree of folders (filetree.js), and the libraries that every program
// links.
const headers = {};
for (const header of build.headers) {
    put(headers, header, readFileSync(join(compiler, 'include', header)));
}
for (const library of build.libraries) {
    headers[library] = readFileSync(join(compiler, library));
}

export const compilesAtOnce = 2;
const idle = [];
const waiting = [];  // for each compile that waits for a worker, what gives it one
let workers = 0;

async function aWorker() {
    if (idle.length > 0) {
        return idle.pop();
    }
    if (workers < compilesAtOnce) {
        workers += 1;
        return new Worker(new URL('pagecompileworker.mjs', import.meta.url));
    }
    return new Promise((resolve) => waiting.push(resolve));
}

// A worker's answer to the message. A worker that fails throws its error
// as an event that nothing handles, which ends the tests.
async function ask(message) {
    const worker = await aWorker();
    worker.ref();
    const answer = await new Promise((resolve) => {
        worker.once('message', resolve);
        worker.postMessage(message);
    });
    worker.unref();  // an idle worker does not keep the tests from ending
    const next = waiting.shift();
    if (next === undefined) {
        idle.push(worker);
    } else {
        next(worker);
    }
    return answer;
}

// The program of `source`, compiled with build.json's options and then
// `options`: the bytes of its WebAssembly module. Throws an Error with
// clang's diagnostics when it does not compile.
export async function compileForPage(source, options = []) {
    const args = ['clang++', ...build.compile, ...options, 'program.cpp', ...build.libraries, ...build.link,
        '-o', 'program.wasm'];
    const { wasm, diagnostics } = await ask({
        files: { ...headers, 'program.cpp': source }, args, asyncImports: build.asyncImports,
    });
    if (wasm === undefined) {
        throw new Error(`it does not compile:\n${diagnostics}`);
    }
    return wasm;
}

const folder = mkdtempSync(join(tmpdir(), 'pagecompile-'));
process.on('exit', () => rmSync(folder, { recursive: true, force: true }));
let runs = 0;

// Compiles `source` (compileForPage) and runs it with `input` (a string or
// bytes, or null for none) as its standard input, not a terminal. Gives
// { status, output, errors }, the program's exit status and what it wrote
// to its standard output and error; throws an Error that says why when
// the source does not compile or the program cannot run.
export async function compileAndRun(source, { input = null, options = [] } = {}) {
    const file = join(folder, `program${++runs}.wasm`);
    writeFileSync(file, await compileForPage(source, options));
    try {
        const { status, output, errors } = await runDialogue(file, { steps: input === null ? [] : [input] });
        return { status, output, errors };
    } catch (error) {
        throw new Error(`it does not run: ${error.message}`);
    } finally {
        rmSync(file);
    }
}
