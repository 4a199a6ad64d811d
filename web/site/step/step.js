// Stepping through a program in the page: Step, Step over, Step out and
// Continue, the line where the program is paused (marked in the editor,
// stepmarks.js), and the Variables panel (panel.js), with each pause told
// in its live region; Step back, Continue back and the timeline go back to
// the pauses kept (history.js), and on from there through them. The
// program stepped is a copy of its file with a call before each statement
// (instrument.js, step.h): the build makes the
// copies of the site's programs (programs/NAME.step.wasm), and the page
// compiles the copy of a changed one. It runs in the program's worker as a
// plain Run does, and pauses where pause.js says.
import { compile } from '../edit/compile.js';
import { Panel, announcementOf, changesOf } from './panel.js';
import { History } from './history.js';

// A pause, as step.h writes it (JSON), in the form the page shows:
//
//   { line, function, frames, globals }
//
// frames: every call of the file's functions from the innermost out, each
//   { function, line, call, variables, subscripts }: the line where it
//   stands, `call` a number of its own (a recursive function's calls each
//   have one), the parameters and variables in scope there, and the
//   subscripts of that line (instrument.js): { text, array, indexes },
//   each index { variable, offset } or, a constant, { offset }
//   (`sales[salesPerson][product]`, `a[i + 1]`: i with offset 1);
// globals: the file's global variables.
//
// A value: { name (or index, for an element), kind, text, address, size }
// and by its kind:
//   integer, char, bool, enum: value (an integer's as its decimal digits;
//     a char's code), and an enumeration's enumerator where it has a name;
//   floating: value (a Number);
//   pointer: target (an address, 0 for a null pointer), bytes (those it
//     points at up to a NUL, for a pointer to characters), pointee (for
//     `this`: the object);
//   reference: target, value (what it refers to);
//   array, container, tuple: elements (each a value with its index; of an
//     array of arrays, rows), length; an array of characters has bytes,
//     all of them to its size, NULs and what follows them included;
//   struct: members (values with names; bases by their class's name);
//   string: bytes, length, data (the address of its first byte);
//   optional: empty (true), or value;
//   other: nothing more.
// Addresses and sizes are those of the program's memory. Bytes are
// Uint8Arrays; text is a value as the panel writes it.
export function pauseOf(text) {
    const { frames, globals } = JSON.parse(text);
    for (const frame of frames) {
        frame.variables.forEach(described);
    }
    globals.forEach(described);
    return { line: frames[0].line, function: frames[0].function, frames, globals };
}

const shownElements = 100;
const bytesOf = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));

// Text in double quotes, as C++ writes it: a control character as \xNN.
function quoted(bytes) {
    let text = '';
    for (const byte of bytes.subarray(0, 200)) {
        const c = String.fromCharCode(byte);
        text += c === '"' || c === '\\' ? `\\${c}` : byte < 0x20 || byte === 0x7F
            ? `\\x${byte.toString(16).toUpperCase().padStart(2, '0')}` : c;
    }
    const decoded = new TextDecoder().decode(Uint8Array.from(text, (c) => c.charCodeAt(0)));
    return `"${decoded}"${bytes.length > 200 ? '...' : ''}`;
}

// The shortest decimal that reads back as the same float or double.
function decimal(number, precision) {
    if (!Number.isFinite(number)) {
        return Number.isNaN(number) ? 'nan' : number < 0 ? '-inf' : 'inf';
    }
    if (precision === 32) {
        for (let digits = 1; digits < 9; ++digits) {
            const text = String(Number(number.toPrecision(digits)));
            if (Math.fround(Number(text)) === number) {
                return text;
            }
        }
    }
    return String(number);
}

// The elements shown, and `...` for those that the pause or the text leaves out.
const listed = (parts, length) => {
    const shown = parts.slice(0, shownElements);
    return `{${[...shown, ...(length > shown.length ? ['...'] : [])].join(', ')}}`;
};

