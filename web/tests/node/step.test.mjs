// Stepping through a program, under Node: the copies that the build makes
// (programs/NAME.step.wasm, from instrument.js and step.h) run through the
// page's WASI layer with pause.js deciding where they pause, as the
// program's worker runs them. Every golden case gives its golden output
// when paused at every line; the lines and the variables of the sorts, of
// salestable's entry and of caseconv's characters; and the columns of a
// copy's diagnostics.
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { Pauses } from '../../site/step/pause.js';
import { pauseOf } from '../../site/step/step.js';
import { byteText, bytesText } from '../../site/step/panel.js';
import { assertPasses, caseRun, runDialogue } from './harness.mjs';
import binaryen from 'binaryen';
import { clang } from '../../build/clangnode.mjs';
import { compileProgram } from '../../site/edit/pagecompile.js';
import { compileForPage, siteFiles } from './pagecompile.mjs';

// A pause's values as rows of a name and a text, for the tests that
// compare them: a heading row (no name) for the innermost call and its
// variables, one for the globals; each variable a row, then its elements
// (a[1], sales[1][2]) and members (entry.totalCash, this->count) at a
// depth of their own.
function rowsOf(pause) {
    const rows = [{ depth: 0, name: '', value: pause.function }];
    const add = (value, name, depth) => {
        rows.push({ depth, name, value: value.text });
        const inner = value.kind === 'reference' ? value.value : value.pointee ?? value;
        const join = value.pointee !== undefined ? '->' : '.';
        for (const element of inner.kind === 'string' || inner.bytes !== undefined ? [] : inner.elements ?? []) {
            add(element, `${name}[${element.index}]`, depth + 1);
        }
        for (const member of inner.members ?? []) {
            add(member, `${name}${join}${member.name}`, depth + 1);
        }
    };
    pause.frames[0].variables.forEach((value) => add(value, value.name, 0));
    rows.push({ depth: 0, name: '', value: 'globals' });
    pause.globals.forEach((value) => add(value, value.name, 0));
    return rows;
}

const { SITE: site, SOURCE: source } = process.env;
const stepped = (name) => join(site, 'programs', `${name}.step.wasm`);

// The step options of a run stepped as the page steps it: at each pause,
// `next(pause)` gives how the program goes on ('step', 'over', 'out' or
// 'continue'); each pause is kept in `seen` as pauseOf gives it, with
// `variables`, those of the innermost call as a Map of each row's name
// (a[1], entry.totalCash) to its value, and `globals`, likewise.
function pausing({ breakpoints = [], next = () => 'step' }, seen) {
    // Continue from the start when there are breakpoints, else Step.
    const pauses = new Pauses(breakpoints, breakpoints.length > 0 ? 'continue' : 'step');
    return {
        check: (line, depth, memory, state) => pauses.at(line, depth, memory, state),
        pause(text) {
            const pause = pauseOf(text);
            const rows = rowsOf(pause);
            const globals = rows.findIndex((row, index) => index > 0 && row.name === '');
            const byName = (part) => new Map(part.map((row) => [row.name, row.value]));
            const kept = { ...pause, variables: byName(rows.slice(1, globals)), globals: byName(rows.slice(globals + 1)) };
            seen.push(kept);
            pauses.resume(next(kept));
            return Promise.resolve();
        },
    };
}

