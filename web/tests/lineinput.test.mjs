// The terminal's line editing (lineinput.js): what is echoed, and what the
// program reads, for the keys that xterm.js gives.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { LineInput } from '../lineinput.js';

const decoder = new TextDecoder();

// Feeds the keys to a line input, then reads all it has sent; gives what
// was echoed and the reads, each as text, the end of input as null.
async function typed(...keys) {
    let echoed = '';
    const input = new LineInput({ echo: (text) => { echoed += text; } });
    for (const key of keys) {
        input.receive(key);
    }
    const reads = [];
    while (input.ready.length > 0) {
        const bytes = await input.read(1024);
        reads.push(bytes.length === 0 ? null : decoder.decode(bytes));
    }
    return { echoed, reads };
}

const backspace = '\x7f';
const controlD = '\x04';

// Each case: the keys, one string for each onData, and what follows.
const cases = [
    { name: 'enter sends the line with its newline', keys: ['a', 'b', '\r'], echoed: 'ab\r\n', reads: ['ab\n'] },
    { name: 'backspace takes back the last character', keys: ['1', '2', '3', backspace, '4', '\r'],
        echoed: '123\b \b4\r\n', reads: ['124\n'] },
    { name: 'backspace takes back a whole character beyond ASCII', keys: ['a', 'é', backspace, '\r'],
        echoed: 'aé\b \b\r\n', reads: ['a\n'] },
    { name: 'backspace on an empty line does nothing', keys: [backspace, 'x', '\r'], echoed: 'x\r\n', reads: ['x\n'] },
    { name: 'ctrl-d on an empty line ends the input', keys: [controlD], echoed: '', reads: [null] },
    { name: 'ctrl-d sends a line without its newline', keys: ['a', 'b', controlD, controlD], echoed: 'ab',
        reads: ['ab', null] },
    { name: 'a pasted block is taken a line at a time', keys: ['one\rtwo\rthree'],
        echoed: 'one\r\ntwo\r\nthree', reads: ['one\n', 'two\n'] },
    { name: 'a block pasted with crlf gives one newline a line', keys: ['one\r\ntwo\n'],
        echoed: 'one\r\ntwo\r\n', reads: ['one\n', 'two\n'] },
    { name: 'arrow keys and other escape sequences are dropped', keys: ['a', '\x1b[D', '\x1bOP', '\x1b[1;5C', 'b', '\r'],
        echoed: 'ab\r\n', reads: ['ab\n'] },
    { name: 'other control characters are dropped, tabs kept', keys: ['a', '\x03', '\t', 'b', '\r'],
        echoed: 'a\tb\r\n', reads: ['a\tb\n'] },
];

for (const c of cases) {
    test(c.name, async () => {
        const { echoed, reads } = await typed(...c.keys);
        assert.equal(echoed, c.echoed);
        assert.deepEqual(reads, c.reads);
    });
}

test('a read waits for the line, and says so', async () => {
    const states = [];
    const input = new LineInput({ echo: () => {}, waiting: (isWaiting) => states.push(isWaiting) });
    const read = input.read(1024);
    assert.deepEqual(states, [true]);
    input.receive('hi');
    assert.deepEqual(states, [true]);
    input.receive('\r');
    assert.equal(decoder.decode(await read), 'hi\n');
    assert.deepEqual(states, [true, false]);
});

test('a line longer than a read is given in parts', async () => {
    const input = new LineInput({ echo: () => {} });
    input.receive('abcdef\r');
    const parts = [await input.read(4), await input.read(4)].map((bytes) => decoder.decode(bytes));
    assert.deepEqual(parts, ['abcd', 'ef\n']);
});
