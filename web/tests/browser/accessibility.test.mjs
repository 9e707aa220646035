// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a screen reader finds it. axe-core finds no fault of WCAG 2.1 A or AA at the start,
// with a fruit lifted by the keys, at the answer and with the grown-up's page open; at each of
// those the browser's accessibility tree (the DevTools protocol's, as readers get it) holds every
// control a reader finds with the role and name the desktop's reader gives it, and nothing else of
// the game; the browser's focus follows the keyboard's ring, and the answer is told in a polite
// live region.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { useSite } from './site.mjs';

const site = useSite();
const kScreen = { width: 1366, height: 768 };
const kAxe = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

/** The keys as a keyboard sends them. */
const kKeys = Object.freeze({
    enter: { key: 'Enter', code: 'Enter', keyCode: 13, text: '\r' },
    tab: { key: 'Tab', code: 'Tab', keyCode: 9 },
    e: { key: 'e', code: 'KeyE', keyCode: 69, text: 'e' },
    r: { key: 'r', code: 'KeyR', keyCode: 82, text: 'r' },
    2: { key: '2', code: 'Digit2', keyCode: 50, text: '2' },
});

/**
 * The role in Chromium's tree of each reading the module gives: the desktop's Button, RadioButton,
 * Heading and Graphic.
 * @type {Record<string, string>}
 */
const kRoles = {
    button: 'button', fruitIcon: 'button', muteSwitch: 'button', door: 'button', choice: 'radio',
    heading: 'heading', fruit: 'image', plate: 'image',
};

/** @typedef {import('./browser.mjs').Browser} Browser */
/** @typedef {{role: string, name: string}} Read */

/** @param {Read[]} reads */
function sorted(reads) {
    return reads.map(({ role, name }) => `${role} "${name}"`).sort();
}

/**
 * What axe-core finds against WCAG 2.1 A and AA, one line a fault with the elements it is on.
 * @param {Browser} browser @returns {Promise<string[]>}
 */
async function axeFaults(browser) {
    if (!await browser.evaluate('typeof axe === "object"')) await browser.evaluate(kAxe);
    return browser.evaluate(`axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } })
        .then((result) => result.violations.map((fault) =>
            \`\${fault.id}: \${fault.help} at \${fault.nodes.map((node) => node.target.join(' ')).join(', ')}\`))`);
}

/**
 * The nodes of the accessibility tree a reader reaches, with what it hears of each.
 * @param {Browser} browser
 * @returns {Promise<{role: string, name: string, focused: boolean, live: string, text: string}[]>}
 */
async function tree(browser) {
    const { Accessibility } = browser.client;
    await Accessibility.enable();
    const { nodes } = await Accessibility.getFullAXTree();
    /** @type {Map<string, any>} */
    const byId = new Map(nodes.map((/** @type {any} */ node) => [node.nodeId, node]));
    /** The words under a node, as a live region reads them out. @param {any} node @returns {string} */
    const text = (node) => node.role?.value === 'StaticText' ? node.name?.value ?? ''
        : (node.childIds ?? []).map((/** @type {string} */ id) => byId.get(id)).filter(Boolean).map(text).join('');
    /** @param {any} node @param {string} name */
    const property = (node, name) => node.properties?.find((/** @type {any} */ p) => p.name === name)?.value?.value;
    return nodes.filter((/** @type {any} */ node) => !node.ignored).map((/** @type {any} */ node) => ({
        role: node.role?.value ?? '', name: node.name?.value ?? '', focused: property(node, 'focused') === true,
        live: property(node, 'live') ?? '', text: text(node),
    }));
}

/**
 * The controls the tree holds, as the desktop names its roles, and the controls the module says a
 * reader finds, each named in the page's language.
 * @param {Browser} browser
 */
async function readsAndExpected(browser) {
    const found = (await tree(browser)).filter((node) => Object.values(kRoles).includes(node.role));
    /** @type {{reads: Read[], texts: string[], within: string[]}} */
    const expected = await browser.evaluate(`(() => {
        const roles = ${JSON.stringify(kRoles)};
        const { controls, notice } = poterin.module.readings(true);
        const shown = controls.filter(([, reading]) => reading.shown);
        return {
            // The version line's button says the words it shows first, so that a grown-up's voice
            // control finds it by them, then what the desktop's reader says.
            reads: shown.filter(([, reading]) => reading.reading in roles).map(([index, reading]) => ({
                role: roles[reading.reading],
                name: (reading.reading === 'door' ? poterin.actuator.elementAt(index).textContent + ' ' : '') +
                      poterin.reader.spoken(reading.name),
            })),
            texts: shown.filter(([, reading]) => reading.reading === 'row' || reading.reading === 'text')
                .map(([, reading]) => poterin.reader.spoken(reading.name)),
            // Text a reader may also come upon: the words of a heading or a button, the notice.
            within: [...shown.filter(([, reading]) => ['heading', 'door'].includes(reading.reading))
                .map(([index]) => poterin.actuator.elementAt(index).textContent),
                ...(notice ? [poterin.reader.spoken(notice)] : [])],
        };
    })()`);
    return { found, expected };
}

