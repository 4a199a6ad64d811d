// Standard input as a terminal gives it to a program, in lines: what is
// typed is echoed, Backspace takes back the last character, Enter sends
// the line, Ctrl-D sends a line without its newline, or on an empty line
// ends the input. A pasted block of lines is taken a line at a time.
// Escape sequences (arrow and function keys) and other control characters
// are dropped.

const encoder = new TextEncoder();
const endOfInput = new Uint8Array(0);
const controlD = '\x04';
const escape = '\x1b';

export class LineInput {
    // echo(text): shows text on the terminal. waiting(isWaiting): told
    // when the program starts and stops waiting for a line.
    constructor({ echo, waiting = () => {} }) {
        this.echo = echo;
        this.waiting = waiting;
        this.line = '';  // the line being typed
        this.ready = [];  // lines sent and not yet read, as bytes
        this.reader = null;  // the read that waits, as its promise's resolve
        this.readerSize = 0;
    }

    // Takes what the terminal gives for the keys typed or the text pasted.
    receive(data) {
        for (let i = 0; i < data.length; ++i) {
            const c = data[i];
            if (c === '\r' || c === '\n') {
                // A pasted block ends its lines with \r\n or \n: one newline.
                if (c === '\n' && data[i - 1] === '\r') {
                    continue;
                }
                this.echo('\r\n');
                this.#send(`${this.line}\n`);
            } else if (c === '\x7f' || c === '\b') {
                const characters = Array.from(this.line);
                if (characters.length > 0) {
                    this.line = characters.slice(0, -1).join('');
                    this.echo('\b \b');
                }
            } else if (c === controlD) {
                this.#send(this.line);
            } else if (c === escape) {
                i = skipEscapeSequence(data, i);
            } else if (c >= ' ' || c === '\t') {
                this.line += c;
                this.echo(c);
            }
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

// The index of the last character of the escape sequence at `start`: a
// control sequence (ESC [ parameters final), a single shift (ESC O key) or
// ESC and one character.
function skipEscapeSequence(data, start) {
    let i = start + 1;
    if (data[i] === '[') {
        do {
            ++i;
        } while (i < data.length && !(data[i] >= '@' && data[i] <= '~'));
        return i;
    }
    if (data[i] === 'O') {
        return i + 1;
    }
    return i;
}
