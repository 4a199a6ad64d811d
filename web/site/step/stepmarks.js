// What the editor shows of a program stepped through: the line where it is
// paused, highlighted with a marker in the gutter, and the breakpoints,
// set and cleared by a click on a line's number or by F9 on the cursor's
// line. Both follow the text as it is edited.
import { RangeSet, StateEffect, StateField } from '@codemirror/state';
import { Decoration, EditorView, GutterMarker, gutter, keymap } from '@codemirror/view';

const toggleBreakpoint = StateEffect.define();  // the position of the line's start
const pauseAt = StateEffect.define();  // a line's start, or null

class Marker extends GutterMarker {
    constructor(className, text) {
        super();
        this.elementClass = className;
        this.text = text;
    }

    toDOM() {
        return document.createTextNode(this.text);
    }
}
const breakpointMarker = new Marker('cm-breakpoint', '\u25CF');
const pausedMarker = new Marker('cm-paused', '\u25B6');
const spacer = new Marker('', '\u25CF');  // the gutter's width
const pausedLine = Decoration.line({ class: 'cm-pausedLine' });

const breakpoints = StateField.define({
    create: () => RangeSet.empty,
    update(set, transaction) {
        let marks = set.map(transaction.changes);
        for (const effect of transaction.effects) {
            if (effect.is(toggleBreakpoint)) {
                let isSet = false;
                marks.between(effect.value, effect.value, () => {
                    isSet = true;
                });
                marks = isSet ? marks.update({ filter: (from) => from !== effect.value })
                    : marks.update({ add: [breakpointMarker.range(effect.value)] });
            }
        }
        return marks;
    },
});

const paused = StateField.define({
    create: () => null,
    update(at, transaction) {
        let line = at === null ? null : transaction.changes.mapPos(at);
        for (const effect of transaction.effects) {
            if (effect.is(pauseAt)) {
                line = effect.value;
            }
        }
        return line;
    },
    provide: (field) => EditorView.decorations.from(field,
        (at) => (at === null ? Decoration.none : Decoration.set([pausedLine.range(at)]))),
});

function toggle(view, position) {
    view.dispatch({ effects: toggleBreakpoint.of(view.state.doc.lineAt(position).from) });
    return true;
}

// The editor's extensions; breakpointsChanged(lines) is told of each
// change of the breakpoints.
export function stepMarks(breakpointsChanged) {
    return [
        breakpoints,
        paused,
        gutter({
            class: 'cm-step-gutter',
            markers: (view) => {
                const at = view.state.field(paused);
                return at === null ? view.state.field(breakpoints)
                    : view.state.field(breakpoints).update({ add: [pausedMarker.range(at)], sort: true });
            },
            initialSpacer: () => spacer,
            domEventHandlers: { mousedown: (view, line) => toggle(view, line.from) },
        }),
        keymap.of([{ key: 'F9', run: (view) => toggle(view, view.state.selection.main.head) }]),
        EditorView.updateListener.of((update) => {
            if (update.state.field(breakpoints) !== update.startState.field(breakpoints)) {
                breakpointsChanged(breakpointLines(update.state));
            }
        }),
    ];
}

// The gutter's handler for a click on a line's number.
export const lineNumberClicks = { mousedown: (view, line) => toggle(view, line.from) };

// The lines (from 1) that have a breakpoint.
export function breakpointLines(state) {
    const lines = [];
    for (let cursor = state.field(breakpoints).iter(); cursor.value !== null; cursor.next()) {
        lines.push(state.doc.lineAt(cursor.from).number);
    }
    return lines;
}

// Marks line `line` (from 1) as the one where the program is paused, in
// view; null clears the mark.
export function showPaused(view, line) {
    if (line === null || line > view.state.doc.lines) {
        view.dispatch({ effects: pauseAt.of(null) });
        return;
    }
    const { from } = view.state.doc.line(line);
    view.dispatch({ effects: [pauseAt.of(from), EditorView.scrollIntoView(from, { y: 'nearest' })] });
}
