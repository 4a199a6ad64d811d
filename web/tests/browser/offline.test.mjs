// The page after one visit, in a browser engine (ENGINE, see driver.mjs):
// with the site out of reach, what the service worker kept runs, steps and
// checks a built program, opens at the link form index.html#NAME, and a
// change that would need the compiler says why it is not compiled; with
// the site in reach, a file changed there since the visit is the one the
// page gets.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
    editorView, engine, openSite, programButton, settled, shown, site, skip, visitOnce,
} from './fixture.mjs';

const casesOf = (name) => JSON.parse(readFileSync(join(site, 'cases', `${name}.json`), 'utf8'));
const manual = `document.getElementById('manual').textContent`;

// Chooses the program and waits until it waits for input, or ends.
async function choose(browser, name, states = ['reading']) {
    const { run } = await browser.evaluate(shown);
    await browser.click(programButton(name));
    return settled(browser, run, states);
}

describe(`the page offline after one visit in ${engine}`, { skip }, () => {
    let opened;
    before(async () => {
        opened = await openSite();
        await visitOnce(opened.browser, `${opened.server.url}#caseconv`);
        opened.server.close();
    });
    after(() => opened?.close());

    test('without a reload, the page runs a program not opened before', async () => {
        const { browser } = opened;
        const seen = await choose(browser, 'floatsum');
        assert.ok(seen.rows.includes('Enter 1. float value:'), seen.rows.join('\n'));
        assert.equal(seen.status, 'floatsum waits for input');
        await browser.waitFor(`${manual}.startsWith('FLOATSUM')`, { what: "floatsum's manual page" });
    });

    test('Step pauses a built program, and Check checks it', async () => {
        const { browser } = opened;
        await choose(browser, 'bubbleshrink', ['ended']);
        const { run } = await browser.evaluate(shown);
        await browser.click('#step');
        const paused = await settled(browser, run, ['paused', 'ended']);
        assert.match(paused.status, /paused at line \d+/);
        await browser.click('#stop');
        await settled(browser, run, ['ended']);

        const count = casesOf('bubbleshrink').length;
        await browser.click('#check');
        const summary = await browser.waitFor(`document.getElementById('check-summary')?.textContent`, {
            until: (text) => / cases give the expected screen$|failed/.test(text ?? ''), what: 'the check to end',
        });
        assert.equal(summary, `${count} of ${count} cases give the expected screen`);
    });

    test('a change that needs the compiler, never fetched, says so, and stays as it is', async () => {
        const { browser } = opened;
        await choose(browser, 'caseconv');
        await browser.evaluate(`${editorView}.then((view) => {
            const at = view.state.doc.toString().indexOf('Enter a string: ');
            view.dispatch({ changes: { from: at, to: at + 'Enter'.length, insert: 'Type' } });
        })`);
        const { run } = await browser.evaluate(shown);
        await browser.click('#run-source');
        const seen = await settled(browser, run, ['failed', 'ended']);
        assert.equal(seen.status, 'The compiler could not be fetched, so caseconv.cpp is not compiled: '
            + 'your change stays as it is.');
        const text = await browser.evaluate(`${editorView}.then((view) => view.state.doc.toString())`);
        assert.ok(text.includes('Type a string: '));
        assert.equal(await browser.evaluate(`localStorage.getItem('source:caseconv')`), text);
        await browser.click('#check');
        const summary = await browser.waitFor(`document.getElementById('check-summary')?.textContent`, {
            until: (said) => /^The compiler/.test(said ?? ''), what: 'the check to end',
        });
        assert.equal(summary, seen.status);
        await browser.click('#reset');
    });

    test('the page opens at index.html#NAME and at the site\'s folder, and runs that program', async () => {
        const { browser, server } = opened;
        for (const [address, name] of [['index.html#salestable', 'salestable'], ['#ncompare', 'ncompare']]) {
            await browser.open('about:blank');
            await browser.open(`${server.url}${address}`);
            const seen = await settled(browser, 0, ['reading']);
            assert.match(seen.status, new RegExp(`^${name} waits for input$`), address);
        }
    });
});

describe(`the page online after one visit in ${engine}`, { skip }, () => {
    let opened;
    before(async () => {
        opened = await openSite({ copy: true });
    });
    after(() => opened?.close());

    test('a file changed on the site since the visit comes from the site, not from what was kept', async () => {
        const { browser, server, folder } = opened;
        await visitOnce(browser, `${server.url}#floatsum`);
        await browser.waitFor(`${manual}.startsWith('FLOATSUM')`, { what: "floatsum's manual page" });
        const file = join(folder, 'programs', 'floatsum.txt');
        writeFileSync(file, `FLOATSUM, A NEWER PAGE\n${readFileSync(file, 'utf8')}`);
        await browser.open('about:blank');
        await browser.open(`${server.url}#floatsum`);
        await settled(browser, 0, ['reading']);
        await browser.waitFor(`${manual}.startsWith('FLOATSUM, A NEWER PAGE')`, { what: 'the newer manual page' });
    });
});
