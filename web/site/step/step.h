// What a program stepped through in the page is compiled with, included
// before the copy of its file that instrument.js makes (-include): in each
// of the file's functions a __pagestep_frame, a __pagestep_line before each
// statement, a __pagestep_var after each declaration; in each class a
// __pagestep_members that lists its members, beside each enumeration a
// __pagestep_enum that names its values, and at the end of the copy
// __pagestep_globals and __pagestep_subscripts. The compiler works out
// each variable's type, and the templates below how to show its value.
//
// It includes no header: the copy sees the declarations of the program's
// own includes and nothing else (a program's `int size` beside `using
// namespace std;` stays a name of its own), and every name it adds begins
// with two underscores, which no program's name or macro may.
//
// Whether to pause is decided here, in the program's memory, by a load and
// a test before each line of a byte that the page writes for the line
// (pause.js); then by the depth of call, down to which Step, Step over and
// Step out pause. Only then does the program call the page: the import
// step.check(line, depth, state) says whether it pauses, and step.pause
// takes the pause's text (JSON, step.js's pauseOf reads it) in parts, and
// at the last one waits for the next Step, as a read waits for input (the
// program is asyncified; see wasi.js).
#pragma once

namespace __pagestep {

using Size = decltype(sizeof 0);
// The types that instrument.js writes into the copy, where a program's
// macro could stand for int.
using Line = int;
using Nesting = int;

extern "C" {
__attribute__((import_module("step"), import_name("check"))) int __pagestep_check(int line,
                                                                                  int depth,
                                                                                  void* state);
__attribute__((import_module("step"), import_name("pause"))) void __pagestep_pause(const char* text,
                                                                                   Size size,
                                                                                   int isLast);
// What the program has written is written out before a pause: the C
// library's streams, and the console library's when the program has it.
int __pagestep_flush(void* stream) __asm__("fflush");
[[gnu::weak]] int __pagestep_finish() __asm__("_ZN7console6finishEv");
}

// Where the program may pause, which the page writes: a byte for each line
// (line % 65536; the page checks the line itself), runsOn where no pause
// can be (every line but the breakpoints' while it continues), breakpoint
// at a breakpoint; and the depth of call (1 for the outermost) down to
// which every line pauses while it steps. All lines start as neither: the
// first asks the page.
// The page reads stepLines, the lines where the program may pause, in
// order and ending with 0 (written at the end of the copy), so that a
// breakpoint elsewhere moves to the next of them.
constexpr unsigned char runsOn = 1;
constexpr unsigned char breakpoint = 2;
extern const Line stepLines[];
struct State {
    int pauseDepth;
    unsigned char* lines;
    const Line* stepLines;
};
inline unsigned char lines[65536];
inline State state{0x7fffffff, lines, stepLines};

// The text of a pause, as JSON, given to the page in parts.
class Writer {
public:
    void put(char c)
    {
        if (used_ == sizeof buffer_) {
            __pagestep_pause(buffer_, used_, 0);
            used_ = 0;
        }
        buffer_[used_++] = c;
    }
    void raw(const char* text)
    {
        while (*text != '\0') {
            put(*text++);
        }
    }
    // A JSON string of bytes: each byte a character, U+0000 to U+00FF.
    void string(const char* bytes, Size size)
    {
        separate();
        put('"');
        for (Size i = 0; i < size; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            if (byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\') {
                const char* digits = "0123456789abcdef";
                raw("\\u00");
                put(digits[byte >> 4]);
                put(digits[byte & 15]);
            } else {
                put(static_cast<char>(byte));
            }
        }
        put('"');
        isFirst_ = false;
    }
    void string(const char* text)
    {
        Size size = 0;
        while (text[size] != '\0') {
            ++size;
        }
        string(text, size);
    }
    // A number that JSON holds exactly (an address, a size, an index).
    void number(Size number)
    {
        separate();
        decimal(number, false);
        isFirst_ = false;
    }
    // Any integer, in a JSON string of its decimal digits.
    void digits(unsigned __int128 magnitude, bool isNegative = false)
    {
        separate();
        put('"');
        decimal(magnitude, isNegative);
        put('"');
        isFirst_ = false;
    }
    void boolean(bool value)
    {
        separate();
        raw(value ? "true" : "false");
        isFirst_ = false;
    }
    // A part already written as JSON, such as instrument.js's subscripts.
    void json(const char* text)
    {
        separate();
        raw(text);
        isFirst_ = false;
    }
    void open(char bracket)
    {
        separate();
        put(bracket);
        isFirst_ = true;
    }
    void close(char bracket)
    {
        put(bracket);
        isFirst_ = false;
    }
    void field(const char* name)
    {
        separate();
        put('"');
        raw(name);
        raw("\":");
        isFirst_ = true;
    }
    void last()
    {
        __pagestep_pause(buffer_, used_, 1);
        used_ = 0;
        isFirst_ = true;
        shown = 0;
    }
    Size shown = 0;  // elements, of the whole pause

private:
    void decimal(unsigned __int128 magnitude, bool isNegative)
    {
        char digits[40];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (isNegative) {
            put('-');
        }
        while (count > 0) {
            put(digits[--count]);
        }
    }
    void separate()
    {
        if (!isFirst_) {
            put(',');
        }
        isFirst_ = true;
    }
    char buffer_[16384];
    Size used_ = 0;
    bool isFirst_ = true;
};

// How much of a value a pause shows: the elements of an array or a
// container, the bytes of a text, and how deep within elements and members;
// and the elements of all its values together (a 300 by 300 matrix would
// take 40,000, and the pause a fifth of a second).
constexpr Size shownElements = 200;
constexpr Size shownBytes = 1000;
constexpr int shownNesting = 6;
constexpr Size shownInAll = 4000;

template <typename T>
struct Unqualified {
    using Type = T;
};
template <typename T>
struct Unqualified<const T> {
    using Type = T;
};
template <typename T>
struct Unqualified<volatile T> {
    using Type = T;
};
template <typename T>
struct Unqualified<const volatile T> {
    using Type = T;
};
template <typename T>
using Plain = typename Unqualified<T>::Type;

// The type that a pointer points to, and an array's elements' type.
template <typename T>
struct Parts {
    using Pointee = void;
    using Element = void;
};
template <typename T>
struct Parts<T*> {
    using Pointee = T;
    using Element = void;
};
template <typename T, Size N>
struct Parts<T[N]> {
    using Pointee = void;
    using Element = T;
};

template <typename T>
constexpr bool isCharacter = __is_same(T, char) || __is_same(T, signed char) ||
                             __is_same(T, unsigned char) || __is_same(T, char8_t);

inline auto numberOf(const volatile void* address)
{
    return reinterpret_cast<__UINTPTR_TYPE__>(address);
}

// std::string and std::string_view; std::vector<char> is a container.
template <typename T>
concept Text = requires(const T& value)
{
    value.size();
    value.data();
    value.substr();
    T::npos;
};

template <typename T>
concept Range = requires(const T& value)
{
    value.begin() != value.end();
};

template <typename T>
concept Optional = requires(const T& value)
{
    value.has_value();
    *value;
    value.value_or(*value);
};

template <typename T>
concept Pair = requires(const T& value)
{
    value.first;
    value.second;
};

// std::queue, std::stack and std::priority_queue keep their elements in
// the protected container c.
template <typename T>
struct AdaptorOf : T {
    static const auto& container(const T& adaptor) { return adaptor.*(&AdaptorOf::c); }
};
template <typename T>
concept Adaptor = !__is_final(T) && requires(const T& value)
{
    value.size();
    typename T::container_type;
};

// std::tuple, element by element: a class template of types that
// get<I> (found by ADL) takes apart, other than a variant, which holds
// one of them.
template <typename T>
struct TypeCount {
    static constexpr Size value = 0;
};
template <template <typename...> class Template, typename... Types>
struct TypeCount<Template<Types...>> {
    static constexpr Size value = sizeof...(Types);
};
template <typename T>
concept Tuple = TypeCount<T>::value >
0 && requires(const T& value)
{
    get<0>(value);
}
&&!requires(const T& value)
{
    value.index();
};

template <typename T>
void value(Writer& out, const T& shown, int nesting);

template <typename T, T... I>
struct Sequence {
};

// Where a value is in the program's memory, and its size.
inline void place(Writer& out, const volatile void* address, Size size)
{
    out.field("address");
    out.number(numberOf(address));
    out.field("size");
    out.number(size);
}

// {"name": ..., ...} or {"index": ..., ...}: a named value, an element.
template <typename T>
void named(Writer& out, const char* name, const T& shown, int nesting)
{
    out.open('{');
    out.field("name");
    out.string(name);
    place(out, __builtin_addressof(shown), sizeof(T));
    value(out, shown, nesting);
    out.close('}');
}
template <typename T>
void element(Writer& out, Size index, const T& shown, int nesting)
{
    out.open('{');
    out.field("index");
    out.number(index);
    place(out, __builtin_addressof(shown), sizeof(T));
    value(out, shown, nesting);
    out.close('}');
}

// A reference: where it refers, and the value there.
template <typename T>
void reference(Writer& out, const char* name, const T& referred, int nesting)
{
    out.open('{');
    out.field("name");
    out.string(name);
    out.field("kind");
    out.string("reference");
    out.field("target");
    out.number(numberOf(__builtin_addressof(referred)));
    out.field("value");
    out.open('{');
    place(out, __builtin_addressof(referred), sizeof(T));
    value(out, referred, nesting + 1);
    out.close('}');
    out.close('}');
}

// A member of a class of the file, for its __pagestep_members.
template <typename T>
void member(Writer& out, const char* name, const T& shown, int nesting)
{
    named(out, name, shown, nesting + 1);
}
template <typename T>
void memberReference(Writer& out, const char* name, const T& referred, int nesting)
{
    reference(out, name, referred, nesting + 1);
}
template <typename T>
void bitField(Writer& out, const char* name, T shown, int nesting)
{
    out.open('{');
    out.field("name");
    out.string(name);
    value(out, shown, nesting + 1);
    out.close('}');
}

// Bytes that the program has in its memory, up to `size`, or to the
// first NUL when `toNul`; never past the memory's end.
inline void bytes(Writer& out, const char* from, Size size, bool toNul)
{
    const auto end = static_cast<__UINTPTR_TYPE__>(__builtin_wasm_memory_size(0)) * 65536;
    const auto start = numberOf(from);
    Size count = 0;
    while (count < size && count < shownBytes && start + count < end &&
           (!toNul || from[count] != '\0')) {
        ++count;
    }
    out.string(from, count);
}

template <typename T>
void elements(Writer& out, const T& range, Size length, int nesting)
{
    out.field("length");
    out.number(length);
    out.field("elements");
    out.open('[');
    Size index = 0;
    for (const auto& each : range) {
        if (index == shownElements || nesting >= shownNesting || out.shown == shownInAll) {
            break;
        }
        ++out.shown;
        element(out, index++, each, nesting + 1);
    }
    out.close(']');
}
template <typename T>
Size lengthOf(const T& range)
{
    if constexpr (requires { range.size(); }) {
        return range.size();
    } else {
        Size length = 0;
        for (auto each = range.begin(); each != range.end(); ++each) {
            ++length;
        }
        return length;
    }
}

template <typename T, Size... I>
void tupleElements(Writer& out, const T& tuple, int nesting, Sequence<Size, I...> /*indexes*/)
{
    out.field("length");
    out.number(sizeof...(I));
    out.field("elements");
    out.open('[');
    (element(out, I, get<I>(tuple), nesting + 1), ...);
    out.close(']');
}

inline void kind(Writer& out, const char* name)
{
    out.field("kind");
    out.string(name);
}

template <typename T>
void integer(Writer& out, T number)
{
    if constexpr (static_cast<T>(-1) < static_cast<T>(0)) {
        out.digits(number < 0 ? 0 - static_cast<unsigned __int128>(number)
                              : static_cast<unsigned __int128>(number),
                   number < 0);
    } else {
        out.digits(number);
    }
}

// The fields of a value after its name and place: its kind, and what the
// kind has (step.js's pauseOf says which).
template <typename T>
void value(Writer& out, const T& shown, int nesting)
{
    using Type = Plain<T>;
    if constexpr (__is_same(Type, bool)) {
        kind(out, "bool");
        out.field("value");
        out.boolean(shown);
    } else if constexpr (isCharacter<Type>) {
        kind(out, "char");
        out.field("value");
        out.number(static_cast<unsigned char>(shown));
    } else if constexpr (__is_enum(Type)) {
        kind(out, "enum");
        out.field("value");
        integer(out, static_cast<__underlying_type(Type)>(shown));
        if constexpr (requires { __pagestep_enum(shown); }) {
            if (const char* name = __pagestep_enum(shown); name != nullptr) {
                out.field("enumerator");
                out.string(name);
            }
        }
    } else if constexpr (__is_integral(Type)) {
        kind(out, "integer");
        out.field("value");
        integer(out, static_cast<Type>(shown));
    } else if constexpr (__is_floating_point(Type)) {
        kind(out, "floating");
        out.field("bits");
        if constexpr (sizeof(Type) == 4) {
            out.digits(__builtin_bit_cast(unsigned, static_cast<Type>(shown)));
            out.field("precision");
            out.number(32);
        } else {
            out.digits(__builtin_bit_cast(unsigned long long, static_cast<double>(shown)));
            out.field("precision");
            out.number(64);
        }
    } else if constexpr (__is_same(Type, decltype(nullptr))) {
        kind(out, "pointer");
        out.field("target");
        out.number(0);
    } else if constexpr (__is_pointer(Type)) {
        kind(out, "pointer");
        out.field("target");
        out.number(
            __builtin_bit_cast(__UINTPTR_TYPE__, static_cast<Type>(shown)));  // a function's too
        if constexpr (isCharacter<Plain<typename Parts<Type>::Pointee>>) {
            if (shown != nullptr) {
                out.field("bytes");
                bytes(out, reinterpret_cast<const char*>(shown), shownBytes, true);
            }
        }
    } else if constexpr (__is_array(Type)) {
        kind(out, "array");
        if constexpr (isCharacter<Plain<typename Parts<Type>::Element>>) {
            out.field("bytes");
            bytes(out, reinterpret_cast<const char*>(shown), sizeof(T), false);
        }
        elements(out, shown, sizeof(T) / sizeof(typename Parts<Type>::Element), nesting);
    } else if constexpr (requires { shown.__pagestep_members(out, nesting); }) {
        kind(out, "struct");
        out.field("members");
        out.open('[');
        if (nesting < shownNesting) {
            shown.__pagestep_members(out, nesting);
        }
        out.close(']');
    } else if constexpr (requires { __pagestep_members(out, nesting, shown); }) {
        kind(out, "struct");  // typedef struct { ... } Name;
        out.field("members");
        out.open('[');
        if (nesting < shownNesting) {
            __pagestep_members(out, nesting, shown);
        }
        out.close(']');
    } else if constexpr (Text<Type>) {
        kind(out, "string");
        out.field("data");
        out.number(numberOf(shown.data()));
        out.field("bytes");
        bytes(out, shown.data(), shown.size(), false);
        out.field("length");
        out.number(shown.size());
    } else if constexpr (Optional<Type>) {
        kind(out, "optional");
        if (shown.has_value()) {
            out.field("value");
            out.open('{');
            place(out, __builtin_addressof(*shown), sizeof(*shown));
            value(out, *shown, nesting + 1);
            out.close('}');
        } else {
            out.field("empty");
            out.boolean(true);
        }
    } else if constexpr (Pair<Type>) {
        kind(out, "struct");
        out.field("members");
        out.open('[');
        member(out, "first", shown.first, nesting);
        member(out, "second", shown.second, nesting);
        out.close(']');
    } else if constexpr (Range<Type>) {
        kind(out, "container");
        elements(out, shown, lengthOf(shown), nesting);
    } else if constexpr (Adaptor<Type>) {
        kind(out, "container");
        const auto& container = AdaptorOf<Type>::container(shown);
        elements(out, container, lengthOf(container), nesting);
    } else if constexpr (Tuple<Type>) {
        kind(out, "tuple");
        tupleElements(out, shown, nesting,
                      __make_integer_seq<Sequence, Size, TypeCount<Type>::value>{});
    } else {
        kind(out, "other");
    }
}

// A call of one of the file's functions, and the variables it has shown
// so far: each __pagestep_var fills a slot, and each line says how many
// are in scope there, which __pagestep_line keeps in the frame.
struct Slot {
    const char* name;
    const volatile void* address;  // of the variable, or of `copy`
    void (*show)(Writer& out, const char* name, const volatile void* address);
    alignas(8) unsigned char copy[8];  // of a variable that is only read
};

struct Frame {
    const char* function = nullptr;
    Frame* caller = nullptr;
    Slot* slots = nullptr;
    int depth = 0;  // 1 for the outermost call
    int line = 0;
    int count = 0;  // of the slots in scope at the line
    unsigned call = 0;
};
// Below the outermost call, a frame that no line reaches.
inline Frame outside{};
inline Frame* innermost = &outside;
inline unsigned calls = 0;

template <typename T>
void showVariable(Writer& out, const char* name, const volatile void* address)
{
    named(out, name, *static_cast<const T*>(const_cast<const void*>(address)), 0);
}
template <typename T>
void showReference(Writer& out, const char* name, const volatile void* address)
{
    reference(out, name, *static_cast<const T*>(const_cast<const void*>(address)), 0);
}
template <typename T>
void showThis(Writer& out, const char* name, const volatile void* address)
{
    const T& object = *static_cast<const T*>(const_cast<const void*>(address));
    out.open('{');
    out.field("name");
    out.string(name);
    kind(out, "pointer");
    out.field("target");
    out.number(numberOf(address));
    out.field("pointee");
    out.open('{');
    place(out, address, sizeof(T));
    value(out, object, 1);
    out.close('}');
    out.close('}');
}

}  // namespace __pagestep

