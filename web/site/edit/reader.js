// The reader beside the terminal: the source of the program shown, in the
// editor, as the learner changed it (kept.js), and its manual page, under
// two tabs; Reset, which gives the editor the site's source again.
import { fetched, fileName, programNamed } from '../programs.js';

export class Reader {
    // The name of the program whose source the editor shows, null for none.
    shown = null;

    // editor: the page's Editor; kept: the KeptChanges; stepping: the
    // Stepping, which can start once a program is shown.
    constructor({ editor, kept, stepping }) {
        this.editor = editor;
        this.kept = kept;
        this.stepping = stepping;
        this.sourceTab = document.getElementById('source-tab');
        this.reset = document.getElementById('reset');
        this.reset.addEventListener('click', () => {
            editor.replace(kept.original(this.shown));
            document.getElementById('status').textContent = `${this.sourceTab.textContent} is the site's original again: `
                + 'Ctrl-Z in the source undoes the Reset.';
        });
        kept.addEventListener('change', ({ detail: name }) => {
            this.reset.disabled = kept.change(name) === null;
        });
        this.#setUpTabs();
    }

    // The entry of programs.json of the program shown.
    program() {
        return programNamed(this.shown);
    }

    // Shows the program `name`, unless it is shown already: its kept change,
    // or else its source as the site has it, and its manual page.
    async show(name) {
        const program = await programNamed(name);
        await this.kept.fetchOriginal(program);
        if (this.shown !== name) {
            this.shown = name;
            this.sourceTab.textContent = fileName(program);
            this.editor.show(this.kept.change(name) ?? this.kept.original(name), `Source of ${fileName(program)}`);
            this.reset.disabled = this.kept.change(name) === null;
            document.getElementById('run-source').disabled = false;
            this.stepping.ready();
            document.getElementById('manual').textContent = await fetched(`programs/${name}.txt`, 'text');
        }
    }

    // Shows the program `name` afresh, as this browser has it, whatever the
    // editor showed.
    showAfresh(name) {
        this.shown = null;
        return this.show(name);
    }

    // The source and the manual page are tabs: Tab reaches the one selected,
    // the arrow keys, Home and End select another.
    #setUpTabs() {
        const tabs = [this.sourceTab, document.getElementById('manual-tab')];
        const selectTab = (tab) => {
            for (const other of tabs) {
                other.setAttribute('aria-selected', String(other === tab));
                other.tabIndex = other === tab ? 0 : -1;
                document.getElementById(other.getAttribute('aria-controls')).hidden = other !== tab;
            }
        };
        for (const [i, tab] of tabs.entries()) {
            tab.addEventListener('click', () => selectTab(tab));
            tab.addEventListener('keydown', (event) => {
                const next = { ArrowRight: i + 1, ArrowLeft: i - 1 + tabs.length, Home: 0, End: tabs.length - 1 }[event.key];
                if (next !== undefined) {
                    event.preventDefault();
                    selectTab(tabs[next % tabs.length]);
                    tabs[next % tabs.length].focus();
                }
            });
        }
        selectTab(this.sourceTab);
    }
}
