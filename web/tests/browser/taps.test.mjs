// SPDX-License-Identifier: GPL-3.0-or-later
// A child who cannot drag plays with taps: a whole problem of each difficulty with a finger on a
// phone and a tablet, nothing moving between a touch and its lift, and a fruit let go over a
// placed fruit glides back where its drag began.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Player, playByTaps } from './player.mjs';
import { answerRowText } from './answer_row.mjs';
import { brokenInvariants, useSite } from './site.mjs';

const site = useSite();

/** @type {{name: string, difficulty: 'easy' | 'normal' | 'hard', remainder: boolean, screen: import('./browser.mjs').Screen}[]} */
const kGames = [
    { name: 'an easy game on a phone on its side', difficulty: 'easy', remainder: false, screen: { width: 844, height: 390, scale: 3, mobile: true, touch: true } },
    { name: 'a normal game with a remainder on a tablet', difficulty: 'normal', remainder: true, screen: { width: 1024, height: 768, scale: 2, mobile: true, touch: true } },
    { name: 'a hard game on a phone on its side', difficulty: 'hard', remainder: true, screen: { width: 844, height: 390, scale: 3, mobile: true, touch: true } },
];

const kSeed = Number(process.env.POTERIN_WEB_SEED ?? Math.floor(Math.random() * 2 ** 31));

describe(`taps alone (seed ${kSeed})`, () => {
    for (const game of kGames) {
        test(game.name, { timeout: 240_000 }, async () => {
            const browser = site.browser;
            browser.errors.length = 0;
            await browser.open(`${site.url}?seed=${kSeed}`, game.screen);
            const state = await playByTaps(new Player(browser, 'touch'), game.difficulty, game.remainder);
            const fruit = state.fruit;
            const divisor = state.divisor;
            const remainder = fruit % divisor;
            const tens = fruit >= 10 ? String(Math.floor(fruit / 10)) : '_';
            const rest = game.remainder || remainder > 0 ? `あまり ${remainder}` : '_ _';
            assert.equal(await answerRowText(browser),
                         `${tens} ${fruit % 10} ÷ ${divisor} ＝ ${Math.floor(fruit / divisor)} ${rest}`);
            assert.deepEqual(browser.errors, []);
            assert.equal(await brokenInvariants(browser), '');
        });
    }
});

describe('what a finger does on a phone', () => {
    /** @type {{name: string, slide: number, holdMs: number, lifts: boolean}[]} */
    const kTouches = [
        { name: 'a quick still touch is a tap', slide: 0, holdMs: 0, lifts: true },
        { name: 'a touch that wobbles 8 CSS px is still a tap', slide: 8, holdMs: 0, lifts: true },
        { name: 'a touch that slides 14 CSS px is a drag', slide: 14, holdMs: 0, lifts: false },
        { name: 'a touch held 700 ms is no tap', slide: 0, holdMs: 700, lifts: false },
    ];
    for (const touch of kTouches) {
        test(touch.name, { timeout: 60_000 }, async () => {
            const browser = site.browser;
            browser.errors.length = 0;
            await browser.open(`${site.url}?seed=20101205`, { width: 844, height: 390, scale: 3, mobile: true, touch: true });
            const player = new Player(browser, 'touch');
            await player.click('Image72');
            const controls = await player.controls();
            const fruit = controls.find((c) => c.fruit > 0 && c.visible);
            assert.ok(fruit !== undefined);
            const at = await player.toPage(fruit.left + 40, fruit.top + 40);
            await browser.touch('touchStart', at.x, at.y);
            if (touch.slide > 0) await browser.touch('touchMove', at.x + touch.slide, at.y);
            if (touch.holdMs > 0) await new Promise((resolve) => setTimeout(resolve, touch.holdMs));
            await browser.touch('touchEnd', at.x + touch.slide, at.y);
            const focus = await browser.evaluate('poterin.module.focus()');
            assert.equal(focus.lifted >= 0, touch.lifts, JSON.stringify(focus));
            assert.deepEqual(browser.errors, []);
        });
    }
});

describe('a fruit let go over a placed fruit', () => {
    test('glides back where its drag began', { timeout: 120_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.open(`${site.url}?seed=20101205`, { width: 1264, height: 762 });
        const player = new Player(browser);
        // The first plate full, so that no free place of the open plate is in reach of it.
        const full = await player.play('easy', false, (state) => state.currentPlate === 2);
        assert.equal(full.currentPlate, 2);
        const controls = await player.controls();
        const plate = controls.find((c) => c.name === `sImage${full.divisor}1`);
        const onPlate = (/** @type {any} */ c) => plate !== undefined && c.left >= plate.left && c.left < plate.left + plate.width &&
                                                  c.top + 40 >= plate.top && c.top + 40 < plate.top + plate.height;
        const placed = controls.find((c) => c.fruit > 0 && c.visible && onPlate(c));
        assert.ok(placed !== undefined);
        const fruit = controls.find((c) => c.fruit > 0 && c.visible && !onPlate(c) && c.top < 300 && Math.abs(c.left - placed.left) > 60);
        assert.ok(placed !== undefined && fruit !== undefined);
        const index = controls.indexOf(fruit);
        // Each frame of the fruit's picture, from the drop on, as the page draws it.
        await browser.evaluate(`(() => {
            const element = document.querySelector('[data-name="${fruit.name}"]');
            window.glideSeen = [];
            const look = () => {
                if (poterin.glide.running) window.glideSeen.push(new DOMMatrix(getComputedStyle(element).transform).m41);
                requestAnimationFrame(look);
            };
            requestAnimationFrame(look);
        })()`);
        // The game holds a dragged fruit's corner 45 px up and left of the pointer.
        await player.drag({ x: fruit.left + 38, y: fruit.top + 40 }, { x: placed.left + 45, y: placed.top + 45 });
        const back = (await player.controls())[index];
        assert.deepEqual([back.left, back.top], [fruit.left, fruit.top], 'back where its drag began');
        assert.equal((await player.state()).placed, full.placed, 'nothing more placed');
        await browser.waitFor('!poterin.glide.running', 'the glide over');
        const seen = /** @type {number[]} */ (await browser.evaluate('window.glideSeen'));
        // Drawn on its way: somewhere between the placed fruit and where it began, then there.
        const between = seen.filter((x) => Math.min(placed.left, fruit.left) + 2 < x && x < Math.max(placed.left, fruit.left) - 2);
        assert.ok(between.length > 0, `no frame on the way: ${JSON.stringify(seen)}`);
        assert.equal(await browser.evaluate(`new DOMMatrix(getComputedStyle(document.querySelector('[data-name="${fruit.name}"]')).transform).m41`),
                     fruit.left, 'drawn where it lies once the glide is over');
        assert.deepEqual(browser.errors, []);
        assert.equal(await brokenInvariants(browser), '');
    });
});
