// Going back through a program stepped in the web page, in each browser
// engine: bubbleshrink and dicetally stepped line by line through their
// whole runs (Step pressed again at each pause, by a loop in the page, to
// the program's last line), then at pauses chosen at random all along the
// run, the milliseconds from a move of the timeline to that pause shown,
// and from Step back to the pause before shown (each until the page has
// drawn it); and the bytes that the page keeps to go back.
//
//   node bench/web-stepback.mjs <site folder> <source folder> [jumps]      (default 200)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { inEachEngine, median } from './browsers.mjs';

const [site, source, jumps = 200] = process.argv.slice(2);
const programs = [
    { name: 'bubbleshrink', file: 'bubble/bubbleshrink.cpp' },
    { name: 'dicetally', file: 'dicetally/dicetally.cpp' },
];
// A run stepped through to the line of its last pause: the run is still
// there to go back through.
const lastLine = (file) => readFileSync(join(source, file), 'utf8').split('\n')
    .findIndex((line) => line.includes('return console::finish();')) + 1;

// In the page: changed(act, until) does `act()` and waits until `until()`
// holds of the panel; shownAfter likewise gives the milliseconds until then
// and the page has drawn it. stepTo(line) presses Step until the pause
// shown is at `line`, not waiting for the page to draw each.
const inPage = `
    window.panel = document.getElementById('variables');
    window.changed = (act, until) => new Promise((resolve) => {
        const observer = new MutationObserver(() => {
            if (until()) {
                observer.disconnect();
                resolve();
            }
        });
        observer.observe(panel, { attributes: true });
        act();
    });
    window.shownAfter = async (act, until) => {
        const start = performance.now();
        await changed(act, until);
        await new Promise(requestAnimationFrame);
        return performance.now() - start;
    };
    window.stepTo = async (line) => {
        while (panel.dataset.line !== String(line)) {
            const pauses = Number(panel.dataset.pauses);
            await changed(() => document.getElementById('step').click(), () => Number(panel.dataset.pauses) > pauses);
        }
    };
    window.jumpTo = (at) => shownAfter(() => {
        const timeline = document.getElementById('timeline');
        timeline.value = String(at);
        timeline.dispatchEvent(new Event('input'));
    }, () => panel.dataset.at === String(at));
    window.stepBack = (from) => shownAfter(() => document.getElementById('step-back').click(),
        () => panel.dataset.at === String(from - 1));
`;

const results = {};
const put = (name, engine, value) => {
    results[name] ??= {};
    results[name][engine] = value;
    console.error(`${engine}: ${name}: ${value}`);
};
await inEachEngine(site, async (browser, url, engine) => {
    for (const { name, file } of programs) {
        await browser.open(`${url}?${name}#${name}`);
        await browser.waitFor("document.getElementById('status').dataset.state === 'ended'");
        await browser.evaluate(`(() => { ${inPage} })()`);
        const started = Date.now();
        // Not awaited here: WebDriver gives a script 30 s.
        await browser.evaluate(`(stepTo(${lastLine(file)}).then(() => { window.stepped = true; }), null)`);
        await browser.waitFor('window.stepped === true', { timeout: 3600000, what: `${name} stepped to its end` });
        const pauses = await browser.evaluate('Number(panel.dataset.pauses)');
        put(`${name}: pauses stepped, seconds`, engine, `${pauses}, ${((Date.now() - started) / 1000).toFixed(0)}`);
        const jumped = [];
        const back = [];
        for (let i = 0; i < jumps; ++i) {
            const at = 2 + Math.floor(Math.random() * (pauses - 1));
            jumped.push(await browser.evaluate(`jumpTo(${at})`));
            back.push(await browser.evaluate(`stepBack(${at})`));
        }
        back.push(await browser.evaluate(`jumpTo(${pauses}).then(() => stepBack(${pauses}))`));
        put(`${name}: timeline jump, ms: median`, engine, median(jumped).toFixed(1));
        put(`${name}: timeline jump, ms: slowest`, engine, Math.max(...jumped).toFixed(1));
        put(`${name}: Step back, ms: median`, engine, median(back).toFixed(1));
        put(`${name}: Step back, ms: slowest`, engine, Math.max(...back).toFixed(1));
        put(`${name}: kept to go back, MB`, engine, (await browser.evaluate('Number(panel.dataset.kept)') / 1e6).toFixed(1));
        await browser.click('#stop');
    }
});

const column = (text) => String(text).padStart(14);
const engines = Object.keys(Object.values(results)[0] ?? {});
console.log(`going back in the page (${jumps} jumps at random, each with a Step back):`);
console.log(`${''.padEnd(40)}${engines.map(column).join('')}`);
for (const [name, byEngine] of Object.entries(results)) {
    console.log(`${name.padEnd(40)}${engines.map((engine) => column(byEngine[engine] ?? '-')).join('')}`);
}
