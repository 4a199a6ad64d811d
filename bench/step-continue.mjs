// Continue through a program stepped in the page, with no breakpoint,
// against a plain run of it, under Node (the engine of Chromium): the
// programs of bench/step/ (recursive, numeric and string work) compiled
// as the page compiles a changed program, as it is and stepped, and the
// site's eight programs as the build makes them, each with its first
// golden case's input, each timed by twenty runs. Each pair runs
// interleaved, after three runs of each; medians of `times`.
//
//   node bench/step-continue.mjs <site folder> <cases.json> [times]   (default 9)
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { Pauses } from '../web/site/step/pause.js';
import { runDialogue } from '../web/tests/node/harness.mjs';

const [site, casesFile, times = 9] = process.argv.slice(2);
process.env.SITE = site;  // for pagecompile.mjs, which compiles as the page does
const { compileForPage } = await import('../web/tests/node/pagecompile.mjs');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A run stepped with Continue from the start: the first line asks the
// page, which leaves it to the program from there.
const continued = () => {
    const pauses = new Pauses([], 'continue');
    return { check: (line, depth, memory, state) => pauses.at(line, depth, memory, state), pause: () => undefined };
};

// A run takes `repeats` runs of the program, for a program too quick to
// time by one.
async function timed(module, input, step, repeats) {
    const start = performance.now();
    let output = '';
    for (let i = 0; i < repeats; ++i) {
        // The calendar clock stands still, for dicetally's throws.
        ({ output } = await runDialogue(module, {
            args: ['program'], steps: input === null ? [] : [input], step: step?.(), realTime: () => 1767225600000,
        }));
    }
    return { ms: (performance.now() - start) / repeats, output };
}

async function measure(name, plainBytes, steppedBytes, input, repeats = 1) {
    const [plain, stepped] = [new WebAssembly.Module(plainBytes), new WebAssembly.Module(steppedBytes)];
    const plainTimes = [];
    const steppedTimes = [];
    // The engine compiles a module's hot functions again, optimised, as
    // they run: the first runs are left out.
    for (let i = 0; i < 3; ++i) {
        await timed(plain, input, undefined, repeats);
        await timed(stepped, input, continued, repeats);
    }
    for (let i = 0; i < times; ++i) {
        const a = await timed(plain, input, undefined, repeats);
        const b = await timed(stepped, input, continued, repeats);
        if (a.output !== b.output) {
            throw new Error(`${name}: the stepped run printed something else`);
        }
        plainTimes.push(a.ms);
        steppedTimes.push(b.ms);
    }
    const [p, s] = [median(plainTimes), median(steppedTimes)];
    const ratio = s / p;
    console.log(`${name.padEnd(34)}${p.toFixed(1).padStart(9)}${s.toFixed(1).padStart(11)}${ratio.toFixed(2).padStart(8)}`
        + `${'3.00'.padStart(8)} ${ratio <= 3 ? 'ok' : 'MISSED'}`);
}

console.log(`Continue with no breakpoint against a plain run, ms (medians of ${times}):`);
console.log(`${''.padEnd(34)}${'plain'.padStart(9)}${'Continue'.padStart(11)}${'ratio'.padStart(8)}${'target'.padStart(8)}`);
const folder = join(import.meta.dirname, 'step');
for (const file of readdirSync(folder).filter((name) => name.endsWith('.cpp'))) {
    const source = readFileSync(join(folder, file), 'utf8');
    const [plain, stepped] = [await compileForPage(source, { file, archives: ['libconsole.a'] }),
        await compileForPage(source, { file, archives: ['libconsole.a'], step: true })];
    if (plain.type !== 'compiled' || stepped.type !== 'compiled') {
        throw new Error(`${file}: ${plain.diagnostics}${stepped.diagnostics}`);
    }
    await measure(`${basename(file, '.cpp')} (a change, compiled)`, plain.wasm, stepped.wasm, null);
}
const cases = JSON.parse(readFileSync(casesFile, 'utf8'));
for (const program of [...new Set(cases.map((each) => each.program))]) {
    const { files } = cases.find((each) => each.program === program);
    const input = existsSync(`${files}.in`) ? readFileSync(`${files}.in`) : null;
    const wasm = (suffix) => readFileSync(join(site, 'programs', `${program}${suffix}.wasm`));
    await measure(`${program} (as built, a run of 20)`, wasm(''), wasm('.step'), input, 20);
}
