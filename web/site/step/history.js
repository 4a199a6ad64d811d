// The pauses of a program stepped through, kept so that the page can go
// back to any of them: each pause's text (step.h's JSON, which pauseOf
// reads), its line, its depth of call, and how much the terminal had been
// written at it. A text is kept as it came until the texts waiting make a
// chunk, which is then kept compressed: one pause's text differs little
// from the one before, so a chunk of them compresses to a few bytes a pause
// (dicetally stepped through its 36,000 throws: 288,000 pauses of 1.7 KB
// each, kept in 16 MB with their numbers).

// The characters of text that make a chunk.
const chunkSize = 1 << 18;

async function transformed(bytes, transform) {
    const stream = new Blob([bytes]).stream().pipeThrough(transform);
    return new Uint8Array(await new Response(stream).arrayBuffer());
}

export class History {
    #lines = [];
    #depths = [];
    #written = [];
    // Each chunk: { first, ends, texts, bytes, compressing }: the index of
    // its first pause, where each pause's text ends in the chunk's text,
    // and either the texts (while waiting, or being compressed, as the
    // promise `compressing` tells) or the compressed bytes.
    #chunks = [];
    #waitingSize = 0;
    #unpacked = { chunk: null, text: '' };  // the chunk last read back

    get length() {
        return this.#lines.length;
    }

    // The bytes kept: the compressed chunks, the texts waiting (a byte a
    // character), and 8 bytes for each number kept of a pause: where its
    // text ends, its line, its depth and the terminal's length.
    get bytes() {
        return this.#chunks.reduce((sum, chunk) => sum
            + (chunk.texts?.reduce((size, text) => size + text.length, 0) ?? chunk.bytes.length), 8 * 4 * this.length);
    }

    // Keeps a pause: its text, line and depth (1 for main), and the length
    // of the terminal's output; gives its index.
    add(text, { line, depth, written }) {
        let chunk = this.#chunks.at(-1);
        if (chunk === undefined || chunk.bytes !== undefined || chunk.compressing) {
            chunk = { first: this.length, ends: [], texts: [] };
            this.#chunks.push(chunk);
            this.#waitingSize = 0;
        }
        chunk.texts.push(text);
        this.#waitingSize += text.length;
        chunk.ends.push(this.#waitingSize);
        this.#lines.push(line);
        this.#depths.push(depth);
        this.#written.push(written);
        if (this.#waitingSize >= chunkSize) {
            chunk.compressing = this.#compress(chunk);
        }
        return this.length - 1;
    }

    line(index) {
        return this.#lines[index];
    }

    depth(index) {
        return this.#depths[index];
    }

    written(index) {
        return this.#written[index];
    }

    // The text of pause `index`.
    async text(index) {
        let low = 0;
        let high = this.#chunks.length - 1;
        while (low < high) {
            const middle = Math.ceil((low + high) / 2);
            if (this.#chunks[middle].first <= index) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        const chunk = this.#chunks[low];
        const at = index - chunk.first;
        if (chunk.texts !== undefined) {
            return chunk.texts[at];
        }
        if (this.#unpacked.chunk !== chunk) {
            const text = new TextDecoder().decode(await transformed(chunk.bytes, new DecompressionStream('deflate-raw')));
            this.#unpacked = { chunk, text };
        }
        return this.#unpacked.text.slice(at === 0 ? 0 : chunk.ends[at - 1], chunk.ends[at]);
    }

    // The pause that the program comes to from pause `from` by `how`
    // ('step', 'over', 'out' or 'continue', as pause.js goes on), among
    // those kept; -1 if it is none of them.
    next(from, how, breakpoints) {
        const depth = this.#depths[from];
        const stops = {
            step: () => true,
            over: (index) => this.#depths[index] <= depth,
            out: (index) => this.#depths[index] < depth,
            continue: () => false,
        }[how];
        for (let index = from + 1; index < this.length; ++index) {
            if (stops(index) || breakpoints.includes(this.#lines[index])) {
                return index;
            }
        }
        return -1;
    }

    // The last pause before `from` at one of the breakpoints, or the first
    // pause if none was.
    previousBreakpoint(from, breakpoints) {
        for (let index = from - 1; index > 0; --index) {
            if (breakpoints.includes(this.#lines[index])) {
                return index;
            }
        }
        return 0;
    }

    // Once the chunks that are full have been compressed.
    async compressed() {
        await Promise.all(this.#chunks.map((chunk) => chunk.compressing));
    }

    async #compress(chunk) {
        const bytes = await transformed(new TextEncoder().encode(chunk.texts.join('')), new CompressionStream('deflate-raw'));
        chunk.bytes = bytes;
        delete chunk.texts;
        delete chunk.compressing;
    }
}
