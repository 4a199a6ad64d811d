// The site's programs, as the build lists them in programs.json: each
// one's name, its source file, its summary, its technique and the
// archives it links; and the site's files that the page fetches.

// A file of the site, as `as` reads it ('json', 'text', 'arrayBuffer').
export async function fetched(path, as) {
    const response = await fetch(path);
    if (!response.ok) {
        throw new Error(`${path}: ${response.status} ${response.statusText}`);
    }
    return response[as]();
}

let list = null;
// The program named `name`, undefined for none.
export async function programNamed(name) {
    list ??= fetched('programs.json', 'json');
    return (await list).find((program) => program.name === name);
}

// The name of the program's one source file (bubbleshrink.cpp).
export const fileName = (program) => program.source.split('/').pop();

// A program's compiled module, programs/NAME.wasm, or the copy that is
// stepped through, programs/NAME.step.wasm: fetched once, whatever type
// the web server gives a .wasm file.
const modules = new Map();
export function programModule(name, { stepped = false } = {}) {
    const path = `programs/${name}${stepped ? '.step' : ''}.wasm`;
    if (!modules.has(path)) {
        modules.set(path, fetched(path, 'arrayBuffer').then((bytes) => WebAssembly.compile(bytes)));
    }
    return modules.get(path);
}
