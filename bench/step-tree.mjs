// What reading a program's syntax tree costs, under Node with the page's
// compiler and options (syntaxtree.js): for a few sets of opening
// includes, the preamble's precompile (its time and size) and the tree
// read with it (its time and size), and the same tree read with no
// preamble precompiled; then, for the alternative of one precompiled
// header of the whole standard library made by the build, its size.
//
//   node bench/step-tree.mjs <site folder>
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync, gunzipSync } from 'node:zlib';
import { run } from '../web/build/clangnode.mjs';
import { put } from '../web/site/edit/filetree.js';
import { preambleFile, preambleHeader, syntaxTree } from '../web/site/step/syntaxtree.js';

const [site] = process.argv.slice(2);
const compiler = join(site, 'compiler');
const build = JSON.parse(readFileSync(join(compiler, 'build.json'), 'utf8'));
const files = { [build.precompiled.file]: gunzipSync(readFileSync(join(compiler, `${build.precompiled.file}.gz`))) };
for (const header of build.headers) {
    put(files, header, readFileSync(join(compiler, 'include', header)));
}
const body = '\nint main()\n{\n    int total = 0;\n    for (int i = 0; i < 3; ++i) {\n        total += i;\n    }\n    return total;\n}\n';
const includeSets = {
    '<cstdio>': ['<cstdio>'],
    '<iostream>': ['<iostream>'],
    '<iostream> <string> <vector>': ['<iostream>', '<string>', '<vector>'],
    '<algorithm> <map> <set> <string> <vector>': ['<algorithm>', '<map>', '<set>', '<string>', '<vector>'],
    'console.h <array> <span> (on console.pch)': ['"console/console.h"', '<array>', '<span>'],
};
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;
console.log('includes                                    precompile      size   gzipped   tree (with)  size   tree (without)   size');
for (const [name, includes] of Object.entries(includeSets)) {
    const source = `${includes.map((header) => `#include ${header}`).join('\n')}\n${body}`;
    const preambles = new Map();
    let start = performance.now();
    await syntaxTree({ source, file: 'program.cpp', build, run, files, preambles });
    const both = performance.now() - start;
    const precompiled = [...preambles.values()][0];
    start = performance.now();
    const read = await syntaxTree({ source, file: 'program.cpp', build, run, files, preambles });
    const treeTime = performance.now() - start;
    const treeSize = JSON.stringify(read.tree).length;
    const row = `${name.padEnd(44)}${seconds(both - treeTime).padStart(10)}${mb(precompiled?.length ?? 0).padStart(10)}`
        + `${mb(precompiled ? gzipSync(precompiled).length : 0).padStart(10)}${seconds(treeTime).padStart(13)}${mb(treeSize).padStart(9)}`;
    // Without a preamble: the file's own headers in the tree too, counted
    // as they come (the text would not fit in Node's memory); for the
    // first two sets alone, since it takes minutes.
    if (!['<cstdio>', '<iostream>'].includes(name)) {
        console.log(`${row}${'-'.padStart(16)}${'-'.padStart(9)}`);
        continue;
    }
    start = performance.now();
    let wholeSize = 0;
    await run([...build.compile, ...(name.includes('console') ? ['-include-pch', build.precompiled.file] : []),
        '-fsyntax-only', '-Xclang', '-ast-dump=json', 'program.cpp'], { ...files, 'program.cpp': source }, (bytes) => {
        wholeSize += bytes?.length ?? 0;
    });
    const wholeTime = performance.now() - start;
    console.log(`${row}${seconds(wholeTime).padStart(16)}${mb(wholeSize).padStart(9)}`);
}

// The alternative: every header of the standard library, precompiled once.
const headers = ['algorithm', 'any', 'array', 'bitset', 'cassert', 'cctype', 'cerrno', 'cfloat', 'charconv', 'chrono',
    'cinttypes', 'climits', 'clocale', 'cmath', 'compare', 'complex', 'concepts', 'cstddef', 'cstdint', 'cstdio',
    'cstdlib', 'cstring', 'ctime', 'deque', 'exception', 'format', 'forward_list', 'functional', 'initializer_list',
    'iomanip', 'ios', 'iostream', 'istream', 'iterator', 'limits', 'list', 'map', 'memory', 'numbers', 'numeric',
    'optional', 'ostream', 'queue', 'random', 'ranges', 'ratio', 'set', 'span', 'sstream', 'stack', 'stdexcept',
    'string', 'string_view', 'tuple', 'type_traits', 'unordered_map', 'unordered_set', 'utility', 'variant', 'vector'];
const everything = `${headers.map((header) => `#include <${header}>`).join('\n')}\n`;
const start = performance.now();
const made = await run([...build.compile, '-Xclang', '-fno-pch-timestamp', '-x', 'c++-header', preambleFile, '-o', preambleHeader],
    { ...files, [preambleFile]: everything });
const library = made.files[preambleHeader];
console.log(`\nthe standard library's ${headers.length} headers precompiled: ${seconds(performance.now() - start)},`
    + ` ${mb(library.length)}, ${mb(gzipSync(library).length)} gzipped`);
