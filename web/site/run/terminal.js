// The page's terminal: xterm.js in screen reader mode, with the keys that
// the programs need, text that comes without a key, and a font fitted to
// its width. What is typed goes to `input`, the line input of the program
// that runs (lineinput.js), if any. While a program is stepped through,
// what is written is kept, so that the screen can be shown as it stood
// when less of it had been written.
import { Terminal } from '@xterm/xterm';

// The screen of a terminal, which the programs are written for, and the
// largest font it is shown in; a narrower window gets a smaller font, so
// that all 80 columns show.
const columns = 80;
const rows = 25;
const largestFont = 14;

export class TerminalPane {
    // The line input that takes what is typed: an object with receive(text).
    input = null;
    // What was written since the reset, while it is kept, and how much of
    // it is shown.
    #written = null;
    #writtenLength = 0;
    #shownLength = 0;
    // What Ctrl-Enter does in the terminal, as in the editor: Run.
    run = () => {};

    constructor() {
        this.element = document.getElementById('terminal');
        // Screen reader mode: what the programs write, and what is typed, is read out.
        this.terminal = new Terminal({
            cols: columns, rows, convertEol: true, cursorBlink: true, screenReaderMode: true, fontSize: largestFont,
            fontFamily: 'monospace',
            // A program that clears the screen leaves what was there above it, as
            // the compiler's warnings, to scroll back to.
            scrollOnEraseInDisplay: true,
            // A link that a program writes (OSC 8) is one only to a web
            // address, and opens in a window of its own that knows nothing
            // of the page: a program, shared by anyone, reaches nothing
            // beyond its terminal.
            linkHandler: {
                allowNonHttpProtocols: false,
                activate: (event, address) => {
                    if (/^https?:$/.test(new URL(address).protocol)) {
                        window.open(address, '_blank', 'noopener,noreferrer');
                    }
                },
            },
        });
        this.terminal.open(this.element);
        this.#takeKeys();
        this.#takeTextWithoutKeys();
        const fitText = this.#fitText(document.getElementById('run'));
        // The page's monospace (page.css), once it has loaded: the terminal
        // measures a font as it is given.
        const mono = getComputedStyle(document.documentElement).getPropertyValue('--mono').trim();
        Promise.all(['400', '700'].map((weight) => document.fonts.load(`${weight} ${largestFont}px ${mono}`))).then(() => {
            this.terminal.options.fontFamily = mono;
            fitText();
        });
        this.terminal.onData((data) => this.input?.receive(data));
        // For a keyboard without Ctrl, as on a phone, buttons are the keys that
        // the programs need.
        for (const key of document.querySelectorAll('.key')) {
            key.addEventListener('click', () => {
                this.input?.receive(key.dataset.key);
                this.focus();
            });
        }
    }