/**
 * Checks the tree against the module's readings: every control a reader finds with its role and
 * name, the row and the texts as text, and no other control of the game.
 * @param {Browser} browser @param {string} moment
 */
async function assertTreeReadsAsTheDesktop(browser, moment) {
    const { found, expected } = await readsAndExpected(browser);
    assert.deepEqual(sorted(found), sorted(expected.reads), `${moment}: the controls in the tree`);
    const texts = (await tree(browser)).filter((node) => node.role === 'StaticText').map((node) => node.name);
    for (const text of expected.texts) assert.ok(texts.includes(text), `${moment}: "${text}" read as text`);
    // Nothing else is read: not a digit of the row alone, a badge's total or a radio button's caption.
    assert.deepEqual(texts.filter((text) => ![...expected.texts, ...expected.within].includes(text)), [],
                     `${moment}: text a reader finds that the desktop does not read`);
}

/** The name of the control under the ring, as the module gives it. @param {Browser} browser */
function ringName(browser) {
    return browser.evaluate(`(() => {
        const ring = poterin.module.focus().ring;
        const found = poterin.module.readings(true).controls.find(([index]) => index === ring);
        return found === undefined ? null : poterin.reader.spoken(found[1].name);
    })()`);
}

/** @param {Browser} browser @param {string} query */
async function openGame(browser, query) {
    browser.errors.length = 0;
    await browser.open(`${site.url}${query}`, kScreen);
    await browser.settled();
}

/**
 * Plays the open problem to its answer by Enter alone. @param {Browser} browser
 * @returns {Promise<any>} the state after
 */
async function answerByKeys(browser) {
    let state = await browser.evaluate('poterin.module.state()');
    for (let presses = 0; !state.answered; ++presses) {
        assert.ok(presses < 2 * state.fruit, `no answer after ${presses} fruit`);
        await browser.key(kKeys.enter);
        await browser.key(kKeys.enter);
        state = await browser.evaluate('poterin.module.state()');
    }
    return state;
}

