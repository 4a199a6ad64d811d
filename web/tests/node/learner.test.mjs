// A learner's own programs, compiled as the page compiles them (the site's
// edit/pagecompile.js, through pagecompile.mjs) and run through the page's
// WASI layer under Node: each gives the output, the
// errors and the exit status that g++ gives natively (Debian's, which each
// case's expectation was written from, and checked by reading). The
// standard streams are not a terminal, so the output is buffered as in a
// pipe: what a program that aborts had not flushed is lost, as natively.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { abortSignal } from '../../site/run/wasi.js';
import { runDialogue } from './harness.mjs';
import { compileForPage } from './pagecompile.mjs';

async function compiled(source, lacks = []) {
    const result = await compileForPage(source);
    assert.equal(result.type, 'compiled', result.diagnostics);
    assert.deepEqual(result.lacks, lacks);
    return new WebAssembly.Module(result.wasm);
}

const terminate = (type, what) => `terminate called after throwing an instance of '${type}'\n`
    + (what === undefined ? '' : `  what():  ${what}\n`);

// The programs, as a learner writes them.
const sources = {
    hello: `#include <iostream>
#include <string>

int main() {
    std::string name = "world";
    std::cout << "Hello, " << name << "!" << std::endl;
    int total = 6 * 7;
    std::cout << name << " is " << total << '\\n';
    return 0;
}
`,
    class: `#include <iostream>
#include <string>
#include <vector>

class Account {
public:
    Account(std::string owner, double balance) : owner_(std::move(owner)), balance_(balance) {}
    void deposit(double amount) { balance_ += amount; }
    bool withdraw(double amount) {
        if (amount > balance_) {
            return false;
        }
        balance_ -= amount;
        return true;
    }
    const std::string& owner() const { return owner_; }
    double balance() const { return balance_; }

private:
    std::string owner_;
    double balance_;
};

std::ostream& operator<<(std::ostream& out, const Account& account) {
    return out << account.owner() << ": " << account.balance();
}

int main() {
    std::vector<Account> accounts{{"Ada", 100}, {"Brian", 20.5}};
    accounts[0].deposit(50);
    if (!accounts[1].withdraw(30)) {
        std::cout << "Brian cannot withdraw 30\\n";
    }
    for (const Account& account : accounts) {
        std::cout << account << '\\n';
    }
}
`,
    caught: `#include <iostream>
#include <stdexcept>

int divide(int a, int b) {
    if (b == 0) {
        throw std::runtime_error("division by zero");
    }
    return a / b;
}

int main() {
    try {
        std::cout << divide(10, 2) << '\\n';
        std::cout << divide(1, 0) << '\\n';
    } catch (const std::exception& e) {
        std::cout << "Error: " << e.what() << '\\n';
    }
    std::cout << "done\\n";
}
`,
    uncaught: `#include <iostream>
#include <stdexcept>

void check(int value) {
    if (value < 0) {
        throw std::runtime_error("boom");
    }
}

int main() {
    std::cout << "checking" << std::endl;
    check(-1);
    std::cout << "not reached\\n";
}
`,
    unwind: `#include <iostream>
#include <string>

struct Step {
    std::string name;
    explicit Step(std::string n) : name(std::move(n)) { std::cout << "enter " << name << '\\n'; }
    ~Step() { std::cout << "leave " << name << '\\n'; }
};

void inner(int n) {
    Step step("inner " + std::to_string(n));
    if (n == 0) {
        throw 42;
    }
    inner(n - 1);
}

void outer() {
    Step step("outer");
    inner(2);
    std::cout << "not reached\\n";
}

int main() {
    try {
        outer();
    } catch (int code) {
        std::cout << "caught " << code << '\\n';
    }
}
`,
    bases: `#include <iostream>
#include <stdexcept>
#include <string>

class ShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NegativeSide : public ShapeError {
public:
    explicit NegativeSide(double side) : ShapeError("negative side " + std::to_string(side)) {}
};

struct Logged {
    virtual ~Logged() = default;
};
struct Mixed : Logged, std::logic_error {
    Mixed() : std::logic_error("mixed") {}
};

double area(double side) {
    if (side < 0) {
        throw NegativeSide(side);
    }
    return side * side;
}

int main() {
    for (double side : {2.0, -1.0}) {
        try {
            std::cout << area(side) << '\\n';
        } catch (const std::logic_error&) {
            std::cout << "logic error\\n";
        } catch (const ShapeError& e) {
            std::cout << "shape error: " << e.what() << '\\n';
        }
    }
    try {
        throw Mixed();
    } catch (const std::exception& e) {
        std::cout << "exception: " << e.what() << '\\n';
    }
    try {
        throw "text";
    } catch (int) {
        std::cout << "int\\n";
    } catch (const char* text) {
        std::cout << "text: " << text << '\\n';
    }
    try {
        throw 2.5;
    } catch (...) {
        std::cout << "something\\n";
    }
}
`,
    rethrow: `#include <exception>
#include <iostream>
#include <stdexcept>

void load() {
    try {
        throw std::out_of_range("index 7");
    } catch (const std::exception& e) {
        std::cout << "load failed: " << e.what() << '\\n';
        throw;
    }
}

int main() {
    try {
        load();
    } catch (const std::out_of_range& e) {
        std::cout << "main: " << e.what() << '\\n';
    }
    std::exception_ptr saved;
    try {
        throw std::invalid_argument("kept");
    } catch (...) {
        saved = std::current_exception();
    }
    try {
        std::rethrow_exception(saved);
    } catch (const std::invalid_argument& e) {
        std::cout << "again: " << e.what() << '\\n';
    }
    std::cout << "uncaught: " << std::uncaught_exceptions() << '\\n';
}
`,
    library: `#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

int main() {
    std::vector<int> v(3);
    std::string s = "hello";
    std::map<std::string, int> m;
    try {
        v.at(3) = 1;
    } catch (const std::out_of_range&) {
        std::cout << "vector::at\\n";
    }
    try {
        std::cout << s.at(5);
    } catch (const std::out_of_range&) {
        std::cout << "string::at\\n";
    }
    try {
        std::cout << s.substr(6);
    } catch (const std::out_of_range&) {
        std::cout << "string::substr\\n";
    }
    try {
        std::cout << m.at("missing");
    } catch (const std::out_of_range&) {
        std::cout << "map::at\\n";
    }
    try {
        std::cout << std::stoi("twelve");
    } catch (const std::invalid_argument&) {
        std::cout << "stoi, not a number\\n";
    }
    try {
        std::cout << std::stoi("99999999999");
    } catch (const std::out_of_range&) {
        std::cout << "stoi, out of range\\n";
    }
    try {
        std::cout << std::stod("x");
    } catch (const std::invalid_argument&) {
        std::cout << "stod, not a number\\n";
    }
    std::cout << std::stoi("12") + 30 << '\\n';
}
`,
    clocks: `#include <ctime>
#include <iostream>
#include <random>

int main() {
    std::clock_t start = std::clock();
    volatile double sum = 0;
    for (int i = 0; i < 3000000; ++i) {
        sum = sum + i * 0.5;
    }
    std::clock_t end = std::clock();
    std::cout << "clock goes on: " << (end >= start) << '\\n';
    std::cout << "after 2020: " << (std::time(nullptr) > 1577836800) << '\\n';
    std::random_device device;
    std::mt19937 engine(device());
    std::uniform_int_distribution<int> die(1, 6);
    bool inRange = true;
    for (int i = 0; i < 100; ++i) {
        int roll = die(engine);
        inRange = inRange && roll >= 1 && roll <= 6;
    }
    std::cout << "dice in range: " << inRange << '\\n';
    unsigned first = device();
    bool differ = false;
    for (int i = 0; i < 10; ++i) {
        differ = differ || device() != first;
    }
    std::cout << "random device varies: " << differ << '\\n';
}
`,
    retries: `#include <iostream>
#include <stdexcept>
#include <string>

// The sum of the digits from \`at\` on, one call for each digit.
int digitSum(const std::string& text, std::size_t at) {
    if (at == text.size()) {
        return 0;
    }
    std::string digit = text.substr(at, 1);
    if (digit < "0" || digit > "9") {
        throw std::invalid_argument("not a digit: " + digit);
    }
    return std::stoi(digit) + digitSum(text, at + 1);
}

int main() {
    int bad = 0;
    for (int i = 0; i < 20000; ++i) {
        try {
            digitSum("1234567890123456789x", 0);
        } catch (const std::invalid_argument&) {
            ++bad;
        }
    }
    std::cout << bad << " bad, " << digitSum("123", 0) << '\\n';
}
`,
    templates: `#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

template <typename T>
T largest(const std::vector<T>& items) {
    return *std::max_element(items.begin(), items.end());
}

template <typename T>
class Stack {
public:
    void push(T item) { items_.push_back(std::move(item)); }
    T pop() {
        T top = items_.back();
        items_.pop_back();
        return top;
    }
    bool empty() const { return items_.empty(); }

private:
    std::vector<T> items_;
};

int main() {
    std::cout << largest(std::vector<int>{3, 9, 4}) << ' ';
    std::cout << largest(std::vector<std::string>{"pear", "apple"}) << '\\n';
    Stack<std::string> stack;
    for (const char* word : {"one", "two", "three"}) {
        stack.push(word);
    }
    while (!stack.empty()) {
        std::cout << stack.pop() << ' ';
    }
    std::cout << '\\n';
    int offset = 10;
    std::function<int(int)> add = [offset](int x) { return x + offset; };
    std::vector<int> numbers{5, 1, 4};
    std::sort(numbers.begin(), numbers.end(), [](int a, int b) { return a > b; });
    for (int n : numbers) {
        std::cout << add(n) << ' ';
    }
    std::cout << '\\n';
}
`,
    noactive: `#include <iostream>

int main() {
    std::cout << "rethrowing nothing" << std::endl;
    throw;
}
`,
    thrown: `#include <string>

namespace shapes {
struct BadShape {
    int sides;
};
}  // namespace shapes

int main(int argc, char**) {
    if (argc > 2) {
        throw std::string("text");
    }
    if (argc > 1) {
        throw 7;
    }
    throw shapes::BadShape{3};
}
`,
};

