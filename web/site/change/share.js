// A link that carries a changed program: its name and its source, after
// the '#' of the page's address (#bubbleshrink?source=...), so that no
// server stores or sees it. The source is compressed with the browser's
// own CompressionStream, as gzip, whose checksum and length tell a cut or
// damaged link from a good one, and its bytes are written in base64url,
// which a URL holds as it is. A link to the program alone (#bubbleshrink)
// names it, as before.
//
// Share puts the link on the clipboard, and shows it. Opening it shows the
// program with the shared source in the editor, marked as shared and kept
// nowhere until Keep makes it the learner's own change, which never
// replaces a change kept already without asking.

import { fromBase64, joined } from '../bytes.js';
import { fileName } from '../programs.js';
import { addressOf } from './address.js';

// The most a link carries, compressed, and the most a link may unpack to:
// a link of a few kilobytes cannot fill the page's memory.
export const linkLimit = 32 * 1024;
export const sourceLimit = 1024 * 1024;

export class LinkError extends Error {}

async function streamed(bytes, transform) {
    const stream = new Blob([bytes]).stream().pipeThrough(transform);
    return new Uint8Array(await new Response(stream).arrayBuffer());
}

function base64url(bytes) {
    let binary = '';
    for (const byte of bytes) {
        binary += String.fromCharCode(byte);
    }
    return btoa(binary).replaceAll('+', '-').replaceAll('/', '_').replace(/=+$/, '');
}

function fromBase64url(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) {
        throw new LinkError('not base64url');
    }
    return fromBase64(text.replaceAll('-', '+').replaceAll('_', '/'));
}

// The link's data for `source`; a LinkError when it would be longer than
// the limit.
export async function encodeSource(source) {
    const compressed = await streamed(new TextEncoder().encode(source), new CompressionStream('gzip'));
    if (compressed.length > linkLimit) {
        throw new LinkError(`The change is too long for a link: ${Math.ceil(compressed.length / 1024)} KB compressed, `
            + `and a link holds at most ${linkLimit / 1024} KB. Download it and send the file instead.`);
    }
    return base64url(compressed);
}

// The source that a link's data carries; a LinkError for a link that is
// cut or damaged.
export async function decodeSource(data) {
    if (data.length > Math.ceil((linkLimit * 4) / 3)) {
        throw new LinkError('longer than a link may be');
    }
    const reader = new Blob([fromBase64url(data)]).stream().pipeThrough(new DecompressionStream('gzip')).getReader();
    const parts = [];
    let size = 0;
    try {
        for (;;) {
            const { done, value } = await reader.read();
            if (done) {
                break;
            }
            size += value.length;
            if (size > sourceLimit) {
                throw new LinkError('unpacks to more than a source may be');
            }
            parts.push(value);
        }
    } catch (error) {
        reader.cancel().catch(() => {});
        throw error instanceof LinkError ? error : new LinkError(error.message);
    }
    try {
        return new TextDecoder('utf-8', { fatal: true }).decode(joined(parts));
    } catch {
        throw new LinkError('not text');
    }
}

// The page's Share control and its shared source. `page` holds the parts
// that it works with (see changes.js); `say(text)` shows a message.
export function setUpShare(page, say) {
    const banner = document.getElementById('shared');
    const question = document.getElementById('replace-question');
    const linkField = document.getElementById('share-link');
    let shared = null;  // the name of the program whose shared source the editor shows

    // Ends the shared source's showing: the editor shows the program
    // `next` as this browser has it.
    function leave(next) {
        if (shared === null) {
            return;
        }
        shared = null;
        banner.hidden = true;
        question.hidden = true;
        page.reader.showAfresh(next);
    }

    function keep() {
        page.kept.keep(shared, page.editor.text);
        shared = null;
        banner.hidden = true;
        question.hidden = true;
        history.replaceState(null, '', `#${encodeURIComponent(page.reader.shown)}`);
        say(`The shared source is now your change of ${page.reader.shown}, kept in this browser.`);
    }

    document.getElementById('keep').addEventListener('click', () => {
        const kept = page.kept.change(shared);
        if (kept !== null && kept !== page.editor.text) {
            question.hidden = false;
            document.getElementById('replace').focus();
        } else {
            keep();
        }
    });
    document.getElementById('replace').addEventListener('click', keep);
    document.getElementById('not-replace').addEventListener('click', () => {
        question.hidden = true;
        document.getElementById('keep').focus();
    });

    // Makes the link to the program shown, and shows it.
    async function share() {
        const name = page.reader.shown;
        const text = page.editor.text;
        let address = `#${encodeURIComponent(name)}`;
        if (text !== page.kept.original(name)) {
            try {
                address = addressOf(name, await encodeSource(text));
            } catch (error) {
                linkField.hidden = true;
                say(error.message);
                return;
            }
        }
        const link = new URL(address, location.href).href;
        linkField.value = link;
        linkField.hidden = false;
        const what = address.includes('?') ? `The link below carries your change of ${name}`
            : `${name} is unchanged: the link below names it`;
        try {
            await navigator.clipboard.writeText(link);
            say(`${what}; it is on the clipboard.`);
        } catch {
            say(`${what}. The browser did not let the page put it on the clipboard: copy it from there.`);
        }
        linkField.focus();
        linkField.select();
    }

    return {
        // Whether the editor shows a shared source, which no edit keeps.
        shows: () => shared !== null,
        leave,
        share,
        // Opens a link's data for the program `name`: its source in the
        // editor, run; a cut or damaged link, the program as it is.
        async open(name, data) {
            const address = location.hash;
            let text;
            try {
                text = await decodeSource(data);
            } catch {
                if (location.hash !== address) {
                    return;
                }
                leave(name);
                say(`The link to ${name} is cut or damaged: its source cannot be read. `
                    + `This is ${name} as this browser has it.`);
                page.runs.run(name);
                return;
            }
            await page.reader.show(name);
            if (location.hash !== address) {
                return;  // the page has gone on to another address meanwhile
            }
            shared = name;
            page.editor.show(text, `Shared source of ${fileName(await page.reader.program())}`);
            banner.hidden = false;
            question.hidden = true;
            document.getElementById('shared-name').textContent = name;
            say('');
            page.runs.runShown();
        },
    };
}
