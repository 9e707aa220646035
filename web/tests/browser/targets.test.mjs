// SPDX-License-Identifier: GPL-3.0-or-later
// Targets big enough for a finger: on a phone on its side, a tablet and a laptop, a fruit, each
// difficulty picture, each radio button and the speaker take a press anywhere over a square of at
// least 24 × 24 CSS px, tapped at its corners and its middle, however small the stage draws them;
// and a tap on a radio button's caption chooses it.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Player } from './player.mjs';
import { brokenInvariants, useSite } from './site.mjs';

const site = useSite();

/** @typedef {import('./browser.mjs').Browser} Browser */
/** @typedef {import('../../js/poterin.js').Control} Control */

/** @type {{name: string, screen: import('./browser.mjs').Screen, by: 'mouse' | 'touch'}[]} */
const kScreens = [
    { name: 'a phone on its side, 844 × 390', screen: { width: 844, height: 390, scale: 3, mobile: true, touch: true }, by: 'touch' },
    { name: 'a tablet, 1024 × 768', screen: { width: 1024, height: 768, scale: 2, mobile: true, touch: true }, by: 'touch' },
    { name: 'a laptop, 1366 × 768', screen: { width: 1366, height: 768 }, by: 'mouse' },
];

const kR = { key: 'r', code: 'KeyR', keyCode: 82, text: 'r' };
const kEscape = { key: 'Escape', code: 'Escape', keyCode: 27 };

/**
 * Each target: how to make ready for a press, and whether the press reached it, from what the
 * module says before and after.
 * @type {{name: string, control: (controls: Control[]) => Control | undefined, ready?: (browser: Browser, state: any) => Promise<void>,
 *         reached: (before: any, after: any, index: number) => boolean}[]}
 */
const kTargets = [
    { name: 'the uppermost fruit', control: (controls) => controls.filter((c) => c.fruit > 0 && c.visible).sort((a, b) => b.stacking - a.stacking)[0],
      ready: async (browser) => {
          if ((await browser.evaluate('poterin.module.focus()')).lifted >= 0) await browser.key(kEscape);
      },
      reached: (_, after, index) => after.focus.lifted === index },
    ...['Image72', 'Image73', 'Image74'].map((name, difficulty) => ({
        name: `the difficulty picture ${name}`, control: (/** @type {Control[]} */ controls) => controls.find((c) => c.name === name),
        reached: (/** @type {any} */ before, /** @type {any} */ after) => after.state.problems === before.state.problems + 1 && after.state.played === difficulty,
    })),
    ...[['RadioButton1', false], ['RadioButton2', true]].map(([name, remainder]) => ({
        name: `the radio button ${name}`, control: (/** @type {Control[]} */ controls) => controls.find((c) => c.name === name),
        ready: async (/** @type {Browser} */ browser, /** @type {any} */ state) => { if (state.remainderMode === remainder) await browser.key(kR); },
        reached: (/** @type {any} */ _, /** @type {any} */ after) => after.state.remainderMode === remainder,
    })),
    { name: 'the speaker', control: (controls) => controls.find((c) => c.name === 'Speaker'),
      reached: (before, after) => after.state.muted !== before.state.muted },
];

/** What the module says now. @param {Browser} browser */
function now(browser) {
    return browser.evaluate('({ state: poterin.module.state(), focus: poterin.module.focus() })');
}

describe('targets for a finger', () => {
    for (const { name, screen, by } of kScreens) {
        for (const radios of [false, true]) {
            const targets = kTargets.filter((target) => target.name.startsWith('the radio button') === radios);
            test(`${name}: ${radios ? 'the radio buttons' : 'a fruit, the difficulty pictures and the speaker'}`,
                 { timeout: 240_000 }, async () => {
                const browser = site.browser;
                browser.errors.length = 0;
                await browser.open(`${site.url}?seed=20101205`, screen);
                const player = new Player(browser, by);
                // A problem on the screen, so that there are fruit to tap.
                await player.click('Image72');
                const least = await browser.evaluate('poterin.module.stage().leastTargetPx');
                const scale = await browser.evaluate('poterin.stage.scale');
                /** @type {string[]} */
                const short = [];
                for (const target of targets) {
                    const controls = await player.controls();
                    const control = target.control(controls);
                    assert.ok(control !== undefined, target.name);
                    const index = controls.indexOf(control);
                    // The square the module says a press reaches, in CSS px, and the 24 px square in
                    // its middle: each corner, just inside, and the middle must reach the control.
                    const area = await browser.evaluate(`poterin.module.pressable(${index})`);
                    const middle = { x: area.left + area.width / 2, y: area.top + area.height / 2 };
                    const half = (least / 2 - 0.5) / scale;
                    const points = [[0, 0], [-1, -1], [1, -1], [-1, 1], [1, 1]].map(([dx, dy]) => ({ x: middle.x + dx * half, y: middle.y + dy * half }));
                    for (const point of points) {
                        await target.ready?.(browser, (await now(browser)).state);
                        const before = await now(browser);
                        const page = await browser.evaluate(`(() => {
                            const box = poterin.stage.element.getBoundingClientRect();
                            return { x: box.left + ${point.x} * ${scale}, y: box.top + ${point.y} * ${scale} };
                        })()`);
                        if (by === 'mouse') await browser.mouse('mouseMoved', page.x, page.y);
                        await player.down(page.x, page.y);
                        await player.up(page.x, page.y);
                        const after = await now(browser);
                        if (!target.reached(before, after, index)) {
                            short.push(`${target.name} at ${Math.round(point.x)}, ${Math.round(point.y)} (${(area.width * scale).toFixed(1)} × ${(area.height * scale).toFixed(1)} CSS px)`);
                        }
                    }
                }
                assert.deepEqual(short, [], 'presses that missed their target');
                assert.deepEqual(browser.errors, []);
                assert.equal(await brokenInvariants(browser), '');
            });
        }
    }

    test('a tap on a radio button\'s caption chooses it', { timeout: 60_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.open(site.url, { width: 844, height: 390, scale: 3, mobile: true, touch: true });
        const player = new Player(browser, 'touch');
        for (const [caption, remainder] of /** @type {[string, boolean][]} */ ([['Label13', true], ['Label12', false]])) {
            const box = await browser.evaluate(`(() => {
                const { left, top, width, height } = poterin.actuator.element('${caption}').getBoundingClientRect();
                return { x: left + width * 0.75, y: top + height / 2 };
            })()`);
            await player.down(box.x, box.y);
            await player.up(box.x, box.y);
            assert.equal((await player.state()).remainderMode, remainder, caption);
        }
        assert.deepEqual(browser.errors, []);
    });
});
