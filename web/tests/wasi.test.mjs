// The page's WASI layer (wasi.js) under Node, with the programs of the
// site: every golden case, dialogues whose lines come one at a time, the
// terminal, the clock, and the calls that only wasicheck makes.
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { describe, test } from 'node:test';
import { Wasi } from '../wasi.js';
import { runDialogue } from './harness.mjs';

const site = process.env.SITE;
const source = process.env.SOURCE;
const build = process.env.BUILD;
const program = (name) => join(site, 'programs', `${name}.wasm`);
const golden = (path) => readFileSync(join(source, path), 'utf8');
// The site's programs, which the build makes from its list of them.
const programs = readdirSync(join(site, 'programs')).filter((file) => file.endsWith('.wasm'))
    .map((file) => file.slice(0, -'.wasm'.length));
const folderOf = (name) => (name.startsWith('bubble') ? 'bubble' : name);
const newYear2026 = Date.UTC(2026, 0, 1);

describe('imports', () => {
    const provided = new Wasi({ args: [] }).imports.wasi_snapshot_preview1;
    for (const file of [...programs.map(program), process.env.WASICHECK]) {
        test(`${basename(file)} imports only calls that the layer provides`, () => {
            const imports = WebAssembly.Module.imports(new WebAssembly.Module(readFileSync(file)));
            for (const { module, name } of imports) {
                assert.equal(module, 'wasi_snapshot_preview1');
                assert.ok(name in provided, `${name} is not provided`);
            }
        });
    }
});

// Each case as the golden cases run it: its input at once, the C locale
// unless the case is of another, and not a terminal. Code page 437 is not
// a character set that the programs' C library knows.
describe('golden cases', () => {
    const locales = { 'report-utf8': 'C.UTF-8' };
    const clocks = { 'counts-of-one-second': newYear2026 };
    const skipped = new Set(['report-cp437']);
    for (const name of programs) {
        // A program's cases are files in its folder, or rows of its table,
        // which the build writes into the folder's cases/.
        const folders = [join(source, folderOf(name), 'tests'), join(build, folderOf(name), 'tests', 'cases')];
        const cases = folders.filter((folder) => existsSync(folder))
            .flatMap((folder) => readdirSync(folder).filter((file) => file.endsWith('.out'))
                .map((file) => ({ folder, c: file.slice(0, -'.out'.length) })))
            .filter(({ c }) => !skipped.has(c))
            // The bubble folder holds the cases of both programs.
            .filter(({ c }) => !name.startsWith('bubble') || c.endsWith(name === 'bubbleshrink' ? '45-comparisons' : '36-comparisons'));
        for (const { folder, c } of cases) {
            test(`${name}.${c}`, async () => {
                const inFile = join(folder, `${c}.in`);
                const input = existsSync(inFile) ? readFileSync(inFile) : null;
                const result = await runDialogue(program(name), {
                    steps: input === null ? [] : [input],
                    env: { LC_ALL: locales[c] ?? 'C' },
                    realTime: clocks[c] === undefined ? undefined : () => clocks[c],
                });
                assert.equal(result.output, readFileSync(join(folder, `${c}.out`), 'utf8'));
                assert.equal(result.errors, '');
                assert.equal(result.status, 0);
            });
        }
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
    test('arguments, environment, poll and the exit status reach the program', async () => {
        const result = await runDialogue(process.env.WASICHECK, {
            args: ['wasicheck', 'two words', 'ünïcode', '3'], env: { CHECK: 'é ok' },
        });
        assert.equal(result.output, [
            'argument 0: wasicheck',
            'argument 1: two words',
            'argument 2: ünïcode',
            'argument 3: 3',
            'CHECK: é ok',
            'ready: 2, input readable, output writable',
            'slept for the timeout: yes',
            '',
        ].join('\n'));
        assert.equal(result.status, 3);
    });
});
