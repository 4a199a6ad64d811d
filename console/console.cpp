// console.h, with the reader and the writer of streams.h, on POSIX and Windows streams.
#include "console/console.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <string_view>
#include <system_error>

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
constexpr auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
constexpr auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
constexpr auto isSign = [](char c) { return c == '+' || c == '-'; };

#ifdef _WIN32
// Windows: the runtime's streams in binary mode (see start()), each newline written as
// CR LF here, so that a console shows the bytes in its output code page as they are.
long readInput(char* buffer, std::size_t size)
{
    return ::_read(0, buffer, static_cast<unsigned>(size));  // a block, far below 4 GiB
}

// A piece at a time, in a buffer of its own, allocating nothing.
int writeAll(int stream, const char* bytes, std::size_t size)
{
    std::array<char, 4096> piece{};
    for (std::size_t at = 0; at < size;) {
        std::size_t length = 0;
        for (; at < size && length + 2 <= piece.size(); ++at) {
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
    return 0;
}

int clearScreen()  // through the console's API
{
    const HANDLE screen = ::GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (::GetConsoleScreenBufferInfo(screen, &info) == 0) {
        return 0;  // a file or a pipe
    }
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD written = 0;
    const bool cleared =
        ::FillConsoleOutputCharacterA(screen, ' ', cells, {0, 0}, &written) != 0 &&
        ::FillConsoleOutputAttribute(screen, info.wAttributes, cells, {0, 0}, &written) != 0 &&
        ::SetConsoleCursorPosition(screen, {0, 0}) != 0;
    return cleared ? 0 : EIO;
}

std::string_view verticalBar()  // code page 0, '|', without a console
{
    return verticalBarFor("CP" + std::to_string(::GetConsoleOutputCP()));
}
#else

// Whether a read or write that failed is made again: a signal interrupted it, or the
// stream, left non-blocking by another program, was not ready and now is; else errno says why.
bool retry(int fd, short event)
{
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
        return errno == EINTR;
    }
    pollfd stream = {fd, event, 0};
    while (::poll(&stream, 1, -1) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

long readInput(char* buffer, std::size_t size)
{
    ssize_t got = 0;
    while ((got = ::read(STDIN_FILENO, buffer, size)) < 0 && retry(STDIN_FILENO, POLLIN)) {
    }
    return static_cast<long>(got);
}

int writeAll(int stream, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(stream, bytes, size);
        if (written >= 0) {
            bytes += written;
            size -= static_cast<std::size_t>(written);
        } else if (!retry(stream, POLLOUT)) {
            return errno;
        }
    }
    return 0;
}

// Only a terminal of a known type (TERM set, not empty), not "dumb", takes them.
int clearScreen()
{
    const char* const type = std::getenv("TERM");
    if (::isatty(STDOUT_FILENO) == 0 || type == nullptr || *type == '\0' ||
        std::strcmp(type, "dumb") == 0) {
        return 0;
    }
    constexpr std::string_view homeAndErase = "\x1B[H\x1B[2J";
    return writeAll(STDOUT_FILENO, homeAndErase.data(), homeAndErase.size());
}

// The character set the locale names, as the terminal shows it: "UTF-8" in "en_US.UTF-8",
// from LC_ALL, else LC_CTYPE, else LANG. The locale is not loaded: nothing else needs it,
// and the C library takes a load that failed for want of memory for a missing locale.
std::string_view verticalBar()
{
    std::string_view locale;
    for (const char* const variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* const name = std::getenv(variable);
        locale = locale.empty() && name != nullptr ? name : locale;
    }
    const std::string_view codeset = locale.substr(std::min(locale.find('.'), locale.size()));
    return verticalBarFor(codeset.substr(0, codeset.find('@')));
}
#endif

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the process's own
const char* programName = "console";

// Says on standard error, after the program's name, what ends it with `status`;
// allocating nothing, it can also say that memory ran out.
[[noreturn]] void fail(std::initializer_list<std::string_view> parts, int status = 1)
{
    writeAll(2, programName, std::strlen(programName));
    for (const std::string_view part : parts) {
        writeAll(2, part.data(), part.size());
    }
    std::exit(status);
}

void writeOrFail(int error)  // the first write that fails ends the program
{
    if (error != 0) {
        fail({": write error: ", std::strerror(error), "\n"});
    }
}

Writer writer([](const char* bytes, std::size_t size) { writeOrFail(writeAll(1, bytes, size)); });

Reader reader([](char* buffer, std::size_t size) {
    writer.flush();  // the program is about to wait for its user
    const long got = readInput(buffer, size);
    if (got < 0) {
        fail({": read error: ", std::strerror(errno), "\n"});
    }
    return static_cast<std::size_t>(got);
});
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

bool Reader::fill()
{
    while (start_ == end_ && !ended_) {
        char* const first = block_.data();
        const std::string_view got(first, source_(first, block_.size()));
        const std::string_view text = got.substr(0, got.find('\x1A'));  // Ctrl-Z ends the input
        ended_ = got.empty() || text.size() != got.size();
        start_ = 0;
        end_ = text.size();
        if (text.find('\r') != std::string_view::npos) {  // a carriage return is dropped
            end_ = static_cast<std::size_t>(std::remove(first, first + end_, '\r') - first);
        }
    }
    return start_ != end_;
}

template <typename Stop>
bool Reader::readUntil(Stop stop, std::string* kept)
{
    while (fill()) {
        const char* const first = block_.data() + start_;
        const char* const found = std::find_if(first, first + (end_ - start_), stop);
        if (kept != nullptr) {
            kept->append(first, found);
        }
        start_ = static_cast<std::size_t>(found - block_.data());
        if (start_ != end_) {
            return true;
        }
    }
    return false;
}

bool Reader::readLine(std::string& line)
{
    line.clear();
    const bool any = fill();
    skipLine(&line);
    return any;
}

void Reader::skipLine(std::string* kept)
{
    if (readUntil([](char c) { return c == '\n'; }, kept)) {
        ++start_;
    }
}

bool Reader::readWord()
{
    word_.clear();
    if (readUntil([](char c) { return !isSpace(c); }, nullptr)) {
        readUntil(isSpace, &word_);
    }
    return !word_.empty();
}

ReadResult Reader::readNumber(long long& number)
{
    if (!readWord()) {
        return ReadResult::endOfInput;
    }
    const char* const last = word_.data() + word_.size();
    const char* const digits = word_.data() + (isSign(word_.front()) ? 1 : 0);
    if (digits == last || !std::all_of(digits, last, isDigit)) {
        return ReadResult::notANumber;
    }
    // from_chars takes a minus sign, but not a plus; it stores nothing out of range.
    const char* const first = word_.data() + (word_.front() == '+' ? 1 : 0);
    const auto error = std::from_chars(first, last, number).ec;
    return error == std::errc{} ? ReadResult::value : ReadResult::outOfRange;
}

ReadResult Reader::readNumber(float& number)
{
    if (!readWord()) {
        return ReadResult::endOfInput;
    }
    // The magnitude is converted (WebAssembly's strtof rounds some tiny negative numbers
    // wrongly), and not the other forms of from_chars and strtof: "inf", "nan", "0x1p3".
    const char* const first = word_.data() + (isSign(word_.front()) ? 1 : 0);
    const char* const last = word_.data() + word_.size();
    if ((!isDigit(*first) && *first != '.') || word_.find_first_of("xX") != std::string::npos) {
        return ReadResult::notANumber;
    }
    float magnitude = 0.0F;
#ifdef __cpp_lib_to_chars
    const auto [end, error] = std::from_chars(first, last, magnitude);
    if (error == std::errc::result_out_of_range) {  // it gives no value then
        magnitude = std::strtof(first, nullptr);    // infinite, 0 or a denormal
    }
#else
    char* end = nullptr;  // WebAssembly's C++ library has no from_chars for floats
    magnitude = std::strtof(first, &end);
#endif
    if (end != last || std::isinf(magnitude)) {
        return end != last ? ReadResult::notANumber : ReadResult::outOfRange;
    }
    number = word_.front() == '-' ? -magnitude : magnitude;
    return ReadResult::value;
}

void Writer::print(std::string_view verticalBar, const char* format, std::va_list arguments)
{
    std::va_list again{};
    va_copy(again, arguments);
    // Only an invalid format fails, and the formats are literals.
    formatted_.resize(
        static_cast<std::size_t>(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0)));
    static_cast<void>(std::vsnprintf(formatted_.data(), formatted_.size() + 1, format, again));
    va_end(again);
    std::string_view rest = formatted_;
    for (auto at = rest.find('\xB3'); at != std::string_view::npos; at = rest.find('\xB3')) {
        write(rest.substr(0, at));
        write(verticalBar);
        rest.remove_prefix(at + 1);
    }
    write(rest);
}

void Writer::write(std::string_view text)
{
    if (eager_ || text.size() > block_.size() - used_) {
        flush();
        if (eager_ || text.size() > block_.size()) {
            sink_(text.data(), text.size());
            return;
        }
    }
    std::memcpy(block_.data() + used_, text.data(), text.size());
    used_ += text.size();
}

void Writer::flush()
{
    if (used_ > 0) {
        sink_(block_.data(), used_);
        used_ = 0;
    }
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
    // The code pages whose charts have the vertical bar at 0xB3.
    constexpr std::string_view pages =
        " 437 737 770 771 772 773 774 775 848 850 851 852 855 "
        "856 857 858 860 861 862 863 865 866 869 1125 ";
    for (const std::string_view prefix : {"IBM", "CP", "OEM"}) {
        if (name.starts_with(prefix) &&
            pages.find(std::string(" ").append(name, prefix.size()) + ' ') != std::string::npos) {
            return "\xB3";
        }
    }
    return "|";
}

// The options in their order, as usual: "--help" and "--version" answered
// whatever follows, the first other option, else operand, an error; "--" ends them.
void start(const Program& program, int argc, char* argv[])
{
    programName = program.name;
    std::set_new_handler([] {
        writer.flush();
        fail({": memory exhausted\n"});
    });
#ifdef _WIN32
    for (const int stream : {0, 1, 2}) {
        ::_setmode(stream, _O_BINARY);
    }
#endif
    if (::isatty(1) != 0) {  // a terminal shows each text at once, prompts included
        writer.flushEachText();
    }
    const auto reject = [](std::string_view what, std::string_view argument) {
        fail({": ", what, " '", argument, "'\nTry '", programName,
              " --help' for more information.\n"},
             2);
    };
    const char* operand = nullptr;
    bool optionsEnded = false;
    // After argv[0], the program's name, when there is one.
    for (const std::string_view argument : std::span(argv + std::min(argc, 1), argv + argc)) {
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            operand = operand != nullptr ? operand : argument.data();
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            print(
                "Usage: %s [--help | --version]\n%s\n\n"
                "  --help     show this help and exit\n"
                "  --version  show the version and the licence, and exit\n\n"
                "The manual page: man %s\n",
                program.name, program.description, program.name);
            std::exit(finish());
        } else if (argument == "--version") {  // as the build gives them
            print(
                "%s (%s) %s\n%s\n"
                "Licence: MIT <https://spdx.org/licenses/MIT.html>.\n"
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
    writer.flush();
    return 0;
}

void clrscr()
{
    writer.flush();
    writeOrFail(clearScreen());
}

void print(const char* format, ...)
{
    std::va_list arguments{};
    va_start(arguments, format);
    writer.print("\xB3", format, arguments);
    va_end(arguments);
}

void write(std::string_view text)
{
    writer.write(text);
}

void printWithVerticalBars(const char* format, ...)
{
    static const std::string_view shown = verticalBar();
    std::va_list arguments{};
    va_start(arguments, format);
    writer.print(shown, format, arguments);
    va_end(arguments);
}

bool readLine(std::string& line)
{
    return reader.readLine(line);
}

void skipLine()
{
    reader.skipLine();
}

ReadResult readNumber(long long& number)
{
    return reader.readNumber(number);
}

ReadResult readNumber(float& number)
{
    return reader.readNumber(number);
}

}  // namespace console
