// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-up's settings in the browser: a class link's settings give only the problems it asks
// for, the grown-up's page opens by a hold on the version line, by a key held there and by a
// screen reader's press, and by nothing a child does elsewhere; a lock keeps the child's controls
// from changing what it locks; a bad link or kept value still leaves a game to play, and the page
// names what it passed over.
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { describe, test } from 'node:test';
import { Player, kDifficulty } from './player.mjs';
import { brokenInvariants, useSite } from './site.mjs';

const site = useSite();
const kScreen = { width: 1264, height: 762 };
/** How long the door asks to be held, and a little more for the page's frames. */
const kHoldMs = 3000;
const kLonger = kHoldMs + 600;

/** @typedef {import('./browser.mjs').Browser} Browser */

/** The keys as a keyboard sends them. */
const kKeys = Object.freeze({
    enter: { key: 'Enter', code: 'Enter', keyCode: 13, text: '\r' },
    space: { key: ' ', code: 'Space', keyCode: 32, text: ' ' },
    tab: { key: 'Tab', code: 'Tab', keyCode: 9 },
    r: { key: 'r', code: 'KeyR', keyCode: 82, text: 'r' },
    e: { key: 'e', code: 'KeyE', keyCode: 69, text: 'e' },
});

/**
 * A key goes down, or comes up, alone: a hold is the time between.
 * @param {Browser} browser @param {{key: string, code: string, keyCode: number, text?: string}} which
 * @param {'down' | 'up'} how
 */
async function keyEvent(browser, which, how) {
    const common = { key: which.key, code: which.code, windowsVirtualKeyCode: which.keyCode, nativeVirtualKeyCode: which.keyCode };
    const type = how === 'up' ? 'keyUp' : which.text === undefined ? 'rawKeyDown' : 'keyDown';
    await browser.client.Input.dispatchKeyEvent({ type, ...common, ...(how === 'down' && which.text !== undefined ? { text: which.text } : {}) });
}

/** @param {Browser} browser @returns {Promise<boolean>} */
const pageOpen = (browser) => browser.evaluate('poterin.grownUps.open');

/** The middle of the version line on the page, in CSS pixels. @param {Browser} browser */
function versionLine(browser) {
    return browser.evaluate(`(() => {
        const door = poterin.module.grownUpsPage().door;
        const box = poterin.actuator.element(poterin.actuator.controls()[door].name).getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    })()`);
}

/** Moves the keyboard's ring with Tab until it is on the version line. @param {Browser} browser */
async function ringOnVersionLine(browser) {
    const door = await browser.evaluate('poterin.module.grownUpsPage().door');
    for (let tabs = 0; tabs < 60; ++tabs) {
        await browser.key(kKeys.tab);
        if ((await browser.evaluate('poterin.module.focus()')).ring === door) return;
    }
    throw new Error('Tab never brought the ring to the version line');
}

/**
 * Presses a screen reader's way: the button the accessibility tree names with the door's words,
 * pressed with no pointer and no key, as Chromium's accessibility action presses it.
 * @param {Browser} browser
 */
async function screenReaderPress(browser) {
    const { Accessibility, DOM, Runtime } = browser.client;
    await DOM.enable();
    await Accessibility.enable();
    const name = await browser.evaluate(`(() => {
        const layout = poterin.module.grownUpsPage();
        return poterin.actuator.element(poterin.actuator.controls()[layout.door].name).getAttribute('aria-label');
    })()`);
    const { nodes } = await Accessibility.getFullAXTree();
    const node = nodes.find((/** @type {any} */ n) => n.role?.value === 'button' && n.name?.value === name);
    assert.ok(node !== undefined, `a button named "${name}" in the accessibility tree`);
    const { object } = await DOM.resolveNode({ backendNodeId: node.backendDOMNodeId });
    await Runtime.callFunctionOn({ objectId: object.objectId, functionDeclaration: 'function () { this.click(); }' });
}

/**
 * Opens the game and waits a moment, so that the page's own start is no input a press follows.
 * @param {Browser} browser @param {string} query
 */
async function openGame(browser, query) {
    browser.errors.length = 0;
    await browser.open(`${site.url}${query}`, kScreen);
}