// Each case: a program of `sources` run with `args`, and what it gives:
// its output and errors, and its exit status (0, or 134 for abort(),
// which a shell reports for SIGABRT).
const cases = [
    { name: 'hello world with std::cout', program: 'hello', output: 'Hello, world!\nworld is 42\n' },
    {
        name: 'a class with members, a constructor and operator<<',
        program: 'class',
        output: 'Brian cannot withdraw 30\nAda: 150\nBrian: 20.5\n',
    },
    {
        name: 'an exception thrown in a function and caught in main',
        program: 'caught',
        output: '5\nError: division by zero\ndone\n',
    },
    {
        name: 'the destructors run as an exception leaves each function',
        program: 'unwind',
        output: ['enter outer', 'enter inner 2', 'enter inner 1', 'enter inner 0',
            'leave inner 0', 'leave inner 1', 'leave inner 2', 'leave outer', 'caught 42', ''].join('\n'),
    },
    {
        name: 'a handler takes the classes derived from its own, pointers, and anything',
        program: 'bases',
        output: '4\nshape error: negative side -1.000000\nexception: mixed\ntext: text\nsomething\n',
    },
    {
        name: 'an exception thrown again, by throw; and by std::rethrow_exception',
        program: 'rethrow',
        output: 'load failed: index 7\nmain: index 7\nagain: kept\nuncaught: 0\n',
    },
    {
        name: 'the standard library throws what it throws natively',
        program: 'library',
        output: ['vector::at', 'string::at', 'string::substr', 'map::at',
            'stoi, not a number', 'stoi, out of range', 'stod, not a number', '42', ''].join('\n'),
    },
    // Each throw leaves the stack as it was at the call that caught it.
    { name: 'a throw from deep calls, many times over', program: 'retries', output: '20000 bad, 6\n' },
    {
        name: 'clock(), time() and std::random_device',
        program: 'clocks',
        output: 'clock goes on: 1\nafter 2020: 1\ndice in range: 1\nrandom device varies: 1\n',
    },
    {
        name: 'templates, lambdas and std::function',
        program: 'templates',
        output: '9 pear\nthree two one \n15 14 11 \n',
    },
    // What std::terminate says, after the output that was flushed.
    {
        name: 'an exception that no handler takes ends the program as aborted',
        program: 'uncaught',
        output: 'checking\n',
        errors: terminate('std::runtime_error', 'boom'),
        status: 134,
    },
    {
        name: 'throw; with no exception ends the program as aborted',
        program: 'noactive',
        output: 'rethrowing nothing\n',
        errors: 'terminate called without an active exception\n',
        status: 134,
    },
    {
        name: 'an uncaught class is named with its namespace',
        program: 'thrown',
        errors: terminate('shapes::BadShape'),
        status: 134,
    },
    { name: 'an uncaught int is named', program: 'thrown', args: ['7'], errors: terminate('int'), status: 134 },
    // g++'s library has std::string in a namespace of its own, __cxx11.
    {
        name: 'an uncaught std::string is named',
        program: 'thrown',
        args: ['a', 'b'],
        errors: terminate('std::__2::basic_string<char, std::__2::char_traits<char>, std::__2::allocator<char>>'),
        status: 134,
    },
];

