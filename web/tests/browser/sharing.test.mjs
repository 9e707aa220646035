// SPDX-License-Identifier: GPL-3.0-or-later
// What the page shows of the sharing's arithmetic: the hand that shows how to play on a browser's
// first problem and after a wait, gone at any press; the running totals on the full plates and
// the check under the answer, drawn on their backings where the rules put them and hidden with
// 式なし; and the glow that joins the answer's digits to the plates.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Player } from './player.mjs';
import { brokenInvariants, useSite } from './site.mjs';

const site = useSite();
const kScreen = { width: 1264, height: 762 };

/**
 * The hand's two pictures as the page drew them: shown or not, where, and the module's frame at
 * the hand's own clock.
 * @param {import('./browser.mjs').Browser} browser
 */
function handSeen(browser) {
    return browser.evaluate(`(() => {
        const drawn = (id) => {
            const image = document.getElementById(id);
            if (image === null || image.hidden) return null;
            const style = getComputedStyle(image);
            return { transform: image.style.transform, width: image.style.width, src: image.getAttribute('src'),
                     opacity: Number(image.style.opacity), pointer: style.pointerEvents };
        };
        return { shown: poterin.hand.shown, hand: drawn('hand'), fruit: drawn('hand-fruit') };
    })()`);
}

/**
 * The hand asked for `ahead` ms after now on the page's clock, as a child who waited that long
 * would see it. @param {import('./browser.mjs').Browser} browser @param {number} ahead
 */
async function lookAhead(browser, ahead) {
    await browser.evaluate(`(() => {
        poterin.hand.clock = () => performance.now() + ${ahead};
        poterin.hand.look();
    })()`);
    return handSeen(browser);
}

describe('the hand that shows how to play', () => {
    test('shows on the first problem of a browser, not on the next visit\'s until the wait, and goes at a press',
         { timeout: 180_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.open(site.url, kScreen);
        await browser.evaluate('localStorage.clear()');
        // The browser's first visit: its first problem shows the hand at once.
        await browser.open(site.url, kScreen);
        const player = new Player(browser);
        await player.click('Image72');
        await browser.waitFor('poterin.hand.shown', 'the hand on the first problem');
        await browser.settled();
        const first = await handSeen(browser);
        assert.ok(first.hand !== null && first.fruit !== null, JSON.stringify(first));
        assert.equal(first.hand.src, 'pictures/hand.webp');
        assert.equal(first.hand.pointer, 'none');
        assert.equal(first.fruit.pointer, 'none');
        // The picture it carries is the problem's fruit.
        const apple = (await player.controls()).find((c) => c.fruit > 0 && c.visible);
        assert.ok(first.fruit.src.endsWith(`${apple?.picture}.webp`), JSON.stringify(first));

        // A press ends it and still does what it does: the fruit pressed is taken up.
        const free = (await player.controls()).filter((c) => c.fruit > 0 && c.visible);
        const fruit = free[free.length - 1];
        assert.ok(fruit !== undefined);
        const at = await player.toPage(fruit.left + 40, fruit.top + 40);
        await browser.mouse('mouseMoved', at.x, at.y);
        await player.down(at.x, at.y);
        const pressed = await handSeen(browser);
        assert.equal(pressed.shown, false, JSON.stringify(pressed));
        assert.notEqual((await player.state()).dragging, 0, 'the press under the hand took the fruit up');
        await player.up(at.x, at.y);

        // The next visit: no hand on its first problem, until the child has waited.
        await browser.open(site.url, kScreen);
        await player.click('Image72');
        await browser.evaluate('new Promise((resolve) => setTimeout(resolve, 300))');
        assert.equal((await handSeen(browser)).shown, false, 'the hand shows on a later visit at once');
        const waitMs = 15_000;
        assert.equal((await lookAhead(browser, waitMs - 500)).shown, false, 'the hand shows before the wait');
        const waited = await lookAhead(browser, waitMs + 400);
        assert.ok(waited.shown && waited.hand !== null, `no hand after the wait: ${JSON.stringify(waited)}`);
        // A key ends it too.
        await browser.key({ key: 'Tab', code: 'Tab', keyCode: 9 });
        assert.equal((await handSeen(browser)).shown, false, 'the hand stays after a key');
        assert.equal(await brokenInvariants(browser), '');
        assert.deepEqual(browser.errors, []);
    });

    test('stands still with reduced motion', { timeout: 120_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.client.Emulation.setEmulatedMedia({ features: [{ name: 'prefers-reduced-motion', value: 'reduce' }] });
        try {
            await browser.open(site.url, kScreen);
            await browser.evaluate('localStorage.clear()');
            await browser.open(site.url, kScreen);
            await new Player(browser).click('Image72');
            await browser.waitFor('poterin.hand.shown', 'the hand on the first problem');
            // Where a moving hand would be on its way to the plate, the still one has not moved.
            const early = await lookAhead(browser, 700);
            const later = await lookAhead(browser, 1200);
            assert.ok(early.fruit !== null, JSON.stringify(early));
            assert.equal(later.fruit?.transform, early.fruit.transform);
        } finally {
            await browser.client.Emulation.setEmulatedMedia({ features: [] });
        }
        assert.deepEqual(browser.errors, []);
    });
});

