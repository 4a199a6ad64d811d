// Standard input as a terminal gives it to a program, in lines: what is
// typed is echoed, Backspace takes back the last character, Ctrl-Backspace
// and Alt-Backspace (^H and ESC DEL, as a terminal sends them) the last
// word, as Ctrl-W does where the browser lets the page have it, Ctrl-U the
// whole line, Enter sends the line, Ctrl-D sends a line
// without its newline, or on an empty line ends the input, and Ctrl-C
// interrupts the program. A pasted block of lines is taken a line at a
// time. Escape sequences (arrow and function keys) and other control
// characters are dropped.

const encoder = new TextEncoder();
const endOfInput = new Uint8Array(0);
const controlC = '\x03';
const controlD = '\x04';
const controlU = '\x15';
const controlH = '\b';
const controlW = '\x17';
const del = '\x7f';
const escape = '\x1b';
const graphemes = new Intl.Segmenter('en', { granularity: 'grapheme' });

// The columns of the terminal that a text takes, as xterm.js counts them
// (its Unicode 6 widths): none for a combining mark or a format character
// such as the zero-width joiner, two for an East Asian wide or full-width
// character, one for the rest, emoji among them.
export function columnsOf(text) {
    let columns = 0;
    for (const character of text) {
        const c = character.codePointAt(0);
        if (/[\p{Mn}\p{Me}\p{Cf}]/u.test(character)) {
            continue;
        }
        const wide = (c >= 0x1100 && c <= 0x115f) || c === 0x2329 || c === 0x232a
            || (c >= 0x2e80 && c <= 0xa4cf && c !== 0x303f) || (c >= 0xac00 && c <= 0xd7a3)
            || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xfe10 && c <= 0xfe19) || (c >= 0xfe30 && c <= 0xfe6f)
            || (c >= 0xff00 && c <= 0xff60) || (c >= 0xffe0 && c <= 0xffe6)
            || (c >= 0x20000 && c <= 0x2fffd) || (c >= 0x30000 && c <= 0x3fffd);
        columns += wide ? 2 : 1;
    }
    return columns;
}

export class LineInput {
    // echo(text): shows text on the terminal. waiting(isWaiting): told
    // when the program starts and stops waiting for a line. interrupt():
    // told of Ctrl-C.
    constructor({ echo, waiting = () => {}, interrupt = () => {} }) {
        this.echo = echo;
        this.waiting = waiting;
        this.interrupt = interrupt;
        this.line = '';  // the line being typed
        this.ready = [];  // lines sent and not yet read, as bytes
        this.reader = null;  // the read that waits, as its promise's resolve
        this.readerSize = 0;
    }

    // Takes what the terminal gives for the keys typed or the text pasted.
    receive(data) {
        const characters = Array.from(data);
        let typed = '';  // printable characters, echoed together
        const echoTyped = () => {
            this.line += typed;
            this.echo(typed);
            typed = '';
        };
        for (let i = 0; i < characters.length; ++i) {
            const c = characters[i];
            if ((c >= ' ' && c !== '\x7f') || c === '\t') {
                typed += c;
                continue;
            }
            if (typed !== '') {
                echoTyped();
            }
            if (c === '\r' || c === '\n') {
                // A pasted block ends its lines with \r\n or \n: one newline.
                if (c === '\n' && characters[i - 1] === '\r') {
                    continue;
                }
                this.echo('\r\n');
                this.#send(`${this.line}\n`);
            } else if (c === del) {
                this.#erase((characters) => characters.length - 1);
            } else if (c === controlW || c === controlH || (c === escape && characters[i + 1] === del)) {
                i += c === escape ? 1 : 0;
                this.#erase(lastWord);
            } else if (c === controlU) {
                this.#erase(() => 0);
            } else if (c === controlD) {
                this.#send(this.line);
            } else if (c === controlC) {
                this.line = '';
                this.echo('^C\r\n');
                this.interrupt();
            } else if (c === escape) {
                i = skipEscapeSequence(characters, i);
            }
        }
        if (typed !== '') {
            echoTyped();
        }
    }

    // Gives at most `size` bytes of the next line sent, an empty array at
    // the end of input, or a promise of either when no line is ready.
    read(size) {
        if (this.ready.length > 0) {
            return this.#take(size);
        }
        this.waiting(true);
        return new Promise((resolve) => {
            this.reader = resolve;
            this.readerSize = size;
        });
    }

    // Takes back the end of the line from the character (as the user sees
    // one: a letter with its accents, an emoji with its modifiers) that
    // `start` chooses among the line's characters, and blanks the columns
    // that they took.
    #erase(start) {
        const characters = Array.from(graphemes.segment(this.line), ({ segment }) => segment);
        const kept = characters.slice(0, Math.max(0, start(characters)));
        const columns = columnsOf(this.line) - columnsOf(kept.join(''));
        this.line = kept.join('');
        this.echo('\b'.repeat(columns) + ' '.repeat(columns) + '\b'.repeat(columns));
    }

    // Sends the line typed so far; an empty one is the end of input.
    #send(text) {
        this.line = '';
        this.ready.push(text === '' ? endOfInput : encoder.encode(text));
        if (this.reader !== null) {
            const resolve = this.reader;
            this.reader = null;
            this.waiting(false);
            resolve(this.#take(this.readerSize));
        }
    }

    #take(size) {
        const first = this.ready[0];
        if (first.length <= size) {
            this.ready.shift();
            return first;
        }
        this.ready[0] = first.subarray(size);
        return first.subarray(0, size);
    }
}

// Where the last word of the characters starts, with the blanks after it.
function lastWord(characters) {
    const blank = (character) => /^\s+$/u.test(character);
    let start = characters.length;
    while (start > 0 && blank(characters[start - 1])) {
        --start;
    }
    while (start > 0 && !blank(characters[start - 1])) {
        --start;
    }
    return start;
}

// The index of the last character of the escape sequence at `start`: a
// control sequence (ESC [ parameters final), a single shift (ESC O key) or
// ESC and one character.
function skipEscapeSequence(characters, start) {
    let i = start + 1;
    if (characters[i] === '[') {
        do {
            ++i;
        } while (i < characters.length && !(characters[i] >= '@' && characters[i] <= '~'));
        return i;
    }
    if (characters[i] === 'O') {
        return i + 1;
    }
    return i;
}
