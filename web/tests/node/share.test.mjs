// The link that shares a change (share.js), under Node, whose
// CompressionStream is the browsers': a source comes back as it went, a
// cut or damaged link never gives another source, and a link too long to
// make, or one that unpacks to more than a source may be, is refused.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { addressOf, readAddress } from '../../site/change/address.js';
import { LinkError, decodeSource, encodeSource, linkLimit } from '../../site/change/share.js';

const source = readFileSync(join(process.env.SOURCE, 'caseconv', 'caseconv.cpp'), 'utf8');
const gzipped = async (text) => new Uint8Array(await new Response(
    new Blob([text]).stream().pipeThrough(new CompressionStream('gzip'))).arrayBuffer());
const base64url = (bytes) => Buffer.from(bytes).toString('base64url');

describe('a link to a change', () => {
    const sources = {
        'a program': source,
        'text beyond ASCII, tabs and carriage returns': `// «ünïcode» ✓ 😀\r\n\tint main() {}\r\n`,
        'an empty source': '',
    };
    for (const [what, text] of Object.entries(sources)) {
        test(`${what} comes back as it went, through the address`, async () => {
            const address = addressOf('caseconv', await encodeSource(text));
            assert.match(address, /^#caseconv\?source=[A-Za-z0-9_-]*$/);
            const { name, data } = readAddress(new URL(`http://127.0.0.1/index.html${address}`).hash);
            assert.equal(name, 'caseconv');
            assert.equal(await decodeSource(data), text);
        });
    }

    test('a link to a program alone names it, as before', () => {
        assert.deepEqual(readAddress('#salestable'), { name: 'salestable', data: undefined });
        assert.deepEqual(readAddress(''), { name: '', data: undefined });
    });

    test('a link cut anywhere is refused', async () => {
        const data = await encodeSource(source);
        for (let length = 0; length < data.length; ++length) {
            await assert.rejects(decodeSource(data.slice(0, length)), LinkError, `cut to ${length}`);
        }
    });

    test('a character changed anywhere is refused, or gives the same source', async () => {
        const data = await encodeSource(source);
        for (let at = 0; at < data.length; ++at) {
            const changed = data.slice(0, at) + (data[at] === 'A' ? 'B' : 'A') + data.slice(at + 1);
            const decoded = await decodeSource(changed).catch((error) => {
                assert.ok(error instanceof LinkError, error);
                return source;
            });
            assert.equal(decoded, source, `changed at ${at}`);
        }
    });

    test('characters that base64url has not are refused', async () => {
        const data = await encodeSource(source);
        for (const stranger of ['+', '/', '=', '%', ' ']) {
            await assert.rejects(decodeSource(data.slice(0, 8) + stranger + data.slice(9)), LinkError, stranger);
        }
    });

    test('a source over the limit, compressed, is refused before the link is made', async () => {
        // Random text compresses to no less than its bits, 6 in each
        // character: a kilobyte of bits more than the limit, and two less.
        const noise = (bytes) => randomBytes(bytes).toString('base64');
        await assert.rejects(encodeSource(noise(linkLimit + 1024)),
            (error) => error instanceof LinkError && /too long for a link/.test(error.message));
        const under = noise(linkLimit - 2048);
        assert.equal(await decodeSource(await encodeSource(under)), under);
        // What compresses well is shared, however long.
        const long = source.repeat(40);
        assert.ok(long.length > linkLimit);
        assert.equal(await decodeSource(await encodeSource(long)), long);
    });

    test('a link that unpacks to more than a megabyte, or to what is not text, is refused', async () => {
        await assert.rejects(decodeSource(base64url(await gzipped('a'.repeat(1024 * 1024 + 1)))), LinkError);
        assert.equal(await decodeSource(base64url(await gzipped('a'.repeat(1024 * 1024)))), 'a'.repeat(1024 * 1024));
        await assert.rejects(decodeSource(base64url(await gzipped(new Uint8Array([0x63, 0xff, 0x0a])))), LinkError);
    });
});
