// The page: the list of programs, a terminal that runs the one chosen, and
// beside it the program's source in an editor, and its manual page. Run
// compiles the source as the user changed it, in the page (compile.js),
// and runs that. Each program has a link of its own,
// #name, which the back button follows.
import { Terminal } from '@xterm/xterm';
import { compile, diagnosticsOf, fileName, stopCompile } from './compile.js';
import { Editor } from './editor.js';
import { LineInput } from './lineinput.js';
import { setUpChanges } from './changes.js';
import { readAddress } from './address.js';
import { Stepping, compileStepped } from './step.js';

// The programs' environment: a terminal that can clear its screen, and
// UTF-8, so that salestable's line is drawn as the box-drawing character.
const environment = { TERM: 'xterm-256color', LANG: 'C.UTF-8' };
// The screen of a terminal, which the programs are written for, and the
// largest font it is shown in; a narrower window gets a smaller font, so
// that all 80 columns show.
const columns = 80;
const rows = 25;
const largestFont = 14;

const status = document.getElementById('status');
const again = document.getElementById('again');
const reset = document.getElementById('reset');
const runSource = document.getElementById('run-source');
const runSection = document.getElementById('run');
const sourceTab = document.getElementById('source-tab');
const note = document.getElementById('note');
const keptNote = note.textContent;
// The compiler's size, said before the first Run of a change fetches it.
let compilerSize = '';
fetched('compiler/files.json', 'json').then((manifest) => {
    const bytes = Object.values(manifest.sizes).reduce((sum, size) => sum + size, 0);
    compilerSize = `${(bytes / 1e6).toFixed(1)} MB`;
    showNote();
}, () => {});

// Screen reader mode: what the programs write, and what is typed, is read out.
const terminal = new Terminal({
    cols: columns, rows, convertEol: true, cursorBlink: true, screenReaderMode: true, fontSize: largestFont,
    // A program that clears the screen leaves what was there above it, as
    // the compiler's warnings, to scroll back to.
    scrollOnEraseInDisplay: true,
});
terminal.open(document.getElementById('terminal'));
// The programs have no use for Tab: it leaves the terminal, as it leaves
// any other control, and so does Escape. Ctrl-C, and Ctrl-Shift-C, copy
// the text selected, if any; else Ctrl-C stops the program.
terminal.attachCustomKeyEventHandler((event) => {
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

// Text that comes without a key of its own: a phone's keyboard (keys of
// code 229, then the text), an input method's composition, dictation or an
// emoji keyboard (text alone). The terminal's screen reader mode leaves
// such text to the page, which takes it here, before the terminal sees it;
// a key that the terminal took itself (keyTaken) makes a text of its own,
// which is dropped.
let keyTaken = false;
let composing = false;
const terminalElement = document.getElementById('terminal');
terminalElement.addEventListener('keydown', (event) => {
    keyTaken = false;
    if (event.keyCode === 229 || event.isComposing) {
        event.stopPropagation();
    }
}, true);
terminalElement.addEventListener('keyup', () => {
    keyTaken = false;
}, true);
terminal.onKey(() => {
    keyTaken = true;
});
terminalElement.addEventListener('compositionstart', (event) => {
    composing = true;
    event.stopPropagation();
}, true);
terminalElement.addEventListener('compositionupdate', (event) => event.stopPropagation(), true);
terminalElement.addEventListener('compositionend', (event) => {
    composing = false;
    event.stopPropagation();
    if (event.data) {
        input?.receive(event.data);
    }
}, true);
terminalElement.addEventListener('input', (event) => {
    event.stopPropagation();
    const taken = keyTaken;
    keyTaken = false;
    if (taken || composing || event.isComposing) {
        return;
    }
    const typed = { insertText: event.data, insertReplacementText: event.data, insertLineBreak: '\r',
        insertParagraph: '\r', deleteContentBackward: '\x7f' }[event.inputType];
    if (typed) {
        input?.receive(typed);
    }
}, true);

// The font that fits the columns into the width the terminal has.
const cellWidth = (() => {
    const context = document.createElement('canvas').getContext('2d');
    context.font = `100px ${terminal.options.fontFamily}`;
    return context.measureText('W').width / 100;
})();
// The text size of the terminal and the editor: fitted to the width that
// each has (the terminal's 80 columns, the editor's 80 or more), or the
// size chosen, kept in the browser; a terminal larger than its width
// scrolls sideways, and the editor's longer lines wrap.
const textSize = document.getElementById('text-size');
textSize.value = localStorage.getItem('textSize') ?? 'fit';
if (textSize.selectedIndex < 0) {
    textSize.value = 'fit';
}
function fitText() {
    const scroller = document.querySelector('#terminal .xterm-viewport');
    const scrollbar = scroller.offsetWidth - scroller.clientWidth;
    const fitting = Math.floor(((runSection.clientWidth - scrollbar) / (columns * cellWidth)) * 10) / 10;
    const size = textSize.value === 'fit' ? Math.min(largestFont, fitting) : Number(textSize.value);
    if (size !== terminal.options.fontSize) {
        terminal.options.fontSize = size;
    }
    document.documentElement.style.setProperty('--chosen-text-size', textSize.value === 'fit' ? null : `${size}px`);
}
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
    if (runSection.clientWidth !== fittedWidth) {
        fittedWidth = runSection.clientWidth;
        requestAnimationFrame(fitText);
    }
}).observe(runSection);

