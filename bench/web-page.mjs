// The web page's size and how soon it answers: the site's bytes in all and
// each program's, and in each browser engine the milliseconds from
// choosing a program to its first prompt on the screen (to its end, for a
// program that reads nothing), with the program fetched and compiled
// afresh: the median over several loads of the page.
//
//   node bench/web-page.mjs <site folder> [loads]      (default 5 loads)
import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import { engines, inEachEngine, median, sizeOf } from './browsers.mjs';

const [site, loads = 5] = process.argv.slice(2);

console.log(`site: ${sizeOf(site)} bytes in all`);
for (const file of readdirSync(join(site, 'programs')).filter((name) => name.endsWith('.wasm'))) {
    console.log(`programs/${file}: ${sizeOf(join(site, 'programs', file))} bytes`);
}

// In the page: chooses the program and gives how it settled (reading, or
// ended) and the milliseconds until then, when the status says so and the
// terminal has drawn what the program wrote.
const choose = (name) => `new Promise((resolve) => {
    const status = document.querySelector('#status');
    const run = Number(status.dataset.run ?? 0) + 1;
    const start = performance.now();
    new MutationObserver((changes, observer) => {
        if (Number(status.dataset.run) === run && status.dataset.state !== 'running') {
            observer.disconnect();
            requestAnimationFrame(() => resolve({ state: status.dataset.state, ms: performance.now() - start }));
        }
    }).observe(status, { attributes: true });
    document.querySelector('#programs button[data-program="${name}"]').click();
})`;

const times = new Map();  // program: { engine: [milliseconds of each load] }
const readsNothing = new Set();
await inEachEngine(site, async (browser, url, engine) => {
    for (let load = 1; load <= loads; ++load) {
        await browser.open(`${url}?load=${load}`);
        const programs = await browser.evaluate(`[...document.querySelectorAll('#programs button[data-program]')]
            .map((button) => button.dataset.program)`);
        for (const name of programs) {
            const { state, ms } = await browser.evaluate(choose(name));
            if (state === 'ended') {
                readsNothing.add(name);
            }
            times.set(name, times.get(name) ?? {});
            (times.get(name)[engine] ??= []).push(ms);
        }
    }
});

const column = (text) => String(text).padStart(10);
console.log(`\nfirst prompt after choosing, fetched and compiled, ms (median of ${loads} loads):`);
console.log(`${''.padEnd(28)}${engines.map(column).join('')}`);
for (const [name, byEngine] of times) {
    const label = readsNothing.has(name) ? `${name} (to its end)` : name;
    console.log(`${label.padEnd(28)}${engines.map((engine) => column(byEngine[engine] ? median(byEngine[engine]).toFixed(1) : '-')).join('')}`);
}
