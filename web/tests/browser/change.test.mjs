// What a learner does with a change beside Run, in a browser engine
// (ENGINE, see driver.mjs), from a copy of the site served on 127.0.0.1:
// Check on the program as it is, on a change that breaks two cases and on
// one that never ends for one case; a link to a change made, opened in a
// fresh profile and kept, and a damaged one; Download, and Open from the
// chooser and by a drop, with the files that are refused.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { addressOf } from '../../site/change/address.js';
import { encodeSource } from '../../site/change/share.js';
import { launch } from './driver.mjs';
import {
    compileTimeout, editorView, engine, openSite, programButton, settled, shown, site, skip, source,
} from './fixture.mjs';

const original = readFileSync(join(source, 'caseconv', 'caseconv.cpp'), 'utf8');
const casesOf = (name) => JSON.parse(readFileSync(join(site, 'cases', `${name}.json`), 'utf8'));
const caseCount = casesOf('caseconv').length;

const editorText = `${editorView}.then((view) => view.state.doc.toString())`;
const kept = `localStorage.getItem('source:caseconv')`;
const message = `document.querySelector('#change-message').textContent`;
const visible = (id) => `!document.getElementById('${id}').hidden`;

// What the check shows: its summary, the status line, and each case that
// did not pass, with its reason, its input, and the marked lines of its
// screens.
const checkShown = `(() => {
    const panel = document.querySelector('#check-results');
    return {
        check: Number(panel.dataset.check ?? 0),
        summary: document.querySelector('#check-summary')?.textContent,
        status: document.querySelector('#status').textContent,
        cases: [...panel.querySelectorAll('.case')].map((report) => ({
            name: report.dataset.case,
            text: report.textContent,
            input: report.querySelector('.input')?.textContent ?? null,
            expected: report.querySelector('.expected .first-difference')?.textContent ?? null,
            actual: report.querySelector('.actual .first-difference')?.textContent ?? null,
        })),
    };
})()`;

