// The Variables panel: a pause (step.js's pauseOf) drawn as a teacher draws
// it on a board. Every call from the innermost out, each with its
// function, its line and its variables; an array as a row of cells under
// their indexes, an array of arrays as a grid; the cells that the paused
// line subscripts, and those that pointers point at, marked under the
// cell; a struct in one line that opens to a row for each member; a
// reference as the variable it names. What changed since the pause before
// is marked with the value it had, in words as well as by its look.
//
//   const panel = new Panel(element, { choose: (line) => ... });
//   panel.show(pause, before);     // before: the pause before, or null
//   changesOf(pause, before);      // [{ key, name, before, after, quiet }]
//   announcementOf(pause, changes);  // `line 36: a[1] 6 → 4, a[2] 4 → 6`

// An array longer than this shows the cells around its marks, and a button
// for the rest.
const longArray = 24;
const aroundMark = 4;
// A recursion this deep shows its innermost calls, and main's.
const shownFrames = 12;

const scalarKinds = new Set(['integer', 'char', 'bool', 'enum', 'floating', 'other']);
const hex = (byte) => `\\x${byte.toString(16).toUpperCase().padStart(2, '0')}`;

// A byte in a cell of its own: a printable ASCII character as itself, a NUL
// as \0, any other as \xNN.
export function byteText(byte) {
    return byte === 0 ? '\\0' : byte >= 0x20 && byte < 0x7F ? String.fromCharCode(byte) : hex(byte);
}

// Bytes as text: the letters of UTF-8, any byte that is not part of a whole
// letter, and control characters, as \xNN; a NUL as \0.
export function bytesText(bytes) {
    let text = '';
    for (let at = 0; at < bytes.length;) {
        const byte = bytes[at];
        const length = byte >= 0xF0 && byte <= 0xF4 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 1;
        let letter = null;
        if (byte >= 0x80 && length > 1) {
            try {
                letter = new TextDecoder('utf-8', { fatal: true }).decode(bytes.subarray(at, at + length));
            } catch {
                letter = null;
            }
        }
        if (letter !== null) {
            text += letter;
            at += length;
        } else {
            text += byte === 0x22 ? '\\"' : byte === 0x5C ? '\\\\' : byteText(byte);
            at += 1;
        }
    }
    return text;
}

// The places a pointer can point into, each { frame, name, address, stride,
// length, value, cell(index) }: the arrays, containers and strings of every
// frame and of the globals, and the pointers to characters (a function's
// `char* s`: `c → s[3]`). A frame is its index in pause.frames, -1 for the
// globals.
function placesOf(pause) {
    const places = [];
    const add = (value, name, frame) => {
        if (value.kind === 'reference') {
            return;
        }
        if (value.kind === 'string' && value.data !== undefined) {
            places.push({ frame, name, address: value.data, stride: 1, length: value.bytes.length + 1, value,
                cell: (index) => (index < value.bytes.length ? `'${byteText(value.bytes[index])}'` : "'\\0'") });
        } else if (value.kind === 'pointer') {
            if (value.bytes !== undefined) {
                places.push({ frame, name, address: value.target, stride: 1, length: value.bytes.length + 1, value, pointer: true,
                    cell: (index) => (index < value.bytes.length ? `'${byteText(value.bytes[index])}'` : "'\\0'") });
            }
        } else if (value.bytes !== undefined) {
            places.push({ frame, name, address: value.address, stride: 1, length: value.bytes.length, value,
                cell: (index) => `'${byteText(value.bytes[index])}'` });
        } else if (value.elements !== undefined && value.elements.length > 0 && value.kind !== 'tuple') {
            const [first] = value.elements;
            places.push({ frame, name, address: first.address, stride: first.size, length: value.elements.length, value,
                cell: (index) => value.elements[index].text });
            if (value.elements[0].elements !== undefined) {
                value.elements.forEach((element) => add(element, `${name}[${element.index}]`, frame));
            }
        }
        for (const member of value.members ?? value.pointee?.members ?? []) {
            add(member, `${name}${value.pointee === undefined ? '.' : '->'}${member.name}`, frame);
        }
    };
    pause.frames.forEach((frame, index) => frame.variables.forEach((value) => add(value, value.name, index)));
    pause.globals.forEach((value) => add(value, value.name, -1));
    return places;
}

