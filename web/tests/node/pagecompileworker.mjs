// Compiles a program's source as the page compiles a changed program
// (pagecompile.mjs), off the main thread: each message { files, args,
// asyncImports } gets { wasm } back, the program made to wait by binaryen's
// asyncify as site/edit/compilerworker.js makes it, or { diagnostics },
// what clang said, when it does not compile.
import { parentPort } from 'node:worker_threads';
import { runClang } from '@yowasp/clang';
import binaryen from 'binaryen';

// The compiler's modules, loaded once and quietly: a command that loads
// them itself would print its progress.
await runClang(null, {}, { fetchProgress: () => {} });

parentPort.on('message', async ({ files, args, asyncImports }) => {
    let diagnostics = '';
    const collect = (bytes) => {
        diagnostics += bytes === null ? '' : new TextDecoder().decode(bytes);
    };
    try {
        const made = await runClang(args, files, { stdout: collect, stderr: collect, fetchProgress: () => {} });
        const module = binaryen.readBinary(made['program.wasm']);
        binaryen.setOptimizeLevel(0);
        binaryen.setPassArgument('asyncify-imports', asyncImports);
        module.runPasses(['asyncify']);
        const wasm = module.emitBinary();
        module.dispose();
        parentPort.postMessage({ wasm }, [wasm.buffer]);
    } catch (error) {
        // clang's exit status, or a fault of the compiler itself
        parentPort.postMessage({ diagnostics: `${diagnostics}${error.message}` });
    }
});
