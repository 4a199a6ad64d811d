// Stepping through a program, under Node: the copies that the build makes
// (programs/NAME.step.wasm, from instrument.js and step.h) run through the
// page's WASI layer with pause.js deciding where they pause, as the
// program's worker runs them. Every golden case gives its golden output
// when paused at every line; the lines and the variables of the sorts, of
// salestable's entry and of caseconv's characters; and the columns of a
// copy's diagnostics.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { instrument, originalColumn } from '../../site/step/instrument.js';
import { Pauses } from '../../site/step/pause.js';
import { rowsOf } from '../../site/step/step.js';
import { assertPasses, caseRun, runDialogue } from './harness.mjs';
import { compileForPage } from './pagecompile.mjs';

const { SITE: site, SOURCE: source } = process.env;
const stepped = (name) => join(site, 'programs', `${name}.step.wasm`);

// A run stepped as the page steps it: at each pause, `next(pause)` gives
// how the program goes on ('step', 'out' or 'continue'); each pause is
// kept as { line, function, variables }, the variables a Map of name to
// value, the globals left out.
async function stepThrough(name, { steps = [], env = {}, breakpoints = [], next = () => 'step', realTime } = {}) {
    // Continue from the start when there are breakpoints, else Step.
    const pauses = new Pauses(breakpoints, breakpoints.length > 0 ? 'continue' : 'step');
    const seen = [];
    const result = await runDialogue(stepped(name), {
        steps, env, realTime,
        step: {
            check: (line, depth) => pauses.at(line, depth),
            pause(line, text) {
                const rows = rowsOf(text);
                const globals = rows.findIndex((row, index) => index > 0 && row.name === '');
                const pause = {
                    line, function: rows[0].value,
                    variables: new Map(rows.slice(1, globals).map((row) => [row.name, row.value])),
                };
                seen.push(pause);
                pauses.resume(next(pause));
                return Promise.resolve();
            },
        },
    });
    return { ...result, pauses: seen };
}

// The line of the program's file where `text` first stands.
const lineOf = (file, text) => {
    const contents = readFileSync(join(source, file), 'utf8');
    assert.ok(contents.includes(text), `${file} has no ${text}`);
    return contents.slice(0, contents.indexOf(text)).split('\n').length;
};

describe('every golden case, paused at every line', () => {
    const cases = JSON.parse(readFileSync(process.env.CASES, 'utf8'));
    for (const goldenCase of cases) {
        test(goldenCase.test, async () => {
            const result = await stepThrough(goldenCase.program, caseRun(goldenCase));
            assertPasses(result, goldenCase);
            assert.ok(result.pauses.length > 0);
        });
    }
});

describe('the sorts', () => {
    const file = 'bubble/bubbleshrink.cpp';
    const counting = lineOf(file, '++counter;');

    test('Step starts at main, enters the sort, and the counter counts', async () => {
        const { pauses } = await stepThrough('bubbleshrink', { next: (pause) => (pause.line === counting ? 'continue' : 'step') });
        assert.equal(pauses[0].line, lineOf(file, 'console::start('));
        assert.equal(pauses[0].function, 'main');
        const entered = pauses.findIndex((pause) => pause.function === 'sortWithShrinkingPasses');
        assert.equal(pauses[entered - 1].line, lineOf(file, 'sortWithShrinkingPasses(a, counter);'));
        // In the sort: the loops' lines, the comparison, and the count.
        const inSort = pauses.slice(entered).map((pause) => pause.line);
        assert.deepEqual(inSort, [lineOf(file, 'for (std::size_t pass'), lineOf(file, 'for (std::size_t i'),
            lineOf(file, 'if (a[i] > a[i + 1])'), counting]);
        assert.equal(pauses.at(-1).variables.get('counter'), '0');
        assert.equal(pauses.at(-1).variables.get('pass'), '1');
        assert.equal(pauses.at(-1).variables.get('i'), '0');
        // main's variables are not in the sort's scope; the parameter a is.
        assert.equal(pauses.at(-1).variables.get('a[9]'), '37');
        assert.equal(pauses.at(-1).variables.has('argc'), false);
    });

    test('a breakpoint where the sort counts is reached 45 times, the count going up by one', async () => {
        const { pauses, output } = await stepThrough('bubbleshrink', { breakpoints: [counting], next: () => 'continue' });
        assert.equal(pauses.length, 45);
        assert.deepEqual(pauses.map((pause) => pause.variables.get('counter')), [...Array(45).keys()].map(String));
        assert.match(output, /45 comparison\(s\) made/);
    });

    test('the ten items are ten elements, and an exchange changes two of them', async () => {
        const { pauses } = await stepThrough('bubblestop', { breakpoints: [lineOf('bubble/bubblestop.cpp', '++counter;')], next: () => 'continue' });
        const items = (pause) => [...Array(10).keys()].map((index) => pause.variables.get(`a[${index}]`));
        assert.deepEqual(items(pauses[0]), ['2', '6', '4', '8', '10', '12', '89', '68', '45', '37']);
        assert.equal(pauses[0].variables.get('a'), '{2, 6, 4, 8, 10, 12, 89, 68, 45, 37}');
        // The second comparison exchanges 6 and 4.
        assert.deepEqual(items(pauses[1]), ['2', '4', '6', '8', '10', '12', '89', '68', '45', '37']);
        assert.equal(pauses[1].variables.get('changeMade'), 'true');
        // hold, of the exchange's block, has left with its block.
        assert.equal(pauses[1].variables.has('hold'), false);
    });

    test('Step over runs a call of the file\'s own function as one step', async () => {
        const call = lineOf(file, 'sortWithShrinkingPasses(a, counter);');
        const { pauses } = await stepThrough('bubbleshrink', { next: (pause) => (pause.line === call ? 'over' : 'step') });
        const after = pauses.findIndex((pause) => pause.line === call) + 1;
        assert.equal(pauses[after].line, lineOf(file, 'console::print("\\n%d comparison(s) made...\\n", counter);'));
        assert.equal(pauses[after].variables.get('counter'), '45');
        assert.equal(pauses.some((pause) => pause.function === 'sortWithShrinkingPasses'), false);
    });

    test('Step out goes back to the line of the call', async () => {
        let left = false;
        const { pauses } = await stepThrough('bubbleshrink', {
            next: (pause) => {
                if (pause.function === 'sortWithShrinkingPasses' && !left) {
                    left = true;
                    return 'out';
                }
                return left ? 'continue' : 'step';
            },
        });
        assert.equal(pauses.at(-1).function, 'main');
        assert.equal(pauses.at(-1).line, lineOf(file, 'console::print("\\n%d comparison(s) made...\\n", counter);'));
        assert.equal(pauses.at(-1).variables.get('counter'), '45');
    });
});

