// What the editor shows of a program stepped through: the line where it is
// paused, highlighted with a marker in the gutter and told to assistive
// technology as the current step; the line of the frame chosen in the
// Variables panel; the breakpoints, set and cleared by a click on a line's
// number or by F9 on the cursor's line; and, while paused, the value of the
// name under the mouse or the cursor. Each mark stands where its line's text begins, past the
// indentation, so that it follows the text through an edit, a line typed
// in front of it included.
//
// The program stepped runs the text as it was when it started: the editor
// keeps that text and the edits made since, so that a pause at one of the
// program's lines marks the line of the editor that has its text now, and
// a breakpoint is given to the program at its own line. Once the program
// has told the lines where it may pause, a breakpoint set on another line
// (a comment, a `}`, a line new since it started) is set on the next line
// where it may.
import { Annotation, ChangeSet, MapMode, RangeSet, StateEffect, StateField } from '@codemirror/state';
import { Decoration, EditorView, GutterMarker, gutter, hoverTooltip, keymap, showTooltip } from '@codemirror/view';

const breakpointAt = StateEffect.define();  // { line, isSet }
const pauseAt = StateEffect.define();  // a mark's place, or null
const chooseAt = StateEffect.define();  // a mark's place, or null
const valuesChanged = StateEffect.define();
const runStarts = StateEffect.define();
const stepLinesAre = StateEffect.define();  // the program's lines, or null
const moved = Annotation.define();  // the breakpoints moved, as placeBreakpoints gives them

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

// Where the text of line `line` of `doc` begins: a mark's place.
function textStart(doc, line) {
    const { from, text } = doc.line(line);
    return from + text.length - text.trimStart().length;
}
// A mark's place after `changes`: text typed just before it goes in front.
const mapped = (changes, at) => changes.mapPos(at, 1);

// The breakpoints' places. One whose text is taken away, with its line or
// by Reset, goes with it.
const breakpoints = StateField.define({
    create: () => [],
    update(places, transaction) {
        let next = !transaction.docChanged ? places
            : places.map((at) => transaction.changes.mapPos(at, 1, MapMode.TrackAfter)).filter((at) => at !== null);
        for (const effect of transaction.effects) {
            if (effect.is(breakpointAt)) {
                const { line, isSet } = effect.value;
                next = next.filter((at) => transaction.newDoc.lineAt(at).number !== line);
                if (isSet) {
                    next.push(textStart(transaction.newDoc, line));
                }
            }
        }
        return next;
    },
});

// A line marked, moved by `effect`.
const markedLineField = (effect, decoration) => StateField.define({
    create: () => null,
    update(at, transaction) {
        let next = at === null ? null : mapped(transaction.changes, at);
        for (const each of transaction.effects) {
            if (each.is(effect)) {
                next = each.value;
            }
        }
        return next;
    },
    provide: (field) => EditorView.decorations.compute([field], (state) => {
        const at = state.field(field);
        return at === null ? Decoration.none : Decoration.set([decoration.range(state.doc.lineAt(at).from)]);
    }),
});
const paused = markedLineField(pauseAt, pausedLine);
const chosen = markedLineField(chooseAt, chosenLine);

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

// The run stepped last: { text, changes, stepLines }, the text it started
// from, the edits since (a ChangeSet from that text to the editor's), and
// the lines where it may pause (a Set) while it runs, null before it has
// told them and once it has ended; null before any run.
const run = StateField.define({
    create: () => null,
    update(value, transaction) {
        let next = value === null ? null : { ...value, changes: value.changes.compose(transaction.changes) };
        for (const effect of transaction.effects) {
            if (effect.is(runStarts)) {
                next = { text: transaction.newDoc, changes: ChangeSet.empty(transaction.newDoc.length), stepLines: null };
            } else if (effect.is(stepLinesAre) && next !== null) {
                next.stepLines = effect.value === null ? null : new Set(effect.value);
            }
        }
        return next;
    },
});

// The place in the editor of the program's line `line` (from 1), null
// for none; the editor's line that has it; and the program's line that
// the editor's `line` has, null for a line new since the run started.
// Before any run, the lines are the same.
function placeOf(state, line) {
    const at = state.field(run);
    if (at === null) {
        return line <= state.doc.lines ? textStart(state.doc, line) : null;
    }
    return line <= at.text.lines ? mapped(at.changes, textStart(at.text, line)) : null;
}
function editorLine(state, line) {
    const at = placeOf(state, line);
    return at === null ? null : state.doc.lineAt(at).number;
}
function programLine(state, line) {
    const at = state.field(run);
    if (at === null) {
        return line;
    }
    const from = at.text.lineAt(mapped(at.changes.invertedDesc, textStart(state.doc, line))).number;
    return editorLine(state, from) === line ? from : null;
}

// The editor's line where a breakpoint set on `line` goes: the first from
// there where the program stepped may pause, once it has said which; null
// for none.
function placedLine(state, line) {
    const stepLines = state.field(run)?.stepLines ?? null;
    if (stepLines === null) {
        return line;
    }
    for (let next = line; next <= state.doc.lines; ++next) {
        if (stepLines.has(programLine(state, next))) {
            return next;
        }
    }
    return null;
}

