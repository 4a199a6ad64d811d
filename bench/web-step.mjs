// Stepping through a program in the web page, in each browser engine: the
// milliseconds from pressing Step to the next line marked and the
// Variables panel drawn (bubbleshrink, through its sort); from pressing
// Continue to the next of the sort's comparisons drawn, both frames with
// their cells, marks and changes, and salestable's Step in book, its
// grid drawn with the booked cell marked; dicetally's
// Continue with no breakpoint to its end against a plain run of it (the
// module fetched and compiled already for both); the bytes that the page
// fetches with salestable chosen and stepped to its first line, which
// needs no compiler, and the time to its first line; and for a changed program, from pressing Step to its
// first paused line against pressing Run to its first prompt, each with
// its one compile.
//
//   node bench/web-step.mjs <site folder> [times]      (default 5)
import { engines, inEachEngine, median } from './browsers.mjs';

const [site, times = 5] = process.argv.slice(2);

// In the page: clicks `button` and gives the milliseconds until `done()`
// holds after a change of the status or of the panel, and the page has
// drawn it.
const timed = (button, done) => `new Promise((resolve) => {
    const status = document.getElementById('status');
    const panel = document.getElementById('variables');
    const pauses = Number(panel.dataset.pauses);
    const run = Number(status.dataset.run);
    const start = performance.now();
    const observer = new MutationObserver(() => {
        if (${done}) {
            observer.disconnect();
            requestAnimationFrame(() => resolve(performance.now() - start));
        }
    });
    observer.observe(status, { attributes: true });
    observer.observe(panel, { attributes: true });
    document.querySelector('${button}').click();
})`;
const paused = 'Number(panel.dataset.pauses) > pauses';
const ended = "Number(status.dataset.run) > run && status.dataset.state === 'ended'";
const prompted = "Number(status.dataset.run) > run && status.dataset.state === 'reading'";
const pausedOrFailed = `(${paused}) || status.dataset.state === 'failed'`;
const settle = (browser, state) => browser.waitFor(`document.getElementById('status').dataset.state === '${state}'`);
// A breakpoint on the line of `text`, by F9 on the cursor's line.
async function breakpointAt(browser, text) {
    await browser.evaluate(`import('@codemirror/view').then(({ EditorView }) => {
        const view = EditorView.findFromDOM(document.querySelector('#editor .cm-editor'));
        view.focus();
        view.dispatch({ selection: { anchor: view.state.doc.toString().indexOf(${JSON.stringify(text)}) } });
    })`);
    await browser.press('F9');
}

