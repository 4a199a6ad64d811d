// Check: the program in the editor, changed or not, run on each of the
// program's own golden cases (cases/<program>.json, which the build writes
// from the project's one list of cases), as the project's tests run them:
// in parallel workers (checkworker.js), each case given its input at once,
// its arguments, its locale and its stopped clock. It passes when the
// program writes exactly the expected screen, nothing on standard error,
// and ends with status 0.
//
// The summary goes into the page's status as well, for a screen reader;
// each case that differs is shown with its input, and the expected and
// actual screens side by side, the first line that differs marked.
import { fromBase64 } from '../bytes.js';
import { compile, compilerUnavailable, diagnosticsOf } from '../edit/compile.js';
import { fetched, fileName, programModule } from '../programs.js';

export const caseTimeout = 10000;

// The page's C library knows ASCII, in the C locale, and UTF-8: a case of
// any other character set cannot run here.
export function whySkipped({ locale }) {
    if (['', 'C', 'POSIX'].includes(locale) || /\.utf-?8$/i.test(locale)) {
        return null;
    }
    return `it runs in the locale ${locale}, and the page has only C and UTF-8`;
}

export const linesOf = (text) => text.split('\n');

// The index of the first line where the two lists differ, or -1.
export function firstDifference(expected, actual) {
    const length = Math.max(expected.length, actual.length);
    for (let index = 0; index < length; ++index) {
        if (expected[index] !== actual[index]) {
            return index;
        }
    }
    return -1;
}

const sameBytes = (a, b) => a.length === b.length && a.every((byte, index) => byte === b[index]);

// What a case's result says: null when it passed, else why it did not.
export function verdict(expected, result) {
    if (result.timedOut) {
        return `It did not end within ${caseTimeout / 1000} s: it was stopped.`;
    }
    if (result.failed !== undefined) {
        return `It failed: ${result.failed}.`;
    }
    if (result.overflowed) {
        return 'It wrote more than 4 MB: it was stopped there.';
    }
    const reasons = [];
    if (!sameBytes(expected, result.stdout)) {
        reasons.push('Its screen differs from the expected one.');
    }
    if (result.stderr.length > 0) {
        reasons.push('It wrote on standard error.');
    }
    if (result.status !== 0) {
        reasons.push(`It ended with exit status ${result.status}.`);
    }
    return reasons.length === 0 ? null : reasons.join(' ');
}

const decoder = new TextDecoder();

// The cases run in `lanes` workers at once; a worker whose case did not
// end is ended, and the next case gets a new one.
const lanes = Math.max(2, Math.min(8, globalThis.navigator?.hardwareConcurrency || 4));
const workers = new Set();
let checks = 0;

function runCase(worker, module, args, testCase) {
    return new Promise((resolve) => {
        const timer = setTimeout(() => resolve({ timedOut: true }), caseTimeout);
        worker.onmessage = ({ data }) => {
            clearTimeout(timer);
            resolve(data);
        };
        worker.onerror = (event) => {
            clearTimeout(timer);
            resolve({ failed: event.message || 'the worker failed' });
        };
        worker.postMessage({
            module, args, env: { LC_ALL: testCase.locale },
            input: testCase.input === null ? new Uint8Array(0) : fromBase64(testCase.input),
            clock: testCase.clock === '' ? null : Number(testCase.clock),
        });
    });
}

// Runs the cases on the module of the program `name`, while wanted()
// holds; progress(done) tells how many have run. Gives each case's result:
// { status, stdout, stderr, overflowed }, { timedOut: true } or
// { failed: message }.
export async function runCases(module, name, cases, progress, wanted = () => true) {
    const results = new Array(cases.length);
    let next = 0;
    let done = 0;
    async function lane() {
        let worker = null;
        while (next < cases.length && wanted()) {
            const index = next++;
            if (worker === null) {
                worker = new Worker(new URL('./checkworker.js', import.meta.url), { type: 'module' });
                workers.add(worker);
            }
            // The program's only argument is its name, as in the project's tests.
            const result = await runCase(worker, module, [name], cases[index]);
            if (result.timedOut || result.failed !== undefined) {
                worker.terminate();
                workers.delete(worker);
                worker = null;
            }
            results[index] = result;
            progress(++done);
        }
        worker?.terminate();
        workers.delete(worker);
    }
    await Promise.all(Array.from({ length: Math.min(lanes, cases.length) }, lane));
    return results;
}

// The program and the source that the check shown was for: once the
// editor shows another, the results say that they may no longer hold.
let checkedSource = null;

export function markStale(page) {
    const note = document.getElementById('check-stale');
    if (checkedSource !== null && note !== null) {
        note.hidden = page.reader.shown === checkedSource.name && page.editor.text === checkedSource.source;
    }
}

// The change last compiled for Check, which a second Check of the same
// source runs again.
let compiled = { key: null, module: null };

async function moduleOf(page, program, source) {
    if (source === page.kept.original(program.name)) {
        return programModule(program.name);
    }
    const key = `${program.name}\n${source}`;
    if (compiled.key !== key) {
        const result = await compile(program, source, (done, total) => page.runs.showProgress(done, total));
        if (result.type === 'unavailable') {
            document.getElementById('fetching').hidden = true;
            return { unavailable: true };
        }
        if (result.type === 'failed') {
            page.editor.mark(diagnosticsOf(result.diagnostics, fileName(program)));
            return { diagnostics: result.diagnostics };
        }
        compiled = { key, module: await WebAssembly.compile(result.wasm) };
    }
    return compiled.module;
}

