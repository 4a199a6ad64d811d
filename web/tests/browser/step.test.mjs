// Stepping through a program in the page, in a browser engine (ENGINE, see
// driver.mjs), from a copy of the site served on 127.0.0.1, with real
// clicks and key presses: bubbleshrink stepped into its sort, its frames,
// cells, marks and exchanges in the Variables panel, a breakpoint and
// Continue to the end; salestable stepped through readField into book with
// a typed entry; phonesplit's string after strtok and caseconv's pointer
// along its bytes; a recursion, a loop on one line told at each Step, a
// long array, an empty optional; Stop while paused and while waiting for
// input; the compiler never fetched for the built programs; breakpoints on
// lines with no statement, and during a plain run; an edit while paused; a
// changed program stepped; the panel readable in both schemes; what is on
// the screen at desktop sizes and on a phone with its keyboard up; and each
// program, stepped, shows the screen of a plain run.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launch } from './driver.mjs';
import {
    compileTimeout, editorView, engine, lineOf, openSite, programButton, settled, shown, skip, source,
} from './fixture.mjs';

const shrink = 'bubble/bubbleshrink.cpp';
const counting = lineOf(shrink, '++counter;');

// What the page shows of a program stepped through: the status, the pauses
// counted, the line marked in the editor and the gutter's marks, the line
// of the frame chosen, what the panel's live region says, and the
// Variables panel's frames from the innermost out, each { function, line,
// variables, marks }: its variables, elements and members, each { name,
// value, changed } (changed in words as well), and its cells' marks by the
// cell's name (a[1]: 'i + 1'). `variables` are the innermost frame's.
const stepView = `Promise.all([${editorView}, import('./step/stepmarks.js')]).then(([view, { breakpointLines }]) => {
    const panel = document.getElementById('variables');
    const lineAt = (element) => view.state.doc.lineAt(view.posAtDOM(element)).number;
    const status = document.getElementById('status');
    const frames = [...document.querySelectorAll('#frames .frame[data-function]')].map((frame) => ({
        function: frame.dataset.function, line: Number(frame.dataset.line),
        variables: [...frame.querySelectorAll('[data-name]')].map((row) => ({
            name: row.dataset.name, value: row.dataset.value,
            changed: row.dataset.changed === 'true' && /was |changed/.test(row.textContent),
        })),
        marks: Object.fromEntries([...frame.querySelectorAll('[data-marks]')].map((cell) => [cell.dataset.name, cell.dataset.marks])),
    }));
    return {
        run: Number(status.dataset.run), state: status.dataset.state, status: status.textContent,
        pauses: Number(panel.dataset.pauses),
        marked: [...document.querySelectorAll('#editor .cm-pausedLine')].map(lineAt),
        current: [...document.querySelectorAll('#editor [aria-current="step"]')].map(lineAt),
        chosen: [...document.querySelectorAll('#editor .cm-chosenLine')].map(lineAt),
        arrows: document.querySelectorAll('#editor .cm-paused').length,
        breakpoints: breakpointLines(view.state),
        breakpointMarks: document.querySelectorAll('#editor .cm-breakpoint').length,
        note: document.getElementById('variables-note').textContent,
        frames, variables: frames[0]?.variables ?? [],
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
        // The paused line is told to assistive technology, not only drawn.
        assert.deepEqual(seen.current, seen.marked);
        const frame = (name) => seen.frames.find((each) => each.function === name);
        return {
            ...seen, line: seen.marked[0], frame,
            value: (name) => seen.variables.find((row) => row.name === name),
            valueIn: (function_, name) => frame(function_)?.variables.find((row) => row.name === name),
        };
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
    // Reset, and its change gone: the next test chooses the program as
    // built.
    async function reset() {
        await browser.click('#reset');
        await browser.waitFor(`document.getElementById('reset').disabled`, { what: 'the change to be reset' });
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
        const seens = [];
        for (let i = 0; i < 5; ++i) {
            seen = await step();
            seens.push(seen);
        }
        assert.deepEqual(seens.map(({ line }) => line), [lineOf(shrink, 'for (std::size_t pass'), lineOf(shrink, 'for (std::size_t i'),
            lineOf(shrink, 'if (a[i] > a[i + 1])'), counting, lineOf(shrink, 'for (std::size_t i')]);
        // At the comparison, main's frame under the sort's, and the cells
        // that i and i + 1 name marked in both: the sort's span is main's
        // array.
        const comparing = seens[2];
        assert.deepEqual(comparing.frames.map((frame) => [frame.function, frame.line]),
            [['sortWithShrinkingPasses', comparing.line], ['main', lineOf(shrink, 'sortWithShrinkingPasses(a, counter);')]]);
        assert.deepEqual(comparing.valueIn('main', 'counter'), { name: 'counter', value: '0', changed: false });
        assert.deepEqual(comparing.frame('main').variables.filter((row) => row.name.startsWith('a[')).map((row) => row.value),
            ['2', '6', '4', '8', '10', '12', '89', '68', '45', '37']);
        for (const frame of comparing.frames) {
            assert.deepEqual(frame.marks, { 'a[0]': 'i', 'a[1]': 'i + 1' }, frame.function);
        }
        assert.match(seen.status, / in sortWithShrinkingPasses$/);
        assert.deepEqual(seen.value('counter'), { name: 'counter', value: "→ main's counter = 1", changed: true });
        assert.deepEqual(seen.valueIn('main', 'counter'), { name: 'counter', value: '1', changed: true });
        assert.deepEqual(seen.value('i'), { name: 'i', value: '1', changed: true });
        assert.deepEqual(seen.value('pass'), { name: 'pass', value: '1', changed: false });
        assert.equal(seen.value('argc'), undefined, "main's variables are not in the sort's scope");
        assert.equal(seen.valueIn('main', 'argc')?.value, '1');
        assert.match(seen.note, new RegExp(`^line ${seen.line}: `));
        // Into the exchange of 6 and 4: `hold`, new in its block, is not
        // changed.
        for (const text of ['if (a[i] > a[i + 1])', 'const std::int16_t hold = a[i];', 'a[i] = a[i + 1];']) {
            seen = await step();
            assert.equal(seen.line, lineOf(shrink, text));
        }
        assert.deepEqual(seen.value('hold'), { name: 'hold', value: '6', changed: false });
        assert.doesNotMatch(seen.note, /hold/);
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
            counts.push(seen.valueIn('main', 'counter').value);
            if (i === 1) {
                // Across the exchange of 6 and 4: both cells marked at once
                // with the values they had, in both frames.
                for (const frame of seen.frames) {
                    assert.deepEqual(frame.variables.filter((row) => /^a\[\d\]$/.test(row.name) && row.changed),
                        [{ name: 'a[1]', value: '4', changed: true }, { name: 'a[2]', value: '6', changed: true }], frame.function);
                }
                assert.match(await browser.evaluate(`document.querySelector('#frames [data-name="a[1]"]').textContent`), /was 6.*4/);
                assert.match(seen.note, new RegExp(`^line ${counting}: a\\[1\\] 6 → 4, a\\[2\\] 4 → 6, `));
            }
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

    test('salestable stepped through a typed entry into readField and book: the field names the member, the cell shows the amount', async () => {
        const file = 'salestable/salestable.cpp';
        await choose('salestable');
        const booking = lineOf(file, 'sales[salesPerson][product] += amount;');
        await clickLineNumber(lineOf(file, 'switch (console::readNumber(field))'));
        await clickLineNumber(booking);
        const { run } = await browser.evaluate(shown);
        let seen = await pause(() => browser.click('#continue'));
        assert.match(seen.status, / in readField$/);
        assert.equal(seen.value('field').value, '→ entry.salesPersonNo = 0');
        await browser.click('#continue');
        await settled(browser, run, ['reading']);
        const { pauses } = await browser.evaluate(stepView);
        await browser.click('#terminal');
        await browser.type('2 3 100');
        await browser.press('Enter');
        seen = await pausedAfter(pauses);
        seen = await pause(() => browser.press('F8'));
        // The third field read: the reference names main's member.
        assert.deepEqual(seen.frames.map((frame) => frame.function), ['readField', 'readEntry', 'main']);
        assert.equal(seen.value('field').value, '→ entry.totalCash = 0');
        assert.equal(seen.valueIn('readEntry', 'entry').value, "→ main's entry = {salesPersonNo 2, productNo 3, totalCash 0}");
        seen = await pause(() => browser.press('F8'));
        assert.match(seen.status, / in book$/);
        assert.equal(seen.line, booking);
        assert.equal(seen.value('entry').value, "→ main's entry = {salesPersonNo 2, productNo 3, totalCash 100}");
        assert.equal(seen.value('sales').value, "→ main's sales, 4 × 5");
        assert.equal(seen.value('amount').value, '100');
        // main's entry in one line, its members a row each when opened.
        assert.equal(seen.valueIn('main', 'entry').value, '{salesPersonNo 2, productNo 3, totalCash 100}');
        assert.equal(seen.valueIn('main', 'entry.totalCash').value, '100');
        assert.equal(await browser.evaluate(`document.querySelector('#frames [data-function="main"] [data-name="entry"] details').open`), false);
        // sales as a grid of 4 rows of 5, the booked cell marked.
        assert.deepEqual(await browser.evaluate(`[...document.querySelectorAll('#frames [data-function="main"] table.grid tr')]
            .map((row) => row.children.length)`), [6, 6, 6, 6, 6]);
        assert.deepEqual(seen.frame('main').marks, { 'sales[1][2]': 'salesPerson, product' });
        assert.equal(seen.valueIn('main', 'sales[1][2]').value, '0');
        // Step goes on to book's next line, with the cell added to, and
        // Step out to the next line of its caller, main.
        seen = await step();
        assert.match(seen.status, / in book$/);
        assert.deepEqual(seen.valueIn('main', 'sales[1][2]'), { name: 'sales[1][2]', value: '100', changed: true });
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

    // Continues to the breakpoint on the line of `text` in `file` and gives
    // the pause, after typing `input` at the prompt that comes first.
    async function continueTo(name, file, text, input) {
        await choose(name);
        await clickLineNumber(lineOf(file, text));
        const { run } = await browser.evaluate(shown);
        await browser.click('#continue');
        const reading = await settled(browser, run, ['reading']);
        // Step and Continue wait while the program runs, as it does here
        // for its input.
        assert.deepEqual(await browser.evaluate(`['#step', '#continue', '#step-over'].map((button) => document.querySelector(button).disabled)`),
            [true, true, true], reading.status);
        const { pauses } = await browser.evaluate(stepView);
        await browser.press('F10');
        await browser.click('#terminal');
        await browser.paste(`${input}\n`);
        const seen = await pausedAfter(pauses);
        assert.equal(seen.pauses, pauses + 1, 'F10 while the program ran did not step');
        return seen;
    }

    test("phonesplit after strtok: the NULs it wrote and the bytes after them, its pointers marks on the string's cells", async () => {
        const file = 'phonesplit/phonesplit.cpp';
        const seen = await continueTo('phonesplit', file, 'char* const exchange = std::strtok(tokenPtr, "-");', '(555) 555-5555');
        assert.match(seen.status, / in split$/);
        const cells = seen.frame('main').variables.filter((row) => /^inputStr\[\d+\]$/.test(row.name)).map((row) => row.value);
        assert.deepEqual(cells, ['(', '5', '5', '5', '\\0', ' ', '5', '5', '5', '-', '5', '5', '5', '5']);
        assert.deepEqual(seen.frame('main').marks, { 'inputStr[0]': 'inputStr', 'inputStr[4]': 'end', 'inputStr[6]': 'tokenPtr' });
        assert.equal(seen.value('tokenPtr').value, "→ inputStr[6] = '5'");
        assert.equal(seen.value('inputStr').value, "→ main's inputStr[0] = '('");
        // A pointer to const characters is never a bare address.
        assert.equal(seen.value('end').value, "→ inputStr[4] = '\\0'");
        const whiteSpace = await browser.evaluate(`document.querySelector('#frames [aria-label="Globals"] [data-name="whiteSpace"]').dataset.value`);
        assert.equal(whiteSpace, '→ " \\x09\\x0A\\x0B\\x0C\\x0D"');
        await stopped(() => browser.click('#stop'));
    });

    test("caseconv: the pointer's mark moves along the string, its bytes of a letter not ASCII as \\x..", async () => {
        const file = 'caseconv/caseconv.cpp';
        let seen = await continueTo('caseconv', file, '*c = static_cast<char>(*c - \'a\' + \'A\');', 'h\u00e9llo');
        assert.match(seen.status, / in strupr$/);
        const cells = (pause) => pause.frame('main').variables.filter((row) => /^s\[\d+\]$/.test(row.name)).map((row) => row.value);
        assert.deepEqual(cells(seen), ['h', '\\xC3', '\\xA9', 'l', 'l', 'o']);
        assert.equal(seen.valueIn('main', 's').value, '"h\u00e9llo"');
        assert.deepEqual(seen.frame('main').marks, { 's[0]': 's c' });
        assert.equal(seen.value('c').value, "→ s[0] = 'h'");
        seen = await pause(() => browser.press('F8'));
        assert.deepEqual(cells(seen), ['H', '\\xC3', '\\xA9', 'l', 'l', 'o']);
        assert.deepEqual(seen.frame('main').marks, { 's[0]': 's', 's[3]': 'c' });
        assert.deepEqual(seen.value('c'), { name: 'c', value: "→ s[3] = 'l'", changed: true });
        assert.match(seen.note, /c s\[0\] → s\[3\]/);
        await stopped(() => browser.click('#stop'));
    });

    test('a recursive function stepped: a frame for each call, what changed told per call, and a Step that stays on its line told again', async () => {
        const program = ['#include <cstdio>', '#include <initializer_list>', '', 'int factorial(int n)', '{', '    if (n <= 1) {', '        return 1;', '    }',
            '    return n * factorial(n - 1);', '}', '', 'int main()', '{', '    const int n = 7;',
            '    for (const int one : {1, 1}) { std::printf("%d", one); }', '    std::printf(" %d! is %d\\n", n, factorial(4));', '    return 0;', '}', ''].join('\n');
        await choose('bubbleshrink');
        await browser.evaluate(`${editorView}.then((view) => view.dispatch({
            changes: { from: 0, to: view.state.doc.length, insert: ${JSON.stringify(program)} } }))`);
        const { pauses } = await browser.evaluate(stepView);
        await browser.click('#step');
        await browser.waitFor(stepView, {
            until: (view) => view.pauses > pauses && view.state === 'paused' || view.state === 'failed',
            what: 'the changed program to pause', timeout: compileTimeout,
        });
        let seen = await pausedAfter(pauses);
        assert.equal(seen.line, 14);
        // A loop on one line: each Step on it is told, as a new element of
        // the live region, though it says what the one before said.
        const told = [];
        while (seen.line !== 16) {
            await browser.evaluate(`document.getElementById('variables-note').firstChild.dataset.told = 'true'`);
            seen = await step();
            told.push([seen.line, seen.note, await browser.evaluate(`document.getElementById('variables-note').firstChild.dataset.told ?? 'new'`)]);
        }
        const onLoop = told.filter(([line]) => line === 15);
        assert.ok(onLoop.length >= 3, JSON.stringify(told));
        assert.ok(told.every(([, , element]) => element === 'new'), JSON.stringify(told));
        assert.ok(onLoop.filter(([, text]) => text === 'line 15').length >= 2, JSON.stringify(told));
        // Into factorial(4): its n is not main's n, which was 7.
        seen = await step();
        assert.deepEqual(seen.frames.map((frame) => [frame.function, frame.line]), [['factorial', 6], ['main', 16]]);
        assert.deepEqual(seen.value('n'), { name: 'n', value: '4', changed: false });
        assert.equal(seen.note, 'line 6');
        // Down to factorial(1): each call its own frame, its own n.
        for (const n of [3, 2, 1]) {
            assert.equal((await step()).line, 9);
            seen = await step();
            assert.deepEqual(seen.value('n'), { name: 'n', value: String(n), changed: false });
            assert.equal(seen.note, 'line 6');
        }
        assert.deepEqual(seen.frames.map((frame) => [frame.function, frame.line, frame.variables[0].value]),
            [['factorial', 6, '1'], ['factorial', 9, '2'], ['factorial', 9, '3'], ['factorial', 9, '4'], ['main', 16, '7']]);
        // The mouse over a name, and the cursor on it, show its value in the
        // frame chosen; choosing main's frame marks its line.
        const [x, y] = await browser.evaluate(`${editorView}.then((view) => {
            const at = view.coordsAtPos(view.state.doc.line(9).from + '    return '.length);
            return [at.left + 3, (at.top + at.bottom) / 2];
        })`);
        await browser.moveTo(x, y);
        await browser.waitFor(`document.querySelector('#editor .cm-tooltip-hover .cm-value-tip')?.textContent ?? null`, {
            until: (text) => text === 'n 1', what: 'the value of n under the mouse',
        });
        await browser.evaluate(`${editorView}.then((view) => {
            view.focus();
            view.dispatch({ selection: { anchor: view.state.doc.line(9).from + '    return '.length } });
        })`);
        const tip = `document.querySelector('#editor .cm-tooltip.cm-value-tip')?.textContent ?? null`;
        await browser.waitFor(tip, { until: (text) => text === 'n 1', what: 'the value of n under the cursor' });
        await browser.click('#frames [data-function="main"] .frame-name');
        await browser.waitFor(stepView, { until: (view) => view.chosen.length === 1 && view.chosen[0] === 16, what: "main's line marked" });
        await browser.waitFor(tip, { until: (text) => text === 'n 7', what: "main's n under the cursor" });
        await stopped(() => browser.click('#stop'));
        await reset();
    });

    test('a long array shows the cells around its marks, and all of them at a click', async () => {
        const program = ['#include <cstdio>', '', 'int main()', '{', '    int squares[40] = {};', '    for (int i = 0; i < 40; ++i) {',
            '        squares[i] = i * i;', '    }', '    std::printf("%d\\n", squares[39]);', '    return 0;', '}', ''].join('\n');
        await choose('bubbleshrink');
        await browser.evaluate(`${editorView}.then((view) => view.dispatch({
            changes: { from: 0, to: view.state.doc.length, insert: ${JSON.stringify(program)} } }))`);
        await clickLineNumber(7);
        const { pauses } = await browser.evaluate(stepView);
        await browser.click('#continue');
        await browser.waitFor(stepView, {
            until: (view) => view.pauses > pauses && view.state === 'paused' || view.state === 'failed',
            what: 'the changed program to pause', timeout: compileTimeout,
        });
        let seen = await pausedAfter(pauses);
        for (let i = 0; i < 20; ++i) {
            seen = await pause(() => browser.press('F8'));
        }
        const cells = (view) => view.variables.filter((row) => row.name.startsWith('squares[')).map((row) => row.name);
        assert.equal(seen.value('i').value, '20');
        assert.deepEqual(seen.frames[0].marks, { 'squares[20]': 'i' });
        // Those changed at the last step, and the marked one, with four on
        // each side.
        assert.deepEqual(cells(seen), [...Array(10).keys()].map((n) => `squares[${n + 15}]`));
        await browser.click('#frames .all-cells');
        seen = await browser.waitFor(stepView, { until: (view) => cells(view).length === 40, what: 'all 40 cells' });
        assert.equal(seen.variables.find((row) => row.name === 'squares[39]').value, '0');
        await stopped(() => browser.click('#stop'));
        await reset();
    });

    test('the panel, its marks and the paused line are readable in both schemes, 4.5 : 1 at least', async (t) => {
        if (!browser.emulatesColorScheme()) {
            t.skip(`${engine} is not told the system's scheme here`);
            return;
        }
        // Each text of the panel and of the paused line whose contrast with
        // its background, the nearest one not transparent, is under 4.5.
        const poor = `(() => {
            const rgb = (colour) => colour.match(/[\\d.]+/g).map(Number);
            const luminance = (colour) => {
                const [r, g, b] = rgb(colour).map((c) => (c / 255 <= 0.03928 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4));
                return 0.2126 * r + 0.7152 * g + 0.0722 * b;
            };
            const background = (element) => {
                for (let each = element; each !== null; each = each.parentElement) {
                    const colour = getComputedStyle(each).backgroundColor;
                    if ((rgb(colour)[3] ?? 1) > 0.5) {
                        return colour;
                    }
                }
                return 'rgb(255, 255, 255)';
            };
            return [...document.querySelectorAll('#variables *, #editor .cm-pausedLine, #editor .cm-pausedLine *')]
                .filter((element) => element.getClientRects().length > 0
                    && [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== ''))
                .map((element) => {
                    const [lighter, darker] = [luminance(getComputedStyle(element).color), luminance(background(element))].sort((a, b) => b - a);
                    return { text: element.textContent.slice(0, 30), ratio: (lighter + 0.05) / (darker + 0.05) };
                })
                .filter(({ ratio }) => ratio < 4.5);
        })()`;
        await choose('bubbleshrink');
        await clickLineNumber(counting);
        await pause(() => browser.click('#continue'));
        // The exchange of 6 and 4: cells changed, and marked.
        await pause(() => browser.press('F8'));
        try {
            for (const scheme of ['dark', 'light']) {
                await browser.colorScheme(scheme);
                await browser.waitFor(`getComputedStyle(document.body).backgroundColor`, {
                    until: (colour) => (scheme === 'dark') === (colour.match(/\d+/g).map(Number)[0] < 128), what: `a ${scheme} page`,
                });
                assert.deepEqual(await browser.evaluate(poor), [], scheme);
            }
        } finally {
            await browser.colorScheme('light');
        }
        await clickLineNumber(counting);
        await stopped(() => browser.click('#stop'));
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
        // The pause is told, then where the breakpoint went.
        assert.ok(seen.note.endsWith(` Line ${comparing - 1} has no statement: its breakpoint is on line ${comparing}, the next line that has one.`), seen.note);
        // Set while paused, on the if's `}`: it goes to the count at once.
        await clickLineNumber(counting - 1, (view) => view.breakpoints.includes(counting));
        seen = await browser.evaluate(stepView);
        assert.deepEqual(seen.breakpoints, [comparing, counting]);
        assert.equal(seen.note, `Line ${counting - 1} has no statement: its breakpoint is on line ${counting}, the next line that has one.`);
        seen = await pause(() => browser.press('F8'));
        assert.equal(seen.line, counting);
        assert.doesNotMatch(seen.note, /has no statement/);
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
        assert.deepEqual([seen.line, seen.breakpoints, seen.valueIn('main', 'counter').value], [counting + 2, [counting + 2], '1']);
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
        // An empty optional says so, a full one is its value.
        { name: 'containers', stepTo: 'std::printf("%d %d', values: { missing: 'empty (nullopt)', found: '2', point: '{first 1, second 2.5}' } },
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

    // Steps bubbleshrink in `screen` from its start to the sort's
    // comparison by `press`, and gives the boxes of what the learner
    // follows: the paused line, the status, the step controls and the rows
    // of the innermost frame's variables; scrolls: the page's scroll at
    // each pause.
    const where = `(() => {
            const box = (element) => {
                const { top, bottom, left, right } = element.getBoundingClientRect();
                return { top, bottom, left, right };
            };
            const all = (selector) => [...document.querySelectorAll(selector)].map(box);
            const line = document.querySelector('#editor .cm-pausedLine');
            return {
                line: document.getElementById('variables').dataset.line, scroll: scrollY, height: innerHeight, width: innerWidth,
                paused: line === null ? null : box(line), status: box(document.getElementById('status')),
                controls: all('#step-controls button'),
                variables: all('#frames .frame[data-innermost] > .values > .variable'),
            };
        })()`;
    async function stepToComparison(screen, press) {
        const comparison = String(lineOf(shrink, 'if (a[i] > a[i + 1])'));
        const scrolls = [await screen.evaluate('scrollY')];
        let seen;
        for (let pauses = 1; seen?.line !== comparison; ++pauses) {
            await press();
            seen = await screen.waitFor(`document.getElementById('status').dataset.state === 'paused'
                && Number(document.getElementById('variables').dataset.pauses) === ${pauses} && ${where}`, {
                until: (view) => view !== false, what: `pause ${pauses}`,
            });
            scrolls.push(seen.scroll);
        }
        return { ...seen, scrolls };
    }
    // Within the screen, or the part of it from `top` to `bottom`, to a
    // rounding's half pixel.
    const inView = (box, { height, width }, top = 0, bottom = height) => box !== null && box.top >= top - 0.5
        && box.bottom <= bottom + 0.5 && box.left >= 0 && box.right <= width + 0.5;

    for (const [width, height] of [[1280, 800], [1366, 768], [1920, 1080]]) {
        test(`at ${width} × ${height}, the paused line, the status, the controls and the innermost variables are on the first screen`, async () => {
            const screen = await launch(engine, { width, height });
            try {
                await screen.open(`${server.url}#bubbleshrink`);
                await settled(screen, 0, ['ended']);
                const seen = await stepToComparison(screen, () => screen.press('F10'));
                assert.deepEqual(new Set(seen.scrolls), new Set([seen.scrolls[0]]), 'the page scrolled while stepping');
                for (const [name, boxes] of Object.entries({ paused: [seen.paused], status: [seen.status], controls: seen.controls, variables: seen.variables })) {
                    assert.ok(boxes.length > 0 && boxes.every((box) => inView(box, seen)), `${name}: ${JSON.stringify(boxes)} in ${width} × ${height}`);
                }
                assert.equal(seen.variables.length, 4);  // a, counter, pass, i
                // salestable's book, with an entry typed, by a breakpoint.
                await screen.open(`${server.url}?salestable#salestable`);
                await settled(screen, 0, ['reading']);
                await screen.evaluate(`${editorView}.then((view) => {
                    view.focus();
                    view.dispatch({ selection: { anchor: view.state.doc.toString().indexOf('sales[salesPerson][product] += amount;') } });
                })`);
                await screen.press('F9');
                await screen.click('#continue');
                await settled(screen, 1, ['reading']);
                await screen.click('#terminal');
                await screen.type('2 3 100');
                await screen.press('Enter');
                const book = await screen.waitFor(`document.getElementById('status').dataset.state === 'paused' && ${where}`, {
                    until: (view) => view !== false, what: 'the pause in book',
                });
                assert.ok([book.paused, book.status, ...book.controls].every((box) => inView(box, book)), JSON.stringify(book));
                assert.ok(book.variables.length === 5 && book.variables.every((box) => inView(box, book)), JSON.stringify(book.variables));
            } finally {
                await screen.close();
            }
        });
    }

    test('on a phone with its keyboard up, the status, Step, the paused line and the innermost variables are on one screen, cells and controls readable and big enough', async () => {
        const phone = await launch(engine, { width: 390, height: 844 - 330, touch: true });
        try {
            await phone.open(`${server.url}#bubbleshrink`);
            await settled(phone, 0, ['ended']);
            await stepToComparison(phone, () => phone.click('#step'));
            // The learner scrolls the editor up to the step controls, which
            // stay at the top.
            await phone.evaluate(`scrollBy(0, document.getElementById('editor').getBoundingClientRect().top
                - document.getElementById('step-controls').offsetHeight)`);
            const seen = await phone.evaluate(`(() => {
                const box = (element) => {
                    const { top, bottom, left, right } = element.getBoundingClientRect();
                    return { top, bottom, left, right };
                };
                return {
                    height: innerHeight, width: innerWidth,
                    paused: box(document.querySelector('#editor .cm-pausedLine')), status: box(document.getElementById('status')),
                    step: box(document.getElementById('step')), controls: box(document.getElementById('step-controls')),
                    variables: [...document.querySelectorAll('#frames .frame[data-innermost] > .values > .variable')].map(box),
                };
            })()`);
            assert.ok(inView(seen.status, seen), `the status ${JSON.stringify(seen.status)}`);
            assert.ok(inView(seen.step, seen), `Step ${JSON.stringify(seen.step)}`);
            assert.ok(inView(seen.paused, seen, seen.controls.bottom, seen.status.top), `the paused line ${JSON.stringify(seen.paused)}`);
            assert.ok(seen.variables.length === 4 && seen.variables.every((box) => inView(box, seen, seen.controls.bottom, seen.status.top)),
                `the variables ${JSON.stringify(seen.variables)} between ${seen.controls.bottom} and ${seen.status.top}`);
            // Names in one piece, cells in the screen's width at a readable
            // size, and every control at least 44 × 44 CSS px.
            const { names, cells, wide, small } = await phone.evaluate(`(() => {
                const shown = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
                return {
                    names: [...document.querySelectorAll('#frames .name')].filter((name) => name.getClientRects().length !== 1).map((name) => name.textContent),
                    cells: [...document.querySelectorAll('#frames .cell')].filter((cell) => cell.getBoundingClientRect().right > innerWidth
                        || parseFloat(getComputedStyle(cell).fontSize) < 12).map((cell) => cell.dataset.name),
                    wide: document.documentElement.scrollWidth <= innerWidth,
                    small: [...document.querySelectorAll('button, select')].filter(shown).filter((control) => {
                        const { width, height } = control.getBoundingClientRect();
                        return width < 44 || height < 44;
                    }).map((control) => control.id || control.textContent.trim()),
                };
            })()`);
            assert.deepEqual([names, cells, small], [[], [], []]);
            assert.ok(wide, 'the page is wider than the screen');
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
