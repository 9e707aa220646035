// SPDX-License-Identifier: GPL-3.0-or-later
// A phone held upright would show the game as a thin strip with targets too small for a finger:
// it shows a picture asking to turn the phone, with a line in the child's language, and the game
// once it is turned; a larger screen held upright shows the game.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { useSite } from './site.mjs';

const site = useSite();

/** @type {{name: string, screen: import('./browser.mjs').Screen, query: string, turn: string | null}[]} */
const kCases = [
    { name: 'a phone held upright, 390 × 844, asks to turn it', query: '', turn: 'よこに してね',
      screen: { width: 390, height: 844, scale: 3, mobile: true, touch: true } },
    { name: 'the same phone in English asks in English', query: '?lang=en', turn: 'Turn your phone sideways',
      screen: { width: 390, height: 844, scale: 3, mobile: true, touch: true } },
    { name: 'the phone turned, 844 × 390, shows the game', query: '', turn: null,
      screen: { width: 844, height: 390, scale: 3, mobile: true, touch: true } },
    { name: 'a tablet held upright, 768 × 1024, shows the game', query: '', turn: null,
      screen: { width: 768, height: 1024, scale: 2, mobile: true, touch: true } },
];

describe('a phone held upright', () => {
    for (const { name, screen, query, turn } of kCases) {
        test(name, { timeout: 120_000 }, async () => {
            const browser = site.browser;
            browser.errors.length = 0;
            await browser.open(`${site.url}${query}`, screen);
            await browser.settled();
            const seen = await browser.evaluate(`(() => {
                const shown = (element) => element !== null && element.getClientRects().length > 0;
                const picture = document.querySelector('#turn img');
                const stage = document.getElementById('stage');
                const box = picture.getBoundingClientRect();
                return {
                    turn: shown(document.getElementById('turn')) ? document.querySelector('#turn p').textContent : null,
                    picture: shown(picture) && picture.complete && picture.naturalWidth > 0
                        && box.left >= 0 && box.right <= innerWidth && box.top >= 0 && box.bottom <= innerHeight,
                    stage: shown(stage) && stage.getBoundingClientRect().width > 0,
                };
            })()`);
            assert.equal(seen.turn, turn);
            assert.equal(seen.picture, turn !== null, 'the picture shows, whole, with its line');
            assert.equal(seen.stage, turn === null, 'the game shows instead');
            assert.deepEqual(browser.errors, []);
        });
    }

    test('shows the game, fitted, once the phone is turned', { timeout: 120_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.open(`${site.url}?seed=390`, { width: 390, height: 844, scale: 3, mobile: true, touch: true });
        await browser.client.Emulation.setDeviceMetricsOverride({ width: 844, height: 390, deviceScaleFactor: 3, mobile: true });
        await browser.waitFor(`document.getElementById('turn').getClientRects().length === 0`, 'the picture gone');
        // The stage fills the turned screen's height, as it does when the page opens turned.
        await browser.waitFor(`Math.abs(poterin.stage.element.getBoundingClientRect().height - 390) < 1`, 'the stage fitted');
        assert.deepEqual(browser.errors, []);
    });
});