async function stepThrough(name, { steps = [], env = {}, realTime, ...how } = {}) {
    const seen = [];
    const result = await runDialogue(stepped(name), { steps, env, realTime, step: pausing(how, seen) });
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

    test('a breakpoint on a line with no statement is on the next that has one; one after the last, nowhere', async () => {
        const comparing = lineOf(file, 'if (a[i] > a[i + 1])');
        const lines = [
            [comparing - 1, comparing],  // the comment above the comparison
            [counting - 1, counting],  // the if's `}`
            [lineOf(file, 'return console::finish();') + 1, undefined],  // main's `}`
        ];
        for (const [breakpoint, pausesAt] of lines) {
            const { pauses } = await stepThrough('bubbleshrink', { breakpoints: [breakpoint], next: () => 'continue' });
            assert.deepEqual(new Set(pauses.map((pause) => pause.line)), new Set(pausesAt === undefined ? [] : [pausesAt]), `line ${breakpoint}`);
            assert.equal(pauses.length, pausesAt === undefined ? 0 : 45);
        }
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
    const compiled = await compileForPage(learnersFile, { archives: ['libconsole.a'], step: true });
    assert.equal(compiled.type, 'compiled', compiled.diagnostics);
    const lines = learnersFile.split('\n');
    const at = (text) => lines.findIndex((line) => line.includes(text)) + 1;
    const seen = [];
    const result = await runDialogue(compiled.wasm, { args: ['learner'], step: pausing({}, seen) });
    assert.equal(result.output, '3 hiabc 1\n');
    const visited = new Set(seen.map((pause) => pause.line));
    for (const text of ['while (n > 0)', 'do { ++calls; }', 'if (n == 0)', 'case 4:', 'return 2 * n;',
        'return a + b;', 'text += word;']) {
        assert.ok(visited.has(at(text)), `no pause at ${text}`);
    }
    assert.equal(visited.has(at('default: break;')), false);
    assert.deepEqual(seen.find((pause) => pause.line === at('return 2 * n;')).function, 'twice');
    const last = new Map([...seen.at(-1).variables, ...seen.at(-1).globals]);
    assert.equal(seen.at(-1).line, at('return console::finish();'));
    assert.deepEqual(['squares', 'squares[3]', 'word', 'text', 'point.x', 'point.y', 'mode', 'n', 'calls'].map((name) => last.get(name)),
        ['{0, 1, 4, 9}', '9', '"abc"', '"hiabc"', '4', '0.5', 'Mode::second', '3', '2']);
});

// The instrumenter's fixture: programs of each construct a learner meets
// (tests/stepping/NAME.cpp, with NAME.in its input), each compiled as the
// page compiles it, as it is and stepped through. The stepped copy keeps
// the file's lines, compiles with the plain compile's diagnostics and no
// more, and run with Step at every line, and with Continue, does what the
// plain run does: the same output, errors, exit status and input read;
// with Continue, the input read at the same moments too. (Each pause
// writes out what the program has written, as a learner stepping through
// it sees it; when its output is not a terminal, as here, a Step at every
// line has then written more of it by each read.)
const fixture = join(source, 'web/tests/stepping');
const fixtureCases = readdirSync(fixture).filter((name) => name.endsWith('.cpp')).map((name) => name.slice(0, -4));
const compiledCases = new Map();
async function compiledCase(name) {
    if (!compiledCases.has(name)) {
        const file = `${name}.cpp`;
        const text = readFileSync(join(fixture, file), 'utf8');
        const input = existsSync(join(fixture, `${name}.in`)) ? readFileSync(join(fixture, `${name}.in`)) : null;
        compiledCases.set(name, {
            text,
            input,
            plain: await compileForPage(text, { file, archives: ['libconsole.a'] }),
            stepped: await compileForPage(text, { file, archives: ['libconsole.a'], step: true }),
        });
    }
    return compiledCases.get(name);
}

describe("the instrumenter's fixture, stepped as it runs", () => {
    for (const name of fixtureCases) {
        test(name, async () => {
            const { text, input, plain, stepped } = await compiledCase(name);
            assert.equal(plain.type, 'compiled', plain.diagnostics);
            assert.equal(stepped.type, 'compiled', stepped.diagnostics);
            assert.equal(stepped.diagnostics, plain.diagnostics);
            const copyLines = stepped.copy.split('\n');
            for (const [index, line] of text.split('\n').entries()) {
                for (const word of line.match(/\w+/g) ?? []) {
                    assert.ok(copyLines[index].includes(word), `line ${index + 1} lost ${word}`);
                }
            }
            const options = { args: [name], steps: input === null ? [] : [input] };
            const ran = await runDialogue(plain.wasm, options);
            const pausedAt = [];
            for (const how of ['step', 'continue']) {
                const seen = [];
                const result = await runDialogue(stepped.wasm, { ...options, step: pausing({ next: () => how }, seen) });
                const moments = (run) => (how === 'step' ? { ...run, waits: run.waits.length } : run);
                assert.deepEqual(moments(result), moments(ran), `stepped with ${how}`);
                pausedAt.push(seen.length);
            }
            assert.ok(pausedAt[0] > 1, 'Step pauses at its lines');
            assert.equal(pausedAt[1], 1, 'Continue pauses only where Step started it');
        });
    }

    test('a copy that does not compile is told in words, after what the program itself says', async () => {
        // A compiler that fails the copy (compiled with -w) as a step.h of
        // its own could.
        const failingCopy = {
            ...clang,
            runLLVM(command, files, streams) {
                if (!command.includes('-w') || command.includes('-###')) {
                    return clang.runLLVM(command, files, streams);
                }
                streams.stderr(new TextEncoder().encode('learner.cpp:4:5: error: a reason the copy gives\n'));
                throw new clang.Exit(1, files);
            },
        };
        const warned = 'int main()\n{\n    int unused = 0;\n    return 0;\n}\n';
        const { build, files, withArchives } = siteFiles();
        withArchives([]);
        const result = await compileProgram({ clang: failingCopy, binaryen, build, files },
            { source: warned, file: 'learner.cpp', archives: [], step: true });
        const plain = await compileForPage(warned, { file: 'learner.cpp' });
        assert.equal(result.type, 'failed');
        assert.equal(result.diagnostics.replace(/\x1b\[[0-9;]*m/g, ''), `${plain.diagnostics}This program compiles, but the page`
            + " cannot step through it: its copy for stepping does not compile (line 4: a reason the copy gives).\r\n");
        assert.match(plain.diagnostics, /warning: unused variable 'unused'/);
    });

    test('a program that does not compile is told as its plain compile tells it', async () => {
        const broken = 'int main()\n{\n    int total = 0\n    return total;\n}\n';
        const plain = await compileForPage(broken, { file: 'learner.cpp' });
        const stepped = await compileForPage(broken, { file: 'learner.cpp', step: true });
        assert.equal(plain.type, 'failed');
        assert.deepEqual(stepped, plain);
        assert.match(stepped.diagnostics, /^learner\.cpp:3:18: error: expected ';'/);
    });
});

// Runs a case of the fixture with breakpoints at the lines where each of
// `texts` first stands (Continue from one to the next), and gives its
// pauses.
async function pausesAt(name, texts) {
    const { text, input, stepped } = await compiledCase(name);
    assert.equal(stepped.type, 'compiled', stepped.diagnostics);
    const lines = text.split('\n');
    const breakpoints = texts.map((wanted) => lines.findIndex((line) => line.includes(wanted)) + 1);
    assert.ok(!breakpoints.includes(0), `${name} has each of ${texts.join(', ')}`);
    const seen = [];
    await runDialogue(stepped.wasm, { args: [name], steps: input === null ? [] : [input], step: pausing({ breakpoints, next: () => 'continue' }, seen) });
    return seen;
}
const valueNamed = (values, name) => values.find((value) => value.name === name);

describe('what a pause shows', () => {
    test('containers by their elements, a pair and a tuple by theirs, structured bindings by their names, an empty optional as empty', async () => {
        const [inLoop, , , last] = await pausesAt('containers', ['total += age', 'std::printf(']);
        assert.equal(inLoop.variables.get('name'), '"ada"');
        assert.equal(inLoop.variables.get('age'), '36');
        const expected = {
            primes: '{2, 3, 5, 7}', letters: "{'a' (97), 'b' (98), 'c' (99)}", 'letters[1]': "'b' (98)",
            ages: '{{first "ada", second 36}, {first "alan", second 41}, {first "grace", second 85}}',
            'ages[2].second': '85', seen: '{1, 2, 3}', squares: '{{first 2, second 4}}', waiting: '{1, 2}', plates: '{9}',
            both: '{0, 1, 2}', point: '{first 1, second 2.5}', record: "{7, 'x' (120), true}", missing: 'nullopt',
            found: '2', x: '1', y: '2.5', number: '7', letter: "'x' (120)", flag: 'true',
        };
        assert.deepEqual(Object.keys(expected).map((name) => last.variables.get(name)), Object.values(expected));
        const values = last.frames[0].variables;
        assert.deepEqual([valueNamed(values, 'missing').kind, valueNamed(values, 'missing').empty], ['optional', true]);
        assert.equal(valueNamed(values, 'found').empty, undefined);
        assert.deepEqual(['letters', 'waiting', 'record', 'name'].map((name) => valueNamed(values, name)?.kind),
            ['container', 'container', 'tuple', undefined]);
    });

    test("a member function's object by its members, under its frame, and a class template's member function", async () => {
        const [deposit, pop] = await pausesAt('classes', ['balance_ += amount;', '--size_;']);
        assert.deepEqual(deposit.frames.map((frame) => frame.function), ['Account::deposit', 'main']);
        assert.equal(deposit.variables.get('this->balance_'), '100');
        assert.equal(deposit.variables.get('this->deposits_'), '0');
        assert.equal(deposit.variables.get('amount'), '25');
        assert.equal(pop.function, 'Stack::pop');
        assert.equal(pop.variables.get('this->items_'), '{7, 8, 0, 0}');
        assert.equal(pop.variables.get('this->size_'), '2');
    });

    test('values of each kind, with their kinds, places and sizes', async () => {
        const [pause] = await pausesAt('kinds', ['std::printf(']);
        const values = pause.frames[0].variables;
        const expected = {
            ticks: '3', huge: '1267650600228229401496703205376', 'flags.ready': '1', 'flags.count': '5', 'number.whole': '65',
            colour: 'blue', size: 'Size::large', grid: '{{1, 2, 3}, {4, 5, 16}}', corner: '16', text: '"(555)"',
            greeting: '"hello"', letter: '"ello"', ratio: '0.3333333333333333', half: '0.5', done: 'true', primes: '{2, 3, 5}',
            'first.value': '1', 'second.next': 'nullptr',
        };
        assert.deepEqual(Object.keys(expected).map((name) => pause.variables.get(name)), Object.values(expected));
        // A pointer and a reference give where they point; a char array
        // all its bytes, the NUL that strtok wrote and those after it.
        const grid = valueNamed(values, 'grid');
        assert.deepEqual([grid.kind, grid.size, grid.elements[1].elements[2].size], ['array', 24, 4]);
        const corner = valueNamed(values, 'corner');
        assert.deepEqual([corner.kind, corner.target], ['reference', grid.elements[1].elements[2].address]);
        assert.equal(valueNamed(values, 'cell').target, grid.elements[0].elements[1].address);
        assert.equal(valueNamed(values, 'first').members.find((member) => member.name === 'next').target,
            valueNamed(values, 'second').address);
        const text = valueNamed(values, 'text');
        assert.deepEqual([...text.bytes], [...Buffer.from('(555)\x00123\x00\x00\x00\x00\x00\x00\x00')]);
        assert.equal(valueNamed(values, 'space').target, text.address + 5);
        assert.deepEqual([valueNamed(values, 'greeting').kind, valueNamed(values, 'huge').kind, valueNamed(values, 'ratio').kind],
            ['pointer', 'integer', 'floating']);
        assert.equal(valueNamed(values, 'scratch'), undefined, 'a variable-length array is not shown');
    });

    test("a typedef'd struct by its members, a lambda's frame over its member function's, UTF-8 text and a shadowed name", async () => {
        const seen = await pausesAt('odds', ['count += m;', '*cell += total;', 'std::printf(']);
        const [inLambda, inLoop, last] = [seen.find((pause) => pause.function === 'lambda'),
            seen.find((pause) => pause.variables.has('i')), seen.at(-1)];
        assert.deepEqual(inLambda.frames.map((frame) => frame.function), ['lambda', 'Counter::addTwice', 'main']);
        assert.equal(valueNamed(inLambda.frames[1].variables, 'this').pointee.members[0].text, '0');
        // The loop's total, then main's: both, the inner one last.
        assert.deepEqual(inLoop.frames[0].variables.filter((value) => value.name === 'total').map((value) => value.text), ['0', '0']);
        assert.deepEqual(['point', 'point.x', 'point.y', 'seen', 'values'].map((name) => last.variables.get(name)),
            ['{x 3, y 4}', '3', '4', '{{first "é", second 2}}', '{2, 4, 6}']);
    });

    test('a recursion 8,000 calls deep runs stepped as it runs, and pauses at its bottom with every frame', async () => {
        const deep = ['#include <cstdio>', 'int walk(int n)', '{', '    if (n == 0) {', '        return 1;', '    }',
            '    const int below = walk(n - 1);', '    return (below * 31 + n) % 1000003;', '}', 'int main()', '{',
            '    std::printf("%d\\n", walk(8000));', '    return 0;', '}', ''].join('\n');
        const [plain, stepped] = [await compileForPage(deep), await compileForPage(deep, { step: true })];
        const ran = await runDialogue(plain.wasm, { args: ['deep'] });
        const seen = [];
        const result = await runDialogue(stepped.wasm, { args: ['deep'], step: pausing({ breakpoints: [5], next: () => 'continue' }, seen) });
        assert.deepEqual(result, ran);
        assert.deepEqual([seen.length, seen[0].frames.length], [1, 8002]);
    });

    test('after a catch, the frames of the calls that the throw left are gone', async () => {
        const seen = await pausesAt('exceptions', ['std::printf("passing on', 'return n * 2;', 'std::printf("%s\\n", error']);
        const functions = (pause) => pause.frames.map((frame) => frame.function);
        assert.deepEqual(seen.map(functions), [['rethrown', 'main'], ['afterwards', 'main'], ['afterwards', 'main'],
            ['main'], ['afterwards', 'main']]);
        assert.deepEqual(seen.map((pause) => pause.frames.at(-1).variables.find((value) => value.name === 'caught')?.text),
            ['0', '1', '2', '3', '3']);
    });

    test('a pause shows 4,000 elements of all its values together, each value with its length', async () => {
        const matrices = ['#include <cstdio>', '#include <vector>', 'int main()', '{',
            '    std::vector<std::vector<int>> first(300, std::vector<int>(300, 1));',
            '    std::vector<std::vector<int>> second(first);',
            '    std::printf("%zu\\n", first.size() + second.size());', '    return 0;', '}', ''].join('\n');
        const stepped = await compileForPage(matrices, { step: true });
        const seen = [];
        await runDialogue(stepped.wasm, { args: ['matrices'], step: pausing({ breakpoints: [7], next: () => 'continue' }, seen) });
        const [first, second] = ['first', 'second'].map((name) => valueNamed(seen[0].frames[0].variables, name));
        const shown = (value) => (value.elements ?? []).reduce((count, each) => count + 1 + shown(each), 0);
        assert.equal(shown(first) + shown(second), 4000);
        assert.deepEqual([first.length, first.elements[0].length, first.elements[0].elements.length, second.length, second.elements],
            [300, 300, 200, 300, []]);
        assert.equal(second.text, '{...}');
        assert.match(first.elements.findLast((row) => row.elements.length > 0).text, /^\{1, 1, .*, \.\.\.\}$/);
    });

    test('each call of a recursive function is a frame of its own', async () => {
        const seen = await pausesAt('recursion', ['if (n <= 1)']);
        const deepest = seen.find((pause) => pause.variables.get('n') === '1');
        assert.deepEqual(deepest.frames.map((frame) => frame.function), [...Array(10).fill('factorial'), 'main']);
        assert.deepEqual(deepest.frames.slice(0, -1).map((frame) => frame.variables[0].text), [...Array(10).keys()].map((n) => String(n + 1)));
        assert.equal(new Set(deepest.frames.map((frame) => frame.call)).size, 11);
        assert.ok(deepest.frames.slice(1, -1).every((frame) => frame.line === deepest.frames[1].line));
    });
});

describe('the frames and subscripts of the programs', () => {
    test("inside the sort, main's frame with its array, and the cells its line subscripts", async () => {
        const file = 'bubble/bubbleshrink.cpp';
        const { pauses } = await stepThrough('bubbleshrink', { breakpoints: [lineOf(file, 'if (a[i] > a[i + 1])')], next: () => 'continue' });
        const [sort, main] = pauses[0].frames;
        assert.deepEqual([sort.function, main.function, main.line], ['sortWithShrinkingPasses', 'main', lineOf(file, 'sortWithShrinkingPasses(a, counter);')]);
        assert.deepEqual(sort.subscripts.map(({ text, array, indexes }) => ({ text, array, indexes })), [
            { text: 'a[i]', array: 'a', indexes: [{ variable: 'i', offset: 0 }] },
            { text: 'a[i + 1]', array: 'a', indexes: [{ variable: 'i', offset: 1 }] },
        ]);
        assert.deepEqual(['a', 'counter'].map((name) => valueNamed(main.variables, name)?.text), ['{2, 6, 4, 8, 10, 12, 89, 68, 45, 37}', '0']);
        // The sort's counter is main's, by reference.
        assert.equal(valueNamed(sort.variables, 'counter').target, valueNamed(main.variables, 'counter').address);
    });

    test("salestable's field refers to the entry's member, and its booking line subscripts the table by two", async () => {
        const file = 'salestable/salestable.cpp';
        const { pauses } = await stepThrough('salestable', {
            steps: ['2 3 100\n', '-13\n'], breakpoints: [lineOf(file, 'switch (console::readNumber(field))'), lineOf(file, 'sales[salesPerson][product] += amount;')],
            next: () => 'continue',
        });
        const third = pauses[2];  // the third field read: totalCash
        const entry = valueNamed(third.frames.find((frame) => frame.function === 'main').variables, 'entry');
        assert.equal(valueNamed(third.frames[0].variables, 'field').target, entry.members.find((member) => member.name === 'totalCash').address);
        const booking = pauses.find((pause) => pause.function === 'book');
        assert.deepEqual(booking.frames[0].subscripts.map(({ array, indexes }) => ({ array, indexes })),
            [{ array: 'sales', indexes: [{ variable: 'salesPerson', offset: 0 }, { variable: 'product', offset: 0 }] }]);
    });
});

describe("the panel's bytes", () => {
    // Each case: bytes, the text of a string or of what a pointer points at,
    // the text of each byte in a cell of its own.
    const cases = [
        { name: 'ASCII', bytes: [0x6C, 0x20, 0x7E], text: 'l ~', cells: ['l', ' ', '~'] },
        { name: 'a whole letter of UTF-8', bytes: [0x68, 0xC3, 0xA9], text: 'h\u00e9', cells: ['h', '\\xC3', '\\xA9'] },
        { name: 'a letter cut after its first byte', bytes: [0xC3, 0x6C], text: '\\xC3l', cells: ['\\xC3', 'l'] },
        { name: "a letter's last byte alone", bytes: [0xA9, 0x6C], text: '\\xA9l', cells: ['\\xA9', 'l'] },
        { name: 'a letter of four bytes', bytes: [0xF0, 0x9F, 0x99, 0x82], text: '\u{1F642}', cells: ['\\xF0', '\\x9F', '\\x99', '\\x82'] },
        { name: "NULs and what follows them", bytes: [0x28, 0x00, 0x35, 0x00], text: '(\\05\\0', cells: ['(', '\\0', '5', '\\0'] },
        { name: 'control characters, quotes and backslashes', bytes: [0x09, 0x7F, 0x22, 0x5C], text: '\\x09\\x7F\\"\\\\', cells: ['\\x09', '\\x7F', '"', '\\'] },
    ];
    for (const { name, bytes, text, cells } of cases) {
        test(name, () => {
            assert.equal(bytesText(Uint8Array.from(bytes)), text);
            assert.deepEqual(bytes.map(byteText), cells);
        });
    }
});
