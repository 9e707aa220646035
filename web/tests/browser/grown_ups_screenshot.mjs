// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's pictures of the grown-up's page in a browser: the page open over the game
// from a class link, in Japanese and in English, and the counting ring half way round the version
// line while a press holds it.
// Usage, with the site built: node tests/browser/grown_ups_screenshot.mjs ../docs/screenshots
//   writes browser-grown-ups.png, en/browser-grown-ups.png and browser-door.png there.
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { Browser } from './browser.mjs';
import { kSite } from './site.mjs';
import { servePython } from './site_server.mjs';

const folder = process.argv[2];
if (folder === undefined) throw new Error('usage: grown_ups_screenshot.mjs FOLDER');
const server = await servePython(kSite);
const browser = await Browser.launch();
const screen = { width: 1264, height: 762 };
try {
    for (const [language, file] of [['ja', 'browser-grown-ups.png'], ['en', 'en/browser-grown-ups.png']]) {
        await browser.open(`${server.url}?lang=${language}&divisors=3,4&quotients=2-5&remainders=never&lock=1`, screen);
        await browser.evaluate('poterin.grownUps.show()');
        await browser.waitFor(`document.querySelector('#grown-ups .qr svg') !== null`, 'the QR code drawn');
        await browser.settled();
        await mkdir(join(folder, 'en'), { recursive: true });
        await writeFile(join(folder, file), (await browser.screenshot()).png);
    }

    await browser.open(`${server.url}?lang=ja`, screen);
    await browser.settled();
    const at = await browser.evaluate(`(() => {
        const door = poterin.module.grownUpsPage().door;
        const box = poterin.actuator.element(poterin.actuator.controls()[door].name).getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    })()`);
    await browser.mouse('mousePressed', at.x, at.y);
    await sleep(1500);
    await writeFile(join(folder, 'browser-door.png'), (await browser.screenshot()).png);
    await browser.mouse('mouseReleased', at.x, at.y);
} finally {
    await browser.close();
    await server.close();
}
