// A program's one file compiled and linked as the page compiles it, with
// the compiler's tools given: by compilerworker.js in the browser, and by
// the tests and the benchmark under Node. clang and lld (@yowasp/clang)
// compile the file with the options of compiler/build.json and link it with
// the archives of the project's libraries and the runtime (exceptions.cpp):
// as it is, for Run, or stepped through, for Step and Continue (the copy
// that instrument.js makes of it, compiled with step.h); then binaryen's
// asyncify lets it wait for input, for the terminal and at a pause, as
// wasm-opt --asyncify lets the built programs.
//
// tools: { clang, binaryen, build, files, preambles }: the compiler's module
// (its runLLVM and Exit), binaryen's, build.json, the files that a compile
// is given (the headers, the precompiled one, the archives), and a Map that
// keeps the precompiled preambles of the files stepped through
// (syntaxtree.js) from one compile to the next.

import { instrument } from '../step/instrument.js';
import { includesPrecompiled, syntaxTree } from '../step/syntaxtree.js';
import { put } from './filetree.js';

const decoder = new TextDecoder();

// The commands that clang's driver gives for a compile and link (its -###
// output: the compiler proper, then the linker), found on the first Run
// of each program and run as they are on every later one, which spares
// each Run a start of the driver.
const commands = new Map();
async function commandsOf(clang, args, files) {
    const key = JSON.stringify(args);
    if (!commands.has(key)) {
        let output = '';
        const collect = (bytes) => {
            if (bytes !== null) {
                output += decoder.decode(bytes, { stream: true });
            }
        };
        await clang.runLLVM([args[0], '-###', ...args.slice(1)], files, { stdout: collect, stderr: collect });
        // Each command is a line of quoted words, with \", \\ and \$ in
        // them; the first word, empty, stands for the driver itself.
        const wordsOf = (line) => [...line.matchAll(/ "((?:[^"\\]|\\.)*)"/g)]
            .map((word) => word[1].replace(/\\(.)/g, '$1'));
        const found = output.split('\n').filter((line) => line.startsWith(' "'))
            .map((line) => wordsOf(line).filter((word, index) => index > 0 || word !== ''));
        if (found.length === 0) {
            throw new Error(output);  // what the driver said instead
        }
        commands.set(key, found);
    }
    return commands.get(key);
}

