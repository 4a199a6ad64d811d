// console.h and streams.h: the reader and the writer, on POSIX and Windows streams.
#include "console/console.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "console/streams.h"
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace console {

namespace {

// The white space of the C locale: blank, \t, \n, \v, \f and \r.
constexpr auto isSpace = [](char c) { return c <= ' ' && (c == ' ' || (c >= '\t' && c <= '\r')); };
constexpr auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the process's own
const char* programName = "console";

// Says on standard error, after the program's name, what ends it, allocating nothing.
[[noreturn]] void fail(int status, std::initializer_list<std::string_view> parts)
{
    writeAll(2, programName, std::strlen(programName));
    for (const std::string_view part : parts) {
        writeAll(2, part.data(), part.size());
    }
    std::exit(status);
}

#ifndef _WIN32
// Whether a failed call is made again: after a signal, or once a non-blocking stream is ready.
bool retry(int fd, short event)
{
    pollfd stream = {fd, event, 0};
    const bool wait = errno == EAGAIN || errno == EWOULDBLOCK;
    int ready = 0;
    while (wait && (ready = ::poll(&stream, 1, -1)) < 0 && errno == EINTR) {
    }
    return wait ? ready > 0 : errno == EINTR;
}
#endif

std::size_t readStandardInput(char* buffer, std::size_t size)
{
#ifdef _WIN32
    const int got = ::_read(0, buffer, static_cast<unsigned>(size));  // a block, far below 4 GiB
#else
    ssize_t got = 0;
    while ((got = ::read(STDIN_FILENO, buffer, size)) < 0 && retry(STDIN_FILENO, POLLIN)) {
    }
#endif
    if (got < 0) {
        fail(1, {": read error: ", std::strerror(errno), "\n"});
    }
    return static_cast<std::size_t>(got);
}

Source source = readStandardInput;
Sink sink = [](const char* bytes, std::size_t size) {
    if (const int error = writeAll(1, bytes, size); error != 0) {  // the first that fails ends it
        fail(1, {": write error: ", std::strerror(error), "\n"});
    }
};
std::string_view verticalBar = "|";
bool eager = false;                   // each text written at once, as a terminal shows it
std::array<char, blockSize> input{};  // its bytes from inputStart to inputEnd are unread
char* inputStart = input.data();
char* inputEnd = input.data();
bool inputEnded = false;               // the source has given its last byte
std::string gathered;                  // a word that crosses the end of a block
std::array<char, blockSize> output{};  // its first outputUsed bytes are still to be written
std::size_t outputUsed = 0;
std::string formatted;  // the last text formatted
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

// Reads up to the first byte for which `stop` is true, adding the bytes to `kept` unless it is
// null; false when the input ends first. A block is read, in text mode, once the output is out.
template <typename Stop>
bool readUntil(Stop stop, std::string* kept)
{
    for (;;) {
        char* const found = std::find_if(inputStart, inputEnd, stop);
        if (kept != nullptr) {
            kept->append(inputStart, static_cast<std::size_t>(found - inputStart));
        }
        inputStart = found;
        if (inputStart != inputEnd || inputEnded) {
            return inputStart != inputEnd;
        }
        finish();
        const std::string_view got(input.data(), source(input.data(), input.size()));
        const std::string_view text = got.substr(0, got.find('\x1A'));  // Ctrl-Z ends the input
        inputEnded = got.empty() || text.size() != got.size();
        inputStart = input.data();
        inputEnd = input.data() + text.size();
        if (text.find('\r') != std::string_view::npos) {  // a carriage return is dropped
            inputEnd = std::remove(inputStart, inputEnd, '\r');
        }
    }
}

// The next word, in the block or gathered across its end, then white space or a NUL; empty at end.
std::string_view readWord()
{
    while (inputStart != inputEnd && isSpace(*inputStart)) {  // a plain loop: a blank or two
        ++inputStart;
    }
    if (inputStart == inputEnd && !readUntil([](char c) { return !isSpace(c); }, nullptr)) {
        return {};
    }
    char* const first = inputStart;
    char* const end = std::find_if(first, inputEnd, isSpace);
    if (end != inputEnd) {
        inputStart = end;
        return {first, end};
    }
    gathered.clear();
    readUntil(isSpace, &gathered);
    return gathered;
}

// Formats in one pass when `formatted` has room, and writes the text, each 0xB3 as `bar`.
[[gnu::format(printf, 2, 0)]] void vprint(std::string_view bar, const char* format,
                                          std::va_list arguments)
{
    std::va_list again{};
    va_copy(again, arguments);
    const std::size_t room = formatted.capacity();
    formatted.resize(room);
    // Only an invalid format fails, and the formats are literals.
    const int size = std::vsnprintf(formatted.data(), room + 1, format, arguments);
    formatted.resize(static_cast<std::size_t>(std::max(size, 0)));
    if (formatted.size() > room) {
        static_cast<void>(std::vsnprintf(formatted.data(), formatted.size() + 1, format, again));
    }
    va_end(again);
    std::string_view text = formatted;
    for (auto at = bar == "\xB3" ? text.size() : text.find('\xB3'); at < text.size();
         at = text.find('\xB3')) {
        write(text.substr(0, at));
        write(bar);
        text.remove_prefix(at + 1);
    }
    write(text);
}

}  // namespace

void setStreams(Source newSource, Sink newSink, std::string_view newVerticalBar)
{
    finish();
    source = newSource;
    sink = newSink;
    verticalBar = newVerticalBar;
    inputStart = inputEnd = input.data();
    inputEnded = false;
}

// Windows: the runtime's streams in binary mode (see start()), each newline written as CR LF
// here, so that a console shows the bytes in its output code page as they are.
int writeAll(int stream, const char* bytes, std::size_t size)
{
#ifdef _WIN32
    std::array<char, 4096> piece{};  // a piece at a time, allocating nothing
    for (std::size_t at = 0; at < size;) {
        std::size_t length = 0;
        for (; at < size && length + 2 <= piece.size(); ++at) {  // room for CR LF
            if (bytes[at] == '\n') {
                piece[length++] = '\r';
            }
            piece[length++] = bytes[at];
        }
        // The runtime writes a piece to a file, a pipe or a console whole, or fails.
        const int written = ::_write(stream, piece.data(), static_cast<unsigned>(length));
        if (written != static_cast<int>(length)) {
            return written < 0 ? errno : EIO;
        }
    }
#else
    while (size > 0) {
        const ssize_t written = ::write(stream, bytes, size);
        if (written >= 0) {
            bytes += written;
            size -= static_cast<std::size_t>(written);
        } else if (!retry(stream, POLLOUT)) {
            return errno;
        }
    }
#endif
    return 0;
}

std::string_view verticalBarFor(std::string_view codeset)
{
    std::string name;  // its letters and digits in upper case: "ibm-437" is "IBM437"
    for (const char c : codeset) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (name == "UTF8" || name == "CP65001") {  // the UTF-8 code page of Windows
        return "\u2502";
    }
    // The code pages whose charts have the vertical bar at 0xB3, as IBM, CP or OEM and a number.
    constexpr std::string_view pages =
        " 437 737 770 771 772 773 774 775 848 850 851 852 855 856 "
        "857 858 860 861 862 863 865 866 869 1125 ";
    const std::size_t digits = std::min(name.find_first_of("0123456789"), name.size());
    const std::string_view prefix = std::string_view(name).substr(0, digits);
    const bool oem = prefix == "IBM" || prefix == "CP" || prefix == "OEM";
    return oem && pages.find(' ' + name.substr(digits) + ' ') < pages.size() ? "\xB3" : "|";
}

// The options in their order: "--help" and "--version" answered whatever follows, the first other
// option, else operand, an error; "--" ends them.
void start(const Program& program, int argc, char* argv[])
{
    programName = program.name;
    std::set_new_handler([] {
        finish();
        fail(1, {": memory exhausted\n"});
    });
#ifdef _WIN32
    for (const int stream : {0, 1, 2}) {
        ::_setmode(stream, _O_BINARY);
    }
    verticalBar = verticalBarFor("CP" + std::to_string(::GetConsoleOutputCP()));  // 0: no console
#else
    // The set LC_ALL, else LC_CTYPE, else LANG names ("UTF-8" in "en_US.UTF-8@euro"), unloaded:
    // a load that fails for want of memory would pass for a missing locale.
    std::string_view locale;
    for (const char* const variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* const name = std::getenv(variable);
        locale = locale.empty() && name != nullptr ? name : locale;
    }
    const std::string_view codeset = locale.substr(std::min(locale.find('.'), locale.size()));
    verticalBar = verticalBarFor(codeset.substr(0, codeset.find('@')));
#endif
    eager = ::isatty(1) != 0;  // a terminal shows each text at once, prompts included
    const auto reject = [](std::string_view what, std::string_view argument) {
        fail(2, {": ", what, " '", argument, "'\nTry '", programName,
                 " --help' for more information.\n"});
    };
    const char* operand = nullptr;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            operand = operand != nullptr ? operand : argv[i];
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            print(
                "Usage: %s [--help | --version]\n%s\n\n  --help     show this help and exit\n"
                "  --version  show the version and the licence, and exit\n\n"
                "The manual page: man %s\n",
                program.name, program.description, program.name);
            std::exit(finish());
        } else if (argument == "--version") {  // as the build gives them
            print(
                "%s (%s) %s\n%s\nLicence: MIT <https://spdx.org/licenses/MIT.html>.\n"
                "This is free software: you are free to change and redistribute it.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n",
                program.name, PROGRAMS_PACKAGE, PROGRAMS_VERSION, PROGRAMS_COPYRIGHT);
            std::exit(finish());
        } else {
            reject("unrecognized option", argument);
        }
    }
    if (operand != nullptr) {
        reject("extra operand", operand);
    }
}