describe('the values of each kind', () => {
    test("salestable's entry is shown by its members, and its amount reaches the table's cell", async () => {
        const file = 'salestable/salestable.cpp';
        const booking = lineOf(file, 'sales[salesPerson][product] += amount;');
        const counted = lineOf(file, '++entryCount;');
        const { pauses } = await stepThrough('salestable', {
            steps: ['2 3 100\n', '-13\n'], breakpoints: [booking, counted], next: () => 'continue',
        });
        assert.deepEqual(pauses.map((pause) => pause.line), [booking, counted]);
        const [inBook, afterBook] = pauses;
        assert.equal(inBook.function, 'book');
        assert.equal(inBook.variables.get('entry.salesPersonNo'), '2');
        assert.equal(inBook.variables.get('entry.productNo'), '3');
        assert.equal(inBook.variables.get('entry.totalCash'), '100');
        assert.equal(inBook.variables.get('amount'), '100');
        assert.equal(inBook.variables.get('sales[1][2]'), '0');
        assert.equal(afterBook.variables.get('sales[1][2]'), '100');
        assert.equal(afterBook.variables.get('sales[1]'), '{0, 0, 100, 0, 0}');
        assert.equal(afterBook.variables.get('entryCount'), '0');
        assert.equal(afterBook.variables.get('read'), 'EntryRead::numbers');
    });

    test('characters, lines, floats, pointers to text and optional numbers', async () => {
        const caseconv = await stepThrough('caseconv', {
            steps: ['Hi\n'], breakpoints: [lineOf('caseconv/caseconv.cpp', "if (*c >= 'a' && *c <= 'z') {")],
            next: () => 'continue',
        });
        assert.deepEqual(caseconv.pauses.slice(0, 2).map((pause) => pause.variables.get('c')), ['"Hi"', '"i"']);
        assert.equal(caseconv.pauses[0].variables.get('s'), '"Hi"');

        const floatsum = await stepThrough('floatsum', {
            steps: ['1.25 2 0.1 4\n'], breakpoints: [lineOf('floatsum/floatsum.cpp', 'sum += static_cast<double>(tmp);')],
            next: () => 'continue',
        });
        assert.deepEqual(floatsum.pauses.map((pause) => pause.variables.get('tmp')), ['1.25', '2', '0.1', '4']);
        assert.equal(floatsum.pauses[3].variables.get('sum'), '3.350000001490116');

        const file = 'phonesplit/phonesplit.cpp';
        const phonesplit = await stepThrough('phonesplit', {
            steps: ['(555) 123-4567\n'], breakpoints: [lineOf(file, 'end = joinDigits(lineGroup, maxTelNumber, telNumber);')],
            next: () => 'continue',
        });
        const [split] = phonesplit.pauses;
        assert.equal(split.variables.get('exchange'), '"123"');
        assert.equal(split.variables.get('lineGroup'), '"4567"');
        assert.equal(split.variables.get('areaCode'), '555');
        assert.equal(split.variables.get('inputStr'), '"(555"');  // up to the NUL at the ")"
    });
});