// Gives a value its text, and its bytes as bytes.
function described(value) {
    if (value.bytes !== undefined) {
        value.bytes = bytesOf(value.bytes);
    }
    for (const part of [...value.elements ?? [], ...value.members ?? [], value.value, value.pointee]) {
        if (part !== undefined && typeof part === 'object') {
            described(part);
        }
    }
    value.text = textOf(value);
    if (value.kind === 'floating') {
        const bits = new DataView(new ArrayBuffer(8));
        if (value.precision === 32) {
            bits.setUint32(0, Number(value.bits));
            value.value = bits.getFloat32(0);
        } else {
            bits.setBigUint64(0, BigInt(value.bits));
            value.value = bits.getFloat64(0);
        }
        value.text = decimal(value.value, value.precision);
        delete value.bits;
    }
    return value;
}

function textOf(value) {
    switch (value.kind) {
    case 'integer': case 'bool':
        return String(value.value);
    case 'char': {
        const c = String.fromCharCode(value.value);
        const shown = value.value >= 0x20 && value.value < 0x7F ? `'${c === "'" || c === '\\' ? `\\${c}` : c}'`
            : `'\\${value.value}'`;
        return `${shown} (${value.value})`;
    }
    case 'enum':
        return value.enumerator ?? value.value;
    case 'pointer':
        return value.target === 0 ? 'nullptr' : value.bytes !== undefined ? quoted(value.bytes)
            : `0x${value.target.toString(16)}`;
    case 'reference':
        return value.value.text;
    case 'array':
        return value.bytes !== undefined ? quoted(value.bytes.subarray(0, (value.bytes.indexOf(0) + 1 || value.bytes.length + 1) - 1))
            : listed(value.elements.map((element) => element.text), value.length);
    case 'container': case 'tuple':
        return listed(value.elements.map((element) => element.text), value.length);
    case 'struct':
        return `{${value.members.map((member) => `${member.name} ${member.text}`).join(', ')}}`;
    case 'string':
        return quoted(value.bytes);
    case 'optional':
        return value.empty ? 'nullopt' : value.value.text;
    default:
        return '{...}';
    }
}

// Compiles the copy of a changed program that is stepped through
// (compilerworker.js), and gives what compile() gives: the diagnostics
// are those of the learner's file as it is.
export const compileStepped = (program, source, onProgress) => compile(program, source, onProgress, { step: true });

const keys = { step: 'F10', over: 'Shift+F10', out: 'Shift+F11', continue: 'F8', back: 'F7', continueBack: 'Shift+F8' };