describe('a class link', () => {
    test('?divisors=4&remainders=always gives only ÷4 with a remainder, the choice shown and fixed', { timeout: 300_000 }, async () => {
        const browser = site.browser;
        await openGame(browser, '?seed=4242&divisors=4&remainders=always');
        const player = new Player(browser);
        const radio = (/** @type {string} */ name) => browser.evaluate(`poterin.actuator.element('${name}').checked`);
        assert.equal(await radio('RadioButton2'), true, 'あり checked');
        // The child's way to change it: a click on なし, and the R key.
        await player.click('RadioButton1');
        await browser.key(kKeys.r);
        assert.equal(await radio('RadioButton2'), true, 'あり still checked');
        assert.equal((await player.state()).remainderMode, true);

        /** @type {string[]} */
        const seen = [];
        for (const difficulty of /** @type {const} */ (['easy', 'normal', 'hard'])) {
            const state = await player.play(difficulty, true);
            seen.push(`${state.fruit} ÷ ${state.divisor}`);
            assert.equal(state.divisor, 4, `${difficulty}: ${seen.join(', ')}`);
            assert.ok(state.fruit % 4 > 0, `${difficulty} has a remainder: ${seen.join(', ')}`);
            assert.match(state.equation, /あまり [1-3]$/);
            // More problems of every difficulty, each only drawn.
            for (let more = 0; more < 6; ++more) {
                await player.click(kDifficulty[difficulty]);
                const drawn = await player.state();
                seen.push(`${drawn.fruit} ÷ ${drawn.divisor}`);
                assert.ok(drawn.divisor === 4 && drawn.fruit % 4 > 0, `${difficulty}: ${seen.join(', ')}`);
            }
        }
        assert.deepEqual(browser.errors, []);
        assert.equal(await brokenInvariants(browser), '');
    });
});

