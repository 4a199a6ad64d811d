// The part of the C++ runtime that the page's compiler lacks, linked into
// every program that the page compiles: C++ exceptions, and the end of a
// program at std::terminate and at abort().
//
// The compiler's C++ libraries (libc++ and libc++abi, as @yowasp/clang
// ships them) were built without exceptions. The page compiles a program
// with clang's lowering of exceptions to JavaScript (-mllvm
// -enable-emscripten-cxx-exceptions): a call that may throw, where the
// caller has a handler or a destructor to run, goes through an invoke_
// wrapper in exceptions.js, and a throw is a JavaScript exception that
// leaves the WebAssembly functions on its way. Here is the rest, the C++
// ABI's functions for a throw and a catch (the Itanium C++ ABI, section
// 2.4), with libc++abi's own matching of a handler's type, and a throw for
// each error that the prebuilt libraries would have thrown.
//
// Two things differ from a native program: a throw that no handler takes
// runs the destructors on its way before std::terminate (the standard
// leaves it to the implementation; g++ does not), and a function's
// `noexcept` is not checked.
//
// It is compiled without exceptions of its own: it throws with
// __cxa_throw, not with `throw`, so that nothing here is a landing pad, and
// a throw from a function declared noexcept (__libcpp_verbose_abort) gets
// out.
#include <cxxabi.h>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <ios>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <typeinfo>

// libc++abi's base of its type_info classes, as it declares it: can_catch
// says whether a handler of this type takes an object of `thrownType`, and
// adjusts the pointer to the object to what the handler sees (a base class
// within it, or a pointer's value). Only its virtual functions' order
// matters here.
namespace __cxxabiv1 {
class __shim_type_info : public std::type_info {
public:
    ~__shim_type_info() override;
    virtual void noop1() const;
    virtual void noop2() const;
    virtual bool can_catch(const __shim_type_info* thrownType, void*& adjusted) const = 0;
};
}  // namespace __cxxabiv1

