// A program's one source file compiled as the page compiles a changed
// program, under Node, by the site's own edit/pagecompile.js with the
// site's compiler/: as it is, or stepped through; and run through the
// page's WASI layer (harness.mjs), stepped as the page steps it.
//
// Two compiles go on at a time, each in a worker of its own
// (pagecompileworker.mjs): the build runs four test processes side by
// side, and a machine has more cores than that.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { Worker } from 'node:worker_threads';
import { gunzipSync } from 'node:zlib';
import { put } from '../../site/edit/filetree.js';
import { Pauses } from '../../site/step/pause.js';
import { pauseOf } from '../../site/step/step.js';
import { runDialogue } from './harness.mjs';

// What the page's compiler is given, from the site's compiler/: build.json,
// and the files as a tree of folders (filetree.js), the headers and the
// precompiled one (which the site holds compressed); withArchives(names)
// adds the archives named and build.json's libraries, each read when first
// asked for.
export function siteFiles() {
    const compiler = join(process.env.SITE, 'compiler');
    const build = JSON.parse(readFileSync(join(compiler, 'build.json'), 'utf8'));
    const { file: precompiled } = build.precompiled;
    const files = { [precompiled]: gunzipSync(readFileSync(join(compiler, `${precompiled}.gz`))) };
    for (const header of build.headers) {
        put(files, header, readFileSync(join(compiler, 'include', header)));
    }
    const withArchives = (names) => {
        for (const name of [...names, ...build.libraries]) {
            files[name] ??= readFileSync(join(compiler, name));
        }
    };
    return { build, files, withArchives };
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

// Compiles `source`, the text of `file`, linked with the site's `archives`
// (libconsole.a, as compiler/ names them) besides build.json's libraries;
// `step`: stepped through. Gives what pagecompile.js gives, the diagnostics
// without their colours: { type: 'compiled', wasm, diagnostics, lacks,
// copy } or { type: 'failed', diagnostics, lacks, reason }.
export async function compileForPage(source, { file = 'program.cpp', archives = [], step = false } = {}) {
    const result = await ask({ source, file, archives, step });
    return { ...result, diagnostics: result.diagnostics.replace(/\x1b\[[0-9;]*m/g, '') };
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

// Compiles `source` (compileForPage), stepped through for `stepping`, and
// runs it (runCompiled); throws an Error that says why when the source
// does not compile or the program cannot run.
export async function compileAndRun(source, { input = null, stepping } = {}) {
    const compiled = await compileForPage(source, { step: stepping !== undefined });
    if (compiled.type !== 'compiled') {
        throw new Error(`it does not compile: ${compiled.reason ?? ''}\n${compiled.diagnostics}`);
    }
    return runCompiled(compiled, { input, stepping });
}

// Runs a program that compileForPage compiled with `input` (a string or
// bytes, or null for none) as its standard input, not a terminal; with
// `stepping`, stepped through: 'continue' from its first line, or 'step'
// at every line (after stepLimit pauses, Continue), each pause's text read
// as the page reads it. Gives { status, output, errors, diagnostics }, the
// program's exit status, what it wrote to its standard output and error,
// and what its compile said, and stepped, `pauses`: how many it made;
// throws an Error when it cannot run.
export async function runCompiled(compiled, { input = null, stepping } = {}) {
    const step = stepping === undefined ? undefined : steppedBy(stepping);
    try {
        const { status, output, errors } = await runDialogue(compiled.wasm, { steps: input === null ? [] : [input], step });
        return { status, output, errors, diagnostics: compiled.diagnostics, ...(step && { pauses: step.pauses() }) };
    } catch (error) {
        throw new Error(`it does not run${stepping === undefined ? '' : ` stepped (${stepping})`}: ${error.message}`);
    }
}

export const stepLimit = 500;

// What the WASI layer is given to step a program ('step' or 'continue').
function steppedBy(how) {
    const pauses = new Pauses([], 'step');
    let count = 0;
    return {
        check: (line, depth, memory, state) => pauses.at(line, depth, memory, state),
        pause(text) {
            pauseOf(text);
            count += 1;
            pauses.resume(how === 'step' && count < stepLimit ? 'step' : 'continue');
        },
        pauses: () => count,
    };
}
