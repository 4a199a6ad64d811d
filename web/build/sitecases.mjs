// Writes each program's golden cases for the page's Check, from the list of
// cases that the build writes (cases.json): <folder>/<program>.json, an
// array of { name, input, output, locale, clock }, with the input (null
// when the case has none) and the output in base64, byte for byte.
//
//   node sitecases.mjs <cases.json> <folder>
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [list, folder] = process.argv.slice(2);
const byProgram = new Map();
for (const { program, test, files, locale, clock } of JSON.parse(readFileSync(list, 'utf8'))) {
    const input = existsSync(`${files}.in`) ? readFileSync(`${files}.in`).toString('base64') : null;
    const output = readFileSync(`${files}.out`).toString('base64');
    const name = test.startsWith(`${program}.`) ? test.slice(program.length + 1) : test;
    const cases = byProgram.get(program) ?? [];
    cases.push({ name, input, output, locale, clock });
    byProgram.set(program, cases);
}
// Made afresh, so that it holds no program that the list has lost.
rmSync(folder, { recursive: true, force: true });
mkdirSync(folder, { recursive: true });
for (const [program, cases] of byProgram) {
    writeFileSync(join(folder, `${program}.json`), `${JSON.stringify(cases)}\n`);
}
