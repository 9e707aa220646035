// SPDX-License-Identifier: GPL-3.0-or-later
// The stage on screens of every shape: scaled evenly to fit and centred on the background, its
// pictures sharp on a high-density screen, the pointer landing where it is seen to land however
// the stage is scaled, a release outside the stage, and the sound switch kept between visits.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Player } from './player.mjs';
import { brokenInvariants, useSite } from './site.mjs';

const site = useSite();

/** @type {{name: string, screen: import('./browser.mjs').Screen, by: 'mouse' | 'touch'}[]} */
const kScreens = [
    { name: 'the size the game was laid out for', screen: { width: 1264, height: 762 }, by: 'mouse' },
    { name: 'a school laptop, 1366 × 768', screen: { width: 1366, height: 768 }, by: 'mouse' },
    { name: 'a phone on its side, 844 × 390', screen: { width: 844, height: 390, scale: 3, mobile: true, touch: true }, by: 'touch' },
    { name: 'a high-density screen at twice the pixels', screen: { width: 1264, height: 762, scale: 2 }, by: 'mouse' },
    { name: 'a tall window', screen: { width: 700, height: 1000 }, by: 'mouse' },
];

describe('the stage fits the screen', () => {
    for (const { name, screen, by } of kScreens) {
        test(name, { timeout: 120_000 }, async () => {
            const browser = site.browser;
            browser.errors.length = 0;
            // Each screen a first visit: the site's server lets the browser keep what it fetched,
            // and a browser may draw a sharper picture it already has on any screen.
            await browser.client.Network.clearBrowserCache();
            await browser.open(site.url, screen);
            await browser.settled();
            const box = await browser.evaluate(`(() => {
                const box = poterin.stage.element.getBoundingClientRect();
                return { left: box.left, top: box.top, width: box.width, height: box.height,
                         scroll: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth };
            })()`);
            // Evenly scaled: as large as fits, the whole stage in sight, the rest shared out equally.
            const scale = Math.min(screen.width / 1264, screen.height / 762);
            assert.ok(Math.abs(box.width - 1264 * scale) < 0.5 && Math.abs(box.height - 762 * scale) < 0.5, JSON.stringify(box));
            assert.ok(Math.abs(box.left - (screen.width - box.width) / 2) < 0.5, `centred across: ${JSON.stringify(box)}`);
            assert.ok(Math.abs(box.top - (screen.height - box.height) / 2) < 0.5, `centred down: ${JSON.stringify(box)}`);
            assert.equal(box.scroll, false, 'nothing to scroll');

            // The letterbox and the stage's empty parts are the window's midnight blue.
            const shot = await browser.screenshot();
            const ratio = screen.scale ?? 1;
            const corners = [[1, 1], [shot.width - 2, shot.height - 2],
                             [Math.floor((box.left + 600 * scale) * ratio), Math.floor((box.top + 600 * scale) * ratio)]];
            for (const [x, y] of corners) assert.deepEqual(shot.pixel(x, y), [25, 25, 112], `the background at ${x}, ${y}`);

            // The pictures drawn at the screen's density.
            const sources = await browser.evaluate(`[...document.querySelectorAll('img.control[src]:not([hidden])')].map((image) => image.currentSrc)`);
            assert.ok(sources.length > 0);
            for (const source of sources) assert.equal(source.endsWith('@2x.webp'), ratio > 1, source);

            // The pointer lands where it is seen: a click on the easy picture, wherever the scale
            // puts it, starts an easy problem.
            const player = new Player(browser, by);
            await player.click('Image72');
            const state = await player.state();
            assert.ok([3, 4, 5, 6].includes(state.divisor), JSON.stringify(state));
            assert.deepEqual(browser.errors, []);
        });
    }
});

describe('the pointer', () => {
    /** @type {{name: string, to: (box: {left: number, top: number, width: number, height: number}, screen: {width: number, height: number}) => {x: number, y: number}}[]} */
    const kOutside = [
        { name: 'let go in the letterbox beside the stage', to: (box) => ({ x: box.left / 2, y: box.top + box.height / 2 }) },
        { name: 'let go past the bottom right corner of the page', to: (_, screen) => ({ x: screen.width + 200, y: screen.height + 200 }) },
        { name: 'let go past the top left corner of the page', to: () => ({ x: -300, y: -300 }) },
    ];
    for (const { name, to } of kOutside) {
        test(`a fruit ${name} comes back on the stage, free to drag`, { timeout: 120_000 }, async () => {
            const browser = site.browser;
            browser.errors.length = 0;
            const screen = { width: 1366, height: 768 };
            await browser.open(site.url, screen);
            const player = new Player(browser);
            await player.click('Image73');
            const fruit = (await player.controls()).find((c) => c.fruit > 0 && c.visible);
            assert.ok(fruit !== undefined);
            const box = await browser.evaluate(`(() => { const b = poterin.stage.element.getBoundingClientRect(); return { left: b.left, top: b.top, width: b.width, height: b.height }; })()`);
            const from = await player.toPage(fruit.left + 38, fruit.top + 40);
            const end = to(box, screen);
            await browser.mouse('mouseMoved', from.x, from.y);
            await browser.mouse('mousePressed', from.x, from.y);
            for (let step = 1; step <= 5; ++step) {
                await browser.mouse('mouseMoved', from.x + (end.x - from.x) * step / 5, from.y + (end.y - from.y) * step / 5, { button: 'left', buttons: 1 });
            }
            await browser.mouse('mouseReleased', end.x, end.y);
            const state = await player.state();
            assert.equal(state.dragging, 0, 'the release outside reached the game');
            assert.equal(await brokenInvariants(browser), '');
            const moved = (await player.controls()).find((c) => c.name === fruit.name);
            assert.ok(moved !== undefined && moved.visible);
            assert.ok(moved.left >= 0 && moved.top >= 0 && moved.left + 80 <= 1264 && moved.top + 80 <= 762,
                      `inside the stage: ${moved.left}, ${moved.top}`);
            assert.deepEqual(browser.errors, []);
        });
    }
});

describe('the sound switch', () => {
    test('is kept for the next visit, and the sounds are decoded once a gesture allows', { timeout: 120_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.open(site.url, { width: 1264, height: 762 });
        await browser.evaluate('localStorage.clear()');
        await browser.open(site.url, { width: 1264, height: 762 });
        const player = new Player(browser);
        assert.equal((await player.state()).muted, false);
        await player.click('Speaker');
        assert.equal((await player.state()).muted, true);
        assert.equal(await browser.evaluate('poterin.sounds.ready()'), true, 'every sound decoded after the first click');

        await browser.open(site.url, { width: 1264, height: 762 });
        assert.equal((await player.state()).muted, true, 'still off after a reload');
        assert.equal((await player.control('Speaker')).picture, 'speaker-off');
        await player.click('Speaker');
        await browser.open(site.url, { width: 1264, height: 762 });
        assert.equal((await player.state()).muted, false, 'on again after a reload');
        assert.deepEqual(browser.errors, []);
    });
});
