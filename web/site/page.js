// The page: the list of programs, a terminal that runs the one chosen, and
// beside it the program's source in an editor, and its manual page. Run
// compiles the source as the user changed it, in the page (compile.js),
// and runs that. Each program has a link of its own,
// #name, which the back button follows.
//
// The parts, each a module of its own: the terminal (run/terminal.js), the
// runs (run/runs.js), the reader with the editor (edit/reader.js,
// edit/editor.js), stepping (step/step.js), the kept changes
// (change/kept.js) and what is done with a change beside Run
// (change/changes.js). This module makes them and wires them together.
import { readAddress } from './change/address.js';
import { setUpChanges } from './change/changes.js';
import { KeptChanges } from './change/kept.js';
import { Editor } from './edit/editor.js';
import { Reader } from './edit/reader.js';
import { Runs } from './run/runs.js';
import { TerminalPane } from './run/terminal.js';
import { Stepping } from './step/step.js';

const terminal = new TerminalPane();
const kept = new KeptChanges();
const editor = new Editor({
    parent: document.getElementById('editor'),
    changed: (text) => {
        if (!changes.shows()) {
            kept.keep(reader.shown, text);
        }
        stepping.edited();
        changes.sourceChanged();
    },
    shown: () => changes.sourceChanged(),
    run: () => runs.runShown(),
    breakpointsChanged: (lines, moves) => stepping.breakpointsChanged(lines, moves),
});
const stepping = new Stepping({ editor, terminal, start: (how) => runs.runShown(how) });
const reader = new Reader({ editor, kept, stepping });
const runs = new Runs({ terminal, editor, reader, kept, stepping });
terminal.run = () => runs.runShown();
// Check, Share, Download and Open, with the parts that they work with.
const changes = setUpChanges({ editor, reader, kept, runs });
document.getElementById('run-source').addEventListener('click', () => runs.runShown());

// The programs: a button for each, which the build writes into the page,
// with the technique that the program shows under its name, and its
// summary beside it.
const buttons = [...document.querySelectorAll('#programs button')];
for (const button of buttons) {
    const summary = button.parentElement.querySelector('.summary');
    if (summary !== null) {
        summary.id = `summary-${button.dataset.program}`;
        button.setAttribute('aria-describedby', summary.id);
    }
    // A link of the program's own: the back button comes back to it.
    button.addEventListener('click', () => {
        if (location.hash === `#${button.dataset.program}`) {
            runs.choose(button.dataset.program);
        } else {
            location.hash = button.dataset.program;
        }
        terminal.bringIntoView();
    });
}

// The site's files kept in the browser, so that the page works offline
// after a first visit (serviceworker.js). Without it the page works all the
// same, online.
navigator.serviceWorker?.register('serviceworker.js').catch(() => {});

// The program that the address names, #name, runs; none, and the page is
// as it was before any choice, but for the status, which says that a name
// given is none of the programs'. A link that shares a changed source,
// #name?source=..., shows and runs that source (share.js).
function followAddress() {
    const { name, data } = readAddress(location.hash);
    if (!buttons.some((button) => button.dataset.program === name)) {
        changes.leave(reader.shown);
        runs.stop();
        if (name !== '') {
            const like = buttons.find((button) => button.dataset.program.toLowerCase() === name.toLowerCase());
            runs.showStatus('idle', `No program is named ${name}: ${like === undefined
                ? 'choose one above.' : `the page has ${like.dataset.program}.`}`);
        }
    } else if (data === undefined) {
        changes.leave(name);
        runs.choose(name);
    } else {
        changes.open(name, data);
    }
}
window.addEventListener('hashchange', followAddress);
// Closing the tab or leaving the page while a program runs or compiles, or
// with a change that was not kept, asks first (the browser's own prompt).
window.addEventListener('beforeunload', (event) => {
    if (runs.busy || kept.unkept) {
        event.preventDefault();
        event.returnValue = '';
    }
});
followAddress();
