// Each program's source as the site has it, and as the learner changed
// it, kept in the browser's storage until Reset; a program with a kept
// change says so on its button. A 'change' event tells of each keep.
import { fetched } from '../programs.js';

const storageKey = (name) => `source:${name}`;

export class KeptChanges extends EventTarget {
    #originals = new Map();
    // A change that the browser's storage would not take (it is full, or
    // turned off) is lost with the page.
    unkept = false;

    constructor() {
        super();
        for (const button of document.querySelectorAll('#programs button')) {
            this.#mark(button.dataset.program);
        }
    }

    // The program's source as the site has it, fetched once.
    async fetchOriginal(program) {
        if (!this.#originals.has(program.name)) {
            this.#originals.set(program.name, await fetched(program.source, 'text'));
        }
        return this.#originals.get(program.name);
    }

    // The source as the site has it, once fetched.
    original(name) {
        return this.#originals.get(name);
    }

    // The learner's change of the program, null for none.
    change(name) {
        return localStorage.getItem(storageKey(name));
    }

    // Keeps `text` as the change of the program `name`; its own source is
    // no change. A change that the browser's storage refuses is unkept.
    keep(name, text) {
        try {
            if (text === this.#originals.get(name)) {
                localStorage.removeItem(storageKey(name));
            } else {
                localStorage.setItem(storageKey(name), text);
            }
            this.unkept = false;
        } catch {
            this.unkept = true;
        }
        this.#mark(name);
        this.dispatchEvent(new CustomEvent('change', { detail: name }));
    }

    #mark(name) {
        const button = document.querySelector(`#programs button[data-program="${name}"]`);
        button.dataset.changed = String(this.change(name) !== null);
    }
}