describe('the way to the grown-up\'s page', () => {
    /**
     * Each way a child or a grown-up might try, and whether it opens the page.
     * @type {{name: string, opens: boolean, try: (browser: Browser) => Promise<void>}[]}
     */
    const kWays = [
        {
            name: 'the pointer held three seconds on the version line', opens: true,
            try: async (browser) => {
                const at = await versionLine(browser);
                await browser.mouse('mouseMoved', at.x, at.y);
                await browser.mouse('mousePressed', at.x, at.y);
                const pressed = Date.now();
                await browser.waitFor('poterin.grownUps.open', 'the page open');
                assert.ok(Date.now() - pressed >= kHoldMs - 100, `opened after ${Date.now() - pressed} ms`);
                await browser.mouse('mouseReleased', at.x, at.y);
            },
        },
        {
            name: 'Enter held three seconds with the ring on the version line', opens: true,
            try: async (browser) => {
                await ringOnVersionLine(browser);
                await keyEvent(browser, kKeys.enter, 'down');
                const pressed = Date.now();
                await browser.waitFor('poterin.grownUps.open', 'the page open');
                assert.ok(Date.now() - pressed >= kHoldMs - 100, `opened after ${Date.now() - pressed} ms`);
                await keyEvent(browser, kKeys.enter, 'up');
            },
        },
        {
            name: 'Space held three seconds with the ring on the version line', opens: true,
            try: async (browser) => {
                await ringOnVersionLine(browser);
                await keyEvent(browser, kKeys.space, 'down');
                await browser.waitFor('poterin.grownUps.open', 'the page open');
                await keyEvent(browser, kKeys.space, 'up');
            },
        },
        {
            name: 'a screen reader\'s press on the version line', opens: true,
            try: async (browser) => {
                await sleep(1200);
                await screenReaderPress(browser);
                assert.equal(await pageOpen(browser), true, 'open at once');
            },
        },
        {
            name: 'a short press on the version line', opens: false,
            try: async (browser) => {
                const at = await versionLine(browser);
                await browser.mouse('mousePressed', at.x, at.y);
                await sleep(1500);
                await browser.mouse('mouseReleased', at.x, at.y);
                await sleep(kLonger - 1500);
            },
        },
        {
            name: 'a press on the version line held while it moves off', opens: false,
            try: async (browser) => {
                const at = await versionLine(browser);
                await browser.mouse('mousePressed', at.x, at.y);
                await browser.mouse('mouseMoved', at.x, at.y - 120, { button: 'left', buttons: 1 });
                await sleep(kLonger);
                await browser.mouse('mouseReleased', at.x, at.y - 120);
            },
        },
        {
            name: 'a click on the version line', opens: false,
            try: async (browser) => {
                const at = await versionLine(browser);
                await browser.mouse('mousePressed', at.x, at.y);
                await browser.mouse('mouseReleased', at.x, at.y);
                await sleep(kLonger);
            },
        },
        {
            name: 'a press held just above the version line', opens: false,
            try: async (browser) => {
                const at = await versionLine(browser);
                await browser.mouse('mousePressed', at.x, at.y - 30);
                await sleep(kLonger);
                await browser.mouse('mouseReleased', at.x, at.y - 30);
            },
        },
        {
            name: 'a press held on a difficulty picture', opens: false,
            try: async (browser) => {
                const player = new Player(browser);
                const picture = await player.control(kDifficulty.easy);
                const at = await player.toPage(picture.left + 20, picture.top + 20);
                await browser.mouse('mousePressed', at.x, at.y);
                await sleep(kLonger);
                await browser.mouse('mouseReleased', at.x, at.y);
            },
        },
        {
            name: 'Enter pressed shortly with the ring on the version line', opens: false,
            try: async (browser) => {
                await ringOnVersionLine(browser);
                await browser.key(kKeys.enter);
                await browser.key(kKeys.space);
                await sleep(kLonger);
            },
        },
        {
            name: 'a click on the version line\'s button at once after a key', opens: false,
            try: async (browser) => {
                await browser.key(kKeys.tab);
                await browser.evaluate(`poterin.actuator.element(poterin.actuator.controls()[poterin.module.grownUpsPage().door].name).click()`);
                await sleep(kLonger);
            },
        },
        {
            name: 'Enter held with the ring elsewhere', opens: false,
            try: async (browser) => {
                await browser.key(kKeys.tab);
                await keyEvent(browser, kKeys.enter, 'down');
                await sleep(kLonger);
                await keyEvent(browser, kKeys.enter, 'up');
            },
        },
    ];

    for (const way of kWays) {
        test(`${way.opens ? 'opens' : 'stays shut'}: ${way.name}`, { timeout: 90_000 }, async () => {
            const browser = site.browser;
            await openGame(browser, '?seed=31');
            await way.try(browser);
            assert.equal(await pageOpen(browser), way.opens);
            if (way.opens) {
                // Drawn over the game, named by its title, and closed by Escape.
                assert.equal(await browser.evaluate(`document.querySelector('#grown-ups').matches(':modal')`), true);
                await browser.key({ key: 'Escape', code: 'Escape', keyCode: 27 });
                assert.equal(await pageOpen(browser), false, 'Escape closes it');
            }
            assert.deepEqual(browser.errors, []);
            assert.equal(await brokenInvariants(browser), '');
        });
    }

    test('the counting ring fills as the pointer holds, and a press on the version line reaches no one else', { timeout: 60_000 }, async () => {
        const browser = site.browser;
        await openGame(browser, '?seed=31');
        // The ring shown by a key: a pointer press anywhere else would hide it.
        await browser.key(kKeys.tab);
        const ring = await browser.evaluate('poterin.module.focus().ring');
        assert.ok(ring >= 0);
        const at = await versionLine(browser);
        await browser.mouse('mousePressed', at.x, at.y);
        await sleep(kHoldMs / 2);
        const dash = await browser.evaluate(`(() => {
            const circle = document.querySelector('#door-ring circle');
            const [drawn, around] = circle.getAttribute('stroke-dasharray').split(' ').map(Number);
            return getComputedStyle(document.querySelector('#door-ring')).display === 'none' ? -1 : drawn / around;
        })()`);
        assert.ok(dash > 0.3 && dash < 0.8, `the ring half way round: ${dash}`);
        await browser.mouse('mouseReleased', at.x, at.y);
        assert.equal(await browser.evaluate(`getComputedStyle(document.querySelector('#door-ring')).display`), 'none',
                     'the ring goes with the release');
        assert.equal(await browser.evaluate('poterin.module.focus().ring'), ring, 'the keyboard\'s ring stays: the game heard no press');
        assert.equal(await pageOpen(browser), false);
        assert.deepEqual(browser.errors, []);
    });
});

