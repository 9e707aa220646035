// SPDX-License-Identifier: GPL-3.0-or-later
// The start screen is in the page itself, shown before the game has loaded: a child who clicks on
// it at once is not lost, it looks the same before and after the game takes it over, and it speaks
// the language the game will. The module is held back for each test (its poterin.wasm paused in
// the browser's network) until the test lets it come.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Player } from './player.mjs';
import { useSite } from './site.mjs';

/** @typedef {import('./browser.mjs').Browser} Browser */

const site = useSite();
const kScreen = { width: 1264, height: 762 };
const kLoadedPictures = `[...document.images].every((image) => image.hidden || !image.src || (image.complete && image.naturalWidth > 0))`;
/** The start screen shown, with every picture it shows, and the game not yet there. */
const kShown = `document.querySelector('#stage > .control') !== null && ${kLoadedPictures}`;

/**
 * Opens the page, from a cold cache and without the service worker, with the module held back
 * until the returned function lets it come; resolves once the start screen shows.
 * @param {Browser} browser @param {string} query @returns {Promise<() => Promise<void>>}
 */
async function openHeld(browser, query = '', screen = kScreen) {
    const { Fetch, Network } = browser.client;
    // No cache of any kind, the renderer's own in memory too, could hand the module over unasked.
    await Network.setBypassServiceWorker({ bypass: true });
    await Network.setCacheDisabled({ cacheDisabled: true });
    /** @type {string[]} */
    const held = [];
    let letGo = false;
    const paused = Fetch.requestPaused((/** @type {{requestId: string}} */ { requestId }) => {
        if (letGo) void Fetch.continueRequest({ requestId });
        else held.push(requestId);
    });
    await Fetch.enable({ patterns: [{ urlPattern: '*poterin.wasm', requestStage: 'Request' }] });
    await browser.open(site.url + query, screen, kShown);
    assert.notEqual(await browser.evaluate('document.body.dataset.ready'), 'true', 'the module came too early');
    return async () => {
        letGo = true;
        await Promise.all(held.map((requestId) => Fetch.continueRequest({ requestId })));
        await browser.waitFor('document.body?.dataset.ready === "true"', 'the game taking the screen over');
        paused();
        await Fetch.disable();
        await Network.setCacheDisabled({ cacheDisabled: false });
    };
}

/** The middle of a control's element on the page. @param {Browser} browser @param {string} name */
function middleOf(browser, name) {
    return browser.evaluate(`(() => {
        const box = document.getElementById('control-${name}').getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    })()`);
}

/**
 * What the start screen's controls show, in the page's order: enough to tell a word, a picture or
 * a face apart. The controls hidden on the start screen are the game's to make. A picture drawn
 * from the sheet is named by the file it was copied from, which replaces it once that is loaded.
 */
const kShowing = `(() => {
    const sheet = JSON.parse(document.getElementById('picture-sheet')?.textContent ?? 'null');
    const picture = (element) => {
        const src = element.getAttribute('src');
        if (sheet === null || src !== \`pictures/\${sheet.name}.webp\`) return src;
        const [left, top] = element.style.objectPosition.split(' ').map((offset) => -parseFloat(offset));
        const found = Object.entries(sheet.pictures).find(([, at]) => at[0] === left && at[1] === top);
        return found === undefined ? src : \`pictures/\${found[0]}.webp\`;
    };
    return { language: document.documentElement.lang, controls: [...document.querySelectorAll('#stage > .control:not([hidden])')].map((element) => ({
        id: element.id, text: element.textContent, title: element.title,
        src: picture(element), font: element.style.fontFamily, box: JSON.stringify(element.getBoundingClientRect()),
    })) };
})()`;

