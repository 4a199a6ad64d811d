// The page's WASI layer (wasi.js) under Node, with the programs of the
// site: every golden case, dialogues whose lines come one at a time, the
// terminal, the clock, the calls that only wasicheck makes, the calls of a
// system without files, and the stack.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { Wasi } from '../../site/run/wasi.js';
import { assertPasses, caseRun, runDialogue } from './harness.mjs';

const site = process.env.SITE;
const source = process.env.SOURCE;
const program = (name) => join(site, 'programs', `${name}.wasm`);
const golden = (path) => readFileSync(join(source, path), 'utf8');
// The site's programs, from the site's list of them.
const programs = JSON.parse(readFileSync(join(site, 'programs.json'), 'utf8')).map(({ name }) => name);
const newYear2026 = Date.UTC(2026, 0, 1);

describe('imports', () => {
    const provided = new Wasi({ args: [] }).imports.wasi_snapshot_preview1;
    for (const file of [...programs.map(program), process.env.WASICHECK, process.env.STACKUSE]) {
        test(`${basename(file)} imports only calls that the layer provides`, () => {
            const imports = WebAssembly.Module.imports(new WebAssembly.Module(readFileSync(file)));
            for (const { module, name } of imports) {
                assert.equal(module, 'wasi_snapshot_preview1');
                assert.ok(name in provided, `${name} is not provided`);
            }
        });
    }
});

// The files of a tar archive, by name.
function tarFiles(bytes) {
    const files = new Map();
    const text = (at, length) => new TextDecoder().decode(bytes.subarray(at, at + length)).replace(/\0.*/s, '');
    const blockSize = 512;
    for (let at = 0; at + blockSize <= bytes.length && bytes[at] !== 0; ) {
        const size = parseInt(text(at + 124, 12), 8);
        files.set(text(at, 100), bytes.subarray(at + blockSize, at + blockSize + size));
        at += blockSize + Math.ceil(size / blockSize) * blockSize;
    }
    return files;
}

// The calls that the page's compiler's C and C++ libraries may import:
// wasi-libc names each one's import __imported_wasi_snapshot_preview1_NAME.
describe('the page compiler\'s libraries', () => {
    const here = dirname(fileURLToPath(import.meta.url));
    const resources = readFileSync(join(here, '../../node_modules/@yowasp/clang/gen/llvm-resources.tar'));
    const calls = new Set();
    for (const [name, bytes] of tarFiles(resources)) {
        if (name.endsWith('.a')) {
            const text = new TextDecoder('latin1').decode(bytes);
            for (const [, call] of text.matchAll(/__imported_wasi_snapshot_preview1_(\w+)/g)) {
                calls.add(call);
            }
        }
    }

    test('import only calls that the layer provides', () => {
        assert.ok(calls.has('fd_prestat_get') && calls.has('path_open'), [...calls].join(' '));
        const provided = new Wasi({ args: [] }).imports.wasi_snapshot_preview1;
        assert.deepEqual([...calls].filter((call) => !(call in provided)), []);
    });
});

