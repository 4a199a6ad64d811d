// What the benchmarks of the web page share: the site served from
// 127.0.0.1 to each browser engine that is installed, the size of a file
// or a folder, and the median of a few times.
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { engines, launch, serve, unavailable } from '../web/tests/browser/driver.mjs';

export { engines };

export const sizeOf = (path) => (statSync(path).isDirectory()
    ? readdirSync(path).reduce((sum, name) => sum + sizeOf(join(path, name)), 0)
    : statSync(path).size);

export const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Serves the site, and calls measure(browser, url, engine) with a fresh
// browser of each engine that is installed.
export async function inEachEngine(site, measure) {
    const server = await serve(site);
    try {
        for (const engine of engines) {
            if (unavailable(engine)) {
                console.log(unavailable(engine));
                continue;
            }
            const browser = await launch(engine);
            try {
                await measure(browser, server.url, engine);
            } finally {
                await browser.close();
            }
        }
    } finally {
        server.close();
    }
}
