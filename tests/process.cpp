#include "tests/process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <tuple>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace harness {

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* what)
{
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

void check(int result, const char* what)
{
    if (result < 0) {
        fail(what);
    }
}

// The tests' own environment without its locale and terminal type, with
// `overrides` set in it.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable = *entry;
        const std::string_view name = variable.substr(0, variable.find('='));
        bool overridden = name.starts_with("LC_") || name == "LANG" || name == "TERM";
        for (const auto& override : overrides) {
            overridden = overridden || override.starts_with(std::string(name) + "=");
        }
        if (!overridden) {
            result.emplace_back(variable);
        }
    }
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

// The tests' stand-ins for functions of the C library, each preloaded into
// a program whose environment, as the test gives it, sets the variable that
// the stand-in follows. The loader splits LD_PRELOAD at blanks, which the
// stand-ins' folder holds, so the program runs in that folder and preloads
// them by their names alone.
struct StandIn {
    std::string_view variable;  // "NAME="
    std::string_view file;      // its name in STAND_IN_DIR
};

constexpr StandIn standIns[] = {
    {"FAIL_ONCE=", FAIL_ONCE_LIBRARY},          // tests/failonce.cpp
    {"STOPPED_CLOCK=", STOPPED_CLOCK_LIBRARY},  // tests/stoppedclock.cpp
};

// "LD_PRELOAD=./one ./other" for the stand-ins that `environment` asks
// for; empty when it asks for none.
std::string preloadFor(const std::vector<std::string>& environment)
{
    std::string preload;
    for (const StandIn& standIn : standIns) {
        if (std::ranges::any_of(environment, [&](const std::string& setting) {
                return setting.starts_with(standIn.variable);
            })) {
            preload += (preload.empty() ? "LD_PRELOAD=./" : " ./") + std::string(standIn.file);
        }
    }
    return preload;
}

