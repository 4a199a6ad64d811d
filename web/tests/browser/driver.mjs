// A small browser driver for the page's tests (tests/) and its benchmarks
// (bench/ at the top), with the same few calls in three engines from
// Debian's packages: Chromium through the DevTools protocol and Firefox
// through WebDriver BiDi, each over a WebSocket, and WebKit (WebKitGTK's
// MiniBrowser) through classic WebDriver over HTTP, in an X server of its
// own. Each browser has a fresh profile, removed when it closes; keys are
// real key events.
//
//   engines                    their names: chromium, firefox, webkit
//   unavailable(engine)        why the engine cannot run here, or null
//   serve(folder)              { url, close() }: the folder served on 127.0.0.1
//   launch(engine, { width, height, touch, colorScheme })
//                              a browser whose page is width x height (in
//                              WebKit at least 447 wide); touch emulation
//                              where the engine has it (Chromium); a system
//                              that prefers a 'light' or 'dark' scheme
//   browser.open(url)          loads the page
//   browser.evaluate(expression)
//                              the expression's value in the page (awaited,
//                              through JSON)
//   browser.waitFor(expression, { until, what, timeout })
//                              evaluates the expression until `until` holds
//                              for its value (by default: until it is true),
//                              and gives that value
//   browser.click(selector)    a mouse click at the element's centre
//   browser.type(text)         a key pressed for each character
//   browser.press(key)         a key of namedKeys, or a chord of them and a
//                              letter joined by '+': Ctrl+Shift+m
//   browser.paste(text)        a paste into the element that has the focus
//   browser.screenshot(file)   the page as a PNG file
//   browser.close()
import { spawn } from 'node:child_process';
import { createReadStream, existsSync, mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createServer as createNetServer } from 'node:net';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import WebSocket from 'ws';

// Milliseconds that a browser may take to start, to close or to make a
// wait come true: only a hang takes that long.
const patience = 60000;

// The programs each engine needs, found on PATH unless a setting (an
// environment variable of that name) names them.
const defaults = { CHROMIUM: 'chromium', FIREFOX: 'firefox-esr', WEBKIT_DRIVER: 'WebKitWebDriver', XVFB_RUN: 'xvfb-run' };
const needs = { chromium: ['CHROMIUM'], firefox: ['FIREFOX'], webkit: ['WEBKIT_DRIVER', 'XVFB_RUN'] };
export const engines = Object.keys(needs);
const program = (setting) => process.env[setting] || defaults[setting];
const found = (file) => (file.includes('/') ? [file] : (process.env.PATH ?? '').split(':').map((folder) => join(folder, file)))
    .some((path) => existsSync(path));

export function unavailable(engine) {
    const missing = needs[engine].filter((setting) => !found(program(setting)));
    if (missing.length === 0) {
        return null;
    }
    const names = missing.map((setting) => `${program(setting)} (or ${setting})`).join(' and ');
    return `${names} not installed: the ${engine} tests are skipped`;
}

