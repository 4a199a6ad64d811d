// The WebAssembly System Interface (preview 1) for a program run in a web
// page or under Node: three standard streams, arguments and environment,
// the clocks, poll, randomness and exit. There is no file system and no
// network: every other call of the interface answers as a system without
// them would, so that a program that asks for a file, a directory or a
// socket learns that it has none (there are no preopened directories, so
// the C library finds no path it may open).
//
// A program waits for its standard input without blocking the page: it is
// built with binaryen's asyncify (wasm-opt --asyncify), which lets fd_read,
// fd_write and poll_oneoff unwind the program's stack when they must wait,
// and rewind it when the input, the room for output or the time has come.

import { joined } from '../bytes.js';
import { CppException, exceptionImports } from './exceptions.js';

const errno = { success: 0, badf: 8, inval: 28, notdir: 54, notsock: 57, notsup: 58, spipe: 70 };
const fileType = { unknown: 0, characterDevice: 2 };
const rights = { fdRead: 1n << 1n, fdWrite: 1n << 6n, pollFdReadwrite: 1n << 27n };
const clockId = { realtime: 0, monotonic: 1, processCputime: 2, threadCputime: 3 };
const eventType = { clock: 0, fdRead: 1, fdWrite: 2 };
const subscriptionSize = 48;
const eventSize = 32;
const subscriptionClockAbstime = 1;
const filestatSize = 64;
const filestatTypeOffset = 16;
const filestatLinksOffset = 24;
const randomChunk = 65536;  // the most that crypto.getRandomValues fills at once
// The signal of abort(), which ends the program as a shell reports it: with
// status 128 and the signal's number (134).
export const abortSignal = 6;

const isStream = (fd) => fd === 0 || fd === 1 || fd === 2;
// A call on a file descriptor that the standard streams answer with
// `answer`, and any other descriptor with "bad file descriptor".
const onStream = (answer) => (fd) => (isStream(fd) ? answer : errno.badf);

// The states of asyncify's exported asyncify_get_state().
const asyncifyUnwinding = 1;
const asyncifyRewinding = 2;
// The program's own stack is at the start of memory, below its data, and
// grows down from __global_base towards address 0 (the build links it so,
// and exports __stack_pointer): one that overflows goes below 0 and traps.
// At its bottom, asyncify keeps the stack of a program that waits: 8 bytes
// that say where that stack starts and ends, then the stack. The program's
// stack may reach down there while the program runs, but not while it
// waits; below that, the first kilobyte is a null pointer's neighbourhood.
// A wait keeps some 30 bytes for each call it is within: a program paused
// 8,000 calls deep in a recursion, as stepping does, needs about 256 KiB.
const asyncData = 1024;
const asyncStackSize = 262144;
const asyncEnd = asyncData + 8 + asyncStackSize;
const stackNeeded = 1024 * 1024;  // at least, for a program of the page

const encoder = new TextEncoder();

// Thrown by proc_exit and proc_raise: it ends the program, whatever it was
// doing.
class ProgramExit extends Error {
    constructor(status, signal = null) {
        super(`exit status ${status}`);
        this.status = status;
        this.signal = signal;
    }
}

// What run() throws when the program's stack is spent, or the engine's own
// stack in a deep call that keeps little on the program's (a RangeError,
// or Firefox's "too much recursion").
const stackOverflow = () => new Error('stack overflow');
const isEngineStackOverflow = (error) => error instanceof RangeError || /too much recursion/.test(error?.message);

// The "KEY=VALUE" strings of an environment object.
function environmentStrings(environment) {
    return Object.entries(environment).map(([name, value]) => `${name}=${value}`);
}

