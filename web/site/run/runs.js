// The runs of the page: a program as the site has it, or its change
// compiled in the page (compile.js), or either stepped through (step.js),
// each in a worker of its own (programworker.js) with the terminal as its
// standard streams; the status that says how the latest run stands, the
// compiler's progress, and the note beside Run.
import { compile, compilerUnavailable, diagnosticsOf, stopCompile } from '../edit/compile.js';
import { fetched, fileName, programModule, programNamed } from '../programs.js';
import { compileStepped } from '../step/step.js';
import { LineInput } from './lineinput.js';

// The programs' environment: a terminal that can clear its screen, and
// UTF-8, so that salestable's line is drawn as the box-drawing character.
const environment = { TERM: 'xterm-256color', LANG: 'C.UTF-8' };
const marksNote = 'Ctrl-Shift-M in the source lists the marks; Home or the arrows there go to one.';

// Whether the compiler is at hand, in the browser's cache, so that a change
// compiles without a download.
async function compilerAtHand() {
    return (await globalThis.caches?.keys() ?? []).some((name) => name.startsWith('compiler '));
}

export class Runs {
    #status = document.getElementById('status');
    #again = document.getElementById('again');
    #note = document.getElementById('note');
    #keptNote = this.#note.textContent;
    #runCount = 0;
    #latestStatus = 0;
    // The program that runs now, in a worker of its own; what an earlier
    // run's worker sends is dropped.
    #running = null;
    // Each program's change as last compiled, and its module: a change run
    // again, or chosen again, is not compiled again.
    #compiledChanges = new Map();
    #noteText = this.#keptNote;
    #fetchedCompiler = false;
    #compilerSize = '';

    // terminal: the TerminalPane; editor: the Editor; reader: the Reader
    // of the program shown; kept: the KeptChanges; stepping: the Stepping.
    constructor({ terminal, editor, reader, kept, stepping }) {
        Object.assign(this, { terminal, editor, reader, kept, stepping });
        // The compiler's size, all that the first Run of a change fetches (the
        // build's total), said before it is fetched.
        fetched('compiler/files.json', 'json').then((manifest) => {
            this.#compilerSize = `${(manifest.total / 1e6).toFixed(1)} MB`;
            this.showNote();
        }, () => {});
        kept.addEventListener('change', () => this.showNote());
        document.getElementById('stop').addEventListener('click', () => {
            this.stop();
            terminal.focus();
        });
    }

    // Whether a program runs or compiles now.
    get busy() {
        return this.#running !== null || this.#status.dataset.state === 'compiling';
    }

    // The status is shown once the terminal has taken in all that the program
    // wrote, and drawn it (in the next frame, after the terminal's own): a
    // program that waits for input has its prompt on the screen. data-run
    // counts the runs, so that a test tells this run's state from an earlier
    // one's, and data-shown the statuses shown, so that it tells a status
    // shown again from the one before.
    // Only the latest status is shown, so that a program that reads line
    // after line does not flip it (and a screen reader's announcement) on each.
    // Stop works while a program runs or compiles, End the input only while
    // a program runs.
    showStatus(state, text) {
        const thisRun = this.#runCount;
        const thisStatus = ++this.#latestStatus;
        this.terminal.write('', () => requestAnimationFrame(() => {
            if (thisStatus !== this.#latestStatus) {
                return;
            }
            this.#status.dataset.state = state;
            this.#status.dataset.run = String(thisRun);
            this.#status.dataset.shown = String(thisStatus);
            if (this.#status.textContent !== text) {
                this.#status.textContent = text;
            }
            const runs = state === 'running' || state === 'reading' || state === 'paused';
            document.getElementById('stop').disabled = !runs && state !== 'compiling';
            document.getElementById('end-input').disabled = !runs;
        }));
    }

    // How much of the compiler has come, in bytes, while it is fetched.
    showProgress(done, total) {
        document.getElementById('fetching').hidden = done === total;
        const progress = document.getElementById('progress');
        progress.max = total;
        progress.value = done;
        const megabytes = (bytes) => (bytes / 1e6).toFixed(1);
        document.getElementById('progress-text').textContent = `${megabytes(done)} of ${megabytes(total)} MB`;
    }

    // The note beside Run: what it says now, and, until the compiler has been
    // fetched, that the first Run of a change fetches it, and how much.
    async showNote(text = this.#noteText) {
        this.#noteText = text;
        this.#fetchedCompiler ||= await compilerAtHand();
        const { shown } = this.reader;
        const fetch = !this.#fetchedCompiler && this.#compilerSize !== '' && shown !== null && this.kept.change(shown) !== null
            ? ` The first Run of a change fetches the compiler, ${this.#compilerSize}, once.` : '';
        this.#note.textContent = this.#noteText + fetch;
    }

