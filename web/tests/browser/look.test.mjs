// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's ring and the lifted fruit look the same in the browser as on the desktop. The
// same game (one seed) gets the same keys in both: the desktop's window on the offscreen platform
// (window_look_shot, from the native build) and the page in headless Chromium, and the parts of
// the two pictures around the ring, the lifted fruit, its shadow and where it lay are set side by
// side, and a full plate's badge with its total. An edge may fall a pixel apart, as two fonts'
// antialiasing does; nothing else may differ.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';
import { describe, test } from 'node:test';
import { decodePng } from './browser.mjs';
import { useSite } from './site.mjs';

/** @typedef {import('./browser.mjs').Picture} Picture */
/** @typedef {{left: number, top: number, width: number, height: number}} Area */

const site = useSite();

/** The desktop's side, from the native build; POTERIN_LOOK_SHOT names another. */
const kDesktopShot = resolve(process.env.POTERIN_LOOK_SHOT ??
    new URL('../../../build/window/tests/window_look_shot', import.meta.url).pathname);

const kSeed = 20101205;

/** The keys as a keyboard sends them, by the names window_look_shot takes. */
const kKeys = Object.freeze({
    Tab: { key: 'Tab', code: 'Tab', keyCode: 9 },
    Enter: { key: 'Enter', code: 'Enter', keyCode: 13, text: '\r' },
    '2': { key: '2', code: 'Digit2', keyCode: 50, text: '2' },
});

/**
 * The states, each reached by its keys; `fillPlate` adds Enters, each lifting a fruit or putting
 * it on the plate, until the first plate is full; `tabTo` adds Tabs until the ring is on that
 * control, and `thenKeys` follow.
 * @type {{name: string, keys: ('Tab' | 'Enter' | '2')[], fillPlate?: boolean, tabTo?: string, thenKeys?: ('Enter')[]}[]}
 */
const kStates = [
    { name: 'the ring on a fruit', keys: ['2'] },
    { name: 'a fruit lifted over the plate', keys: ['2', 'Enter'] },
    { name: 'the ring on a radio button and its caption', keys: [], tabTo: 'RadioButton1' },
    { name: 'the ring on the other radio button', keys: [], tabTo: 'RadioButton2' },
    { name: 'a full plate\'s total, the row shown', keys: ['2'], fillPlate: true, tabTo: 'Image77', thenKeys: ['Enter'] },
];

/**
 * How far apart two pictures are at a pixel: none when the first's colour lies, channel by
 * channel, within the colours around that pixel in the second (one pixel either way), as an edge
 * drawn a little sharper, softer or a pixel over does.
 * @param {Picture} a @param {Picture} b @param {number} x @param {number} y
 */
function apart(a, b, x, y) {
    const own = a.pixel(x, y);
    let worst = 0;
    for (let c = 0; c < 3; ++c) {
        let low = 255, high = 0;
        for (let dy = -1; dy <= 1; ++dy) {
            for (let dx = -1; dx <= 1; ++dx) {
                const v = b.pixel(x + dx, y + dy)[c];
                low = Math.min(low, v);
                high = Math.max(high, v);
            }
        }
        worst = Math.max(worst, low - own[c], own[c] - high);
    }
    return worst;
}

/**
 * The pixels of `area` that differ between the two pictures by more than `tolerance`, either way.
 * @param {Picture} a @param {Picture} b @param {Area} area
 */
function differences(a, b, area, tolerance = 32) {
    const found = [];
    for (let y = area.top + 1; y < area.top + area.height - 1; ++y) {
        for (let x = area.left + 1; x < area.left + area.width - 1; ++x) {
            const by = Math.max(apart(a, b, x, y), apart(b, a, x, y));
            if (by > tolerance) found.push({ x, y, by, desktop: a.pixel(x, y), browser: b.pixel(x, y) });
        }
    }
    return found;
}

/**
 * The part of a picture as a PPM file, for a person to look at when the two differ.
 * @param {Picture} picture @param {Area} area
 */
function ppm(picture, area) {
    const pixels = Buffer.alloc(area.width * area.height * 3);
    for (let y = 0; y < area.height; ++y) {
        for (let x = 0; x < area.width; ++x) pixels.set(picture.pixel(area.left + x, area.top + y), (y * area.width + x) * 3);
    }
    return Buffer.concat([Buffer.from(`P6\n${area.width} ${area.height}\n255\n`), pixels]);
}

/** @param {Area[]} areas @returns {Area} whole pixels round all of them, and a few more */
function around(areas, margin = 4) {
    const left = Math.floor(Math.min(...areas.map((r) => r.left))) - margin;
    const top = Math.floor(Math.min(...areas.map((r) => r.top))) - margin;
    const right = Math.ceil(Math.max(...areas.map((r) => r.left + r.width))) + margin;
    const bottom = Math.ceil(Math.max(...areas.map((r) => r.top + r.height))) + margin;
    return { left: Math.max(0, left), top: Math.max(0, top), width: Math.min(1264, right) - Math.max(0, left), height: Math.min(762, bottom) - Math.max(0, top) };
}