const results = {};
const put = (name, engine, value) => {
    results[name] ??= {};
    results[name][engine] = value;
};
await inEachEngine(site, async (browser, url, engine) => {
    // The bytes of the page, salestable chosen and stepped to its first
    // line.
    await browser.open(`${url}?salestable#salestable`);
    await settle(browser, 'reading');
    const first = await browser.evaluate(timed('#step', paused));
    put('salestable, Step to main, fetched afresh, ms', engine, first.toFixed(1));
    const bytes = await browser.evaluate(`performance.getEntriesByType('resource')
        .reduce((sum, entry) => sum + (entry.encodedBodySize || entry.transferSize || 0), 0)`);
    // The page fetches the compiler's list of files for the note beside
    // Run; nothing else of it.
    const compilerFetched = await browser.evaluate(`performance.getEntriesByType('resource')
        .some((entry) => entry.name.includes('/compiler/') && !entry.name.endsWith('/compiler/files.json'))`);
    put('page and salestable stepped, KB fetched', engine, `${(bytes / 1000).toFixed(0)}${compilerFetched ? ' (compiler!)' : ''}`);

    // Steps through bubbleshrink: from main's first line into the sort.
    await browser.open(`${url}?bubbleshrink#bubbleshrink`);
    await settle(browser, 'ended');
    // The first Step starts the program, which the others find running.
    put('bubbleshrink, Step to main, ms', engine, (await browser.evaluate(timed('#step', paused))).toFixed(1));
    const steps = [];
    for (let i = 0; i < 10 * times; ++i) {
        steps.push(await browser.evaluate(timed('#step', paused)));
    }
    put('Step to the next line shown, ms: median', engine, median(steps).toFixed(1));
    put('Step to the next line shown, ms: slowest', engine, Math.max(...steps).toFixed(1));
    await browser.click('#stop');

    // Continue from one of the sort's comparisons to the next.
    await breakpointAt(browser, 'if (a[i] > a[i + 1])');
    await browser.evaluate(timed('#continue', paused));
    const comparisons = [];
    for (let i = 0; i < 40; ++i) {
        comparisons.push(await browser.evaluate(timed('#continue', paused)));
    }
    put('Continue to the next comparison, ms: median', engine, median(comparisons).toFixed(1));
    put('Continue to the next comparison, ms: slowest', engine, Math.max(...comparisons).toFixed(1));
    await browser.click('#stop');

    // salestable's book, stepped line by line through entries typed.
    await browser.open(`${url}?salestable#salestable`);
    await settle(browser, 'reading');
    await breakpointAt(browser, 'sales[salesPerson][product] += amount;');
    const books = [];
    const run = await browser.evaluate("Number(document.getElementById('status').dataset.run)");
    for (let i = 0; i < times; ++i) {
        await browser.click('#continue');
        await browser.waitFor(`Number(document.getElementById('status').dataset.run) > ${run}
            && document.getElementById('status').dataset.state === 'reading'`);
        await browser.click('#terminal');
        await browser.type(`${i % 4 + 1} ${i % 5 + 1} 100`);
        await browser.press('Enter');
        await settle(browser, 'paused');
        books.push(await browser.evaluate(timed('#step', paused)));
    }
    put('salestable, Step in book, ms: median', engine, median(books).toFixed(1));
    await browser.click('#stop');

    // dicetally to its end, plain and stepped with Continue.
    await browser.open(`${url}?dicetally#dicetally`);
    await settle(browser, 'ended');
    const plain = [];
    const continued = [];
    await browser.evaluate(timed('#continue', ended));  // its module fetched
    for (let i = 0; i < times; ++i) {
        plain.push(await browser.evaluate(timed('#programs button[data-program="dicetally"]', ended)));
        continued.push(await browser.evaluate(timed('#continue', ended)));
    }
    put('dicetally, plain run to its end, ms', engine, median(plain).toFixed(1));
    put('dicetally, Continue to its end, ms', engine, median(continued).toFixed(1));

    // A changed caseconv: Run to its prompt, Step to its first line.
    await browser.open(`${url}?caseconv#caseconv`);
    await settle(browser, 'reading');
    let prompt = 'Enter a string: ';
    const edit = (text) => {
        const from = prompt;
        prompt = text;
        return `import('@codemirror/view').then(({ EditorView }) => {
            const view = EditorView.findFromDOM(document.querySelector('#editor .cm-editor'));
            const at = view.state.doc.toString().indexOf('${from}');
            view.dispatch({ changes: { from: at, to: at + ${from.length}, insert: '${text}' } });
        })`;
    };
    const runs = [];
    const stepsChanged = [];
    await browser.evaluate(edit('Type a line: '));
    await browser.evaluate(timed('#run-source', prompted));  // the compiler fetched
    for (let i = 0; i < times; ++i) {
        await browser.evaluate(edit(`Line ${i}a: `));
        runs.push(await browser.evaluate(timed('#run-source', prompted)));
        await browser.evaluate(edit(`Line ${i}b: `));
        stepsChanged.push(await browser.evaluate(timed('#step', pausedOrFailed)));
        await browser.click('#stop');
    }
    await browser.click('#reset');
    put('changed caseconv, Run to its prompt, ms', engine, median(runs).toFixed(0));
    put('changed caseconv, Step to its first line, ms', engine, median(stepsChanged).toFixed(0));
});

const column = (text) => String(text).padStart(10);
console.log(`stepping in the page (medians of ${times}; Step: of ${10 * times} steps):`);
console.log(`${''.padEnd(46)}${engines.map(column).join('')}`);
for (const [name, byEngine] of Object.entries(results)) {
    console.log(`${name.padEnd(46)}${engines.map((engine) => column(byEngine[engine] ?? '-')).join('')}`);
}
