// SPDX-License-Identifier: GPL-3.0-or-later
// A storm of random pointer events through the page: presses, drags, double clicks and releases
// with any button, on the controls and anywhere else, also outside the stage and the page, with
// the game's invariants checked after every event. A failure names its seed and the events up to
// it; POTERIN_WEB_STORM_SEED=<seed> replays it, POTERIN_WEB_STORM_EVENTS sets the length.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Player } from './player.mjs';
import { brokenInvariants, useSite } from './site.mjs';

const site = useSite();
const kEvents = Number(process.env.POTERIN_WEB_STORM_EVENTS ?? 3000);
const kSeed = Number(process.env.POTERIN_WEB_STORM_SEED ?? Math.floor(Math.random() * 2 ** 31));

/** A small seeded generator (mulberry32): the same seed, the same storm. @param {number} seed */
function generator(seed) {
    let a = seed >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

test(`${kEvents} random pointer events keep every invariant (seed ${kSeed})`, { timeout: 600_000 }, async () => {
    const browser = site.browser;
    browser.errors.length = 0;
    await browser.open(site.url, { width: 1366, height: 768 });
    const player = new Player(browser);
    const random = generator(kSeed);
    /** @param {number} n */
    const below = (n) => Math.floor(random() * n);
    /** @type {(['left', 1] | ['right', 2] | ['middle', 4])[]} */
    const kButtons = [['left', 1], ['left', 1], ['left', 1], ['right', 2], ['middle', 4]];
    let held = 0;
    /** @type {string[]} */
    const done = [];
    let controls = await player.controls();

    for (let n = 0; n < kEvents; ++n) {
        // Mostly on a shown control, where the game has something to say; else anywhere, the
        // letterbox and past the page's edges too.
        let at;
        const shown = controls.filter((c) => c.visible && c.kind !== 'label');
        if (random() < 0.6 && shown.length > 0) {
            const c = shown[below(shown.length)];
            at = await player.toPage(c.left + below(Math.max(1, c.width)), c.top + below(Math.max(1, c.height)));
        } else {
            at = { x: below(1366 + 400) - 200, y: below(768 + 400) - 200 };
        }
        const kind = random();
        const [button, bit] = kButtons[below(kButtons.length)];
        let event;
        if (kind < 0.45) {
            event = ['mouseMoved', at.x, at.y, { button: 'none', buttons: held }];
        } else if (kind < 0.75 && (held & bit) === 0) {
            held |= bit;
            event = ['mousePressed', at.x, at.y, { button, buttons: held, clickCount: random() < 0.15 ? 2 : 1 }];
        } else {
            held &= ~bit;
            event = ['mouseReleased', at.x, at.y, { button, buttons: held }];
        }
        done.push(JSON.stringify(event));
        await browser.mouse(.../** @type {[any, number, number, any]} */ (event));
        const broken = await brokenInvariants(browser);
        if (broken !== '' || browser.errors.length > 0) {
            assert.fail(`After event ${n + 1} of the storm with seed ${kSeed}: ${broken} ${browser.errors.join('\n')}\n` +
                        `The last events:\n${done.slice(-20).join('\n')}`);
        }
        if (n % 25 === 0) controls = await player.controls();
    }
    // Whatever the storm left, a new problem still starts and the page still draws it, once the
    // child has let go of every button the storm held: until then the pointer stays with the control
    // it was first pressed on.
    for (const [button, bit] of kButtons) {
        if ((held & bit) === 0) continue;
        held &= ~bit;
        await browser.mouse('mouseReleased', 0, 0, { button, buttons: held });
    }
    await player.click('Image74');
    assert.notEqual((await player.state()).divisor, 0);
    assert.deepEqual(browser.errors, []);
});
