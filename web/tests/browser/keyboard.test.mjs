// SPDX-License-Identifier: GPL-3.0-or-later
// The game played with the keyboard alone, as a child who cannot use a mouse plays it: a
// difficulty key starts a problem, Enter picks a fruit up over the open plate and puts it down,
// until the answer is written. The ring is drawn round what the keys are on, and the English page
// plays the same way in its own words.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { answerRowText } from './answer_row.mjs';
import { brokenInvariants, useSite } from './site.mjs';

const site = useSite();

/** The keys as a keyboard sends them. */
const kKeys = Object.freeze({
    enter: { key: 'Enter', code: 'Enter', keyCode: 13, text: '\r' },
    tab: { key: 'Tab', code: 'Tab', keyCode: 9 },
    r: { key: 'r', code: 'KeyR', keyCode: 82, text: 'r' },
    2: { key: '2', code: 'Digit2', keyCode: 50, text: '2' },
});

/** @typedef {import('./browser.mjs').Browser} Browser */

/**
 * The page box of an element, or null while it is not drawn.
 * @param {Browser} browser @param {string} selector
 */
function box(browser, selector) {
    return browser.evaluate(`(() => {
        const element = document.querySelector(${JSON.stringify(selector)});
        if (element === null || element.hidden) return null;
        const { left, top, right, bottom } = element.getBoundingClientRect();
        return { left, top, right, bottom };
    })()`);
}

/**
 * Plays one problem to its answer with Enter alone, the ring checked on the way; the state after.
 * @param {Browser} browser
 */
async function playByKeys(browser) {
    await browser.key(kKeys[2]);
    let state = await browser.evaluate('poterin.module.state()');
    assert.ok(state.divisor > 0, 'the digit 2 starts a problem');
    for (let presses = 0; !state.answered; ++presses) {
        assert.ok(presses < 2 * state.fruit, `no answer after ${presses} fruit: ${JSON.stringify(state)}`);
        const focus = await browser.evaluate('poterin.module.focus()');
        assert.ok(focus.ring >= 0 && focus.lifted === -1, `the ring on a fruit: ${JSON.stringify(focus)}`);
        // The ring drawn round the fruit it is on, on the page.
        const fruit = await browser.evaluate(`poterin.actuator.controls()[${focus.ring}].name`);
        const ring = await box(browser, '#ring');
        const under = await box(browser, `[data-name="${fruit}"]`);
        assert.ok(ring !== null && under !== null && ring.left < under.left && ring.top < under.top &&
                  ring.right > under.left + 80 && ring.bottom > under.top + 80, `the ring round ${fruit}`);
        await browser.key(kKeys.enter);
        assert.notEqual(await box(browser, '#lift'), null, 'the lifted fruit is drawn');
        assert.ok(await browser.evaluate(`['#lift', '#ring'].every((id) => Number(getComputedStyle(document.querySelector(id)).zIndex) >
            Math.max(...[...document.querySelectorAll('.control')].map((element) => Number(element.style.zIndex))))`), 'the lifted fruit and the ring over everything');
        // Where it lay it shows faintly, as faint as the module's look says.
        assert.equal(await browser.evaluate(`document.querySelector('[data-name="${fruit}"]').style.opacity`),
                     String(await browser.evaluate('poterin.module.stage().fadedOpacity')));
        await browser.key(kKeys.enter);
        const placed = state.placed;
        state = await browser.evaluate('poterin.module.state()');
        assert.equal(state.placed, placed + 1, `${fruit} put on the plate`);
    }
    return state;
}

/**
 * The answer row the state says, in `answerRowText`'s form, written as a school writes it: hidden,
 * as a problem played by Enter alone leaves it.
 * @param {{fruit: number, divisor: number}} state
 * @param {{divide: string, equals: string, remainder: string}} notation @param {boolean} withRemainder
 */
function expectedRow(state, { divide, equals, remainder }, withRemainder) {
    const tens = state.fruit >= 10 ? String(Math.floor(state.fruit / 10)) : '_';
    const rest = withRemainder ? [remainder, String(state.fruit % state.divisor)] : ['_', '_'];
    return [tens, String(state.fruit % 10), divide, String(state.divisor), equals,
            String(Math.floor(state.fruit / state.divisor)), ...rest].map((text) => `(${text})`).join(' ');
}

