// The files that the compiler (@yowasp/clang) is given: a tree of folders,
// each an object of its files' contents and its own folders.

// Puts the contents at the path ("console/console.h") into the tree.
export function put(tree, path, contents) {
    const parts = path.split('/');
    let folder = tree;
    for (const part of parts.slice(0, -1)) {
        folder[part] ??= {};
        folder = folder[part];
    }
    folder[parts.at(-1)] = contents;
}
