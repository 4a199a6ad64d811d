// A program changed in the page's editor, compiled in the page and run, in
// a browser engine (ENGINE, see driver.mjs), from a copy of the site served
// on 127.0.0.1: a changed prompt, a syntax error with its mark, a program
// that asks for more than the standard streams, the clocks and its
// arguments, an endless loop stopped by Stop and by Ctrl-C, and, once the
// compiler's files are gone from the site, a second Run and a reload that
// compile all the same from the browser's cache, and Reset.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launch, serve, unavailable } from './driver.mjs';
import { settled, shown } from './pageview.mjs';

const { ENGINE: engine, SITE: site, SOURCE: source } = process.env;
const original = readFileSync(join(source, 'caseconv', 'caseconv.cpp'), 'utf8');

// The editor, through CodeMirror's own view of it.
const editorView = `import('@codemirror/view').then(({ EditorView }) =>
    EditorView.findFromDOM(document.querySelector('#editor .cm-editor')))`;
// A compile takes seconds, the first one with the compiler's download
// longer: this only turns a hang into a failure.
const compileTimeout = 600000;

describe(`a changed program in ${engine}`, { skip: unavailable(engine) ?? undefined }, () => {
    let folder;
    let server;
    let browser;
    before(async () => {
        folder = mkdtempSync(join(tmpdir(), 'site-'));
        cpSync(site, folder, { recursive: true });
        server = await serve(folder);
        browser = await launch(engine);
        await browser.open(`${server.url}#caseconv`);
    });
    after(async () => {
        await browser?.close();
        server?.close();
        rmSync(folder, { recursive: true, force: true });
    });

    // Replaces the first `from` of the source with `to`, as typing would.
    async function edit(from, to) {
        const done = await browser.evaluate(`${editorView}.then((view) => {
            const at = view.state.doc.toString().indexOf(${JSON.stringify(from)});
            if (at >= 0) {
                view.dispatch({ changes: { from: at, to: at + ${from.length}, insert: ${JSON.stringify(to)} } });
            }
            return at >= 0;
        })`);
        assert.ok(done, `the source has no ${from}`);
    }

    // Presses Run, and waits for the changed program to reach `states`, or
    // to end, as a program that cannot start does at once.
    async function runChanged(states) {
        const { run } = await browser.evaluate(shown);
        await browser.click('#run-source');
        return settled(browser, run, [...states, 'ended'], compileTimeout);
    }

    test('a changed prompt is shown, and the program answers a typed line', async () => {
        await settled(browser, 0, ['reading']);
        await edit('Enter a string: ', 'Type a line: ');
        let seen = await runChanged(['reading', 'failed']);
        assert.equal(seen.status, 'caseconv (changed) waits for input');
        assert.equal(seen.rows[1], 'Type a line:');
        await browser.type('Hello, World 42');
        await browser.press('Enter');
        seen = await settled(browser, seen.run - 1, ['ended']);
        assert.deepEqual(seen.rows.slice(1, 7),
            ['Type a line: Hello, World 42', '', '', '        In uppercase: HELLO, WORLD 42', '', '        In lowercase: hello, world 42']);
        // The download showed its bytes, up to the last.
        const progress = await browser.evaluate(`[document.getElementById('progress').value, document.getElementById('progress').max]`);
        assert.ok(progress[1] > 1e6 && progress[0] === progress[1], `progress ${progress}`);
    });

    test('the program chosen again runs its change, as the editor shows it', async () => {
        const { run } = await browser.evaluate(shown);
        await browser.click('#programs button[data-program="caseconv"]');
        const seen = await settled(browser, run, ['reading', 'ended']);
        assert.equal(seen.status, 'caseconv (changed) waits for input');
        assert.equal(seen.rows[1], 'Type a line:');
    });

    test('a Run while the one before compiles runs the later change', async () => {
        await edit('Type a line: ', 'First: ');
        await browser.click('#run-source');
        await edit('First: ', 'Second: ');
        const seen = await runChanged(['reading', 'failed']);
        assert.equal(seen.rows[1], 'Second:');
        await edit('Second: ', 'Type a line: ');
    });

    test('a syntax error shows its diagnostic, marks its line, and nothing runs', async () => {
        await edit('return console::finish();', 'return console::finish()');
        const line = original.slice(0, original.indexOf('return console::finish();')).split('\n').length;
        const seen = await runChanged(['failed', 'reading', 'ended']);
        assert.equal(seen.state, 'failed');
        assert.equal(seen.status, 'caseconv.cpp does not compile');
        assert.ok(seen.rows.some((row) => row.startsWith(`caseconv.cpp:${line}:`) && row.includes("error: expected ';'")),
            seen.rows.join('\n'));
        const marked = await browser.evaluate(`${editorView}.then((view) =>
            [...document.querySelectorAll('#editor .cm-lintRange-error')]
                .map((mark) => view.state.doc.lineAt(view.posAtDOM(mark)).number))`);
        try {
            assert.deepEqual(marked, [line]);
            // The focus is in the source, at the error.
            const cursor = await browser.evaluate(`${editorView}.then((view) =>
                [document.activeElement === view.contentDOM, view.state.doc.lineAt(view.state.selection.main.head).number])`);
            assert.deepEqual(cursor, [true, line]);
        } finally {
            await edit('return console::finish()', 'return console::finish();');
        }
    });

    test('a warning is shown before the run and counted in the status, and F8 goes to its mark', async () => {
        await edit('console::clrscr();', 'int unused = 0;');
        const line = original.slice(0, original.indexOf('console::clrscr();')).split('\n').length;
        const seen = await runChanged(['reading', 'failed']);
        assert.equal(seen.status, 'caseconv (changed; compiled with 1 warning) waits for input');
        assert.ok(seen.rows.some((row) => row.startsWith(`caseconv.cpp:${line}:`) && row.includes('warning: unused variable')),
            seen.rows.join('\n'));
        try {
            await browser.click('#editor .cm-line');
            await browser.press('Ctrl+Home');
            await browser.press('F8');
            const at = await browser.evaluate(`${editorView}.then((view) => view.state.doc.lineAt(view.state.selection.main.head).number)`);
            assert.equal(at, line);
        } finally {
            await edit('int unused = 0;', 'console::clrscr();');
        }
    });

    test('a changed program can reach nothing beyond what the built ones have', async () => {
        const reach = 'extern "C" __attribute__((import_module("env"), import_name("document"))) void reachPage();\n';
        await edit('int main(', `${reach}int main(`);
        await edit('console::clrscr();', 'reachPage();');
        const seen = await runChanged(['ended', 'reading', 'failed']);
        assert.equal(seen.status, 'caseconv (changed) failed: the program imports env.document, which is not provided');
        await edit(reach, '');
        await edit('reachPage();', 'console::clrscr();');
    });

    test('an endless loop is stopped by Stop, and by Ctrl-C', async () => {
        await edit('console::clrscr();', 'for (;;) {\n        console::print("again and again\\n");\n    }');
        for (const stop of [() => browser.click('#stop'), () => browser.press('Ctrl+c')]) {
            const seen = await runChanged(['running', 'reading', 'failed']);
            assert.equal(seen.state, 'running', seen.rows.join('\n'));
            await browser.waitFor(shown, { until: ({ rows }) => rows.includes('again and again'), what: 'the loop to write' });
            await stop();
            const stopped = await settled(browser, seen.run - 1, ['ended']);
            assert.equal(stopped.status, 'caseconv (changed) stopped (exit status 130)');
        }
        await edit('for (;;) {\n        console::print("again and again\\n");\n    }', 'console::clrscr();');
    });

    test('with the compiler gone from the site, a second Run compiles from the cache', async () => {
        rmSync(join(folder, 'compiler'), { recursive: true });
        await edit('Type a line: ', 'Your line: ');
        const seen = await runChanged(['reading', 'failed']);
        assert.equal(seen.rows[1], 'Your line:');
    });

    test('a reload keeps the change and compiles from the cache, and Reset restores the original', async () => {
        // Leaving a page whose program runs would ask first.
        await browser.click('#stop');
        await browser.open('about:blank');
        await browser.open(`${server.url}#caseconv`);
        // The page opens on the change, compiled from the cache.
        let seen = await settled(browser, 0, ['reading', 'failed', 'ended'], compileTimeout);
        assert.equal(seen.status, 'caseconv (changed) waits for input', seen.rows.join('\n'));
        assert.equal(seen.rows[1], 'Your line:');
        assert.equal(await browser.evaluate(`document.getElementById('fetching-label').textContent`),
            "Loading the compiler from this browser's cache:");
        const changed = `document.querySelector('#programs button[data-program="caseconv"]').dataset.changed`;
        assert.equal(await browser.evaluate(changed), 'true');
        seen = await runChanged(['reading', 'failed']);
        assert.equal(seen.rows[1], 'Your line:');

        await browser.click('#reset');
        assert.equal(await browser.evaluate(`${editorView}.then((view) => view.state.doc.toString())`), original);
        assert.equal(await browser.evaluate(changed), 'false');
        assert.equal(await browser.evaluate(`localStorage.getItem('source:caseconv')`), null);
    });
});

