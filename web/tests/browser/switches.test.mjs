// SPDX-License-Identifier: GPL-3.0-or-later
// A child with switches plays a whole problem: with one switch the ring steps on by itself and the
// switch chooses (Space, Enter, any mouse button or a tap anywhere); with two, Space steps and
// Enter chooses. The link asks for scanning, as a teacher's class link does.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { answerRowText } from './answer_row.mjs';
import { brokenInvariants, useSite } from './site.mjs';

const site = useSite();

/** @typedef {import('./browser.mjs').Browser} Browser */

const kKeys = Object.freeze({
    enter: { key: 'Enter', code: 'Enter', keyCode: 13, text: '\r' },
    space: { key: ' ', code: 'Space', keyCode: 32, text: ' ' },
});

/** A laptop with a touch screen: the switch may be a key, a mouse button or a finger. */
const kScreen = { width: 1366, height: 768, touch: true };

/**
 * What the ring is on: 'fruit' for a free fruit, 'lifted' while a fruit is lifted, else the
 * control's name, or null while there is no ring.
 * @param {Browser} browser @returns {Promise<string | null>}
 */
async function ringOn(browser) {
    return browser.evaluate(`(() => {
        const focus = poterin.module.focus();
        if (focus.lifted >= 0) return 'lifted';
        if (focus.ring < 0) return null;
        const control = poterin.actuator.controls()[focus.ring];
        return control.fruit > 0 ? 'fruit' : control.name;
    })()`);
}

/** @param {Browser} browser @param {string} what @param {string} expression */
async function waitUntil(browser, what, expression) {
    await browser.waitFor(expression, what);
}

/** How many free places the open plate has. @param {Browser} browser @returns {Promise<number>} */
async function freePlaces(browser) {
    const state = await browser.evaluate('poterin.module.state()');
    return state.divisor - state.filled;
}

/** The lifted fruit's place as drawn. @param {Browser} browser */
function liftedAt(browser) {
    return browser.evaluate('JSON.stringify(poterin.module.focus().lift ?? null)');
}

/**
 * The one switch, in turn each of the ways a child may have it.
 * @type {{name: string, press: (browser: Browser) => Promise<void>}[]}
 */
const kSwitches = [
    { name: 'Space', press: (browser) => browser.key(kKeys.space) },
    { name: 'Enter', press: (browser) => browser.key(kKeys.enter) },
    { name: 'the right mouse button', press: async (browser) => {
        await browser.mouse('mousePressed', 20, 700, { button: 'right', buttons: 2 });
        await browser.mouse('mouseReleased', 20, 700, { button: 'right' });
    } },
    { name: 'a tap anywhere', press: async (browser) => {
        await browser.touch('touchStart', 1300, 40);
        await browser.touch('touchEnd', 1300, 40);
    } },
];

describe('switch scanning', () => {
    test('one switch plays a whole problem while the ring steps by itself', { timeout: 240_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.open(`${site.url}?seed=20101205&scan=auto&scan-every=1`, kScreen);
        let presses = 0;
        const choose = async () => {
            const chooser = kSwitches[presses++ % kSwitches.length];
            await chooser.press(browser);
            return chooser.name;
        };
        // The timer brings the ring round to the easy picture, and the switch chooses it.
        await waitUntil(browser, 'the ring on the easy picture', `poterin.module.focus().ring === poterin.actuator.controls().findIndex((c) => c.name === 'Image72')`);
        await choose();
        let state = await browser.evaluate('poterin.module.state()');
        assert.equal(state.played, 0, 'the easy problem started');
        while (!state.answered) {
            assert.ok(presses < 4 * state.fruit, `no answer after ${presses} presses: ${JSON.stringify(state)}`);
            await waitUntil(browser, 'the ring on a free fruit', `(() => { const f = poterin.module.focus(); return f.lifted < 0 && f.ring >= 0 && poterin.actuator.controls()[f.ring].fruit > 0; })()`);
            let by = await choose();
            assert.equal(await ringOn(browser), 'lifted', `${by} lifts the fruit the ring is on`);
            // The ring steps by itself among the free places; the switch puts the fruit down.
            if (await freePlaces(browser) > 1) {
                const first = await liftedAt(browser);
                await waitUntil(browser, 'the lifted fruit stepping to the next place', `JSON.stringify(poterin.module.focus().lift ?? null) !== ${JSON.stringify(first)}`);
            }
            const placed = state.placed;
            by = await choose();
            state = await browser.evaluate('poterin.module.state()');
            assert.equal(state.placed, placed + 1, `${by} puts the fruit down`);
        }
        const rows = await answerRowText(browser);
        assert.match(rows, new RegExp(`\\(${state.divisor}\\) \\(＝\\) \\(${state.quotient}\\)`));
        assert.deepEqual(browser.errors, []);
        assert.equal(await brokenInvariants(browser), '');
    });

    test('two switches play a whole problem: Space steps and Enter chooses', { timeout: 240_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.open(`${site.url}?seed=20101205&scan=keys`, kScreen);
        for (let steps = 0; await ringOn(browser) !== 'Image73'; ++steps) {
            assert.ok(steps < 40, 'Space never brought the ring to the normal picture');
            await browser.key(kKeys.space);
        }
        // Nothing moves by itself.
        await sleep(2500);
        assert.equal(await ringOn(browser), 'Image73');
        await browser.key(kKeys.enter);
        let state = await browser.evaluate('poterin.module.state()');
        assert.equal(state.played, 1, 'the normal problem started');
        for (let fruit = 0; !state.answered; ++fruit) {
            assert.ok(fruit < state.fruit, `no answer after ${fruit} fruit`);
            assert.equal(await ringOn(browser), 'fruit');
            await browser.key(kKeys.enter);
            assert.equal(await ringOn(browser), 'lifted');
            if (await freePlaces(browser) > 1) {
                const first = await liftedAt(browser);
                await browser.key(kKeys.space);
                assert.notEqual(await liftedAt(browser), first, 'Space steps the lifted fruit to the next place');
            }
            const placed = state.placed;
            await browser.key(kKeys.enter);
            state = await browser.evaluate('poterin.module.state()');
            assert.equal(state.placed, placed + 1, 'Enter puts the fruit down');
        }
        assert.match(await answerRowText(browser), new RegExp(`\\(${state.divisor}\\) \\(＝\\) \\(${state.quotient}\\)`));
        assert.deepEqual(browser.errors, []);
        assert.equal(await brokenInvariants(browser), '');
    });
});
