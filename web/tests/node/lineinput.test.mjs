// The terminal's line editing (lineinput.js): what is echoed, and what the
// program reads, for the keys that xterm.js gives.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { columnsOf, LineInput } from '../../site/run/lineinput.js';

const decoder = new TextDecoder();

// Feeds the keys to a line input, then reads all it has sent; gives what
// was echoed, the reads, each as text, the end of input as null, and how
// often the program was interrupted.
async function typed(...keys) {
    let echoed = '';
    let interrupts = 0;
    const input = new LineInput({ echo: (text) => { echoed += text; }, interrupt: () => { ++interrupts; } });
    for (const key of keys) {
        input.receive(key);
    }
    const reads = [];
    while (input.ready.length > 0) {
        const bytes = await input.read(1024);
        reads.push(bytes.length === 0 ? null : decoder.decode(bytes));
    }
    return { echoed, reads, interrupts };
}

// What erasing `columns` columns echoes: back, blank, back.
const erased = (columns) => '\b'.repeat(columns) + ' '.repeat(columns) + '\b'.repeat(columns);

const backspace = '\x7f';
const controlC = '\x03';
const controlD = '\x04';
const controlU = '\x15';
const controlW = '\x17';

// Each case: the keys, one string for each onData, and what follows.
const cases = [
    { name: 'enter sends the line with its newline', keys: ['a', 'b', '\r'], echoed: 'ab\r\n', reads: ['ab\n'] },
    { name: 'backspace takes back the last character', keys: ['1', '2', '3', backspace, '4', '\r'],
        echoed: '123\b \b4\r\n', reads: ['124\n'] },
    { name: 'backspace takes back a whole character beyond ASCII', keys: ['a', 'é', backspace, '\r'],
        echoed: 'aé\b \b\r\n', reads: ['a\n'] },
    { name: 'backspace blanks both columns of a wide character', keys: ['日本', backspace, backspace, 'ok\r'],
        echoed: `日本${erased(2)}${erased(2)}ok\r\n`, reads: ['ok\n'] },
    { name: 'backspace takes back a letter with its combining accent', keys: ['xe\u0301', backspace, '\r'],
        echoed: `xe\u0301${erased(1)}\r\n`, reads: ['x\n'] },
    { name: 'backspace takes back an emoji with its modifier', keys: ['a\u{1f44d}\u{1f3fd}', backspace, '\r'],
        echoed: `a\u{1f44d}\u{1f3fd}${erased(2)}\r\n`, reads: ['a\n'] },
    { name: 'ctrl-w takes back the last word and the blanks after it', keys: ['one two  ', controlW, '\r'],
        echoed: `one two  ${erased(5)}\r\n`, reads: ['one \n'] },
    { name: 'ctrl-backspace and alt-backspace take back a word each', keys: ['one two three', '\b', '\x1b\x7f', '\r'],
        echoed: `one two three${erased(5)}${erased(4)}\r\n`, reads: ['one \n'] },
    { name: 'ctrl-w takes back a word of wide characters', keys: ['a 日本', controlW, controlW, '\r'],
        echoed: `a 日本${erased(4)}${erased(2)}\r\n`, reads: ['\n'] },
    { name: 'ctrl-u takes back the whole line', keys: ['ab 日', controlU, 'x\r'],
        echoed: `ab 日${erased(5)}x\r\n`, reads: ['x\n'] },
    { name: 'ctrl-u on an empty line does nothing', keys: [controlU, '\r'], echoed: '\r\n', reads: ['\n'] },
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
    { name: 'other control characters are dropped, tabs kept', keys: ['a', '\x01', '\t', 'b', '\r'],
        echoed: 'a\tb\r\n', reads: ['a\tb\n'] },
];

for (const c of cases) {
    test(c.name, async () => {
        const { echoed, reads, interrupts } = await typed(...c.keys);
        assert.equal(echoed, c.echoed);
        assert.deepEqual(reads, c.reads);
        assert.equal(interrupts, 0);
    });
}

test('ctrl-c interrupts the program, and drops the line being typed', async () => {
    const { echoed, reads, interrupts } = await typed('abc', controlC);
    assert.equal(echoed, 'abc^C\r\n');
    assert.deepEqual(reads, []);
    assert.equal(interrupts, 1);
});

// Each case: a text, and the columns that the terminal gives it.
const widths = [
    ['ASCII', 'abc', 3],
    ['letters with accents, precomposed and combining', 'é e\u0301', 3],
    ['East Asian wide characters', '日本語', 6],
    ['full-width forms', '\uff21\uff22', 4],
    ['Hangul syllables', '한', 2],
    ['a CJK ideograph beyond the first plane', '\u{20000}', 2],
    ['an emoji family joined by zero-width joiners', '\u{1f468}\u200d\u{1f469}\u200d\u{1f467}', 3],
];
for (const [name, text, columns] of widths) {
    test(`columns: ${name}`, () => {
        assert.equal(columnsOf(text), columns);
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

// A line exactly as long as the read is given whole, and the next line
// after it; whether the read waited for the line or the line was there.
for (const waits of [false, true]) {
    test(`a line exactly as long as the read is given whole${waits ? ', to a read that waits' : ''}`, async () => {
        const input = new LineInput({ echo: () => {} });
        const first = waits ? input.read(4) : null;
        input.receive('abc\r');
        input.receive('de\r');
        const parts = [await (first ?? input.read(4)), await input.read(4)].map((bytes) => decoder.decode(bytes));
        assert.deepEqual(parts, ['abc\n', 'de\n']);
    });
}