namespace {

// The header in front of each thrown object, and of each throw by
// std::rethrow_exception, which has one of its own for the object that it
// throws again.
struct alignas(std::max_align_t) Exception {
    std::type_info* type;
    void* (*destroy)(void*);  // its destructor, which gives its argument back
    unsigned references;      // of the object: its throw's and std::exception_ptr's
    Exception* primary;       // the header in front of the object: this one, or the thrown one's
    void* adjusted;           // the object as the handler that took it sees it
    int handlers;             // the handlers that hold it now
    bool rethrown;            // by `throw;` in one of them
    Exception* nextCaught;    // the one that was caught before it
};

Exception* caught = nullptr;               // the exceptions held by handlers, the latest first
unsigned uncaught = 0;                     // thrown, and not yet taken by a handler
const std::type_info* selected = nullptr;  // the type of the handler that took the last throw

Exception* headerOf(void* object)
{
    return static_cast<Exception*>(object) - 1;
}

void* objectOf(const Exception* exception)
{
    return exception->primary + 1;
}

// Whether a handler of `handlerType` takes an object of `thrownType` at
// `object`, which it then adjusts.
bool catches(const std::type_info& handlerType, const std::type_info* thrownType, void*& object)
{
    return static_cast<const __cxxabiv1::__shim_type_info&>(handlerType)
        .can_catch(static_cast<const __cxxabiv1::__shim_type_info*>(thrownType), object);
}

// The end of a throw or a catch: the object is destroyed with its last
// reference, and a header of std::rethrow_exception's with its throw.
void release(Exception* exception)
{
    void* object = objectOf(exception);
    if (exception->primary != exception) {
        std::free(exception);
    }
    __cxxabiv1::__cxa_decrement_exception_refcount(object);
}

// Appends to `spelling` the C++ spelling of the type whose mangled name
// (type_info::name) is at the start of `name`, and says whether it could
// read it: the types that are thrown most, the built-in ones, std::string,
// classes, in namespaces or not, and pointers to them, const or not
// ("char const*", as g++ spells it).
bool spell(std::string_view& name, std::string& spelling)
{
    constexpr std::string_view builtins[][2] = {
        {"v", "void"},
        {"b", "bool"},
        {"c", "char"},
        {"a", "signed char"},
        {"h", "unsigned char"},
        {"s", "short"},
        {"t", "unsigned short"},
        {"i", "int"},
        {"j", "unsigned int"},
        {"l", "long"},
        {"m", "unsigned long"},
        {"x", "long long"},
        {"y", "unsigned long long"},
        {"f", "float"},
        {"d", "double"},
        {"e", "long double"},
        {"w", "wchar_t"},
        // std::string, a template, as libc++'s full demangler spells it.
        {"NSt3__212basic_stringIcNS_11char_traitsIcEENS_9allocatorIcEEEE",
         "std::__2::basic_string<char, std::__2::char_traits<char>, std::__2::allocator<char>>"},
    };
    if (name.empty()) {
        return false;
    }
    const char code = name.front();
    if (code == 'P' || code == 'K') {
        name.remove_prefix(1);
        if (!spell(name, spelling)) {
            return false;
        }
        spelling += code == 'P' ? "*" : " const";
        return true;
    }
    for (const auto& [mangled, builtin] : builtins) {
        if (name.starts_with(mangled)) {
            name.remove_prefix(mangled.size());
            spelling += builtin;
            return true;
        }
    }
    // A name, nested in namespaces or classes (N...E) or not; St is std.
    const bool nested = name.starts_with('N');
    if (nested) {
        name.remove_prefix(1);
    }
    for (bool first = true; !name.empty() && (first || nested); first = false) {
        if (nested && name.starts_with('E')) {
            name.remove_prefix(1);
            return true;
        }
        if (!first) {
            spelling += "::";
        }
        if (name.starts_with("St")) {
            name.remove_prefix(2);
            spelling += "std::";
        }
        std::size_t length = 0;
        while (!name.empty() && name.front() >= '0' && name.front() <= '9') {
            length = length * 10 + static_cast<std::size_t>(name.front() - '0');
            name.remove_prefix(1);
        }
        if (length == 0 || length > name.size()) {
            return false;
        }
        spelling += name.substr(0, length);
        name.remove_prefix(length);
    }
    return !nested;
}

// What g++'s default terminate handler says before it aborts.
[[noreturn]] void terminateVerbosely()
{
    if (caught == nullptr) {
        std::fputs("terminate called without an active exception\n", stderr);
    } else {
        std::string_view name = caught->type->name();
        std::string spelling;
        if (!spell(name, spelling) || !name.empty()) {
            spelling = caught->type->name();
        }
        std::fprintf(stderr, "terminate called after throwing an instance of '%s'\n",
                     spelling.c_str());
        void* object = objectOf(caught);
        if (catches(typeid(std::exception), caught->type, object)) {
            std::fprintf(stderr, "  what():  %s\n", static_cast<std::exception*>(object)->what());
        }
    }
    std::abort();
}

__attribute__((constructor)) void setTerminateHandler()
{
    std::set_terminate(terminateVerbosely);
}

template <class Thrown>
[[noreturn]] void throwObject(const Thrown& thrown)
{
    void* object = __cxxabiv1::__cxa_allocate_exception(sizeof(Thrown));
    new (object) Thrown(thrown);
    __cxxabiv1::__cxa_throw(object, const_cast<std::type_info*>(&typeid(Thrown)),
                            [](void* at) -> void* {
                                static_cast<Thrown*>(at)->~Thrown();
                                return at;
                            });
}

template <class Error>
[[noreturn]] void throwWithMessage(const char* message)
{
    throwObject(Error(message));
}

// The errors that the prebuilt libraries' code throws (std::stoi,
// std::string::at, ...), by the name that it gives
// __libcpp_verbose_abort instead.
struct LibraryError {
    std::string_view name;
    void (*throwIt)(const char* message);
};
constexpr LibraryError libraryErrors[] = {
    {"logic_error", throwWithMessage<std::logic_error>},
    {"domain_error", throwWithMessage<std::domain_error>},
    {"invalid_argument", throwWithMessage<std::invalid_argument>},
    {"length_error", throwWithMessage<std::length_error>},
    {"out_of_range", throwWithMessage<std::out_of_range>},
    {"runtime_error", throwWithMessage<std::runtime_error>},
    {"range_error", throwWithMessage<std::range_error>},
    {"overflow_error", throwWithMessage<std::overflow_error>},
    {"underflow_error", throwWithMessage<std::underflow_error>},
    {"ios_base::failure", throwWithMessage<std::ios_base::failure>},
    {"bad_alloc", [](const char*) { throwObject(std::bad_alloc()); }},
    {"bad_cast", [](const char*) { throwObject(std::bad_cast()); }},
};

constexpr int abortSignal = 6;  // SIGABRT, in WASI's numbering as in Linux's

}  // namespace

