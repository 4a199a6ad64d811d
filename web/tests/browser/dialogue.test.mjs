// The page in a browser engine (ENGINE: chromium, firefox or webkit, see
// driver.mjs), served from 127.0.0.1: each program is chosen and its
// golden dialogue typed where it waits, and at every wait and at the end
// the terminal's rows must be the screen that the golden output and the
// typed lines make in the same terminal emulator. Keeps a screenshot of
// salestable's report in OUTPUT.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import xterm from '@xterm/headless';
import { runDialogue } from '../node/harness.mjs';
import { engine, openSite, programButton, site, skip } from './fixture.mjs';

const { OUTPUT: output } = process.env;
// The golden cases as the build registers them: their files and clocks.
const cases = JSON.parse(readFileSync(process.env.CASES, 'utf8'));
// Each program's dialogue, in the order of the build's list of them, as the
// process tests hold it too (dialogues.json, see cmake/ProgramDialogues.cmake).
const table = JSON.parse(readFileSync(process.env.DIALOGUES, 'utf8'));

// What the test knows of the page, beside its buttons for the programs:
// the terminal's rows as xterm.js draws them, and the status, which tells
// of a run (data-run, counted from 1) that is running, reading or ended
// (data-state).
const endInputButton = '#end-input';
const againButton = '#again';
const terminalRows = '#terminal .xterm-rows > div';
const statusLine = '#status';
const shown = `(() => {
    const status = document.querySelector('${statusLine}');
    const rows = [...document.querySelectorAll('${terminalRows}')];
    return {
        run: Number(status.dataset.run ?? 0), state: status.dataset.state, status: status.textContent,
        rows: rows.map((row) => row.textContent.replaceAll('\\u00a0', ' ').trimEnd()),
    };
})()`;
// The terminal and the programs' environment, as the page makes them
// (site/run/terminal.js and runs.js).
const terminalOptions = { cols: 80, rows: 25, convertEol: true };
const environment = { TERM: 'xterm-256color', LANG: 'C.UTF-8' };
const clearScreen = '\x1b[H\x1b[2J';

// What the user does at each wait: keys typed (text, or a key pressed), a
// block pasted or a button clicked; `sends` is what the program then reads,
// null for the end of input. `golden` is the golden case whose output the
// dialogue gives, with its clock. `boxLine`: the page draws salestable's
// line as the box-drawing character, where the case's C locale has |.
const press = (key) => ({ press: key });
const typed = (sends, ...keys) => ({ keys, sends });
// Each program in its dialogue of the table: each answer typed once its
// prompt is on the screen, and Enter pressed; the output then holds the
// table's result. The clock stands still, for dicetally.
const newYear2026 = Date.UTC(2026, 0, 1);
const tableDialogues = table.map(({ program, dialogue = [], result = '' }) => ({
    program, result, clock: newYear2026,
    steps: dialogue.filter(({ answer }) => answer !== '').map(({ prompt, answer }) => {
        assert.match(answer, /^[^\n]*\n$/, `${program}'s answer ${JSON.stringify(answer)} is not one line`);
        return { ...typed(answer, answer.slice(0, -1), press('Enter')), prompt };
    }),
}));
// Then the page's other ways to give a program its input (a line edited,
// a paste, the end of input), each on a golden case.
const dialogues = [
    ...tableDialogues,
    {
        program: 'salestable', golden: 'salestable.one-entry-and-one-invalid', boxLine: true,
        steps: [
            typed('2 3 100\n', '2 3 1009', press('Backspace'), press('Backspace'), '0', press('Enter')),
            typed('7 1 50\n', '7 1 50', press('Enter')),
            typed('-13 0 0\n', '-13 0 0', press('Enter')),
        ],
        screenshot: 'salestable-report',
    },
    { program: 'ncompare', golden: 'ncompare.less-over-three', steps: [{ paste: 'apple\napricot\n3\n', sends: 'apple\napricot\n3\n' }] },
    { program: 'caseconv', golden: 'caseconv.empty-input', steps: [{ click: endInputButton, sends: null }] },
    {
        program: 'floatsum', golden: 'floatsum.end-of-input-sums-what-was-read',
        steps: [typed('1.25\n', '1.25', press('Enter')), typed('2\n', '2', press('Enter')), typed(null, press('Ctrl+D'))],
    },
];

function caseOf(test) {
    const found = cases.find((c) => c.test === test);
    assert.ok(found, `the build has no golden case ${test}`);
    return found;
}

// The page's clock, in milliseconds, where a dialogue's case stops it.
for (const dialogue of dialogues.filter(({ golden }) => golden !== undefined)) {
    const { clock } = caseOf(dialogue.golden);
    dialogue.clock = clock === '' ? undefined : Number(clock) * 1000;
}

// The rows that a terminal like the page's shows for `text`.
async function screenOf(text) {
    const terminal = new xterm.Terminal({ ...terminalOptions, allowProposedApi: true });  // for its buffer
    await new Promise((resolve) => terminal.write(text, resolve));
    const buffer = terminal.buffer.active;
    const rows = Array.from({ length: terminalOptions.rows }, (_, i) => buffer.getLine(buffer.baseY + i).translateToString().trimEnd());
    terminal.dispose();
    return rows;
}

