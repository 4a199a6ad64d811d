// Precompiles a header of the project for the page's compiler, with that
// compiler (@yowasp/clang, under Node) and the options that build.json
// gives: the page then compiles a program that includes the header
// without parsing it and the standard headers under it again, which is
// most of a compile's time.
//
//   node precompile.mjs <build.json> <root> <output.pch> <header>
//
// The header is a path from the project's root <root>, as the programs
// include it. The precompiled header records no file times: the page's
// compiler gives its files none of their own.
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Exit, runClang } from '@yowasp/clang';
import { put } from '../site/edit/filetree.js';

const [buildFile, root, output, header] = process.argv.slice(2);
const build = JSON.parse(readFileSync(buildFile, 'utf8'));
const tree = {};
for (const path of build.headers) {
    put(tree, path, readFileSync(join(root, path)));
}

const print = (bytes) => bytes && process.stderr.write(bytes);
// The compiler's modules, loaded once and quietly: a command that loads
// them itself would print its progress.
await runClang(null, {}, { fetchProgress: () => {} });
try {
    const made = await runClang(['clang++', ...build.compile, '-Xclang', '-fno-pch-timestamp', '-x', 'c++-header',
        header, '-o', 'header.pch'], tree, { stdout: print, stderr: print, fetchProgress: () => {} });
    writeFileSync(output, made['header.pch']);
} catch (error) {
    if (error instanceof Exit) {
        process.exit(1);
    }
    throw error;
}