extern "C" {

// What the compiler's lowering uses: __THREW__ is set by the invoke_
// wrapper that a throw reached (exceptions.js), the landing pad asks which
// catch clause's type takes it, and __resumeException throws on.
uintptr_t __THREW__ = 0;

[[noreturn]] void __resumeException(void* exception)
    __attribute__((import_module("env"), import_name("__resumeException")));

__attribute__((export_name("exception_threw"))) void exceptionThrew()
{
    __THREW__ = 1;
}

// Whether a handler of `type` (null for catch (...)) takes the exception:
// __cxa_find_matching_catch asks it for each catch clause of a landing pad
// in turn, until one does; the type it took, or null, is then the
// selector that getTempRet0 gives the landing pad.
__attribute__((export_name("exception_can_catch"))) bool exceptionCanCatch(
    void* thrown, const std::type_info* type)
{
    auto* exception = static_cast<Exception*>(thrown);
    void* object = objectOf(exception);
    const bool takes = type == nullptr || catches(*type, exception->type, object);
    selected = takes ? type : nullptr;
    if (takes) {
        exception->adjusted = object;
    }
    return takes;
}

int getTempRet0()
{
    return static_cast<int>(reinterpret_cast<intptr_t>(selected));
}

int llvm_eh_typeid_for(const void* type)
{
    return static_cast<int>(reinterpret_cast<intptr_t>(type));
}

// An exception that left main: no handler takes it.
__attribute__((export_name("exception_uncaught"))) void exceptionUncaught(void* thrown)
{
    __cxxabiv1::__cxa_begin_catch(thrown);
    std::terminate();
}

// abort(): the program ends as killed by SIGABRT, which the page's WASI
// layer says (wasi-libc's traps, which a page can tell from no other trap).
int __wasi_proc_raise(int signal)
    __attribute__((import_module("wasi_snapshot_preview1"), import_name("proc_raise")));

void abort()
{
    __wasi_proc_raise(abortSignal);
    __builtin_trap();
}

}  // extern "C"

