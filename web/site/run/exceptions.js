// C++ exceptions in a program that the page compiled: the functions that
// the compiler's lowering of them calls (clang's -mllvm
// -enable-emscripten-cxx-exceptions); exceptions.cpp, linked into the
// program, is the rest of the C++ runtime's part.
//
// The compiler turns each call that may throw, where the caller has a
// handler or a destructor to run, into a call of invoke_SIGNATURE with the
// callee's index in the function table, and checks __THREW__ after it:
// when it is set, the caller goes on at its landing pad. A throw is a
// JavaScript exception that carries the address of the exception's header
// (__resumeException, which __cxa_throw calls too): it leaves every
// WebAssembly function on its way, up to the innermost invoke_ wrapper,
// which sets __THREW__. The landing pad asks __cxa_find_matching_catch_N
// for the exception, with its catch clauses (type_info addresses, 0 for
// catch (...)): the first that takes it is the one it goes on to, else it
// runs its destructors and throws the exception on. A throw that leaves
// main reaches Wasi.run, which calls std::terminate.

export class CppException {
    constructor(header) {
        this.header = header;
    }
}

// The imports of the module's env that are the lowering's, with
// `exports` giving the instance's exports once it is made.
export function exceptionImports(module, exports) {
    let unwinding = 0;  // the header of the exception that unwinds the stack
    let exported = null;  // the instance's exports, once it runs
    const functions = [];  // the table's, each kept from its first call
    const invoke = (zero) => (index, ...args) => {
        exported ??= exports();
        const stackPointer = exported.__stack_pointer;
        const stackAtCall = stackPointer.value;
        try {
            return (functions[index] ??= exported.__indirect_function_table.get(index))(...args);
        } catch (error) {
            if (!(error instanceof CppException)) {
                throw error;
            }
            // The functions left on the way did not restore the stack.
            stackPointer.value = stackAtCall;
            unwinding = error.header;
            exported.exception_threw();
            return zero;
        }
    };
    // Called in a landing pad, after the invoke_ wrapper that took the throw.
    const findMatchingCatch = (...types) => {
        types.some((type) => exported.exception_can_catch(unwinding, type));
        return unwinding;
    };
    const imports = {
        __resumeException: (header) => {
            throw new CppException(header);
        },
    };
    for (const { module: from, name } of WebAssembly.Module.imports(module)) {
        if (from !== 'env') {
            continue;
        }
        if (name.startsWith('invoke_')) {
            // The letter after invoke_ is the return type's: j for i64.
            imports[name] = invoke(name.startsWith('invoke_j') ? 0n : 0);
        } else if (name.startsWith('__cxa_find_matching_catch_')) {
            imports[name] = findMatchingCatch;
        }
    }
    return imports;
}