// The folder as a static host serves it, on a free port of 127.0.0.1. A
// .wasm file gets no type of its own, as on some hosts.
export async function serve(folder) {
    const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css' };
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        const file = join(folder, path.endsWith('/') ? `${path}index.html` : path);
        if (path.includes('..') || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
        createReadStream(file).pipe(response);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

// Calls `look` until `until` holds for what it gives, and gives that. The
// deadline only turns a hang into a failure, which says what was awaited
// and what was seen last.
async function poll(look, until, what, timeout = patience) {
    const deadline = Date.now() + timeout;
    for (;;) {
        const seen = await look();
        if (until(seen)) {
            return seen;
        }
        if (Date.now() > deadline) {
            throw new Error(`waited ${timeout / 1000} s for ${what}; saw:\n${JSON.stringify(seen, null, 1)}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

// Keys as WebDriver names them (a character, or a code point of its own)
// and as the DevTools protocol does (key, code, Windows key code, and the
// text typed). Control is held down while the other key of Ctrl+<letter>
// is pressed.
const namedKeys = {
    Enter: { webdriver: '\uE006', key: 'Enter', code: 'Enter', keyCode: 13, text: '\r' },
    Backspace: { webdriver: '\uE003', key: 'Backspace', code: 'Backspace', keyCode: 8 },
    Tab: { webdriver: '\uE004', key: 'Tab', code: 'Tab', keyCode: 9, text: '\t' },
    Escape: { webdriver: '\uE00C', key: 'Escape', code: 'Escape', keyCode: 27 },
    Control: { webdriver: '\uE009', key: 'Control', code: 'ControlLeft', keyCode: 17, modifier: 2 },
    Shift: { webdriver: '\uE008', key: 'Shift', code: 'ShiftLeft', keyCode: 16, modifier: 8 },
    F7: { webdriver: '\uE037', key: 'F7', code: 'F7', keyCode: 118 },
    F8: { webdriver: '\uE038', key: 'F8', code: 'F8', keyCode: 119 },
    F9: { webdriver: '\uE039', key: 'F9', code: 'F9', keyCode: 120 },
    F10: { webdriver: '\uE03A', key: 'F10', code: 'F10', keyCode: 121 },
    F11: { webdriver: '\uE03B', key: 'F11', code: 'F11', keyCode: 122 },
    Alt: { webdriver: '\uE00A', key: 'Alt', code: 'AltLeft', keyCode: 18, modifier: 1 },
    PageUp: { webdriver: '\uE00E', key: 'PageUp', code: 'PageUp', keyCode: 33 },
    PageDown: { webdriver: '\uE00F', key: 'PageDown', code: 'PageDown', keyCode: 34 },
    End: { webdriver: '\uE010', key: 'End', code: 'End', keyCode: 35 },
    Home: { webdriver: '\uE011', key: 'Home', code: 'Home', keyCode: 36 },
    ArrowLeft: { webdriver: '\uE012', key: 'ArrowLeft', code: 'ArrowLeft', keyCode: 37 },
    ArrowUp: { webdriver: '\uE013', key: 'ArrowUp', code: 'ArrowUp', keyCode: 38 },
    ArrowRight: { webdriver: '\uE014', key: 'ArrowRight', code: 'ArrowRight', keyCode: 39 },
    ArrowDown: { webdriver: '\uE015', key: 'ArrowDown', code: 'ArrowDown', keyCode: 40 },
    Delete: { webdriver: '\uE017', key: 'Delete', code: 'Delete', keyCode: 46 },
};
namedKeys.Ctrl = namedKeys.Control;
const letterKey = (letter) => ({ webdriver: letter, key: letter, code: `Key${letter.toUpperCase()}`, keyCode: letter.toUpperCase().charCodeAt(0) });
const characterKey = (character) => ({ ...(/^[a-z]$/i.test(character) && letterKey(character)), webdriver: character, key: character, text: character });

// Each chord's keys pressed in order and released in reverse, as WebDriver
// actions; and a click of the left mouse button.
const keyActions = (chords) => [{
    type: 'key', id: 'keyboard',
    actions: chords.flatMap((chord) => [
        ...chord.map((key) => ({ type: 'keyDown', value: key.webdriver })),
        ...[...chord].reverse().map((key) => ({ type: 'keyUp', value: key.webdriver })),
    ]),
}];
const clickActions = (x, y) => [{
    type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
    actions: [{ type: 'pointerMove', x, y }, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
}];

const moveActions = (x, y) => [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [{ type: 'pointerMove', x, y }] }];

const dragActions = ([x1, y1], [x2, y2]) => [{
    type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
    actions: [{ type: 'pointerMove', x: x1, y: y1 }, { type: 'pointerDown', button: 0 },
        { type: 'pointerMove', x: x2, y: y2, duration: 100 }, { type: 'pointerUp', button: 0 }],
}];

// Starts a browser that tells on its standard error where it listens.
function listening(command, args, announcement) {
    const browser = spawn(command, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let log = '';
    const address = new Promise((resolve, reject) => {
        browser.stderr.on('data', (data) => {
            log += data;
            const heard = announcement.exec(log);
            if (heard) {
                resolve(heard[1]);
            }
        });
        browser.once('error', reject);
        browser.once('exit', (status) => reject(new Error(`${command} ended (${status}) before it listened:\n${log}`)));
    });
    return { browser, address, kill: () => browser.kill() };
}

// Commands as JSON messages over a WebSocket, each answered by a message
// with its id, as the DevTools protocol and WebDriver BiDi both have them;
// the messages without one, events, go to onEvent.
async function connect(address, onEvent = () => {}) {
    const socket = new WebSocket(address);
    await new Promise((resolve, reject) => {
        socket.once('open', resolve);
        socket.once('error', reject);
    });
    const answers = new Map();
    let lastId = 0;
    socket.on('message', (data) => {
        const message = JSON.parse(data);
        const answer = answers.get(message.id);  // events have none
        if (answer === undefined) {
            onEvent(message);
            return;
        }
        answers.delete(message.id);
        if (message.error) {
            answer.reject(new Error(`${answer.method}: ${message.error.message ?? `${message.error}: ${message.message}`}`));
        } else {
            answer.resolve(message.result);
        }
    });
    socket.on('close', () => {
        for (const answer of answers.values()) {
            answer.reject(new Error(`${answer.method}: the browser closed the connection`));
        }
    });
    return (method, params = {}, sessionId = undefined) => {
        const id = ++lastId;
        socket.send(JSON.stringify({ id, method, params, sessionId }));
        return new Promise((resolve, reject) => answers.set(id, { method, resolve, reject }));
    };
}

// Each engine's part: start() runs the browser with the profile, and
// attach() sizes its page and gives the calls that differ from engine to
// engine.
const parts = {
    chromium: {
        start(profile) {
            const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                `--user-data-dir=${profile}`, '--remote-debugging-port=0'];
            // Chromium's sandbox refuses to run as root; the project's users are not.
            if (process.getuid?.() === 0) {
                flags.push('--no-sandbox');
            }
            return listening(program('CHROMIUM'), [...flags, 'about:blank'], /DevTools listening on (ws:\S+)/);
        },
        async attach({ address }, { width, height, touch, colorScheme }) {
            // Leaving a page that asks first is confirmed, as a person
            // who leaves it confirms.
            let page;
            const send = await connect(await address, ({ method, params }) => {
                if (method === 'Page.javascriptDialogOpening' && params.type === 'beforeunload') {
                    page('Page.handleJavaScriptDialog', { accept: true });
                }
            });
            const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
            const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
            page = (method, params) => send(method, params, sessionId);
            await page('Page.enable');
            await page('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: touch });
            await page('Emulation.setTouchEmulationEnabled', { enabled: touch, maxTouchPoints: 5 });
            await page('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-color-scheme', value: colorScheme }] });
            return {
                navigate: (url) => page('Page.navigate', { url }),
                async evaluate(expression) {
                    const { result, exceptionDetails } = await page('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
                    if (exceptionDetails) {
                        throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
                    }
                    return result.value;
                },
                async keys(chords) {
                    for (const chord of chords) {
                        const modifiers = chord.reduce((held, key) => held | (key.modifier ?? 0), 0);
                        const event = (type, key) => page('Input.dispatchKeyEvent', {
                            type, modifiers, key: key.key, code: key.code, windowsVirtualKeyCode: key.keyCode,
                            text: type === 'keyUp' ? undefined : key.text,
                        });
                        for (const key of chord) {
                            await event(key.text ? 'keyDown' : 'rawKeyDown', key);
                        }
                        for (const key of [...chord].reverse()) {
                            await event('keyUp', key);
                        }
                    }
                },
                async clickAt(x, y) {
                    // The mouse moves there first, as a person's does.
                    await page('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
                    for (const type of ['mousePressed', 'mouseReleased']) {
                        await page('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
                    }
                },
                // Text as it comes without a key: inserted alone (dictation,
                // an emoji keyboard), composed by an input method, or after
                // a key without identity (code 229), as a phone's keyboard
                // sends it.
                async sendText(text, how) {
                    const key229 = (type) => page('Input.dispatchKeyEvent', { type, key: 'Unidentified', code: '', windowsVirtualKeyCode: 229 });
                    if (how === 'composed') {
                        await page('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
                    } else if (how === 'key229') {
                        await key229('rawKeyDown');
                    }
                    await page('Input.insertText', { text });
                    if (how === 'key229') {
                        await key229('keyUp');
                    }
                },
                // The system's preference of a light or a dark scheme.
                colorScheme: (scheme) => page('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-color-scheme', value: scheme }] }),
                moveTo: (x, y) => page('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y }),
                async dragAt([x1, y1], [x2, y2]) {
                    const mouse = (type, x, y, buttons) => page('Input.dispatchMouseEvent', { type, x, y, button: 'left', buttons, clickCount: 1 });
                    await mouse('mousePressed', x1, y1, 1);
                    await mouse('mouseMoved', x2, y2, 1);
                    await mouse('mouseReleased', x2, y2, 0);
                },
                screenshot: async () => (await page('Page.captureScreenshot', { format: 'png' })).data,
                quit: () => send('Browser.close'),
            };
        },
    },

    // Firefox takes the system's scheme from a preference in its profile.
    firefox: {
        start(profile, { colorScheme }) {
            writeFileSync(join(profile, 'user.js'), `user_pref("ui.systemUsesDarkTheme", ${colorScheme === 'dark' ? 1 : 0});\n`);
            return listening(program('FIREFOX'),
                ['--headless', '--no-remote', '--profile', profile, '--remote-debugging-port=0', 'about:blank'],
                /WebDriver BiDi listening on (ws:\S+)/);
        },
        async attach({ address }, { width, height }) {
            const send = await connect(`${await address}/session`);
            await send('session.new', { capabilities: {} });
            const { contexts: [{ context }] } = await send('browsingContext.getTree');
            await send('browsingContext.setViewport', { context, viewport: { width, height } });
            return {
                navigate: (url) => send('browsingContext.navigate', { context, url, wait: 'complete' }),
                async evaluate(expression) {
                    const answer = await send('script.evaluate', { expression, target: { context }, awaitPromise: true });
                    if (answer.type === 'exception') {
                        throw new Error(answer.exceptionDetails.text);
                    }
                    return answer.result.value;
                },
                keys: (chords) => send('input.performActions', { context, actions: keyActions(chords) }),
                clickAt: (x, y) => send('input.performActions', { context, actions: clickActions(x, y) }),
                moveTo: (x, y) => send('input.performActions', { context, actions: moveActions(x, y) }),
                dragAt: (from, to) => send('input.performActions', { context, actions: dragActions(from, to) }),
                screenshot: async () => (await send('browsingContext.captureScreenshot', { context })).data,
                quit: () => send('browser.close'),
            };
        },
    },

    // The driver runs in an X server of its own, which goes with xvfb-run:
    // both are in its process group. The driver starts Debian's MiniBrowser
    // in its automation mode unless MINIBROWSER names another, and
    // MiniBrowser keeps its data where the XDG folders say: in the profile.
    // Its window holds a toolbar above the page, and is at least 447 pixels
    // wide. WebKitGTK takes the system's scheme from GTK's theme, whose
    // dark variant GTK_THEME names.
    webkit: {
        async start(profile, { colorScheme }) {
            const port = await freePort();
            const browser = spawn(program('XVFB_RUN'), ['--auto-servernum', program('WEBKIT_DRIVER'), `--port=${port}`], {
                stdio: 'ignore', detached: true,
                env: { ...process.env, XDG_CONFIG_HOME: profile, XDG_CACHE_HOME: profile, XDG_DATA_HOME: profile,
                    GTK_THEME: colorScheme === 'dark' ? 'Adwaita:dark' : 'Adwaita' },
            });
            return { browser, port, kill: () => browser.exitCode === null && process.kill(-browser.pid, 'SIGTERM') };
        },
        async attach({ port, kill }, { width, height }) {
            const request = async (method, path, body) => {
                const response = await fetch(`http://127.0.0.1:${port}${path}`, {
                    method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body),
                });
                const { value } = await response.json();
                if (value?.error) {
                    throw new Error(`${method} ${path}: ${value.error}: ${value.message}`);
                }
                return value;
            };
            await poll(() => request('GET', '/status').then((status) => status.ready, (error) => error.message),
                (ready) => ready === true, 'WebKitWebDriver to start');
            const options = process.env.MINIBROWSER ? { binary: process.env.MINIBROWSER, args: ['--automation'] } : {};
            // A prompt on leaving a page is accepted, as a person who leaves it accepts it.
            const { sessionId } = await request('POST', '/session', {
                capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': options, unhandledPromptBehavior: 'accept' } },
            });
            const session = (method, path, body) => request(method, `/session/${sessionId}${path}`, body);
            const evaluate = (expression) => session('POST', '/execute/sync', { script: `return ${expression}`, args: [] });
            const [toolbarWidth, toolbarHeight] = await evaluate('[outerWidth - innerWidth, outerHeight - innerHeight]');
            await session('POST', '/window/rect', { width: width + toolbarWidth, height: height + toolbarHeight });
            return {
                navigate: (url) => session('POST', '/url', { url }),
                evaluate,
                keys: (chords) => session('POST', '/actions', { actions: keyActions(chords) }),
                clickAt: (x, y) => session('POST', '/actions', { actions: clickActions(x, y) }),
                moveTo: (x, y) => session('POST', '/actions', { actions: moveActions(x, y) }),
                dragAt: (from, to) => session('POST', '/actions', { actions: dragActions(from, to) }),
                screenshot: () => session('GET', '/screenshot'),
                quit: async () => {
                    await session('DELETE', '');
                    kill();
                },
            };
        },
    },
};

