// The page's address after its '#': a program's name (#bubbleshrink), or
// a link that shares a change of it (#bubbleshrink?source=..., share.js).

const sourceKey = 'source';

// A name with its escapes undone; one with a broken escape (#%) as it is,
// which names no program.
function decoded(text) {
    try {
        return decodeURIComponent(text);
    } catch {
        return text;
    }
}

// The program's name and the shared data of an address's '#' part:
// { name, data }, data undefined for a link to the program alone.
export function readAddress(hash) {
    const text = hash.replace(/^#/, '');
    const at = text.indexOf('?');
    if (at < 0) {
        return { name: decoded(text), data: undefined };
    }
    return {
        name: decoded(text.slice(0, at)),
        data: new URLSearchParams(text.slice(at + 1)).get(sourceKey) ?? '',
    };
}

export const addressOf = (name, data) => `#${encodeURIComponent(name)}?${sourceKey}=${data}`;
