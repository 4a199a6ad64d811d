// Compresses the compiler's files for the site, each with gzip -9 (which
// compresses them a little better than Node's zlib), for the browser's
// DecompressionStream to undo: even a server that compresses nothing sends
// the compiler in a third of its size. Writes <name>.gz for each file, and
// files.json with the compiler's version and the compressed sizes, for the
// page's progress bar.
//
//   node compress.mjs <gzip> <output folder> <version> <name>=<file>...
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [gzip, folder, version, ...files] = process.argv.slice(2);
mkdirSync(folder, { recursive: true });
const sizes = {};
for (const file of files) {
    const [name, path] = file.split('=');
    const compressed = execFileSync(gzip, ['-9n', '-c', path], { maxBuffer: 1 << 30 });
    writeFileSync(join(folder, `${name}.gz`), compressed);
    sizes[name] = compressed.length;
}
writeFileSync(join(folder, 'files.json'), `${JSON.stringify({ version, sizes }, null, 2)}\n`);
