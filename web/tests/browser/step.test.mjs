// Stepping through a program in the page, in a browser engine (ENGINE, see
// driver.mjs), from a copy of the site served on 127.0.0.1, with real
// clicks and key presses: bubbleshrink stepped into its sort, its counter
// and its exchanges in the Variables panel, a breakpoint and Continue to
// the end; salestable stepped into book with a typed entry; Stop while
// paused and while waiting for input; the compiler never fetched for the
// built programs; breakpoints on lines with no statement, and during a
// plain run; an edit while paused; a changed program stepped; the controls
// on a phone; and each program, stepped, shows the screen of a plain run.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launch } from './driver.mjs';
import {
    compileTimeout, editorView, engine, openSite, programButton, settled, shown, skip, source,
} from './fixture.mjs';

const lineOf = (file, text) => {
    const contents = readFileSync(join(source, file), 'utf8');
    assert.ok(contents.includes(text), `${file} has no ${text}`);
    return contents.slice(0, contents.indexOf(text)).split('\n').length;
};
const shrink = 'bubble/bubbleshrink.cpp';
const counting = lineOf(shrink, '++counter;');

// What the page shows of a program stepped through: the status, the pauses
// counted, the line marked in the editor and the gutter's marks, and the
// Variables panel's note and rows, each { name, value, changed }.
const stepView = `Promise.all([${editorView}, import('./step/stepmarks.js')]).then(([view, { breakpointLines }]) => {
    const panel = document.getElementById('variables');
    const lineAt = (element) => view.state.doc.lineAt(view.posAtDOM(element)).number;
    const status = document.getElementById('status');
    return {
        run: Number(status.dataset.run), state: status.dataset.state, status: status.textContent,
        pauses: Number(panel.dataset.pauses),
        marked: [...document.querySelectorAll('#editor .cm-pausedLine')].map(lineAt),
        arrows: document.querySelectorAll('#editor .cm-paused').length,
        breakpoints: breakpointLines(view.state),
        breakpointMarks: document.querySelectorAll('#editor .cm-breakpoint').length,
        note: document.getElementById('variables-note').textContent,
        variables: [...document.querySelectorAll('#variable-rows tr:not(.heading)')].map((row) => ({
            name: row.querySelector('th').textContent,
            value: row.querySelector('.value').textContent,
            changed: row.dataset.changed === 'true' && row.textContent.includes('changed'),
        })),
    };
})`;

