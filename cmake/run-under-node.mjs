// Runs a program of the WebAssembly build under Node's WASI: CMake's
// cross-compiling emulator for the tests.
//
//   node run-under-node.mjs PROGRAM.wasm [ARGUMENT...]
//
// The program gets the runner's arguments, environment and standard
// streams, and no folder of the file system; the runner exits with the
// program's exit status. When STOPPED_CLOCK is set to a count of seconds
// since 1970-01-01 00:00:00 UTC ("1767225600"), the program's calendar
// clock stands still at that moment, as the tests' stand-in stops a native
// program's; its other clocks go on.
//
// The runner writes its own messages to standard error with writeSync,
// never through Node's object for the stream: that would make a pipe
// non-blocking, for every other process that shares it too.
import { readFileSync, writeSync } from 'node:fs';
import { basename } from 'node:path';
import { setFlagsFromString } from 'node:v8';

// The fast form of Node 20's WASI calls crashes Node once a program has
// grown its memory for a line of about 10 MB. V8 reads the flag when it
// compiles the calls, as a program is instantiated: the runner sets it
// before it even loads Node's WASI.
setFlagsFromString('--no-turbo-fast-api-calls');

const runnerName = basename(process.argv[1]);

function fail(message, status) {
    writeSync(2, `${runnerName}: ${message}\n`);
    process.exit(status);
}

// Node warns on every run that its WASI is experimental. The runner drops
// that warning, and writes any other itself.
process.removeAllListeners('warning');
process.on('warning', (warning) => {
    if (warning.name !== 'ExperimentalWarning' || !warning.message.startsWith('WASI ')) {
        writeSync(2, `${runnerName}: ${warning.name}: ${warning.message}\n`);
    }
});
const { WASI } = await import('node:wasi');

// WASI's clocks count nanoseconds in 64 bits: a stopped clock can stand at
// most this many seconds after 1970-01-01 00:00:00 UTC.
const latestSecond = (2n ** 64n - 1n) / 1_000_000_000n;

// Nanoseconds since 1970-01-01 00:00:00 UTC of a count of seconds since
// then, in decimal digits.
function nanosecondsOf(seconds) {
    if (!/^\d+$/.test(seconds) || BigInt(seconds) > latestSecond) {
        fail(`STOPPED_CLOCK="${seconds}" is not a count of seconds since 1970-01-01 00:00:00 UTC, `
            + `from 0 to ${latestSecond}`, 2);
    }
    return BigInt(seconds) * 1_000_000_000n;
}

const [program, ...programArguments] = process.argv.slice(2);
if (program === undefined) {
    fail('usage: run-under-node.mjs PROGRAM.wasm [ARGUMENT...]', 2);
}

let module;
try {
    module = new WebAssembly.Module(readFileSync(program));
} catch (error) {
    fail(`${program}: ${error.message}`, 126);
}

const wasi = new WASI({
    // Node 20 asks which WASI is meant; Node 18 knows only this one.
    version: 'preview1',
    args: [program, ...programArguments],
    env: process.env,
    returnOnExit: true,
});

let calls = wasi.wasiImport;
let instance;
if (process.env.STOPPED_CLOCK !== undefined) {
    // WASI's real-time clock is clock 0; the result is a 64-bit count of
    // nanoseconds at the address given.
    const realTime = 0;
    const stoppedAt = nanosecondsOf(process.env.STOPPED_CLOCK);
    calls = {
        ...wasi.wasiImport,
        clock_time_get(clock, precision, resultAddress) {
            if (clock !== realTime) {
                return wasi.wasiImport.clock_time_get(clock, precision, resultAddress);
            }
            new DataView(instance.exports.memory.buffer).setBigUint64(resultAddress, stoppedAt, true);
            return 0;
        },
    };
}
instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: calls });

let status;
try {
    status = wasi.start(instance);
} catch (error) {
    // The program's stack starts at address 0 and grows down (the build
    // links it so, and exports its stack pointer): one that overflows has
    // gone below 0. Node's own stack may overflow first, in a deep call
    // that keeps little on the program's. A native program dies of
    // SIGSEGV then, which a shell shows as 139.
    if (instance.exports.__stack_pointer?.value < 0 || error instanceof RangeError) {
        fail(`${program}: stack overflow`, 139);
    }
    // Any other trap: abort(), or a fault of the program. A native program
    // that aborts dies of SIGABRT, which a shell shows as 134.
    fail(`${program}: ${error.message}`, 134);
}
process.exitCode = status;
