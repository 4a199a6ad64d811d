// What Check (check.js) makes of a case, under Node: which cases the page
// cannot run, where two screens first differ, and why a result fails.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { firstDifference, verdict, whySkipped } from '../check.js';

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
});
