// Bytes as the page's parts pass them: joined from the parts that a
// stream or a program gives, and decoded from base64, as the site's cases
// and a shared link carry them.

// The parts, one after another, in one array.
export function joined(parts) {
    const bytes = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
    let done = 0;
    for (const part of parts) {
        bytes.set(part, done);
        done += part.length;
    }
    return bytes;
}

// The bytes of base64 text; a DOMException for text that is not base64.
export const fromBase64 = (text) => Uint8Array.from(atob(text), (character) => character.charCodeAt(0));
