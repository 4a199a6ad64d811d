// The web page's compiler, measured in each browser engine against the
// native compiler, as ratios in one run:
//   - what the page loads before anyone presses Run (all of it from the
//     page's own host), and what the compiler's first Run fetches, from a
//     server that compresses nothing;
//   - the first Run of a changed caseconv, with the compiler fetched from
//     the local server, to the changed prompt on the screen;
//   - a Run with the compiler loaded, to the prompt, against clang++-14
//     compiling and linking the same file with the native console library
//     and the same options, timed just before the engine's Runs, on the
//     machine as loaded as they find it (target: at most 3 times as long);
//   - a learner's hello world with <iostream> in the place of caseconv's
//     source, Run to its end.
//
//   node bench/web-compile.mjs <site folder> <native libconsole.a> <source root> [runs]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inEachEngine, median, sizeOf } from './browsers.mjs';

const [site, nativeArchive, root, runs = 5] = process.argv.slice(2);
const build = JSON.parse(readFileSync(join(site, 'compiler', 'build.json'), 'utf8'));

const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

// The native compile and link, with the page's options less its -I, which
// names the source root here, and less -mmutable-globals and -mllvm's
// lowering of exceptions, which only WebAssembly has.
const nativeOptions = build.compile.filter((option, index, all) => !option.startsWith('-I')
    && option !== '-mmutable-globals' && option !== '-mllvm' && all[index - 1] !== '-mllvm');
function nativeMedian() {
    const work = mkdtempSync(join(tmpdir(), 'web-compile-'));
    const native = [];
    for (let run = 0; run < runs; ++run) {
        const start = performance.now();
        execFileSync('clang++-14', [...nativeOptions, `-I${root}`, join(root, 'caseconv', 'caseconv.cpp'), nativeArchive,
            '-o', join(work, 'caseconv')]);
        native.push(performance.now() - start);
    }
    rmSync(work, { recursive: true });
    return median(native);
}
console.log(`the compiler's files, fetched on the first Run: ${megabytes(sizeOf(join(site, 'compiler')))}`);

// In the page: the bytes it has loaded, and whether any came from another
// host.
const loaded = `(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return {
        bytes: entries.reduce((sum, entry) => sum + entry.encodedBodySize, 0),
        elsewhere: entries.filter((entry) => new URL(entry.name).origin !== location.origin).map((entry) => entry.name),
    };
})()`;
// Puts `source` in the place of caseconv's whole source, presses Run and
// gives the milliseconds until the changed program reaches `state`:
// 'reading', its prompt on the screen, or 'ended'. A compile that fails
// rejects, with the screen.
const runSource = (source, state) => `import('@codemirror/view').then(({ EditorView }) => new Promise((resolve, reject) => {
    const view = EditorView.findFromDOM(document.querySelector('#editor .cm-editor'));
    view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: ${JSON.stringify(source)} } });
    const status = document.querySelector('#status');
    const run = Number(status.dataset.run) + 1;
    const start = performance.now();
    new MutationObserver((changes, observer) => {
        if (Number(status.dataset.run) === run && ['${state}', 'failed'].includes(status.dataset.state)) {
            observer.disconnect();
            const ms = performance.now() - start;
            const screen = document.querySelector('#terminal .xterm-rows').innerText;
            status.dataset.state === 'failed' ? reject(new Error(status.textContent + ':\\n' + screen)) : resolve(ms);
        }
    }).observe(status, { attributes: true });
    document.getElementById('run-source').click();
}))`;
// caseconv with a prompt of its own for each Run, so that each compiles.
const caseconv = readFileSync(join(root, 'caseconv', 'caseconv.cpp'), 'utf8');
const prompted = (run) => caseconv.replace('Enter a string: ', `Prompt ${run}: `);
const hello = (run) => `#include <iostream>\n\nint main() {\n    std::cout << "Hello, world ${run}!" << std::endl;\n}\n`;

await inEachEngine(site, async (browser, url, engine) => {
    await browser.open(`${url}#caseconv`);
    await browser.waitFor(`document.querySelector('#status').dataset.state`, { until: (state) => state === 'reading' });
    const before = await browser.evaluate(loaded);
    const first = await browser.evaluate(runSource(prompted(0), 'reading'));
    const again = [];
    for (let run = 1; run <= runs; ++run) {
        again.push(await browser.evaluate(runSource(prompted(run), 'reading')));
    }
    const helloRuns = [];
    for (let run = 1; run <= runs; ++run) {
        helloRuns.push(await browser.evaluate(runSource(hello(run), 'ended')));
    }
    const native = nativeMedian();
    console.log(`\n${engine}:`);
    console.log(`  clang++-14 compiles and links caseconv.cpp: ${native.toFixed(0)} ms (median of ${runs})`);
    console.log(`  loaded before Run, caseconv chosen: ${megabytes(before.bytes)}, from another host: ${before.elsewhere.length}`);
    console.log(`  first Run, compiler fetched from 127.0.0.1, to the prompt: ${first.toFixed(0)} ms`);
    const ratio = median(again) / native;
    console.log(`  Run with the compiler loaded, to the prompt: ${median(again).toFixed(0)} ms (median of ${runs}), `
        + `${ratio.toFixed(2)} x native (target 3) ${ratio <= 3 ? 'ok' : 'MISSED'}`);
    console.log(`  hello world with <iostream>, Run to its end: ${median(helloRuns).toFixed(0)} ms (median of ${runs})`);
});