async function fetched(path, as) {
    const response = await fetch(path);
    if (!response.ok) {
        throw new Error(`${path}: ${response.status} ${response.statusText}`);
    }
    return response[as]();
}

// The programs: a button for each, which the build writes into the page,
// and the site's list of them, programs.json, which the build writes too:
// each one's name, source file, summary and the archives it links.
const programs = fetched('programs.json', 'json');
const programNamed = async (name) => (await programs).find((program) => program.name === name);
const buttons = [...document.querySelectorAll('#programs button')];
// The technique that each program shows, said under its name on its
// button, which its summary describes.
const techniques = {
    salestable: 'a sentinel loop',
    bubbleshrink: 'bubble sort, shrinking passes',
    bubblestop: 'bubble sort, early exit',
    dicetally: 'a tally array',
    phonesplit: 'a string tokeniser',
    ncompare: 'a bounded compare',
    caseconv: 'case conversion',
    floatsum: 'a floating-point sum',
};
for (const button of buttons) {
    const summary = button.parentElement.querySelector('.summary');
    const technique = techniques[button.dataset.program];
    if (technique !== undefined) {
        const label = document.createElement('span');
        label.className = 'technique';
        label.textContent = technique;
        button.querySelector('.changed')?.before(label);
    }
    if (summary !== null) {
        summary.id = `summary-${button.dataset.program}`;
        button.setAttribute('aria-describedby', summary.id);
    }
}
for (const button of buttons) {
    // A link of the program's own: the back button comes back to it.
    button.addEventListener('click', () => {
        if (location.hash === `#${button.dataset.program}`) {
            choose(button.dataset.program);
        } else {
            location.hash = button.dataset.program;
        }
        // The page moves only to bring the terminal into view, as on a
        // phone, where it is below the list.
        const box = terminalElement.getBoundingClientRect();
        if (box.top < 0 || box.bottom > innerHeight) {
            terminalElement.scrollIntoView({ block: 'nearest' });
        }
    });
}

// Each program's source as the site has it, and as the user changed it,
// kept in the browser's storage until Reset.
const originals = new Map();
const storageKey = (name) => `source:${name}`;
const changedSource = (name) => localStorage.getItem(storageKey(name));
function markChanged(name) {
    const button = buttons.find((b) => b.dataset.program === name);
    button.dataset.changed = String(changedSource(name) !== null);
}
buttons.forEach((button) => markChanged(button.dataset.program));

let shown = null;  // the program whose source the editor shows
// A change that the browser's storage would not take (it is full, or
// turned off) is lost with the page.
let unkept = false;
const editor = new Editor({
    parent: document.getElementById('editor'),
    changed: (text) => {
        if (!changes.shows()) {
            keep(shown, text);
        }
    },
    run: () => runShown(),
    breakpointsChanged: (lines) => stepping.breakpointsChanged(lines),
});
// Keeps `text` as the change of the program shown, `name`; its own source
// is no change. A change that the browser's storage refuses is unkept.
function keep(name, text) {
    try {
        if (text === originals.get(name)) {
            localStorage.removeItem(storageKey(name));
        } else {
            localStorage.setItem(storageKey(name), text);
        }
        unkept = false;
    } catch {
        unkept = true;
    }
    markChanged(name);
    reset.disabled = changedSource(name) === null;
    showNote();
}
const stepping = new Stepping({ editor, start: (how) => runShown(how) });
runSource.addEventListener('click', () => runShown());
reset.addEventListener('click', () => {
    editor.replace(originals.get(shown));
    status.textContent = `${sourceTab.textContent} is the site's original again: Ctrl-Z in the source undoes the Reset.`;
});

