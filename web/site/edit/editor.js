// The editor of a program's source: CodeMirror with C++ highlighting, line
// numbers, undo, and clang's diagnostics marked where they point.
import { Compartment, EditorState } from '@codemirror/state';
import { EditorView, highlightActiveLine, keymap, lineNumbers, placeholder } from '@codemirror/view';
import { HighlightStyle, bracketMatching, defaultHighlightStyle, indentOnInput, syntaxHighlighting } from '@codemirror/language';
import { tags } from '@lezer/highlight';
import { cursorLineEnd, defaultKeymap, history, historyKeymap, isolateHistory, selectLineEnd } from '@codemirror/commands';
import { cpp } from '@codemirror/lang-cpp';
import { lintKeymap, setDiagnostics } from '@codemirror/lint';
import {
    changedSinceRun, lineNumberClicks, markedLine, placeBreakpoints, programBreakpoints, showChosen, showPaused, startRun,
    stepMarks, valuesChangedEffect,
} from '../step/stepmarks.js';

// Light or dark, as the system prefers, and as it changes.
const darkScheme = matchMedia('(prefers-color-scheme: dark)');
const darkTheme = [
    EditorView.theme({
        '&': { color: '#ddd', backgroundColor: '#1b1b1b' },
        '.cm-content': { caretColor: '#fff' },
        '&.cm-focused .cm-cursor': { borderLeftColor: '#fff' },
        '.cm-gutters': { color: '#999', backgroundColor: '#222', borderRight: '1px solid #444' },
        '.cm-activeLine': { backgroundColor: '#ffffff10' },
        '.cm-activeLineGutter': { backgroundColor: '#ffffff18' },
        '&.cm-focused .cm-selectionBackground, .cm-selectionBackground, ::selection': { backgroundColor: '#3a4a6a' },
    }, { dark: true }),
    syntaxHighlighting(HighlightStyle.define([
        { tag: [tags.keyword, tags.controlKeyword, tags.modifier], color: '#d8a0f0' },
        { tag: [tags.string, tags.character], color: '#a8d88a' },
        { tag: [tags.number, tags.bool, tags.null], color: '#f0b080' },
        { tag: tags.comment, color: '#a8a8a8', fontStyle: 'italic' },
        { tag: [tags.typeName, tags.standard(tags.typeName)], color: '#80c8f0' },
        { tag: [tags.processingInstruction, tags.meta], color: '#f0d070' },
        { tag: tags.invalid, color: '#ff8080' },
    ])),
];
// CodeMirror's own colours, but for three that are too light to read on a
// marked line (page.css's --mark), or on white.
const lightTheme = [
    syntaxHighlighting(HighlightStyle.define([
        { tag: [tags.regexp, tags.escape, tags.special(tags.string)], color: '#b02e00' },
        { tag: [tags.typeName, tags.namespace], color: '#006644' },
        { tag: tags.invalid, color: '#c00' },
    ])),
    syntaxHighlighting(defaultHighlightStyle),
];
const schemeTheme = () => (darkScheme.matches ? darkTheme : lightTheme);

export class Editor {
    // parent: the element to hold the editor; changed(text): told of each
    // change; shown(): told of each file shown; run(): Ctrl-Enter;
    // breakpointsChanged(lines, moves): told of each change of the
    // breakpoints (stepmarks.js).
    constructor({ parent, changed, shown = () => {}, run, breakpointsChanged = () => {} }) {
        this.shown = shown;
        this.theme = new Compartment();
        // While a program is paused, the value of a name (stepmarks.js).
        this.lookUp = () => null;
        this.extensions = [
            this.theme.of(schemeTheme()),
            lineNumbers({ domEventHandlers: lineNumberClicks }),
            stepMarks(breakpointsChanged, () => this.lookUp),
            highlightActiveLine(),
            history(),
            indentOnInput(),
            bracketMatching(),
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
        darkScheme.addEventListener('change', () => this.view.dispatch({ effects: this.theme.reconfigure(schemeTheme()) }));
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
        this.shown();
    }

    // What the editor shows of a program stepped through (stepmarks.js):
    // the lines with a breakpoint, as the program's lines; that a run
    // stepped starts from the text as it is; whether the text has changed
    // since; the lines where it may pause, to which the breakpoints move
    // (the moves); the line where it is paused (the program's line, null
    // for none), which gives the editor's line that has it, as pausedLine
    // does after edits.
    get breakpoints() {
        return programBreakpoints(this.view.state);
    }

    startRun() {
        startRun(this.view);
    }

    get changedSinceRun() {
        return changedSinceRun(this.view.state);
    }

    placeBreakpoints(stepLines) {
        return placeBreakpoints(this.view, stepLines);
    }

    showPaused(line) {
        return showPaused(this.view, line);
    }

    get pausedLine() {
        return markedLine(this.view.state);
    }

    // The line of the frame chosen in the Variables panel.
    showChosen(line) {
        showChosen(this.view, line);
    }

    // What lookUp gives may have changed.
    valuesChanged() {
        this.view.dispatch({ effects: valuesChangedEffect.of(null) });
    }

    // Replaces the text as an edit of its own, which Ctrl-Z takes back
    // alone, however soon after another edit it comes.
    replace(text) {
        this.view.dispatch({
            changes: { from: 0, to: this.view.state.doc.length, insert: text },
            annotations: isolateHistory.of('full'),
        });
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
