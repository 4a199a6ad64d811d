// A program changed in the page's editor, compiled in the page and run, in
// a browser engine (ENGINE, see driver.mjs), from a copy of the site served
// on 127.0.0.1: a changed prompt, a syntax error with its mark, a program
// that asks for more than the standard streams, the clocks and its
// arguments, an endless loop stopped by Stop and by Ctrl-C, a write of
// 64 MB stopped, a stack of a native program's size and its overflow, a
// learner's first programs typed in, a compile stopped and one that the
// compiler cannot finish, and, once the compiler's files are gone from the
// site, a second Run and a reload that compile all the same from the
// browser's cache, Reset, and the links that a shared program writes in
// the terminal.
import assert from 'node:assert/strict';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { addressOf } from '../../site/change/address.js';
import { encodeSource } from '../../site/change/share.js';
import {
    compileTimeout, editorView, engine, openSite, settled, shown, skip, source, visitOnce,
} from './fixture.mjs';

const original = readFileSync(join(source, 'caseconv', 'caseconv.cpp'), 'utf8');

describe(`a changed program in ${engine}`, { skip }, () => {
    let browser;
    let server;
    let folder;
    let close;
    before(async () => {
        ({ browser, server, folder, close } = await openSite({ copy: true, address: '#caseconv' }));
    });
    after(() => close?.());

    // Puts into the editor the original source with the first `from` of
    // each [from, to] made `to`: each test starts from the same source,
    // whatever the one before left.
    async function change(...changes) {
        let text = original;
        for (const [from, to] of changes) {
            assert.ok(text.includes(from), `the source has no ${from}`);
            text = text.replace(from, to);
        }
        await browser.evaluate(`${editorView}.then((view) => {
            view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: ${JSON.stringify(text)} } });
        })`);
    }

    // Presses Run, and waits for the changed program to reach `states`, or
    // to end, as a program that cannot start does at once.
    async function runChanged(states) {
        const { run } = await browser.evaluate(shown);
        await browser.click('#run-source');
        return settled(browser, run, [...states, 'ended'], compileTimeout);
    }

    test('a changed prompt is shown, and the program answers a typed line', async () => {
        await settled(browser, 0, ['reading']);
        await change(['Enter a string: ', 'Type a line: ']);
        let seen = await runChanged(['reading', 'failed']);
        assert.equal(seen.status, 'caseconv (changed) waits for input');
        assert.equal(seen.rows[1], 'Type a line:');
        await browser.type('Hello, World 42');
        await browser.press('Enter');
        seen = await settled(browser, seen.run - 1, ['ended']);
        assert.deepEqual(seen.rows.slice(1, 7),
            ['Type a line: Hello, World 42', '', '', '        In uppercase: HELLO, WORLD 42', '', '        In lowercase: hello, world 42']);
        // The download showed its bytes, up to the last.
        const progress = await browser.evaluate(`[document.getElementById('progress').value, document.getElementById('progress').max]`);
        assert.ok(progress[1] > 1e6 && progress[0] === progress[1], `progress ${progress}`);
    });

    test('the program chosen again runs its change, as the editor shows it', async () => {
        const { run } = await browser.evaluate(shown);
        await browser.click('#programs button[data-program="caseconv"]');
        const seen = await settled(browser, run, ['reading', 'ended']);
        assert.equal(seen.status, 'caseconv (changed) waits for input');
        assert.equal(seen.rows[1], 'Type a line:');
    });

    test('a Run while the one before compiles runs the later change', async () => {
        await change(['Enter a string: ', 'First: ']);
        await browser.click('#run-source');
        await change(['Enter a string: ', 'Second: ']);
        const seen = await runChanged(['reading', 'failed']);
        assert.equal(seen.rows[1], 'Second:');
    });

    test('a syntax error shows its diagnostic, marks its line, and nothing runs', async () => {
        await change(['return console::finish();', 'return console::finish()']);
        const line = original.slice(0, original.indexOf('return console::finish();')).split('\n').length;
        const seen = await runChanged(['failed', 'reading', 'ended']);
        assert.equal(seen.state, 'failed');
        assert.equal(seen.status, 'caseconv.cpp does not compile');
        assert.ok(seen.rows.some((row) => row.startsWith(`caseconv.cpp:${line}:`) && row.includes("error: expected ';'")),
            seen.rows.join('\n'));
        const marked = await browser.evaluate(`${editorView}.then((view) =>
            [...document.querySelectorAll('#editor .cm-lintRange-error')]
                .map((mark) => view.state.doc.lineAt(view.posAtDOM(mark)).number))`);
        assert.deepEqual(marked, [line]);
        // The focus is in the source, at the error.
        const cursor = await browser.evaluate(`${editorView}.then((view) =>
            [document.activeElement === view.contentDOM, view.state.doc.lineAt(view.state.selection.main.head).number])`);
        assert.deepEqual(cursor, [true, line]);
    });

    test('a warning is shown before the run and counted in the status, and the list of marks reaches it', async () => {
        await change(['console::clrscr();', 'int unused = 0;']);
        const line = original.slice(0, original.indexOf('console::clrscr();')).split('\n').length;
        const seen = await runChanged(['reading', 'failed']);
        assert.equal(seen.status, 'caseconv (changed; compiled with 1 warning) waits for input');
        assert.ok(seen.rows.some((row) => row.startsWith(`caseconv.cpp:${line}:`) && row.includes('warning: unused variable')),
            seen.rows.join('\n'));
        // Ctrl-Shift-M lists the marks, Home there goes to the first, and
        // Enter goes back to the source, at the mark.
        await browser.click('#editor .cm-line');
        await browser.press('Ctrl+Home');
        await browser.press('Ctrl+Shift+M');
        await browser.waitFor('document.activeElement?.closest(".cm-panel-lint") !== null', { what: 'the list of marks' });
        await browser.press('Home');
        await browser.press('Enter');
        const at = await browser.evaluate(`${editorView}.then((view) => view.state.doc.lineAt(view.state.selection.main.head).number)`);
        assert.equal(at, line);
    });

    test('a changed program can reach nothing beyond what the built ones have', async () => {
        const reach = 'extern "C" __attribute__((import_module("env"), import_name("document"))) void reachPage();\n';
        await change(['int main(', `${reach}int main(`], ['console::clrscr();', 'reachPage();']);
        const seen = await runChanged(['ended', 'reading', 'failed']);
        assert.equal(seen.status, 'caseconv (changed) failed: the program imports env.document, which is not provided');
    });

    test('a prompt is on the screen while the program works on without reading', async () => {
        await change(['console::readLine(s);', 'for (volatile unsigned spin = 0;; spin = spin + 1) {\n    }']);
        const seen = await runChanged(['running', 'reading', 'failed']);
        assert.equal(seen.state, 'running', seen.rows.join('\n'));
        await browser.waitFor(shown, { until: ({ rows }) => rows.includes('Enter a string:'), what: 'the prompt' });
        await browser.click('#stop');
        await settled(browser, seen.run - 1, ['ended']);
    });

    test('an endless loop is stopped by Stop, and by Ctrl-C', async () => {
        await change(['console::clrscr();', 'for (;;) {\n        console::print("again and again\\n");\n    }']);
        for (const stop of [() => browser.click('#stop'), () => browser.press('Ctrl+c')]) {
            const seen = await runChanged(['running', 'reading', 'failed']);
            assert.equal(seen.state, 'running', seen.rows.join('\n'));
            await browser.waitFor(shown, { until: ({ rows }) => rows.includes('again and again'), what: 'the loop to write' });
            await stop();
            const stopped = await settled(browser, seen.run - 1, ['ended']);
            assert.equal(stopped.status, 'caseconv (changed) stopped (exit status 130)');
        }
    });

    test('a write of 64 MB at once leaves the page free, and Stop answers it', async (t) => {
        if (engine === 'webkit') {
            // On a busy machine its driver ends the page as hung while the
            // page, with the compiler's 1.5 GB still in its worker, takes in
            // the write.
            t.skip('WebKitGTK\'s driver ends the page as hung under load');
            return;
        }
        const write = '#include <cstdio>\n#include <vector>\n\n';
        await change(['int main(', `${write}int main(`], ['console::clrscr();',
            'std::vector<char> text(64 << 20, \'x\');\n    for (std::size_t at = 79; at < text.size(); at += 80) {\n'
            + '        text[at] = \'\\n\';\n    }\n    std::fwrite(text.data(), 1, text.size(), stdout);']);
        const seen = await runChanged(['running', 'reading', 'failed']);
        assert.equal(seen.state, 'running', seen.rows.join('\n'));
        await browser.waitFor(shown, { until: ({ rows }) => rows.includes('x'.repeat(79)), what: 'the write to show' });
        await browser.click('#stop');
        const stopped = await settled(browser, seen.run - 1, ['ended']);
        assert.equal(stopped.status, 'caseconv (changed) stopped (exit status 130)');
    });

    test('a local array of 200 KB fits on the stack, as it does natively', async () => {
        // Filled, it would write over the program's data, were the stack
        // above it, or too small.
        await change(['console::clrscr();',
            'volatile char block[200000];\n    for (volatile char& byte : block) {\n        byte = 1;\n    }\n    console::clrscr();']);
        const seen = await runChanged(['reading', 'failed']);
        assert.equal(seen.status, 'caseconv (changed) waits for input');
        assert.equal(seen.rows[1], 'Enter a string:');
    });

    test('a stack that overflows stops the program with a message that says so, and the page goes on', async () => {
        const deeper = 'int deeper(int depth)\n{\n    volatile char block[65536];\n    block[depth % 65536] = 1;\n'
            + '    return depth == 1000000000 ? 0 : deeper(depth + 1) + block[depth % 65536];\n}\n\n';
        await change(['int main(', `${deeper}int main(`], ['console::clrscr();', 'console::print(deeper(0) == 0 ? "" : "deep");']);
        let seen = await runChanged(['reading', 'failed']);
        assert.equal(seen.status, 'caseconv (changed) failed: stack overflow');
        await change(['Enter a string: ', 'Still here: ']);
        seen = await runChanged(['reading', 'failed']);
        assert.equal(seen.rows[1], 'Still here:');
    });

    // A learner's first programs, typed into the editor as a person types
    // them, a line at a time: the editor indents each line itself.
    const firstPrograms = [
        {
            name: 'hello world with std::cout',
            lines: ['#include <iostream>', 'int main() {', 'std::cout << "Hello, world!" << std::endl;', '}'],
            output: ['Hello, world!'],
            status: 'caseconv (changed) ended with exit status 0',
        },
        {
            name: 'a class',
            lines: ['#include <iostream>', '#include <string>', 'class Greeter {', 'public:',
                'Greeter(std::string name) : name_(name) {}',
                'void greet() const { std::cout << "Hi, " << name_ << "!\\n"; }', 'private:', 'std::string name_;',
                '};', 'int main() {', 'Greeter("Ada").greet();', '}'],
            output: ['Hi, Ada!'],
            status: 'caseconv (changed) ended with exit status 0',
        },
        {
            name: 'a thrown and caught exception',
            lines: ['#include <iostream>', '#include <stdexcept>', 'int main() {', 'try {',
                'throw std::runtime_error("boom");', '} catch (const std::exception& e) {',
                'std::cout << "caught " << e.what() << std::endl;', '}', '}'],
            output: ['caught boom'],
            status: 'caseconv (changed) ended with exit status 0',
        },
        {
            name: 'an exception that no handler takes',
            lines: ['#include <stdexcept>', 'int main() {', 'throw std::runtime_error("boom");', '}'],
            output: ["terminate called after throwing an instance of 'std::runtime_error'", '  what():  boom'],
            status: 'caseconv (changed) aborted (exit status 134)',
        },
    ];
    for (const { name, lines, output, status } of firstPrograms) {
        test(`${name}, typed into the editor, runs`, async () => {
            await browser.click('#editor .cm-line');
            await browser.press('Ctrl+a');
            for (const [index, line] of lines.entries()) {
                if (index > 0) {
                    await browser.press('Enter');
                }
                await browser.type(line);
            }
            const seen = await runChanged(['ended', 'reading', 'failed']);
            assert.equal(seen.status, status, seen.rows.join('\n'));
            const at = seen.rows.indexOf(output[0]);
            assert.deepEqual(seen.rows.slice(at, at + output.length), output, seen.rows.join('\n'));
        });
    }

    // A compile of half a minute or more that takes no more memory than
    // any: each of the hundred static_asserts evaluates the loop anew. It
    // is no longer than that, since WebKit lets a stopped compile's worker
    // run on to its end.
    const longCompile = ['int main(', ['constexpr bool spin() {', 'int n = 0;', 'for (int i = 0; i < 200000; ++i) {',
        'n += i % 2;', '}', 'return n > 0;', '}', '#define TEN(x) x x x x x x x x x x',
        'TEN(TEN(static_assert(spin());))', 'int main('].join('\n')];
    // An array initialised at its last element: the compiler asks at once
    // for room for each of its 800 million elements, more than its memory of
    // 4 GB, and runs out of memory with little of it taken (a macro that
    // expands without end takes seconds and gigabytes to).
    const tooLarge = ['int main(', 'char all[800000000] = {[800000000 - 1] = 1};\nint main('];

    test('Stop, and Ctrl-C, end a compile, and the next compile works', async () => {
        for (const stop of [() => browser.click('#stop'), () => browser.press('Ctrl+c')]) {
            await change(longCompile);
            const { run } = await browser.evaluate(shown);
            await browser.click('#run-source');
            await settled(browser, run, ['compiling']);
            await stop();
            const stopped = await settled(browser, run, ['failed', 'reading', 'ended']);
            assert.equal(stopped.status, 'caseconv.cpp was not compiled: the compile was stopped');
            await change(['Enter a string: ', 'Next: ']);
            const seen = await runChanged(['reading', 'failed']);
            assert.equal(seen.rows[1], 'Next:');
        }
    });

    test('a compile that the compiler cannot finish says why, and the next compile works', async () => {
        await change(tooLarge);
        const failed = await runChanged(['failed', 'reading']);
        assert.equal(failed.status, 'caseconv.cpp was not compiled: the compiler ran out of memory');
        assert.ok(failed.rows.includes('caseconv.cpp was not compiled: the compiler ran out of memory.'),
            failed.rows.join('\n'));
        await change(['Enter a string: ', 'After: ']);
        const seen = await runChanged(['reading', 'failed']);
        assert.equal(seen.rows[1], 'After:');
    });

    test('with the compiler gone from the site, a second Run compiles from the cache', async () => {
        rmSync(join(folder, 'compiler'), { recursive: true });
        await change(['Enter a string: ', 'Your line: ']);
        const seen = await runChanged(['reading', 'failed']);
        assert.equal(seen.rows[1], 'Your line:');
    });

    test('a reload keeps the change and compiles from the cache, and Reset restores the original', async () => {
        // Leaving a page whose program runs would ask first.
        await browser.click('#stop');
        await browser.open('about:blank');
        await browser.open(`${server.url}#caseconv`);
        // The page opens on the change, compiled from the cache.
        let seen = await settled(browser, 0, ['reading', 'failed', 'ended'], compileTimeout);
        assert.equal(seen.status, 'caseconv (changed) waits for input', seen.rows.join('\n'));
        assert.equal(seen.rows[1], 'Your line:');
        assert.equal(await browser.evaluate(`document.getElementById('fetching-label').textContent`),
            "Loading the compiler from this browser's cache:");
        const changed = `document.querySelector('#programs button[data-program="caseconv"]').dataset.changed`;
        assert.equal(await browser.evaluate(changed), 'true');
        seen = await runChanged(['reading', 'failed']);
        assert.equal(seen.rows[1], 'Your line:');

        await browser.click('#reset');
        assert.equal(await browser.evaluate(`${editorView}.then((view) => view.state.doc.toString())`), original);
        assert.equal(await browser.evaluate(changed), 'false');
        assert.equal(await browser.evaluate(`localStorage.getItem('source:caseconv')`), null);
    });

    test('a shared program\'s links open only a web address, in a window that has no hold on the page', async () => {
        // The page that the web link opens tells the page's own storage
        // whether it has a hold on the page, and where it was sent from.
        writeFileSync(join(folder, 'probe.html'), '<!DOCTYPE html><title>probe</title><script>localStorage.setItem('
            + '"probe", JSON.stringify({ opener: window.opener === null, referrer: document.referrer }));</script>');
        const program = String.raw`#include <cstdio>

int main()
{
    std::fputs("\x1b]8;;javascript:localStorage.setItem('reached','yes')\x1b\\SCRIPT LINK\x1b]8;;\x1b\\\n", stdout);
    std::fputs("\x1b]8;;${server.url}probe.html\x1b\\WEB LINK\x1b]8;;\x1b\\\n", stdout);
    return std::getchar() == EOF ? 0 : 1;
}
`;
        await browser.open('about:blank');
        await browser.open(`${server.url}${addressOf('caseconv', await encodeSource(program))}`);
        const seen = await settled(browser, 0, ['reading', 'failed', 'ended'], compileTimeout);
        assert.equal(seen.state, 'reading', seen.rows.join('\n'));
        for (const text of ['SCRIPT LINK', 'WEB LINK']) {
            // The row's text, which the terminal draws anew as it likes.
            const row = await browser.evaluate(`[...document.querySelectorAll('#terminal .xterm-rows > div')]
                .findIndex((row) => row.textContent.replaceAll('\\u00a0', ' ').trim() === ${JSON.stringify(text)})`);
            assert.ok(row >= 0, `no row ${text}`);
            await browser.click(`#terminal .xterm-rows > div:nth-child(${row + 1}) > span`);
        }
        const probe = await browser.waitFor(`localStorage.getItem('probe')`, { until: (value) => value !== null, what: 'the web link to open' });
        assert.deepEqual(JSON.parse(probe), { opener: true, referrer: '' });
        assert.equal(await browser.evaluate(`localStorage.getItem('reached')`), null);
    });
});

describe(`a changed program offline in ${engine}`, { skip }, () => {
    let opened;
    before(async () => {
        opened = await openSite();
    });
    after(() => opened?.close());

    test('with the site out of reach after one visit and one Run, the page reloads and a change runs', async () => {
        const { browser, server } = opened;
        await visitOnce(browser, `${server.url}#caseconv`);
        await browser.evaluate(`${editorView}.then((view) => {
            const at = view.state.doc.toString().indexOf('Enter a string: ');
            view.dispatch({ changes: { from: at, to: at + 'Enter'.length, insert: 'Type' } });
        })`);
        let { run } = await browser.evaluate(shown);
        await browser.click('#run-source');
        let seen = await settled(browser, run, ['reading', 'failed', 'ended'], compileTimeout);
        assert.equal(seen.rows[1], 'Type a string:');
        await browser.click('#stop');
        server.close();
        await browser.open('about:blank');
        await browser.open(`${server.url}#caseconv`);
        seen = await settled(browser, 0, ['reading', 'failed', 'ended'], compileTimeout);
        assert.equal(seen.status, 'caseconv (changed) waits for input');
        assert.equal(seen.rows[1], 'Type a string:');
    });
});