async function showReader(name) {
    const program = await programNamed(name);
    if (!originals.has(name)) {
        originals.set(name, await fetched(program.source, 'text'));
    }
    if (shown !== name) {
        shown = name;
        sourceTab.textContent = fileName(program);
        editor.show(changedSource(name) ?? originals.get(name), `Source of ${fileName(program)}`);
        reset.disabled = changedSource(name) === null;
        runSource.disabled = false;
        stepping.ready();
        document.getElementById('manual').textContent = await fetched(`programs/${name}.txt`, 'text');
    }
}

// The source and the manual page are tabs: Tab reaches the one selected,
// the arrow keys, Home and End select another.
const tabs = [sourceTab, document.getElementById('manual-tab')];
function selectTab(tab) {
    for (const other of tabs) {
        other.setAttribute('aria-selected', String(other === tab));
        other.tabIndex = other === tab ? 0 : -1;
        document.getElementById(other.getAttribute('aria-controls')).hidden = other !== tab;
    }
}
for (const [i, tab] of tabs.entries()) {
    tab.addEventListener('click', () => selectTab(tab));
    tab.addEventListener('keydown', (event) => {
        const next = { ArrowRight: i + 1, ArrowLeft: i - 1 + tabs.length, Home: 0, End: tabs.length - 1 }[event.key];
        if (next !== undefined) {
            event.preventDefault();
            selectTab(tabs[next % tabs.length]);
            tabs[next % tabs.length].focus();
        }
    });
}
selectTab(sourceTab);

// The status is shown once the terminal has taken in all that the program
// wrote, and drawn it (in the next frame, after the terminal's own): a
// program that waits for input has its prompt on the screen. data-run
// counts the runs, so that a test tells this run's state from an earlier
// one's.
// Only the latest status is shown, so that a program that reads line
// after line does not flip it (and a screen reader's announcement) on each.
// Stop and End the input work only while a program runs.
let runCount = 0;
let latestStatus = 0;
function showStatus(state, text) {
    const thisRun = runCount;
    const thisStatus = ++latestStatus;
    terminal.write('', () => requestAnimationFrame(() => {
        if (thisStatus !== latestStatus) {
            return;
        }
        status.dataset.state = state;
        status.dataset.run = String(thisRun);
        if (status.textContent !== text) {
            status.textContent = text;
        }
        const runs = state === 'running' || state === 'reading' || state === 'paused';
        document.getElementById('stop').disabled = !runs && state !== 'compiling';
        document.getElementById('end-input').disabled = !runs;
    }));
}

// Each program's compiled module, once fetched, whatever type the web
// server gives a .wasm file.
const modules = new Map();
function programModule(name) {
    if (!modules.has(name)) {
        modules.set(name, fetched(`programs/${name}.wasm`, 'arrayBuffer').then((bytes) => WebAssembly.compile(bytes)));
    }
    return modules.get(name);
}

// The program that runs now, in a worker of its own, and its input. Each
// run has its own; what an earlier one sends is dropped.
let running = null;
let input = null;
terminal.onData((data) => (input === null && data === '\x03' ? stop() : input?.receive(data)));

function ended(run, exitStatus, failure) {
    if (running !== run) {
        return;
    }
    run.worker.terminate();
    running = null;
    input = null;
    stepping.end();
    showStatus('ended', failure ?? `${run.name} ended with exit status ${exitStatus}`);
    again.hidden = false;
}

// Ends the program that runs, as Ctrl-C ends it at a terminal, or the
// compile.
function stop() {
    if (running !== null) {
        ended(running, 130, `${running.name} stopped (exit status 130)`);
    } else {
        stopCompile();
    }
}

// Ends the program that runs, if any, and makes the page ready for the
// next run: its number.
function nextRun(name) {
    document.title = `${name} \u2013 Console programs`;
    for (const button of buttons) {
        button.setAttribute('aria-pressed', String(button.dataset.program === name));
    }
    if (running !== null) {
        running.worker.terminate();
        running = null;
        input = null;
    }
    stepping.end();
    again.hidden = true;
    terminal.reset();
    terminal.focus();
    return ++runCount;
}

// Runs the program `name` as the site has it, or the module given, made
// from its changed source; stepped through (step.js) when `how` says how
// it starts ('step' or 'continue'). `compiled` tells of the compile's
// warnings.
function run(name, changedModule, how = null, compiled = '') {
    nextRun(name);
    return startProgram(name, changedModule, how, compiled);
}

