// What the browser suites share: the engine and the site they test (ENGINE,
// SITE, SOURCE: the project's sources), the site served and the engine
// launched for a suite (driver.mjs), and what they know of the page: a
// button for each program, the terminal's rows as xterm.js draws them, the
// status of the latest run (data-run, counted from 1, and data-state:
// running, reading, compiling, failed or ended), and the editor.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, serve, unavailable } from './driver.mjs';

export const { ENGINE: engine, SITE: site, SOURCE: source } = process.env;
// Each suite is skipped where the engine is not installed.
export const skip = unavailable(engine) ?? undefined;
// A compile takes seconds, the first one with the compiler's download
// longer; a check with a case that never ends, its 10 s: this only turns a
// hang into a failure.
export const compileTimeout = 600000;

// The line of the project's file `file` where `text` first stands.
export const lineOf = (file, text) => {
    const contents = readFileSync(join(source, file), 'utf8');
    assert.ok(contents.includes(text), `${file} has no ${text}`);
    return contents.slice(0, contents.indexOf(text)).split('\n').length;
};

// Serves the site from 127.0.0.1, or a copy of it that a test may change
// (`copy`, in `folder`), launches the engine (in a window of `window`'s
// size, as launch takes it) and opens the page at `address`, if given.
// Gives { browser, server, folder, close }: close() ends them all.
export async function openSite({ copy = false, window, address } = {}) {
    const folder = copy ? mkdtempSync(join(tmpdir(), 'site-')) : site;
    if (copy) {
        cpSync(site, folder, { recursive: true });
    }
    const server = await serve(folder);
    let browser = null;
    const close = async () => {
        await browser?.close();
        server.close();
        if (copy) {
            rmSync(folder, { recursive: true, force: true });
        }
    };
    try {
        browser = await launch(engine, window);
        if (address !== undefined) {
            await browser.open(`${server.url}${address}`);
        }
    } catch (error) {
        await close();
        throw error;
    }
    return { browser, server, folder, close };
}

export const programButton = (name) => `#programs button[data-program="${name}"]`;

export const shown = `(() => {
    const status = document.querySelector('#status');
    const rows = [...document.querySelectorAll('#terminal .xterm-rows > div')];
    return {
        run: Number(status.dataset.run), state: status.dataset.state, status: status.textContent,
        rows: rows.map((row) => row.textContent.replaceAll('\\u00a0', ' ').trimEnd()),
    };
})()`;

// Waits until a run after `previous` is in one of the states; gives what
// the page then shows.
export function settled(browser, previous, states, timeout) {
    return browser.waitFor(shown, {
        until: (seen) => seen.run > previous && states.includes(seen.state),
        what: `run ${previous + 1} to be ${states.join(' or ')}`,
        timeout,
    });
}

// Opens the page at `url` and waits until its service worker keeps the
// site's files, as after a first visit.
export async function visitOnce(browser, url) {
    await browser.open(url);
    await settled(browser, 0, ['reading']);
    await browser.waitFor(`navigator.serviceWorker.ready.then((registration) => registration.active?.state === 'activated')`);
}

// The editor, through CodeMirror's own view of it.
export const editorView = `import('@codemirror/view').then(({ EditorView }) =>
    EditorView.findFromDOM(document.querySelector('#editor .cm-editor')))`;