function element(tag, attributes = {}, ...children) {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
        made.setAttribute(name, value);
    }
    made.append(...children);
    return made;
}

// A screen's lines, numbered, the first that differs marked with an arrow
// as well as its colour; a screen that ends before it says so there.
function screen(className, lines, marked) {
    const shown = element('pre', { class: className });
    const count = Math.max(lines.length, marked + 1);
    for (let index = 0; index < count; ++index) {
        const number = element('span', { class: 'line-number', 'aria-hidden': 'true' }, `${String(index + 1).padStart(3)} `);
        const text = index < lines.length ? lines[index] : '(the screen ends before this line)';
        if (index === marked) {
            shown.append(number, element('mark', { class: 'first-difference' }, `▶ ${text}`), '\n');
        } else {
            shown.append(number, `  ${text}\n`);
        }
    }
    return shown;
}

function caseReport(testCase, result, why) {
    const report = element('section', { class: 'case', 'data-case': testCase.name },
        element('h3', {}, testCase.name), element('p', {}, why));
    const input = testCase.input === null ? '' : decoder.decode(fromBase64(testCase.input));
    report.append(element('h4', {}, 'Input'),
        input === '' ? element('p', {}, 'No input.') : element('pre', { class: 'input' }, input));
    if (result.stdout !== undefined) {
        const expected = linesOf(decoder.decode(fromBase64(testCase.output)));
        const actual = linesOf(decoder.decode(result.stdout));
        const at = firstDifference(expected, actual);
        if (at >= 0) {
            report.append(element('p', {}, `The screens differ first at line ${at + 1}, marked ▶.`));
        }
        report.append(element('div', { class: 'sides' },
            element('div', {}, element('h4', {}, 'Expected'), screen('expected', expected, at)),
            element('div', {}, element('h4', {}, 'Actual'), screen('actual', actual, at))));
        if (result.stderr.length > 0) {
            report.append(element('h4', {}, 'Standard error'), element('pre', { class: 'stderr' }, decoder.decode(result.stderr)));
        }
    }
    return report;
}

export async function check(page) {
    const thisCheck = ++checks;
    for (const worker of workers) {
        worker.terminate();
    }
    workers.clear();
    const panel = document.getElementById('check-results');
    const program = await page.reader.program();
    const source = page.editor.text;
    checkedSource = { name: program.name, source };
    const file = fileName(program);
    const say = (text) => {
        panel.replaceChildren(element('p', { id: 'check-summary' }, text),
            element('p', { id: 'check-for' }, source === page.kept.original(program.name)
                ? `For ${file} as the site has it.` : `For ${file} as you changed it.`),
            element('p', { id: 'check-stale', role: 'status', hidden: '' },
                `The source has changed since this check, so these results may no longer hold: Check again.`));
        panel.hidden = false;
    };
    // The check's end, numbered, and said in the status.
    const ended = (text) => {
        panel.dataset.check = String(thisCheck);
        page.runs.showStatus('checked', text);
    };
    const cases = fetched(`cases/${program.name}.json`, 'json');
    say(source === page.kept.original(program.name) ? `Checking ${program.name}` : `Compiling ${fileName(program)} to check it`);
    page.runs.showStatus('checking', `Checking ${program.name}`);
    let module;
    let allCases;
    try {
        [module, allCases] = await Promise.all([moduleOf(page, program, source), cases]);
    } catch (error) {
        say(`The check failed: ${error.message}`);
        ended(`The check failed: ${error.message}`);
        return;
    }
    if (thisCheck !== checks) {
        return;
    }
    if (module.unavailable) {
        const text = compilerUnavailable(fileName(program));
        say(text);
        ended(text);
        return;
    }
    if (module.diagnostics !== undefined) {
        const text = `${fileName(program)} does not compile, so it cannot be checked: Run shows why.`;
        say(text);
        ended(text);
        return;
    }
    const skipped = allCases.map((testCase) => ({ testCase, why: whySkipped(testCase) })).filter(({ why }) => why !== null);
    const checked = allCases.filter((testCase) => whySkipped(testCase) === null);
    say(`Checking ${program.name}: 0 of ${checked.length} cases run`);
    const results = await runCases(module, program.name, checked, (done) => {
        document.getElementById('check-summary').textContent = `Checking ${program.name}: ${done} of ${checked.length} cases run`;
    }, () => thisCheck === checks);
    if (thisCheck !== checks) {
        return;
    }
    const whys = checked.map((testCase, index) => verdict(fromBase64(testCase.output), results[index]));
    const passed = checked.filter((testCase, index) => whys[index] === null);
    const summary = `${passed.length} of ${checked.length} cases give the expected screen`;
    say(summary);
    if (skipped.length > 0) {
        panel.append(element('p', { class: 'skipped' }, `Skipped, not counted: ${skipped.map(({ testCase, why }) => `${testCase.name}, as ${why}`).join('; ')}.`));
    }
    checked.forEach((testCase, index) => {
        if (whys[index] !== null) {
            panel.append(caseReport(testCase, results[index], whys[index]));
        }
    });
    if (passed.length > 0) {
        const list = element('ul', {}, ...passed.map((testCase) => element('li', {}, testCase.name)));
        panel.append(element('details', { class: 'passed' }, element('summary', {}, `The cases that pass (${passed.length})`), list));
    }
    ended(summary);
}
