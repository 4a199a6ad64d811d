// Builds an archive of a library of the project for the page's compiler,
// with that compiler (@yowasp/clang, under Node), so that the page
// compiles only a program's own file and links it with the archive.
//
//   node archive.mjs <build.json> <root> <output.a> <library folder> <option or definition>... -- <source>...
//
// build.json gives the compiler's options and the headers that the
// programs include, as paths from the project's root <root>, and the
// library's folder its own headers (*.h); an option (-Werror, which makes
// a warning an error, as it is in the build's other compiles when
// CMAKE_COMPILE_WARNING_AS_ERROR is on) goes to the compiler after them;
// the definitions are the library's own (NAME=VALUE), the sources paths
// from the library's folder.
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, join, relative, resolve } from 'node:path';
import { Exit, runClang, runLLVM } from '@yowasp/clang';
import { put } from '../site/edit/filetree.js';

const [buildFile, root, output, folder, ...rest] = process.argv.slice(2);
const build = JSON.parse(readFileSync(buildFile, 'utf8'));
const compileOptions = rest.slice(0, rest.indexOf('--'))
    .map((word) => (word.startsWith('-') ? word : `-D${word}`));
const sources = rest.slice(rest.indexOf('--') + 1).map((source) => relative(root, resolve(folder, source)));
const ownHeaders = readdirSync(folder).filter((file) => file.endsWith('.h')).map((file) => relative(root, join(folder, file)));

// The files as the compiler sees them: a tree of folders from the root.
const tree = {};
for (const path of [...build.headers, ...ownHeaders, ...sources]) {
    put(tree, path, readFileSync(join(root, path)));
}

const print = (bytes) => bytes && process.stderr.write(bytes);
// The compiler's modules, loaded once and quietly: a command that loads
// them itself would print its progress.
await runClang(null, {}, { fetchProgress: () => {} });
const options = { stdout: print, stderr: print, fetchProgress: () => {} };
const objects = {};
try {
    for (const source of sources) {
        const object = `${basename(source)}.o`;
        const made = await runClang(['clang++', ...build.compile, ...compileOptions, '-c', source, '-o', object],
            tree, options);
        objects[object] = made[object];
    }
    const made = await runLLVM(['ar', 'rcs', 'library.a', ...Object.keys(objects)], objects, options);
    writeFileSync(output, made['library.a']);
} catch (error) {
    if (error instanceof Exit) {
        process.exit(1);
    }
    throw error;
}
