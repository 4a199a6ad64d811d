// The page for every visitor, in a browser engine (ENGINE, see driver.mjs),
// served from 127.0.0.1: what a wide screen shows at once, a phone's
// screen with touch, the keyboard alone, what a screen reader is given,
// the terminal's keys (Ctrl-C, Ctrl-U, Ctrl-W, Backspace over characters
// of any width), a link to each program with the back button, and the
// site's icon. Keeps the phone's screenshots in OUTPUT.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
    editorView, engine, openSite, programButton, settled, shown, site, skip, visitOnce,
} from './fixture.mjs';

const { OUTPUT: output } = process.env;
// The site's programs, in the order of the build's list.
const programs = JSON.parse(readFileSync(join(site, 'programs.json'), 'utf8')).map(({ name }) => name);

async function runNumber(browser) {
    return (await browser.evaluate(shown)).run;
}

// Chooses the program and waits until it waits for input (or ends).
async function choose(browser, name, state = 'reading') {
    const previous = await runNumber(browser);
    await browser.click(programButton(name));
    return settled(browser, previous, [state]);
}

// The lines of the manual page, as the page shows it, that the browser
// breaks in two or more.
const rewrappedManualLines = `(() => {
    const text = document.getElementById('manual').firstChild;
    const broken = [];
    let start = 0;
    for (const line of text.data.split('\\n')) {
        const range = document.createRange();
        range.setStart(text, start);
        range.setEnd(text, start + line.length);
        if (line.trim() !== '' && new Set([...range.getClientRects()].filter((rect) => rect.width > 0).map((rect) => Math.round(rect.top))).size > 1) {
            broken.push(line);
        }
        start += line.length + 1;
    }
    return broken;
})()`;