describe('a learner\'s programs', () => {
    const modules = {};
    before(async () => {
        await Promise.all(Object.entries(sources).map(async ([name, source]) => {
            modules[name] = await compiled(source);
        }));
    });

    for (const { name, program, args = [], output = '', errors = '', status = 0 } of cases) {
        test(name, async () => {
            const result = await runDialogue(modules[program], { args: [program, ...args] });
            assert.deepEqual({ output: result.output, errors: result.errors, status: result.status },
                { output, errors, status });
            assert.equal(result.signal, status === 134 ? abortSignal : null);
        });
    }

    // What the page cannot give is said at the compile: a file does not
    // open, a thread does not start.
    const lacking = [
        ['#include <fstream>\nint main() { std::ofstream out("out.txt"); out << 1; }',
            'opens files, which fail in the page'],
        ['#include <thread>\nint main() { std::thread([] {}).join(); }', 'starts threads, which the page cannot'],
    ];
    for (const [source, words] of lacking) {
        test(`a program that ${words.split(',')[0]} is said to`, async () => {
            await compiled(source, [words]);
        });
    }
    // And what the page's C library has not declared, where it does not.
    const undeclared = [
        ['#include <sys/socket.h>\nint main() { return socket(0, 0, 0); }', 'uses sockets, which the page has not'],
        ['#include <unistd.h>\nint main() { return fork(); }', 'starts processes, which the page cannot'],
        ['#include <csignal>\nint main() { struct sigaction action{}; return sigaction(SIGINT, &action, nullptr); }',
            'sends signals, of which the page has raise() alone'],
        ['#include <csetjmp>\nint main() {}', 'jumps with setjmp and longjmp, which the page has not'],
    ];
    for (const [source, words] of undeclared) {
        test(`a program that ${words.split(',')[0]} does not compile, and is said to`, async () => {
            const result = await compileForPage(source);
            assert.deepEqual({ type: result.type, lacks: result.lacks }, { type: 'failed', lacks: [words] });
        });
    }

    test('a program waits for input inside a catch block', async () => {
        const module = await compiled(`#include <iostream>
#include <stdexcept>
#include <string>

int readNumber() {
    std::string line;
    std::getline(std::cin, line);
    return std::stoi(line);
}

int main() {
    std::cout << "Number: ";
    try {
        std::cout << "got " << readNumber() << '\\n';
    } catch (const std::invalid_argument&) {
        std::cout << "Not a number, again: ";
        std::cout << "got " << readNumber() << '\\n';
    }
}
`);
        const result = await runDialogue(module, { args: ['waitincatch'], steps: ['abc\n', '41\n'] });
        assert.equal(result.output, 'Number: got Not a number, again: got 41\n');
        // The second read waited, inside the handler, with its prompt shown.
        assert.deepEqual(result.waits, ['Number: got '.length, 'Number: got Not a number, again: got '.length]);
    });
});