// A port that is free now, for a driver that must be told where to listen.
function freePort() {
    return new Promise((resolve) => {
        const server = createNetServer().listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

export async function launch(engine, { width = 1280, height = 800, touch = false, colorScheme = 'light' } = {}) {
    const profile = mkdtempSync(join(tmpdir(), `page-${engine}-`));
    const started = await parts[engine].start(profile, { colorScheme });
    try {
        return new Browser(started, await parts[engine].attach(started, { width, height, touch, colorScheme }), profile);
    } catch (error) {
        started.kill();
        await ended(started, profile);
        throw error;
    }
}

// Waits for a browser to end, killing it if it does not, and removes its
// profile, with a few retries for a child process of the browser that lets
// go of it a little later.
async function ended({ browser, kill }, profile) {
    if (browser.exitCode === null && browser.signalCode === null) {
        const stuck = setTimeout(kill, patience);
        await new Promise((resolve) => browser.once('exit', resolve));
        clearTimeout(stuck);
    }
    rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 50 });
}

class Browser {
    constructor(started, calls, profile) {
        this.started = started;
        this.engine = calls;
        this.profile = profile;
    }

    // Loads the page, and waits until the new document has loaded: the
    // one before it, which may have the same address, started earlier.
    async open(url) {
        const before = await this.evaluate('performance.timeOrigin');
        await this.engine.navigate(url);
        await this.waitFor('[document.readyState, performance.timeOrigin]', {
            until: ([state, origin]) => state === 'complete' && origin !== before, what: `${url} to load`,
        });
    }

    async evaluate(expression) {
        return JSON.parse(await this.engine.evaluate(`Promise.resolve(${expression}).then((value) => JSON.stringify(value) ?? "null")`));
    }

    waitFor(expression, { until = (value) => value === true, what = expression, timeout = patience } = {}) {
        return poll(() => this.evaluate(expression), until, what, timeout);
    }

    async click(selector) {
        // Into view as a person scrolls it, unless it would stay at the
        // screen's very edge, where a click may miss it; and clicked once
        // it stands still, the page's own scrolling done.
        const [x, y] = await this.waitFor(`(async () => {
            const element = document.querySelector(${JSON.stringify(selector)});
            if (element === null) {
                throw new Error(${JSON.stringify(`no element ${selector}`)});
            }
            element.scrollIntoView({ block: 'nearest' });
            if (element.getBoundingClientRect().bottom > innerHeight) {
                element.scrollIntoView({ block: 'center' });
            }
            const centre = () => {
                const box = element.getBoundingClientRect();
                return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
            };
            const before = centre();
            await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
            const after = centre();
            return before[0] === after[0] && before[1] === after[1] ? after : null;
        })()`, { until: (centre) => centre !== null, what: `${selector} to stand still` });
        await this.engine.clickAt(x, y);
    }

    type(text) {
        return this.engine.keys(Array.from(text, (character) => [characterKey(character)]));
    }

    // A key, or a chord of names joined by '+' (Ctrl+Backspace, Shift+F10,
    // Ctrl+Shift+m), the last of them a key or a letter.
    press(key) {
        // A letter with Shift held is the capital, as a keyboard gives it.
        const names = key.split('+');
        const letter = (name) => (names.includes('Shift') ? name.toUpperCase() : name.toLowerCase());
        const chord = names.map((name) => namedKeys[name] ?? (/^[a-z]$/i.test(name) ? letterKey(letter(name)) : undefined));
        if (chord.includes(undefined)) {
            throw new Error(`no key ${key}`);
        }
        return this.engine.keys([chord]);
    }

    paste(text) {
        return this.evaluate(`(() => {
            // Firefox takes no data from a DataTransfer given to the event, only the empty one.
            const paste = new ClipboardEvent('paste', { clipboardData: new DataTransfer(), bubbles: true, cancelable: true });
            paste.clipboardData.setData('text/plain', ${JSON.stringify(text)});
            document.activeElement.dispatchEvent(paste);
        })()`);
    }

    async screenshot(file) {
        writeFileSync(file, Buffer.from(await this.engine.screenshot(), 'base64'));
    }

    // Closes the browser as a user would, or kills it if it cannot.
    async close() {
        await this.engine.quit().catch(() => this.started.kill());
        await ended(this.started, this.profile);
    }
}

// A drag of the mouse with its left button down across the element, from
// and to points given as fractions of its width and height: [0.5, 0.5] is
// its centre.
Browser.prototype.drag = async function drag(selector, from, to) {
    const [box] = await this.evaluate(`[document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect()]
        .map(({ x, y, width, height }) => ({ x, y, width, height }))`);
    const at = ([fx, fy]) => [Math.round(box.x + fx * box.width), Math.round(box.y + fy * box.height)];
    await this.engine.dragAt(at(from), at(to));
};

// The mouse moved to a point of the page, as to hover there.
Browser.prototype.moveTo = function moveTo(x, y) {
    return this.engine.moveTo(Math.round(x), Math.round(y));
};

// Text sent a character at a time, `gap` milliseconds apart, in one of the
// ways of sendText above (where the engine has them: Chromium).
Browser.prototype.sendText = async function sendText(text, how, gap) {
    for (const character of text) {
        await this.engine.sendText(character, how);
        await new Promise((resolve) => setTimeout(resolve, gap));
    }
};
Browser.prototype.sendsText = function sendsText() {
    return this.engine.sendText !== undefined;
};

// Whether the engine can be told that the system prefers a light or a dark
// scheme (Chromium), and the telling.
Browser.prototype.emulatesColorScheme = function emulatesColorScheme() {
    return this.engine.colorScheme !== undefined;
};
Browser.prototype.colorScheme = function colorScheme(scheme) {
    return this.engine.colorScheme(scheme);
};