describe(`checking, sharing and saving a change in ${engine}`, { skip }, () => {
    let browser;
    let folder;
    let close;
    before(async () => {
        ({ browser, folder, close } = await openSite({ copy: true, address: '#caseconv' }));
        await settled(browser, 0, ['reading']);
    });
    after(() => close?.());

    async function edit(from, to, inBrowser = browser) {
        const done = await inBrowser.evaluate(`${editorView}.then((view) => {
            const at = view.state.doc.toString().indexOf(${JSON.stringify(from)});
            if (at >= 0) {
                view.dispatch({ changes: { from: at, to: at + ${from.length}, insert: ${JSON.stringify(to)} } });
            }
            return at >= 0;
        })`);
        assert.ok(done, `the source has no ${from}`);
    }

    async function check() {
        const { check: before } = await browser.evaluate(checkShown);
        await browser.click('#check');
        return browser.waitFor(checkShown, {
            until: (seen) => seen.check > before && seen.status === seen.summary,
            what: 'the check to end',
            timeout: compileTimeout,
        });
    }

    test('each program as it is gives the expected screen in every case', async () => {
        for (const name of process.env.PROGRAMS.split(',')) {
            const count = casesOf(name).length;
            await browser.click(programButton(name));
            await browser.waitFor(`document.querySelector('#source-tab').textContent === '${name}.cpp'`,
                { what: `${name}'s source` });
            const seen = await check();
            assert.equal(seen.summary, `${count} of ${count} cases give the expected screen`, name);
            assert.deepEqual(seen.cases, []);
        }
        const { run } = await browser.evaluate(shown);
        await browser.click(programButton('caseconv'));
        await settled(browser, run, ['reading']);
    });

    test('a change that breaks two cases shows both, with their first differing lines', async () => {
        const upper = "if (*c >= 'a' && *c <= 'z') {";
        await edit(upper, "if (*c >= 'a' && *c <= 'z' && *c != 'e') {");
        const seen = await check();
        assert.equal(seen.summary, `${caseCount - 2} of ${caseCount} cases give the expected screen`);
        assert.deepEqual(seen.cases.map(({ name }) => name).sort(), ['crlf-line', 'mixed-text']);
        const mixed = seen.cases.find(({ name }) => name === 'mixed-text');
        assert.equal(mixed.input, 'Hello, World 42\n');
        assert.equal(mixed.expected, '▶ \tIn uppercase: HELLO, WORLD 42');
        assert.equal(mixed.actual, '▶ \tIn uppercase: HeLLO, WORLD 42');
        assert.match(mixed.text, /The screens differ first at line 4, marked ▶\./);
        await edit("if (*c >= 'a' && *c <= 'z' && *c != 'e') {", upper);
    });

    test('a check says which source it is for, and once that changes, that it may no longer hold', async () => {
        const upper = "if (*c >= 'a' && *c <= 'z') {";
        const broken = "if (*c >= 'a' && *c <= 'y') {";
        const said = `({ for: document.getElementById('check-for').textContent, stale: !document.getElementById('check-stale').hidden })`;
        await edit(upper, broken);
        let seen = await check();
        assert.notEqual(seen.summary, `${caseCount} of ${caseCount} cases give the expected screen`);
        assert.deepEqual(await browser.evaluate(said), { for: 'For caseconv.cpp as you changed it.', stale: false });
        // Mended, and run: the failures shown are no longer true.
        await edit(broken, upper);
        await browser.waitFor(said, { until: ({ stale }) => stale, what: 'the check marked stale' });
        const { run } = await browser.evaluate(shown);
        await browser.click('#run-source');
        await settled(browser, run, ['reading']);
        assert.equal((await browser.evaluate(said)).stale, true);
        seen = await check();
        assert.equal(seen.summary, `${caseCount} of ${caseCount} cases give the expected screen`);
        assert.deepEqual(await browser.evaluate(said), { for: 'For caseconv.cpp as the site has it.', stale: false });
        // Another program shown: the check was not of it.
        await browser.click(programButton('floatsum'));
        await browser.waitFor(said, { until: ({ stale }) => stale, what: 'the check marked stale for floatsum' });
        await browser.click(programButton('caseconv'));
        await browser.waitFor(`document.querySelector('#source-tab').textContent === 'caseconv.cpp'`, { what: "caseconv's source" });
        assert.equal((await browser.evaluate(said)).stale, false);
        await browser.waitFor(`document.getElementById('status').textContent === 'caseconv waits for input'`);
    });

    test('a screen longer than the expected one differs, a case skipped is not counted, and wide screens show whole', async () => {
        // The site's cases of salestable, the first expecting a line less than
        // the program writes, the second in a character set that the page lacks.
        const cases = casesOf('salestable');
        const screen = Buffer.from(cases[0].output, 'base64').toString();
        cases[0].output = Buffer.from(screen.slice(0, screen.lastIndexOf('\n', screen.length - 2) + 1)).toString('base64');
        cases[1].locale = 'en_US.IBM437';
        writeFileSync(join(folder, 'cases', 'salestable.json'), JSON.stringify(cases));
        const { run } = await browser.evaluate(shown);
        await browser.click(programButton('salestable'));
        await settled(browser, run, ['reading']);
        try {
            const seen = await check();
            assert.equal(seen.summary, `${cases.length - 2} of ${cases.length - 1} cases give the expected screen`);
            assert.deepEqual(seen.cases.map(({ name }) => name), [cases[0].name]);
            assert.match(await browser.evaluate(`document.querySelector('#check-results .skipped').textContent`),
                new RegExp(`^Skipped, not counted: ${cases[1].name}, as it runs in the locale en_US.IBM437`));
            // Both screens are readable whole, none of the report's columns cut.
            assert.deepEqual(await browser.evaluate(`[...document.querySelectorAll('#check-results .sides pre')]
                .filter((shownScreen) => shownScreen.scrollWidth > shownScreen.clientWidth).map(({ className }) => className)`), []);
        } finally {
            writeFileSync(join(folder, 'cases', 'salestable.json'), JSON.stringify(casesOf('salestable')));
            await browser.click(programButton('caseconv'));
            await browser.waitFor(`document.getElementById('status').textContent === 'caseconv waits for input'`);
        }
    });

    test('a case that never ends is shown as such, and the others are checked', async () => {
        const loop = 'for (volatile unsigned spin = 0; *c == \'{\'; spin = spin + 1) {\n        }\n        ';
        await edit("if (*c >= 'a'", `${loop}if (*c >= 'a'`);
        const seen = await check();
        assert.equal(seen.summary, `${caseCount - 1} of ${caseCount} cases give the expected screen`);
        assert.deepEqual(seen.cases.map(({ name }) => name), ['letter-boundaries']);
        assert.match(seen.cases[0].text, /It did not end within 10 s: it was stopped\./);
        await edit(loop, '');
        assert.equal(await browser.evaluate(editorText), original);
    });

    test('a change that does not compile is not checked, and says so', async () => {
        await edit('return console::finish();', 'return console::finish()');
        const seen = await check();
        assert.equal(seen.summary, 'caseconv.cpp does not compile, so it cannot be checked: Run shows why.');
        assert.deepEqual(seen.cases, []);
        await edit('return console::finish()', 'return console::finish();');
        await browser.waitFor(`!document.getElementById('check-stale').hidden`, { what: 'the check marked stale' });
    });

    test('a link carries the change to a fresh profile, where it runs, and is kept as the change there', async () => {
        await edit('Enter a string: ', 'Type a line: ');
        const changed = await browser.evaluate(editorText);
        await browser.click('#share');
        const link = await browser.waitFor(`${visible('share-link')} && document.getElementById('share-link').value`,
            { until: Boolean, what: 'the link to be shown' });
        assert.match(link, /#caseconv\?source=[A-Za-z0-9_-]+$/);
        // The message comes once the clipboard has taken the link, or refused it.
        await browser.waitFor(message, {
            until: (text) => ['; it is on the clipboard.', '. The browser did not let the page put it on the clipboard: copy it from there.']
                .some((end) => text === `The link below carries your change of caseconv${end}`),
            what: "Share's message",
        });
        // The same link cut short, and with a character of its source changed.
        const data = link.split('?source=')[1];
        const at = link.length - Math.floor(data.length / 2);
        const damagedLinks = [link.slice(0, -6), link.slice(0, at) + (link[at] === 'A' ? 'B' : 'A') + link.slice(at + 1)];

        const fresh = await launch(engine);
        try {
            // A cut or damaged link: a message, and the program as this
            // browser has it.
            let seen;
            for (const damaged of damagedLinks) {
                await fresh.open('about:blank');
                await fresh.open(damaged);
                seen = await settled(fresh, 0, ['reading']);
                assert.equal(seen.rows[1], 'Enter a string:');
                assert.match(await fresh.evaluate(message), /^The link to caseconv is cut or damaged/);
                assert.equal(await fresh.evaluate(editorText), original);
                assert.equal(await fresh.evaluate(visible('shared')), false);
            }

            // The link itself: the shared source, compiled and run, kept
            // nowhere, not even when it is edited.
            await fresh.open('about:blank');
            await fresh.open(link);
            seen = await settled(fresh, 0, ['reading', 'failed'], compileTimeout);
            assert.equal(seen.rows[1], 'Type a line:');
            assert.equal(await fresh.evaluate(editorText), changed);
            assert.equal(await fresh.evaluate(visible('shared')), true);
            await edit('Type a line: ', 'Your line: ', fresh);
            assert.equal(await fresh.evaluate(kept), null);
            await fresh.click('#keep');
            assert.equal(await fresh.evaluate(kept), changed.replace('Type a line: ', 'Your line: '));
            assert.equal(await fresh.evaluate(visible('shared')), false);
            assert.equal(await fresh.evaluate('location.hash'), '#caseconv');
            assert.equal(await fresh.evaluate(`document.querySelector('${programButton('caseconv')}').dataset.changed`), 'true');

            // Another link: Keep asks before it replaces the change kept.
            const other = original.replace('Enter a string: ', 'Another line: ');
            await fresh.open('about:blank');
            await fresh.open(`${link.split('#')[0]}${addressOf('caseconv', await encodeSource(other))}`);
            await fresh.waitFor(visible('shared'), { what: 'the shared source' });
            assert.equal(await fresh.evaluate(editorText), other);
            await fresh.click('#keep');
            assert.equal(await fresh.evaluate(visible('replace-question')), true);
            await fresh.click('#not-replace');
            assert.equal(await fresh.evaluate(kept), changed.replace('Type a line: ', 'Your line: '));
            await fresh.click('#keep');
            await fresh.click('#replace');
            assert.equal(await fresh.evaluate(kept), other);

            // Choosing another program leaves a shared source, kept nowhere.
            await fresh.open('about:blank');
            await fresh.open(link);
            await fresh.waitFor(visible('shared'), { what: 'the shared source' });
            await fresh.click(programButton('floatsum'));
            const floatsum = readFileSync(join(source, 'floatsum', 'floatsum.cpp'), 'utf8');
            await fresh.waitFor(`${editorText}.then((text) => text === ${JSON.stringify(floatsum)})`, { what: 'floatsum\'s source' });
            await fresh.waitFor(`/floatsum +- /.test(document.getElementById('manual').textContent)`, { what: 'floatsum\'s manual page' });
            assert.equal(await fresh.evaluate(visible('shared')), false);
            assert.equal(await fresh.evaluate(kept), other);
            assert.equal(await fresh.evaluate(`localStorage.getItem('source:floatsum')`), null);
        } finally {
            await fresh.close();
        }
        await edit('Type a line: ', 'Enter a string: ');
    });

    // Gives a file to the page as the chooser does, or drops it on the
    // editor.
    const give = (how, name, bytes) => browser.evaluate(`(() => {
        const files = new DataTransfer();
        files.items.add(new File([${bytes}], ${JSON.stringify(name)}));
        if (${JSON.stringify(how)} === 'chooser') {
            const chooser = document.getElementById('open-file');
            chooser.files = files.files;
            chooser.dispatchEvent(new Event('change', { bubbles: true }));
        } else {
            document.querySelector('#editor .cm-content').dispatchEvent(
                new DragEvent('drop', { dataTransfer: files, bubbles: true, cancelable: true }));
        }
    })()`);

    test('Download saves the source in the editor as the program\'s own file', async () => {
        await edit('Enter a string: ', 'Saved line: ');
        await browser.evaluate(`document.addEventListener('click', (event) => {
            const link = event.target.closest?.('a[download]');
            if (link) {
                event.preventDefault();
                window.downloaded = fetch(link.href).then((response) => response.text())
                    .then((text) => ({ name: link.download, text }));
            }
        }, true)`);
        await browser.click('#download');
        const file = await browser.waitFor('window.downloaded ?? null', { until: Boolean, what: 'the download' });
        assert.deepEqual(file, { name: 'caseconv.cpp', text: await browser.evaluate(editorText) });
        assert.equal(await browser.evaluate(message), 'Downloaded the source in the editor as caseconv.cpp.');
    });

    test('Open and a drop load a text file as the change; a file too large or not text is refused', async () => {
        for (const how of ['chooser', 'drop']) {
            const opened = `// opened by the ${how}\n${original.replace('Enter a string: ', 'Opened line: ')}`;
            await give(how, 'mine.cpp', JSON.stringify(opened));
            await browser.waitFor(`${message} === 'Opened mine.cpp in the editor as your change of caseconv (Ctrl-Z takes it back).'`,
                { what: `the file opened by the ${how}` });
            assert.equal(await browser.evaluate(editorText), opened);
            assert.equal(await browser.evaluate(kept), opened);

            await give(how, 'big.cpp', `'x'.repeat(1024 * 1024 + 1)`);
            await browser.waitFor(`${message} === 'big.cpp is larger than 1 MB: it is not opened, and the editor keeps its source.'`,
                { what: `the large file refused by the ${how}` });
            await give(how, 'image.cpp', 'new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d])');
            await browser.waitFor(`${message} === 'image.cpp is not a text file: it is not opened, and the editor keeps its source.'`,
                { what: `the binary file refused by the ${how}` });
            assert.equal(await browser.evaluate(editorText), opened);
        }
        // The file opened last is an edit that Ctrl-Z takes back alone.
        await browser.evaluate(`${editorView}.then((view) => view.focus())`);
        await browser.press('Ctrl+z');
        assert.equal(await browser.evaluate(editorText),
            `// opened by the chooser\n${original.replace('Enter a string: ', 'Opened line: ')}`);
        await browser.click('#reset');
        assert.equal(await browser.evaluate(editorText), original);
    });

    test('Open refuses a text with a NUL byte, and reads one in Latin-1 as such, saying so', async () => {
        await give('chooser', 'nul.cpp', 'new TextEncoder().encode("int main() {}\\0\\n")');
        await browser.waitFor(`${message} === 'nul.cpp is not a text file: it is not opened, and the editor keeps its source.'`,
            { what: 'the file with a NUL byte refused' });
        assert.equal(await browser.evaluate(editorText), original);
        await give('chooser', 'latin.cpp', `new Uint8Array([...new TextEncoder().encode('// caf'), 0xe9, 0x0a])`);
        await browser.waitFor(`${message} === 'Opened latin.cpp in the editor as your change of caseconv (Ctrl-Z takes it back). `
            + `It is not UTF-8: it was read as Windows-1252 (Latin-1), and is kept as UTF-8; check its accented letters.'`,
        { what: 'the Latin-1 file opened' });
        assert.equal(await browser.evaluate(editorText), '// caf\u00e9\n');
        await browser.click('#reset');
    });
});
