// SPDX-License-Identifier: GPL-3.0-or-later
// Less motion, asked by the browser (prefers-reduced-motion, also changed while the page is open)
// or by a link: during the answer nothing moves, and two screenshots 200 ms apart differ only
// where the glow brightens or fades; with full motion the stars fly everywhere.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { brokenInvariants, useSite } from './site.mjs';

const site = useSite();

/** @typedef {import('./browser.mjs').Browser} Browser */

const kEnter = { key: 'Enter', code: 'Enter', keyCode: 13, text: '\r' };

/** @param {Browser} browser @param {boolean} reduce */
function askLessMotion(browser, reduce) {
    return browser.client.Emulation.setEmulatedMedia({
        features: [{ name: 'prefers-reduced-motion', value: reduce ? 'reduce' : 'no-preference' }],
    });
}

/**
 * Where the glows are drawn at any moment of the celebration, each rectangle grown by how far its
 * light reaches: the calm glow's rings and the answer's glow round its digits and what they count.
 * @param {Browser} browser @returns {Promise<{left: number, top: number, right: number, bottom: number}[]>}
 */
function glowAreas(browser) {
    return browser.evaluate(`(() => {
        const module = poterin.module;
        const facts = module.stage();
        const areas = [];
        const add = (r, reach) => areas.push({ left: r.left - reach, top: r.top - reach,
                                               right: r.left + r.width + reach, bottom: r.top + r.height + reach });
        for (let ms = 0; ms < facts.celebrationMs; ms += 50) {
            for (const ring of module.calmGlow(ms)) add(ring, facts.calmGlow.line / 2 + 3 * facts.calmGlow.blur);
            for (const part of module.glow(ms).parts ?? []) {
                const reach = Math.max(...part.strokes.map((s) => s.line)) / 2 + 2;
                for (const shape of [...part.rings, ...part.ovals]) add(shape, reach);
            }
        }
        return areas;
    })()`);
}

/** @type {{name: string, query: string, browserAsks: boolean, calm: boolean}[]} */
const kCases = [
    { name: 'the browser asks for less motion', query: '', browserAsks: true, calm: true },
    { name: 'a link asks for less motion', query: '&motion=reduced', browserAsks: false, calm: true },
    { name: 'full motion', query: '', browserAsks: false, calm: false },
];

describe('less motion', () => {
    for (const c of kCases) {
        test(`${c.name}: two moments of the answer ${c.calm ? 'differ only in the glow' : 'differ where the stars fly'}`, { timeout: 120_000 }, async () => {
            const browser = site.browser;
            browser.errors.length = 0;
            await askLessMotion(browser, c.browserAsks);
            await browser.open(`${site.url}?seed=20101205${c.query}`, { width: 1264, height: 762 });
            await browser.settled();
            assert.equal(await browser.evaluate('poterin.module.reducedMotion()'), c.calm);
            await browser.key({ key: '1', code: 'Digit1', keyCode: 49, text: '1' });
            for (let presses = 0; !(await browser.evaluate('poterin.module.state()')).answered; ++presses) {
                assert.ok(presses < 200, 'no answer');
                await browser.key(kEnter);
            }
            await sleep(250);
            const first = await browser.screenshot();
            await sleep(200);
            const second = await browser.screenshot();
            assert.ok(await browser.evaluate('poterin.celebration.running'), 'both during the celebration');
            const areas = await glowAreas(browser);
            let inGlow = 0;
            /** @type {[number, number][]} */
            const outside = [];
            for (let y = 0; y < first.height; ++y) {
                for (let x = 0; x < first.width; ++x) {
                    const [a, b] = [first.pixel(x, y), second.pixel(x, y)];
                    if (a.every((value, i) => value === b[i])) continue;
                    if (areas.some((r) => x >= r.left && x < r.right && y >= r.top && y < r.bottom)) ++inGlow;
                    else outside.push([x, y]);
                }
            }
            if (c.calm) {
                assert.deepEqual(outside.slice(0, 20), [], `${outside.length} pixels changed away from the glow`);
                assert.ok(inGlow > 0, 'the glow brightens or fades');
                assert.equal(await browser.evaluate('poterin.celebration.drawn'), 0, 'no star is drawn');
                // The calm glow's ring is on the canvas, over the middle of each full plate's top.
                const lit = await browser.evaluate(`(() => {
                    const canvas = document.getElementById('celebration');
                    const context = canvas.getContext('2d');
                    return poterin.module.calmGlow(900).map((ring) => context.getImageData(
                        Math.round(ring.left + ring.width / 2), Math.round(ring.top), 1, 1).data[3]);
                })()`);
                assert.ok(lit.length > 0 && lit.every((/** @type {number} */ alpha) => alpha > 0), `the calm glow drawn: ${JSON.stringify(lit)}`);
            } else {
                assert.ok(outside.length > 100, `the stars fly: ${outside.length} pixels changed away from the glow`);
            }
            await askLessMotion(browser, false);
            assert.deepEqual(browser.errors, []);
            assert.equal(await brokenInvariants(browser), '');
        });
    }

    test('follows the browser when its setting changes while the page is open', { timeout: 60_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await askLessMotion(browser, false);
        await browser.open(`${site.url}?seed=1`, { width: 1264, height: 762 });
        for (const reduce of [true, false, true]) {
            await askLessMotion(browser, reduce);
            await browser.waitFor(`poterin.module.reducedMotion() === ${reduce}`, `less motion ${reduce}`);
            // The page's own transitions are at their end at once.
            assert.equal(await browser.evaluate(`(() => {
                const probe = document.createElement('div');
                probe.style.transition = 'opacity 2s';
                document.body.append(probe);
                const duration = getComputedStyle(probe).transitionDuration;
                probe.remove();
                return duration;
            })()`), reduce ? '0s' : '2s');
        }
        await askLessMotion(browser, false);
        assert.deepEqual(browser.errors, []);
    });
});