// A breakpoint set on the line at `position`, or cleared; one on a line
// where the program stepped cannot pause is set on the next where it can.
function toggle(view, position) {
    const { state } = view;
    const line = state.doc.lineAt(position).number;
    const to = placedLine(state, line);
    if (to === line) {
        view.dispatch({ effects: breakpointAt.of({ line, isSet: !breakpointLines(state).includes(line) }) });
    } else {
        view.dispatch({
            effects: to === null ? [] : [breakpointAt.of({ line: to, isSet: true })],
            annotations: moved.of([{ from: line, to }]),
        });
    }
    return true;
}

// The editor's extensions; breakpointsChanged(lines, moves) is told of each
// change of the breakpoints, with the lines of the program stepped (those
// of the editor before any run), and of the breakpoints that went to
// another line (as placeBreakpoints gives them); lookUp() gives the
// function that gives a name's value, or null, as valuesChanged says it may
// have changed.
export function stepMarks(breakpointsChanged, lookUp) {
    return [
        breakpoints,
        paused,
        chosen,
        cursorTip(lookUp),
        hoverTooltip((view, position) => valueTip(view.state, position, lookUp())),
        run,
        gutter({
            class: 'cm-step-gutter',
            markers: (view) => {
                const { state } = view;
                const marks = breakpointLines(state).map((line) => breakpointMarker.range(state.doc.line(line).from));
                const at = state.field(paused);
                if (at !== null) {
                    marks.push(pausedMarker.range(state.doc.lineAt(at).from));
                }
                return RangeSet.of(marks, true);
            },
            initialSpacer: () => spacer,
            domEventHandlers: { mousedown: (view, line) => toggle(view, line.from) },
        }),
        keymap.of([{ key: 'F9', run: (view) => toggle(view, view.state.selection.main.head) }]),
        EditorView.updateListener.of((update) => {
            const moves = update.transactions.flatMap((transaction) => transaction.annotation(moved) ?? []);
            if (update.state.field(breakpoints) !== update.startState.field(breakpoints) || moves.length > 0) {
                breakpointsChanged(programBreakpoints(update.state), moves);
            }
        }),
    ];
}

// The gutter's handler for a click on a line's number.
export const lineNumberClicks = { mousedown: (view, line) => toggle(view, line.from) };

// The lines (from 1) that have a breakpoint, in order.
export function breakpointLines(state) {
    const lines = new Set(state.field(breakpoints).map((at) => state.doc.lineAt(at).number));
    return [...lines].sort((a, b) => a - b);
}

// The same, as lines of the program stepped.
export function programBreakpoints(state) {
    return breakpointLines(state).map((line) => programLine(state, line)).filter((line) => line !== null);
}

// The editor's line marked as the one where the program is paused, null
// for none.
export function markedLine(state) {
    const at = state.field(paused);
    return at === null ? null : state.doc.lineAt(at).number;
}

// A program is started stepped from the editor's text as it is now.
export function startRun(view) {
    view.dispatch({ effects: runStarts.of(null) });
}

// Whether the editor's text differs from the one the last run stepped
// started from.
export function changedSinceRun(state) {
    const at = state.field(run);
    return at !== null && !at.text.eq(state.doc);
}

// The program stepped may pause at its lines `stepLines` (null once it has
// ended): each breakpoint elsewhere moves to the next of them, or is
// cleared after the last. Gives the moves, each { from, to } in the
// editor's lines, to null for one cleared.
export function placeBreakpoints(view, stepLines) {
    view.dispatch({ effects: stepLinesAre.of(stepLines) });
    const { state } = view;
    const moves = breakpointLines(state).map((from) => ({ from, to: placedLine(state, from) }))
        .filter(({ from, to }) => to !== from);
    view.dispatch({
        effects: moves.flatMap(({ from, to }) => [breakpointAt.of({ line: from, isSet: false }),
            ...(to === null ? [] : [breakpointAt.of({ line: to, isSet: true })])]),
        annotations: moved.of(moves),
    });
    return moves;
}

// Marks the editor's line that has the program's line `line` (from 1) as
// the one where the program is paused, in view, and gives it; null clears
// the mark.
export function showPaused(view, line) {
    const at = line === null ? null : placeOf(view.state, line);
    if (at === null) {
        view.dispatch({ effects: pauseAt.of(null) });
        return null;
    }
    view.dispatch({ effects: [pauseAt.of(at), chooseAt.of(null), EditorView.scrollIntoView(at, { y: 'nearest' })] });
    return view.state.doc.lineAt(at).number;
}

// Marks the program's line `line` as that of the frame chosen, in view;
// null clears it.
export function showChosen(view, line) {
    const at = line === null ? null : placeOf(view.state, line);
    view.dispatch({ effects: at === null ? chooseAt.of(null) : [chooseAt.of(at), EditorView.scrollIntoView(at, { y: 'nearest' })] });
}

// The values shown may have changed: the cursor's tooltip is made afresh.
export const valuesChangedEffect = valuesChanged;
