// The page's compiler: a changed program's source, compiled in the browser
// by compilerworker.js, in a worker that is made on the first compile and
// kept for every later one, unless the compiler failed in it or was
// stopped: the next compile then has a fresh one. Compiles are numbered;
// each one's promise settles with its own result, however many were asked
// for after it.
import { fileName } from '../programs.js';

const pending = new Map();
let compiler = null;
let compiles = 0;
let timeLimit = null;  // the timer of the compile that runs now

// A compile that runs longer is stopped (the compiler's own time, after it
// is fetched): a program that the compiler cannot finish with.
const compileSeconds = 60;

// Ends the compiler's worker, and with it every compile asked of it, each
// failed for `reason`. (WebKit lets the worker's compile run on to its end
// all the same, out of the page's sight.)
function endCompiler(reason) {
    clearTimeout(timeLimit);
    compiler?.terminate();
    compiler = null;
    for (const settle of pending.values()) {
        settle({ type: 'failed', diagnostics: '', lacks: [], reason });
    }
    pending.clear();
}

function compilerWorker(onProgress) {
    if (compiler === null) {
        compiler = new Worker(new URL('./compilerworker.js', import.meta.url), { type: 'module' });
        compiler.onerror = (event) => endCompiler(`the compiler failed: ${event.message}`);
    }
    compiler.onmessage = ({ data }) => {
        if (data.type === 'progress') {
            onProgress(data.done, data.total);
        } else if (data.type === 'compiling') {
            clearTimeout(timeLimit);
            const stopped = `the compile took more than ${compileSeconds} s, and was stopped`;
            timeLimit = setTimeout(() => endCompiler(stopped), compileSeconds * 1000);
        } else {
            clearTimeout(timeLimit);
            pending.get(data.id)?.(data);
            pending.delete(data.id);
            // The compiler failed in itself: its worker is not kept.
            if (data.reason !== undefined) {
                endCompiler(data.reason);
            }
        }
    };
    return compiler;
}

// Compiles `source`, the text of `program`'s file (as programs.json names
// the program), and gives { type: 'compiled', wasm, diagnostics, lacks } or
// { type: 'failed', diagnostics, lacks, reason }, as pagecompile.js gives
// them, with clang's messages in colour: `reason` says in words why the
// compiler gave no result when it is not the program's errors (it ran out
// of memory, crashed twice or was stopped). Or { type: 'unavailable', message }
// when the compiler could not be fetched.
// onProgress(done, total) tells, in bytes, how much of the compiler has
// come while it is fetched. options.step: the copy of a program to step
// through (step.js), compiled with step.h.
export async function compile(program, source, onProgress = () => {}, options = {}) {
    const result = await compileOnce(program, source, onProgress, options);
    // A compiler that crashed is asked once more, in a fresh worker: WebKit's
    // engine now and then runs it wrongly on a busy machine (an assertion of
    // LLVM's fails), where the same compile passes at once in another.
    return result.crashed ? compileOnce(program, source, onProgress, options) : result;
}

function compileOnce(program, source, onProgress, options) {
    const worker = compilerWorker(onProgress);
    const id = ++compiles;
    return new Promise((resolve) => {
        pending.set(id, resolve);
        worker.postMessage({ id, source, file: fileName(program), archives: program.archives, step: options.step });
    });
}

// Stops the compile that runs, if any, as Stop and Ctrl-C do.
export function stopCompile() {
    if (pending.size > 0) {
        endCompiler('the compile was stopped');
    }
}

// clang's diagnostics of the file, without their colours: each one's line,
// column, severity and message.
export function diagnosticsOf(text, file) {
    const plain = text.replace(/\x1b\[[0-9;]*m/g, '');
    const severities = { error: 'error', 'fatal error': 'error', warning: 'warning', note: 'info' };
    const pattern = /^([^:\n]+):(\d+):(\d+): (error|fatal error|warning|note): (.*)$/gm;
    return [...plain.matchAll(pattern)].filter((match) => match[1] === file).map((match) => ({
        line: Number(match[2]), column: Number(match[3]), severity: severities[match[4]], message: match[5],
    }));
}

// What the page says of a change that is not compiled because the compiler
// could not be fetched: the change itself is left as it is.
export const compilerUnavailable = (file) =>
    `The compiler could not be fetched, so ${file} is not compiled: your change stays as it is.`;