// The calls that a program makes of files, directories and sockets, with
// the answer of a system that has none (wasi_snapshot_preview1's errno
// values): on a standard stream (0, 1 or 2), and on any other descriptor.
describe('a system without files', () => {
    const answer = { success: 0, badf: 8, inval: 28, notdir: 54, notsock: 57, notsup: 58, spipe: 70 };
    const onStream = (call, streamAnswer, ...rest) => [
        [call, [1, ...rest], streamAnswer],
        [call, [3, ...rest], 'badf'],
    ];
    const calls = [
        // No directory is open: the C library looks for them from 3 on.
        ['fd_prestat_get', [3, 0], 'badf'],
        ['fd_prestat_get', [0, 0], 'badf'],
        ['fd_prestat_dir_name', [3, 0, 0], 'badf'],
        ...onStream('path_open', 'notdir', 0, 0, 0, 0, 0n, 0n, 0, 0),
        ...onStream('path_create_directory', 'notdir', 0, 0),
        ...onStream('path_filestat_get', 'notdir', 0, 0, 0, 0),
        ...onStream('path_filestat_set_times', 'notdir', 0, 0, 0, 0n, 0n, 0),
        ...onStream('path_link', 'notdir', 0, 0, 0, 1, 0, 0),
        ...onStream('path_readlink', 'notdir', 0, 0, 0, 0, 0),
        ...onStream('path_remove_directory', 'notdir', 0, 0),
        ...onStream('path_rename', 'notdir', 0, 0, 1, 0, 0),
        ['path_symlink', [0, 0, 1, 0, 0], 'notdir'],
        ['path_symlink', [0, 0, 3, 0, 0], 'badf'],
        ...onStream('path_unlink_file', 'notdir', 0, 0),
        ...onStream('fd_readdir', 'notdir', 0, 0, 0n, 0),
        // A stream has no place to seek to, nothing to sync, and no size,
        // times or flags to set.
        ...onStream('fd_seek', 'spipe', 0n, 0, 0),
        ...onStream('fd_tell', 'spipe', 0),
        ...onStream('fd_pread', 'spipe', 0, 0, 0n, 0),
        ...onStream('fd_pwrite', 'spipe', 0, 0, 0n, 0),
        ...onStream('fd_advise', 'spipe', 0n, 0n, 0),
        ...onStream('fd_allocate', 'spipe', 0n, 0n),
        ...onStream('fd_sync', 'inval'),
        ...onStream('fd_datasync', 'inval'),
        ...onStream('fd_filestat_set_size', 'inval', 0n),
        ...onStream('fd_filestat_set_times', 'notsup', 0n, 0n, 0),
        ...onStream('fd_fdstat_set_flags', 'notsup', 0),
        ...onStream('fd_fdstat_set_rights', 'notsup', 0n, 0n),
        ['fd_renumber', [1, 2], 'notsup'],
        ['fd_renumber', [1, 3], 'badf'],
        ...onStream('fd_close', 'success'),
        // Nor is any a socket.
        ...onStream('sock_accept', 'notsock', 0, 0),
        ...onStream('sock_recv', 'notsock', 0, 0, 0, 0, 0),
        ...onStream('sock_send', 'notsock', 0, 0, 0, 0),
        ...onStream('sock_shutdown', 'notsock', 0),
        ['sched_yield', [], 'success'],
    ];
    const wasi = new Wasi({ args: [] });
    for (const [call, args, expected] of calls) {
        test(`${call}(${args.join(', ')}) answers ${expected}`, () => {
            assert.equal(wasi.imports.wasi_snapshot_preview1[call](...args), answer[expected]);
        });
    }

    // The calls that write into the program's memory, given a memory of
    // its own.
    const withMemory = (options = {}) => {
        const withOne = new Wasi({ args: [], ...options });
        withOne.instance = { exports: { memory: new WebAssembly.Memory({ initial: 2 }) } };
        return { calls: withOne.imports.wasi_snapshot_preview1, memory: withOne.instance.exports.memory };
    };
    for (const terminal of [true, false]) {
        test(`fd_filestat_get of a stream says ${terminal ? 'a character device' : 'an unknown type'}`, () => {
            const { calls, memory } = withMemory({ terminal });
            new Uint8Array(memory.buffer).fill(0xff, 0, 64);
            assert.equal(calls.fd_filestat_get(1, 0), answer.success);
            const view = new DataView(memory.buffer);
            assert.equal(view.getUint8(16), terminal ? 2 : 0);
            assert.equal(view.getBigUint64(24, true), 1n);  // one link
            assert.equal(view.getBigUint64(32, true), 0n);  // no size
            assert.equal(calls.fd_filestat_get(3, 0), answer.badf);
        });
    }

    test('random_get fills all it is asked to, past one call of the browser\'s random source', () => {
        const { calls, memory } = withMemory();
        const length = 100000;
        const bytes = new Uint8Array(memory.buffer, 16, length);
        assert.equal(calls.random_get(16, length), answer.success);
        // Each of the 256 values turns up in 100000 random bytes, and the
        // bytes just outside stay 0.
        assert.equal(new Set(bytes.subarray(0, 65536)).size, 256);
        assert.equal(new Set(bytes.subarray(65536)).size, 256);
        assert.equal(new Uint8Array(memory.buffer)[16 + length], 0);
        assert.equal(new Uint8Array(memory.buffer)[15], 0);
    });

    test('proc_raise ends the program with 128 and the signal, as a shell reports it', () => {
        const { calls } = withMemory();
        assert.throws(() => calls.proc_raise(6), { status: 134, signal: 6 });
    });
});

