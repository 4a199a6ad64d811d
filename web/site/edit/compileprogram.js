// A program's one file compiled as the page compiles it, and linked with
// the archives of the project's libraries: as it is, for Run, or stepped
// through, for Step and Continue (its copy, from instrument.js); then made
// to wait with binaryen's asyncify. The page's compiler worker runs it
// (compilerworker.js), and the tests and the benchmark under Node.

import { instrument } from '../step/instrument.js';
import { includesPrecompiled, syntaxTree } from '../step/syntaxtree.js';

const colours = ['-fcolor-diagnostics', '-fansi-escape-codes'];

// { source, file, step }: the file's text and name, and whether it is
// stepped through; `with`: build.json (build), the files the compiler is
// given (files: the headers, the precompiled header, the archives),
// the link's options and output (linking: [...archives, ...link options,
// '-o', 'program.wasm']), run(args, files) (syntaxtree.js), binaryen, and
// the precompiled preambles kept (preambles, a Map). Gives { type:
// 'compiled', wasm, diagnostics, copy (the stepped copy's text) } or
// { type: 'failed', diagnostics }, with clang's messages in colour.
export async function compileProgram({ source, file, step }, { build, files, linking, run, binaryen, preambles }) {
    const options = { build, files, linking, run, preambles };
    let result = await (step ? compileStepped : compilePlain)(source, file, options);
    if (result.unstepped !== undefined) {
        // The program as it is says why it does not link, if it does not.
        const plain = await compilePlain(source, file, options);
        result = plain.type === 'failed' ? plain : {
            type: 'failed',
            diagnostics: `${plain.diagnostics}This program compiles, but the page cannot step through it: its copy`
                + ` for stepping does not compile (${result.unstepped}).\r\n`,
        };
    }
    if (result.type === 'failed') {
        return result;
    }
    // Without binaryen's own optimisations, asyncify takes a fifth of the
    // time, for a program some 60 % larger, which nobody notices. A stepped
    // copy is optimised (some 0.4 s more under Node): else each of its calls
    // keeps every local that asyncify makes, in the engine's own stack and
    // in a wait's, so that a recursion which a Run takes 10,000 calls deep
    // ended at 3,000 when stepped (merging the locals after asyncify
    // spares the engine's stack, but not a wait's).
    const module = binaryen.readBinary(result.linked);
    binaryen.setOptimizeLevel(step ? 1 : 0);
    binaryen.setPassArgument('asyncify-imports', build.asyncImports);
    module.runPasses(['asyncify']);
    const wasm = module.emitBinary();
    module.dispose();
    return { type: 'compiled', wasm, diagnostics: result.diagnostics, copy: result.copy };
}

// The file as it is: with the precompiled header when it includes that
// header, which is then parsed before the rest, as if included first.
async function compilePlain(source, file, { build, files, linking, run }) {
    const precompiled = includesPrecompiled(source, build) ? ['-include-pch', build.precompiled.file] : [];
    const made = await run([...colours, ...build.compile, ...precompiled, file, ...linking], { ...files, [file]: source });
    return made.ok ? { type: 'compiled', linked: made.files['program.wasm'], diagnostics: made.stderr }
        : { type: 'failed', diagnostics: made.stderr };
}

// The file stepped through: its syntax tree and diagnostics, read by one
// compile, then the copy that instrument.js makes of it compiled quietly,
// with step.h, and linked. Gives the file's own diagnostics; a copy that
// does not compile gives `unstepped`, why.
async function compileStepped(source, file, { build, files, linking, run, preambles }) {
    const read = await syntaxTree({
        source, file, build, files, preambles, run: (args, given) => run([...colours, ...args], given),
    });
    if (read.tree === null) {
        return { type: 'failed', diagnostics: read.diagnostics };
    }
    const copy = instrument(source, read.tree, file);
    const made = await run([...build.compile, '-w', ...read.options, ...build.step, file, ...linking],
        { ...read.files, [file]: copy });
    if (!made.ok) {
        const [, line, message] = made.stderr.match(/:(\d+):\d+: (?:fatal )?error: (.*)/) ?? [];
        return { type: 'failed', unstepped: line === undefined ? made.stderr.trim() : `line ${line}: ${message}` };
    }
    return { type: 'compiled', linked: made.files['program.wasm'], diagnostics: read.diagnostics, copy };
}
