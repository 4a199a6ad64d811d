// The editor of a program's source: CodeMirror with C++ highlighting, line
// numbers, undo, and clang's diagnostics marked where they point.
import { EditorState } from '@codemirror/state';
import { EditorView, highlightActiveLine, keymap, lineNumbers, placeholder } from '@codemirror/view';
import { bracketMatching, defaultHighlightStyle, indentOnInput, syntaxHighlighting } from '@codemirror/language';
import { cursorLineEnd, defaultKeymap, history, historyKeymap, selectLineEnd } from '@codemirror/commands';
import { cpp } from '@codemirror/lang-cpp';
import { lintKeymap, setDiagnostics } from '@codemirror/lint';

export class Editor {
    // parent: the element to hold the editor; changed(text): told of each
    // change; run(): Ctrl-Enter.
    constructor({ parent, changed, run }) {
        this.extensions = [
            lineNumbers(),
            highlightActiveLine(),
            history(),
            indentOnInput(),
            bracketMatching(),
            syntaxHighlighting(defaultHighlightStyle),
            cpp(),
            // Long lines wrap: none of the source is cut off.
            EditorView.lineWrapping,
            placeholder('The source of the program you choose is here, for you to change and run.'),
            // End goes to the end of the line, not of its part that wraps.
            keymap.of([{ key: 'Mod-Enter', run: () => { run(); return true; } },
                { key: 'End', run: cursorLineEnd, shift: selectLineEnd },
                ...defaultKeymap, ...historyKeymap, ...lintKeymap]),
            EditorView.updateListener.of((update) => {
                if (update.docChanged) {
                    changed(this.text);
                }
            }),
        ];
        // Until it shows a file, it says what it is for, and takes no typing.
        this.view = new EditorView({
            parent, state: EditorState.create({ extensions: [...this.extensions, EditorView.editable.of(false)] }),
        });
    }

    get text() {
        return this.view.state.doc.toString();
    }

    // Shows a file, under the accessible name `label`; its history starts
    // afresh.
    show(text, label) {
        this.view.setState(EditorState.create({
            doc: text,
            extensions: [...this.extensions, EditorView.contentAttributes.of({ 'aria-label': label })],
        }));
    }

    // Replaces the text as an edit, which Ctrl-Z takes back.
    replace(text) {
        this.view.dispatch({ changes: { from: 0, to: this.view.state.doc.length, insert: text } });
    }

    // Marks each diagnostic, { line, column, severity, message }, with
    // lines and columns counted from 1, as clang counts them, and puts the
    // cursor at the first error, in view, with the focus.
    mark(diagnostics) {
        const { doc } = this.view.state;
        const marks = diagnostics.filter(({ line }) => line <= doc.lines).map(({ line, column, severity, message }) => {
            // A column past the line's end (a missing ';') marks its last
            // character.
            const { from, to } = doc.line(line);
            const at = Math.max(from, Math.min(from + column - 1, to - 1));
            return { from: at, to: Math.min(at + 1, to), severity, message };
        });
        const transaction = setDiagnostics(this.view.state, marks);
        const firstError = marks.find(({ severity }) => severity === 'error');
        if (firstError !== undefined) {
            transaction.selection = { anchor: firstError.from };
            transaction.scrollIntoView = true;
        }
        this.view.dispatch(transaction);
        if (firstError !== undefined) {
            this.view.focus();
        }
    }
}