// Starts a Child's program and gives its process number.
int spawn(const std::string& program, const std::vector<std::string>& arguments,
          const std::vector<std::string>& environment, int in, int out, int err, int terminal,
          std::size_t memoryLimit)
{
    std::vector<std::string> variables = environmentWith(environment);
    if (const std::string preload = preloadFor(environment); !preload.empty()) {
        variables.push_back(preload);
    }
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (auto& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    const int pid = ::fork();
    check(pid, "fork");
    if (pid == 0) {
        if (::chdir(STAND_IN_DIR) != 0) {
            ::_exit(126);
        }
        if (terminal >= 0) {
            ::setsid();
            ::ioctl(terminal, TIOCSCTTY, 0);
        }
        if (memoryLimit != 0) {
            const rlimit limit = {memoryLimit, memoryLimit};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        ::dup2(in, STDIN_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        for (int fd = 3; fd < 256; ++fd) {
            ::close(fd);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    return pid;
}

int exitStatus(int waitStatus)
{
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

void setNonBlocking(int fd)
{
    check(::fcntl(fd, F_SETFL, O_NONBLOCK), "fcntl");
}

struct Pipe {
    int read = -1;
    int write = -1;
    Pipe()
    {
        int fds[2];
        check(::pipe2(fds, O_CLOEXEC), "pipe");
        read = fds[0];
        write = fds[1];
    }
};

// Appends what `fd` has to `text`; false at its end.
bool drain(int fd, std::string& text)
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // A terminal whose program has gone reads as EIO.
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// The file at `path` opened with `flags`, or `fallback` when there is no
// path.
int openOr(const std::string& path, int flags, int fallback)
{
    if (path.empty()) {
        return fallback;
    }
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    check(fd, path.c_str());
    return fd;
}

// Writes as much of `input` after its first `written` bytes as the pipe
// takes now; false when all of it is written, or the program reads no more.
bool feed(int fd, const std::string& input, std::size_t& written)
{
    const ssize_t sent = ::write(fd, input.data() + written, input.size() - written);
    if (sent > 0) {
        written += static_cast<std::size_t>(sent);
    }
    const bool refused = sent < 0 && errno != EAGAIN && errno != EINTR;
    return !refused && written < input.size();
}

// The test's ends of a running program's pipes; -1 where there is none, or
// none any more.
struct ParentEnds {
    int input = -1;     // open while input is still to be written
    int keptOpen = -1;  // the input's end once all is written, if it stays open
    int output = -1;
    int errors = -1;
};

// Writes `input` to the program and gathers what it writes, until it has
// closed its output and its errors, or until the deadline; false then. The
// input's end is closed once all of it is written or the program reads no
// more, unless it is kept open after all of it.
bool exchange(ParentEnds& ends, const std::string& input, bool inputKeptOpen, Outcome& outcome,
              Clock::time_point deadline)
{
    std::size_t written = 0;
    while (ends.output >= 0 || ends.errors >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd fds[] = {
            {ends.output, POLLIN, 0}, {ends.errors, POLLIN, 0}, {ends.input, POLLOUT, 0}};
        if (::poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            fail("poll");
        }
        for (const auto& [fd, events, text] :
             {std::tuple{&ends.output, fds[0].revents, &outcome.out},
              std::tuple{&ends.errors, fds[1].revents, &outcome.err}}) {
            if (events != 0 && !drain(*fd, *text)) {
                ::close(*fd);
                *fd = -1;
            }
        }
        if (fds[2].revents != 0 && !feed(ends.input, input, written)) {
            if (inputKeptOpen && written == input.size()) {
                ends.keptOpen = ends.input;  // closed once the program has ended
            } else {
                ::close(ends.input);
            }
            ends.input = -1;
        }
    }
    return true;
}

}  // namespace

Child::Child(const std::string& program, const std::vector<std::string>& arguments,
             const std::vector<std::string>& environment, int in, int out, int err, int terminal,
             std::size_t memoryLimit)
    : pid_(spawn(program, arguments, environment, in, out, err, terminal, memoryLimit))
{
}

std::optional<int> Child::ended()
{
    reap(WNOHANG);
    return status_;
}

int Child::wait()
{
    reap(0);
    return status_.value_or(-1);
}

void Child::reap(int options)
{
    int waitStatus = 0;
    rusage usage{};
    if (!status_ && ::wait4(pid_, &waitStatus, options, &usage) == pid_) {
        status_ = exitStatus(waitStatus);
        // The C library holds ru_maxrss in a union, with a word of its own.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access)
        peakMemory_ = static_cast<std::size_t>(usage.ru_maxrss) * 1024;  // given in KiB
    }
}

int Child::kill()
{
    if (!status_) {
        ::kill(pid_, SIGKILL);
    }
    return wait();
}

std::string programPath(std::string_view name)
{
    return std::string(PROGRAM_DIR "/") += name;
}

std::vector<std::string> allPrograms()
{
    std::vector<std::string> names;
    std::string_view list = PROGRAM_NAMES;
    while (!list.empty()) {
        const std::size_t blank = std::min(list.find(' '), list.size());
        names.emplace_back(list.substr(0, blank));
        list.remove_prefix(std::min(blank + 1, list.size()));
    }
    return names;
}

Outcome run(const std::string& program, const Streams& streams,
            const std::vector<std::string>& environment, std::chrono::milliseconds timeout)
{
    // The program may end before it has read everything, and its output may
    // go to a pipe that no one reads: SIGPIPE is ignored, here and, since an
    // ignored signal stays ignored across exec, in the program.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    Pipe in;
    Pipe out;
    Pipe err;
    if (streams.nonBlocking) {
        setNonBlocking(in.read);
        setNonBlocking(out.write);
    }
    if (streams.outputUnread) {
        ::close(out.read);
        out.read = -1;
    }
    const int inFd = openOr(streams.inputPath, O_RDONLY, in.read);
    const int outFd = openOr(streams.outputPath, O_WRONLY, out.write);
    const int errFd = openOr(streams.errorPath, O_WRONLY, err.write);
    Child child(program, streams.arguments, environment, inFd, outFd, errFd, -1,
                streams.memoryLimit);
    // The program has its own copies; a path's own descriptor is closed too.
    for (const auto& [fd, pipeEnd] :
         {std::pair{inFd, in.read}, std::pair{outFd, out.write}, std::pair{errFd, err.write}}) {
        ::close(pipeEnd);
        if (fd != pipeEnd) {
            ::close(fd);
        }
    }
    setNonBlocking(in.write);
    if (out.read >= 0) {
        setNonBlocking(out.read);
    }
    setNonBlocking(err.read);

    Outcome outcome;
    if ((streams.input.empty() && !streams.inputKeptOpen) || !streams.inputPath.empty()) {
        ::close(in.write);
        in.write = -1;
    }
    ParentEnds ends{.input = in.write, .output = out.read, .errors = err.read};
    if (!exchange(ends, streams.input, streams.inputKeptOpen, outcome, Clock::now() + timeout)) {
        outcome.timedOut = true;
        child.kill();
    }
    for (const int fd : {ends.input, ends.keptOpen, ends.output, ends.errors}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    outcome.status = child.wait();
    outcome.peakMemory = child.peakMemory();
    return outcome;
}

Dialogue::Dialogue(const std::string& program, Channel channel, const Options& options)
    : channel_(channel)
{
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    Pipe err;
    Pipe inputPipe;
    Pipe outputPipe;
    int screen = -1;  // the program's side of the pseudo-terminal
    if (channel != Channel::pipes) {
        terminal_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        check(terminal_, "posix_openpt");
        check(::grantpt(terminal_), "grantpt");
        check(::unlockpt(terminal_), "unlockpt");
        screen = ::open(::ptsname(terminal_), O_RDWR | O_NOCTTY | O_CLOEXEC);
        check(screen, "open terminal");
    }
    int in = -1;   // the program's standard input
    int out = -1;  // and output
    switch (channel) {
    case Channel::pipes:
        in = inputPipe.read;
        out = outputPipe.write;
        input_ = inputPipe.write;
        output_fd_ = outputPipe.read;
        break;
    case Channel::terminal:
        in = out = screen;
        input_ = output_fd_ = terminal_;
        break;
    case Channel::pipeToTerminal:
        in = inputPipe.read;
        out = screen;
        input_ = inputPipe.write;
        output_fd_ = terminal_;
        break;
    case Channel::terminalToFile: {
        // A file of its own in the temporary folder, gone as soon as opened.
        std::string path = std::filesystem::temp_directory_path() / "dialogue-output-XXXXXX";
        out = ::mkostemp(path.data(), O_CLOEXEC);
        check(out, "mkostemp");
        ::unlink(path.c_str());
        in = screen;
        input_ = terminal_;
        output_fd_ = out;
        break;
    }
    }
    if (screen >= 0 && !options.echo) {
        termios settings{};
        check(::tcgetattr(screen, &settings), "tcgetattr");
        settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        check(::tcsetattr(screen, TCSANOW, &settings), "tcsetattr");
    }
    if (options.nonBlocking) {
        // The flag belongs to the stream, which the program shares.
        setNonBlocking(in);
        setNonBlocking(out);
    }
    child_.emplace(program, options.arguments, options.environment, in, out, err.write, screen);
    for (const int fd :
         {inputPipe.read, inputPipe.write, outputPipe.read, outputPipe.write, screen}) {
        if (fd >= 0 && fd != input_ && fd != output_fd_) {
            ::close(fd);
        }
    }
    ::close(err.write);
    errors_fd_ = err.read;
    if (channel != Channel::terminalToFile) {
        setNonBlocking(output_fd_);
    }
    setNonBlocking(errors_fd_);
}

Dialogue::~Dialogue()
{
    // The program, unless it has been reaped, is killed and reaped by
    // child_'s own destructor after this one. The terminal may be the input
    // and the output too: it is closed once.
    if (input_ >= 0 && input_ != terminal_) {
        ::close(input_);
    }
    if (output_fd_ != terminal_) {
        ::close(output_fd_);
    }
    if (terminal_ >= 0) {
        ::close(terminal_);
    }
    ::close(errors_fd_);
}

bool Dialogue::readSome(std::chrono::milliseconds timeout)
{
    // A file is read only once the program has ended.
    const bool toFile = channel_ == Channel::terminalToFile;
    pollfd fds[] = {{toFile ? -1 : output_fd_, POLLIN, 0}, {errors_fd_, POLLIN, 0}};
    if (::poll(fds, 2, static_cast<int>(timeout.count())) <= 0) {
        return false;
    }
    const std::size_t before = output_.size() + errors_.size();
    if (fds[0].revents != 0) {
        drain(output_fd_, output_);
    }
    if (fds[1].revents != 0) {
        drain(errors_fd_, errors_);
    }
    return output_.size() + errors_.size() > before;
}

void Dialogue::readFile()
{
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(output_fd_, buffer, sizeof buffer, at);
        if (got <= 0) {
            return;
        }
        output_.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
}

bool Dialogue::expect(std::string_view text, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        const auto found = output_.find(text, matched_);
        if (found != std::string::npos) {
            matched_ = found + text.size();
            return true;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        readSome(left);
    }
}

// Not const: the dialogue moves on, if the object does not.
// NOLINTNEXTLINE(readability-make-member-function-const)
void Dialogue::send(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t sent = ::write(input_, text.data(), text.size());
        if (sent < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            fail("write to the program");
        }
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void Dialogue::endInput()
{
    if (input_ == terminal_) {
        send("\x04");  // VEOF at the start of a line: the read gives 0 bytes
    } else {
        ::close(input_);
        input_ = -1;
    }
}

int Dialogue::wait(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (!child_->ended()) {
        if (Clock::now() >= deadline) {
            return child_->kill();
        }
        readSome(10ms);
    }
    while (readSome(0ms)) {
    }
    if (channel_ == Channel::terminalToFile) {
        readFile();
    }
    return child_->wait();
}

void PrintTo(Dialogue::Channel channel, std::ostream* os)
{
    switch (channel) {
    case Dialogue::Channel::pipes:
        *os << "pipes";
        break;
    case Dialogue::Channel::terminal:
        *os << "terminal";
        break;
    case Dialogue::Channel::pipeToTerminal:
        *os << "pipeToTerminal";
        break;
    case Dialogue::Channel::terminalToFile:
        *os << "terminalToFile";
        break;
    }
}

}  // namespace harness