describe('a lock', () => {
    /**
     * What the child might do to change a locked setting.
     * @type {{name: string, do: (player: Player) => Promise<void>}[]}
     */
    const kTries = [
        { name: 'a click on あり', do: (player) => player.click('RadioButton2') },
        { name: 'a click on なし', do: (player) => player.click('RadioButton1') },
        { name: 'the R key', do: (player) => player.browser.key(kKeys.r) },
        { name: 'a click on 式あり', do: (player) => player.click('Image77') },
        { name: 'a click on 式なし', do: (player) => player.click('Image79') },
        { name: 'the E key', do: (player) => player.browser.key(kKeys.e) },
        { name: 'a click on every fruit picture', do: async (player) => {
            for (const name of ['Image65', 'Image66', 'Image67', 'Image68', 'Image69', 'Image70', 'Image71', 'Image75']) {
                await player.click(name);
            }
        } },
    ];

    test('?lock=1: no control of the child\'s changes the remainders, the row or the fruit', { timeout: 120_000 }, async () => {
        const browser = site.browser;
        await openGame(browser, '?seed=77&lock=1');
        const player = new Player(browser);
        const seen = async () => {
            const state = await player.state();
            const fruit = (await player.controls()).filter((c) => c.fruit > 0).map((c) => c.picture);
            return { remainderMode: state.remainderMode, showEquation: state.showEquation, fruit: [...new Set(fruit)] };
        };
        /** @param {string} when */
        const tryAll = async (when) => {
            const before = await seen();
            for (const attempt of kTries) {
                await attempt.do(player);
                assert.deepEqual(await seen(), before, `${attempt.name} ${when}`);
            }
        };
        await tryAll('before the first problem');
        await player.click(kDifficulty.normal);
        await tryAll('during a problem');
        // And once the answer is written, when the fruit pictures would show.
        const state = await player.play('normal', false, (s) => s.answered);
        assert.equal(state.answered, true);
        await tryAll('after the answer');
        assert.deepEqual(browser.errors, []);
        assert.equal(await brokenInvariants(browser), '');
    });
});

describe('bad settings', () => {
    /**
     * A link or a kept value of each kind that cannot be taken, and the key the page names.
     * @type {{name: string, link?: string, kept?: string, names: string}[]}
     */
    const kBad = [
        { name: 'divisors out of range', link: 'divisors=0,99', names: 'divisors=0,99' },
        { name: 'a range that ends before it begins', link: 'quotients=9-1', names: 'quotients=9-1' },
        { name: 'a remainder rule that is none', link: 'remainders=maybe', names: 'remainders=maybe' },
        { name: '10,000 commas', link: `divisors=${','.repeat(10000)}`, names: 'divisors=' },
        { name: 'an empty divisor list', link: 'divisors=', names: 'divisors' },
        { name: 'a lock that is neither on nor off', link: 'lock=perhaps', names: 'lock=perhaps' },
        { name: 'settings no problem can meet', link: 'divisors=9&quotients=7-9', names: 'quotients' },
        { name: 'a kept value from an old visit', kept: 'remainders=maybe', names: 'remainders=maybe' },
    ];

    for (const bad of kBad) {
        test(`${bad.name}: a game to play, and the page says what was passed over`, { timeout: 180_000 }, async () => {
            const browser = site.browser;
            browser.errors.length = 0;
            // The kept value goes into this site's storage before the game reads it.
            await browser.open(`${site.url}?seed=5`, kScreen);
            await browser.evaluate(`localStorage.setItem('poterin.settings', ${JSON.stringify(bad.kept ?? '')})`);
            await openGame(browser, `?seed=5${bad.link === undefined ? '' : `&${bad.link}`}`);
            const player = new Player(browser);
            const state = await player.play('normal', true);
            assert.equal(state.answered, true);

            await sleep(1200);
            await screenReaderPress(browser);
            const ignored = await browser.evaluate(`[...document.querySelectorAll('#grown-ups .ignored li')].map((li) => li.textContent)`);
            assert.ok(ignored.some((/** @type {string} */ line) => line.startsWith(bad.names)), `${bad.names} among ${JSON.stringify(ignored)}`);
            assert.ok(ignored.every((/** @type {string} */ line) => line.length < 200), 'each line short enough to read');
            assert.equal(await browser.evaluate(`document.querySelector('#grown-ups .ignored').hidden`), false);
            await browser.evaluate('localStorage.clear()');
            assert.deepEqual(browser.errors, []);
            assert.equal(await brokenInvariants(browser), '');
        });
    }
});