export class Wasi {
    // args: the program's arguments, its name first; env: an object of
    //   environment variables;
    // stdin: read(size) gives a Uint8Array of at most `size` bytes, or a
    //   promise of one; an empty one is the end of input;
    // stdout, stderr: write(bytes) takes a Uint8Array to show, and gives
    //   nothing, or a promise when the program must wait before it writes
    //   more;
    // terminal: whether the streams are a terminal (isatty() is true);
    // realTime: the calendar clock in milliseconds since 1970 (Date.now);
    // step: for a program stepped through (step.h), check(line, depth,
    //   memory, state) says whether it pauses before that line of a call at
    //   that depth, and may write into the program's memory at `state`
    //   where it pauses next; pause(text) takes the pause's text and gives
    //   nothing, or a promise that the next Step resolves.
    constructor({ args, env = {}, stdin, stdout, stderr, terminal = true, realTime = Date.now, step }) {
        this.args = args.map((text) => encoder.encode(`${text}\0`));
        this.environment = environmentStrings(env).map((text) => encoder.encode(`${text}\0`));
        this.stdin = stdin;
        this.outputs = [null, stdout, stderr];
        this.terminal = terminal;
        this.realTime = realTime;
        this.instance = null;
        this.signal = null;  // the signal that ended the program, if one did
        this.waiting = null;  // the promise that an unwound call waits for
        this.waitResult = undefined;  // what it gave, for the rewound call
        this.imports = { wasi_snapshot_preview1: this.#calls() };
        if (step !== undefined) {
            const decoder = new TextDecoder();
            let text = '';  // of the pause, as it comes in parts
            this.imports.step = {
                check: (line, depth, state) => (step.check(line, depth, this.instance.exports.memory, state) ? 1 : 0),
                pause: (part, size, isLast) => this.#mayWait(() => {
                    text += decoder.decode(this.#bytes(part, size));
                    const whole = text;
                    text = isLast ? '' : text;
                    return isLast ? step.pause(whole) : undefined;
                }, () => undefined),
            };
        }
    }

    // Runs the program of `module` (a WebAssembly.Module built with
    // asyncify) to its end; gives its exit status.
    async run(module) {
        this.imports.env = exceptionImports(module, () => this.instance.exports);
        for (const { module: from, name } of WebAssembly.Module.imports(module)) {
            if (!Object.hasOwn(this.imports, from) || !Object.hasOwn(this.imports[from], name)) {
                throw new Error(`the program imports ${from}.${name}, which is not provided`);
            }
        }
        this.instance = await WebAssembly.instantiate(module, this.imports);
        const { exports } = this.instance;
        if (!(exports.__stack_pointer instanceof WebAssembly.Global)
            || (exports.__global_base?.value ?? 0) < stackNeeded) {
            throw new Error('the program has no stack of 1 MiB at the start of memory');
        }
        this.#view().setUint32(asyncData, asyncData + 8, true);
        this.#view().setUint32(asyncData + 4, asyncEnd, true);

        const stackAtStart = exports.__stack_pointer.value;
        let start = () => exports._start();
        try {
            for (;;) {
                try {
                    start();
                } catch (error) {
                    if (!(error instanceof CppException)) {
                        throw error;
                    }
                    // No handler took it: std::terminate, as at a throw
                    // that no handler takes.
                    exports.__stack_pointer.value = stackAtStart;
                    start = () => exports.exception_uncaught(error.header);
                    continue;
                }
                if (exports.asyncify_get_state() !== asyncifyUnwinding) {
                    return 0;  // main returned 0 without calling exit()
                }
                exports.asyncify_stop_unwind();
                this.waitResult = await this.waiting;
                this.waiting = null;
                exports.asyncify_start_rewind(asyncData);
            }
        } catch (error) {
            if (error instanceof ProgramExit) {
                this.signal = error.signal;
                return error.status;
            }
            if (exports.__stack_pointer.value < 0 || isEngineStackOverflow(error)) {
                throw stackOverflow();
            }
            throw error;
        }
    }

