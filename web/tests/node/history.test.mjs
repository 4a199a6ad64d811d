// The pauses kept to go back (site/step/history.js): every text read back
// as it came, from chunks compressed or waiting, in any order; where Step,
// Step over, Step out and Continue go on among the pauses kept, and where
// Continue back goes; and Step over from a pause gone back to, on from the
// last.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { History } from '../../site/step/history.js';
import { Pauses } from '../../site/step/pause.js';

// Pauses at the depths of call given, and at `lines`.
function historyOf(depths, lines = depths.map((depth, index) => 10 * depth + index)) {
    const history = new History();
    depths.forEach((depth, index) => history.add(`{"pause":${index}}`, { line: lines[index], depth, written: 3 * index }));
    return history;
}

describe('texts read back', () => {
    test('each as it came, compressed or not, in any order, with its line, depth and output', async () => {
        const history = new History();
        const texts = [];
        // Texts as a loop gives them, much alike, with a letter that is not
        // ASCII and the bytes a pause's text carries as characters.
        for (let i = 0; i < 3000; ++i) {
            texts.push(`{"count":${i},"bytes":"\u00e9\u00ff\u0000","a":[${String(i % 7).repeat(i % 300)}]}`);
            assert.equal(history.add(texts[i], { line: i % 50, depth: 1 + (i % 3), written: i * 2 }), i);
        }
        assert.equal(history.length, texts.length);
        assert.equal(await history.text(10), texts[10], 'read while its chunk is compressed');
        await history.compressed();
        const order = [2999, 0, 1, 1500, 1499, 257, 2998, 3, 2000, 0, 2999];
        for (let i = 0; i < 3000; i += 97) {
            order.push(i);
        }
        for (const index of order) {
            assert.equal(await history.text(index), texts[index], `pause ${index}`);
            assert.deepEqual([history.line(index), history.depth(index), history.written(index)],
                [index % 50, 1 + (index % 3), index * 2]);
        }
        // All at once, as a timeline dragged along asks for them.
        assert.deepEqual(await Promise.all(texts.map((_, index) => history.text(index))), texts);
    });

    test('a long run of pauses alike is kept in a few bytes each', async () => {
        const history = new History();
        const text = (i) => `{"frames":[{"function":"main","line":${40 + (i % 4)},"variables":[${
            Array.from({ length: 11 }, (_, k) => `{"index":${k},"kind":"integer","value":"${k === i % 11 ? i : k}"}`).join(',')}]}]}`;
        const count = 20000;
        for (let i = 0; i < count; ++i) {
            history.add(text(i), { line: 40 + (i % 4), depth: 1, written: 0 });
        }
        assert.equal(await history.text(12345), text(12345));
        // Once the chunks are compressed, what is kept is a small part of
        // the texts.
        await history.compressed();
        const size = Array.from({ length: count }, (_, i) => text(i).length).reduce((sum, length) => sum + length, 0);
        assert.ok(history.bytes < size / 10, `${history.bytes} bytes kept of ${size}`);
    });
});

describe('going on among the pauses kept', () => {
    // main (depth 1) calls sort (2), which calls swap (3) twice.
    const depths = [1, 1, 2, 2, 3, 3, 2, 3, 2, 1, 1];
    const history = historyOf(depths);
    const cases = [
        { name: 'Step goes to the next pause', from: 3, how: 'step', to: 4 },
        { name: 'Step from the last goes on live', from: 10, how: 'step', to: -1 },
        { name: 'Step over passes the calls', from: 3, how: 'over', to: 6 },
        { name: 'Step over at the deepest goes to the next', from: 4, how: 'over', to: 5 },
        { name: 'Step over ends at the return to the caller', from: 8, how: 'over', to: 9 },
        { name: 'Step out goes to the caller', from: 4, how: 'out', to: 6 },
        { name: 'Step out of sort goes to main', from: 2, how: 'out', to: 9 },
        { name: 'Step out of main goes on live', from: 1, how: 'out', to: -1 },
        { name: 'Continue with no breakpoint goes on live', from: 0, how: 'continue', to: -1 },
        { name: 'Continue stops at a breakpoint', from: 0, how: 'continue', to: 7, breakpoints: [37] },
        { name: 'Step over stops at a breakpoint in a call', from: 3, how: 'over', to: 5, breakpoints: [35] },
    ];
    for (const { name, from, how, to, breakpoints = [] } of cases) {
        test(name, () => assert.equal(history.next(from, how, breakpoints), to));
    }

    test('Continue back goes to the last breakpoint before, or to the first pause', () => {
        const lines = [5, 7, 9, 7, 9, 7, 11];
        const back = historyOf(lines.map(() => 1), lines);
        assert.equal(back.previousBreakpoint(5, [7]), 3);
        assert.equal(back.previousBreakpoint(6, [7, 9]), 5);
        assert.equal(back.previousBreakpoint(1, [7]), 0);
        assert.equal(back.previousBreakpoint(4, [11]), 0);
        assert.equal(back.previousBreakpoint(6, [5]), 0);
    });
});

describe('going on live from a pause gone back to', () => {
    // The program's memory as pause.js writes into it: the State at 0, its
    // table of lines after it.
    const memory = { buffer: new ArrayBuffer(8 + 65536) };
    new DataView(memory.buffer).setUint32(4, 8, true);

    test("Step over from an earlier pause in main runs on to main's next line, past the call's", () => {
        const pauses = new Pauses([], 'step');
        assert.equal(pauses.at(5, 1, memory, 0), true);
        assert.equal(pauses.at(20, 2, memory, 0), true);
        // The page went back to line 5 (depth 1), and Step over goes on
        // from the call's line 20.
        pauses.resume('over', 1);
        assert.equal(pauses.at(21, 2, memory, 0), false);
        assert.equal(pauses.at(6, 1, memory, 0), true);
        pauses.resume('over');
        assert.equal(pauses.at(7, 1, memory, 0), true);
    });
});