describe('the keyboard looks the same on the desktop and in the browser', () => {
    for (const language of ['ja', 'en']) {
        for (const state of kStates) {
            test(`${state.name}, in ${language}`, { timeout: 120_000 }, async () => {
                const browser = site.browser;
                browser.errors.length = 0;
                await browser.open(`${site.url}?seed=${kSeed}&lang=${language}`, { width: 1264, height: 762 });
                await browser.settled();
                const keys = [...state.keys];
                for (const key of keys) await browser.key(kKeys[key]);
                /** @returns {Promise<any>} */
                const focus = () => browser.evaluate('poterin.module.focus()');
                /** @param {any} at */
                const named = (at) => browser.evaluate(`poterin.actuator.controls()[${at.ring}]?.name`);
                while (state.fillPlate && (await browser.evaluate('poterin.module.state().currentPlate')) === 1) {
                    assert.ok(keys.length < 40, 'Enter never fills the first plate');
                    keys.push('Enter');
                    await browser.key(kKeys.Enter);
                }
                if (state.tabTo !== undefined) {
                    while (await named(await focus()) !== state.tabTo) {
                        assert.ok(keys.length < 40, `Tab never reaches ${state.tabTo}`);
                        keys.push('Tab');
                        await browser.key(kKeys.Tab);
                    }
                }
                for (const key of state.thenKeys ?? []) {
                    keys.push(key);
                    await browser.key(kKeys[key]);
                }
                await browser.settled();
                const shown = await focus();
                const ring = await named(shown);

                const folder = await mkdtemp(join(tmpdir(), 'poterin-look-'));
                try {
                    const file = join(folder, 'desktop.png');
                    // With a settings folder of its own: the child's remembered choices are not the test's.
                    const { stdout } = await promisify(execFile)(kDesktopShot, [file, language, String(kSeed), ...keys],
                                                                 { timeout: 60_000, env: { ...process.env, XDG_CONFIG_HOME: folder } });
                    const desktopFocus = JSON.parse(stdout);
                    assert.equal(desktopFocus.ring, ring, 'the desktop\'s ring on the same control');
                    const liftedName = shown.lifted >= 0 ? await browser.evaluate(`poterin.actuator.controls()[${shown.lifted}].name`) : '';
                    assert.equal(desktopFocus.lifted === 0 ? '' : `Image${desktopFocus.lifted}`, liftedName, 'the same fruit lifted');
                    const desktop = decodePng(await readFile(file));
                    const page = await browser.screenshot();
                    assert.deepEqual([desktop.width, desktop.height, page.width, page.height], [1264, 762, 1264, 762]);

                    /** @type {{what: string, area: Area, tolerance?: number}[]} */
                    const parts = [{ what: 'the ring', area: around([shown.ringBounds]) }];
                    const badge = await browser.evaluate(`poterin.actuator.controls().find((c) => c.name === 'Badge1' && c.visible) ?? null`);
                    if (state.fillPlate) {
                        assert.ok(badge !== null, 'the full plate shows no total');
                        // The two renderers hint a 20 px digit each their own way: a stroke's
                        // middle may come out a shade lighter. A disc, an edge or a total drawn
                        // wrong differs by far more, at many pixels.
                        parts.push({ what: 'the full plate\'s total', area: around([badge]), tolerance: 48 });
                    }
                    if (shown.lift !== undefined) {
                        parts.push({ what: 'the lifted fruit and its shadow', area: around([shown.lift, shown.shadow]) });
                        const lay = await browser.evaluate(`poterin.actuator.controls()[${shown.lifted}]`);
                        parts.push({ what: 'where it lay, faded', area: around([lay], 0) });
                    }
                    for (const { what, area, tolerance } of parts) {
                        const found = differences(desktop, page, area, tolerance);
                        if (found.length > 0) {
                            const name = `${language}-${ring}-${what.replaceAll(' ', '-')}`;
                            const kept = await mkdtemp(join(tmpdir(), 'poterin-look-differs-'));
                            await writeFile(join(kept, `${name}-desktop.ppm`), ppm(desktop, area));
                            await writeFile(join(kept, `${name}-browser.ppm`), ppm(page, area));
                            assert.fail(`${what} differs at ${found.length} pixels of ${JSON.stringify(area)}, ` +
                                        `the first ${JSON.stringify(found.slice(0, 3))}; both parts are in ${kept}`);
                        }
                    }
                } finally {
                    await rm(folder, { recursive: true, force: true });
                }
                assert.deepEqual(browser.errors, []);
            });
        }
    }
});