describe(`stepping through a program in ${engine}`, { skip }, () => {
    let browser;
    let server;
    let close;
    before(async () => {
        ({ browser, server, close } = await openSite({ copy: true, address: '' }));
    });
    after(() => close?.());

    // Waits for the pause after `previous` pauses; gives what the page shows.
    async function pausedAfter(previous) {
        const seen = await browser.waitFor(stepView, {
            until: (view) => view.pauses > previous && view.state === 'paused' && view.marked.length === 1
                && view.status.includes(`paused at line ${view.marked[0]}`),
            what: `pause ${previous + 1}`,
        });
        assert.equal(seen.arrows, 1);
        return { ...seen, line: seen.marked[0], value: (name) => seen.variables.find((row) => row.name === name) };
    }
    // Does `act` (a press or a click) and waits for the next pause.
    async function pause(act) {
        const { pauses } = await browser.evaluate(stepView);
        await act();
        return pausedAfter(pauses);
    }
    const step = () => pause(() => browser.press('F10'));
    // Chooses the program and waits for its plain run to end or to read.
    async function choose(name, states = ['ended', 'reading']) {
        const { run } = await browser.evaluate(shown);
        await browser.click(programButton(name));
        return settled(browser, run, states);
    }
    // Scrolls the editor to line `line`, and marks its number in the gutter
    // (`part` 'number') or its text ('text') for a click.
    async function lineInView(line, part) {
        await browser.evaluate(`${editorView}.then((view) => {
            view.dispatch({ effects: view.constructor.scrollIntoView(view.state.doc.line(${line}).from, { y: 'center' }) });
            // The editor scrolls when it next draws.
            return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        })`);
        await browser.waitFor(`${editorView}.then((view) => {
            const elements = [...document.querySelectorAll('${part === 'number' ? '#editor .cm-lineNumbers .cm-gutterElement' : '#editor .cm-line'}')];
            elements.forEach((element) => delete element.dataset.test);
            const element = elements.find((each) => ${part === 'number' ? `each.textContent === '${line}'`
                : `view.state.doc.lineAt(view.posAtDOM(each)).number === ${line}`});
            if (element !== undefined) {
                element.dataset.test = 'line-${line}';
            }
            return element !== undefined;
        })`, { what: `line ${line}'s ${part}` });
        return `#editor [data-test="line-${line}"]`;
    }
    // A breakpoint by a click on the line's number; waits until `until`
    // holds for what the page shows, by default until the line's breakpoint
    // is set or cleared.
    async function clickLineNumber(line, until) {
        const number = await lineInView(line, 'number');
        const { breakpoints } = await browser.evaluate(stepView);
        await browser.click(number);
        await browser.waitFor(stepView, {
            until: until ?? ((view) => view.breakpoints.includes(line) !== breakpoints.includes(line)),
            what: `the breakpoint of line ${line} to be set or cleared`,
        });
    }
    async function stopped(act) {
        const { run } = await browser.evaluate(shown);
        await act();
        const seen = await settled(browser, run - 1, ['ended']);
        assert.match(seen.status, /stopped \(exit status 130\)$/);
        const view = await browser.evaluate(stepView);
        assert.deepEqual([view.marked, view.arrows, view.variables], [[], 0, []]);
    }

    test('bubbleshrink stepped into its sort: the marked line follows the loop, and the counter counts', async () => {
        await choose('bubbleshrink');
        let seen = await pause(() => browser.click('#step'));
        assert.equal(seen.line, lineOf(shrink, 'console::start('));
        assert.match(seen.status, /^bubbleshrink is paused at line \d+ in main$/);
        while (seen.line !== lineOf(shrink, 'sortWithShrinkingPasses(a, counter);')) {
            seen = await step();
        }
        // What the steps printed is on the screen.
        const { rows } = await browser.evaluate(shown);
        assert.ok(rows.includes('Data items in original order:'), rows.join('\n'));
        // The ten numbers, each an element of its own.
        assert.deepEqual(seen.variables.filter((row) => row.name.startsWith('a[')).map((row) => row.value),
            ['2', '6', '4', '8', '10', '12', '89', '68', '45', '37']);
        const lines = [];
        for (let i = 0; i < 5; ++i) {
            seen = await step();
            lines.push(seen.line);
        }
        assert.deepEqual(lines, [lineOf(shrink, 'for (std::size_t pass'), lineOf(shrink, 'for (std::size_t i'),
            lineOf(shrink, 'if (a[i] > a[i + 1])'), counting, lineOf(shrink, 'for (std::size_t i')]);
        assert.match(seen.status, / in sortWithShrinkingPasses$/);
        assert.deepEqual(seen.value('counter'), { name: 'counter', value: '1', changed: true });
        assert.deepEqual(seen.value('i'), { name: 'i', value: '1', changed: true });
        assert.deepEqual(seen.value('pass'), { name: 'pass', value: '1', changed: false });
        assert.equal(seen.value('argc'), undefined, "main's variables are not in the sort's scope");
        // Step out, back in main on the line after the call, and Step over.
        seen = await pause(() => browser.press('Shift+F11'));
        assert.equal(seen.line, lineOf(shrink, 'console::print("\\n%d comparison(s) made...\\n", counter);'));
        assert.equal(seen.value('counter').value, '45');
        seen = await pause(() => browser.press('Shift+F10'));
        assert.equal(seen.line, lineOf(shrink, 'console::print("\\nData items in ascending order:\\n");'));
        await stopped(() => browser.click('#stop'));
    });

    test('a breakpoint where the sort counts, and 45 Continues, end with the screen of a plain run', async () => {
        const plain = await choose('bubbleshrink', ['ended']);
        await clickLineNumber(counting);
        const marked = await browser.evaluate(stepView);
        assert.deepEqual([marked.breakpoints, marked.breakpointMarks], [[counting], 1]);
        let seen = await pause(() => browser.click('#step'));
        const counts = [];
        for (let i = 0; i < 45; ++i) {
            seen = await pause(() => (i % 2 === 0 ? browser.press('F8') : browser.click('#continue')));
            assert.equal(seen.line, counting);
            counts.push(seen.value('counter').value);
        }
        assert.deepEqual(counts, [...Array(45).keys()].map(String));
        const { run } = await browser.evaluate(shown);
        await browser.press('F8');
        const ended = await settled(browser, run - 1, ['ended']);
        assert.equal(ended.status, 'bubbleshrink ended with exit status 0');
        assert.deepEqual(ended.rows, plain.rows);
        await clickLineNumber(counting);
        assert.deepEqual((await browser.evaluate(stepView)).breakpoints, []);
    });

    test('F9 sets a breakpoint on the line of the cursor, and an exchange marks its two elements', async () => {
        const stop = 'bubble/bubblestop.cpp';
        await choose('bubblestop');
        await browser.evaluate(`${editorView}.then((view) => {
            view.focus();
            view.dispatch({ selection: { anchor: view.state.doc.line(${lineOf(stop, '++counter;')}).from + 4 } });
        })`);
        await browser.press('F9');
        let seen = await pause(() => browser.click('#continue'));
        assert.equal(seen.line, lineOf(stop, '++counter;'));
        assert.equal(seen.value('i').value, '0');
        seen = await pause(() => browser.press('F8'));
        // The second comparison exchanged 6 and 4: a[1] and a[2] changed.
        const elements = seen.variables.filter((row) => /^a\[\d\]$/.test(row.name));
        assert.deepEqual(elements.map((row) => row.value), ['2', '4', '6', '8', '10', '12', '89', '68', '45', '37']);
        assert.deepEqual(elements.filter((row) => row.changed).map((row) => row.name), ['a[1]', 'a[2]']);
        assert.deepEqual(seen.value('changeMade'), { name: 'changeMade', value: 'true', changed: true });
        await browser.click('#terminal');
        await stopped(() => browser.press('Ctrl+c'));
    });

    test('salestable stepped through a typed entry into book: the cell shows the amount', async () => {
        const file = 'salestable/salestable.cpp';
        await choose('salestable');
        await clickLineNumber(lineOf(file, 'sales[salesPerson][product] += amount;'));
        const { run } = await browser.evaluate(shown);
        await browser.click('#continue');
        await settled(browser, run, ['reading']);
        const { pauses } = await browser.evaluate(stepView);
        await browser.click('#terminal');
        await browser.type('2 3 100');
        await browser.press('Enter');
        let seen = await pausedAfter(pauses);
        assert.match(seen.status, / in book$/);
        assert.equal(seen.value('entry.salesPersonNo').value, '2');
        assert.equal(seen.value('entry.productNo').value, '3');
        assert.equal(seen.value('entry.totalCash').value, '100');
        assert.equal(seen.value('amount').value, '100');
        assert.equal(seen.value('sales[1][2]').value, '0');
        // Step goes on to book's next line, with the cell added to, and
        // Step out to the next line of its caller, main.
        seen = await step();
        assert.match(seen.status, / in book$/);
        assert.equal(seen.value('sales[1][2]').value, '100');
        seen = await pause(() => browser.press('Shift+F11'));
        assert.match(seen.status, / in main$/);
        assert.equal(seen.line, lineOf(file, '++entryCount;'));
        assert.equal(seen.value('sales[1][2]').value, '100');
        assert.equal(seen.value('sales[1]').value, '{0, 0, 100, 0, 0}');
        await stopped(() => browser.click('#stop'));
        // Stepping the built programs fetched nothing of the compiler but
        // the list of its files, whose size the note beside Run gives.
        assert.equal(await browser.evaluate(`performance.getEntriesByType('resource')
            .some((entry) => entry.name.includes('/compiler/') && !entry.name.endsWith('/compiler/files.json'))`), false);
    });

    test('Stop ends a program that waits for input', async () => {
        await choose('caseconv');
        const { run } = await browser.evaluate(shown);
        await browser.press('F8');
        await settled(browser, run, ['reading']);
        await stopped(() => browser.press('Ctrl+c'));
    });

    test('a breakpoint during a plain run is said to be passed by; one on a line with no statement is on the next that has one', async () => {
        const file = 'salestable/salestable.cpp';
        const booking = lineOf(file, 'sales[salesPerson][product] += amount;');
        await choose('salestable', ['reading']);
        await clickLineNumber(booking);
        let seen = await browser.evaluate(stepView);
        assert.equal(seen.note, 'salestable runs without stepping, and does not stop at breakpoints: '
            + 'Continue (F8) runs it again, stepped, to the first.');
        await clickLineNumber(booking);
        await stopped(() => browser.click('#stop'));
        assert.doesNotMatch((await browser.evaluate(stepView)).note, /without stepping/, 'the note outlasts the run');

        // Set before the program runs, on a comment: the program has not
        // told its lines yet, and the breakpoint moves when it does.
        const comparing = lineOf(shrink, 'if (a[i] > a[i + 1])');
        await choose('bubbleshrink', ['ended']);
        await clickLineNumber(comparing - 1);
        assert.deepEqual((await browser.evaluate(stepView)).breakpoints, [comparing - 1]);
        seen = await pause(() => browser.press('F8'));
        assert.deepEqual([seen.line, seen.breakpoints, seen.breakpointMarks], [comparing, [comparing], 1]);
        assert.equal(seen.note, `Line ${comparing - 1} has no statement: its breakpoint is on line ${comparing}, the next line that has one.`);
        // Set while paused, on the if's `}`: it goes to the count at once.
        await clickLineNumber(counting - 1, (view) => view.breakpoints.includes(counting));
        seen = await browser.evaluate(stepView);
        assert.deepEqual(seen.breakpoints, [comparing, counting]);
        assert.equal(seen.note, `Line ${counting - 1} has no statement: its breakpoint is on line ${counting}, the next line that has one.`);
        seen = await pause(() => browser.press('F8'));
        assert.equal(seen.line, counting);
        assert.equal(seen.note, '');
        // main's `}`: no line after it has a statement.
        const end = lineOf(shrink, 'return console::finish();') + 1;
        await clickLineNumber(end, (view) => view.note !== '');
        seen = await browser.evaluate(stepView);
        assert.deepEqual(seen.breakpoints, [comparing, counting]);
        assert.equal(seen.note, `Line ${end} has no statement, nor any line after it: it takes no breakpoint.`);
        await stopped(() => browser.click('#stop'));
        await clickLineNumber(comparing);
        await clickLineNumber(counting);
    });

    test('an edit while paused is told, and the marks stay on the lines of the program that runs', async () => {
        await choose('bubbleshrink', ['ended']);
        await clickLineNumber(counting);
        let seen = await pause(() => browser.press('F8'));
        assert.equal(seen.line, counting);
        // A comment typed on a line of its own under the comparison, and
        // one in front of the paused line's text, which goes down a line.
        const comparing = lineOf(shrink, 'if (a[i] > a[i + 1])');
        await browser.click(await lineInView(comparing, 'text'));
        await browser.press('End');
        await browser.press('Enter');
        await browser.type('// out of order');
        await browser.click(await lineInView(counting + 1, 'text'));
        await browser.press('Home');
        await browser.type('// counted');
        await browser.press('Enter');
        const told = `bubbleshrink is paused at line ${counting + 2} in sortWithShrinkingPasses. The source has `
            + 'changed since it started: this run goes on as it was, and the change takes effect at the next Run';
        seen = await browser.waitFor(stepView, { until: (view) => view.status === told, what: 'the status to tell of the change' });
        assert.deepEqual([seen.marked, seen.breakpoints], [[counting + 2], [counting + 2]]);
        // The next pause, at the same line of the program, marks the line
        // that has it now.
        seen = await pause(() => browser.press('F8'));
        assert.deepEqual([seen.line, seen.breakpoints, seen.value('counter').value], [counting + 2, [counting + 2], '1']);
        assert.match(seen.status, /The source has changed since it started/);
        // A breakpoint on a new line, which the program has not, is on the
        // next line that it has: the exchange's first.
        await clickLineNumber(comparing + 1, (view) => view.breakpoints.includes(comparing + 2));
        assert.equal((await browser.evaluate(stepView)).note,
            `Line ${comparing + 1} has no statement: its breakpoint is on line ${comparing + 2}, the next line that has one.`);
        while (seen.line === counting + 2) {
            seen = await pause(() => browser.press('F8'));
        }
        assert.deepEqual([seen.line, seen.value('i').value], [comparing + 2, '6']);
        await stopped(() => browser.click('#stop'));
        // Reset takes the breakpoints away with the text they were on.
        await browser.click('#reset');
        seen = await browser.waitFor(stepView, { until: (view) => view.breakpointMarks === 0, what: 'the breakpoints to go' });
        assert.deepEqual(seen.breakpoints, []);
    });

    test("a changed program is stepped through its learner's own loop", async () => {
        await choose('bubbleshrink');
        await browser.evaluate(`${editorView}.then((view) => {
            const at = view.state.doc.toString().indexOf('    int counter = 0;\\n') + '    int counter = 0;\\n'.length;
            view.dispatch({ changes: { from: at, insert: '    int total = 0;\\n    for (int k = 1; k <= 3; ++k) {\\n        total += k;\\n    }\\n' } });
        })`);
        const loop = lineOf(shrink, 'int counter = 0;') + 2;
        const { pauses } = await browser.evaluate(stepView);
        await browser.click('#step');
        let seen = await browser.waitFor(stepView, {
            until: (view) => view.pauses > pauses && view.state === 'paused' || view.state === 'failed',
            what: 'the changed program to pause', timeout: compileTimeout,
        });
        // The learner's own warning, as a Run gives it, and no other.
        assert.match(seen.status, /^bubbleshrink \(changed; compiled with 1 warning\) is paused at line/);
        const { rows } = await browser.evaluate(shown);
        assert.ok(rows.some((row) => row.includes(`bubbleshrink.cpp:${loop - 1}:9: warning: variable 'total' set but not used`)),
            rows.join('\n'));
        seen = await pausedAfter(pauses);
        while (seen.line !== loop) {
            seen = await step();
        }
        const totals = [];
        for (let i = 0; i < 8; ++i) {
            if (seen.line === loop) {
                totals.push([seen.value('k').value, seen.value('total').value]);
            }
            seen = await step();
        }
        assert.deepEqual(totals, [['1', '0'], ['2', '1'], ['3', '3'], ['4', '6']]);
        await stopped(() => browser.click('#stop'));

        // A compile error is told at the learner's line, in the learner's
        // text.
        await browser.evaluate(`${editorView}.then((view) => {
            const at = view.state.doc.toString().indexOf('total += k;') + 'total += k'.length;
            view.dispatch({ changes: { from: at, to: at + 1 } });
        })`);
        const { run } = await browser.evaluate(shown);
        await browser.click('#step');
        const failed = await settled(browser, run, ['failed', 'paused'], compileTimeout);
        assert.equal(failed.status, 'bubbleshrink.cpp does not compile');
        assert.ok(failed.rows.some((row) => row.startsWith(`bubbleshrink.cpp:${loop + 1}:19: error: expected ';'`)), failed.rows.join('\n'));
        assert.ok(!failed.rows.some((row) => row.includes('pagestep')), failed.rows.join('\n'));
        await browser.click('#reset');
    });

    // Programs of the instrumenter's fixture (tests/stepping/), each put in
    // the editor as a learner's change: Run, then Continue with no
    // breakpoint, show the same screen; Step goes into the program's own
    // code, where the panel shows its values.
    const fixtureSteps = [
        { name: 'macros', stepTo: 'count += i;', values: { i: '0', count: '13' } },
        { name: 'classes', stepTo: 'balance_ += amount;', values: { 'this->balance_': '100', amount: '25' } },
        { name: 'first', stepTo: 'age = greeter.checkedAge(36);', values: { age: '0' } },
    ];
    for (const { name, stepTo, values } of fixtureSteps) {
        test(`${name}, a learner's program, stepped as it runs`, async () => {
            const text = readFileSync(join(source, 'web/tests/stepping', `${name}.cpp`), 'utf8');
            await choose('bubbleshrink');
            await browser.evaluate(`${editorView}.then((view) => view.dispatch({
                changes: { from: 0, to: view.state.doc.length, insert: ${JSON.stringify(text)} } }))`);
            const screens = [];
            for (const button of ['#run-source', '#continue']) {
                const { run } = await browser.evaluate(shown);
                await browser.click(button);
                screens.push((await settled(browser, run, ['ended', 'failed'], compileTimeout)).rows);
            }
            assert.deepEqual(screens[1], screens[0]);
            const line = text.split('\n').findIndex((each) => each.includes(stepTo)) + 1;
            let seen = await pause(() => browser.click('#step'));
            while (seen.line !== line) {
                seen = await step();
            }
            for (const [variable, value] of Object.entries(values)) {
                assert.equal(seen.value(variable)?.value, value, variable);
            }
            await stopped(() => browser.click('#stop'));
            await browser.click('#reset');
        });
    }

    test('on a phone, the controls answer a tap, and the panel is under the editor', async () => {
        const phone = await launch(engine, { width: 400, height: 800, touch: true });
        try {
            await phone.open(`${server.url}#bubbleshrink`);
            await settled(phone, 0, ['ended']);
            await phone.click('#step');
            await phone.waitFor(`document.getElementById('status').dataset.state === 'paused'`, { what: 'a pause' });
            await phone.click('#step');
            await phone.waitFor(`document.getElementById('variables').dataset.pauses === '2'`, { what: 'the second pause' });
            const [editor, panel, width] = await phone.evaluate(`[...['#editor', '#variables'].map((selector) => {
                const box = document.querySelector(selector).getBoundingClientRect();
                return { top: box.top, bottom: box.bottom, left: box.left, right: box.right };
            }), document.documentElement.scrollWidth <= innerWidth]`);
            assert.ok(panel.top >= editor.bottom, `the panel (${JSON.stringify(panel)}) is under the editor (${JSON.stringify(editor)})`);
            assert.ok(width, 'the page is wider than the screen');
        } finally {
            await phone.close();
        }
    });

    // Each program stepped (Continue, with no breakpoint), with input typed
    // at its first wait, shows the screen of its plain run, dicetally's clock
    // standing still for both.
    const dialogues = [
        { program: 'salestable', lines: ['2 3 100', '7 1 50', '-13'] },
        { program: 'bubbleshrink', lines: [] },
        { program: 'bubblestop', lines: [] },
        { program: 'dicetally', lines: [] },
        { program: 'phonesplit', lines: ['(555) 555-5555'] },
        { program: 'ncompare', lines: ['apple', 'apricot', '3'] },
        { program: 'caseconv', lines: ['Hello, World 42'] },
        { program: 'floatsum', lines: ['1.25', '2', '0.1', '4'] },
    ];
    for (const { program, lines } of dialogues) {
        test(`${program} stepped shows the screen of its plain run`, async () => {
            await browser.evaluate('(window.realNow ??= Date.now, Date.now = () => 1767225600000)');
            const screens = [];
            for (const start of [() => browser.click(programButton(program)), () => browser.click('#continue')]) {
                const { run } = await browser.evaluate(shown);
                await start();
                // The lines are pasted at the first wait, and read one by one.
                if (lines.length > 0) {
                    await settled(browser, run, ['reading']);
                    await browser.click('#terminal');
                    await browser.paste(lines.map((line) => `${line}\n`).join(''));
                }
                screens.push((await settled(browser, run, ['ended'])).rows);
            }
            await browser.evaluate('Date.now = window.realNow');
            assert.deepEqual(screens[1], screens[0]);
        });
    }
});
