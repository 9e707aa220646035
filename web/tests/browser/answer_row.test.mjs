// SPDX-License-Identifier: GPL-3.0-or-later
// The answer row on the screen in English: "19 ÷ 5 = 3 r 4" with each word as far from the number
// before it as from the number after it, "r" as far as "=", and every English word inside the
// stage's edges.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { answerRowInk } from './answer_row.mjs';
import { Player } from './player.mjs';
import { useSite } from './site.mjs';

const site = useSite();

describe('the answer row in English', () => {
    test('has even gaps around its words', { timeout: 240_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        // A problem with a quotient and a remainder of one digit each, as every problem has.
        await browser.open(`${site.url}?seed=20101205&lang=en`, { width: 1264, height: 762 });
        const player = new Player(browser);
        await player.play('hard', true);
        const ink = await answerRowInk(browser, player);
        // 1, 9, ÷, the divisor, =, the quotient, r, the remainder.
        assert.equal(ink.length, 8, JSON.stringify(ink));
        /** @param {number} run */
        const gap = (run) => ink[run + 1].left - ink[run].right - 1;
        for (const [word, run] of /** @type {[string, number][]} */ ([['=', 4], ['r', 6]])) {
            assert.ok(Math.abs(gap(run - 1) - gap(run)) <= 2, `${word} stands off the middle: ${gap(run - 1)} and ${gap(run)} pixels`);
        }
        assert.ok(Math.abs(gap(4) - gap(6)) <= 2, `= and r keep different gaps: ${gap(4)} and ${gap(6)} pixels`);
        assert.deepEqual(browser.errors, []);
    });

    // On the laptop's screen, where the stage fills the page from top to bottom.
    test('keeps every word 2 pixels inside the stage', { timeout: 120_000 }, async () => {
        const browser = site.browser;
        await browser.open(`${site.url}?lang=en`, { width: 1366, height: 768 });
        const ends = await browser.evaluate(`(() => {
            const stage = poterin.stage.element.getBoundingClientRect();
            return [...document.querySelectorAll('.label')].filter((label) => label.textContent !== '').map((label) => {
                const box = label.getBoundingClientRect();
                return [label.textContent, (box.right - stage.left) / poterin.stage.scale, (box.bottom - stage.top) / poterin.stage.scale];
            });
        })()`);
        // Scaled to the page and back, a stage pixel comes out a hair off.
        const kHair = 0.01;
        for (const [text, right, bottom] of ends) {
            assert.ok(right <= 1264 - 2 + kHair, `${text} reaches ${right} across`);
            assert.ok(bottom <= 762 - 2 + kHair, `${text} reaches ${bottom} down`);
        }
    });
});