// Written at the end of the copy: the file's globals, and the subscripts
// of each line as JSON (null where it has none).
void __pagestep_globals(__pagestep::Writer& out);
const char* __pagestep_subscripts(__pagestep::Line line);

namespace __pagestep {

// A line where the program may pause: whether the page pauses it there;
// if so, the output written out, then the text of every call from the
// innermost out, and of the globals. It throws nothing: a function of the
// program whose own calls throw nothing is then compiled as one that
// throws nothing, and a call of it is a plain call, where it would else go
// through the page's exceptions (site/run/exceptions.js), since each
// call's frame has a destructor to run.
[[gnu::noinline]] inline void reached(const Frame& paused) noexcept
{
    const bool isBreakpoint = (lines[paused.line & 0xFFFF] & breakpoint) != 0;
    if ((!isBreakpoint && paused.depth > state.pauseDepth) ||
        __pagestep_check(paused.line, paused.depth, &state) == 0) {
        return;
    }
    __pagestep_flush(nullptr);
    if (&__pagestep_finish != nullptr) {
        __pagestep_finish();
    }
    static Writer out;
    out.open('{');
    out.field("frames");
    out.open('[');
    for (const Frame* frame = &paused; frame != &outside; frame = frame->caller) {
        out.open('{');
        out.field("function");
        out.string(frame->function);
        out.field("line");
        out.number(static_cast<unsigned>(frame->line));
        out.field("call");
        out.number(frame->call);
        out.field("variables");
        out.open('[');
        for (int i = 0; i < frame->count; ++i) {
            const Slot& slot = frame->slots[i];
            if (slot.name != nullptr) {
                slot.show(out, slot.name, slot.address);
            }
        }
        out.close(']');
        out.field("subscripts");
        const char* subscripts = __pagestep_subscripts(frame->line);
        out.json(subscripts == nullptr ? "[]" : subscripts);
        out.close('}');
    }
    out.close(']');
    out.field("globals");
    out.open('[');
    __pagestep_globals(out);
    out.close(']');
    out.close('}');
    out.last();
}

}  // namespace __pagestep

