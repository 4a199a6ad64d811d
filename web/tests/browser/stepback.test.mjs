// Going back through a program stepped in the page, in a browser engine
// (ENGINE, see driver.mjs), with real clicks and key presses: Step back
// through bubbleshrink's sort shows each pause as it was, its line, its
// variables with their change marks and the terminal, and Step again the
// same; the timeline by its keys, Continue back to a breakpoint, and Step
// on from a pause gone back to; salestable's typed entry stepped back over
// and on again, not asked for again, its screen as it stood; and the
// timeline dragged and tapped on a phone.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launch } from './driver.mjs';
import { editorView, engine, lineOf, openSite, programButton, settled, shown, skip } from './fixture.mjs';

const shrink = 'bubble/bubbleshrink.cpp';
const counting = lineOf(shrink, '++counter;');

// What the page shows of a pause: the status, the pauses counted, the
// pause shown (counted from 1), the line marked, the values of every
// frame in the Variables panel, innermost first, the timeline, the back
// buttons and the terminal's rows.
const pauseView = `${editorView}.then((view) => {
    const panel = document.getElementById('variables');
    const status = document.getElementById('status');
    const timeline = document.getElementById('timeline');
    const lineAt = (element) => view.state.doc.lineAt(view.posAtDOM(element)).number;
    return {
        state: status.dataset.state, status: status.textContent, statuses: Number(status.dataset.shown),
        pauses: Number(panel.dataset.pauses), at: Number(panel.dataset.at),
        marked: [...document.querySelectorAll('#editor .cm-pausedLine')].map(lineAt),
        variables: [...document.querySelectorAll('#frames .frame[data-function] [data-name]')].map((row) => ({
            name: row.dataset.name, value: row.dataset.value,
            changed: row.dataset.changed === 'true' && /was |changed/.test(row.textContent),
        })),
        timeline: { value: timeline.valueAsNumber, max: Number(timeline.max), text: timeline.getAttribute('aria-valuetext'),
            disabled: timeline.disabled },
        back: !document.getElementById('step-back').disabled,
        rows: ${shown}.rows,
    };
})`;

