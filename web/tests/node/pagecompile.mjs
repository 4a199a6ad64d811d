// A program's one source file compiled as the page compiles a changed
// program, under Node, by the site's own edit/pagecompile.js with the
// site's compiler/; and run through the page's WASI layer (harness.mjs).
//
// Two compiles go on at a time, each in a worker of its own
// (pagecompileworker.mjs): the build runs four test processes side by
// side, and a machine has more cores than that.
import { Worker } from 'node:worker_threads';
import { runDialogue } from './harness.mjs';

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

// Compiles `source`, linked with the site's `archives` (libconsole.a, as
// compiler/ names them) besides build.json's libraries; `step`: the copy
// of a program stepped through. Gives what pagecompile.js gives:
// { type: 'compiled', wasm, diagnostics, lacks } or { type: 'failed',
// diagnostics, lacks, reason }.
export function compileForPage(source, { archives = [], step = false } = {}) {
    return ask({ source, archives, step });
}

// The module of `source` compiled (compileForPage); throws an Error with
// clang's diagnostics, or why the compiler failed, when it does not
// compile.
export async function compiledModule(source, options) {
    const result = await compileForPage(source, options);
    if (result.type !== 'compiled') {
        throw new Error(`it does not compile: ${result.reason ?? ''}\n${result.diagnostics}`);
    }
    return new WebAssembly.Module(result.wasm);
}

// Compiles `source` (compiledModule) and runs it with `input` (a string or
// bytes, or null for none) as its standard input, not a terminal. Gives
// { status, output, errors }, the program's exit status and what it wrote
// to its standard output and error; throws an Error that says why when
// the source does not compile or the program cannot run.
export async function compileAndRun(source, { input = null } = {}) {
    const module = await compiledModule(source);
    try {
        const { status, output, errors } = await runDialogue(module, { steps: input === null ? [] : [input] });
        return { status, output, errors };
    } catch (error) {
        throw new Error(`it does not run: ${error.message}`);
    }
}
