// How long the page's Check takes: in each browser engine, for each
// program, the milliseconds from pressing Check to its summary in the
// status, with the program changed (a comment added), the compiler loaded
// and the change compiled by a Check before: the median over several
// presses.
//
//   node bench/web-check.mjs <site folder> [presses]    (default 5)
import { engines, inEachEngine, median } from './browsers.mjs';

const [site, presses = 5] = process.argv.slice(2);

// In the page: presses Check and gives the milliseconds until the status
// gives its summary, and the summary.
const check = `new Promise((resolve) => {
    const status = document.querySelector('#status');
    const start = performance.now();
    new MutationObserver((changes, observer) => {
        if (status.dataset.state === 'checked') {
            observer.disconnect();
            resolve({ summary: status.textContent, ms: performance.now() - start });
        }
    }).observe(status, { attributes: true, childList: true, characterData: true, subtree: true });
    document.getElementById('check').click();
})`;
const addComment = `import('@codemirror/view').then(({ EditorView }) => {
    const view = EditorView.findFromDOM(document.querySelector('#editor .cm-editor'));
    view.dispatch({ changes: { from: view.state.doc.length, insert: '// checked\\n' } });
})`;

const times = new Map();  // program: { engine: [milliseconds of each press] }
const summaries = new Map();
await inEachEngine(site, async (browser, url, engine) => {
    await browser.open(url);
    const programs = await browser.evaluate(`[...document.querySelectorAll('#programs button[data-program]')]
        .map((button) => button.dataset.program)`);
    for (const name of programs) {
        await browser.open('about:blank');
        await browser.open(`${url}#${name}`);
        await browser.waitFor(`document.querySelector('#status').dataset.state !== 'idle'`);
        await browser.evaluate(addComment);
        await browser.evaluate(check);  // compiles the change
        for (let press = 1; press <= presses; ++press) {
            const { summary, ms } = await browser.evaluate(check);
            summaries.set(name, summary);
            times.set(name, times.get(name) ?? {});
            (times.get(name)[engine] ??= []).push(ms);
        }
    }
});

const column = (text) => String(text).padStart(10);
console.log(`\nCheck of a compiled change, pressed to summary, ms (median of ${presses} presses):`);
console.log(`${''.padEnd(16)}${engines.map(column).join('')}   summary`);
for (const [name, byEngine] of times) {
    console.log(`${name.padEnd(16)}${engines.map((engine) => column(byEngine[engine] ? median(byEngine[engine]).toFixed(1) : '-')).join('')}   ${summaries.get(name)}`);
}
