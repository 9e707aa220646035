// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's pictures of the game in a browser, in Japanese and in English: a normal
// problem halfway, two plates full with their totals and the third filling, and at its answer
// with the check under it, with a remainder and without, the problem shown, as the desktop's
// pictures show them; a phone held upright, which asks to be turned; and in every other language
// the page speaks, its start and the problem with a remainder halfway and at its answer.
// Usage, with the site built: node tests/browser/screenshot.mjs ../docs/screenshots
// writes browser.png, browser-answer.png, browser-middle-without-remainder.png,
// browser-answer-without-remainder.png and browser-upright.png there, and the same in its en/;
// browser-start.png, browser.png and browser-answer.png in LANG/ for each other language.
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { Browser } from './browser.mjs';
import { Player } from './player.mjs';
import { kSite } from './site.mjs';
import { servePython } from './site_server.mjs';

const folder = process.argv[2];
if (folder === undefined) throw new Error('usage: screenshot.mjs FOLDER');
const server = await servePython(kSite);
const browser = await Browser.launch();
const screen = { width: 1264, height: 762 };
/** @type {string[]} */
const spoken = JSON.parse(await readFile(join(kSite, 'translations', 'languages.json'), 'utf8'));
const others = spoken.filter((language) => language !== 'ja' && language !== 'en');
try {
    for (const [language, into] of [['ja', folder], ['en', join(folder, 'en')], ...others.map((other) => [other, join(folder, other)])]) {
        await mkdir(into, { recursive: true });
        const readme = language === 'ja' || language === 'en';
        if (!readme) {
            await browser.open(`${server.url}?lang=${language}`, screen);
            await browser.settled();
            await writeFile(join(into, 'browser-start.png'), (await browser.screenshot()).png);
        }
        for (const remainder of readme ? [true, false] : [true]) {
            const url = `${server.url}?lang=${language}`;
            const named = (/** @type {string} */ what) => join(into, remainder ? `browser${what}.png` : `browser${what || '-middle'}-without-remainder.png`);
            await browser.open(url, screen);
            const player = new Player(browser);
            // Halfway, the third plate filling (or the last, for fewer): the problem at the top, as the child sees it after 式あり.
            await player.play('normal', remainder, (state) => state.currentPlate === Math.min(3, state.quotient) &&
                                                              state.filled === Math.max(1, Math.floor(state.divisor / 2)));
            await player.click('Image77');
            await browser.settled();
            await writeFile(named(''), (await browser.screenshot()).png);
            // The answer, once the stars have gone.
            await browser.open(url, screen);
            await player.play('normal', remainder);
            const { celebrationMs } = await browser.evaluate('poterin.module.stage()');
            await browser.evaluate(`new Promise((resolve) => setTimeout(resolve, ${celebrationMs + 200}))`);
            await browser.settled();
            await writeFile(named('-answer'), (await browser.screenshot()).png);
        }
        await browser.open(`${server.url}?lang=${language}`, { width: 390, height: 844, mobile: true, touch: true });
        await browser.settled();
        await writeFile(join(into, 'browser-upright.png'), (await browser.screenshot()).png);
    }
} finally {
    await browser.close();
    await server.close();
}