// Where a pointer of frame `frame` points: { place, index, text }, text
// as `s[3] = 'l'`; null where it is into nothing the panel shows. Its own
// frame's places come first, then the innermost frame's and out.
function pointedAt(pause, pointer, frame) {
    const inside = (place) => place.value !== pointer && pointer.target >= place.address
        && pointer.target < place.address + place.stride * place.length && (pointer.target - place.address) % place.stride === 0;
    const candidates = (pause.places ??= placesOf(pause)).filter(inside);
    const place = candidates.find((each) => each.frame === frame && !each.pointer)
        ?? candidates.find((each) => each.frame === frame) ?? candidates.find((each) => !each.pointer);
    if (place === undefined) {
        return null;
    }
    const index = (pointer.target - place.address) / place.stride;
    const where = `${qualified(pause, place.name, place.frame, pointer.name)}[${index}]`;
    return { place, index, where, text: `${where} = ${place.cell(index)}` };
}

// A variable's name, with its function's where another frame's variable
// has the name of the one that points or refers to it (`main's s`).
function qualified(pause, name, frame, own) {
    return name === own && frame >= 0 ? `${pause.frames[frame].function}'s ${name}` : name;
}

// The variable a reference names, by its address and size, as
// `entry.totalCash`; null where it is none that the panel shows.
function referredName(pause, reference) {
    const found = (pause.named ??= namesOf(pause)).get(`${reference.target} ${reference.value.size}`);
    return found === undefined ? null : qualified(pause, found.name, found.frame, reference.name);
}

// Every variable, element and member of a pause by its address and size,
// the outermost of those that share both.
function namesOf(pause) {
    const names = new Map();
    const add = (value, name, frame) => {
        if (value.kind === 'reference') {
            return;
        }
        const key = `${value.address} ${value.size}`;
        if (!names.has(key)) {
            names.set(key, { name, frame });
        }
        for (const element of value.elements ?? []) {
            add(element, `${name}[${element.index}]`, frame);
        }
        for (const member of value.members ?? []) {
            add(member, `${name}.${member.name}`, frame);
        }
    };
    pause.frames.forEach((frame, index) => frame.variables.forEach((value) => add(value, value.name, index)));
    pause.globals.forEach((value) => add(value, value.name, -1));
    return names;
}

// What a pointer shows, in one line.
function pointerText(pause, pointer, frame) {
    if (pointer.target === 0) {
        return 'nullptr, points at nothing';
    }
    const at = pointedAt(pause, pointer, frame);
    if (at !== null) {
        return `→ ${at.text}`;
    }
    if (pointer.bytes !== undefined) {
        return `→ "${bytesText(pointer.bytes)}"`;
    }
    return pointer.pointee !== undefined ? `→ ${pointer.pointee.text}` : `→ 0x${pointer.target.toString(16)}`;
}

