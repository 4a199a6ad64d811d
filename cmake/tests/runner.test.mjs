// The runner of the WebAssembly programs under Node (run-under-node.mjs):
// the program's streams, exit status and clock; and running out of memory
// on WebAssembly, which has no C++ exceptions.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';

// The emulator's command: node, its options and the runner.
const [node, ...runner] = process.env.EMULATOR.split('|');
const program = (name) => join(process.env.PROGRAM_DIR, `${name}.wasm`);
const golden = (name) => join(process.env.SOURCE, name);

function run(name, options = {}) {
    return spawnSync(node, [...runner, program(name)], { encoding: 'utf8', ...options });
}

test('input on a pipe that another process left non-blocking is waited for', () => {
    // Python, unlike Node, leaves a child's standard input as it is: it
    // makes the pipe non-blocking before the line has come.
    const parent = `import fcntl, os, subprocess, sys
flags = fcntl.fcntl(0, fcntl.F_GETFL)
fcntl.fcntl(0, fcntl.F_SETFL, flags | os.O_NONBLOCK)
sys.exit(subprocess.call(sys.argv[1:]))`;
    const result = spawnSync('sh', ['-c', '(sleep 0.5; cat "$0") | python3 -c "$@"',
        golden('caseconv/tests/mixed-text.in'), parent, node, ...runner, program('caseconv')],
    { encoding: 'utf8' });
    assert.equal(result.stderr, '');
    assert.equal(result.stdout, readFileSync(golden('caseconv/tests/mixed-text.out'), 'utf8'));
    assert.equal(result.status, 0);
});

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

test('a stopped clock that is not a moment is refused', () => {
    const result = run('dicetally', { env: { ...process.env, STOPPED_CLOCK: '2026-01-01' } });
    assert.equal(result.stdout, '');
    assert.match(result.stderr, /STOPPED_CLOCK="2026-01-01" is not YYYY-MM-DD HH:MM:SS/);
    assert.equal(result.status, 2);
});

test('a line of 20 MB is taken whole', () => {
    // Node 20 crashes here (status 139 or 133) unless the runner turns off
    // the fast form of its WASI calls.
    const line = 'Ab'.repeat(10 * 1000 * 1000);
    const result = run('caseconv', { input: `${line}\n`, maxBuffer: 64 * 1024 * 1024 });
    assert.deepEqual({ status: result.status, signal: result.signal }, { status: 0, signal: null });
    assert.equal(result.stderr, '');
    const expected = `\nEnter a string: \n\n\tIn uppercase: ${line.toUpperCase()}\n\n\tIn lowercase: ${line.toLowerCase()}\n\n\n`;
    assert.ok(result.stdout === expected, `${result.stdout.length} characters of output, ${expected.length} expected`);
});

test('a program that runs out of memory says so and exits with status 1', () => {
    // A line of 32 MiB, held whole, does not fit in 16 MiB.
    const result = run('caseconv-16mib', { input: `${'x'.repeat(32 * 1024 * 1024)}\n`, maxBuffer: 1024 });
    assert.equal(result.stdout, '\nEnter a string: ');
    assert.equal(result.stderr, 'caseconv: memory exhausted\n');
    assert.equal(result.status, 1);
});
