// What Check (check.js) makes of a case, under Node: which cases the page
// cannot run, where two screens first differ, why a result fails, and how
// its workers share the cases when some never end.
import assert from 'node:assert/strict';
import { describe, mock, test } from 'node:test';
import { setImmediate } from 'node:timers/promises';
import { firstDifference, runCases, verdict, whySkipped } from '../../site/change/check.js';

describe('check', () => {
    test('only a case of a locale that the page lacks is skipped', () => {
        for (const locale of ['C', 'POSIX', 'C.UTF-8', 'en_US.UTF-8', 'de_DE.utf8']) {
            assert.equal(whySkipped({ locale }), null, locale);
        }
        assert.equal(whySkipped({ locale: 'en_US.IBM437' }),
            'it runs in the locale en_US.IBM437, and the page has only C and UTF-8');
    });

    test('the first line that differs is found, a missing line included', () => {
        const cases = [
            [['a', 'b', ''], ['a', 'b', ''], -1],
            [['a', 'b', ''], ['a', 'c', ''], 1],
            [['a', 'b', ''], ['a', 'b'], 2],
            [['a'], ['a', 'more'], 1],
            [['x'], ['y'], 0],
        ];
        for (const [expected, actual, index] of cases) {
            assert.equal(firstDifference(expected, actual), index, `${expected} / ${actual}`);
        }
    });

    test('a case passes only with the expected screen, no errors and status 0', () => {
        const screen = new TextEncoder().encode('done\n');
        const empty = new Uint8Array(0);
        const results = [
            [{ status: 0, stdout: screen, stderr: empty }, null],
            [{ status: 0, stdout: new TextEncoder().encode('done'), stderr: empty }, 'Its screen differs from the expected one.'],
            [{ status: 0, stdout: new TextEncoder().encode('done\nand more\n'), stderr: empty }, 'Its screen differs from the expected one.'],
            [{ status: 0, stdout: screen, stderr: screen }, 'It wrote on standard error.'],
            [{ status: 1, stdout: screen, stderr: empty }, 'It ended with exit status 1.'],
            [{ timedOut: true }, 'It did not end within 10 s: it was stopped.'],
            [{ failed: 'memory access out of bounds' }, 'It failed: memory access out of bounds.'],
            [{ status: null, stdout: screen, stderr: empty, overflowed: true }, 'It wrote more than 4 MB: it was stopped there.'],
        ];
        for (const [result, why] of results) {
            assert.equal(verdict(screen, result), why, JSON.stringify(result));
        }
    });

    test('a worker whose case never ends is replaced, and every other case runs', async () => {
        // Workers that answer each case in a second, but never one whose
        // input is 'loop', after which they answer nothing more. The cases
        // outlast the first timeout, so that a worker comes back to them.
        const made = [];
        globalThis.Worker = class {
            constructor() {
                this.stuck = false;
                this.ended = false;
                made.push(this);
            }

            postMessage({ input }) {
                if (this.stuck || this.ended) {
                    return;
                }
                this.stuck = new TextDecoder().decode(input) === 'loop';
                if (!this.stuck) {
                    setTimeout(() => this.onmessage({ data: { status: 0, stdout: input, stderr: new Uint8Array(0) } }), 1000);
                }
            }

            terminate() {
                this.ended = true;
            }
        };
        mock.timers.enable({ apis: ['setTimeout'] });
        try {
            const inputs = Array.from({ length: 60 }, (_, index) => (index % 20 === 1 ? 'loop' : `case ${index}`));
            const cases = inputs.map((input) => ({ name: input, input: btoa(input), locale: 'C', clock: '' }));
            let finished = false;
            const running = runCases(null, 'program', cases, () => {}).then((results) => {
                finished = true;
                return results;
            });
            while (!finished) {
                await setImmediate();
                mock.timers.tick(1000);
            }
            const results = await running;
            assert.deepEqual(results.map((result, index) => (result.timedOut ? 'timed out' : new TextDecoder().decode(results[index].stdout))),
                inputs.map((input) => (input === 'loop' ? 'timed out' : input)));
            assert.ok(made.every((worker) => worker.ended), 'a worker is left running');
        } finally {
            mock.timers.reset();
            delete globalThis.Worker;
        }
    });
});