// The texts a pause shows, each under a key of its call and its name
// (`3\ta[1]`, `globals\tcount`), for what changed. A string's bytes count
// for its cells but are not told apart from the string (`quiet`).
function leavesOf(pause) {
    if (pause.leaves !== undefined) {
        return pause.leaves;
    }
    const leaves = new Map();
    const add = (value, name, call, frame) => {
        const key = `${call}\t${name}`;
        if (value.kind === 'reference') {
            // What it names is told under that name.
            if (referredName(pause, value) === null) {
                add(value.value, name, call, frame);
            } else {
                leaves.set(key, { name, text: value.value.text, quiet: true });
            }
        } else if (value.kind === 'pointer') {
            // Where it points, not what is there: that is told where it is.
            const at = value.target === 0 ? null : pointedAt(pause, value, frame);
            leaves.set(key, { name, text: at?.where ?? (value.target === 0 ? 'nullptr' : `0x${value.target.toString(16)}`) });
            for (const member of value.pointee?.members ?? []) {
                add(member, `${name}->${member.name}`, call, frame);
            }
        } else if (value.kind === 'string') {
            leaves.set(key, { name, text: `"${bytesText(value.bytes)}"` });
            value.bytes.forEach((byte, index) => leaves.set(`${key}[${index}]`, { name: `${name}[${index}]`, text: `'${byteText(byte)}'`, quiet: true }));
        } else if (value.bytes !== undefined) {
            value.bytes.forEach((byte, index) => leaves.set(`${key}[${index}]`, { name: `${name}[${index}]`, text: `'${byteText(byte)}'` }));
        } else if (value.elements !== undefined) {
            value.elements.forEach((element) => add(element, `${name}[${element.index}]`, call, frame));
        } else if (value.members !== undefined) {
            value.members.forEach((member) => add(member, `${name}.${member.name}`, call, frame));
        } else if (value.kind === 'optional') {
            if (value.empty) {
                leaves.set(key, { name, text: 'empty' });
            } else {
                add(value.value, name, call, frame);
            }
        } else {
            leaves.set(key, { name, text: value.text });
        }
    };
    pause.frames.forEach((frame, index) => frame.variables.forEach((value) => add(value, value.name, frame.call, index)));
    pause.globals.forEach((value) => add(value, value.name, 'globals', -1));
    pause.leaves = leaves;
    return leaves;
}

// What changed from the pause `before` to `pause`: the same variable of the
// same call (a recursive function's calls are apart, as are two
// functions' variables of one name), each { key, name, before, after }.
// A variable that was not there before is new, not changed.
export function changesOf(pause, before) {
    if (before === null) {
        return [];
    }
    const then = leavesOf(before);
    const changes = [];
    for (const [key, { name, text, quiet }] of leavesOf(pause)) {
        const old = then.get(key);
        if (old !== undefined && old.text !== text) {
            changes.push({ key, name, before: old.text, after: text, quiet: quiet ?? false });
        }
    }
    return changes;
}

// The announcement of a pause: its line and what changed, each told once
// (`line 36: a[1] 6 → 4, a[2] 4 → 6`).
export function announcementOf(pause, changes) {
    const told = [...new Set(changes.filter((change) => !change.quiet).map((change) => `${change.name} ${change.before} → ${change.after}`))];
    const shown = told.slice(0, 8).join(', ');
    return `line ${pause.line}${told.length === 0 ? '' : `: ${shown}${told.length > 8 ? `, and ${told.length - 8} more` : ''}`}`;
}

const make = (tag, attributes = {}, ...children) => {
    const element = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
        if (name === 'className') {
            element.className = value;
        } else {
            element.setAttribute(name, value);
        }
    }
    element.append(...children);
    return element;
};

// A value's text, with what it was before where it changed: `6 → 4`, the
// old value struck through and said in words; a pointer's after where it
// points (`→ s[4] = 'l' (was s[3])`).
function changedText(text, change) {
    const value = make('span', { className: 'value' }, text);
    if (change === undefined) {
        return [value];
    }
    if (text.startsWith('→')) {
        return [value, make('span', { className: 'was' }, ` (was ${change.before})`)];
    }
    return [make('span', { className: 'before' }, make('span', { className: 'hidden' }, 'was '), change.before),
        make('span', { className: 'arrow', 'aria-hidden': 'true' }, ' → '), value];
}

export class Panel {
    // element: the panel's list of frames; choose(line): a frame was
    // chosen, whose line the editor marks.
    constructor(element, { choose }) {
        this.element = element;
        this.choose = choose;
        this.opened = new Set();  // the keys of the long arrays shown whole, and the structs opened
        this.pause = null;
        this.before = null;
    }

