// Download saves the source in the editor as the program's own file
// (bubbleshrink.cpp); Open loads a file into the editor as a change, an
// edit that Ctrl-Z takes back. A file that is not text, or is larger than
// a megabyte, is refused, and the editor keeps what it had; a text that is
// not UTF-8 is read as Windows-1252 (which holds Latin-1), as an older
// editor on Windows wrote it, and the message says so.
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

// The text of a file, or why it is refused: a file with a NUL byte, which
// no source holds, is not text. { text, encoding }: the encoding it was
// read in, UTF-8 (ASCII included) or else Windows-1252.
export async function textOf(file) {
    if (file.size > openLimit) {
        return { refused: `${file.name} is larger than 1 MB: it is not opened, and the editor keeps its source.` };
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (bytes.includes(0)) {
        return { refused: `${file.name} is not a text file: it is not opened, and the editor keeps its source.` };
    }
    try {
        return { text: new TextDecoder('utf-8', { fatal: true }).decode(bytes), encoding: 'UTF-8' };
    } catch {
        return { text: new TextDecoder('windows-1252').decode(bytes), encoding: 'Windows-1252' };
    }
}

export async function open(page, say, file) {
    const { text, encoding, refused } = await textOf(file);
    if (refused !== undefined) {
        say(refused);
        return;
    }
    if (page.reader.shown === null) {
        say(`Choose a program first: ${file.name} opens as its change.`);
        return;
    }
    page.editor.replace(text);
    const read = encoding === 'UTF-8' ? ''
        : ` It is not UTF-8: it was read as ${encoding} (Latin-1), and is kept as UTF-8; check its accented letters.`;
    say(`Opened ${file.name} in the editor as your change of ${page.reader.shown} (Ctrl-Z takes it back).${read}`);
}
