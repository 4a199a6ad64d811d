// Where a program stepped through in the page pauses, for the worker that
// runs it: before each line, step.h asks with the line and the depth of
// the call it is in (1 for main). A breakpoint's line always pauses; past
// that, Step pauses at the next line, Step over at the next line of the
// same call or of a caller, Step out at the next line of a caller, and
// Continue nowhere else.
export class Pauses {
    // how: 'step' pauses at the first line, 'continue' at a breakpoint.
    constructor(breakpoints = [], how = 'step') {
        this.breakpoints = new Set(breakpoints);
        this.how = how;
        this.depth = 0;  // of the last pause
        this.fromDepth = 0;  // of the pause that Step out left
    }

    // how: 'step', 'over', 'out' or 'continue', from the last pause.
    resume(how) {
        this.how = how;
        this.fromDepth = this.depth;
    }

    at(line, depth) {
        const pauses = this.breakpoints.has(line) || this.how === 'step'
            || (this.how === 'over' && depth <= this.fromDepth)
            || (this.how === 'out' && depth < this.fromDepth);
        if (pauses) {
            this.depth = depth;
        }
        return pauses;
    }
}