    // Runs the program `name` as the site has it.
    run(name) {
        this.#nextRun(name);
        return this.#start(name);
    }

    // A program chosen from the list, or by its link: its change when it has
    // one and the change compiles without a download, else the original.
    async choose(name) {
        const source = this.kept.change(name);
        if (source !== null && (this.#compiledChanges.get(name)?.source === source || await compilerAtHand())) {
            this.#runChange(name);
        } else {
            this.run(name);
        }
    }

    // Run: the program shown as the site has it when its source is unchanged,
    // else the changed source, compiled. A compile error shows clang's
    // diagnostics in the terminal and marks them in the editor, and nothing
    // runs. Step and Continue start it the same way, stepped through (`how`:
    // 'step' or 'continue').
    runShown(how = null) {
        const { shown } = this.reader;
        return this.#runChange(shown, how, this.editor.text === this.kept.original(shown) ? null : this.editor.text);
    }

    // Ends the program that runs, as Ctrl-C ends it at a terminal, or the
    // compile.
    stop() {
        if (this.#running !== null) {
            this.#ended(this.#running, 130, `${this.#running.name} stopped (exit status 130)`);
        } else {
            stopCompile();
        }
    }

    #ended(run, exitStatus, failure) {
        if (this.#running !== run) {
            return;
        }
        run.worker.terminate();
        this.#running = null;
        this.terminal.input = null;
        this.stepping.end();
        this.showStatus('ended', failure ?? `${run.name} ended with exit status ${exitStatus}`);
        this.#again.hidden = false;
    }