int finish()
{
    if (outputUsed > 0) {
        sink(output.data(), outputUsed);
        outputUsed = 0;
    }
    return 0;
}

// On a console by its API, on a terminal of a known type (TERM not empty or "dumb") by escapes.
void clrscr()
{
    finish();
#ifdef _WIN32
    const HANDLE screen = ::GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (::GetConsoleScreenBufferInfo(screen, &info) != 0) {
        const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
        DWORD written = 0;
        const bool cleared =
            ::FillConsoleOutputCharacterA(screen, ' ', cells, {0, 0}, &written) != 0 &&
            ::FillConsoleOutputAttribute(screen, info.wAttributes, cells, {0, 0}, &written) != 0 &&
            ::SetConsoleCursorPosition(screen, {0, 0}) != 0;
        if (!cleared) {
            fail(1, {": write error: ", std::strerror(EIO), "\n"});
        }
    }
#else
    const char* const type = std::getenv("TERM");
    if (::isatty(STDOUT_FILENO) != 0 && type != nullptr && *type != '\0' &&
        std::strcmp(type, "dumb") != 0) {
        sink("\x1B[H\x1B[2J", 7);  // home, and erase the screen
    }
#endif
}

void print(const char* format, ...)
{
    if (std::strchr(format, '%') == nullptr) {  // no conversion: nothing to format
        write(format);
        return;
    }
    std::va_list arguments{};
    va_start(arguments, format);
    vprint("\xB3", format, arguments);
    va_end(arguments);
}