describe('clicks on the start screen before the game has loaded', () => {
    const cases = [
        {
            name: 'a click on a difficulty picture starts a problem',
            clicks: ['Image72'],
            /** @param {Player} player */
            check: async (player) => {
                const fruit = (await player.controls()).filter((control) => control.fruit > 0 && control.visible);
                assert.ok(fruit.length > 0, 'no fruit on the stage: no problem started');
            },
        },
        {
            name: 'the speaker clicked twice is played once, as the last click on it',
            clicks: ['Speaker', 'Speaker'],
            /** @param {Player} player */
            check: async (player) => assert.equal(await player.browser.evaluate('poterin.module.muted()'), true),
        },
    ];
    for (const { name, clicks, check } of cases) {
        test(name, { timeout: 90_000 }, async () => {
            const browser = site.browser;
            browser.errors.length = 0;
            try {
                const letGo = await openHeld(browser);
                for (const control of clicks) {
                    const at = await middleOf(browser, control);
                    await browser.mouse('mouseMoved', at.x, at.y);
                    await browser.mouse('mousePressed', at.x, at.y);
                    await browser.mouse('mouseReleased', at.x, at.y);
                }
                assert.notEqual(await browser.evaluate('document.body.dataset.ready'), 'true', 'the module came before the clicks');
                await letGo();
                await check(new Player(browser));
                assert.deepEqual(browser.errors, []);
            } finally {
                // The sound turned off, and the first problem shown, are kept for the next visit.
                await browser.evaluate('localStorage.clear()');
            }
        });
    }
});

test('the start screen looks the same before and after the game takes it over', { timeout: 90_000 }, async () => {
    const browser = site.browser;
    // A window of another shape than the stage's: the stage is scaled to fit and letterboxed.
    const letGo = await openHeld(browser, '', { width: 1000, height: 720 });
    await browser.settled();
    // Drawn before the game, from the one sheet: no picture of its own but a face with words in
    // another language than the first, which has a folder of its own.
    const ownFiles = await browser.evaluate(`(() => {
        const sheet = JSON.parse(document.getElementById('picture-sheet').textContent).name;
        return [...document.querySelectorAll('#stage > img.control[src]:not([hidden])')].map((image) => image.getAttribute('src'))
            .filter((src) => src !== \`pictures/\${sheet}.webp\` && !src.startsWith(\`pictures/\${document.documentElement.lang}/\`));
    })()`);
    assert.deepEqual(ownFiles, [], 'pictures drawn from their own files before the game');
    const before = await browser.screenshot();
    await letGo();
    await browser.settled();
    const after = await browser.screenshot();
    let differing = 0;
    for (let y = 0; y < before.height; ++y) {
        for (let x = 0; x < before.width; ++x) {
            if (before.pixel(x, y).some((channel, c) => channel !== after.pixel(x, y)[c])) ++differing;
        }
    }
    assert.equal(differing, 0, `${differing} pixels differ`);
});

describe('the start screen shows what the game will, in its language', () => {
    /** @type {{name: string, query?: string, kept?: Record<string, string>}[]} */
    const cases = [
        { name: 'the browser\'s own language, Japanese' },
        ...['en', 'de', 'es', 'fr', 'ko', 'pt-BR', 'zh-Hans'].map((language) => ({ name: `?lang=${language}`, query: `?lang=${language}` })),
        { name: 'the language the grown-up kept', kept: { 'poterin.settings': 'lang=fr' } },
        { name: 'a link\'s language over the kept one', query: '?lang=de', kept: { 'poterin.settings': 'lang=fr' } },
        { name: 'the sound kept off, in Korean', query: '?lang=ko', kept: { 'poterin.sound.muted': 'true' } },
    ];
    for (const { name, query = '', kept } of cases) {
        test(name, { timeout: 90_000 }, async () => {
            const browser = site.browser;
            if (kept !== undefined) {
                await browser.open(site.url, kScreen);
                for (const [key, value] of Object.entries(kept)) {
                    await browser.evaluate(`localStorage.setItem(${JSON.stringify(key)}, ${JSON.stringify(value)})`);
                }
            }
            try {
                const letGo = await openHeld(browser, query);
                await browser.waitFor('document.fonts.status === "loaded"');
                const before = await browser.evaluate(kShowing);
                await letGo();
                await browser.settled();
                assert.deepEqual(before, await browser.evaluate(kShowing));
            } finally {
                if (kept !== undefined) await browser.evaluate('localStorage.clear()');
            }
        });
    }
});