    // Draws `pause`, with what changed since `before` (or null).
    show(pause, before) {
        this.pause = pause;
        this.before = before;
        this.changes = new Map(changesOf(pause, before).map((change) => [change.key, change]));
        this.marks = this.#marksOf(pause);
        const frames = pause.frames.length > shownFrames
            ? [...pause.frames.slice(0, shownFrames - 1).entries(), [pause.frames.length - 1, pause.frames.at(-1)]]
            : [...pause.frames.entries()];
        const drawn = frames.map(([index, frame]) => this.#frame(frame, index));
        if (frames.length < pause.frames.length) {
            drawn.splice(-1, 0, make('p', { className: 'more-frames' }, `and ${pause.frames.length - frames.length} calls more`));
        }
        if (pause.globals.length > 0) {
            drawn.push(make('section', { className: 'frame', 'aria-label': 'Globals' }, make('h3', {}, 'Globals'),
                this.#values(pause.globals, 'globals', -1)));
        }
        this.element.replaceChildren(...drawn);
    }

    clear() {
        this.pause = null;
        this.element.replaceChildren();
    }

    // The text of variable `name` as the chosen frame sees it, for the
    // editor's hover, or null.
    valueOf(name) {
        if (this.pause === null) {
            return null;
        }
        const local = this.pause.frames[this.chosen].variables.findLast((each) => each.name === name);
        const value = local ?? this.pause.globals.find((each) => each.name === name);
        return value === undefined ? null : `${name} ${this.#oneLine(value, local === undefined ? -1 : this.chosen)}`;
    }

    // The cells marked, by address: the paused line's subscripts with
    // variables (`i`, `i + 1`) and every pointer into something shown.
    #marksOf(pause) {
        const marks = new Map();
        const mark = (address, label) => marks.set(address, [...marks.get(address) ?? [], label]);
        const [innermost] = pause.frames;
        const named = (name) => innermost.variables.findLast((value) => value.name === name) ?? pause.globals.find((value) => value.name === name);
        const plain = (value) => (value?.kind === 'reference' ? value.value : value);
        for (const { array, indexes } of innermost.subscripts ?? []) {
            if (!indexes.some((index) => index.variable !== undefined)) {
                continue;
            }
            let value = plain(named(array));
            let address = null;
            for (const { variable, offset } of indexes) {
                const index = (variable === undefined ? 0 : Number(plain(named(variable))?.value)) + offset;
                if (value === undefined || !Number.isInteger(index)) {
                    address = null;
                    break;
                }
                if (value.kind === 'string') {
                    address = value.data + index;
                    value = undefined;
                } else if (value.kind === 'pointer' && value.bytes !== undefined) {
                    address = value.target + index;
                    value = undefined;
                } else {
                    value = value.elements?.[index];
                    address = value?.address ?? null;
                }
            }
            if (address !== null) {
                mark(address, indexes.map(({ variable, offset }) => (variable === undefined ? String(offset)
                    : offset === 0 ? variable : `${variable} ${offset > 0 ? '+' : '-'} ${Math.abs(offset)}`)).join(', '));
            }
        }
        pause.frames.forEach((frame, index) => {
            for (const value of frame.variables) {
                if (value.kind === 'pointer' && value.target !== 0 && value.pointee === undefined && pointedAt(pause, value, index) !== null) {
                    mark(value.target, value.name);
                }
            }
        });
        return marks;
    }

    #frame(frame, index) {
        const { function: name, line } = frame;
        const heading = make('button', { type: 'button', className: 'frame-name', 'aria-pressed': String(index === 0) },
            make('span', { className: 'function' }, name), ' ', make('span', { className: 'frame-line' }, `line ${line}`));
        heading.addEventListener('click', () => {
            this.chosen = index;
            for (const button of this.element.querySelectorAll('.frame-name')) {
                button.setAttribute('aria-pressed', String(button === heading));
            }
            this.choose(line);
        });
        const section = make('section', { className: 'frame', 'aria-label': `${name}, line ${line}`, 'data-function': name, 'data-line': String(line) },
            make('h3', {}, heading), this.#values(frame.variables, frame.call, index));
        if (index === 0) {
            this.chosen = 0;
            section.dataset.innermost = 'true';
        }
        return section;
    }

    #values(values, call, frame) {
        const list = make('ul', { className: 'values' });
        list.append(...values.map((value) => this.#row(value, value.name, call, frame)));
        return list;
    }

    // One variable, member or element as a row: its name, and its value
    // in the form its kind is drawn.
    #row(value, name, call, frame) {
        const key = `${call}\t${name}`;
        const row = make('li', { className: 'variable', 'data-name': name });
        const label = make('span', { className: 'name' }, name);
        if (value.kind === 'reference') {
            const referred = referredName(this.pause, value);
            if (referred === null) {
                return this.#row(value.value, name, call, frame);
            }
            const inner = value.value;
            const text = inner.elements !== undefined ? `→ ${referred}, ${this.#extent(inner)}` : `→ ${referred} = ${this.#oneLine(inner, frame)}`;
            const change = this.changes.get(key);
            row.append(label, ' ', ...changedText(text, change));
            row.dataset.value = text;
            row.dataset.changed = String(change !== undefined);
            return row;
        }
        if (value.kind === 'optional' && !value.empty) {
            return this.#row(value.value, name, call, frame);
        }
        const cells = this.#cells(value, name, call);
        if (cells !== null) {
            row.classList.add('array');
            row.append(label, ' ', make('span', { className: 'extent' }, this.#extent(value)), cells);
            row.dataset.value = value.kind === 'string' ? `"${bytesText(value.bytes)}"` : value.text;
            return row;
        }
        const inner = value.pointee ?? value;
        const parts = inner.members ?? (inner.kind === 'tuple' || inner.elements !== undefined ? inner.elements : undefined);
        if (parts !== undefined) {
            const join = value.pointee !== undefined ? '->' : '.';
            const partName = (part) => (part.name !== undefined ? `${name}${join}${part.name}` : `${name}[${part.index}]`);
            const changed = [...this.changes.keys()].some((each) => each.startsWith(`${key}${join}`) || each.startsWith(`${key}[`));
            const summary = make('summary', {}, label, ' ', make('span', { className: 'value' }, this.#oneLine(value, frame)));
            const details = make('details', {}, summary, make('ul', { className: 'values' },
                ...parts.map((part) => this.#row(part, partName(part), call, frame))));
            details.open = this.opened.has(key);
            details.addEventListener('toggle', () => (details.open ? this.opened.add(key) : this.opened.delete(key)));
            if (changed) {
                summary.append(make('span', { className: 'changed-note' }, ' (changed)'));
            }
            row.dataset.changed = String(changed);
            row.dataset.value = summary.querySelector('.value').textContent;
            row.append(details);
            return row;
        }
        const text = this.#oneLine(value, frame);
        const change = this.changes.get(key);
        row.append(label, ' ', ...changedText(text, change));
        row.dataset.value = text;
        row.dataset.changed = String(change !== undefined);
        return row;
    }

    // A value's text in one line, as the panel words it.
    #oneLine(value, frame) {
        switch (value.kind) {
        case 'pointer':
            return pointerText(this.pause, value, frame);
        case 'reference': {
            const referred = referredName(this.pause, value);
            return referred === null ? this.#oneLine(value.value, frame) : `→ ${referred} = ${this.#oneLine(value.value, frame)}`;
        }
        case 'string':
            return `"${bytesText(value.bytes)}"`;
        case 'optional':
            return value.empty ? 'empty (nullopt)' : this.#oneLine(value.value, frame);
        case 'struct':
            return `{${value.members.map((member) => `${member.name} ${this.#oneLine(member, frame)}`).join(', ')}}`;
        default:
            if (value.bytes !== undefined) {
                return `"${bytesText(value.bytes.subarray(0, (value.bytes.indexOf(0) + 1 || value.bytes.length + 1) - 1))}"`;
            }
            return value.text;
        }
    }

    #extent(value) {
        if (value.kind === 'string') {
            return `"${bytesText(value.bytes)}", length ${value.length}`;
        }
        const [first] = value.elements ?? [];
        return first?.elements !== undefined ? `${value.length} × ${first.length}` : `${value.bytes?.length ?? value.length} cells`;
    }

    // An array's cells under their indexes, or of an array of arrays a grid;
    // a char array's bytes; a string's bytes where something points into
    // it or it holds a NUL. Null for a value drawn otherwise.
    #cells(value, name, call) {
        const elements = value.elements ?? [];
        if (value.kind === 'pointer') {
            return null;
        }
        if (value.kind === 'string') {
            const address = (index) => value.data + index;
            const pointedInto = value.bytes.some((byte, index) => this.marks.has(address(index))) || this.marks.has(address(value.bytes.length));
            if (!pointedInto && !value.bytes.includes(0)) {
                return null;
            }
            return this.#row1d([...value.bytes].map((byte, index) => ({ index, text: byteText(byte), address: address(index), isByte: true })), name, call);
        }
        if (value.bytes !== undefined) {
            return this.#row1d([...value.bytes].map((byte, index) => ({ index, text: byteText(byte), address: value.address + index, isByte: true })), name, call);
        }
        if (value.kind === 'tuple' || elements.length === 0) {
            return null;
        }
        if (elements.every((element) => scalarKinds.has(element.kind))) {
            return this.#row1d(elements.map((element) => ({ index: element.index, text: element.text, address: element.address })), name, call);
        }
        if (elements.every((element) => element.elements !== undefined && element.elements.every((cell) => scalarKinds.has(cell.kind)))) {
            return this.#grid(elements, name, call);
        }
        return null;
    }

    // A cell: its value (with the one before, where it changed) and its
    // marks under it.
    #cell({ index, text, address, isByte = false }, name, call, tag = 'li') {
        const path = `${name}[${index}]`;
        let change = this.changes.get(`${call}\t${path}`);
        if (change !== undefined && isByte) {
            change = { ...change, before: change.before.slice(1, -1) };  // in quotes
        }
        const marks = this.marks.get(address) ?? [];
        const cell = make(tag, { className: 'cell', 'data-name': path, 'data-value': text, 'data-changed': String(change !== undefined) },
            ...changedText(text, change));
        if (marks.length > 0) {
            cell.dataset.marks = marks.join(' ');
            cell.append(make('span', { className: 'marks' }, ...marks.map((mark) => make('span', { className: 'mark' }, `↑ ${mark}`))));
        }
        return cell;
    }

    // A row of cells with their indexes; a long one its cells around the
    // marks and the changes, and a button that shows them all.
    #row1d(cells, name, call) {
        const key = `${call}\t${name}`;
        const list = make('ol', { className: 'cells', 'aria-label': name });
        let shown = cells.map(() => true);
        if (cells.length > longArray && !this.opened.has(key)) {
            const near = cells.map((cell) => this.marks.has(cell.address) || this.changes.has(`${key}[${cell.index}]`));
            if (!near.includes(true)) {
                near[0] = true;
            }
            shown = cells.map((cell, at) => near.some((isNear, from) => isNear && Math.abs(from - at) <= aroundMark));
        }
        cells.forEach((cell, at) => {
            if (shown[at]) {
                const drawn = this.#cell(cell, name, call);
                drawn.prepend(make('span', { className: 'index' }, String(cell.index)));
                list.append(drawn);
            } else if (at === 0 || shown[at - 1]) {
                list.append(make('li', { className: 'gap', 'aria-label': 'cells left out' }, '…'));
            }
        });
        if (shown.includes(false)) {
            const all = make('button', { type: 'button', className: 'all-cells' }, `Show all ${cells.length} cells`);
            all.addEventListener('click', () => {
                this.opened.add(key);
                this.show(this.pause, this.before);
            });
            return make('div', {}, list, all);
        }
        return list;
    }

    // An array of arrays as a table: a row for each element, a column for
    // each of its elements, each with its index.
    #grid(rows, name, call) {
        const columns = rows[0].elements.map((cell) => make('th', { scope: 'col' }, String(cell.index)));
        const table = make('table', { className: 'grid', 'aria-label': name },
            make('thead', {}, make('tr', {}, make('td'), ...columns)),
            make('tbody', {}, ...rows.map((row) => make('tr', {},
                make('th', { scope: 'row', 'data-name': `${name}[${row.index}]`, 'data-value': row.text }, String(row.index)),
                ...row.elements.map((cell) => this.#cell({ index: cell.index, text: cell.text, address: cell.address },
                    `${name}[${row.index}]`, call, 'td'))))));
        return table;
    }
}