describe(`going back through a program stepped in ${engine}`, { skip }, () => {
    let browser;
    let server;
    let close;
    before(async () => {
        ({ browser, server, close } = await openSite({ address: '' }));
    });
    after(() => close?.());

    // Waits until the page shows a pause that `until(view)` takes, drawn in
    // full, its status shown after `statuses` statuses; gives what it shows.
    async function shownWhen(until, what, { on = browser, statuses = 0 } = {}) {
        const seen = await on.waitFor(pauseView, {
            until: (view) => view.state === 'paused' && view.marked.length === 1 && view.statuses > statuses && until(view)
                && view.status.includes(`paused at line ${view.marked[0]}`)
                && view.timeline.text === `pause ${view.at} of ${view.timeline.max}, line ${view.marked[0]}`,
            what,
        });
        return { ...seen, line: seen.marked[0], value: (name) => seen.variables.find((row) => row.name === name)?.value };
    }
    // Does `act` and waits for the next pause of the program, as it runs on.
    async function pause(act) {
        const { pauses, statuses } = await browser.evaluate(pauseView);
        await act();
        return shownWhen((view) => view.pauses > pauses, `pause ${pauses + 1}`, { statuses });
    }
    // Does `act` and waits for the page to show pause `at` of those kept.
    async function goneTo(at, act) {
        const { statuses } = await browser.evaluate(pauseView);
        await act();
        return shownWhen((view) => view.at === at, `pause ${at} shown`, { statuses });
    }
    // What must stand as it did: the line, the status, the variables with
    // their marks and the terminal.
    const standing = ({ line, status, variables, rows }) => ({ line, status, variables, rows });
    // The terminal's rows a page up, as a learner scrolls back with
    // Shift-PageUp, drawn in the frame after the key; and back down.
    const frames = 'new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))';
    async function scrolledBack() {
        await browser.click('#terminal');
        await browser.press('Shift+PageUp');
        await browser.evaluate(frames);
        const { rows } = await browser.evaluate(shown);
        await browser.press('Shift+PageDown');
        await browser.evaluate(frames);
        return rows;
    }
    async function choose(name) {
        const { run } = await browser.evaluate(shown);
        await browser.click(programButton(name));
        return settled(browser, run, ['ended', 'reading']);
    }
    async function stop() {
        const { run } = await browser.evaluate(shown);
        await browser.click('#stop');
        await settled(browser, run - 1, ['ended']);
    }

    test('Step back through an exchange in the sort shows each pause as it was, and Step on again the same', async () => {
        await choose('bubbleshrink');
        let seen = await pause(() => browser.click('#step'));
        assert.deepEqual([seen.at, seen.back, seen.timeline.value, seen.timeline.max], [1, false, 1, 1]);
        while (seen.line !== lineOf(shrink, 'if (a[i] > a[i + 1])')) {
            seen = await pause(() => browser.press('F10'));
        }
        // From the sort's first comparison to the line after the exchange
        // of 6 and 4, and a step on.
        const views = [seen];
        while (views.at(-1).value('a[1]') !== '4') {
            views.push(await pause(() => browser.press('F10')));
        }
        views.push(await pause(() => browser.press('F10')));
        assert.ok(views.some((view) => view.variables.some((row) => row.name === 'a[2]' && row.changed)), 'the exchange is marked');
        const last = views.at(-1);
        assert.equal(last.timeline.max, last.at);
        assert.ok(last.back);
        // Back by the button and by its key, one pause at a time.
        for (let k = views.length - 2; k >= 0; --k) {
            seen = await goneTo(views[k].at, () => (k % 2 === 0 ? browser.press('F7') : browser.click('#step-back')));
            assert.deepEqual(standing(seen), standing(views[k]), `back at pause ${views[k].at}`);
            assert.equal(seen.pauses, last.pauses, 'the program went on');
            assert.equal(seen.timeline.max, last.at);
        }
        // And on again, through the pauses kept, then a new one.
        for (let k = 1; k < views.length; ++k) {
            seen = await goneTo(views[k].at, () => browser.press('F10'));
            assert.deepEqual(standing(seen), standing(views[k]), `on again at pause ${views[k].at}`);
        }
        seen = await pause(() => browser.press('F10'));
        assert.deepEqual([seen.at, seen.timeline.max], [last.at + 1, last.at + 1]);
        await stop();
        assert.deepEqual((await browser.evaluate(pauseView)).timeline.disabled, true);
    });

    test('the timeline by its keys, Continue back to a breakpoint, and Step on from where it stands', async () => {
        await choose('bubbleshrink');
        const views = [await pause(() => browser.click('#step'))];
        while (views.length < 12) {
            views.push(await pause(() => browser.press('F10')));
        }
        // Each key to a pause kept, which shows as it did.
        assert.ok(views[9].rows.some((row) => row.startsWith('   2   6')), views[9].rows.join('\n'));
        const scrolled = await scrolledBack();
        await browser.evaluate("document.getElementById('timeline').focus()");
        // Each pause on from the first, through printItems's output, its
        // screen as it stood.
        let seen;
        const keys = [['Home', 1], ...views.slice(1).map((_, k) => [k % 2 ? 'ArrowUp' : 'ArrowRight', k + 2]),
            ['ArrowLeft', 11], ['ArrowDown', 10], ['End', 12], ['Home', 1], ['End', 12], ['ArrowLeft', 11], ['ArrowLeft', 10]];
        for (const [key, at] of keys) {
            seen = await goneTo(at, () => browser.press(key));
            assert.deepEqual(standing(seen), standing(views[at - 1]), `${key} to pause ${at}`);
            assert.equal(seen.timeline.text, `pause ${at} of 12, line ${views[at - 1].line}`);
        }
        // What was written is written once: the lines scrolled back to are
        // as they were.
        seen = await goneTo(12, () => browser.press('End'));
        assert.deepEqual(await scrolledBack(), scrolled);
        await browser.evaluate("document.getElementById('timeline').focus()");
        await goneTo(11, () => browser.press('ArrowLeft'));
        await goneTo(10, () => browser.press('ArrowLeft'));
        // Step from pause 10 goes on through the pauses kept.
        seen = await goneTo(11, () => browser.press('F10'));
        assert.deepEqual(standing(seen), standing(views[10]));
        // Continue back, with a breakpoint on a line passed, goes to the
        // last pause there; with none, to the first pause.
        const mainLine = views[4].line;
        await browser.evaluate(`${editorView}.then((view) => {
            view.focus();
            view.dispatch({ selection: { anchor: view.state.doc.line(${mainLine}).from } });
        })`);
        await browser.press('F9');
        const atBreakpoint = views.findLastIndex((view, index) => index < 10 && view.line === mainLine) + 1;
        seen = await goneTo(atBreakpoint, () => browser.press('Shift+F8'));
        assert.deepEqual(standing(seen), standing(views[atBreakpoint - 1]));
        await browser.press('F9');
        seen = await goneTo(1, () => browser.click('#continue-back'));
        assert.deepEqual([standing(seen), seen.back], [standing(views[0]), false]);
        await stop();
    });

    test('salestable: Step back over a typed entry, and on again, without asking for it, its screen as it stood', async () => {
        const file = 'salestable/salestable.cpp';
        const reading = lineOf(file, 'const EntryRead read = readEntry(entry);');
        await choose('salestable');
        let seen = await pause(() => browser.press('F10'));
        while (seen.line !== reading) {
            seen = await pause(() => browser.press('Shift+F10'));
        }
        const beforeEntry = seen;
        assert.ok(beforeEntry.rows.some((row) => row.startsWith('Enter salesperson no')), beforeEntry.rows.join('\n'));
        const { run } = await browser.evaluate(shown);
        await browser.press('Shift+F10');
        await settled(browser, run - 1, ['reading']);
        const { pauses, statuses } = await browser.evaluate(pauseView);
        await browser.click('#terminal');
        await browser.type('2 3 100');
        await browser.press('Enter');
        const afterEntry = await shownWhen((view) => view.pauses > pauses, 'the pause after the entry', { statuses });
        assert.equal(afterEntry.value('entry.totalCash'), '100');
        const typed = (view) => view.rows.filter((row) => row === '2 3 100').length;
        assert.equal(typed(afterEntry), 1, afterEntry.rows.join('\n'));

        // Back before the entry: the screen as it stood, without it.
        seen = await goneTo(beforeEntry.at, () => browser.press('F7'));
        assert.deepEqual(standing(seen), standing(beforeEntry));
        assert.equal(typed(seen), 0);
        // On over the entry: not asked for again, and shown once.
        seen = await goneTo(afterEntry.at, () => browser.press('Shift+F10'));
        assert.deepEqual(standing(seen), standing(afterEntry));
        // Back and on twice more, by the timeline: still shown once.
        await browser.evaluate("document.getElementById('timeline').focus()");
        for (const [key, at] of [['ArrowLeft', beforeEntry.at], ['End', afterEntry.at], ['Home', 1], ['End', afterEntry.at]]) {
            seen = await goneTo(at, () => browser.press(key));
        }
        assert.deepEqual(standing(seen), standing(afterEntry));

        // Continue from before the entry runs on from the last pause, to the
        // next entry, which is asked for, under all that was written.
        seen = await goneTo(beforeEntry.at, () => browser.press('ArrowLeft'));
        const next = await browser.evaluate(shown);
        await browser.press('F8');
        const asked = await settled(browser, next.run - 1, ['reading']);
        assert.equal(asked.rows.filter((row) => row === '2 3 100').length, 1, asked.rows.join('\n'));
        assert.equal(asked.rows.filter((row) => row.startsWith('Enter salesperson no')).length, 2, asked.rows.join('\n'));
        await stop();
    });

    test('on a phone, the timeline dragged or tapped goes to the pause where it is let go', async () => {
        const phone = await launch(engine, { width: 390, height: 800, touch: true });
        try {
            await phone.open(`${server.url}#bubbleshrink`);
            await settled(phone, 0, ['ended']);
            await phone.click('#step');
            for (let count = 1; count <= 8; ++count) {
                await shownWhen((view) => view.pauses === count, `pause ${count}`, { on: phone });
                await phone.click('#step');
            }
            await shownWhen((view) => view.pauses === 9, 'pause 9', { on: phone });
            const [box, width] = await phone.evaluate(`[document.getElementById('timeline').getBoundingClientRect().toJSON(),
                document.documentElement.scrollWidth <= innerWidth]`);
            assert.ok(box.height >= 40, `the timeline at ${JSON.stringify(box)} is too low for a finger`);
            assert.ok(width, 'the page is wider than the screen');
            // Dragged from its end to its start, then tapped in its middle.
            await phone.evaluate("document.getElementById('timeline').scrollIntoView({ block: 'center' })");
            await phone.drag('#timeline', [0.97, 0.5], [0.02, 0.5]);
            const first = await shownWhen((view) => view.at === 1, 'the first pause', { on: phone });
            assert.equal(first.timeline.value, 1);
            await phone.click('#timeline');
            const middle = await shownWhen((view) => view.at > 1, 'a pause in the middle', { on: phone });
            assert.ok(middle.at >= 3 && middle.at <= 7 && middle.timeline.value === middle.at, JSON.stringify(middle.timeline));
        } finally {
            await phone.close();
        }
    });
});