describe('the keyboard alone', () => {
    test('plays a whole game to the answer', { timeout: 240_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.open(`${site.url}?seed=20101205&lang=ja`, { width: 1264, height: 762 });
        // Tab stays on the stage, and puts the ring on the first control.
        await browser.key(kKeys.tab);
        assert.notEqual(await box(browser, '#ring'), null, 'Tab shows the ring');
        assert.equal(await browser.evaluate('document.activeElement === document.body || poterin.stage.element.contains(document.activeElement) || document.activeElement.id === "room"'), true);

        const state = await playByKeys(browser);
        assert.equal(await answerRowText(browser), expectedRow(state, { divide: '÷', equals: '＝', remainder: 'あまり' }, state.fruit % state.divisor > 0));

        // A press of the mouse hides the ring.
        await browser.mouse('mousePressed', 5, 757);
        await browser.mouse('mouseReleased', 5, 757);
        assert.equal(await box(browser, '#ring'), null, 'the mouse hides the ring');
        assert.deepEqual(browser.errors, []);
        assert.equal(await brokenInvariants(browser), '');
    });

    // A child keeping the rhythm "Enter, Enter" after the last fruit sees the whole answer: the
    // keys are held back until the celebration has ended, then Enter starts the difficulty just
    // played.
    test('Enter as fast as a key repeats starts no problem before the celebration ends', { timeout: 120_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.open(`${site.url}?seed=7&lang=ja`, { width: 1264, height: 762 });
        const now = () => browser.evaluate('performance.now()');
        await browser.key({ key: '1', code: 'Digit1', keyCode: 49, text: '1' });
        let state = await browser.evaluate('poterin.module.state()');
        let lastFruitAt = 0;
        for (let presses = 0; !state.answered; ++presses) {
            assert.ok(presses < 2 * state.fruit, 'no answer');
            lastFruitAt = await now();
            await browser.key(kKeys.enter);
            state = await browser.evaluate('poterin.module.state()');
        }
        const problems = state.problems;
        const celebrationMs = await browser.evaluate('poterin.module.stage().celebrationMs');
        let held = 0;
        for (;;) {
            await browser.key(kKeys.enter);
            const after = await now();
            state = await browser.evaluate('poterin.module.state()');
            if (state.problems > problems) {
                // The key's time lies before `after`, the answer's after `lastFruitAt`.
                assert.ok(after - lastFruitAt >= celebrationMs,
                          `a problem started ${Math.round(after - lastFruitAt)} ms after the last fruit`);
                break;
            }
            ++held;
            assert.ok(after - lastFruitAt < celebrationMs + 1000, 'Enter never started the next problem');
            // About thirty presses a second, as a held key repeats.
            await new Promise((resolve) => setTimeout(resolve, 33));
        }
        assert.ok(held > 10, `only ${held} presses came during the celebration`);
        assert.equal(state.played, 0, 'the next problem is the difficulty just played');
        assert.deepEqual(browser.errors, []);
        assert.equal(await brokenInvariants(browser), '');
    });

    test('leaves a key held with Ctrl, Alt or the system key to the browser', { timeout: 60_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.open(`${site.url}?seed=5&lang=ja`, { width: 1264, height: 762 });
        for (const held of [{ control: true }, { alt: true }, { meta: true }, { control: true, shift: true }]) {
            await browser.key(kKeys[2], held);
            const state = await browser.evaluate('poterin.module.state()');
            assert.equal(state.divisor, 0, `2 with ${Object.keys(held).join(' and ')} held starts no problem`);
        }
        await browser.key(kKeys[2], { shift: true });
        assert.ok((await browser.evaluate('poterin.module.state()')).divisor > 0, '2 with Shift held is the game\'s');
        assert.deepEqual(browser.errors, []);
    });

    test('plays in English on the English page', { timeout: 240_000 }, async () => {
        const browser = site.browser;
        browser.errors.length = 0;
        await browser.open(`${site.url}?seed=20101205&lang=en`, { width: 1264, height: 762 });
        assert.equal(await browser.evaluate('document.documentElement.lang'), 'en');
        assert.equal(await browser.evaluate(`poterin.actuator.element('Label11').textContent`), 'Leftover');
        // Remainder mode on: the row writes its remainder word even for none left over.
        await browser.key(kKeys.r);
        assert.equal((await browser.evaluate('poterin.module.state()')).remainderMode, true);
        const state = await playByKeys(browser);
        assert.equal(await answerRowText(browser), expectedRow(state, { divide: '÷', equals: '=', remainder: 'r' }, true));
        // Every letter written is one the page's font subset kept.
        const missing = await browser.evaluate(`fetch('fonts/shown.txt').then((r) => r.text()).then((shown) =>
            [...document.querySelectorAll('.label')].flatMap((label) => [...label.textContent]).filter((c) => !shown.includes(c)))`);
        assert.deepEqual(missing, [], 'letters the font subset lacks');
        assert.deepEqual(browser.errors, []);
        assert.equal(await brokenInvariants(browser), '');
    });

    // A school that writes ":" and a word, and one that writes its dots close, in its own face.
    for (const { language, heading, notation, face } of [
        { language: 'de', heading: 'Rest', notation: { divide: ':', equals: '=', remainder: 'Rest' }, face: '' },
        { language: 'ko', heading: '나머지', notation: { divide: '÷', equals: '=', remainder: '…' }, face: 'Poterin Sans KR' },
    ]) {
        test(`writes the answer as the schools of ${language} do`, { timeout: 240_000 }, async () => {
            const browser = site.browser;
            browser.errors.length = 0;
            await browser.open(`${site.url}?seed=20101205&lang=${language}`, { width: 1264, height: 762 });
            assert.equal(await browser.evaluate('document.documentElement.lang'), language);
            const label = `poterin.actuator.element('Label11')`;
            assert.equal(await browser.evaluate(`${label}.textContent`), heading);
            if (face !== '') {
                assert.ok((await browser.evaluate(`getComputedStyle(${label}).fontFamily`)).startsWith(`"${face}"`), 'the language\'s own face first');
                assert.equal(await browser.evaluate(`[...document.fonts].some((font) =>
                    font.family.replaceAll('"', '') === '${face}' && font.status === 'loaded')`), true, 'its face loaded');
            }
            await browser.key(kKeys.r);
            const state = await playByKeys(browser);
            assert.equal(await answerRowText(browser), expectedRow(state, notation, true));
            assert.deepEqual(browser.errors, []);
            assert.equal(await brokenInvariants(browser), '');
        });
    }
});