// A call of one of the file's functions, with room for its N variables.
// Each slot is filled before a line counts it in scope, unless a jump (a
// goto, a case label) skips a declaration: the frame of a function with
// jumps (`isCleared`) starts with its slots empty.
template <int N, bool isCleared = false>
struct __pagestep_frame : __pagestep::Frame {
    __pagestep::Slot slotsOf[N > 0 ? N : 1];
    constexpr explicit __pagestep_frame(const char* name)
    {
        if (__builtin_is_constant_evaluated()) {
            for (auto& slot : slotsOf) {
                slot = {};
            }
            return;
        }
        if constexpr (isCleared) {
            for (auto& slot : slotsOf) {
                slot = {};
            }
        }
        function = name;
        slots = slotsOf;
        caller = __pagestep::innermost;
        depth = caller->depth + 1;
        call = ++__pagestep::calls;
        __pagestep::innermost = this;
    }
    constexpr ~__pagestep_frame()
    {
        if (!__builtin_is_constant_evaluated()) {
            __pagestep::innermost = caller;
        }
    }
    __pagestep_frame(const __pagestep_frame&) = delete;
    __pagestep_frame& operator=(const __pagestep_frame&) = delete;
};

// Before each line: pauses there when the page has asked for it.
[[gnu::always_inline]] constexpr void __pagestep_line(__pagestep::Frame& frame, int line, int count)
{
    if (!__builtin_is_constant_evaluated()) {
        frame.line = line;
        frame.count = count;
        if ((__pagestep::lines[line & 0xFFFF] & __pagestep::runsOn) == 0) [[unlikely]] {
            __pagestep::reached(frame);
        }
    }
}