// Each golden case as the build registers it (cases.json): its input at
// once, in its locale, its clock stopped when the case says so, and not a
// terminal.
describe('golden cases', () => {
    const cases = JSON.parse(readFileSync(process.env.CASES, 'utf8'));
    test('every program has its cases', () => {
        assert.deepEqual([...new Set(cases.map((c) => c.program))].sort(), [...programs].sort());
    });
    for (const goldenCase of cases) {
        test(goldenCase.test, async () => {
            assertPasses(await runDialogue(program(goldenCase.program), caseRun(goldenCase)), goldenCase);
        });
    }
});

describe('dialogues', () => {
    test('a program that waits for each line gives the output of all of them at once', async () => {
        const lines = golden('salestable/tests/one-entry-and-one-invalid.in').split(/(?<=\n)/);
        const result = await runDialogue(program('salestable'), { steps: lines, env: { LC_ALL: 'C' } });
        assert.equal(result.output, golden('salestable/tests/one-entry-and-one-invalid.out'));
        assert.equal(result.waits.length, lines.length);
    });

    test('a line that comes in pieces is read whole', async () => {
        const result = await runDialogue(program('caseconv'), { steps: ['Hello, ', 'World 42\n'] });
        assert.equal(result.output, golden('caseconv/tests/mixed-text.out'));
        assert.equal(result.waits.length, 2);
    });

    test('a line longer than one read is read whole', async () => {
        const length = 100000;  // more than the program asks for at a time
        const result = await runDialogue(program('caseconv'), { steps: [`${'x'.repeat(length)}\n`] });
        const expected = golden('caseconv/tests/mixed-text.out')
            .replace('HELLO, WORLD 42', 'X'.repeat(length)).replace('hello, world 42', 'x'.repeat(length));
        assert.equal(result.output, expected);
    });

    test('the end of input while the program waits ends it', async () => {
        const result = await runDialogue(program('floatsum'), { steps: ['1.25\n', '2\n', null] });
        assert.equal(result.output, golden('floatsum/tests/end-of-input-sums-what-was-read.out'));
        assert.equal(result.status, 0);
    });
});

describe('output that must wait', () => {
    test('a program whose every write waits writes all it has, in order', async () => {
        let output = '';
        const decoder = new TextDecoder();
        const wasi = new Wasi({
            args: ['bubbleshrink'],
            stdin: { read: () => new Uint8Array(0) },
            stdout: { write: (bytes) => new Promise((resolve) => {
                setTimeout(() => {
                    output += decoder.decode(bytes);
                    resolve();
                });
            }) },
            stderr: { write: () => {} },
            terminal: false,
        });
        assert.equal(await wasi.run(new WebAssembly.Module(readFileSync(program('bubbleshrink')))), 0);
        assert.equal(output, golden('bubble/tests/builtin-items-45-comparisons.out'));
    });
});

// The program's worker (programworker.js), its messages given and taken
// here as the page gives and takes them: the program writes no more while
// the terminal has more than 64 KiB still to show, and goes on as the
// terminal shows it. Everything the program does between two messages is
// done by the time a macrotask comes.
describe('the program worker', () => {
    test('output waits until the terminal has shown what came before', async () => {
        const sent = [];
        globalThis.postMessage = (message) => sent.push(message);
        globalThis.onmessage = null;
        await import('../../site/run/programworker.js');
        const give = async (data) => {
            globalThis.onmessage({ data });
            await new Promise((resolve) => setImmediate(resolve));
        };
        const unshownLimit = 65536;
        const line = 'Ab'.repeat(100000);  // 400 KB of output in all
        const module = new WebAssembly.Module(readFileSync(program('caseconv')));
        await give({ type: 'start', module, args: ['caseconv'], env: {}, now: newYear2026 });

        // Each read is given what it asks for; each time the program waits
        // to write, the terminal shows all it was given.
        let input = new TextEncoder().encode(`${line}\n`);
        const decoder = new TextDecoder();
        let written = 0;
        let shown = 0;
        let waits = 0;
        let output = '';
        for (;;) {
            const last = sent.at(-1);
            assert.ok(last !== undefined, 'the program still waits, with its output shown');
            for (const message of sent.splice(0).filter(({ type }) => type === 'output')) {
                output += decoder.decode(message.bytes, { stream: true });
                written += message.bytes.length;
            }
            if (last.type === 'exit') {
                assert.equal(last.status, 0);
                break;
            }
            if (last.type === 'read') {
                await give({ type: 'input', bytes: input.subarray(0, last.size) });
                input = input.subarray(last.size);
                continue;
            }
            // The program waits: what it wrote before its last write fitted.
            assert.ok(written - last.bytes.length - shown <= unshownLimit, `${written - shown} bytes unshown`);
            assert.ok(written - shown > unshownLimit, `the program waits with ${written - shown} bytes unshown`);
            ++waits;
            const count = written - shown;
            shown = written;
            await give({ type: 'shown', count });
        }
        assert.ok(waits >= 2, `${waits} waits`);
        assert.equal(output,
            `\nEnter a string: \n\n\tIn uppercase: ${line.toUpperCase()}\n\n\tIn lowercase: ${line.toLowerCase()}\n\n\n`);
    });
});