void printWithVerticalBars(const char* format, ...)
{
    std::va_list arguments{};
    va_start(arguments, format);
    vprint(verticalBar, format, arguments);
    va_end(arguments);
}

void write(std::string_view text)
{
    if (eager || text.size() > output.size() - outputUsed) {
        finish();
        if (eager || text.size() > output.size()) {
            sink(text.data(), text.size());
            return;
        }
    }
    std::memcpy(output.data() + outputUsed, text.data(), text.size());
    outputUsed += text.size();
}

bool readLine(std::string& line)
{
    line.clear();
    const bool newline = readUntil([](char c) { return c == '\n'; }, &line);
    inputStart += newline ? 1U : 0U;  // past the newline, as skipLine() goes
    return newline || !line.empty();
}

void skipLine()
{
    inputStart += readUntil([](char c) { return c == '\n'; }, nullptr) ? 1U : 0U;
}

ReadResult readNumber(long long& number)
{
    const std::string_view word = readWord();
    if (word.empty()) {
        return ReadResult::endOfInput;
    }
    // from_chars takes a minus sign, not a plus, and stops at the first byte not a digit.
    const char* const last = word.data() + word.size();
    const char* const digits = word.data() + (word.front() == '+' || word.front() == '-' ? 1 : 0);
    long long n = 0;
    const auto [end, error] = std::from_chars(word.front() == '-' ? word.data() : digits, last, n);
    if (!isDigit(*digits) || end != last) {  // the word is followed by white space or NUL
        return ReadResult::notANumber;
    }
    number = error == std::errc{} ? n : number;
    return error == std::errc{} ? ReadResult::value : ReadResult::outOfRange;
}

ReadResult readNumber(float& number)
{
    const std::string_view word = readWord();
    if (word.empty()) {
        return ReadResult::endOfInput;
    }
    // The magnitude is converted (WebAssembly's strtof rounds some tiny negative numbers
    // wrongly), and not the other forms of from_chars and strtof: "inf", "nan", "0x1p3".
    const char* const first = word.data() + (word.front() == '+' || word.front() == '-' ? 1 : 0);
    const char* const last = word.data() + word.size();
    if ((!isDigit(*first) && *first != '.') || word.find_first_of("xX") != std::string_view::npos) {
        return ReadResult::notANumber;
    }
    float magnitude = 0.0F;
#ifdef __cpp_lib_to_chars  // rounded correctly, where strtof of Windows is not
    const auto [end, error] = std::from_chars(first, last, magnitude);
    if (error == std::errc::result_out_of_range) {  // it gives no value then
        magnitude = std::strtof(first, nullptr);    // infinite, or 0
    }
#else
    char* end = nullptr;  // WebAssembly's C++ library has no from_chars for floats
    magnitude = std::strtof(first, &end);
#endif
    if (end != last || std::isinf(magnitude)) {
        return end != last ? ReadResult::notANumber : ReadResult::outOfRange;
    }
    number = word.front() == '-' ? -magnitude : magnitude;
    return ReadResult::value;
}

}  // namespace console