// After a variable's declaration: its slot in the frame.
template <typename T>
constexpr void __pagestep_var(__pagestep::Frame& frame, int slot, const char* name, T& variable)
{
    if (!__builtin_is_constant_evaluated()) {
        __pagestep::Slot& kept = frame.slots[slot];
        kept.name = name;
        kept.address = __builtin_addressof(variable);
        kept.show = &__pagestep::showVariable<T>;
    }
}
// A number, character or pointer that the function only reads: a copy of
// its value, which leaves the variable to the compiler.
template <typename T>
constexpr void __pagestep_val(__pagestep::Frame& frame, int slot, const char* name, T value)
{
    static_assert(sizeof(T) <= sizeof(__pagestep::Slot::copy));
    if (!__builtin_is_constant_evaluated()) {
        __pagestep::Slot& kept = frame.slots[slot];
        __builtin_memcpy(kept.copy, &value, sizeof value);
        kept.name = name;
        kept.address = kept.copy;
        kept.show = &__pagestep::showVariable<T>;
    }
}
template <typename T>
constexpr void __pagestep_ref(__pagestep::Frame& frame, int slot, const char* name, T& variable)
{
    if (!__builtin_is_constant_evaluated()) {
        __pagestep::Slot& kept = frame.slots[slot];
        kept.name = name;
        kept.address = __builtin_addressof(variable);
        kept.show = &__pagestep::showReference<T>;
    }
}
template <typename T>
constexpr void __pagestep_this(__pagestep::Frame& frame, int slot, T& object)
{
    if (!__builtin_is_constant_evaluated()) {
        __pagestep::Slot& kept = frame.slots[slot];
        kept.name = "this";
        kept.address = __builtin_addressof(object);
        kept.show = &__pagestep::showThis<T>;
    }
}