describe('a screen reader', () => {
    test('finds the start screen named as on the desktop, and no fault of WCAG 2.1 A or AA', { timeout: 120_000 }, async () => {
        const browser = site.browser;
        await openGame(browser, '?seed=2323');
        // The game holds the keys, for a reader too, named by the page's title rather than by
        // everything it holds.
        const first = (await tree(browser)).filter((node) => node.focused && node.role !== 'RootWebArea');
        assert.deepEqual(first.map(({ role, name }) => ({ role, name })), [{ role: 'application', name: 'ぽてりん' }]);
        assert.deepEqual(await axeFaults(browser), [], 'axe at the start');
        await assertTreeReadsAsTheDesktop(browser, 'the start');
        // The words of the desktop's own reader, as its test lists them.
        const { found } = await readsAndExpected(browser);
        const door = await browser.evaluate(`document.querySelector('button.label').getAttribute('aria-label')`);
        assert.deepEqual(sorted(found), sorted([
            ...['いちご', 'エクレア', 'りんご', 'ドーナツ', 'かき', 'おにぎり', 'パフェ', 'サンドイッチ',
                'かんたん', 'ふつう', 'むずかしい', '式あり', '式なし', 'おとを けす', door]
                .map((name) => ({ role: 'button', name })),
            { role: 'heading', name: 'あまり' },
            { role: 'radio', name: 'なし' },
            { role: 'radio', name: 'あり' },
        ]));
        const group = (await tree(browser)).filter((node) => node.role === 'radiogroup');
        assert.deepEqual(group.map((node) => node.name), ['あまり'], 'the radio buttons grouped under their heading');
        assert.deepEqual(browser.errors, []);
    });

    test('hears the focus follow the ring, a fruit lifted, the plate filling and the answer told politely', { timeout: 300_000 }, async () => {
        const browser = site.browser;
        await openGame(browser, '?seed=2323&remainders=always');
        // The ring's way round the controls: the focus goes with it.
        for (let tabs = 0; tabs < 4; ++tabs) {
            await browser.key(kKeys.tab);
            const focused = (await tree(browser)).filter((node) => node.focused && node.role !== 'RootWebArea');
            assert.deepEqual(focused.map((node) => node.name), [await ringName(browser)], `after ${tabs + 1} Tab`);
        }
        await browser.key(kKeys[2]);
        // The row shown, so the answer is told with its check.
        await browser.key(kKeys.e);
        const state = await browser.evaluate('poterin.module.state()');
        assert.equal(state.showEquation, true, 'E shows the row');
        await browser.key(kKeys.enter);
        assert.ok((await browser.evaluate('poterin.module.focus()')).lifted >= 0, 'a fruit lifted');
        assert.deepEqual(await axeFaults(browser), [], 'axe with a fruit lifted');
        await assertTreeReadsAsTheDesktop(browser, 'a fruit lifted');
        await browser.key(kKeys.enter);
        const plates = (await tree(browser)).filter((node) => node.role === 'image' && node.name.startsWith('さら '));
        assert.deepEqual(plates.map((node) => node.name), [`さら 1: 1 / ${state.divisor}`]);

        const answered = await answerByKeys(browser);
        assert.deepEqual(await axeFaults(browser), [], 'axe at the answer');
        await assertTreeReadsAsTheDesktop(browser, 'the answer');
        const check = await browser.evaluate(`document.querySelector('[data-name="Label15"]').textContent`);
        const told = (await tree(browser)).filter((node) => node.role === 'status');
        assert.deepEqual(told.map(({ live, text }) => ({ live, text })),
                         [{ live: 'polite', text: `こたえ: ${answered.equation}。たしかめ: ${check}` }]);
        assert.match(check, new RegExp(`^${state.divisor} × \\d+ ＋ \\d+ ＝ ${state.fruit}$`));
        assert.deepEqual(browser.errors, []);
    });

    test('finds the grown-up\'s page over the game without a fault, and the ring again once it closes', { timeout: 120_000 }, async () => {
        const browser = site.browser;
        await openGame(browser, '?seed=2323');
        await browser.key(kKeys.tab);
        const ring = await ringName(browser);
        // A reader's press on the version line's button opens the page at once, once it cannot
        // be the echo of the key.
        await browser.waitFor(`new Promise((resolve) => setTimeout(() => {
            document.querySelector('button.label').click();
            resolve(document.querySelector('dialog#grown-ups')?.open === true);
        }, 100))`, 'the grown-up\'s page open');
        assert.deepEqual(await axeFaults(browser), [], 'axe with the grown-up\'s page open');
        await browser.evaluate(`document.querySelector('dialog#grown-ups button.close').click()`);
        await browser.waitFor(`document.querySelector('dialog#grown-ups')?.open !== true`);
        const focused = (await tree(browser)).filter((node) => node.focused && node.role !== 'RootWebArea');
        assert.deepEqual(focused.map((node) => node.name), [ring], 'the focus back on the ring');
        assert.deepEqual(browser.errors, []);
    });

    test('hears the controls, the plates and the answer in English as the English desktop says them', { timeout: 300_000 }, async () => {
        const browser = site.browser;
        await openGame(browser, '?seed=2323&lang=en&remainders=always');
        const reads = sorted((await readsAndExpected(browser)).found);
        for (const read of [{ role: 'heading', name: 'Leftover' }, { role: 'radio', name: 'no' }, { role: 'radio', name: 'yes' },
            { role: 'button', name: 'Show sum' }, { role: 'button', name: 'Hide sum' }, { role: 'button', name: 'Sound off' },
            { role: 'button', name: 'Easy' }, { role: 'button', name: 'apple' }]) {
            assert.ok(reads.includes(sorted([read])[0]), `${read.role} "${read.name}" in ${reads.join(', ')}`);
        }
        await browser.key(kKeys[2]);
        await browser.key(kKeys.e);
        const answered = await answerByKeys(browser);
        await assertTreeReadsAsTheDesktop(browser, 'the English answer');
        const quotient = Math.floor(answered.fruit / answered.divisor);
        const plates = (await tree(browser)).filter((node) => node.role === 'image' && node.name.startsWith('Plate '));
        assert.deepEqual(plates.map((node) => node.name), Array.from({ length: quotient },
            (_, k) => `Plate ${k + 1}: ${answered.divisor} / ${answered.divisor} (${(k + 1) * answered.divisor})`));
        const remainder = answered.fruit % answered.divisor;
        const told = (await tree(browser)).filter((node) => node.role === 'status').map((node) => node.text);
        assert.deepEqual(told, [`Answer: ${answered.fruit} ÷ ${answered.divisor} = ${quotient} r ${remainder}. ` +
                                `Check: ${answered.divisor} × ${quotient} + ${remainder} = ${answered.fruit}`]);
        assert.deepEqual(browser.errors, []);
    });
});
