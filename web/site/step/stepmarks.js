// What the editor shows of a program stepped through: the line where it is
// paused, highlighted with a marker in the gutter and told to assistive
// technology as the current step; the line of the frame chosen in the
// Variables panel; the breakpoints, set and cleared by a click on a line's
// number or by F9 on the cursor's line; and, while paused, the value of the
// name under the mouse or the cursor. The marks follow the text as it is
// edited.
import { RangeSet, StateEffect, StateField } from '@codemirror/state';
import { Decoration, EditorView, GutterMarker, gutter, hoverTooltip, keymap, showTooltip } from '@codemirror/view';

const toggleBreakpoint = StateEffect.define();  // the position of the line's start
const pauseAt = StateEffect.define();  // a line's start, or null
const chooseAt = StateEffect.define();  // a line's start, or null
const valuesChanged = StateEffect.define();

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
const pausedLine = Decoration.line({ class: 'cm-pausedLine', attributes: { 'aria-current': 'step' } });
const chosenLine = Decoration.line({ class: 'cm-chosenLine', attributes: { 'aria-current': 'location' } });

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

// A line marked, moved by `effect`.
const markedLine = (effect, decoration) => StateField.define({
    create: () => null,
    update(at, transaction) {
        let line = at === null ? null : transaction.changes.mapPos(at);
        for (const each of transaction.effects) {
            if (each.is(effect)) {
                line = each.value;
            }
        }
        return line;
    },
    provide: (field) => EditorView.decorations.from(field,
        (at) => (at === null ? Decoration.none : Decoration.set([decoration.range(at)]))),
});
const paused = markedLine(pauseAt, pausedLine);
const chosen = markedLine(chooseAt, chosenLine);

// The value of the name at `position`, as lookUp(name) gives it (null
// where none), in a tooltip.
function valueTip(state, position, lookUp) {
    const word = state.wordAt(position);
    const text = word === null ? null : lookUp(state.sliceDoc(word.from, word.to));
    if (text === null) {
        return null;
    }
    return {
        pos: word.from, end: word.to, above: true,
        create: () => ({ dom: Object.assign(document.createElement('div'), { className: 'cm-value-tip', textContent: text }) }),
    };
}
const cursorTip = (lookUp) => StateField.define({
    create: () => null,
    update(tip, transaction) {
        const changed = transaction.selection !== undefined || transaction.docChanged
            || transaction.effects.some((effect) => effect.is(valuesChanged) || effect.is(chooseAt));
        return changed ? valueTip(transaction.state, transaction.state.selection.main.head, lookUp()) : tip;
    },
    provide: (field) => showTooltip.from(field),
});

function toggle(view, position) {
    view.dispatch({ effects: toggleBreakpoint.of(view.state.doc.lineAt(position).from) });
    return true;
}

// The editor's extensions; breakpointsChanged(lines) is told of each
// change of the breakpoints; lookUp() gives the function that gives a
// name's value, or null, as valueChanged() says it may have changed.
export function stepMarks(breakpointsChanged, lookUp) {
    return [
        breakpoints,
        paused,
        chosen,
        cursorTip(lookUp),
        hoverTooltip((view, position) => valueTip(view.state, position, lookUp())),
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
    view.dispatch({ effects: [pauseAt.of(from), chooseAt.of(null), EditorView.scrollIntoView(from, { y: 'nearest' })] });
}

// Marks line `line` as that of the frame chosen, in view; null clears it.
export function showChosen(view, line) {
    const from = line === null || line > view.state.doc.lines ? null : view.state.doc.line(line).from;
    view.dispatch({ effects: from === null ? chooseAt.of(null) : [chooseAt.of(from), EditorView.scrollIntoView(from, { y: 'nearest' })] });
}

// The values shown may have changed: the cursor's tooltip is made afresh.
export const valuesChangedEffect = valuesChanged;
