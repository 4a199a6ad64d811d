// The runner of the WebAssembly programs under Node (run-under-node.mjs):
// the program's streams, exit status and clock, Node's warnings, a line
// long enough to crash Node 20's fast WASI calls, running out of memory on
// WebAssembly, which has no C++ exceptions, and a stack as large as a
// native program's, whose overflow is said as such.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';

// The emulator's command: node and the runner.
const [node, ...runner] = process.env.EMULATOR.split('|');
const program = (name) => join(process.env.PROGRAM_DIR, `${name}.wasm`);
const golden = (name) => join(process.env.SOURCE, name);

function run(name, options = {}, args = []) {
    return spawnSync(node, [...runner, program(name), ...args], { encoding: 'utf8', ...options });
}

// The whole output of caseconv for a line of input.
function caseconvOutput(line) {
    return `\nEnter a string: \n\n\tIn uppercase: ${line.toUpperCase()}\n\n\tIn lowercase: ${line.toLowerCase()}\n\n\n`;
}

// A parent in Python, which unlike Node leaves a child's streams as they
// are, makes the program's end of a pipe non-blocking; it then writes into
// the pipe, or reads from it, only once the program sleeps, waiting.
const parentStart = `import fcntl, os, subprocess, sys
def nonBlocking(fd):
    fcntl.fcntl(fd, fcntl.F_SETFL, fcntl.fcntl(fd, fcntl.F_GETFL) | os.O_NONBLOCK)
def waitUntilAsleep(child):
    while child.poll() is None:
        with open(f'/proc/{child.pid}/stat') as stat:
            if stat.read().rsplit(')', 1)[1].split()[0] == 'S':
                return
line = sys.stdin.buffer.read()
read, write = os.pipe()
`;
const nonBlockingPipes = [
    {
        name: 'input on a pipe left non-blocking is waited for',
        line: 'Hello, World 42',
        parent: `nonBlocking(read)
child = subprocess.Popen(sys.argv[1:], stdin=read, stdout=subprocess.PIPE)
os.close(read)
prompt = child.stdout.read(len(b'\\nEnter a string: '))
waitUntilAsleep(child)
os.write(write, line)
os.close(write)
sys.stdout.buffer.write(prompt + child.stdout.read())`,
    },
    {
        name: 'output into a full pipe left non-blocking is waited for',
        line: 'Ab'.repeat(1024 * 1024),
        parent: `nonBlocking(write)
child = subprocess.Popen(sys.argv[1:], stdin=subprocess.PIPE, stdout=write)
os.close(write)
child.stdin.write(line)
child.stdin.close()
waitUntilAsleep(child)
with os.fdopen(read, 'rb') as output:
    sys.stdout.buffer.write(output.read())`,
    },
];
for (const { name, line, parent } of nonBlockingPipes) {
    test(name, () => {
        const result = spawnSync('python3',
            ['-c', `${parentStart}${parent}\nsys.exit(child.wait())`, node, ...runner, program('caseconv')],
            { input: `${line}\n`, encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 });
        assert.equal(result.stderr, '');
        assert.ok(result.stdout === caseconvOutput(line), `output of ${result.stdout.length} characters differs`);
        assert.equal(result.status, 0);
    });
}

test('a failed write gives the program\'s diagnostic and exit status', () => {
    const full = spawnSync('sh', ['-c', '"$@" >/dev/full', 'sh', node, ...runner, program('caseconv')],
        { input: 'abc\n', encoding: 'utf8' });
    assert.equal(full.stderr, 'caseconv: write error: No space left on device\n');
    assert.equal(full.status, 1);
});

test('Node\'s warnings are written, all but the one that its WASI is experimental', () => {
    // A warning of another kind, given as the runner ends.
    const warn = 'process.once("beforeExit", () => process.emitWarning("a warning", "OtherWarning"))';
    const result = spawnSync(node, [`--import=data:text/javascript,${warn}`, ...runner, program('caseconv')],
        { input: 'abc\n', encoding: 'utf8' });
    assert.equal(result.stderr, 'run-under-node.mjs: OtherWarning: a warning\n');
    assert.equal(result.status, 0);
});

