// A program's file as clang reads it, for instrument.js: the JSON syntax
// tree of the file alone (-Xclang -ast-dump=json), and clang's diagnostics
// of it, from one run of the compiler on the learner's own file. The
// headers that the file includes would make the tree hundreds of
// megabytes: its opening #include lines (its preamble) are precompiled
// first, and the tree then holds the file's own declarations. A preamble
// that includes the console library's header is precompiled on top of the
// build's precompiled header of it. Both the build (stepcopy.mjs, under
// Node) and the page (compilerworker.js) read files this way.

export const preambleFile = 'preamble.h';
export const preambleHeader = 'preamble.pch';

// The file's opening lines up to its last #include line before anything
// else (blank lines and comments may stand between), or '' when it opens
// with something else.
export function preambleOf(source) {
    const lines = source.split('\n');
    let end = 0;
    let inComment = false;
    for (const [index, line] of lines.entries()) {
        const text = line.trim();
        if (inComment) {
            inComment = !text.includes('*/');
        } else if (/^#\s*include\s*[<"][^>"]+[>"]\s*(\/\/.*)?$/.test(text)) {
            end = index + 1;
        } else if (text.startsWith('/*')) {
            inComment = !text.includes('*/');
        } else if (text !== '' && !text.startsWith('//')) {
            break;
        }
    }
    return end === 0 ? '' : `${lines.slice(0, end).join('\n')}\n`;
}

// Whether the text includes the header that the build precompiled.
export const includesPrecompiled = (text, build) =>
    new RegExp(`^\\s*#\\s*include\\s*"${build.precompiled.header.replaceAll('.', '\\.')}"`, 'm').test(text);

// The syntax tree and diagnostics of `source`, the text of `file`.
// run(args, files) runs clang (args without "clang++") on `files`, a tree
// of file names to contents, and gives { ok, files, stdout, stderr }; build
// is build.json; files holds its headers and precompiled header. A
// preamble's precompiled header is kept in `preambles` (a Map) for the
// next file with the same preamble. Gives { tree (null when the file does
// not compile), diagnostics, files (with the precompiled headers), options
// (that compile the file with them) }.
export async function syntaxTree({ source, file, build, run, files, preambles = new Map() }) {
    const preamble = preambleOf(source);
    const onConsole = includesPrecompiled(preamble, build) ? ['-include-pch', build.precompiled.file] : [];
    const isConsoleAlone = preamble.split('\n').filter((line) => /^\s*#\s*include/.test(line))
        .every((line) => includesPrecompiled(line, build));
    let options = onConsole;
    let withPreamble = files;
    if (preamble !== '' && !(onConsole.length > 0 && isConsoleAlone)) {
        if (!preambles.has(preamble)) {
            const made = await run([...build.compile, ...onConsole, '-Xclang', '-fno-pch-timestamp', '-x', 'c++-header',
                preambleFile, '-o', preambleHeader], { ...files, [preambleFile]: preamble });
            preambles.set(preamble, made.ok ? made.files[preambleHeader] : null);
        }
        const precompiled = preambles.get(preamble);
        if (precompiled !== null) {
            options = ['-include-pch', preambleHeader];
            withPreamble = { ...files, [preambleFile]: preamble, [preambleHeader]: precompiled };
        }
    }
    // A preamble that does not compile is left out: the file's own compile
    // then says why, at the file's own lines.
    const read = await run([...build.compile, ...options, '-fsyntax-only', '-Xclang', '-ast-dump=json', file],
        { ...withPreamble, [file]: source });
    return {
        tree: read.ok ? JSON.parse(read.stdout) : null, diagnostics: read.stderr, files: withPreamble, options,
    };
}