// The dialogue under Node: the same program of the site, through the same
// WASI layer, fed the same lines. Gives its output, and the screen at each
// wait and at the end: what it wrote up to there, with each line sent
// before echoed where it was sent.
async function underNode({ program, clock, steps }) {
    const run = await runDialogue(join(site, 'programs', `${program}.wasm`), {
        steps: steps.map((step) => step.sends), env: environment, terminal: true,
        realTime: clock === undefined ? undefined : () => clock,
    });
    assert.equal(run.status, 0);
    assert.equal(run.waits.length, steps.length, `${program} waits once for each step`);
    const transcript = (end, echoed) => {
        let text = '';
        let at = 0;
        for (let i = 0; i < echoed; ++i) {
            text += run.output.slice(at, run.waits[i]) + (steps[i].sends ?? '');
            at = run.waits[i];
        }
        return text + run.output.slice(at, end);
    };
    return {
        output: run.output,
        atWaits: await Promise.all(run.waits.map((at, i) => screenOf(transcript(at, i)))),
        atEnd: await screenOf(transcript(run.output.length, steps.length)),
    };
}

function goldenOutput({ golden, boxLine }) {
    const text = readFileSync(`${caseOf(golden).files}.out`, 'utf8');
    return boxLine ? text.replaceAll('|', '│') : text;
}

// Waits until the status tells of run `run` in `state`, with `screen` on
// the terminal; gives what the page shows then.
function settled(browser, run, state, screen) {
    return browser.waitFor(shown, {
        until: (seen) => seen.run === run && seen.state === state && seen.rows.join('\n') === screen.join('\n'),
        what: `run ${run} ${state}, showing\n${screen.join('\n')}\n`,
    });
}

// Clicks a button that starts a run, with the page's calendar clock
// standing at `clock` for the run when given; gives the run's number.
async function startRun(browser, button, clock) {
    const run = (await browser.evaluate(shown)).run + 1;
    if (clock !== undefined) {
        await browser.evaluate(`(window.realNow ??= Date.now, Date.now = () => ${clock})`);
    }
    await browser.click(button);
    if (clock !== undefined) {
        // The run takes its clock when it starts.
        await browser.waitFor(shown, { until: (seen) => seen.run === run, what: `run ${run} to start` });
        await browser.evaluate('Date.now = window.realNow');
    }
    return run;
}

async function perform(browser, step) {
    if (step.click !== undefined) {
        await browser.click(step.click);
    } else if (step.paste !== undefined) {
        await browser.paste(step.paste);
    } else {
        for (const key of step.keys) {
            await (typeof key === 'string' ? browser.type(key) : browser.press(key.press));
        }
    }
}

test('every program of the build has a dialogue', () => {
    assert.deepEqual(tableDialogues.map(({ program }) => program), process.env.PROGRAMS.split(','));
});

describe(`the page in ${engine}`, { skip }, () => {
    let browser;
    let close;
    before(async () => {
        ({ browser, close } = await openSite({ address: '' }));
        await browser.evaluate(`(() => {
            window.pageErrors = [];
            addEventListener('error', (event) => pageErrors.push(event.message));
            addEventListener('unhandledrejection', (event) => pageErrors.push(String(event.reason)));
        })()`);
    });
    after(() => close?.());

    for (const dialogue of dialogues) {
        test(`${dialogue.program} gives ${dialogue.golden ?? 'its dialogue'}`, async () => {
            const expected = await underNode(dialogue);
            if (dialogue.golden === undefined) {
                assert.ok(expected.output.includes(dialogue.result), `under Node: ${expected.output}`);
            } else {
                assert.equal(expected.output.replaceAll(clearScreen, ''), goldenOutput(dialogue), 'under Node');
            }
            const run = await startRun(browser, programButton(dialogue.program), dialogue.clock);
            for (const [i, step] of dialogue.steps.entries()) {
                if (step.prompt !== undefined) {
                    assert.ok(expected.atWaits[i].join('\n').includes(step.prompt.trim()), `under Node, no ${step.prompt}`);
                }
                await settled(browser, run, 'reading', expected.atWaits[i]);
                await perform(browser, step);
            }
            const end = await settled(browser, run, 'ended', expected.atEnd);
            assert.equal(end.status, `${dialogue.program} ended with exit status 0`);
            if (dialogue.screenshot) {
                await browser.screenshot(join(output, `${dialogue.screenshot}-${engine}.png`));
            }
        });
    }

    test('dicetally run again a second later gives the counts of that second', async () => {
        const thisSecond = dialogues.find((dialogue) => dialogue.program === 'dicetally');
        const nextSecond = { ...thisSecond, clock: thisSecond.clock + 1000 };
        const [first, again] = [await underNode(thisSecond), await underNode(nextSecond)];
        assert.notDeepEqual(again.atEnd, first.atEnd);
        await settled(browser, await startRun(browser, programButton('dicetally'), thisSecond.clock), 'ended', first.atEnd);
        await settled(browser, await startRun(browser, againButton, nextSecond.clock), 'ended', again.atEnd);
    });

    test('the page throws nothing', async () => {
        assert.deepEqual(await browser.evaluate('pageErrors'), []);
    });
});
