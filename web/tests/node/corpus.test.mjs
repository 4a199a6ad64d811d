// Learners' programs (../corpus/), each compiled as the page compiles a
// changed program and run through the page's WASI layer, under Node: each
// must give what it gives natively, run, and stepped through with
// Continue and with Step at every line (pagecompile.mjs's stepLimit
// pauses, then Continue). NAME.cpp is the program, NAME.in its
// standard input if it reads any, NAME.out its standard output; NAME.err
// its standard error and NAME.status its exit status, where they are not
// empty and 0. The expected files come from a native run (g++ -std=c++20
// -O2, and clang++ agreeing), each read and checked by hand.
//
// To add a program: NAME.cpp, whose first line says what it shows, and
// what it prints natively, `g++ -std=c++20 -O2 NAME.cpp && ./a.out <NAME.in
// >NAME.out` (clang++ printing the same), read through before it is kept.
//
// The build runs the corpus as a few tests side by side, one for each
// group of CORPUS_GROUPS ("a-b c d-e ..."): CORPUS_GROUP "d-e" is the
// programs whose names begin from "d" to "e", "q-sp" those from "q" to
// "sp", "c" those that begin with "c". Without them, every program runs.
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import { compileAndRun, compileForPage, compilesAtOnce, runCompiled } from './pagecompile.mjs';

const corpus = new URL('../corpus/', import.meta.url);
const everyName = readdirSync(corpus).filter((file) => file.endsWith('.cpp')).map((file) => file.slice(0, -4)).sort();

const inGroup = (name, group) => {
    const [from, to = from] = group.split('-');
    return name.slice(0, from.length) >= from && name.slice(0, to.length) <= to;
};
const groups = process.env.CORPUS_GROUPS?.split(' ') ?? ['a-z'];
const group = process.env.CORPUS_GROUP ?? 'a-z';

// The programs that do not run in the page yet, by what stops them: how
// their failure reads, and why. Each must fail so, and every other program
// must pass: one that starts to pass comes off the list.
const notYet = [
    {
        fails: /it does not run: stack overflow/,
        why: "the engine's own stack (under Node about 1 MB) ends a recursion some ten thousand calls deep, "
            + 'which a native stack of 8 MiB holds',
        programs: ['deep-recursion'],
    },
];

const fileOf = (name, extension) => new URL(`${name}.${extension}`, corpus);
// The text of the program's file, or `otherwise` where there is none.
const textOf = (name, extension, otherwise) => {
    const file = fileOf(name, extension);
    return otherwise === undefined || existsSync(file) ? readFileSync(file, 'utf8') : otherwise;
};

// How the program's run in the page differs from its native run, or null
// when it does not: run, and then stepped through with Continue and with
// Step at every line, each with the plain compile's diagnostics.
async function failureOf(name, source) {
    const expected = {
        status: Number(textOf(name, 'status', '0')),
        output: textOf(name, 'out'),
        errors: textOf(name, 'err', ''),
    };
    const input = existsSync(fileOf(name, 'in')) ? readFileSync(fileOf(name, 'in')) : null;
    try {
        const { diagnostics, ...actual } = await compileAndRun(source, { input });
        assert.deepEqual(actual, expected);
        const compiled = await compileForPage(source, { step: true });
        if (compiled.type !== 'compiled') {
            throw new Error(`it does not compile stepped: ${compiled.reason ?? ''}\n${compiled.diagnostics}`);
        }
        for (const stepping of ['continue', 'step']) {
            const { pauses, ...stepped } = await runCompiled(compiled, { input, stepping });
            assert.deepEqual(stepped, { ...expected, diagnostics }, `stepped with ${stepping}`);
            // Continue from main's first line, or Step from there on.
            assert.ok(stepping === 'continue' ? pauses === 1 : pauses > 1, `${pauses} pauses with ${stepping}`);
        }
        return null;
    } catch (error) {
        return error.message;
    }
}

// As many at a time as pagecompile.mjs compiles.
describe(`the programs from ${group}`, { concurrency: compilesAtOnce }, () => {
    for (const name of everyName.filter((name) => inGroup(name, group))) {
        const source = textOf(name, 'cpp');
        const known = notYet.find(({ programs }) => programs.includes(name));
        test(name, async () => {
            const failure = await failureOf(name, source);
            if (known === undefined) {
                if (failure !== null) {
                    assert.fail(failure);
                }
            } else {
                assert.notEqual(failure, null,
                    `${name} runs as it does natively now: take it off the list of those that do not`);
                assert.match(failure, known.fails, `${name} should fail because ${known.why}, but:\n${failure}`);
            }
        });
    }
});

test('every program is in one group, and every program listed as failing is in the corpus', () => {
    for (const name of everyName) {
        const inGroups = groups.filter((g) => inGroup(name, g));
        assert.equal(inGroups.length, 1, `${name} is not in one of the groups ${groups.join(' ')}`);
    }
    for (const { programs } of notYet) {
        for (const name of programs) {
            assert.ok(everyName.includes(name), `${name} is not in the corpus`);
        }
    }
});
