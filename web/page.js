// The page: a list of the programs, a terminal that runs the one chosen,
// and its source and manual page beside it.
import { Terminal } from './xterm/xterm.mjs';
import { LineInput } from './lineinput.js';
import { Wasi } from './wasi.js';

// The programs' environment: a terminal that can clear its screen, and
// UTF-8, so that salestable's line is drawn as the box-drawing character.
const environment = { TERM: 'xterm-256color', LANG: 'C.UTF-8' };

const terminal = new Terminal({ cols: 80, rows: 25, convertEol: true, cursorBlink: true });
terminal.open(document.getElementById('terminal'));

const status = document.getElementById('status');
const again = document.getElementById('again');
const modules = new Map();  // each program's compiled module, once fetched

// The input of the program that runs now.
let input = null;
terminal.onData((data) => input?.receive(data));

// The status is shown once the terminal has taken in all that the program
// wrote: a program that waits for input has its prompt on the screen.
function showStatus(state, text) {
    terminal.write('', () => {
        status.dataset.state = state;
        status.textContent = text;
    });
}

async function fetched(path, as) {
    const response = await fetch(path);
    if (!response.ok) {
        throw new Error(`${path}: ${response.status} ${response.statusText}`);
    }
    return response[as]();
}

// Compiled from its bytes, whatever type the web server gives a .wasm file.
function programModule(name) {
    if (!modules.has(name)) {
        modules.set(name, fetched(`programs/${name}.wasm`, 'arrayBuffer').then((bytes) => WebAssembly.compile(bytes)));
    }
    return modules.get(name);
}

// The site's list of programs, which the build writes: each one's name,
// source file and summary.
const programs = await fetched('programs.json', 'json');
const programList = document.getElementById('programs');
for (const { name, summary } of programs) {
    const item = document.createElement('li');
    const button = document.createElement('button');
    button.type = 'button';
    button.dataset.program = name;
    button.textContent = name;
    button.addEventListener('click', () => run(name));
    item.append(button, ` ${summary[0].toUpperCase()}${summary.slice(1)}.`);
    programList.append(item);
}
const buttons = programList.querySelectorAll('button');
const sourcesOf = (name) => [programs.find((program) => program.name === name).source];

async function showReader(name) {
    const texts = await Promise.all(sourcesOf(name).map((file) => fetched(file, 'text')));
    const sources = document.getElementById('sources');
    sources.replaceChildren();
    for (const [index, file] of sourcesOf(name).entries()) {
        const heading = document.createElement('h2');
        heading.textContent = file.split('/').pop();
        const text = document.createElement('pre');
        text.textContent = texts[index];
        sources.append(heading, text);
    }
    document.getElementById('manual').textContent = await fetched(`programs/${name}.txt`, 'text');
}

// The program that runs now: its worker and its input. Each run has its
// own; messages of an earlier one are dropped.
let running = null;

// Ends the program that runs, as Ctrl-C ends it at a terminal.
function stop() {
    if (running !== null) {
        ended(running, 130);
    }
}

function ended(run, exitStatus, failure) {
    if (running !== run) {
        return;
    }
    run.worker.terminate();
    running = null;
    input = null;
    showStatus('ended', failure ?? `${run.name} ended with exit status ${exitStatus}`);
    again.hidden = false;
}

async function run(name) {
    for (const button of buttons) {
        button.setAttribute('aria-pressed', String(button.dataset.program === name));
    }
    if (running !== null) {
        running.worker.terminate();
    }
    again.hidden = true;
    again.dataset.program = name;
    terminal.reset();
    terminal.focus();
    showStatus('running', `${name} is running`);

    const worker = new Worker('programworker.js', { type: 'module' });
    const thisRun = { name, worker };
    running = thisRun;
    const thisInput = new LineInput({
        echo: (text) => terminal.write(text),
        waiting: (isWaiting) => {
            if (running === thisRun) {
                showStatus(isWaiting ? 'reading' : 'running',
                    isWaiting ? `${name} waits for input` : `${name} is running`);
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
        } else if (data.type === 'exit') {
            ended(thisRun, data.status);
        } else if (data.type === 'failed') {
            ended(thisRun, null, `${name} failed: ${data.message}`);
        }
    };
    worker.onerror = (event) => ended(thisRun, null, `${name} failed: ${event.message}`);

    try {
        const [module] = await Promise.all([programModule(name), showReader(name)]);
        worker.postMessage({ type: 'start', module, args: [name], env: environment, now: Date.now() });
    } catch (error) {
        ended(thisRun, null, `${name} failed: ${error.message}`);
    }
}

again.addEventListener('click', () => run(again.dataset.program));
// For a keyboard without Ctrl, as on a tablet, a button is Ctrl-D.
document.getElementById('stop').addEventListener('click', () => {
    stop();
    terminal.focus();
});
document.getElementById('end-input').addEventListener('click', () => {
    input?.receive('\x04');
    terminal.focus();
});