    // Writes `data`; `done` is called once the terminal has taken it in.
    // While an earlier screen is shown, what is written is kept for later.
    write(data, done) {
        if (this.#written !== null) {
            const bytes = typeof data === 'string' ? new TextEncoder().encode(data) : data;
            const isShown = this.#shownLength === this.#writtenLength;
            if (this.#writtenLength + bytes.length > this.#written.length) {
                const larger = new Uint8Array(2 * (this.#writtenLength + bytes.length));
                larger.set(this.#written.subarray(0, this.#writtenLength));
                this.#written = larger;
            }
            this.#written.set(bytes, this.#writtenLength);
            this.#writtenLength += bytes.length;
            if (!isShown) {
                this.terminal.write('', done);
                return;
            }
            this.#shownLength = this.#writtenLength;
        }
        this.terminal.write(data, done);
    }

    // A clear screen, for the next run; `keep`: what is written is kept.
    reset(keep = false) {
        this.terminal.reset();
        this.#written = keep ? new Uint8Array(4096) : null;
        this.#writtenLength = 0;
        this.#shownLength = 0;
    }

    // The bytes written since the reset, while they are kept.
    get writtenLength() {
        return this.#writtenLength;
    }

    // Shows the screen as it stood when `length` bytes had been written
    // (writtenLength: all that was written).
    showWritten(length) {
        if (length < this.#shownLength) {
            this.terminal.reset();
            this.#shownLength = 0;
        }
        if (length > this.#shownLength) {
            this.terminal.write(this.#written.subarray(this.#shownLength, length));
            this.#shownLength = length;
        }
    }

    focus() {
        this.terminal.focus();
    }

    // The page moves only to bring the terminal into view, as on a phone,
    // where it is below the list.
    bringIntoView() {
        const box = this.element.getBoundingClientRect();
        if (box.top < 0 || box.bottom > innerHeight) {
            this.element.scrollIntoView({ block: 'nearest' });
        }
    }

    // The programs have no use for Tab: it leaves the terminal, as it leaves
    // any other control, and so does Escape; Ctrl-Enter runs the source, as
    // in the editor. Ctrl-C, and Ctrl-Shift-C, copy
    // the text selected, if any; else Ctrl-C stops the program.
    #takeKeys() {
        const { terminal } = this;
        terminal.attachCustomKeyEventHandler((event) => {
            if ((event.ctrlKey || event.metaKey) && event.key === 'Enter') {
                if (event.type === 'keydown') {
                    event.preventDefault();
                    this.run();
                }
                return false;
            }
            if (event.ctrlKey && event.code === 'KeyC' && terminal.hasSelection()) {
                if (event.type === 'keydown') {
                    event.preventDefault();
                    document.execCommand('copy');  // the terminal gives the selection to the clipboard
                }
                return false;
            }
            if (event.key === 'Escape' && event.type === 'keydown') {
                document.getElementById('end-input').focus();
            }
            return event.key !== 'Tab' && event.key !== 'Escape';
        });
    }

    // Text that comes without a key of its own: a phone's keyboard (keys of
    // code 229, then the text), an input method's composition, dictation or an
    // emoji keyboard (text alone). The terminal's screen reader mode leaves
    // such text to the page, which takes it here, before the terminal sees it;
    // a key that the terminal took itself (keyTaken) makes a text of its own,
    // which is dropped.
    #takeTextWithoutKeys() {
        let keyTaken = false;
        let composing = false;
        const { element } = this;
        element.addEventListener('keydown', (event) => {
            keyTaken = false;
            if (event.keyCode === 229 || event.isComposing) {
                event.stopPropagation();
            }
        }, true);
        element.addEventListener('keyup', () => {
            keyTaken = false;
        }, true);
        this.terminal.onKey(() => {
            keyTaken = true;
        });
        element.addEventListener('compositionstart', (event) => {
            composing = true;
            event.stopPropagation();
        }, true);
        element.addEventListener('compositionupdate', (event) => event.stopPropagation(), true);
        element.addEventListener('compositionend', (event) => {
            composing = false;
            event.stopPropagation();
            if (event.data) {
                this.input?.receive(event.data);
            }
        }, true);
        element.addEventListener('input', (event) => {
            event.stopPropagation();
            const taken = keyTaken;
            keyTaken = false;
            if (taken || composing || event.isComposing) {
                return;
            }
            const typed = { insertText: event.data, insertReplacementText: event.data, insertLineBreak: '\r',
                insertParagraph: '\r', deleteContentBackward: '\x7f' }[event.inputType];
            if (typed) {
                this.input?.receive(typed);
            }
        }, true);
    }

    // The text size of the terminal and the editor: fitted to the width that
    // each has (the terminal's 80 columns in `section`, the editor's 80 or
    // more), or the size chosen, kept in the browser; a terminal larger than
    // its width scrolls sideways, and the editor's longer lines wrap. Gives
    // the fitting, for a font that changes.
    #fitText(section) {
        const { terminal } = this;
        // The width of a column, in the terminal's font, for each pixel of its size.
        const cellWidth = () => {
            const context = document.createElement('canvas').getContext('2d');
            context.font = `100px ${terminal.options.fontFamily}`;
            return context.measureText('W').width / 100;
        };
        const textSize = document.getElementById('text-size');
        textSize.value = localStorage.getItem('textSize') ?? 'fit';
        if (textSize.selectedIndex < 0) {
            textSize.value = 'fit';
        }
        const fitText = () => {
            const scroller = this.element.querySelector('.xterm-viewport');
            const scrollbar = scroller.offsetWidth - scroller.clientWidth;
            const fitting = Math.floor(((section.clientWidth - scrollbar) / (columns * cellWidth())) * 10) / 10;
            const size = textSize.value === 'fit' ? Math.min(largestFont, fitting) : Number(textSize.value);
            if (size !== terminal.options.fontSize) {
                terminal.options.fontSize = size;
            }
            document.documentElement.style.setProperty('--chosen-text-size', textSize.value === 'fit' ? null : `${size}px`);
        };
        textSize.addEventListener('change', () => {
            try {
                localStorage.setItem('textSize', textSize.value);
            } catch {
                // Not kept: the size holds for this page.
            }
            fitText();
        });
        // Refitted when the width changes, in the next frame: the new font
        // changes the height, which the observer would otherwise see in a loop.
        let fittedWidth = null;
        new ResizeObserver(() => {
            if (section.clientWidth !== fittedWidth) {
                fittedWidth = section.clientWidth;
                requestAnimationFrame(fitText);
            }
        }).observe(section);
        return fitText;
    }
}