export class Stepping {
    // editor: the page's Editor; terminal: its TerminalPane; start(how):
    // starts the shown program, stepped, pausing at its first line ('step')
    // or at a breakpoint ('continue').
    constructor({ editor, terminal, start }) {
        this.editor = editor;
        this.terminal = terminal;
        this.start = start;
        this.isReady = false;  // until a program is shown
        this.session = null;  // the program stepped now
        this.plainRun = null;  // the title of the program that runs, not stepped
        this.buttons = {
            step: document.getElementById('step'),
            over: document.getElementById('step-over'),
            out: document.getElementById('step-out'),
            continue: document.getElementById('continue'),
            back: document.getElementById('step-back'),
            continueBack: document.getElementById('continue-back'),
        };
        this.timeline = document.getElementById('timeline');
        this.timelineText = document.getElementById('timeline-text');
        this.timeline.addEventListener('input', () => this.#show(this.timeline.valueAsNumber - 1));
        this.panel = document.getElementById('variables');
        this.note = document.getElementById('variables-note');
        this.frames = new Panel(document.getElementById('frames'), { choose: (line) => editor.showChosen(line) });
        editor.lookUp = (name) => this.frames.valueOf(name);
        this.noteAtStart = this.note.textContent;
        for (const [how, button] of Object.entries(this.buttons)) {
            button.addEventListener('click', () => this.#press(how));
        }
        // The keys work wherever the focus is, the terminal's included.
        window.addEventListener('keydown', (event) => {
            const key = `${event.shiftKey ? 'Shift+' : ''}${event.key}`;
            const how = Object.keys(keys).find((name) => keys[name] === key);
            if (how !== undefined && !event.ctrlKey && !event.altKey && !event.metaKey) {
                event.preventDefault();
                event.stopPropagation();
                this.#press(how);
            }
        }, true);
        this.#enable();
    }

    // A run of a program stepped through, in `worker`, under the name
    // `title`, started by `how` ('step' or 'continue'); showStatus(state,
    // text) shows the page's status. Gives what its worker's start message
    // takes.
    begin(worker, title, showStatus, how) {
        this.end();
        // showing: the index of the pause shown, or being read to be shown;
        // shown: that pause, once shown, as pauseOf gives it; word: what the
        // note says at the next pause.
        this.session = {
            worker, title, showStatus, paused: false, history: new History(), showing: -1, shown: null, word: '',
        };
        document.body.dataset.stepping = 'true';
        this.#enable();
        this.note.textContent = `${title} is starting.`;
        return { breakpoints: this.editor.breakpoints, how };
    }

    // The worker's { type: 'paused', text }: the pause's text (pauseOf).
    async paused({ text }) {
        const session = this.session;
        const pause = pauseOf(text);
        session.paused = true;
        const index = session.history.add(text, {
            line: pause.line, depth: pause.frames.length, written: this.terminal.writtenLength,
        });
        if (await this.#show(index, pause)) {
            // The pauses counted, for the page's tests.
            this.panel.dataset.pauses = String(Number(this.panel.dataset.pauses) + 1);
        }
    }

    // Shows pause `index` of those kept (`pause`, if given, as pauseOf
    // gives it): its line, its variables with what changed since the pause
    // before, the terminal as it stood then, and where it stands in the
    // timeline. Gives whether it was shown: not if another pause was asked
    // for meanwhile, or the run ended.
    async #show(index, pause) {
        const session = this.session;
        const { history } = session;
        session.showing = index;
        const pauseAt = async (at) => (at === session.shown?.index ? session.shown.pause : pauseOf(await history.text(at)));
        const [shown, before] = await Promise.all([pause ?? pauseAt(index), index > 0 ? pauseAt(index - 1) : null]);
        if (this.session !== session || session.showing !== index) {
            return false;
        }
        session.shown = { index, pause: shown };
        this.terminal.showWritten(history.written(index));
        // The line marked is the editor's line that has the program's line.
        const line = this.editor.showPaused(shown.line);
        // The line shown, its place among the pauses and the bytes kept of
        // them, for the page's tests and benchmark.
        this.panel.dataset.line = String(line);
        this.panel.dataset.at = String(index + 1);
        this.panel.dataset.kept = String(history.bytes + this.terminal.writtenLength);
        this.frames.show(shown, before);
        this.function = shown.function;
        this.#announce([announcementOf(shown, changesOf(shown, before)), session.word].filter(Boolean).join(' '));
        session.word = '';
        this.editor.valuesChanged();
        this.#showPause();
        this.timeline.max = String(history.length);
        this.timeline.value = String(index + 1);
        this.timelineText.value = `${index + 1} of ${history.length}`;
        this.timeline.setAttribute('aria-valuetext', `pause ${index + 1} of ${history.length}, line ${line}`);
        this.#enable();
        return true;
    }

    // The source was edited: a program paused says that it runs the source
    // as it was.
    edited() {
        if (this.session?.paused) {
            this.#showPause();
        }
    }

    #showPause() {
        const { title, showStatus } = this.session;
        const line = this.editor.pausedLine;
        const where = this.function === '' ? '' : ` in ${this.function}`;
        const changed = this.editor.changedSinceRun
            ? '. The source has changed since it started: this run goes on as it was, and the change takes effect at the next Run'
            : '';
        showStatus('paused', `${title} is paused at line ${line}${where}${changed}`);
    }

    // The worker's { type: 'steplines', lines }: the lines where the
    // program may pause, to which the breakpoints move.
    stepLines({ lines }) {
        this.#sayMoves(this.editor.placeBreakpoints(lines));
    }

    // A program runs that is not stepped, under the name `title`.
    runsPlain(title) {
        this.plainRun = title;
    }

