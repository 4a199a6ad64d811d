// Writes the copy of a program's file that the page steps through
// (instrument.js), for the build: the file's syntax tree read by the
// page's compiler (@yowasp/clang, under Node) with the options that
// build.json gives, as the page reads a changed program's (syntaxtree.js).
//
//   node stepcopy.mjs <build.json> <root> <precompiled header> <file> <copy>
//
// build.json's headers are paths from the project's root <root>; the
// precompiled header is the build's of build.json's `precompiled` header.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { put } from '../site/edit/filetree.js';
import { instrument } from '../site/step/instrument.js';
import { syntaxTree } from '../site/step/syntaxtree.js';
import { run } from './clangnode.mjs';

const [buildFile, root, precompiled, file, copy] = process.argv.slice(2);
const build = JSON.parse(readFileSync(buildFile, 'utf8'));
const files = { [build.precompiled.file]: readFileSync(precompiled) };
for (const path of build.headers) {
    put(files, path, readFileSync(join(root, path)));
}
const source = readFileSync(file, 'utf8');
const { tree, diagnostics } = await syntaxTree({ source, file: basename(file), build, run, files });
process.stderr.write(diagnostics);
if (tree === null) {
    process.exit(1);
}
mkdirSync(dirname(copy), { recursive: true });
writeFileSync(copy, instrument(source, tree, basename(file)));
