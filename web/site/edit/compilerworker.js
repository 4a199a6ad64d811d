// Compiles a changed program in the page, off its thread, as pagecompile.js
// does: clang and lld, built as WebAssembly (@yowasp/clang), and
// binaryen.js, with the options of compiler/build.json.
//
// The compiler's files come from the site on the first compile, the large
// ones compressed, and are kept in the browser's Cache Storage, one cache
// for each version of the compiler: a later visit compiles without
// fetching them again, even with the network off.
//
// The page sends { id, source, file, archives }: the compile's number, the
// text of the program's file, its name, and the archives it links, as
// programs.json gives them, and `step`, for a program stepped through
// (pagecompile.js makes its copy). The worker sends
// { type: 'progress', done, total } while it fetches the compiler, in
// bytes as they come from the site; { id, type: 'compiling' } once it has
// the compiler and starts; then { id, type: 'compiled', wasm, diagnostics }
// or { id, type: 'failed', diagnostics, lacks, reason }, with clang's
// messages in colour (see compile.js), or { id, type: 'unavailable',
// message } when the compiler could not be fetched.

import { joined } from '../bytes.js';
import { put } from './filetree.js';
import { compileProgram } from './pagecompile.js';

const compilerUrl = new URL('../compiler/', self.location.href);
const decoder = new TextDecoder();

// The compiler's version and the compressed size of each of its files: from
// the site, where a new version may be, or else from the cache.
async function manifestOf() {
    const url = new URL('files.json', compilerUrl);
    try {
        const response = await fetch(url, { cache: 'no-cache' });
        if (response.ok) {
            const manifest = await response.clone().json();
            await (await caches.open(`compiler ${manifest.version}`)).put(url, response);
            return manifest;
        }
    } catch {
        // The site cannot be reached: the cache may have the compiler.
    }
    const kept = await caches.match(url);
    if (kept === undefined) {
        throw new Error('the compiler cannot be fetched from the site');
    }
    return kept.json();
}

async function compilerFiles() {
    const manifest = await manifestOf();
    const cacheName = `compiler ${manifest.version}`;
    for (const name of await caches.keys()) {
        if (name.startsWith('compiler ') && name !== cacheName) {
            await caches.delete(name);
        }
    }
    const cache = await caches.open(cacheName);
    const total = Object.values(manifest.sizes).reduce((sum, size) => sum + size, 0);
    let done = 0;

    // A file of the compiler, from the cache or else from the site.
    async function bytesOf(name) {
        const url = new URL(name, compilerUrl);
        const kept = await cache.match(url);
        const response = kept ?? await fetch(url);
        if (!response.ok) {
            throw new Error(`${url}: ${response.status} ${response.statusText}`);
        }
        const parts = [];
        const reader = response.body.getReader();
        for (let part = await reader.read(); !part.done; part = await reader.read()) {
            parts.push(part.value);
            if (name.endsWith('.gz')) {
                done += part.value.length;
                postMessage({ type: 'progress', done, total });
            }
        }
        const bytes = joined(parts);
        if (kept === undefined) {
            await cache.put(url, new Response(bytes));
        }
        return bytes;
    }

    // A file that the site holds compressed, as it was before.
    async function uncompressed(name) {
        const stream = new Blob([await bytesOf(`${name}.gz`)]).stream().pipeThrough(new DecompressionStream('gzip'));
        return new Response(stream, {
            headers: { 'Content-Type': name.endsWith('.wasm') ? 'application/wasm' : 'application/octet-stream' },
        });
    }
    return { sizes: manifest.sizes, bytesOf, uncompressed };
}

// A module from its text, with `import.meta.url` standing for `url`: the
// compiler finds its files beside its module.
async function moduleOf(text, url) {
    const located = text.replaceAll('import.meta.url', JSON.stringify(url.href));
    return import(URL.createObjectURL(new Blob([located], { type: 'text/javascript' })));
}

// Loads the compiler once, for all the compiles of this page; one that
// could not be fetched is fetched again by the next compile.
let tools = null;
const loadTools = async () => {
    const { sizes, bytesOf, uncompressed } = await compilerFiles();
    // The compiler fetches its files with the fetch that it finds when it
    // loads: the files are given from the cache.
    const siteFetch = self.fetch;
    self.fetch = (url, options) => {
        const name = new URL(url).pathname.split('/').pop();
        return name in sizes ? uncompressed(name) : siteFetch(url, options);
    };
    const clang = await moduleOf(await (await uncompressed('bundle.js')).text(), new URL('bundle.js', compilerUrl));
    const binaryen = (await moduleOf(await (await uncompressed('binaryen.js')).text(), compilerUrl)).default;
    const build = JSON.parse(decoder.decode(await bytesOf('build.json')));
    const headers = {};
    for (const header of build.headers) {
        put(headers, header, await bytesOf(`include/${header}`));
    }
    // The header that every program includes, precompiled by the build.
    const precompiled = new Uint8Array(await (await uncompressed(build.precompiled.file)).arrayBuffer());
    // Run with no command, it fetches and compiles its modules.
    await clang.runClang(null, {}, { fetchProgress: () => {} });
    return { clang, binaryen, build, headers, precompiled, bytesOf };
};

// The precompiled preambles of the files stepped through (syntaxtree.js),
// kept for the worker's life.
const preambles = new Map();

async function compile({ id, source, file, archives, step }) {
    tools ??= loadTools();
    let loaded;
    try {
        loaded = await tools;
    } catch (error) {
        tools = null;
        return { type: 'unavailable', message: error.message };
    }
    const { clang, binaryen, build, headers, precompiled, bytesOf } = loaded;
    postMessage({ id, type: 'compiling' });
    const files = { ...headers, [build.precompiled.file]: precompiled };
    const archiveNames = archives.map((archive) => archive.split('/').pop());
    for (const name of [...archiveNames, ...build.libraries]) {
        files[name] = await bytesOf(name);
    }
    return compileProgram({ clang, binaryen, build, files, preambles }, { source, file, archives: archiveNames, step });
}

onmessage = async ({ data }) => {
    try {
        postMessage({ id: data.id, ...await compile(data) });
    } catch (error) {
        postMessage({ id: data.id, type: 'failed', diagnostics: '', lacks: [], reason: error.message });
    }
};