    // The run ended, or another began: nothing is paused.
    end() {
        if (this.plainRun !== null && this.note.textContent === this.#plainWord()) {
            this.note.textContent = this.noteAtStart;
        }
        this.plainRun = null;
        if (this.session === null) {
            return;
        }
        this.session = null;
        document.body.dataset.stepping = 'false';
        this.editor.showPaused(null);
        this.editor.placeBreakpoints(null);
        this.frames.clear();
        this.editor.valuesChanged();
        this.timelineText.value = '0 of 0';
        this.#announce('The program ended.');
        this.#enable();
    }

    // The breakpoints changed (`moves`, as the editor's placeBreakpoints
    // gives them): a program stepped learns of them as soon as it waits,
    // for input or the terminal; one that is not stepped has none, and the
    // note says so.
    breakpointsChanged(lines, moves) {
        this.session?.worker.postMessage({ type: 'breakpoints', lines });
        this.#sayMoves(moves);
        if (this.plainRun !== null && lines.length > 0) {
            this.note.textContent = this.#plainWord();
        }
    }

    #plainWord() {
        return `${this.plainRun} runs without stepping, and does not stop at breakpoints: `
            + 'Continue (F8) runs it again, stepped, to the first.';
    }

    // The note says where the breakpoints moved, now and, while the
    // program runs, at its next pause.
    #sayMoves(moves) {
        if (moves.length === 0) {
            return;
        }
        const word = moves.map(({ from, to }) => (to === null
            ? `Line ${from} has no statement, nor any line after it: it takes no breakpoint.`
            : `Line ${from} has no statement: its breakpoint is on line ${to}, the next line that has one.`)).join(' ');
        this.note.textContent = word;
        if (this.session !== null && !this.session.paused) {
            this.session.word = word;
        }
    }

    // A program is shown: Step and Continue can start it.
    ready() {
        this.isReady = true;
        this.#enable();
    }

    // Step, Step over, Step out or Continue: from a pause, through the
    // pauses kept after the one shown, and on from the last; Step and
    // Continue also from the start. Step back and Continue back: to the
    // pause before, or the last at a breakpoint.
    #press(how) {
        if (this.buttons[how].disabled) {
            return;
        }
        const session = this.session;
        if (session === null) {
            if (how === 'step' || how === 'continue') {
                this.editor.startRun();
                this.start(how);
            }
            return;
        }
        if (!session.paused) {
            return;
        }
        const { history, showing } = session;
        const { breakpoints } = this.editor;
        const next = how === 'back' ? showing - 1 : how === 'continueBack' ? history.previousBreakpoint(showing, breakpoints)
            : history.next(showing, how, breakpoints);
        if (next >= 0) {
            this.#show(next);
            return;
        }
        session.paused = false;
        this.terminal.showWritten(this.terminal.writtenLength);
        session.worker.postMessage({ type: 'resume', how, breakpoints, depth: history.depth(showing) });
        session.showStatus('running', `${session.title} is running`);
        this.#enable();
    }

    // A control disabled while the program runs loses the focus: it takes
    // it back once enabled, unless the learner has put it elsewhere, so
    // that Enter on Step steps again at each pause.
    #enable() {
        const focused = Object.values(this.buttons).find((button) => button === document.activeElement);
        this.focused = focused ?? this.focused ?? null;
        const isPaused = this.session?.paused ?? false;
        this.buttons.over.disabled = !isPaused;
        this.buttons.out.disabled = !isPaused;
        const canGoBack = isPaused && this.session.showing > 0;
        this.buttons.back.disabled = !canGoBack;
        this.buttons.continueBack.disabled = !canGoBack;
        this.timeline.disabled = !isPaused;
        const canStart = this.isReady && this.session === null;
        this.buttons.step.disabled = !canStart && !isPaused;
        this.buttons.continue.disabled = !canStart && !isPaused;
        if (document.activeElement === document.body && this.focused?.disabled === false) {
            this.focused.focus();
        }
    }

    // Tells the pause in the panel's live region, by a new element each
    // time, which a screen reader says even where its text is the same.
    #announce(text) {
        this.note.replaceChildren(Object.assign(document.createElement('span'), { textContent: text }));
    }
}