namespace __cxxabiv1 {
extern "C" {

void* __cxa_allocate_exception(size_t size) noexcept
{
    constexpr size_t align = alignof(Exception);
    const size_t rounded = (size + align - 1) / align * align;
    auto* exception =
        static_cast<Exception*>(std::aligned_alloc(align, sizeof(Exception) + rounded));
    if (exception == nullptr) {
        std::terminate();
    }
    *exception = {};
    exception->primary = exception;
    return exception + 1;
}

void __cxa_free_exception(void* object) noexcept
{
    std::free(headerOf(object));
}

__cxa_exception* __cxa_init_primary_exception(void* object, std::type_info* type,
                                              void* (*destroy)(void*)) noexcept
{
    Exception* exception = headerOf(object);
    exception->type = type;
    exception->destroy = destroy;
    return reinterpret_cast<__cxa_exception*>(exception);
}

void __cxa_throw(void* object, std::type_info* type, void* (*destroy)(void*))
{
    Exception* exception = headerOf(object);
    __cxa_init_primary_exception(object, type, destroy);
    exception->references = 1;
    ++uncaught;
    __resumeException(exception);
}

void* __cxa_get_exception_ptr(void* thrown) noexcept
{
    return static_cast<Exception*>(thrown)->adjusted;
}

void* __cxa_begin_catch(void* thrown) noexcept
{
    auto* exception = static_cast<Exception*>(thrown);
    exception->rethrown = false;
    ++exception->handlers;
    if (exception != caught) {
        exception->nextCaught = caught;
        caught = exception;
    }
    --uncaught;
    return exception->adjusted;
}

void __cxa_end_catch()
{
    Exception* exception = caught;
    if (--exception->handlers == 0) {
        caught = exception->nextCaught;
        if (!exception->rethrown) {
            release(exception);
        }
    }
}

std::type_info* __cxa_current_exception_type()
{
    return caught == nullptr ? nullptr : caught->type;
}

void __cxa_rethrow()
{
    if (caught == nullptr) {
        std::terminate();
    }
    caught->rethrown = true;
    ++uncaught;
    __resumeException(caught);
}

// std::exception_ptr: the thrown object, counted.
void* __cxa_current_primary_exception() noexcept
{
    if (caught == nullptr) {
        return nullptr;
    }
    void* object = objectOf(caught);
    __cxa_increment_exception_refcount(object);
    return object;
}

void __cxa_rethrow_primary_exception(void* object)
{
    if (object == nullptr) {
        return;
    }
    auto* exception = static_cast<Exception*>(std::malloc(sizeof(Exception)));
    if (exception == nullptr) {
        std::terminate();
    }
    *exception = {};
    exception->type = headerOf(object)->type;
    exception->primary = headerOf(object);
    __cxa_increment_exception_refcount(object);
    ++uncaught;
    __resumeException(exception);
}

void __cxa_increment_exception_refcount(void* object) noexcept
{
    if (object != nullptr) {
        ++headerOf(object)->references;
    }
}

void __cxa_decrement_exception_refcount(void* object) noexcept
{
    if (object == nullptr) {
        return;
    }
    Exception* exception = headerOf(object);
    if (--exception->references == 0) {
        if (exception->destroy != nullptr) {
            exception->destroy(object);
        }
        std::free(exception);
    }
}

bool __cxa_uncaught_exception() noexcept
{
    return uncaught != 0;
}

unsigned __cxa_uncaught_exceptions() noexcept
{
    return uncaught;
}

// What a dynamic_cast to a reference, a typeid of a null pointer and a
// new[] of a negative size throw.
void __cxa_bad_cast()
{
    throwObject(std::bad_cast());
}

void __cxa_bad_typeid()
{
    throwObject(std::bad_typeid());
}

void __cxa_throw_bad_array_new_length()
{
    throwObject(std::bad_array_new_length());
}

}  // extern "C"
}  // namespace __cxxabiv1

// libc++abi's operator new, built without exceptions, aborts where it
// would throw std::bad_alloc (and its other forms call this one).
void* operator new(std::size_t size)
{
    for (;;) {
        if (void* memory = std::malloc(size == 0 ? 1 : size)) {
            return memory;
        }
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            throwObject(std::bad_alloc());
        }
        handler();
    }
}

// Where libc++'s prebuilt code would throw, it calls this with "NAME was
// thrown in -fno-exceptions mode with message \"%s\"" and the message:
// throw that. Anything else it says it prints, then aborts, as libc++'s own
// does.
void std::__libcpp_verbose_abort(const char* format, ...) noexcept
{
    va_list arguments;
    va_start(arguments, format);
    const std::string_view text = format;
    // A system error (as std::thread's, since the page has no threads)
    // comes with its error number before the message.
    if (text.starts_with("system_error was thrown")) {
        const int error = va_arg(arguments, int);
        throwObject(
            std::system_error(error, std::generic_category(), va_arg(arguments, const char*)));
    }
    const std::size_t thrown = text.find(" was thrown in -fno-exceptions mode");
    for (const auto& [name, throwIt] : libraryErrors) {
        if (thrown == name.size() && text.starts_with(name)) {
            const bool withMessage = text.find("with message") != std::string_view::npos;
            throwIt(withMessage ? va_arg(arguments, const char*) : "");
        }
    }
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    va_end(arguments);
    std::abort();
}