async function startProgram(name, changedModule, how = null, compiled = '') {
    // The program's calendar clock is the page's as it stood when the run
    // started, and goes on from there.
    const clockAtStart = Date.now();
    const startedAt = performance.now();
    again.onclick = () => run(name, changedModule, how, compiled);
    // The status names which runs: the change, or the original while a
    // change is kept, which the note says how to run.
    const original = changedModule === undefined && changedSource(name) !== null;
    const title = changedModule !== undefined ? `${name} (changed${compiled && `; ${compiled}`})`
        : original ? `${name} (original)` : name;
    showStatus('running', `${title} is running`);
    showNote(original ? 'The original runs: Run compiles your change and runs it.'
        : compiled ? 'Ctrl-Shift-M in the source lists the marks; Home or the arrows there go to one.' : keptNote);

    const worker = new Worker('programworker.js', { type: 'module' });
    const thisRun = { name: title, worker };
    running = thisRun;
    // A pause's status stands until the program goes on.
    const step = how === null ? undefined : stepping.begin(worker, title, (state, text) => {
        clearTimeout(thisRun.working);
        if (running === thisRun) {
            showStatus(state, text);
        }
    }, how);
    const thisInput = new LineInput({
        echo: (text) => terminal.write(text),
        // A program that answers a line and asks for the next at once
        // waits for input all along, as the status says; one that works on
        // for a second is running.
        waiting: (isWaiting) => {
            clearTimeout(thisRun.working);
            if (isWaiting) {
                showStatus('reading', `${title} waits for input`);
            } else {
                thisRun.working = setTimeout(() => {
                    if (running === thisRun) {
                        showStatus('running', `${title} is running`);
                    }
                }, 1000);
            }
        },
        interrupt: stop,
    });
    input = thisInput;
    worker.onmessage = async ({ data }) => {
        if (data.type === 'output') {
            terminal.write(data.bytes, () => worker.postMessage({ type: 'shown', count: data.bytes.length }));
        } else if (data.type === 'read') {
            worker.postMessage({ type: 'input', bytes: await thisInput.read(data.size) });
        } else if (data.type === 'paused' && running === thisRun) {
            stepping.paused(data);
        } else if (data.type === 'exit') {
            ended(thisRun, data.status, data.aborted ? `${title} aborted (exit status ${data.status})` : undefined);
        } else if (data.type === 'failed') {
            ended(thisRun, null, `${title} failed: ${data.message}`);
        }
    };
    worker.onerror = (event) => ended(thisRun, null,
        `${title} failed: ${event.message ?? 'its worker cannot be loaded: the site cannot be reached'}`);

    try {
        const builtModule = how === null ? programModule(name) : stepping.module(name);
        const [module] = await Promise.all([changedModule ?? builtModule, showReader(name)]);
        const now = clockAtStart + (performance.now() - startedAt);
        worker.postMessage({ type: 'start', module, args: [name], env: environment, now, step });
    } catch (error) {
        ended(thisRun, null, `${title} failed: ${error.message}`);
    }
}

const fetching = document.getElementById('fetching');
const progress = document.getElementById('progress');
function showProgress(done, total) {
    fetching.hidden = done === total;
    progress.max = total;
    progress.value = done;
    const megabytes = (bytes) => (bytes / 1e6).toFixed(1);
    document.getElementById('progress-text').textContent = `${megabytes(done)} of ${megabytes(total)} MB`;
}

// The note beside Run: what it says now, and, until the compiler has been
// fetched, that the first Run of a change fetches it, and how much.
let noteText = keptNote;
let fetchedCompiler = false;
async function showNote(text = noteText) {
    noteText = text;
    fetchedCompiler ||= await compilerAtHand();
    const fetch = !fetchedCompiler && compilerSize !== '' && shown !== null && changedSource(shown) !== null
        ? ` The first Run of a change fetches the compiler, ${compilerSize}, once.` : '';
    note.textContent = noteText + fetch;
}

// Each program's change as last compiled, and its module: a change run
// again, or chosen again, is not compiled again.
const compiledChanges = new Map();

// Whether the compiler is at hand, in the browser's cache, so that a change
// compiles without a download.
async function compilerAtHand() {
    return (await globalThis.caches?.keys() ?? []).some((name) => name.startsWith('compiler '));
}

// A program chosen from the list, or by its link: its change when it has
// one and the change compiles without a download, else the original.
async function choose(name) {
    const source = changedSource(name);
    if (source !== null && (compiledChanges.get(name)?.source === source || await compilerAtHand())) {
        runChange(name);
    } else {
        run(name);
    }
}

// Run: the program as the site has it when its source is unchanged, else
// the changed source, compiled. A compile error shows clang's diagnostics
// in the terminal and marks them in the editor, and nothing runs. Step
// and Continue start it the same way, stepped through (`how`).
function runShown(how = null) {
    return runChange(shown, how, editor.text === originals.get(shown) ? null : editor.text);
}