describe('the settings kept', () => {
    test('a change on the page is kept for the next visit; a link wins while open and is not kept', { timeout: 90_000 }, async () => {
        const browser = site.browser;
        await openGame(browser, '?seed=8');
        await browser.evaluate('localStorage.clear()');
        await openGame(browser, '?seed=8');
        await sleep(1200);
        await screenReaderPress(browser);
        // ÷3 off: the grown-up clicks its box.
        const box = await browser.evaluate(`(() => {
            const box = document.querySelector('#grown-ups [data-key="divisors"] input[value="3"]').getBoundingClientRect();
            return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
        })()`);
        await browser.mouse('mousePressed', box.x, box.y);
        await browser.mouse('mouseReleased', box.x, box.y);
        assert.equal((await browser.evaluate('poterin.module.settings()')).settings.divisors, '4,5,6,7,8,9');
        assert.match(await browser.evaluate(`document.querySelector('#grown-ups input.link').value`), /\?divisors=4,5,6,7,8,9$|\?divisors=4%2C5%2C6%2C7%2C8%2C9$/);
        await browser.waitFor(`document.querySelector('#grown-ups .qr').dataset.drawn === document.querySelector('#grown-ups input.link').value`,
                              'the QR code of the link shown');
        // Closed by its own button, the game takes the keys again.
        const close = await browser.evaluate(`(() => {
            const box = document.querySelector('#grown-ups button.close').getBoundingClientRect();
            return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
        })()`);
        await browser.mouse('mousePressed', close.x, close.y);
        await browser.mouse('mouseReleased', close.x, close.y);
        assert.equal(await pageOpen(browser), false, 'closed by its button');
        await browser.key({ key: '2', code: 'Digit2', keyCode: 50, text: '2' });
        assert.ok((await browser.evaluate('poterin.module.state()')).divisor >= 4, 'the 2 key starts a problem of the divisors left');

        await openGame(browser, '?seed=8');
        assert.equal((await browser.evaluate('poterin.module.settings()')).settings.divisors, '4,5,6,7,8,9', 'kept over a reload');
        await openGame(browser, '?seed=8&divisors=5&lock=1');
        const linked = (await browser.evaluate('poterin.module.settings()')).settings;
        assert.deepEqual([linked.divisors, linked.lock], ['5', '1'], 'the link wins');
        await openGame(browser, '?seed=8');
        const again = (await browser.evaluate('poterin.module.settings()')).settings;
        assert.deepEqual([again.divisors, again.lock], ['4,5,6,7,8,9', '0'], 'the link was not kept');
        await browser.evaluate('localStorage.clear()');
        assert.deepEqual(browser.errors, []);
    });

    test('the rows for switches and motion reach the game at once and are kept', { timeout: 90_000 }, async () => {
        const browser = site.browser;
        await openGame(browser, '?seed=8');
        await browser.evaluate('localStorage.clear()');
        await openGame(browser, '?seed=8');
        await sleep(1200);
        await screenReaderPress(browser);
        /** A choice of a row, clicked as the grown-up clicks it. @param {string} key @param {string} value */
        const choose = async (key, value) => {
            const box = await browser.evaluate(`(() => {
                const radio = document.querySelector('#grown-ups [data-key="${key}"] input[value="${value}"]');
                radio.scrollIntoView({ block: 'center' });
                const box = radio.getBoundingClientRect();
                return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
            })()`);
            await browser.mouse('mousePressed', box.x, box.y);
            await browser.mouse('mouseReleased', box.x, box.y);
        };
        // Every row the game lists is on the page, with a control for each of its choices.
        const rows = await browser.evaluate(`poterin.module.grownUpsPage().rows.map((row) =>
            [row.key, document.querySelectorAll('#grown-ups [data-key="' + row.key + '"] input, #grown-ups [data-key="' + row.key + '"] select').length > 0])`);
        for (const key of ['scan', 'scan-every', 'motion']) assert.deepEqual(rows.find((/** @type {[string, boolean]} */ [k]) => k === key), [key, true], key);
        await choose('motion', 'reduced');
        assert.equal(await browser.evaluate('poterin.module.reducedMotion()'), true, 'less motion at once');
        await choose('scan-every', '1');
        await choose('scan', 'auto');
        await browser.key({ key: 'Escape', code: 'Escape', keyCode: 27 });
        assert.equal(await pageOpen(browser), false);
        // The ring steps on by itself, a second a step.
        await browser.waitFor('poterin.module.focus().ring >= 0', 'the ring shown by the scan');
        const first = await browser.evaluate('poterin.module.focus().ring');
        await browser.waitFor(`poterin.module.focus().ring !== ${first}`, 'the ring stepping by itself');
        await openGame(browser, '?seed=8');
        const kept = (await browser.evaluate('poterin.module.settings()')).settings;
        assert.deepEqual([kept.scan, kept['scan-every'], kept.motion], ['auto', '1', 'reduced'], 'kept over a reload');
        await browser.evaluate('localStorage.clear()');
        assert.deepEqual(browser.errors, []);
    });

    test('a language chosen on the page speaks at once and on the next visit, over the link\'s', { timeout: 90_000 }, async () => {
        const browser = site.browser;
        await openGame(browser, '?seed=8&lang=ja');
        await browser.evaluate('localStorage.clear()');
        await openGame(browser, '?seed=8&lang=ja');
        await sleep(1200);
        await screenReaderPress(browser);
        await browser.evaluate(`(() => {
            const select = document.querySelector('#grown-ups [data-key="lang"] select');
            select.value = 'en';
            select.dispatchEvent(new Event('change'));
        })()`);
        await browser.waitFor(`document.body?.dataset.ready === "true" && document.documentElement.lang === 'en'`, 'the page in English');
        assert.equal(await browser.evaluate(`poterin.actuator.element('Label11').textContent`), 'Leftover');
        assert.equal(await browser.evaluate('new URL(location.href).searchParams.get("seed")'), '8', 'the rest of the link stays');
        await openGame(browser, '?seed=8');
        assert.equal(await browser.evaluate('document.documentElement.lang'), 'en', 'kept');
        await browser.evaluate('localStorage.clear()');
        assert.deepEqual(browser.errors, []);
    });

    /** A browser that lets the page write the clipboard, and one that refuses. */
    const kClipboards = [
        { name: 'copies the class link', refuses: false },
        { name: 'selects the class link where the browser refuses the clipboard', refuses: true },
    ];
    for (const clipboard of kClipboards) {
        test(`the copy button ${clipboard.name}`, { timeout: 60_000 }, async () => {
            const browser = site.browser;
            await openGame(browser, '?seed=8&divisors=3,4&lock=1');
            await browser.client.Browser.grantPermissions({ permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
            if (clipboard.refuses) {
                await browser.evaluate(`navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError'))`);
            }
            await sleep(1200);
            await screenReaderPress(browser);
            const copy = await browser.evaluate(`(() => {
                const box = document.querySelector('#grown-ups button.copy').getBoundingClientRect();
                return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
            })()`);
            await browser.mouse('mousePressed', copy.x, copy.y);
            await browser.mouse('mouseReleased', copy.x, copy.y);
            const link = await browser.evaluate(`document.querySelector('#grown-ups input.link').value`);
            assert.ok(link.endsWith('?divisors=3,4&lock=1') || link.endsWith('?divisors=3%2C4&lock=1'), link);
            if (clipboard.refuses) {
                await browser.waitFor(`(() => {
                    const link = document.querySelector('#grown-ups input.link');
                    return document.activeElement === link && link.selectionStart === 0 && link.selectionEnd === link.value.length;
                })()`, 'the link selected');
            } else {
                await browser.waitFor(`document.querySelector('#grown-ups .copied').textContent !== ''`, 'told it was copied');
                assert.equal(await browser.evaluate('navigator.clipboard.readText()'), link);
            }
            assert.deepEqual(browser.errors, []);
        });
    }
});