describe('terminal', () => {
    const clear = '\x1b[H\x1b[2J';
    for (const terminal of [true, false]) {
        test(`the screen is cleared ${terminal ? 'on a terminal' : 'only on a terminal'}`, async () => {
            const result = await runDialogue(program('caseconv'), {
                steps: ['Hello, World 42\n'], env: { TERM: 'xterm-256color' }, terminal,
            });
            const expected = golden('caseconv/tests/mixed-text.out');
            assert.equal(result.output, terminal ? clear + expected : expected);
        });
    }
});

describe('clock', () => {
    test('each second gives other counts, and the same second the same', async () => {
        const countsAt = async (time) => (await runDialogue(program('dicetally'), { realTime: () => time })).output;
        const first = await countsAt(newYear2026);
        assert.equal(first, golden('dicetally/tests/counts-of-one-second.out'));
        assert.equal(await countsAt(newYear2026 + 999), first);
        assert.notEqual(await countsAt(newYear2026 + 1000), first);
    });
});

describe('wasicheck', () => {
    test('arguments, environment, poll, a read into two buffers and the exit status reach the program', async () => {
        const result = await runDialogue(process.env.WASICHECK, {
            args: ['wasicheck', 'two words', 'ünïcode', '3'], env: { CHECK: 'é ok' }, steps: ['abcdefg\n'],
        });
        assert.equal(result.output, [
            'argument 0: wasicheck',
            'argument 1: two words',
            'argument 2: ünïcode',
            'argument 3: 3',
            'CHECK: é ok',
            'ready: 2, input readable, output writable',
            'slept for the timeout: yes',
            'read into two buffers: 8 bytes, "abcd" and "efg\n"',
            '',
        ].join('\n'));
        assert.equal(result.status, 3);
    });
});

// A program's stack, as large as a native program's: stackuse (see
// cmake/tests/stackuse.cpp).
describe('stack', () => {
    test('a local array of 200 KB fits, as it does natively', async () => {
        const result = await runDialogue(process.env.STACKUSE, { args: ['stackuse', 'array'] });
        // The sum of i % 251 for i from 0 to 199999.
        assert.deepEqual({ output: result.output, errors: result.errors, status: result.status },
            { output: 'sum: 24995206\n', errors: '', status: 0 });
    });

    // The program's own stack overflows, in calls that keep 64 KB each; or
    // the engine's, in calls that keep little on the program's.
    for (const mode of ['overflow', 'recursion']) {
        test(`a stack that overflows (${mode}) is said to`, async () => {
            await assert.rejects(runDialogue(process.env.STACKUSE, { args: ['stackuse', mode] }),
                { message: 'stack overflow' });
        });
    }

    test('a program that waits with its stack nearly spent stops with a stack overflow', async () => {
        // stackuse's stack pointer is set low at its first write, which
        // waits: the wait would write over the stack.
        const module = new WebAssembly.Module(readFileSync(process.env.STACKUSE));
        let wasi;
        wasi = new Wasi({
            args: ['stackuse', 'array'],
            stdin: { read: () => new Uint8Array(0) },
            stdout: { write: () => {
                wasi.instance.exports.__stack_pointer.value = 2048;
                return Promise.resolve();
            } },
            stderr: { write: () => {} },
        });
        await assert.rejects(wasi.run(module), { message: 'stack overflow' });
    });
});
