// Download saves the source in the editor as the program's own file
// (bubbleshrink.cpp); Open loads a file into the editor as a change, an
// edit that Ctrl-Z takes back. A file that is not text, or is larger than
// a megabyte, is refused, and the editor keeps what it had.
import { fileName } from '../programs.js';

export const openLimit = 1024 * 1024;

export async function download(page, say) {
    const name = fileName(await page.reader.program());
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([page.editor.text], { type: 'text/x-c++src' }));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    // The download has the file's bytes once it started; the address goes
    // when the page is done with the click.
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    say(`Downloaded the source in the editor as ${name}.`);
}

// The text of a file, or why it is refused: UTF-8 (ASCII included),
// without NUL bytes, which no source holds.
export async function textOf(file) {
    if (file.size > openLimit) {
        return { refused: `${file.name} is larger than 1 MB: it is not opened, and the editor keeps its source.` };
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    try {
        const text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
        if (!text.includes('\0')) {
            return { text };
        }
    } catch {
        // not UTF-8: refused below
    }
    return { refused: `${file.name} is not a text file: it is not opened, and the editor keeps its source.` };
}

export async function open(page, say, file) {
    const { text, refused } = await textOf(file);
    if (refused !== undefined) {
        say(refused);
        return;
    }
    if (page.reader.shown === null) {
        say(`Choose a program first: ${file.name} opens as its change.`);
        return;
    }
    page.editor.replace(text);
    say(`Opened ${file.name} in the editor as your change of ${page.reader.shown} (Ctrl-Z takes it back).`);
}
