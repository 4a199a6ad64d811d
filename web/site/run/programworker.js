// Runs one program off the page's thread, so that a program that never
// ends cannot freeze the page, and the page can end it at once by ending
// the worker. The program has what the WASI layer gives it, and nothing of
// the page.
//
// The page sends { type: 'start', module, args, env, now } once, `now`
// being the page's calendar clock (Date.now()), which the program's then
// follows; then
// { type: 'input', bytes } for each read the program asks for, and
// { type: 'shown', count } as the terminal shows the output. The worker
// sends { type: 'output', bytes }, { type: 'read', size }, and at the end
// { type: 'exit', status, aborted } (aborted: by abort(), as at an
// exception that no handler takes) or { type: 'failed', message }.
//
// A program stepped through (start has `step: { breakpoints, how }`: the
// breakpoints' lines, and whether it starts with Step or Continue) pauses
// where pause.js says: the worker sends { type: 'paused', text } (step.h's
// text, which step.js's pauseOf reads), and the page answers { type:
// 'resume', how, breakpoints, depth } ('step', 'over', 'out' or
// 'continue', from a pause at `depth`, the last one's if none); it
// sends { type: 'breakpoints', lines } whenever they change, which the
// worker writes into the program's memory when it next waits. Before the
// program first pauses, the worker sends { type: 'steplines', lines }: the
// lines where it may pause, to which the breakpoints move.
import { Pauses } from '../step/pause.js';
import { Wasi, abortSignal } from './wasi.js';

// Output that the terminal has still to show before the program may write
// more: many screens, and little enough that a program that writes without
// end leaves the page free to answer. A write of more is sent in pieces of
// that size, each once the terminal has room for it.
const unshownLimit = 65536;
let unshown = 0;
let roomForOutput = null;  // called when the terminal has shown some
let inputCame = null;  // resolves the read that waits

const output = {
    write(bytes) {
        let sent = 0;
        const send = () => {
            while (sent < bytes.length && unshown <= unshownLimit) {
                const piece = bytes.slice(sent, sent + unshownLimit);
                postMessage({ type: 'output', bytes: piece });
                unshown += piece.length;
                sent += piece.length;
            }
            return sent === bytes.length && unshown <= unshownLimit;
        };
        if (send()) {
            return undefined;
        }
        return new Promise((resolve) => {
            roomForOutput = () => {
                if (send()) {
                    roomForOutput = null;
                    resolve();
                }
            };
        });
    },
};

const stdin = {
    read(size) {
        postMessage({ type: 'read', size });
        return new Promise((resolve) => {
            inputCame = resolve;
        });
    },
};

let pauses = null;
let resumed = null;  // resolves the pause that waits
const step = {
    check: (line, depth, memory, state) => pauses.at(line, depth, memory, state),
    pause(text) {
        postMessage({ type: 'paused', text });
        return new Promise((resolve) => {
            resumed = resolve;
        });
    },
};

async function start({ module, args, env, now, step: stepping }) {
    const startedAt = performance.now();
    const realTime = () => now + (performance.now() - startedAt);
    try {
        pauses = stepping === undefined ? null : new Pauses(stepping.breakpoints, stepping.how,
            (lines) => postMessage({ type: 'steplines', lines }));
        const wasi = new Wasi({
            args, env, stdin, stdout: output, stderr: output, realTime, step: pauses === null ? undefined : step,
        });
        const status = await wasi.run(module);
        postMessage({ type: 'exit', status, aborted: wasi.signal === abortSignal });
    } catch (error) {
        postMessage({ type: 'failed', message: error.message });
    }
}

onmessage = ({ data }) => {
    if (data.type === 'start') {
        start(data);
    } else if (data.type === 'resume') {
        pauses.setBreakpoints(data.breakpoints);
        pauses.resume(data.how, data.depth);
        resumed();
    } else if (data.type === 'breakpoints') {
        pauses?.setBreakpoints(data.lines);
    } else if (data.type === 'input') {
        inputCame(data.bytes);
    } else if (data.type === 'shown') {
        unshown -= data.count;
        if (unshown <= unshownLimit) {
            roomForOutput?.();
        }
    }
};
