// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games in the browser, played with real mouse and touch events: every difficulty, with and
// without a remainder. The answer must be right on the page, in the labels' text, and on the
// screen, in the pixels of a screenshot; and the page says nothing wrong on the console meanwhile.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Player } from './player.mjs';
import { answerRowText, readAnswerRow } from './answer_row.mjs';
import { brokenInvariants, useSite } from './site.mjs';

const site = useSite();

/** @type {{name: string, difficulty: 'easy' | 'normal' | 'hard', remainder: boolean, by: 'mouse' | 'touch', screen: import('./browser.mjs').Screen}[]} */
const kGames = [
    { name: 'an easy game without a remainder, by mouse', difficulty: 'easy', remainder: false, by: 'mouse', screen: { width: 1264, height: 762 } },
    { name: 'a normal game with a remainder, by mouse', difficulty: 'normal', remainder: true, by: 'mouse', screen: { width: 1366, height: 768 } },
    { name: 'a hard game with a remainder, by mouse', difficulty: 'hard', remainder: true, by: 'mouse', screen: { width: 1264, height: 762, scale: 2 } },
    { name: 'a hard game without a remainder, by mouse', difficulty: 'hard', remainder: false, by: 'mouse', screen: { width: 1280, height: 800 } },
    { name: 'a normal game with a remainder, by touch on a phone', difficulty: 'normal', remainder: true, by: 'touch', screen: { width: 844, height: 390, scale: 3, mobile: true, touch: true } },
];

// Each game's problems come from a seed, new every run unless POTERIN_WEB_SEED gives one; a game
// that fails names its seed, and POTERIN_WEB_SEED=<seed> plays it again.
const kSeed = Number(process.env.POTERIN_WEB_SEED ?? Math.floor(Math.random() * 2 ** 31));

describe(`whole games (seed ${kSeed})`, () => {
    for (const game of kGames) {
        test(game.name, { timeout: 240_000 }, async () => {
            const browser = site.browser;
            browser.errors.length = 0;
            await browser.open(`${site.url}?seed=${kSeed}`, game.screen);
            const player = new Player(browser, game.by);
            const state = await player.play(game.difficulty, game.remainder);

            // The arithmetic, from the problem played: N ÷ D ＝ N / D あまり N mod D, N's two
            // digits labels of their own. Fruit left over are always written; in remainder mode a
            // remainder of 0 is too.
            const fruit = state.fruit;
            const divisor = state.divisor;
            const remainder = fruit % divisor;
            const tens = fruit >= 10 ? String(Math.floor(fruit / 10)) : '_';
            const rest = game.remainder || remainder > 0 ? `あまり ${remainder}` : '_ _';
            assert.equal(await answerRowText(browser),
                         `${tens} ${fruit % 10} ÷ ${divisor} ＝ ${Math.floor(fruit / divisor)} ${rest}`);

            // And on the screen: each number of the row reads as itself, not as any other. The
            // stars are gone first, as they are from the desktop's screen.
            await browser.waitFor('!poterin.celebration.running', 'the celebration over');
            assert.ok(await browser.evaluate('poterin.celebration.drawn') > 0, 'stars burst at the answer');
            await browser.settled();
            const read = await readAnswerRow(browser, await browser.screenshot());
            assert.equal(read.quotient, Math.floor(fruit / divisor), 'the quotient on the screen');
            assert.equal(read.divisor, divisor, 'the divisor on the screen');
            if (game.remainder || remainder > 0) assert.equal(read.remainder, remainder, 'the remainder on the screen');
            // Every letter written is one the page's font subset kept.
            const missing = await browser.evaluate(`fetch('fonts/shown.txt').then((r) => r.text()).then((shown) =>
                [...document.querySelectorAll('.label')].flatMap((label) => [...label.textContent]).filter((c) => !shown.includes(c)))`);
            assert.deepEqual(missing, [], 'letters the font subset lacks');
            assert.deepEqual(browser.errors, []);
            assert.equal(await brokenInvariants(browser), '');
        });
    }
});