// A file of a learner's, with a statement of each kind and a variable of
// each kind, compiled as the page compiles it (@yowasp/clang with the
// site's build.json and archives, then binaryen's asyncify).
const learnersFile = `#include <string>

#include "console/console.h"

namespace {
enum class Mode { first, second };
struct Point {
    int x = 0;
    double y = 0.5;
};
template <typename T>
T twice(T n)
{
    return 2 * n;
}
int calls = 0;
}  // namespace

int main()
{
    int squares[4] = {};
    char word[8] = "abc";
    std::string text = "hi";
    Point point{};
    Mode mode = Mode::first;
    for (int k = 0; k < 4; ++k) squares[k] = k * k;
    int n = 3;
    while (n > 0) --n;
    do { ++calls; } while (calls < 2);
    if (n == 0) point.x = twice(2); else point.x = -1;
    switch (point.x) {
    case 4: mode = Mode::second; break;
    default: break;
    }
    const auto add = [](int a, int b) { return a + b; };
    n = add(1, 2);
    text += word;
    console::print("%d %s %d\\n", n, text.c_str(), static_cast<int>(mode));
    return console::finish();
}
`;

test("a learner's file of every kind of statement and variable is stepped through", async () => {
    // Compiled as the page compiles the copy of a changed program.
    const copy = await compileForPage(instrument(learnersFile).text, { archives: ['libconsole.a'], step: true });
    assert.equal(copy.diagnostics, '');
    const lines = learnersFile.split('\n');
    const at = (text) => lines.findIndex((line) => line.includes(text)) + 1;
    const pauses = new Pauses();
    const seen = [];
    const result = await runDialogue(new WebAssembly.Module(copy.wasm), {
        step: {
            check: (line, depth) => pauses.at(line, depth),
            pause(line, text) {
                const rows = rowsOf(text);
                seen.push({ line, function: rows[0].value, variables: new Map(rows.map((row) => [row.name, row.value])) });
                return Promise.resolve();
            },
        },
    });
    assert.equal(result.output, '3 hiabc 1\n');
    const visited = new Set(seen.map((pause) => pause.line));
    for (const text of ['while (n > 0)', 'do { ++calls; }', 'if (n == 0)', 'case 4:', 'return 2 * n;',
        'return a + b;', 'text += word;']) {
        assert.ok(visited.has(at(text)), `no pause at ${text}`);
    }
    assert.equal(visited.has(at('default: break;')), false);
    assert.deepEqual(seen.find((pause) => pause.line === at('return 2 * n;')).function, 'twice');
    const last = seen.at(-1).variables;
    assert.equal(seen.at(-1).line, at('return console::finish();'));
    assert.deepEqual(['squares', 'squares[3]', 'word', 'text', 'point.x', 'point.y', 'mode', 'n', 'calls'].map((name) => last.get(name)),
        ['{0, 1, 4, 9}', '9', '"abc"', '"hiabc"', '4', '0.5', 'Mode::second', '3', '2']);
});

describe('the copy of a file', () => {
    const fixture = [
        'int twice(int n) { return 2 * n; }',
        'int main()',
        '{',
        '    int total = 0;',
        '    for (int k = 0; k < 3; ++k) total += twice(k);',
        '    while (total > 0) --total;',
        '    if (total == 0) return 0; else return 1;',
        '}',
        '',
    ].join('\n');

    test('keeps every line where it was', () => {
        const { text } = instrument(fixture);
        assert.equal(text.split('\n').length, fixture.split('\n').length);
        for (const [index, line] of fixture.split('\n').entries()) {
            for (const word of line.match(/\w+/g) ?? []) {
                assert.ok(text.split('\n')[index].includes(word), `line ${index + 1} lost ${word}`);
            }
        }
    });

    test("maps a column of the copy to the file's column", () => {
        const { text, edits } = instrument(fixture);
        const line = 5;
        const copyLine = text.split('\n')[line - 1];
        // The copy's column of "twice(k)" gives the file's.
        const copyColumn = copyLine.indexOf('twice(k)') + 1;
        assert.equal(originalColumn(fixture, edits, line, copyColumn), fixture.split('\n')[line - 1].indexOf('twice(k)') + 1);
        // A column within an inserted call gives the statement it comes before.
        const inserted = copyLine.indexOf('::pagestep::line') + 1;
        assert.equal(originalColumn(fixture, edits, line, inserted), fixture.split('\n')[line - 1].indexOf('k < 3') + 1);
    });
});
