// A program's one file compiled and linked as the page compiles it, with
// the compiler's tools given: by compilerworker.js in the browser, and by
// the tests under Node. clang and lld (@yowasp/clang) compile the file with
// the options of compiler/build.json and link it with the archives of the
// project's libraries and the runtime (exceptions.cpp); then binaryen's
// asyncify lets it wait for input and for the terminal, as wasm-opt
// --asyncify lets the built programs.
//
// tools: { clang, binaryen, build, files }: the compiler's module, binaryen's,
// build.json, and the files that a compile is given (the headers, the
// precompiled one, the archives).

import { put } from './filetree.js';

const decoder = new TextDecoder();

// The options that compile `source` with the precompiled header, when it
// includes that header: it is then parsed before the rest, as if included
// first. A source without it is compiled as it is.
function precompiledOptions(source, build) {
    const { header, file } = build.precompiled;
    const included = new RegExp(`^\\s*#\\s*include\\s*"${header.replaceAll('.', '\\.')}"`, 'm');
    return included.test(source) ? ['-include-pch', file] : [];
}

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
async function runCommand(clang, command, files, collect) {
    const output = command.indexOf('-o') + 1;
    if (!command.includes('-emit-obj') || output === 0) {
        return clang.runLLVM(command, files, { stdout: collect, stderr: collect });
    }
    const parts = [];
    const made = await clang.runLLVM(command.with(output, '-'), files,
        { stdout: (bytes) => bytes !== null && parts.push(bytes.slice()), stderr: collect });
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

// Why the compiler failed in itself, in words. LLVM says when it runs out
// of memory (as on a macro that expands without end), then aborts, which
// traps; an engine that cannot give the memory at all throws a RangeError.
function failureOf(error, diagnostics) {
    if (error instanceof RangeError || diagnostics.includes('LLVM ERROR: out of memory')) {
        return 'the compiler ran out of memory';
    }
    return `the compiler crashed (${error.message})`;
}

// Compiles `source`, the text of the program's file `file`, and links it
// with the archives named (in `tools.files`); `step`, for the copy of a
// program stepped through, which build.json's step options compile. Gives
// { type: 'compiled', wasm, diagnostics, lacks } or { type: 'failed',
// diagnostics, lacks }, with clang's messages in colour, `lacks` what the
// program asks for that the page cannot give, in words, and `reason` when
// the compiler itself failed.
export async function compileProgram({ clang, binaryen, build, files }, { source, file, archives, step }) {
    let diagnostics = '';
    const collect = (bytes) => {
        if (bytes !== null) {
            diagnostics += decoder.decode(bytes, { stream: true });
        }
    };
    const args = ['clang++', '-fcolor-diagnostics', '-fansi-escape-codes', ...build.compile,
        ...precompiledOptions(source, build), ...(step ? build.step : []), file, ...archives, ...build.libraries,
        ...build.link, '-o', 'program.wasm'];
    let linked;
    try {
        let made = { ...files, [file]: source };
        for (const command of await commandsOf(clang, args, made)) {
            made = await runCommand(clang, command, made, collect);
        }
        linked = made['program.wasm'];
    } catch (error) {
        if (error instanceof clang.Exit) {
            return { type: 'failed', diagnostics, lacks: lacksOfErrors(diagnostics) };  // the program's errors
        }
        return { type: 'failed', diagnostics, lacks: [], reason: failureOf(error, diagnostics) };
    }
    // Without binaryen's own optimisations after it, asyncify takes a fifth
    // of the time, for a program some 60 % larger, which nobody notices.
    const module = binaryen.readBinary(linked);
    const lacks = lacksOfProgram(module, binaryen);
    binaryen.setOptimizeLevel(0);
    binaryen.setPassArgument('asyncify-imports', build.asyncImports);
    module.runPasses(['asyncify']);
    const wasm = module.emitBinary();
    module.dispose();
    return { type: 'compiled', wasm, diagnostics, lacks };
}
