// A program's one source file compiled as the page compiles a changed
// program, under Node: by the page's own site/edit/compileprogram.js, with
// @yowasp/clang and the site's compiler/ folder (build.json, the headers,
// the precompiled header and the console library's archive), then
// binaryen's asyncify; as it is, or stepped through; and run through the
// page's WASI layer (harness.mjs).
//
// Two compiles go on at a time, each in a worker of its own
// (pagecompileworker.mjs): the build runs four test processes side by
// side, and a machine has more cores than that.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Worker } from 'node:worker_threads';
import { gunzipSync } from 'node:zlib';
import { put } from '../../site/edit/filetree.js';
import { Pauses } from '../../site/step/pause.js';
import { pauseOf } from '../../site/step/step.js';
import { runDialogue } from './harness.mjs';

const compiler = join(process.env.SITE, 'compiler');
export const build = JSON.parse(readFileSync(join(compiler, 'build.json'), 'utf8'));
// What the page's compiler is given beside a program's file, as a tree of
// folders (filetree.js): the headers, the precompiled header and the
// archive of the console library, which the link takes only where the
// program uses it.
export const compilerFiles = {
    [build.precompiled.file]: gunzipSync(readFileSync(join(compiler, `${build.precompiled.file}.gz`))),
    'libconsole.a': readFileSync(join(compiler, 'libconsole.a')),
};
for (const header of build.headers) {
    put(compilerFiles, header, readFileSync(join(compiler, 'include', header)));
}
export const linking = ['libconsole.a', ...build.link, '-o', 'program.wasm'];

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
        return new Worker(new URL('pagecompileworker.mjs', import.meta.url), {
            workerData: { files: compilerFiles, linking, build },
        });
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

// The program of `source`, the text of `file`, compiled as the page
// compiles it, stepped through when `step`: { type: 'compiled', wasm,
// diagnostics, copy } or { type: 'failed', diagnostics }, the diagnostics
// without their colours.
export async function compileForPage(source, { file = 'program.cpp', step = false } = {}) {
    const result = await ask({ source, file, step });
    return { ...result, diagnostics: result.diagnostics.replace(/\x1b\[[0-9;]*m/g, '') };
}

const folder = mkdtempSync(join(tmpdir(), 'pagecompile-'));
process.on('exit', () => rmSync(folder, { recursive: true, force: true }));
let runs = 0;

// Compiles `source` (compileForPage), stepped through for `stepping`, and
// runs it (runCompiled); throws an Error that says why when the source
// does not compile or the program cannot run.
export async function compileAndRun(source, { input = null, stepping } = {}) {
    const compiled = await compileForPage(source, { step: stepping !== undefined });
    if (compiled.type === 'failed') {
        throw new Error(`it does not compile:\n${compiled.diagnostics}`);
    }
    return runCompiled(compiled, { input, stepping });
}

// Runs a program that compileForPage compiled with `input` (a string or
// bytes, or null for none) as its standard input, not a terminal; with
// `stepping`, stepped through: 'continue' from its first line, or 'step'
// at every line (after stepLimit pauses, Continue), each pause's text read
// as the page reads it. Gives { status, output, errors, diagnostics }, the
// program's exit status, what it wrote to its standard output and error,
// and what its compile said; throws an Error when it cannot run.
export async function runCompiled(compiled, { input = null, stepping } = {}) {
    const file = join(folder, `program${++runs}.wasm`);
    writeFileSync(file, compiled.wasm);
    try {
        const { status, output, errors } = await runDialogue(file, {
            steps: input === null ? [] : [input], step: stepping === undefined ? undefined : steppedBy(stepping),
        });
        return { status, output, errors, diagnostics: compiled.diagnostics };
    } catch (error) {
        throw new Error(`it does not run${stepping === undefined ? '' : ` stepped (${stepping})`}: ${error.message}`);
    } finally {
        rmSync(file);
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
    };
}
