// Runs a program of the site under Node through the page's WASI layer, as
// a dialogue: at each wait for input the next step gives what the user
// sends: a string, its bytes, or null for the end of input. The program is
// a file's path, its bytes, or a WebAssembly.Module.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { Wasi } from '../../site/run/wasi.js';

const decoder = new TextDecoder();

// `program` is a .wasm file, its bytes, or a WebAssembly.Module. The
// program runs with `args` (its file's name, or "program", unless given),
// `env`, the calendar clock `realTime` (Date.now unless given) and streams
// that are a terminal or not. Gives the program's exit status, the signal
// that ended it (wasi.js), its standard output and standard error as text,
// `waits`: how much of the output it had written when it waited for each
// step, and `read`: how many bytes of input it read. `step` is given to
// the WASI layer, for a program stepped through.
export async function runDialogue(program, {
    args = [typeof program === 'string' ? program : 'program'], steps = [], env = {}, realTime, terminal = false, step,
}) {
    let output = '';
    let errors = '';
    const waits = [];
    const pending = steps.map((step) => {
        if (step === null) {
            return new Uint8Array(0);
        }
        return typeof step === 'string' ? new TextEncoder().encode(step) : step;
    });
    let unread = new Uint8Array(0);
    let read = 0;
    const stdin = {
        // Each read waits, as at a terminal, once what was sent is read.
        read(size) {
            if (unread.length === 0) {
                if (pending.length === 0) {
                    return new Uint8Array(0);
                }
                waits.push(output.length);
                unread = pending.shift();
                if (unread.length === 0) {
                    return Promise.resolve(unread);
                }
            }
            const bytes = unread.subarray(0, size);
            unread = unread.subarray(bytes.length);
            read += bytes.length;
            return Promise.resolve(bytes);
        },
    };
    const wasi = new Wasi({
        args,
        env,
        stdin,
        stdout: { write: (bytes) => { output += decoder.decode(bytes, { stream: true }); } },
        stderr: { write: (bytes) => { errors += decoder.decode(bytes); } },
        terminal,
        step,
        ...(realTime === undefined ? {} : { realTime }),
    });
    const module = program instanceof WebAssembly.Module ? program
        : new WebAssembly.Module(typeof program === 'string' ? readFileSync(program) : program);
    const status = await wasi.run(module);
    return { status, signal: wasi.signal, output, errors, waits, read };
}

// A golden case as the build registers it (cases.json), as runDialogue runs
// it: its input at once, in its locale, its clock stopped when the case
// says so, and not a terminal.
export function caseRun({ files, locale, clock }) {
    const input = existsSync(`${files}.in`) ? readFileSync(`${files}.in`) : null;
    return {
        steps: input === null ? [] : [input],
        env: { LC_ALL: locale },
        realTime: clock === '' ? undefined : () => Number(clock) * 1000,
    };
}

// The run gave the golden case's output, nothing on standard error, and
// status 0.
export function assertPasses(result, { files }) {
    assert.equal(result.output, readFileSync(`${files}.out`, 'utf8'));
    assert.equal(result.errors, '');
    assert.equal(result.status, 0);
}
