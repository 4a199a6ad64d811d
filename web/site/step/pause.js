// Where a program stepped through in the page pauses, for the worker that
// runs it. The program decides by itself, before each line, from what this
// writes into its memory (step.h's State): a byte for each line, which says
// whether it runs on there and whether it is a breakpoint, and the depth of
// call (1 for the outermost) down to which every line pauses while it
// steps. Where that says it may pause, it asks at(): a breakpoint's
// line always pauses; past that, Step pauses at the next line, Step over
// at the next line of the same call or of a caller, Step out at the next
// line of a caller, and Continue nowhere else. A breakpoint on a line
// where the program cannot pause (a comment, a `}`) is on the next line
// where it can (stepLines, which the program has), as the page shows it.
// step.h's table, a byte for each line % 65536, and its bits.
const lineTable = 65536;
const runsOn = 1;
const breakpoint = 2;

// The breakpoints of `lines` each on the first of `stepLines` (in order)
// at or after it; one after the last is left out.
function placed(lines, stepLines) {
    return lines.map((line) => stepLines.find((stepLine) => stepLine >= line)).filter((line) => line !== undefined);
}

export class Pauses {
    // how: 'step' pauses at the first line, 'continue' at a breakpoint;
    // learned(stepLines) is told the lines where the program may pause
    // when it first asks.
    constructor(breakpoints = [], how = 'step', learned = () => {}) {
        this.breakpoints = new Set(breakpoints);
        this.how = how;
        this.learned = learned;
        this.depth = 0;  // of the last pause
        this.fromDepth = 0;  // of the pause that Step over or out left
        this.memory = null;  // the program's, once it asks
        this.state = 0;
        this.stepLines = null;  // likewise
    }

    // how: 'step', 'over', 'out' or 'continue', from the last pause, or
    // from an earlier one at `fromDepth` that the page went back to.
    resume(how, fromDepth = this.depth) {
        this.how = how;
        this.fromDepth = fromDepth;
        this.#write();
    }

    setBreakpoints(lines) {
        this.breakpoints = new Set(this.stepLines === null ? lines : placed(lines, this.stepLines));
        this.#write();
    }

    // Asked before `line` of a call at `depth`, by the program with
    // `memory`, its State at `state`.
    at(line, depth, memory, state) {
        if (this.memory === null) {
            this.memory = memory;
            this.state = state;
            const view = new DataView(memory.buffer);
            this.stepLines = [];
            for (let at = view.getUint32(state + 8, true); view.getInt32(at, true) !== 0; at += 4) {
                this.stepLines.push(view.getInt32(at, true));
            }
            this.learned(this.stepLines);
            this.setBreakpoints([...this.breakpoints]);
        }
        const pauses = this.breakpoints.has(line) || this.how === 'step'
            || (this.how === 'over' && depth <= this.fromDepth)
            || (this.how === 'out' && depth < this.fromDepth);
        if (pauses) {
            this.depth = depth;
        }
        return pauses;
    }

    #write() {
        if (this.memory === null) {
            return;
        }
        const view = new DataView(this.memory.buffer);
        const pauseDepth = { step: 0x7FFFFFFF, over: this.fromDepth, out: this.fromDepth - 1 }[this.how] ?? 0;
        view.setInt32(this.state, pauseDepth, true);
        const table = new Uint8Array(this.memory.buffer, view.getUint32(this.state + 4, true), lineTable);
        table.fill(this.how === 'continue' ? runsOn : 0);
        for (const line of this.breakpoints) {
            table[line % lineTable] = breakpoint;
        }
    }
}