describe(`the page on a wide screen in ${engine}`, { skip }, () => {
    let browser;
    let server;
    let close;
    before(async () => {
        ({ browser, server, close } = await openSite({ window: { width: 1280, height: 800 }, address: '' }));
    });
    after(() => close?.());

    // Whether each element given lies wholly within the first screen.
    const onFirstScreen = (selectors) => browser.evaluate(`${JSON.stringify(selectors)}.map((selector) => {
        const box = document.querySelector(selector).getBoundingClientRect();
        return [selector, box.width > 0 && box.top >= 0 && box.bottom <= innerHeight && box.right <= innerWidth];
    })`);

    test('before any choice, the screen says what to do, and Stop and End the input wait for a program', async () => {
        const seen = await browser.evaluate(shown);
        assert.equal(seen.status, 'Choose a program above: it runs here.');
        assert.deepEqual(await browser.evaluate(`['stop', 'end-input'].map((id) => document.getElementById(id).disabled)`), [true, true]);
        for (const [selector, within] of await onFirstScreen(['#programs', '#terminal', '#status', '#reader [role=tablist]'])) {
            assert.ok(within, `${selector} is not on the first screen`);
        }
    });

    test('a program, its status and its source are on one screen, none of it cut', async () => {
        await choose(browser, 'salestable');
        for (const [selector, within] of await onFirstScreen(['#programs', '#terminal', '#status', '#end-input', '#editor'])) {
            assert.ok(within, `${selector} is not on the first screen`);
        }
        const cut = await browser.evaluate(`(() => {
            const content = document.querySelector('#editor .cm-scroller');
            return { editor: content.scrollWidth > content.clientWidth, page: document.documentElement.scrollWidth > innerWidth };
        })()`);
        assert.deepEqual(cut, { editor: false, page: false });
        // The terminal's 80 columns and the editor's 80, and 25 lines of the
        // source, side by side.
        const sizes = await browser.evaluate(`${editorView}.then((view) => {
            const screen = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
            return {
                terminal: screen.right <= document.getElementById('terminal').getBoundingClientRect().right + 1,
                columns: Math.floor(view.contentDOM.clientWidth / view.defaultCharacterWidth),
                lines: Math.floor(view.scrollDOM.clientHeight / view.defaultLineHeight),
            };
        })`);
        assert.ok(sizes.terminal && sizes.columns >= 80 && sizes.lines >= 25, JSON.stringify(sizes));
    });

    test('the terminal is as wide as its text, and the program buttons are in the text colour', async () => {
        const seen = await browser.evaluate(`(() => {
            const screen = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
            const viewport = document.querySelector('#terminal .xterm-viewport');
            const terminal = document.querySelector('#terminal .xterm').getBoundingClientRect();
            return {
                strip: Math.round(terminal.right - screen.right - (viewport.offsetWidth - viewport.clientWidth)),
                button: getComputedStyle(document.querySelector('#programs button')).color,
                text: getComputedStyle(document.body).color,
            };
        })()`);
        assert.ok(seen.strip <= 2, `a strip of ${seen.strip} px right of the terminal's text`);
        assert.equal(seen.button, seen.text);
    });

    test('a system that prefers a dark scheme gets a dark page and editor', async (t) => {
        if (!browser.emulatesColorScheme()) {
            t.skip(`${engine} is not told the system's scheme here`);
            return;
        }
        // The lightness of each one's background and text, 0 to 255.
        const lightness = `[document.body, document.querySelector('#editor .cm-editor'), document.querySelector('#editor .cm-keyword') ?? document.querySelector('#editor .cm-content')]
            .map((element) => [getComputedStyle(element).backgroundColor, getComputedStyle(element).color])
            .map((colours) => colours.map((colour) => {
                const [r, g, b, a = 1] = colour.match(/[\\d.]+/g).map(Number);
                return a === 0 ? null : Math.round((r + g + b) / 3);
            }))`;
        try {
            await browser.colorScheme('dark');
            const [page, editor, keyword] = await browser.waitFor(lightness, { until: ([page]) => page[0] < 64, what: 'a dark page' });
            assert.ok(page[1] > 192 && editor[0] < 64 && editor[1] > 192 && keyword[1] > 128, JSON.stringify([page, editor, keyword]));
        } finally {
            await browser.colorScheme('light');
        }
        await browser.waitFor(lightness, { until: ([page, editor]) => page[0] > 192 && editor[1] < 64, what: 'a light page again' });
    });

    test('the text size is chosen for the terminal and the editor, and kept', async () => {
        const sizes = `[document.querySelector('#terminal .xterm-rows').style.fontSize || getComputedStyle(document.querySelector('#terminal .xterm-rows')).fontSize,
            getComputedStyle(document.querySelector('#editor .cm-content')).fontSize]`;
        await browser.evaluate(`document.getElementById('text-size').focus()`);
        for (let i = 0; i < 4; ++i) {
            await browser.press('ArrowDown');
        }
        await browser.waitFor(sizes, { until: (seen) => seen[0] === '18px' && seen[1] === '18px', what: '18 px' });
        await browser.click('#stop');  // else leaving the page asks first
        await browser.open('about:blank');
        await browser.open(`${server.url}#salestable`);
        await settled(browser, 0, ['reading']);
        await browser.waitFor(sizes, { until: (seen) => seen[0] === '18px' && seen[1] === '18px', what: '18 px kept' });
        await browser.evaluate(`document.getElementById('text-size').focus()`);
        for (let i = 0; i < 4; ++i) {
            await browser.press('ArrowUp');
        }
        await browser.waitFor(`document.getElementById('text-size').value === 'fit' && localStorage.getItem('textSize') === 'fit'`);
    });

    test('a change says what the first Run fetches, and Reset says what it did', async () => {
        // All that the compiler's folder holds, but its list of files.
        const files = readdirSync(join(site, 'compiler'), { recursive: true }).filter((file) => file !== 'files.json');
        const bytes = files.map((file) => statSync(join(site, 'compiler', file))).filter((stat) => stat.isFile())
            .reduce((sum, stat) => sum + stat.size, 0);
        await choose(browser, 'caseconv');
        await browser.click('#editor .cm-line');
        await browser.type('x');
        await browser.waitFor(`document.getElementById('note').textContent`, {
            until: (text) => text.endsWith(`The first Run of a change fetches the compiler, ${(bytes / 1e6).toFixed(1)} MB, once.`),
            what: 'the size in the note',
        });
        await browser.click('#reset');
        assert.equal((await browser.evaluate(shown)).status,
            "caseconv.cpp is the site's original again: Ctrl-Z in the source undoes the Reset.");
        assert.equal(await browser.evaluate(`localStorage.getItem('source:caseconv')`), null);
    });

    test('nothing moves that the learner did not move', async () => {
        // The boxes of the list, the terminal and the editor, and the
        // page's scroll.
        const layout = `[window.scrollY, ...['#programs', '#terminal', '#editor', '#status'].map((selector) => {
            const box = document.querySelector(selector).getBoundingClientRect();
            return [box.x, box.y, box.width, box.height].map(Math.round).join(' ');
        })]`;
        await browser.click('#stop');  // else leaving the page asks first
        await browser.open('about:blank');
        await browser.open(`${server.url}#floatsum`);
        await settled(browser, 0, ['reading']);
        const atFirst = await browser.evaluate(layout);
        assert.equal(atFirst[0], 0, 'a link scrolls the page');
        await choose(browser, 'salestable');
        assert.deepEqual(await browser.evaluate(layout), atFirst, 'choosing a program moves the page');
        await browser.click('#editor .cm-line');
        await browser.type('x');
        await browser.waitFor(`document.querySelector('#programs button[data-program="salestable"]').dataset.changed === 'true'`);
        assert.deepEqual(await browser.evaluate(layout), atFirst, 'a change moves the page');
        await browser.press('Ctrl+z');
        await browser.waitFor(`localStorage.getItem('source:salestable') === null`);
    });

    test('the source and the manual page are tabs', async () => {
        await browser.click('#manual-tab');
        assert.deepEqual(await browser.evaluate(`[document.getElementById('manual-panel').hidden,
            document.getElementById('source-panel').hidden, /salestable +- /.test(document.getElementById('manual').textContent)]`),
        [false, true, true]);
        assert.deepEqual(await browser.evaluate(rewrappedManualLines), []);
        await browser.click('#source-tab');
        assert.equal(await browser.evaluate(`document.getElementById('source-panel').hidden`), false);
    });

    // The element that has the focus, by the name a test gives it.
    const focused = `(() => {
        const element = document.activeElement;
        if (element.closest('#terminal')) return 'terminal';
        if (element.closest('#editor')) return 'editor';
        return element.dataset.program ?? (element.id || element.tagName.toLowerCase());
    })()`;

    test('Tab reaches every control, and leaves the terminal, as Escape does', async () => {
        // From the first control to the last, the link to the licences:
        // beyond it, the focus would go to the browser's own controls.
        await browser.evaluate(`document.querySelector('#programs button').focus()`);
        const visited = [programs[0]];
        while (visited.at(-1) !== 'a' && visited.length < 30) {
            await browser.press('Tab');
            visited.push(await browser.evaluate(focused));
        }
        const controls = [...programs, 'terminal', 'end-input', 'stop', 'text-size', 'source-tab', 'run-source', 'editor', 'a'];
        for (const control of controls) {
            assert.ok(visited.includes(control), `Tab never reaches ${control}: ${visited.join(', ')}`);
        }
        assert.deepEqual(visited.filter((control) => programs.includes(control)), programs, 'the programs in the order of the build');
        const afterTerminal = visited[visited.indexOf('terminal') + 1];
        assert.equal(afterTerminal, 'end-input');

        const previous = await runNumber(browser);
        await browser.evaluate(`document.querySelector(${JSON.stringify(programButton('caseconv'))}).focus()`);
        // Firefox, driven headless, takes the key but does not press the
        // button with it; a click stands for it there.
        await (engine === 'firefox' ? browser.click(programButton('caseconv')) : browser.press('Enter'));
        await settled(browser, previous, ['reading']);
        assert.equal(await browser.evaluate(focused), 'terminal');
        await browser.press('Escape');
        assert.equal(await browser.evaluate(focused), 'end-input');
        await (engine === 'firefox' ? browser.click('#end-input') : browser.press('Enter'));
        const seen = await settled(browser, previous, ['ended']);
        assert.equal(seen.status, 'caseconv ended with exit status 0');
    });

    test('the status stays as it is while a program answers line after line', async () => {
        const { run } = await choose(browser, 'salestable');
        await browser.evaluate(`(() => {
            window.statusTexts = [];
            new MutationObserver(() => statusTexts.push(document.getElementById('status').textContent))
                .observe(document.getElementById('status'), { childList: true, characterData: true, subtree: true });
        })()`);
        const prompts = (seen) => seen.rows.filter((row) => row.startsWith('Enter salesperson')).length;
        for (const [i, line] of ['2 3 100', '1 1 7', '4 5 9'].entries()) {
            await browser.type(line);
            await browser.press('Enter');
            await browser.waitFor(shown, { until: (seen) => prompts(seen) === i + 2 && seen.state === 'reading', what: `prompt ${i + 2}` });
        }
        assert.deepEqual(await browser.evaluate('statusTexts'), []);
        await browser.type('-13');
        await browser.press('Enter');
        await settled(browser, run - 1, ['ended']);
    });

    test('the tabs follow the arrow keys, and Tab reaches the one selected only', async () => {
        await browser.evaluate(`document.getElementById('source-tab').focus()`);
        await browser.press('ArrowRight');
        const selected = `[document.activeElement.id, document.getElementById('manual-tab').getAttribute('aria-selected'),
            document.getElementById('manual-panel').hidden, document.getElementById('source-tab').tabIndex]`;
        assert.deepEqual(await browser.evaluate(selected), ['manual-tab', 'true', false, -1]);
        await browser.press('ArrowLeft');
        assert.deepEqual(await browser.evaluate(selected), ['source-tab', 'false', true, 0]);
    });

    test('a screen reader is told of the output and the status, and every control has a name', async () => {
        await choose(browser, 'caseconv');
        // The terminal gives its rows to a screen reader a little later.
        await browser.waitFor(`document.querySelector('#terminal .xterm-accessibility-tree').textContent`, {
            until: (text) => text.includes('Enter a string:'), what: 'the prompt in the accessibility tree',
        });
        const given = await browser.evaluate(`({
            status: document.getElementById('status').getAttribute('role'),
            unnamed: [...document.querySelectorAll('button, a, [role=tab]')]
                .filter((control) => !control.hidden && (control.getAttribute('aria-label') ?? control.textContent).trim() === '')
                .map((control) => control.outerHTML),
            editor: document.querySelector('#editor [contenteditable]').getAttribute('aria-label'),
            terminal: document.querySelector('#terminal textarea').getAttribute('aria-label') !== null,
        })`);
        assert.equal(given.status, 'status');
        // Only the program's text, none of the page's from before.
        assert.ok(!(await browser.evaluate(`document.querySelector('#terminal .xterm-accessibility-tree').textContent`)).includes('Choose'));
        // Each program's button names its technique, and its summary describes it.
        const buttons = await browser.evaluate(`[...document.querySelectorAll('#programs button')].map((button) => ({
            technique: button.querySelector('.technique')?.textContent ?? '',
            description: document.getElementById(button.getAttribute('aria-describedby'))?.textContent ?? '',
        }))`);
        assert.equal(buttons.length, 8);
        for (const { technique, description } of buttons) {
            assert.match(description, /^[A-Z].*\.$/);
            assert.ok(technique.length > 5, JSON.stringify(buttons));
        }
        assert.equal(new Set(buttons.map(({ technique }) => technique)).size, 8);
        assert.equal(await browser.evaluate('document.title'), 'caseconv \u2013 Console programs');
        assert.deepEqual(given.unnamed, []);
        assert.equal(given.editor, 'Source of caseconv.cpp');
        assert.ok(given.terminal);
    });

    // caseconv's answer to a line, as the terminal shows it.
    const answerRows = (line) => [`Enter a string: ${line}`, '', '', `        In uppercase: ${line.toUpperCase()}`];

    // Each case: what is typed and pressed at caseconv's prompt, and the
    // line that the program then reads and the screen shows.
    const keyCases = [
        { name: 'Ctrl-U takes back the line, Ctrl-W a word', keys: ['junk', 'Ctrl+u', 'Hello, big ', 'Ctrl+w', 'World 42'], line: 'Hello, World 42' },
        // Browsers keep Ctrl-W for closing the tab: these two are the page's.
        { name: 'Ctrl-Backspace and Alt-Backspace take back a word', keys: ['Hello, big ', 'Ctrl+Backspace', 'bad ', 'Alt+Backspace', 'World'], line: 'Hello, World' },
        { name: 'Backspace takes back both columns of a wide character', keys: ['日本', 'Backspace', 'Backspace', 'ok'], line: 'ok' },
        { name: 'Backspace takes back a letter with its combining accent', keys: ['ab', 'e\u0301', 'Backspace', 'c'], line: 'abc' },
        // Typed keys are UTF-16 units in some drivers: the emoji is pasted.
        { name: 'Backspace takes back an emoji with its modifier', keys: [{ paste: 'x\u{1f44d}\u{1f3fd}' }, 'Backspace', 'y'], line: 'xy' },
    ];
    for (const { name, keys, line } of keyCases) {
        test(name, async () => {
            const { run } = await choose(browser, 'caseconv');
            for (const key of keys) {
                if (key.paste !== undefined) {
                    await browser.paste(key.paste);
                } else {
                    await (/^((Ctrl|Alt)\+.+|Backspace)$/.test(key) ? browser.press(key) : browser.type(key));
                }
            }
            await browser.press('Enter');
            const seen = await settled(browser, run - 1, ['ended']);
            assert.deepEqual(seen.rows.slice(1, 5), answerRows(line));
        });
    }

    // Text from a phone's keyboard, an input method or dictation, a
    // character at a time: the screen reader mode stays on.
    for (const how of ['inserted', 'composed', 'key229']) {
        for (const gap of [0, 50, 150]) {
            test(`text ${how}, ${gap} ms between characters, arrives exactly`, async (t) => {
                if (!browser.sendsText()) {
                    t.skip(`${engine} is not driven with text of that kind`);
                    return;
                }
                const { run } = await choose(browser, 'salestable');
                for (const line of ['2 3 100', '1 1 7']) {
                    await browser.sendText(line, how, gap);
                    await browser.press('Enter');
                }
                await browser.sendText('-13', how, gap);
                await browser.press('Enter');
                const seen = await settled(browser, run - 1, ['ended']);
                assert.match(seen.rows.find((row) => row.startsWith('Product 1')), /^Product 1 \(\$\): +7 +0 +0 +0 +│ +7$/);
                assert.match(seen.rows.find((row) => row.startsWith('Product 3')), /^Product 3 \(\$\): +0 +100 +0 +0 +│ +100$/);
                assert.equal(await browser.evaluate(`document.querySelector('#terminal .xterm-accessibility-tree') !== null`), true);
            });
        }
    }

    test('Ctrl-C and Ctrl-Shift-C copy the text selected, and the program goes on', async () => {
        const { run } = await choose(browser, 'caseconv');
        await browser.evaluate(`(() => {
            window.copied = [];
            document.addEventListener('copy', (event) => copied.push(event.clipboardData.getData('text/plain')));
        })()`);
        for (const keys of ['Ctrl+c', 'Ctrl+Shift+c']) {
            // Across the prompt's first words, on the terminal's second row.
            await browser.drag('#terminal .xterm-rows > div:nth-child(2)', [0.002, 0.5], [0.12, 0.5]);
            await browser.evaluate(`document.querySelector('#terminal textarea').focus()`);
            await browser.press(keys);
        }
        const copied = await browser.evaluate('copied');
        assert.equal(copied.length, 2, JSON.stringify(copied));
        for (const text of copied) {
            assert.ok(text.length >= 5 && 'Enter a string:'.startsWith(text), JSON.stringify(copied));
        }
        const seen = await browser.evaluate(shown);
        assert.deepEqual([seen.run, seen.state], [run, 'reading']);
    });

    test('Ctrl-C without a selection stops the program with status 130, as at a terminal', async () => {
        const { run } = await choose(browser, 'caseconv');
        await browser.type('half a line');
        await browser.press('Ctrl+c');
        const seen = await settled(browser, run - 1, ['ended']);
        assert.equal(seen.status, 'caseconv stopped (exit status 130)');
        assert.equal(seen.rows[1], 'Enter a string: half a line^C');
        const again = await runNumber(browser);
        await browser.click('#again');
        await settled(browser, again, ['reading']);
    });

    test('leaving the page while a program runs asks first, and not once it has ended', async () => {
        const leaving = `(() => {
            const event = new Event('beforeunload', { cancelable: true });
            dispatchEvent(event);
            return event.defaultPrevented;
        })()`;
        const { run } = await choose(browser, 'caseconv');
        assert.equal(await browser.evaluate(leaving), true);
        await browser.click('#end-input');
        await settled(browser, run - 1, ['ended']);
        assert.equal(await browser.evaluate(leaving), false);
    });

    test('each program has a link of its own, and the back button goes back', async () => {
        await browser.open(server.url);
        await choose(browser, 'salestable');
        await choose(browser, 'caseconv');
        assert.equal(await browser.evaluate('location.hash'), '#caseconv');
        let previous = await runNumber(browser);
        await browser.evaluate('history.back()');
        let seen = await settled(browser, previous, ['reading']);
        assert.match(seen.status, /^salestable /);
        const pressed = `document.querySelector(${JSON.stringify(programButton('salestable'))}).getAttribute('aria-pressed')`;
        assert.equal(await browser.evaluate(pressed), 'true');
        // Back to the page as it was before any choice: the program ends.
        previous = seen.run;
        await browser.evaluate('history.back()');
        seen = await browser.waitFor(shown, { until: (now) => now.run === previous && now.state === 'ended', what: 'salestable to end' });
        assert.equal(await browser.evaluate('location.hash'), '');

        await browser.open('about:blank');
        await browser.open(`${server.url}#floatsum`);
        seen = await settled(browser, 0, ['reading']);
        assert.match(seen.status, /^floatsum /);
    });

    test('Ctrl-Enter in the terminal runs again, and Enter on Step leaves the terminal to the program and steps again', async (t) => {
        let seen = await choose(browser, 'caseconv');
        await browser.click('#run-source');
        seen = await settled(browser, seen.run, ['reading']);
        assert.equal(await browser.evaluate(`document.activeElement.closest('#terminal') !== null`), true);
        await browser.press('Ctrl+Enter');
        seen = await settled(browser, seen.run, ['reading']);
        if (engine === 'firefox') {
            // Its window never has the system's focus, headless, and a
            // focused button then takes no Enter.
            t.skip('headless Firefox does not press a focused button on Enter');
            return;
        }
        await browser.evaluate(`document.getElementById('step').focus()`);
        await browser.press('Enter');
        await browser.waitFor(`document.getElementById('status').dataset.state`, { until: (state) => state === 'paused', what: 'the pause' });
        assert.equal(await browser.evaluate(`document.activeElement.closest('#terminal')`), null);
        // Step, disabled while the program ran on, has the focus again, and
        // the next Enter steps on.
        assert.equal(await browser.evaluate('document.activeElement.id'), 'step');
        const pauses = await browser.evaluate(`Number(document.getElementById('variables').dataset.pauses)`);
        await browser.press('Enter');
        await browser.waitFor(`Number(document.getElementById('variables').dataset.pauses)`, { until: (count) => count > pauses, what: 'the next pause' });
        await browser.click('#stop');
        await settled(browser, seen.run, ['ended']);
    });

    test('an address that names no program says so, and leaves the page at work', async () => {
        const cases = [
            { address: 'index.html#%', status: 'No program is named %: choose one above.' },
            { address: '#nosuch?source=abc', status: 'No program is named nosuch: choose one above.' },
            { address: '#CaseConv?source=abc', status: 'No program is named CaseConv: the page has caseconv.' },
        ];
        for (const { address, status } of cases) {
            await browser.open('about:blank');
            await browser.open(`${server.url}${address}`);
            await browser.waitFor(`document.getElementById('status').textContent`, { until: (text) => text === status, what: status });
        }
        // The page that the broken escape opened has its offline worker,
        // its keys and Stop.
        await browser.open('about:blank');
        await browser.open(`${server.url}index.html#%`);
        await browser.waitFor(`navigator.serviceWorker.ready.then((registration) => registration.active !== null)`,
            { what: 'the service worker' });
        let { run } = await choose(browser, 'caseconv');
        await browser.type('ab');
        await browser.press('Enter');
        let seen = await settled(browser, run - 1, ['ended']);
        assert.equal(seen.rows[4], '        In uppercase: AB');
        ({ run } = await choose(browser, 'floatsum'));
        await browser.click('#end-input');
        seen = await settled(browser, run - 1, ['ended']);
        assert.equal(seen.status, 'floatsum ended with exit status 0');
        ({ run } = await choose(browser, 'salestable'));
        await browser.click('#stop');
        seen = await settled(browser, run - 1, ['ended']);
        assert.equal(seen.status, 'salestable stopped (exit status 130)');
    });

    test('the page\'s text is in the fonts that the site holds', async () => {
        const fonts = await browser.evaluate(`document.fonts.ready.then(() => ({
            faces: [...document.fonts].filter((face) => face.status === 'loaded').map((face) => face.family.replaceAll('"', '')),
            terminal: getComputedStyle(document.querySelector('#terminal .xterm-rows')).fontFamily,
            editor: getComputedStyle(document.querySelector('#editor .cm-content')).fontFamily,
            page: getComputedStyle(document.getElementById('status')).fontFamily,
        }))`);
        assert.ok(fonts.faces.includes('DejaVu Mono') && fonts.faces.includes('Noto Sans'), JSON.stringify(fonts));
        for (const [where, family] of [['terminal', 'DejaVu Mono'], ['editor', 'DejaVu Mono'], ['page', 'Noto Sans']]) {
            assert.match(fonts[where], new RegExp(`^"?${family}"?,`), where);
        }
    });

    test('a kept change with the compiler not yet fetched: the status and the note say that the original runs', async () => {
        await browser.evaluate(`localStorage.setItem('source:caseconv', '// my change\\n')`);
        await browser.open('about:blank');
        await browser.open(`${server.url}#caseconv`);
        const seen = await settled(browser, 0, ['reading']);
        assert.equal(seen.status, 'caseconv (original) waits for input');
        assert.equal(await browser.evaluate(`document.getElementById('note').textContent`),
            'The original runs: Run compiles your change and runs it.');
        await browser.evaluate(`localStorage.removeItem('source:caseconv')`);
    });

    test('the site has an icon of its own', async () => {
        const icon = await browser.evaluate(`fetch(document.querySelector('link[rel=icon]').href).then((response) => response.ok)`);
        assert.ok(icon);
    });
});