describe(`a changed program offline in ${engine}`, { skip: unavailable(engine) ?? undefined }, () => {
    let server;
    let browser;
    before(async () => {
        server = await serve(site);
        browser = await launch(engine);
    });
    after(async () => {
        await browser?.close();
        server?.close();
    });

    test('with the site out of reach after one visit and one Run, the page reloads and a change runs', async () => {
        await browser.open(`${server.url}#caseconv`);
        await settled(browser, 0, ['reading']);
        await browser.waitFor(`navigator.serviceWorker.ready.then((registration) => registration.active?.state === 'activated')`);
        await browser.evaluate(`import('@codemirror/view').then(({ EditorView }) => {
            const view = EditorView.findFromDOM(document.querySelector('#editor .cm-editor'));
            const at = view.state.doc.toString().indexOf('Enter a string: ');
            view.dispatch({ changes: { from: at, to: at + 'Enter'.length, insert: 'Type' } });
        })`);
        let { run } = await browser.evaluate(shown);
        await browser.click('#run-source');
        let seen = await settled(browser, run, ['reading', 'failed', 'ended'], compileTimeout);
        assert.equal(seen.rows[1], 'Type a string:');
        await browser.click('#stop');
        server.close();
        await browser.open('about:blank');
        await browser.open(`${server.url}#caseconv`);
        seen = await settled(browser, 0, ['reading', 'failed', 'ended'], compileTimeout);
        assert.equal(seen.status, 'caseconv (changed) waits for input');
        assert.equal(seen.rows[1], 'Type a string:');
    });
});
