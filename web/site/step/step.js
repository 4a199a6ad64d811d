// Stepping through a program in the page: Step, Step over, Step out and
// Continue, the line where the program is paused (marked in the editor,
// stepmarks.js), and the Variables panel. The program stepped is a copy of its file with
// a call before each statement (instrument.js, step.h): the build makes the
// copies of the site's programs (programs/NAME.step.wasm), and the page
// compiles the copy of a changed one. It runs in the program's worker as a
// plain Run does, and pauses where pause.js says.
import { compile } from '../edit/compile.js';
import { fileName } from '../programs.js';
import { instrument, originalColumn } from './instrument.js';

// A pause's text, as step.h writes it: rows of depth, name and value.
export function rowsOf(text) {
    const unescape = (part) => part.replace(/\\(.)/g, (_, c) => ({ t: '\t', n: '\n' })[c] ?? c);
    return text.split('\n').filter((row) => row !== '').map((row) => {
        const [depth, name, value] = row.split('\t');
        return { depth: Number(depth), name: unescape(name), value: unescape(value) };
    });
}

// Compiles the copy of a changed program that is stepped through, and
// gives what compile() gives, its diagnostics at the columns of the
// learner's file. When the copy does not compile, the learner's file is
// compiled as it is, for diagnostics that quote it.
export async function compileStepped(program, source, onProgress) {
    const { text, edits } = instrument(source);
    const result = await compile(program, text, onProgress, { step: true });
    // A compile that was stopped, or that the compiler could not finish,
    // is not made again.
    if (result.reason !== undefined) {
        return result;
    }
    if (result.type === 'compiled') {
        const file = fileName(program);
        const header = new RegExp(`^((?:\\x1b\\[[0-9;]*m)*${file.replace('.', '\\.')}):(\\d+):(\\d+):`, 'gm');
        const diagnostics = result.diagnostics.replace(header, (_, start, line, column) =>
            `${start}:${line}:${originalColumn(source, edits, Number(line), Number(column))}:`);
        return { ...result, diagnostics };
    }
    const plain = await compile(program, source, onProgress);
    if (plain.type === 'compiled') {
        const diagnostics = `This program cannot be stepped through:\r\n${result.diagnostics}`;
        return { type: 'failed', diagnostics, lacks: [] };
    }
    return plain;
}

const keys = { step: 'F10', over: 'Shift+F10', out: 'Shift+F11', continue: 'F8' };

export class Stepping {
    // editor: the page's Editor; start(how): starts the shown program,
    // stepped, pausing at its first line ('step') or at a breakpoint
    // ('continue').
    constructor({ editor, start }) {
        this.editor = editor;
        this.start = start;
        this.isReady = false;  // until a program is shown
        this.session = null;  // the program stepped now
        this.buttons = {
            step: document.getElementById('step'),
            over: document.getElementById('step-over'),
            out: document.getElementById('step-out'),
            continue: document.getElementById('continue'),
        };
        this.panel = document.getElementById('variables');
        this.rows = document.getElementById('variable-rows');
        this.note = document.getElementById('variables-note');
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
        this.session = { worker, title, showStatus, paused: false, values: null };
        document.body.dataset.stepping = 'true';
        this.#enable();
        this.note.textContent = `${title} is starting.`;
        return { breakpoints: this.editor.breakpoints, how };
    }

    // The worker's { type: 'paused', line, variables }.
    paused({ line, variables }) {
        const session = this.session;
        session.paused = true;
        // The pauses counted, and the line of the last, for the page's tests.
        this.panel.dataset.pauses = String(Number(this.panel.dataset.pauses) + 1);
        this.panel.dataset.line = String(line);
        this.editor.showPaused(line);
        this.#showVariables(rowsOf(variables));
        const where = this.function === '' ? '' : ` in ${this.function}`;
        session.showStatus('paused', `${session.title} is paused at line ${line}${where}`);
        this.#enable();
    }

    // The run ended, or another began: nothing is paused.
    end() {
        if (this.session === null) {
            return;
        }
        this.session = null;
        document.body.dataset.stepping = 'false';
        this.editor.showPaused(null);
        this.rows.replaceChildren();
        this.note.textContent = 'The program ended.';
        this.#enable();
    }

    // The breakpoints changed: a program that runs learns of them as soon
    // as it waits, for input or the terminal.
    breakpointsChanged(lines) {
        this.session?.worker.postMessage({ type: 'breakpoints', lines });
    }

    // A program is shown: Step and Continue can start it.
    ready() {
        this.isReady = true;
        this.#enable();
    }

    // Step, Step over, Step out or Continue: from a pause; Step and
    // Continue also from the start.
    #press(how) {
        if (this.buttons[how].disabled) {
            return;
        }
        const session = this.session;
        if (session === null) {
            if (how === 'step' || how === 'continue') {
                this.start(how);
            }
            return;
        }
        if (!session.paused) {
            return;
        }
        session.paused = false;
        session.worker.postMessage({ type: 'resume', how, breakpoints: this.editor.breakpoints });
        session.showStatus('running', `${session.title} is running`);
        this.#enable();
    }

    #enable() {
        const isPaused = this.session?.paused ?? false;
        this.buttons.over.disabled = !isPaused;
        this.buttons.out.disabled = !isPaused;
        const canStart = this.isReady && this.session === null;
        this.buttons.step.disabled = !canStart && !isPaused;
        this.buttons.continue.disabled = !canStart && !isPaused;
    }

    // One row for each variable, element and member, with its value; the
    // values that changed since the last pause in the same function are
    // marked, in words as well as by their look.
    #showVariables(rows) {
        const before = this.session.values;
        const values = new Map();
        const shown = [];
        let section = '';
        this.function = rows[0]?.name === '' ? rows[0].value : '';
        for (const { depth, name, value } of rows) {
            if (name === '') {
                section = value;
                const heading = document.createElement('tr');
                const cell = document.createElement('th');
                cell.colSpan = 2;
                cell.scope = 'colgroup';
                cell.textContent = value === 'globals' ? 'Globals' : `In ${value}`;
                heading.append(cell);
                heading.className = 'heading';
                shown.push(heading);
                continue;
            }
            const key = `${section}\t${name}`;
            values.set(key, value);
            const isChanged = before !== null && before.has(key) && before.get(key) !== value;
            const row = document.createElement('tr');
            row.dataset.depth = String(depth);
            row.dataset.changed = String(isChanged);
            const nameCell = document.createElement('th');
            nameCell.scope = 'row';
            nameCell.textContent = name;
            const valueCell = document.createElement('td');
            const valueText = document.createElement('span');
            valueText.className = 'value';
            valueText.textContent = value;
            valueCell.append(valueText);
            if (isChanged) {
                const mark = document.createElement('span');
                mark.className = 'change';
                mark.textContent = ' changed';
                valueCell.append(mark);
            }
            row.append(nameCell, valueCell);
            shown.push(row);
        }
        this.session.values = values;
        this.rows.replaceChildren(...shown);
        this.note.textContent = '';
    }
}
