// Runs one golden case of a program off the page's thread, as the
// project's tests run it: its whole input at once, not a terminal, the
// case's locale and clock. The page ends the worker when a case takes too
// long.
//
// The page sends { module, args, env, input, clock }: clock, the seconds
// since 1970 that the calendar clock stands at, or null for the page's own;
// the worker answers { status, stdout, stderr, overflowed } or
// { failed: message }.
import { joined } from '../bytes.js';
import { Wasi } from '../run/wasi.js';

// Output beyond this is not kept: the case differs, and a program that
// writes without end must not fill the page's memory while it runs.
const outputLimit = 4 * 1024 * 1024;

class Overflow extends Error {}

function collector() {
    const parts = [];
    let size = 0;
    return {
        write(bytes) {
            size += bytes.length;
            if (size > outputLimit) {
                throw new Overflow('the output is too long');
            }
            parts.push(bytes);
        },
        bytes: () => joined(parts),
    };
}

onmessage = async ({ data: { module, args, env, input, clock } }) => {
    const stdout = collector();
    const stderr = collector();
    let unread = input;
    const stdin = {
        read(size) {
            const bytes = unread.subarray(0, size);
            unread = unread.subarray(bytes.length);
            return bytes;
        },
    };
    const realTime = clock === null ? Date.now : () => clock * 1000;
    let status = null;
    let overflowed = false;
    try {
        status = await new Wasi({ args, env, stdin, stdout, stderr, terminal: false, realTime }).run(module);
    } catch (error) {
        if (!(error instanceof Overflow)) {
            postMessage({ failed: error.message });
            return;
        }
        overflowed = true;
    }
    postMessage({ status, stdout: stdout.bytes(), stderr: stderr.bytes(), overflowed });
};
