// Runs a program of the project as a separate process: once with a given
// input, or as a dialogue over pipes or on a pseudo-terminal.
#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

using namespace std::chrono_literals;

// The path of one of the project's programs.
std::string programPath(std::string_view name);

// The names of all the programs.
std::vector<std::string> allPrograms();

struct Streams {
    // The command line after the program's name.
    std::vector<std::string> arguments = {};
    // Written to standard input, which is then closed unless inputKeptOpen.
    std::string input = {};
    bool inputKeptOpen = false;
    // When set: standard input is opened from this path.
    std::string inputPath = {};
    // When set: standard output goes to this path, and is not captured.
    std::string outputPath = {};
    // When set: standard output is a pipe that no one reads.
    bool outputUnread = false;
    // When set: standard error goes to this path, and is not captured.
    std::string errorPath = {};
    // When set: the pipes of standard input and output do not wait.
    bool nonBlocking = false;
    // When set: the most address space, in bytes, the program may map.
    std::size_t memoryLimit = 0;
};

// The environment the programs run in by default: the C locale, and a
// terminal type that can clear the screen. Of the tests' own environment
// they also see everything but the locale and the terminal type.
inline const std::vector<std::string> defaultEnvironment = {"LC_ALL=C", "TERM=xterm"};

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;  // the exit status; -1 when a signal ended the process
    bool timedOut = false;
    std::size_t peakMemory = 0;  // the most memory it held at once, in bytes
};

// A program started as a child process, and reaped once. It is killed only
// while it has not been reaped: once it has, its process number is free and
// may already be another process's.
//
// The program sees the tests' own environment plus `environment`
// ("NAME=value" each). A stand-in for functions of the C library is
// preloaded into it when `environment` sets the variable that the stand-in
// follows: FAIL_ONCE makes calls on the standard streams fail
// (FAIL_ONCE="write 1 EIO" makes the first write to standard output fail
// with EIO; see tests/failonce.cpp), and STOPPED_CLOCK stops the calendar
// clock (see tests/stoppedclock.cpp).
class Child {
public:
    // Starts `program` with the given descriptors as its standard streams,
    // in a session of its own whose controlling terminal is `terminal`
    // unless that is -1, and with at most `memoryLimit` bytes of address
    // space unless that is 0.
    Child(const std::string& program, const std::vector<std::string>& arguments,
          const std::vector<std::string>& environment, int in, int out, int err, int terminal = -1,
          std::size_t memoryLimit = 0);
    // Kills the child and reaps it, unless it has been reaped.
    ~Child() { kill(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The exit status once the child has ended, -1 when a signal ended it;
    // nothing while it runs. The call that finds it ended reaps it.
    std::optional<int> ended();
    // Waits for the child to end, reaps it, and gives its exit status as
    // ended() does.
    int wait();
    // Kills the child, unless it has been reaped, and gives its exit status
    // as wait() does.
    int kill();
    // The most memory it held at once, in bytes, once it has been reaped.
    std::size_t peakMemory() const { return peakMemory_; }

private:
    // Reaps the child if it has ended, or once it ends when `options` is 0.
    void reap(int options);

    int pid_ = -1;
    std::optional<int> status_;  // set once the child is reaped
    std::size_t peakMemory_ = 0;
};

// Runs `program` (with the environment and the stand-ins of a Child) and
// waits for it, killing it after `timeout`.
Outcome run(const std::string& program, const Streams& streams,
            const std::vector<std::string>& environment = defaultEnvironment,
            std::chrono::milliseconds timeout = 20s);

// A program that is answered as it asks.
class Dialogue {
public:
    // Where the program's standard input comes from and its standard
    // output goes to.
    enum class Channel {
        pipes,           // a pipe each
        terminal,        // both on one pseudo-terminal
        pipeToTerminal,  // input from a pipe, output on a pseudo-terminal
        terminalToFile,  // input from a pseudo-terminal, output to a file,
                         // which output() holds once wait() has returned
    };

    struct Options {
        std::vector<std::string> environment = defaultEnvironment;
        std::vector<std::string> arguments = {};
        bool nonBlocking = false;  // the program's input and output do not wait
        bool echo = true;          // the terminal shows what is typed
    };

    // Starts `program` (with the environment and the stand-ins of a Child).
    Dialogue(const std::string& program, Channel channel, const Options& options);
    Dialogue(const std::string& program, Channel channel) : Dialogue(program, channel, Options{}) {}
    ~Dialogue();
    Dialogue(const Dialogue&) = delete;
    Dialogue& operator=(const Dialogue&) = delete;

    // Waits until `text` appears in the output after the place where the
    // last expected text was found; false when it does not within `timeout`.
    bool expect(std::string_view text, std::chrono::milliseconds timeout = 10s);

    void send(std::string_view text);

    // Ends the input: closes the pipe, or types the terminal's end-of-file
    // character at the start of a line.
    void endInput();

    // Waits for the program to end and returns its exit status: -1 when a
    // signal ended it, or when it had to be killed after `timeout`.
    int wait(std::chrono::milliseconds timeout = 10s);

    // Everything the program has written so far on its output.
    const std::string& output() const { return output_; }
    // What it has written on standard error.
    const std::string& errors() const { return errors_; }

private:
    // Reads what is available, waiting at most `timeout`; false when
    // nothing came in that time.
    bool readSome(std::chrono::milliseconds timeout);
    // Reads the whole file that the output went to.
    void readFile();

    Channel channel_;
    std::optional<Child> child_;
    int input_ = -1;      // the program's standard input, or the terminal
    int terminal_ = -1;   // the pseudo-terminal's own side, when there is one
    int output_fd_ = -1;  // what the program writes: a pipe, the terminal or a file
    int errors_fd_ = -1;
    std::string output_;
    std::string errors_;
    std::size_t matched_ = 0;
};

// The channel's name in the names of tests: "pipes", "terminal", ...
void PrintTo(Dialogue::Channel channel, std::ostream* os);

}  // namespace harness
