// Compresses the compiler's files for the site, each with gzip -9 (which
// compresses them a little better than Node's zlib), for the browser's
// DecompressionStream to undo: even a server that compresses nothing sends
// the compiler in a third of its size. Writes <name>.gz for each file, and
// files.json with the compressed sizes, for the page's progress bar, the
// total of every file that a first compile fetches (these, compressed, and
// the others named after "--": the options, the archives, the headers), for
// the page's note, and the compiler's version: the package's, and a digest
// of all of them, so that a browser that keeps an earlier site's compiler
// takes none of it for this one's.
//
//   node compress.mjs <gzip> <output folder> <version> <name>=<file>... -- <file>...
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [gzip, folder, packageVersion, ...rest] = process.argv.slice(2);
const files = rest.includes('--') ? rest.slice(0, rest.indexOf('--')) : rest;
const others = rest.slice(files.length + 1);
mkdirSync(folder, { recursive: true });
const sizes = {};
const digest = createHash('sha256');
for (const file of files) {
    const [name, path] = file.split('=');
    const compressed = execFileSync(gzip, ['-9n', '-c', path], { maxBuffer: 1 << 30 });
    writeFileSync(join(folder, `${name}.gz`), compressed);
    sizes[name] = compressed.length;
    digest.update(compressed);
}
let total = Object.values(sizes).reduce((sum, size) => sum + size, 0);
for (const path of others) {
    const bytes = readFileSync(path);
    digest.update(bytes);
    total += bytes.length;
}
const version = `${packageVersion} ${digest.digest('hex').slice(0, 16)}`;
writeFileSync(join(folder, 'files.json'), `${JSON.stringify({ version, sizes, total }, null, 2)}\n`);