describe(`the page on a phone in ${engine}`, { skip }, () => {
    let browser;
    let close;
    before(async () => {
        ({ browser, close } = await openSite({ window: { width: 390, height: 844, touch: true }, address: '' }));
    });
    after(() => close?.());

    test('all 80 columns show without scrolling sideways', async () => {
        const seen = await choose(browser, 'salestable');
        assert.equal(seen.rows[1], 'Enter salesperson no, product no, total cash earned (enter -13 to exit):');
        const sizes = await browser.evaluate(`(() => {
            const screen = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
            return { right: screen.right, width: innerWidth, page: document.documentElement.scrollWidth };
        })()`);
        assert.ok(sizes.right <= sizes.width, `the terminal reaches ${sizes.right} of ${sizes.width} px`);
        assert.ok(sizes.page <= sizes.width, `the page is ${sizes.page} px wide`);
        await browser.screenshot(join(output, `phone-prompt-${engine}.png`));
    });

    test('the manual page keeps its own lines', async () => {
        await choose(browser, 'ncompare');
        await browser.click('#manual-tab');
        await browser.waitFor(`document.getElementById('manual').textContent.startsWith('NCOMPARE')`);
        assert.deepEqual(await browser.evaluate(rewrappedManualLines), []);
        await browser.click('#source-tab');
    });

    test('End in the source goes to the end of a line that wraps', async () => {
        await choose(browser, 'salestable');
        // The cursor at the start of the longest line, which wraps.
        const line = await browser.evaluate(`${editorView}.then((view) => {
            let longest = view.state.doc.line(1);
            for (let i = 2; i <= view.state.doc.lines; ++i) {
                const line = view.state.doc.line(i);
                longest = line.length > longest.length ? line : longest;
            }
            // In view, as a person sees it, on the screen and in the editor.
            view.dom.scrollIntoView({ block: 'start' });
            view.dispatch({ selection: { anchor: longest.from }, scrollIntoView: true });
            view.focus();
            const rows = view.coordsAtPos(longest.to).top > view.coordsAtPos(longest.from).bottom;
            return { number: longest.number, to: longest.to, rows };
        })`);
        assert.ok(line.rows, 'the longest line does not wrap');
        await browser.press('End');
        assert.equal(await browser.evaluate(`${editorView}.then((view) => view.state.selection.main.head)`), line.to);
        await browser.evaluate('scrollTo(0, 0)');
    });

    test('the help names the buttons that a phone has, not keys it lacks', async () => {
        const help = await browser.evaluate(`[...document.querySelectorAll('#run .keys, #run .keys-touch')]
            .filter((p) => p.checkVisibility?.() ?? p.offsetParent !== null).map((p) => p.textContent).join(' ')`);
        assert.match(help, /buttons/);
        assert.doesNotMatch(help, /Ctrl|Tab|Escape/);
    });

    test('the buttons give the keys that a phone keyboard may lack', async () => {
        const { run } = await choose(browser, 'floatsum');
        // Each line once the program has asked for it.
        const prompted = (number) => browser.waitFor(shown, {
            until: (seen) => seen.rows.includes(`Enter ${number}. float value:`), what: `prompt ${number}`,
        });
        await prompted(1);
        await browser.type('1.255');
        await browser.click('.key[data-key="\\7f"]');
        await browser.click('.key[data-key="\\d"]');
        await prompted(2);
        await browser.type('2');
        await browser.click('.key[data-key="\\d"]');
        await prompted(3);
        await browser.click('#end-input');
        const seen = await settled(browser, run - 1, ['ended']);
        assert.deepEqual(seen.rows.slice(1, 8), ['Enter 1. float value: 1.25', '', 'Enter 2. float value: 2', '',
            'Enter 3. float value:', '', 'The sum of all: 3.2500']);
        await browser.screenshot(join(output, `phone-report-${engine}.png`));
    });
});

describe(`the page offline after one visit in ${engine}`, { skip }, () => {
    let opened;
    before(async () => {
        opened = await openSite();
    });
    after(() => opened?.close());

    test('with the site out of reach, the page reloads and runs a program not opened before', async () => {
        const { browser, server } = opened;
        await visitOnce(browser, `${server.url}#caseconv`);
        server.close();
        await browser.open('about:blank');
        await browser.open(`${server.url}#caseconv`);
        await settled(browser, 0, ['reading']);
        await choose(browser, 'floatsum');
        const seen = await browser.waitFor(shown, { until: ({ rows }) => rows.includes('Enter 1. float value:'), what: 'the prompt' });
        assert.equal(seen.status, 'floatsum waits for input');
        assert.match(await browser.evaluate(`document.getElementById('manual').textContent`), /^FLOATSUM/);
    });
});