describe('the counts and the check', () => {
    for (const remainder of [true, false]) {
        test(`stand on their backings where the rules put them, and go with 式なし (${remainder ? 'with' : 'without'} a remainder)`,
             { timeout: 240_000 }, async () => {
            const browser = site.browser;
            browser.errors.length = 0;
            await browser.open(site.url, kScreen);
            const player = new Player(browser);
            const state = await player.play('normal', remainder);
            await browser.settled();
            const drawn = () => browser.evaluate(`(() => {
                const seen = {};
                for (const control of poterin.actuator.controls()) {
                    if (control.backing === 'none') continue;
                    const element = poterin.actuator.element(control.name);
                    const style = getComputedStyle(element);
                    const box = element.getBoundingClientRect();
                    const stage = poterin.stage.element.getBoundingClientRect();
                    const scale = poterin.stage.scale;
                    seen[control.name] = {
                        // Shown as the child sees it: laid out, whatever the element's flag says.
                        control, shown: element.getClientRects().length > 0, text: element.textContent,
                        left: (box.left - stage.left) / scale, top: (box.top - stage.top) / scale,
                        width: box.width / scale, height: box.height / scale,
                        background: style.backgroundColor, radius: style.borderTopLeftRadius,
                    };
                }
                return seen;
            })()`);
            const look = (await browser.evaluate('poterin.module.stage()')).look;
            const seen = await drawn();
            const quotient = state.quotient;
            for (let plate = 1; plate <= 9; ++plate) {
                const badge = seen[`Badge${plate}`];
                assert.ok(badge !== undefined, `no Badge${plate}`);
                assert.equal(badge.shown, plate <= quotient, `Badge${plate}: ${JSON.stringify(badge)}`);
                if (plate > quotient) continue;
                // The disc fills the box the rules placed, the running total in it.
                assert.equal(badge.text, String(state.divisor * plate));
                assert.deepEqual([badge.left, badge.top, badge.width, badge.height],
                                 [badge.control.left, badge.control.top, badge.control.width, badge.control.height]);
                assert.equal(badge.radius, '50%');
                assert.equal(badge.background, cssColour(look.badgeFill, 1));
            }
            const check = seen['Label15'];
            assert.ok(check !== undefined && check.shown, JSON.stringify(check));
            const [divisor, q, r] = [state.divisor, state.quotient, state.remainder];
            assert.equal(check.text, r > 0 ? `${divisor} × ${q} ＋ ${r} ＝ ${divisor * q + r}` : `${divisor} × ${q} ＝ ${divisor * q}`);
            // The patch stands out round the text by its pad and leaves the text where it was put.
            assert.equal(check.background, cssColour(look.softBacking, look.softBackingOpacity));
            assert.equal(check.left, check.control.left - look.softBackingPad);
            assert.equal(check.top, check.control.top - look.softBackingPad);

            await player.click('Image79');
            const hidden = await drawn();
            for (const [name, control] of Object.entries(hidden)) {
                if (name === 'Label15' || name.startsWith('Badge')) assert.equal(control.shown, false, `${name} stays with 式なし`);
            }
            assert.equal(await brokenInvariants(browser), '');
            assert.deepEqual(browser.errors, []);
        });
    }
});

/** @param {string} colour "#rrggbb" @param {number} opacity as getComputedStyle writes it */
function cssColour(colour, opacity) {
    const [red, green, blue] = [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));
    return opacity === 1 ? `rgb(${red}, ${green}, ${blue})` : `rgba(${red}, ${green}, ${blue}, ${opacity})`;
}

describe('the glow at the answer', () => {
    test('goes round the full plates and the quotient\'s digit, and not over them', { timeout: 240_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.open(site.url, kScreen);
        const player = new Player(browser);
        await player.play('easy', false);
        // The page's celebration on a canvas of its own, drawn at the moment the plates glow most.
        const seen = await browser.evaluate(`(async () => {
            const { Celebration } = await import('./js/celebration.js');
            const facts = poterin.module.stage();
            const canvas = document.createElement('canvas');
            let lit = null;
            for (let ms = 0; ms < facts.celebrationMs && lit === null; ms += 50) {
                const glow = poterin.module.glow(ms);
                if ((glow.parts ?? []).length > 0 && glow.parts[0].strokes[0].alpha > 0.4) lit = glow;
            }
            if (lit === null) return null;
            const celebration = new Celebration(canvas, () => [], facts.celebrationMs, facts.celebrationClip, () => lit);
            celebration.size(facts.width, facts.height);
            celebration.start();
            await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
            const context = canvas.getContext('2d');
            const alpha = (x, y) => context.getImageData(Math.round(x), Math.round(y), 1, 1).data[3];
            const oval = lit.parts[0].ovals[0];
            const ring = lit.parts[0].rings[0];
            const seen = { lit, ovalTop: alpha(oval.left + oval.width / 2, oval.top),
                           ovalMiddle: alpha(oval.left + oval.width / 2, oval.top + oval.height / 2),
                           ringLeft: ring === undefined ? -1 : alpha(ring.left, ring.top + ring.height / 2),
                           ringMiddle: ring === undefined ? -1 : alpha(ring.left + ring.width / 2, ring.top + ring.height / 2) };
            celebration.stop();
            return seen;
        })()`);
        assert.ok(seen !== null, 'nothing glows at the answer');
        assert.ok(seen.ovalTop > 0, `the plate's oval is not drawn: ${JSON.stringify(seen)}`);
        assert.equal(seen.ovalMiddle, 0, 'the glow covers the plate');
        assert.ok(seen.ringLeft > 0, `the digit's ring is not drawn: ${JSON.stringify(seen)}`);
        assert.equal(seen.ringMiddle, 0, 'the glow covers the digit');
        assert.deepEqual(browser.errors, []);
    });
});
