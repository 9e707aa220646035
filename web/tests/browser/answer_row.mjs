// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the numbers of the problem-and-answer row off a screenshot: each label's part of the
// screen is set beside every number it could say, drawn in the label's own font, and reads as
// the one whose white pixels match best. A wrong digit, a missing one or the right one at the
// wrong place all read wrong.

/** @typedef {import('./browser.mjs').Browser} Browser */
/** @typedef {import('./browser.mjs').Picture} Picture */

/** @param {number} from @param {number} to */
const range = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => String(from + i));

/**
 * @param {Browser} browser @param {Picture} screenshot
 * @returns {Promise<{divisor: number, quotient: number, remainder: number | null}>}
 */
export async function readAnswerRow(browser, screenshot) {
    const divisor = await readLabel(browser, screenshot, 'Label6', range(3, 9));
    const quotient = await readLabel(browser, screenshot, 'Label8', range(0, 21));
    const remainder = await readLabel(browser, screenshot, 'Label10', range(0, 8));
    return { divisor: Number(divisor), quotient: Number(quotient), remainder: remainder === null ? null : Number(remainder) };
}

/**
 * Which of `candidates` the label shows on the screenshot; null when it shows nothing white.
 * @param {Browser} browser @param {Picture} screenshot @param {string} name @param {string[]} candidates
 * @returns {Promise<string | null>}
 */
async function readLabel(browser, screenshot, name, candidates) {
    // Each candidate as the label would draw it, in device pixels, from the label's corner.
    const drawn = await browser.evaluate(`(() => {
        const label = poterin.actuator.element(${JSON.stringify(name)});
        const box = label.getBoundingClientRect();
        const style = getComputedStyle(label);
        const ratio = window.devicePixelRatio;
        const px = parseFloat(style.fontSize) * poterin.stage.scale * ratio;
        // No wider than the label, when it shows: a fruit lying just past its end is no part of
        // its number.
        const wide = Math.ceil(px * 3);
        const width = box.width > 0 ? Math.min(wide, Math.ceil(box.width * ratio)) : wide;
        const height = Math.ceil(px * 1.6);
        const canvas = document.createElement('canvas');
        canvas.width = width;
        canvas.height = height;
        const context = canvas.getContext('2d', { willReadFrequently: true });
        context.font = px + 'px ' + style.fontFamily;
        context.fillStyle = 'white';
        context.textBaseline = 'alphabetic';
        const masks = {};
        for (const text of ${JSON.stringify(candidates)}) {
            context.clearRect(0, 0, width, height);
            const ascent = context.measureText(text).fontBoundingBoxAscent;
            context.fillText(text, 0, ascent);
            const pixels = context.getImageData(0, 0, width, height).data;
            let mask = '';
            for (let i = 3; i < pixels.length; i += 4) mask += pixels[i] > 128 ? '1' : '0';
            masks[text] = mask;
        }
        return { left: Math.round(box.left * ratio), top: Math.round(box.top * ratio), width, height, masks };
    })()`);
    /** @param {number} x @param {number} y */
    const white = (x, y) => {
        if (x < 0 || y < 0 || x >= screenshot.width || y >= screenshot.height) return false;
        // The row's white, not a fruit's light pink or pale green where one lies beside it.
        const [r, g, b] = screenshot.pixel(x, y);
        return r > 160 && g > 160 && b > 160 && Math.max(r, g, b) - Math.min(r, g, b) < 48;
    };
    let seen = 0;
    for (let y = 0; y < drawn.height; ++y) for (let x = 0; x < drawn.width; ++x) seen += white(drawn.left + x, drawn.top + y) ? 1 : 0;
    if (seen === 0) return null;

    let best = null;
    let bestScore = -1;
    for (const [text, mask] of Object.entries(/** @type {Record<string, string>} */ (drawn.masks))) {
        // The browser may place the text a pixel or two off the canvas's reckoning.
        for (let dy = -3; dy <= 3; ++dy) {
            for (let dx = -3; dx <= 3; ++dx) {
                let both = 0, ink = 0, screen = 0;
                for (let y = 0; y < drawn.height; ++y) {
                    for (let x = 0; x < drawn.width; ++x) {
                        const a = mask[y * drawn.width + x] === '1';
                        const b = white(drawn.left + x + dx, drawn.top + y + dy);
                        if (a) ++ink;
                        if (b) ++screen;
                        if (a && b) ++both;
                    }
                }
                const score = (2 * both) / (ink + screen);
                if (score > bestScore) {
                    bestScore = score;
                    best = text;
                }
            }
        }
    }
    return best;
}

/**
 * The problem-and-answer row as the page's labels hold it, Label3 to Label10, as one string:
 * "5 6 ÷ 8 ＝ 7 _ _" for 56 ÷ 8 ＝ 7 without a remainder, an empty label as "_" and a hidden one
 * in brackets, as the rules' tests read it.
 * @param {Browser} browser @returns {Promise<string>}
 */
export function answerRowText(browser) {
    return browser.evaluate(`[3, 4, 5, 6, 7, 8, 9, 10].map((n) => {
        const label = poterin.actuator.element('Label' + n);
        const text = label.textContent === '' ? '_' : label.textContent;
        return label.hidden ? '(' + text + ')' : text;
    }).join(' ')`);
}

/**
 * The answer row as drawn, by the columns of the screen where it puts ink, left to right, in
 * stage pixels: each run of columns is a glyph or a word's letters that touch. The ink is what
 * changes when the row hides (式なし), so fruit under the row and stars around it do not count.
 * The row shows again after.
 * @param {Browser} browser @param {import('./player.mjs').Player} player
 * @returns {Promise<{left: number, right: number}[]>}
 */
export async function answerRowInk(browser, player) {
    // The check under the row hides with it: only the part above its patch is looked at. The
    // celebration, with its glow round the digits, is over first.
    await browser.waitFor('!poterin.celebration.running', 'the celebration over');
    const row = await browser.evaluate(`(() => {
        const stage = poterin.stage.element.getBoundingClientRect();
        const facts = poterin.module.stage();
        const clip = facts.celebrationClip;
        const check = poterin.actuator.controls().find((control) => control.backing === 'soft');
        const bottom = Math.min(clip.top + clip.height, (check?.top ?? Infinity) - facts.look.softBackingPad);
        const ratio = window.devicePixelRatio * poterin.stage.scale;
        return { left: stage.left * window.devicePixelRatio, top: stage.top * window.devicePixelRatio,
                 width: Math.round(clip.width * ratio), height: Math.round((bottom - clip.top) * ratio), ratio };
    })()`);
    await browser.settled();
    const shown = await browser.screenshot();
    await player.click('Image79');
    await browser.settled();
    const hidden = await browser.screenshot();
    await player.click('Image77');
    /** @type {{left: number, right: number}[]} */
    const runs = [];
    for (let x = 0; x < row.width; ++x) {
        let ink = false;
        for (let y = 0; y < row.height && !ink; ++y) {
            const a = shown.pixel(row.left + x, row.top + y);
            const b = hidden.pixel(row.left + x, row.top + y);
            ink = a.some((value, i) => value !== b[i]);
        }
        if (!ink) continue;
        const at = Math.floor(x / row.ratio);
        const last = runs[runs.length - 1];
        if (last !== undefined && last.right >= at - 1) last.right = at;
        else runs.push({ left: at, right: at });
    }
    return runs;
}
