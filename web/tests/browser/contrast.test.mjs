// The page's text against what it is drawn on, in a browser engine (ENGINE,
// see driver.mjs) whose system prefers a light scheme and one that prefers
// a dark one: every text that the page shows has a contrast of at least
// 4.5 : 1 (WCAG AA), in each of the states that colour text their own way:
// a program run with its source, a check with a case that differs, a
// program stepped through with its values changed, the manual page, and a
// shared source whose compiler cannot be had. The site is a copy in which
// a case of caseconv expects another screen, and the compiler is gone.
import assert from 'node:assert/strict';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { addressOf } from '../../site/change/address.js';
import { encodeSource } from '../../site/change/share.js';
import {
    editorView, engine, openSite, programButton, settled, shown, skip,
} from './fixture.mjs';

const least = 4.5;

// Each text of the page that shows, with its colour and the colour behind
// it, composed from the backgrounds of the elements it is drawn on, and
// their contrast; the terminal draws its rows over its viewport, which is
// not one of theirs. Text of a control that is disabled, which WCAG leaves
// out, and text drawn in a transparent colour (the terminal's rows for a
// screen reader) are left out. Gives the texts below `least`.
const lowContrast = `(() => {
    const parse = (colour) => {
        const [r, g, b, a = 1] = (colour.match(/[\\d.]+/g) ?? [0, 0, 0, 0]).map(Number);
        return colour === 'transparent' ? [0, 0, 0, 0] : [r, g, b, a];
    };
    const over = ([r, g, b, a], [R, G, B]) => [r * a + R * (1 - a), g * a + G * (1 - a), b * a + B * (1 - a)];
    const luminance = (rgb) => {
        const [r, g, b] = rgb.map((value) => {
            const c = value / 255;
            return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const layers = (element) => {
        const chain = [];
        for (let at = element; at !== null; at = at.parentElement) {
            chain.push(at);
        }
        return chain;
    };
    const texts = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
        if (node.data.trim() !== '' && node.parentElement.tagName !== 'OPTION') {
            texts.push([node.parentElement, node.data.trim()]);
        }
    }
    for (const select of document.querySelectorAll('select')) {
        texts.push([select, select.selectedOptions[0]?.textContent ?? '']);
    }
    const low = [];
    const seen = new Set();
    for (const [element, text] of texts) {
        const style = getComputedStyle(element);
        if (element.getClientRects().length === 0 || style.visibility !== 'visible' || element.closest(':disabled') !== null) {
            continue;
        }
        const chain = layers(element);
        const opacity = chain.reduce((product, at) => product * Number(getComputedStyle(at).opacity), 1);
        const [r, g, b, a] = parse(style.color);
        if (a * opacity === 0) {
            continue;
        }
        let behind = [255, 255, 255];
        for (const at of chain.reverse()) {
            behind = over(parse(getComputedStyle(at).backgroundColor), behind);
        }
        const front = over([r, g, b, a * opacity], behind);
        const [light, dark] = [luminance(front), luminance(behind)].sort((x, y) => y - x);
        const ratio = (light + 0.05) / (dark + 0.05);
        const key = [style.color, String(behind), element.className].join(' ');
        if (ratio < ${least} && !seen.has(key)) {
            seen.add(key);
            low.push({ text: text.slice(0, 40), where: element.tagName + '.' + element.className, colour: style.color,
                behind: behind.map(Math.round).join(','), ratio: Math.round(ratio * 100) / 100 });
        }
    }
    return low;
})()`;

for (const scheme of ['light', 'dark']) {
    describe(`the page's text in a ${scheme} scheme in ${engine}`, { skip }, () => {
        let browser;
        let server;
        let close;
        before(async () => {
            let folder;
            ({ browser, server, folder, close } = await openSite({ copy: true, window: { width: 1280, height: 800, colorScheme: scheme } }));
            rmSync(join(folder, 'compiler'), { recursive: true });
            const casesFile = join(folder, 'cases', 'caseconv.json');
            const cases = JSON.parse(readFileSync(casesFile, 'utf8'));
            cases[0].output = Buffer.from(`${Buffer.from(cases[0].output, 'base64')}one line more\n`).toString('base64');
            writeFileSync(casesFile, JSON.stringify(cases));
            await browser.open(`${server.url}#caseconv`);
            await settled(browser, 0, ['reading']);
        });
        after(() => close?.());

        const isScheme = `matchMedia('(prefers-color-scheme: dark)').matches === ${scheme === 'dark'}`;
        const noneLow = async (what) => assert.deepEqual(await browser.evaluate(lowContrast), [], what);

        test('the page is in the scheme that the system prefers', async () => {
            assert.ok(await browser.evaluate(isScheme));
        });

        test('a program run, with its source and the page around it', async () => {
            await noneLow('the page');
        });

        test('a check with a case that differs, its first differing line marked', async () => {
            await browser.click('#check');
            await browser.waitFor(`document.querySelector('#check-results .first-difference') !== null
                && document.getElementById('status').dataset.state === 'checked'`, { what: 'the check to end' });
            await noneLow('the check');
        });

        test('a program stepped through, its line marked and its values changed', async () => {
            const { run } = await browser.evaluate(shown);
            await browser.click(programButton('bubbleshrink'));
            await settled(browser, run, ['ended']);
            await browser.click('#step');
            for (let steps = 0; !await browser.evaluate(`document.querySelector('#frames [data-changed="true"]') !== null`); ++steps) {
                assert.ok(steps < 40, 'no value changed in 40 steps');
                const pauses = await browser.evaluate(`Number(document.getElementById('variables').dataset.pauses)`);
                await browser.press('F10');
                await browser.waitFor(`Number(document.getElementById('variables').dataset.pauses) > ${pauses}`, { what: 'the next pause' });
            }
            await browser.waitFor(`document.querySelector('#editor .cm-pausedLine') !== null`, { what: 'the line marked' });
            await noneLow('the stepping');
            await browser.click('#stop');
        });

        test('the manual page', async () => {
            await browser.click('#manual-tab');
            await browser.waitFor(`document.getElementById('manual').textContent.startsWith('BUBBLESHRINK')`);
            await noneLow('the manual page');
            await browser.click('#source-tab');
        });

        test('a shared source, and the word that its compiler cannot be had', async () => {
            const text = await browser.evaluate(`${editorView}.then((view) => view.state.doc.toString())`);
            await browser.open('about:blank');
            await browser.open(`${server.url}${addressOf('bubbleshrink', await encodeSource(`// mine\n${text}`))}`);
            await browser.waitFor(`!document.getElementById('shared').hidden
                && document.getElementById('status').textContent.startsWith('The compiler could not be fetched')`,
            { what: 'the shared source, not compiled' });
            await noneLow('the shared source');
        });
    });
}