// Runs one command of the driver's. The compiler proper writes its object
// file to its standard output, gathered here in parts and put where the
// linker reads it: the compiler's own file system copies the whole file
// at each write, which took minutes for the object of a program with a
// 100 MB array (a WebAssembly object file holds its zeros).
async function runCommand(clang, command, files, { stdout, stderr }) {
    const output = command.indexOf('-o') + 1;
    if (!command.includes('-emit-obj') || output === 0) {
        return clang.runLLVM(command, files, { stdout, stderr });
    }
    const parts = [];
    const made = await clang.runLLVM(command.with(output, '-'), files,
        { stdout: (bytes) => bytes !== null && parts.push(bytes.slice()), stderr });
    put(made, command[output].replace(/^\//, ''), new Uint8Array(await new Blob(parts).arrayBuffer()));
    return made;
}

// What a program may ask for that the page cannot give it, in words, and
// what shows it: in the linked program, its imports (the WASI calls, which
// the page answers as a system without files or sockets) and functions
// (wasi-libc's behind pthread_create, which fails); in a compile that
// fails, the C library's functions that it did not find, and the error of
// a header that has nothing for the page.
const lacking = [
    { words: 'opens files, which fail in the page', imports: /^path_/ },
    {
        words: 'uses sockets, which the page has not',
        imports: /^sock_/,
        undeclared: ['socket', 'connect', 'bind', 'listen', 'accept', 'getaddrinfo', 'gethostbyname'],
    },
    { words: 'starts threads, which the page cannot', functions: ['__pthread_create'] },
    {
        words: 'starts processes, which the page cannot',
        undeclared: ['fork', 'execl', 'execlp', 'execv', 'execvp', 'waitpid'],
    },
    {
        words: 'sends signals, of which the page has raise() alone',
        undeclared: ['kill', 'alarm', 'sigaction', 'pause'],
    },
    { words: 'jumps with setjmp and longjmp, which the page has not', error: 'Setjmp/longjmp support requires' },
];

function lacksOfProgram(module, binaryen) {
    const imports = [];
    for (let index = 0; index < module.getNumFunctions(); ++index) {
        const { module: from, base } = binaryen.getFunctionInfo(module.getFunctionByIndex(index));
        if (from) {
            imports.push(base);
        }
    }
    return lacking.filter(({ imports: pattern, functions = [] }) => imports.some((name) => pattern?.test(name))
        || functions.some((name) => module.getFunction(name) !== 0)).map(({ words }) => words);
}

function lacksOfErrors(diagnostics) {
    const missing = [...diagnostics.matchAll(/undeclared identifier '(\w+)'|incomplete type 'struct (\w+)'/g)]
        .map((match) => match[1] ?? match[2]);
    return lacking.filter(({ undeclared = [], error }) => undeclared.some((name) => missing.includes(name))
        || (error !== undefined && diagnostics.includes(error))).map(({ words }) => words);
}

// A compile that the compiler could not finish, and why in words. LLVM
// says when it runs out of memory (as on a macro that expands without
// end), then aborts, which traps; an engine that cannot give the memory at
// all throws a RangeError. Any other failure is a crash.
class CompilerFailure extends Error {
    constructor(error, diagnostics, output) {
        const outOfMemory = error instanceof RangeError || output.includes('LLVM ERROR: out of memory');
        super(outOfMemory ? 'the compiler ran out of memory' : `the compiler crashed (${error.message})`);
        this.diagnostics = diagnostics;
        this.crashed = !outOfMemory;
    }
}

// The function that runs clang++ with `args` (without "clang++") on
// `files`, a tree of file names to contents (filetree.js), and gives { ok,
// files (those it made too), stdout, stderr }, as syntaxtree.js takes it;
// `ok` is false when clang exits with the program's errors. A compiler
// that fails in itself throws a CompilerFailure.
export function clangRunner(clang) {
    return async (args, files) => {
        const output = { stdout: '', stderr: '' };
        const collect = (name) => {
            const streamDecoder = new TextDecoder();
            return (bytes) => {
                if (bytes !== null) {
                    output[name] += streamDecoder.decode(bytes, { stream: true });
                }
            };
        };
        const streams = { stdout: collect('stdout'), stderr: collect('stderr') };
        let made = files;
        try {
            for (const command of await commandsOf(clang, ['clang++', ...args], files)) {
                made = await runCommand(clang, command, made, streams);
            }
        } catch (error) {
            if (error instanceof clang.Exit) {
                return { ok: false, files: made, ...output };
            }
            throw new CompilerFailure(error, output.stderr, output.stderr + output.stdout);
        }
        return { ok: true, files: made, ...output };
    };
}

const colours = ['-fcolor-diagnostics', '-fansi-escape-codes'];

// A file with no `try` has nothing that catches: it is compiled with
// build.json's `uncaught` too, without landing pads, so that a call with
// a destructor to run (as every call in a stepped copy has: its frame's)
// is a plain call, not one through JavaScript, which gave a stepped
// recursion half the depth of a plain one; and a throw ends the program
// without running destructors, as it ends natively.
const catching = (source, build) => (/\btry\b/.test(source) ? [] : build.uncaught);

// Compiles `source`, the text of the program's file `file`, and links it
// with the archives named (in `tools.files`); `step`, for a program
// stepped through. Gives { type: 'compiled', wasm, diagnostics, lacks,
// copy (the stepped copy's text) } or { type: 'failed', diagnostics, lacks },
// with clang's messages in colour, `lacks` what the program asks for that
// the page cannot give, in words, and `reason` when the compiler itself
// failed. A stepped program gives its own file's diagnostics, those of a
// Run's compile; a copy that does not compile is told in words after them.
export async function compileProgram(tools, { source, file, archives, step }) {
    const { binaryen, build } = tools;
    const linking = [...archives, ...build.libraries, ...build.link, '-o', 'program.wasm'];
    const run = clangRunner(tools.clang);
    let result;
    try {
        result = await (step ? compileStepped : compilePlain)(source, file, { ...tools, run, linking });
        if (result.unstepped !== undefined) {
            // The program as it is says why it does not link, if it does not.
            const plain = await compilePlain(source, file, { ...tools, run, linking });
            result = plain.type === 'failed' ? plain : {
                type: 'failed',
                diagnostics: `${plain.diagnostics}This program compiles, but the page cannot step through it: its`
                    + ` copy for stepping does not compile (${result.unstepped}).\r\n`,
            };
        }
    } catch (error) {
        if (!(error instanceof CompilerFailure)) {
            throw error;
        }
        return { type: 'failed', diagnostics: error.diagnostics, lacks: [], reason: error.message, crashed: error.crashed };
    }
    if (result.type === 'failed') {
        return { ...result, lacks: result.lacks ?? lacksOfErrors(result.diagnostics) };
    }
    // Without binaryen's own optimisations, asyncify takes a fifth of the
    // time, for a program some 60 % larger, which nobody notices. A stepped
    // copy is optimised (some 0.4 s more under Node): else each of its calls
    // keeps every local that asyncify makes, in the engine's own stack and
    // in a wait's, so that a recursion which a Run takes 10,000 calls deep
    // ended at 3,000 when stepped (merging the locals after asyncify
    // spares the engine's stack, but not a wait's).
    const module = binaryen.readBinary(result.linked);
    const lacks = lacksOfProgram(module, binaryen);
    binaryen.setOptimizeLevel(step ? 1 : 0);
    binaryen.setPassArgument('asyncify-imports', build.asyncImports);
    module.runPasses(['asyncify']);
    const wasm = module.emitBinary();
    module.dispose();
    return { type: 'compiled', wasm, diagnostics: result.diagnostics, lacks, copy: result.copy };
}

// The file as it is: with the precompiled header when it includes that
// header, which is then parsed before the rest, as if included first.
async function compilePlain(source, file, { build, files, run, linking }) {
    const precompiled = includesPrecompiled(source, build) ? ['-include-pch', build.precompiled.file] : [];
    const made = await run([...colours, ...build.compile, ...catching(source, build), ...precompiled, file, ...linking],
        { ...files, [file]: source });
    return made.ok ? { type: 'compiled', linked: made.files['program.wasm'], diagnostics: made.stderr }
        : { type: 'failed', diagnostics: made.stderr };
}

// The file stepped through: its syntax tree and diagnostics, read by one
// compile, then the copy that instrument.js makes of it compiled quietly,
// with step.h, and linked. Gives the file's own diagnostics; a copy that
// does not compile gives `unstepped`, why.
async function compileStepped(source, file, { build, files, run, linking, preambles }) {
    const read = await syntaxTree({
        source, file, build, files, preambles, run: (args, given) => run([...colours, ...args], given),
    });
    if (read.tree === null) {
        return { type: 'failed', diagnostics: read.diagnostics };
    }
    const copy = instrument(source, read.tree, file);
    const made = await run([...build.compile, ...catching(source, build), '-w', ...read.options, ...build.step, file,
        ...linking],
        { ...read.files, [file]: copy });
    if (!made.ok) {
        const [, line, message] = made.stderr.match(/:(\d+):\d+: (?:fatal )?error: (.*)/) ?? [];
        return { type: 'failed', unstepped: line === undefined ? made.stderr.trim() : `line ${line}: ${message}` };
    }
    return { type: 'compiled', linked: made.files['program.wasm'], diagnostics: read.diagnostics, copy };
}
