// The page in headless Chromium, served from 127.0.0.1 and driven through
// the DevTools protocol on a pipe: each program is chosen, the golden
// dialogue typed where it waits (with Backspace, a paste and Ctrl-D among
// the keys), and the terminal's rows are compared, at every wait and at the
// end, with the screen that the golden output and the echoed lines make.
// Prints the site's size, each program's and the time from choosing a
// program to its first prompt on the screen; keeps a screenshot of
// salestable's report.
//
//   node browser.mjs --chromium <chromium> --site <site> --source <sources> --build <build folder>
//       --output <folder>
import { spawn } from 'node:child_process';
import { createReadStream, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { parseArgs } from 'node:util';
import { runDialogue } from './harness.mjs';

const { values: options } = parseArgs({
    options: {
        chromium: { type: 'string' }, site: { type: 'string' }, source: { type: 'string' }, build: { type: 'string' },
        output: { type: 'string' },
    },
});

// The page's environment for its programs (page.js), and its terminal.
const pageEnvironment = { TERM: 'xterm-256color', LANG: 'C.UTF-8' };
const columns = 80;
const rows = 25;
const patience = 15000;  // milliseconds that a program may take to wait or end
const newYear2026 = Date.UTC(2026, 0, 1);

const enter = { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' };
const backspace = { key: 'Backspace', code: 'Backspace', windowsVirtualKeyCode: 8 };
const controlD = { key: 'd', code: 'KeyD', windowsVirtualKeyCode: 68, modifiers: 2 };

// What the user does at each wait: keys typed (text, or the keys above),
// a block pasted or a button of the page clicked; `sends` is what the program then reads, null for the
// end of input. The screen shows what was sent, a line at a time. `golden`
// is the golden case whose output the dialogue gives: files in the sources,
// or with `fromTable` a row of the program's table of cases, which the build
// writes into its own folder.
const typed = (sends, ...keys) => ({ keys, sends });
const dialogues = [
    {
        program: 'salestable', golden: 'salestable/tests/one-entry-and-one-invalid', utf8Line: true,
        steps: [
            typed('2 3 100\n', '2 3 1009', backspace, backspace, '0', enter),
            typed('7 1 50\n', '7 1 50', enter),
            typed('-13 0 0\n', '-13 0 0', enter),
        ],
        screenshot: 'salestable-report.png',
    },
    { program: 'phonesplit', golden: 'phonesplit/tests/cases/prompt-example', fromTable: true, steps: [typed('(555) 555-5555\n', '(555) 555-5555', enter)] },
    {
        program: 'ncompare', golden: 'ncompare/tests/cases/less-over-three', fromTable: true,
        steps: [{ paste: 'apple\napricot\n3\n', sends: 'apple\napricot\n3\n' }],
    },
    { program: 'caseconv', golden: 'caseconv/tests/mixed-text', steps: [typed('Hello, World 42\n', 'Hello, World 42', enter)] },
    { program: 'caseconv', golden: 'caseconv/tests/empty-input', steps: [{ click: 'end-input', sends: null }] },
    {
        program: 'floatsum', golden: 'floatsum/tests/end-of-input-sums-what-was-read',
        steps: [typed('1.25\n', '1.25', enter), typed('2\n', '2', enter), typed(null, controlD)],
    },
    { program: 'bubbleshrink', golden: 'bubble/tests/builtin-items-45-comparisons', steps: [] },
    { program: 'bubblestop', golden: 'bubble/tests/builtin-items-36-comparisons', steps: [] },
    { program: 'dicetally', golden: 'dicetally/tests/counts-of-one-second', clock: newYear2026, steps: [] },
];

// The screen that a terminal of the page's size shows for `text`, as
// xterm.js draws it with convertEol: its rows without trailing blanks.
function screenOf(text) {
    let lines = [''];
    let row = 0;
    let column = 0;
    const newline = () => {
        ++row;
        column = 0;
        if (row === lines.length) {
            lines.push('');
        }
    };
    const clear = '\x1b[H\x1b[2J';
    for (let i = 0; i < text.length;) {
        if (text.startsWith(clear, i)) {
            lines = [''];
            row = 0;
            column = 0;
            i += clear.length;
            continue;
        }
        const c = String.fromCodePoint(text.codePointAt(i));
        i += c.length;
        if (c === '\n') {
            newline();
        } else if (c === '\r') {
            column = 0;
        } else if (c === '\t') {
            column = Math.min(columns - 1, (Math.floor(column / 8) + 1) * 8);
        } else if (c >= ' ') {
            if (column === columns) {
                newline();
            }
            const line = Array.from(lines[row].padEnd(column));
            line[column] = c;
            lines[row] = line.join('');
            ++column;
        }  // the bell and other controls show nothing
    }
    const top = Math.max(0, lines.length - rows);
    return Array.from({ length: rows }, (_, i) => (lines[top + i] ?? '').trimEnd());
}

// The site from a server of the test's own on 127.0.0.1, which gives a
// .wasm file no type of its own, as some static hosts do.
function serve(folder) {
    const types = {
        '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
        '.css': 'text/css', '.cpp': 'text/plain; charset=utf-8',
        '.txt': 'text/plain; charset=utf-8',
    };
    const server = createServer((request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
        const file = join(folder, path.endsWith('/') ? `${path}index.html` : path);
        if (path.includes('..') || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
        createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Chromium with the DevTools protocol on its file descriptors 3 (commands)
// and 4 (answers and events), each message ended by a NUL byte.
class Browser {
    constructor(executable) {
        this.profile = mkdtempSync(join(tmpdir(), 'consoleprograms-chromium-'));
        const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            `--user-data-dir=${this.profile}`, '--remote-debugging-pipe', '--window-size=1400,1000'];
        // Chromium's sandbox refuses to run as root; the project's users are not.
        if (process.getuid() === 0) {
            flags.push('--no-sandbox');
        }
        this.process = spawn(executable, [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
        this.log = '';
        this.process.stderr.on('data', (data) => { this.log += data; });
        this.nextId = 1;
        this.answers = new Map();
        this.listeners = [];
        let unread = '';
        this.process.stdio[4].on('data', (data) => {
            unread += data;
            let end;
            while ((end = unread.indexOf('\0')) >= 0) {
                this.#receive(JSON.parse(unread.slice(0, end)));
                unread = unread.slice(end + 1);
            }
        });
    }

    #receive(message) {
        if (message.id !== undefined) {
            const { resolve, reject } = this.answers.get(message.id);
            this.answers.delete(message.id);
            if (message.error) {
                reject(new Error(`${message.error.message} (${message.error.code})`));
            } else {
                resolve(message.result);
            }
            return;
        }
        for (const listener of this.listeners) {
            listener(message);
        }
    }

    send(method, params = {}, sessionId = undefined) {
        const id = this.nextId++;
        this.process.stdio[3].write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
        return new Promise((resolve, reject) => this.answers.set(id, { resolve, reject }));
    }

    event(method) {
        return new Promise((resolve) => {
            const listener = (message) => {
                if (message.method === method) {
                    this.listeners.splice(this.listeners.indexOf(listener), 1);
                    resolve(message.params);
                }
            };
            this.listeners.push(listener);
        });
    }

    // Closes the browser as a user would, so that it and its helper
    // processes let go of the profile, killing it if it does not go; the
    // profile is removed with a few retries all the same, for a helper that
    // is slower to go than the browser.
    async close() {
        const exited = new Promise((resolve) => this.process.once('exit', resolve));
        const stuck = setTimeout(() => this.process.kill(), 5000);
        this.send('Browser.close').catch(() => this.process.kill());
        await exited;
        clearTimeout(stuck);
        rmSync(this.profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 50 });
    }
}

// A tab of the browser, with what its scripts threw.
async function openPage(browser, url) {
    const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    const command = (method, params) => browser.send(method, params, sessionId);
    const errors = [];
    browser.listeners.push((message) => {
        if (message.sessionId === sessionId && message.method === 'Runtime.exceptionThrown') {
            errors.push(message.params.exceptionDetails.exception?.description ?? message.params.exceptionDetails.text);
        }
    });
    await command('Page.enable');
    await command('Runtime.enable');
    // The test's own clock for dicetally: the browser's, unless stopped.
    await command('Page.addScriptToEvaluateOnNewDocument', {
        source: 'const realNow = Date.now; Date.now = () => window.stoppedClock ?? realNow();',
    });
    const loaded = browser.event('Page.loadEventFired');
    await command('Page.navigate', { url });
    await loaded;
    const evaluate = async (expression) => {
        const result = await command('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
        if (result.exceptionDetails) {
            throw new Error(result.exceptionDetails.exception?.description ?? result.exceptionDetails.text);
        }
        return result.result.value;
    };
    const key = async (keyEvent) => {
        await command('Input.dispatchKeyEvent', { type: 'keyDown', ...keyEvent });
        await command('Input.dispatchKeyEvent', { type: 'keyUp', ...keyEvent, text: undefined });
    };
    return { command, evaluate, key, errors };
}

// In the page: the terminal's rows, and a wait for the program to wait for
// input or to end, and for the terminal to draw it; gives the milliseconds
// from `start`, or from now.
const rowsInPage = `[...document.querySelectorAll('#terminal .xterm-rows > div')]
    .map((row) => row.textContent.replaceAll('\\u00a0', ' ').trimEnd())`;
const settledInPage = (start = 'performance.now()') => `new Promise((resolve, reject) => {
    const begun = ${start};
    const status = document.getElementById('status');
    const check = () => {
        const shown = ${rowsInPage}.some((row) => row !== '');
        if (['reading', 'ended'].includes(status.dataset.state) && (shown || status.dataset.state === 'ended')) {
            // The terminal draws what it took in at the next frame.
            requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now() - begun)));
        } else if (performance.now() - begun > ${patience}) {
            reject(new Error('the program neither waits nor ends: ' + status.textContent));
        } else {
            requestAnimationFrame(check);
        }
    };
    requestAnimationFrame(check);
})`;

async function perform(page, step) {
    if (step.click !== undefined) {
        await page.evaluate(`document.getElementById('${step.click}').click()`);
        return;
    }
    if (step.paste !== undefined) {
        await page.evaluate(`{
            const data = new DataTransfer();
            data.setData('text/plain', ${JSON.stringify(step.paste)});
            document.querySelector('#terminal textarea')
                .dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
        }`);
        return;
    }
    for (const k of step.keys) {
        if (typeof k === 'string') {
            for (const c of k) {
                await page.key({ key: c, text: c, unmodifiedText: c });
            }
        } else {
            await page.key(k);
        }
    }
}

const failures = [];
let passed = 0;

function compareScreens(name, expected, actual) {
    const differ = expected.some((row, i) => row !== actual[i]) || actual.length !== expected.length;
    if (!differ) {
        return true;
    }
    const shown = [...expected.map((row) => `expect-row> ${row}`), ...actual.map((row) => `actual-row> ${row}`)];
    failures.push(`${name}: the terminal's rows differ\n${shown.join('\n')}`);
    return false;
}

// The dialogue under Node first: the same program of the site, through the
// same WASI layer, fed the same lines, must give the golden output, and
// says where it waited. The screen at each wait is then what it wrote up
// to there, with the lines sent before it echoed where they were sent.
async function expectedScreens(dialogue) {
    const run = await runDialogue(join(options.site, 'programs', `${dialogue.program}.wasm`), {
        steps: dialogue.steps.map((step) => step.sends), env: pageEnvironment, terminal: true,
        ...(dialogue.clock === undefined ? {} : { realTime: () => dialogue.clock }),
    });
    let golden = readFileSync(join(dialogue.fromTable ? options.build : options.source, `${dialogue.golden}.out`), 'utf8');
    if (dialogue.utf8Line) {
        golden = golden.replaceAll('|', '│');  // the golden case's C locale draws it so
    }
    if (run.output.replaceAll('\x1b[H\x1b[2J', '') !== golden || run.status !== 0) {
        throw new Error(`${dialogue.program} under Node does not give ${dialogue.golden}.out`);
    }
    const echoes = dialogue.steps.map((step) => step.sends ?? '');
    const transcript = (end, echoed) => {
        let text = '';
        let at = 0;
        for (let i = 0; i < echoed; ++i) {
            text += run.output.slice(at, run.waits[i]) + echoes[i];
            at = run.waits[i];
        }
        return text + run.output.slice(at, end);
    };
    return {
        atWaits: run.waits.map((at, i) => screenOf(transcript(at, i))),
        atEnd: screenOf(transcript(run.output.length, echoes.length)),
    };
}

async function runDialogueInPage(page, dialogue, firstPrompts) {
    const name = `${dialogue.program} (${dialogue.golden.split('/').pop()})`;
    const expected = await expectedScreens(dialogue);
    await page.evaluate(`window.stoppedClock = ${dialogue.clock ?? 'undefined'}`);
    const elapsed = await page.evaluate(`(() => {
        const start = performance.now();
        document.querySelector('[data-program="${dialogue.program}"]').click();
        return ${settledInPage('start')};
    })()`);
    if (dialogue.steps.length > 0) {
        firstPrompts.push(`${dialogue.program} ${Math.round(elapsed)} ms`);
    }
    let ok = true;
    for (const [i, step] of dialogue.steps.entries()) {
        ok &&= compareScreens(`${name} at wait ${i + 1}`, expected.atWaits[i], await page.evaluate(rowsInPage));
        await perform(page, step);
        await page.evaluate(settledInPage());
    }
    ok &&= compareScreens(`${name} at its end`, expected.atEnd, await page.evaluate(rowsInPage));
    const status = await page.evaluate(`document.getElementById('status').textContent`);
    if (status !== `${dialogue.program} ended with exit status 0`) {
        failures.push(`${name}: the status says "${status}"`);
        ok = false;
    }
    // Beside the terminal: the program's own source, as it is in the
    // repository, and its manual page.
    const folder = dialogue.golden.split('/')[0];
    const source = readFileSync(join(options.source, folder, `${dialogue.program}.cpp`), 'utf8');
    const reader = await page.evaluate(`import('@codemirror/view').then(({ EditorView }) => ({
        source: EditorView.findFromDOM(document.querySelector('#editor .cm-editor')).state.doc.toString(),
        manual: document.getElementById('manual').textContent,
    }))`);
    if (reader.source !== source || !reader.manual.includes(`${dialogue.program} -`)) {
        failures.push(`${name}: the page does not show ${folder}/${dialogue.program}.cpp and its manual page`);
        ok = false;
    }
    if (dialogue.screenshot) {
        const { data } = await page.command('Page.captureScreenshot', { format: 'png' });
        writeFileSync(join(options.output, dialogue.screenshot), Buffer.from(data, 'base64'));
    }
    console.log(`${ok ? 'ok' : 'not ok'} - ${name}`);
    ok ? ++passed : 0;
}

function sizeOf(folder) {
    return readdirSync(folder, { withFileTypes: true }).reduce((sum, entry) => {
        const path = join(folder, entry.name);
        return sum + (entry.isDirectory() ? sizeOf(path) : statSync(path).size);
    }, 0);
}

// Every program of the site, which the build makes from its list of them,
// has its dialogue here.
for (const file of readdirSync(join(options.site, 'programs')).filter((f) => f.endsWith('.wasm'))) {
    const name = file.slice(0, -'.wasm'.length);
    if (!dialogues.some((dialogue) => dialogue.program === name)) {
        failures.push(`${name}: no dialogue for it`);
    }
}

const server = await serve(options.site);
const browser = new Browser(options.chromium);
try {
    const page = await openPage(browser, `http://127.0.0.1:${server.address().port}/`);
    const firstPrompts = [];
    for (const dialogue of dialogues) {
        try {
            await runDialogueInPage(page, dialogue, firstPrompts);
        } catch (error) {
            failures.push(`${dialogue.program}: ${error.message}`);
            console.log(`not ok - ${dialogue.program}`);
        }
    }

    // A run in another second gives other counts.
    await page.evaluate(`window.stoppedClock = ${newYear2026 + 1000}`);
    await page.evaluate(`document.getElementById('again').click()`);
    await page.evaluate(settledInPage());
    const nextSecond = await page.evaluate(rowsInPage);
    const sameCounts = screenOf(readFileSync(join(options.source, 'dicetally/tests/counts-of-one-second.out'), 'utf8'));
    const header = (screen) => screen.filter((row) => !/^[ \d]+$/.test(row));
    if (nextSecond.join('\n') === sameCounts.join('\n') || header(nextSecond).join('\n') !== header(sameCounts).join('\n')) {
        failures.push(`dicetally run again in the next second: the same counts, or none\n${nextSecond.join('\n')}`);
        console.log('not ok - dicetally in the next second');
    } else {
        console.log('ok - dicetally in the next second');
        ++passed;
    }
    for (const error of page.errors) {
        failures.push(`the page threw: ${error}`);
    }

    console.log(`site: ${sizeOf(options.site)} bytes in all`);
    for (const file of readdirSync(join(options.site, 'programs')).filter((f) => f.endsWith('.wasm'))) {
        console.log(`${file}: ${statSync(join(options.site, 'programs', file)).size} bytes`);
    }
    console.log(`first prompt after choosing: ${firstPrompts.join(', ')}`);
} finally {
    await browser.close();
    server.close();
}

for (const failure of failures) {
    console.log(`\n${failure}`);
}
console.log(`${passed} passed, ${failures.length} failed`);
process.exitCode = failures.length > 0 ? 1 : 0;