    #view() {
        return new DataView(this.instance.exports.memory.buffer);
    }

    #bytes(address, length) {
        return new Uint8Array(this.instance.exports.memory.buffer, address, length);
    }

    // The buffers of an iovec array, each a view of the program's memory.
    #buffers(iovs, count) {
        const view = this.#view();
        const buffers = [];
        for (let i = 0; i < count; ++i) {
            const address = view.getUint32(iovs + 8 * i, true);
            const length = view.getUint32(iovs + 8 * i + 4, true);
            buffers.push(this.#bytes(address, length));
        }
        return buffers;
    }

    // A call that may have to wait: `begin` gives a value, or a promise of
    // one, which `finish` then stores. When it is a promise, the program's
    // stack is unwound and run() waits for it; the program then calls the
    // same function again, now rewinding, and it finishes with the value.
    #mayWait(begin, finish) {
        const { exports } = this.instance;
        if (exports.asyncify_get_state() === asyncifyRewinding) {
            exports.asyncify_stop_rewind();
            return finish(this.waitResult);
        }
        const value = begin();
        if (!(value instanceof Promise)) {
            return finish(value);
        }
        // The wait would write over the program's stack.
        if (exports.__stack_pointer.value < asyncEnd) {
            throw stackOverflow();
        }
        this.waiting = value;
        exports.asyncify_start_unwind(asyncData);
        return errno.success;  // not seen by the program: it is unwound
    }

    // Writes the NUL-ended strings, and a pointer to each, into the
    // program's arrays.
    #putStrings(strings, pointers, buffer) {
        const view = this.#view();
        for (const [index, bytes] of strings.entries()) {
            view.setUint32(pointers + 4 * index, buffer, true);
            this.#bytes(buffer, bytes.length).set(bytes);
            buffer += bytes.length;
        }
        return errno.success;
    }

    #putSizes(strings, countAddress, sizeAddress) {
        const view = this.#view();
        view.setUint32(countAddress, strings.length, true);
        view.setUint32(sizeAddress, strings.reduce((sum, bytes) => sum + bytes.length, 0), true);
        return errno.success;
    }

    #fileType() {
        return this.terminal ? fileType.characterDevice : fileType.unknown;
    }

    #nanoseconds(clock) {
        if (clock === clockId.realtime) {
            return BigInt(Math.round(this.realTime())) * 1_000_000n;
        }
        return BigInt(Math.round(performance.now() * 1e6));
    }

    #calls() {
        return {
            args_get: (pointers, buffer) => this.#putStrings(this.args, pointers, buffer),
            args_sizes_get: (count, size) => this.#putSizes(this.args, count, size),
            environ_get: (pointers, buffer) => this.#putStrings(this.environment, pointers, buffer),
            environ_sizes_get: (count, size) => this.#putSizes(this.environment, count, size),

            clock_res_get: (clock, resolution) => {
                if (!Object.values(clockId).includes(clock)) {
                    return errno.inval;
                }
                this.#view().setBigUint64(resolution, 1_000_000n, true);
                return errno.success;
            },
            clock_time_get: (clock, precision, time) => {
                if (!Object.values(clockId).includes(clock)) {
                    return errno.inval;
                }
                this.#view().setBigUint64(time, this.#nanoseconds(clock), true);
                return errno.success;
            },

            fd_fdstat_get: (fd, stat) => {
                if (!isStream(fd)) {
                    return errno.badf;
                }
                const view = this.#view();
                const base = rights.pollFdReadwrite | (fd === 0 ? rights.fdRead : rights.fdWrite);
                view.setUint8(stat, this.#fileType());
                view.setUint16(stat + 2, 0, true);
                view.setBigUint64(stat + 8, base, true);
                view.setBigUint64(stat + 16, 0n, true);
                return errno.success;
            },
            fd_filestat_get: (fd, stat) => {
                if (!isStream(fd)) {
                    return errno.badf;
                }
                this.#bytes(stat, filestatSize).fill(0);
                this.#view().setUint8(stat + filestatTypeOffset, this.#fileType());
                this.#view().setBigUint64(stat + filestatLinksOffset, 1n, true);
                return errno.success;
            },
            fd_close: onStream(errno.success),
            // The streams are not files: they have no place to seek to,
            // nothing to sync, no size, times or flags to set.
            fd_seek: onStream(errno.spipe),
            fd_tell: onStream(errno.spipe),
            fd_pread: onStream(errno.spipe),
            fd_pwrite: onStream(errno.spipe),
            fd_advise: onStream(errno.spipe),
            fd_allocate: onStream(errno.spipe),
            fd_datasync: onStream(errno.inval),
            fd_sync: onStream(errno.inval),
            fd_filestat_set_size: onStream(errno.inval),
            fd_filestat_set_times: onStream(errno.notsup),
            fd_fdstat_set_flags: onStream(errno.notsup),
            fd_fdstat_set_rights: onStream(errno.notsup),
            fd_renumber: (fd, to) => (isStream(fd) && isStream(to) ? errno.notsup : errno.badf),
            // No directory is open, and no stream is one.
            fd_prestat_get: () => errno.badf,
            fd_prestat_dir_name: () => errno.badf,
            fd_readdir: onStream(errno.notdir),
            path_create_directory: onStream(errno.notdir),
            path_filestat_get: onStream(errno.notdir),
            path_filestat_set_times: onStream(errno.notdir),
            path_link: onStream(errno.notdir),
            path_open: onStream(errno.notdir),
            path_readlink: onStream(errno.notdir),
            path_remove_directory: onStream(errno.notdir),
            path_rename: onStream(errno.notdir),
            path_symlink: (oldPath, oldPathLength, fd) => onStream(errno.notdir)(fd),
            path_unlink_file: onStream(errno.notdir),
            // Nor is any a socket.
            sock_accept: onStream(errno.notsock),
            sock_recv: onStream(errno.notsock),
            sock_send: onStream(errno.notsock),
            sock_shutdown: onStream(errno.notsock),

            fd_read: (fd, iovs, iovsCount, readCount) => {
                if (fd !== 0) {
                    return errno.badf;
                }
                const buffers = this.#buffers(iovs, iovsCount);
                const room = buffers.reduce((sum, buffer) => sum + buffer.length, 0);
                return this.#mayWait(
                    () => this.stdin.read(room),
                    (bytes) => {
                        let done = 0;
                        for (const buffer of this.#buffers(iovs, iovsCount)) {
                            const part = bytes.subarray(done, done + buffer.length);
                            buffer.set(part);
                            done += part.length;
                        }
                        this.#view().setUint32(readCount, done, true);
                        return errno.success;
                    });
            },
            fd_write: (fd, iovs, iovsCount, writtenCount) => {
                if (fd !== 1 && fd !== 2) {
                    return errno.badf;
                }
                const bytes = joined(this.#buffers(iovs, iovsCount));
                return this.#mayWait(() => this.outputs[fd].write(bytes), () => {
                    this.#view().setUint32(writtenCount, bytes.length, true);
                    return errno.success;
                });
            },

            // The standard streams are always ready: a read waits in fd_read
            // itself. With no stream to watch, poll waits for the first
            // clock subscription that comes due.
            poll_oneoff: (subscriptions, events, count, eventCount) =>
                this.#mayWait(
                    () => this.#poll(subscriptions, count),
                    (ready) => {
                        const view = this.#view();
                        for (const [index, event] of ready.entries()) {
                            const at = events + eventSize * index;
                            this.#bytes(at, eventSize).fill(0);
                            view.setBigUint64(at, event.userdata, true);
                            view.setUint16(at + 8, event.error, true);
                            view.setUint8(at + 10, event.type);
                        }
                        view.setUint32(eventCount, ready.length, true);
                        return errno.success;
                    }),

            proc_exit: (status) => {
                throw new ProgramExit(status);
            },
            // A signal ends the program, as one that has no handler does:
            // the C library's emulation of signals calls a handler itself.
            proc_raise: (signal) => {
                throw new ProgramExit(128 + signal, signal);
            },
            sched_yield: () => errno.success,
            random_get: (buffer, length) => {
                for (let done = 0; done < length; done += randomChunk) {
                    crypto.getRandomValues(this.#bytes(buffer + done, Math.min(randomChunk, length - done)));
                }
                return errno.success;
            },
        };
    }

    // The events of the subscriptions that are ready, or a promise of the
    // first clock's event.
    #poll(subscriptions, count) {
        const view = this.#view();
        const ready = [];
        let firstClock = null;
        for (let i = 0; i < count; ++i) {
            const at = subscriptions + subscriptionSize * i;
            const userdata = view.getBigUint64(at, true);
            const type = view.getUint8(at + 8);
            if (type === eventType.clock) {
                const clock = view.getUint32(at + 16, true);
                let timeout = view.getBigUint64(at + 24, true);
                if (view.getUint16(at + 40, true) & subscriptionClockAbstime) {
                    timeout -= this.#nanoseconds(clock);
                }
                if (firstClock === null || timeout < firstClock.timeout) {
                    firstClock = { userdata, timeout };
                }
            } else {
                const fd = view.getUint32(at + 16, true);
                const usable = type === eventType.fdRead ? fd === 0 : fd === 1 || fd === 2;
                ready.push({ userdata, type, error: usable ? errno.success : errno.badf });
            }
        }
        if (ready.length > 0 || firstClock === null) {
            return ready;
        }
        // A timer may fire a moment before its time, as the monotonic clock
        // (performance.now) tells it: it is set again for the rest.
        const end = performance.now() + Number(firstClock.timeout > 0n ? firstClock.timeout : 0n) / 1e6;
        return new Promise((resolve) => {
            const wake = () => (performance.now() >= end
                ? resolve([{ userdata: firstClock.userdata, type: eventType.clock, error: 0 }])
                : setTimeout(wake, end - performance.now()));
            wake();
        });
    }
}