    // Ends the program that runs, if any, and makes the page ready for the
    // next run, stepped through if `how` says how it starts: its number.
    // The terminal takes the focus, but from the step controls, where the
    // next Step is pressed.
    #nextRun(name, how = null) {
        document.title = `${name} \u2013 Console programs`;
        for (const button of document.querySelectorAll('#programs button')) {
            button.setAttribute('aria-pressed', String(button.dataset.program === name));
        }
        if (this.#running !== null) {
            this.#running.worker.terminate();
            this.#running = null;
            this.terminal.input = null;
        }
        this.stepping.end();
        this.#again.hidden = true;
        this.terminal.reset(how !== null);
        if (how === null) {
            this.terminal.focus();
        }
        return ++this.#runCount;
    }

    // Starts the program `name` as the site has it, or the module given, made
    // from its changed source; stepped through when `how` says how it
    // starts. `compiled` tells of the compile's warnings and of what the
    // program lacks in the page.
    async #start(name, changedModule, how = null, compiled = '') {
        // The program's calendar clock is the page's as it stood when the run
        // started, and goes on from there.
        const clockAtStart = Date.now();
        const startedAt = performance.now();
        this.#again.onclick = () => {
            this.#nextRun(name, how);
            this.#start(name, changedModule, how, compiled);
        };
        // The status names which runs: the change, or the original while a
        // change is kept, which the note says how to run.
        const original = changedModule === undefined && this.kept.change(name) !== null;
        const title = changedModule !== undefined ? `${name} (changed${compiled && `; ${compiled}`})`
            : original ? `${name} (original)` : name;
        this.showStatus('running', `${title} is running`);
        this.showNote(original ? 'The original runs: Run compiles your change and runs it.'
            : compiled ? marksNote : this.#keptNote);

        const worker = new Worker(new URL('./programworker.js', import.meta.url), { type: 'module' });
        const thisRun = { name: title, worker };
        this.#running = thisRun;
        const ended = (exitStatus, failure) => this.#ended(thisRun, exitStatus, failure);
        // A pause's status stands until the program goes on.
        const step = how === null ? undefined : this.stepping.begin(worker, title, (state, text) => {
            clearTimeout(thisRun.working);
            if (this.#running === thisRun) {
                this.showStatus(state, text);
            }
        }, how);
        if (how === null) {
            this.stepping.runsPlain(title);
        }
        const input = new LineInput({
            echo: (text) => this.terminal.write(text),
            // A program that answers a line and asks for the next at once
            // waits for input all along, as the status says; one that works on
            // for a second is running.
            waiting: (isWaiting) => {
                clearTimeout(thisRun.working);
                if (isWaiting) {
                    this.showStatus('reading', `${title} waits for input`);
                } else {
                    thisRun.working = setTimeout(() => {
                        if (this.#running === thisRun) {
                            this.showStatus('running', `${title} is running`);
                        }
                    }, 1000);
                }
            },
            interrupt: () => this.stop(),
        });
        this.terminal.input = input;
        worker.onmessage = async ({ data }) => {
            if (data.type === 'output') {
                this.terminal.write(data.bytes, () => worker.postMessage({ type: 'shown', count: data.bytes.length }));
            } else if (data.type === 'read') {
                worker.postMessage({ type: 'input', bytes: await input.read(data.size) });
            } else if (data.type === 'paused' && this.#running === thisRun) {
                this.stepping.paused(data);
            } else if (data.type === 'steplines' && this.#running === thisRun) {
                this.stepping.stepLines(data);
            } else if (data.type === 'exit') {
                ended(data.status, data.aborted ? `${title} aborted (exit status ${data.status})` : undefined);
            } else if (data.type === 'failed') {
                ended(null, `${title} failed: ${data.message}`);
            }
        };
        worker.onerror = (event) => ended(null,
            `${title} failed: ${event.message ?? 'its worker cannot be loaded: the site cannot be reached'}`);

        try {
            const builtModule = programModule(name, { stepped: how !== null });
            const [module] = await Promise.all([changedModule ?? builtModule, this.reader.show(name)]);
            const now = clockAtStart + (performance.now() - startedAt);
            worker.postMessage({ type: 'start', module, args: [name], env: environment, now, step });
        } catch (error) {
            ended(null, `${title} failed: ${error.message}`);
        }
    }

    // Runs the program `name` as runShown does, with `source` as its change:
    // its kept change, unless another is given.
    async #runChange(name, how = null, source = this.kept.change(name)) {
        const program = await programNamed(name);
        if (source === null) {
            this.#nextRun(name, how);
            this.#start(name, undefined, how);
            return;
        }
        const thisRun = this.#nextRun(name, how);
        const kept = this.#compiledChanges.get(name);
        if (how === null && kept?.source === source) {
            this.#start(name, kept.module, how, kept.compiled);
            return;
        }
        const file = fileName(program);
        this.showStatus('compiling', `Compiling ${file}`);
        this.terminal.write(`\x1b[2mCompiling and linking ${file}\x1b[0m\r\n`);
        document.getElementById('fetching-label').textContent = await compilerAtHand()
            ? 'Loading the compiler from this browser\'s cache:' : 'Fetching the compiler, once:';
        const compiling = how === null ? compile : compileStepped;
        // Ctrl-C stops the compile, as Stop does.
        this.terminal.input = { receive: (text) => text === '\x03' && this.stop() };
        const [result] = await Promise.all([
            compiling(program, source, (done, total) => this.showProgress(done, total)), this.reader.show(name)]);
        this.#fetchedCompiler = true;
        if (this.#runCount !== thisRun) {
            return;
        }
        this.terminal.input = null;
        document.getElementById('fetching').hidden = true;
        if (result.type === 'unavailable') {
            this.terminal.write(`${result.message}\r\n`);
            this.showStatus('failed', compilerUnavailable(file));
            this.#again.onclick = () => this.#runChange(name, how, source);
            this.#again.hidden = false;
            return;
        }
        this.editor.mark(diagnosticsOf(result.diagnostics, file));
        // What the program asks for that the page cannot give, and why the
        // compiler failed, if it did, follow clang's messages.
        this.terminal.write(result.diagnostics);
        const notes = result.reason === undefined ? result.lacks : [`was not compiled: ${result.reason}`];
        for (const words of notes) {
            this.terminal.write(`\x1b[1m${file} ${words}.\x1b[0m\r\n`);
        }
        if (result.type === 'failed') {
            const lacks = result.lacks.length === 0 ? '' : `: it ${result.lacks.join(', and ')}`;
            this.showStatus('failed', result.reason === undefined ? `${file} does not compile${lacks}`
                : `${file} was not compiled: ${result.reason}`);
            this.showNote(marksNote);
            this.#again.onclick = () => this.#runChange(name, how, source);
            this.#again.hidden = false;
            return;
        }
        // Warnings come before the run, as clang writes them, and the status
        // counts them, and says what of the program cannot work in the page.
        const warnings = diagnosticsOf(result.diagnostics, file).filter(({ severity }) => severity === 'warning').length;
        const compiled = [warnings === 0 ? '' : `compiled with ${warnings} warning${warnings === 1 ? '' : 's'}`,
            ...result.lacks].filter((part) => part !== '').join('; ');
        const module = await WebAssembly.compile(result.wasm);
        if (how === null) {
            this.#compiledChanges.set(name, { source, module, compiled });
        }
        if (this.#runCount === thisRun) {
            this.#start(name, module, how, compiled);
        }
    }
}
