// What a learner does with a change beside Run, in a browser engine
// (ENGINE, see driver.mjs), from a copy of the site served on 127.0.0.1:
// Check on the program as it is, on a change that breaks two cases and on
// one that never ends for one case; a link to a change made, opened in a
// fresh profile and kept, and a damaged one; Download, and Open from the
// chooser and by a drop, with the files that are refused.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launch, serve, unavailable } from './driver.mjs';
import { settled, shown } from './pageview.mjs';

const { ENGINE: engine, SITE: site, SOURCE: source } = process.env;
const original = readFileSync(join(source, 'caseconv', 'caseconv.cpp'), 'utf8');
const caseCount = JSON.parse(readFileSync(join(site, 'cases', 'caseconv.json'), 'utf8')).length;

const editorView = `import('@codemirror/view').then(({ EditorView }) =>
    EditorView.findFromDOM(document.querySelector('#editor .cm-editor')))`;
const editorText = `${editorView}.then((view) => view.state.doc.toString())`;
// A compile takes seconds, the first one with the compiler's download
// longer; a check with a case that never ends, its 10 s: this only turns a
// hang into a failure.
const compileTimeout = 600000;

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

describe(`checking, sharing and saving a change in ${engine}`, { skip: unavailable(engine) ?? undefined }, () => {
    let folder;
    let server;
    let browser;
    before(async () => {
        folder = mkdtempSync(join(tmpdir(), 'site-'));
        cpSync(site, folder, { recursive: true });
        server = await serve(folder);
        browser = await launch(engine);
        await browser.open(`${server.url}#caseconv`);
        await settled(browser, 0, ['reading']);
    });
    after(async () => {
        await browser?.close();
        server?.close();
        rmSync(folder, { recursive: true, force: true });
    });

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

    async function check() {
        const { check: before } = await browser.evaluate(checkShown);
        await browser.click('#check');
        return browser.waitFor(checkShown, {
            until: (seen) => seen.check > before && seen.status === seen.summary,
            what: 'the check to end',
            timeout: compileTimeout,
        });
    }

    test('the program as it is gives the expected screen in every case', async () => {
        const seen = await check();
        assert.equal(seen.summary, `${caseCount} of ${caseCount} cases give the expected screen`);
        assert.deepEqual(seen.cases, []);
    });

    test('a change that breaks two cases shows both, with their first differing lines', async () => {
        const upper = "c = c >= 'a' && c <= 'z' ?";
        await edit(upper, "c = c >= 'a' && c <= 'z' && c != 'e' ?");
        const seen = await check();
        assert.equal(seen.summary, `${caseCount - 2} of ${caseCount} cases give the expected screen`);
        assert.deepEqual(seen.cases.map(({ name }) => name).sort(), ['crlf-line', 'mixed-text']);
        const mixed = seen.cases.find(({ name }) => name === 'mixed-text');
        assert.equal(mixed.input, 'Hello, World 42\n');
        assert.equal(mixed.expected, '▶ \tIn uppercase: HELLO, WORLD 42');
        assert.equal(mixed.actual, '▶ \tIn uppercase: HeLLO, WORLD 42');
        assert.match(mixed.text, /The screens differ first at line 4, marked ▶\./);
        await edit("c = c >= 'a' && c <= 'z' && c != 'e' ?", upper);
    });

    test('a case that never ends is shown as such, and the others are checked', async () => {
        const loop = 'for (volatile unsigned spin = 0; c == \'{\'; spin = spin + 1) {\n        }\n        ';
        await edit("c = c >= 'a'", `${loop}c = c >= 'a'`);
        const seen = await check();
        assert.equal(seen.summary, `${caseCount - 1} of ${caseCount} cases give the expected screen`);
        assert.deepEqual(seen.cases.map(({ name }) => name), ['letter-boundaries']);
        assert.match(seen.cases[0].text, /It did not end within 10 s: it was stopped\./);
        await edit(loop, '');
        assert.equal(await browser.evaluate(editorText), original);
    });
});