// dicetally's throws depend on the low 16 bits of the second, which these
// counts share with the second of its golden case.
const stoppedClocks = [
    { name: 'the second of the golden case', seconds: '1767225600' },
    { name: 'the last such second that WASI\'s clock holds', seconds: '18446727424' },
];
for (const { name, seconds } of stoppedClocks) {
    test(`a clock stopped at ${name} gives the throws of that second`, () => {
        const result = run('dicetally', { env: { ...process.env, STOPPED_CLOCK: seconds } });
        assert.equal(result.stderr, '');
        assert.equal(result.stdout, readFileSync(golden('dicetally/tests/counts-of-one-second.out'), 'utf8'));
        assert.equal(result.status, 0);
    });
}

const refusedClocks = [
    { name: 'a date', value: '2026-01-01 00:00:00' },
    { name: 'nothing', value: '' },
    { name: 'a negative count', value: '-1' },
    { name: 'a fraction', value: '1767225600.5' },
    { name: 'a blank before the count', value: ' 1767225600' },
    { name: 'an exponent', value: '1e9' },
    { name: 'a second past what WASI\'s clock holds', value: '18446744074' },
];
for (const { name, value } of refusedClocks) {
    test(`a stopped clock of ${name} is refused`, () => {
        const result = run('dicetally', { env: { ...process.env, STOPPED_CLOCK: value } });
        assert.equal(result.stdout, '');
        assert.equal(result.stderr, `run-under-node.mjs: STOPPED_CLOCK="${value}" is not a count of seconds `
            + 'since 1970-01-01 00:00:00 UTC, from 0 to 18446744073\n');
        assert.equal(result.status, 2);
    });
}

test('a line of 20 MB is taken whole', () => {
    // Node 20 crashes here (status 139 or 133) unless the runner turns off
    // the fast form of its WASI calls.
    const line = 'Ab'.repeat(10 * 1000 * 1000);
    const result = run('caseconv', { input: `${line}\n`, maxBuffer: 64 * 1024 * 1024 });
    assert.deepEqual({ status: result.status, signal: result.signal }, { status: 0, signal: null });
    assert.equal(result.stderr, '');
    assert.ok(result.stdout === caseconvOutput(line), `output of ${result.stdout.length} characters differs`);
});

test('a program that runs out of memory says so and exits with status 1', () => {
    // A line of 32 MiB, held whole, does not fit in 16 MiB.
    const result = run('caseconv-16mib', { input: `${'x'.repeat(32 * 1024 * 1024)}\n`, maxBuffer: 1024 });
    assert.equal(result.stdout, '\nEnter a string: ');
    assert.equal(result.stderr, 'caseconv: memory exhausted\n');
    assert.equal(result.status, 1);
});

test('a local array of 200 KB fits on the stack, as it does natively', () => {
    const result = run('stackuse', {}, ['array']);
    // The sum of i % 251 for i from 0 to 199999.
    assert.deepEqual({ stdout: result.stdout, stderr: result.stderr, status: result.status },
        { stdout: 'sum: 24995206\n', stderr: '', status: 0 });
});

// The program's own stack overflows, in calls that keep 64 KB each; or
// Node's, in calls that keep little on the program's.
for (const mode of ['overflow', 'recursion']) {
    test(`a stack that overflows (${mode}) is said to, with the status of a native program's SIGSEGV`, () => {
        const result = run('stackuse', {}, [mode]);
        assert.deepEqual({ stdout: result.stdout, stderr: result.stderr, status: result.status },
            { stdout: '', stderr: `run-under-node.mjs: ${program('stackuse')}: stack overflow\n`, status: 139 });
    });
}