// Runs the program `name` as runShown does, with `source` as its change:
// its kept change, unless another is given.
async function runChange(name, how = null, source = changedSource(name)) {
    const program = await programNamed(name);
    if (source === null) {
        run(name, undefined, how);
        return;
    }
    const thisRun = nextRun(name);
    const kept = compiledChanges.get(name);
    if (how === null && kept?.source === source) {
        startProgram(name, kept.module, how, kept.compiled);
        return;
    }
    const file = fileName(program);
    showStatus('compiling', `Compiling ${file}`);
    terminal.write(`\x1b[2mCompiling and linking ${file}\x1b[0m\r\n`);
    document.getElementById('fetching-label').textContent = await compilerAtHand()
        ? 'Loading the compiler from this browser\'s cache:' : 'Fetching the compiler, once:';
    const compiling = how === null ? compile : compileStepped;
    const [result] = await Promise.all([compiling(program, source, showProgress), showReader(name)]);
    fetchedCompiler = true;
    if (runCount !== thisRun) {
        return;
    }
    editor.mark(diagnosticsOf(result.diagnostics, file));
    // What the program asks for that the page cannot give, and why the
    // compiler failed, if it did, follow clang's messages.
    terminal.write(result.diagnostics);
    const notes = result.reason === undefined ? result.lacks : [`was not compiled: ${result.reason}`];
    for (const words of notes) {
        terminal.write(`\x1b[1m${file} ${words}.\x1b[0m\r\n`);
    }
    if (result.type === 'failed') {
        const lacks = result.lacks.length === 0 ? '' : `: it ${result.lacks.join(', and ')}`;
        showStatus('failed', result.reason === undefined ? `${file} does not compile${lacks}`
            : `${file} was not compiled: ${result.reason}`);
        showNote('Ctrl-Shift-M in the source lists the marks; Home or the arrows there go to one.');
        again.onclick = () => runChange(name, how, source);
        again.hidden = false;
        return;
    }
    // Warnings come before the run, as clang writes them, and the status
    // counts them.
    const warnings = diagnosticsOf(result.diagnostics, file).filter(({ severity }) => severity === 'warning').length;
    // So does what of the program cannot work in the page.
    const compiled = [warnings === 0 ? '' : `compiled with ${warnings} warning${warnings === 1 ? '' : 's'}`,
        ...result.lacks].filter((part) => part !== '').join('; ');
    const module = await WebAssembly.compile(result.wasm);
    if (how === null) {
        compiledChanges.set(name, { source, module, compiled });
    }
    if (runCount === thisRun) {
        startProgram(name, module, how, compiled);
    }
}

// The program that the address names, #name, runs; none, and the page is
// as it was before any choice. A link that shares a changed source,
// #name?source=..., shows and runs that source (share.js).
function followAddress() {
    const { name, data } = readAddress(location.hash);
    if (!buttons.some((button) => button.dataset.program === name)) {
        changes.leave(shown);
        if (running !== null) {
            stop();
        }
    } else if (data === undefined) {
        changes.leave(name);
        choose(name);
    } else {
        changes.open(name, data);
    }
}

// Check, Share, Download and Open, with what they need of the page.
const changes = setUpChanges({
    editor, showReader, runShown, run, showStatus, showProgress, programModule,
    shown: () => shown,
    program: () => programNamed(shown),
    original: (name) => originals.get(name),
    kept: changedSource,
    keep,
    // The next showReader shows the program's source afresh.
    forget: () => { shown = null; },
});
window.addEventListener('hashchange', followAddress);
// Closing the tab or leaving the page while a program runs or compiles, or
// with a change that was not kept, asks first (the browser's own prompt).
window.addEventListener('beforeunload', (event) => {
    if (running !== null || status.dataset.state === 'compiling' || unkept) {
        event.preventDefault();
        event.returnValue = '';
    }
});
followAddress();

// The site's files kept in the browser, so that the page works offline
// after a first visit (serviceworker.js). Without it the page works all the
// same, online.
navigator.serviceWorker?.register('serviceworker.js').catch(() => {});

document.getElementById('stop').addEventListener('click', () => {
    stop();
    terminal.focus();
});
// For a keyboard without Ctrl, as on a phone, buttons are the keys that
// the programs need.
for (const key of document.querySelectorAll('.key')) {
    key.addEventListener('click', () => {
        input?.receive(key.dataset.key);
        terminal.focus();
    });
}
