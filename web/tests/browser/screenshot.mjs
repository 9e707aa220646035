// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's picture of the game in a browser: a normal problem with a remainder,
// halfway, the first plate full and the second filling, the problem shown, as the desktop's
// middle.png shows it.
// Usage, with the site built: node tests/browser/screenshot.mjs ../docs/screenshots/browser.png
import { writeFile } from 'node:fs/promises';
import { Browser } from './browser.mjs';
import { Player } from './player.mjs';
import { kSite } from './site.mjs';
import { servePython } from './site_server.mjs';

const output = process.argv[2];
if (output === undefined) throw new Error('usage: screenshot.mjs OUTPUT.png');
const server = await servePython(kSite);
const browser = await Browser.launch();
try {
    await browser.open(server.url, { width: 1264, height: 762 });
    const player = new Player(browser);
    await player.play('normal', true, (state) => state.currentPlate === 2 && state.filled === 2);
    // With the problem written at the top, as the child sees it after 式あり.
    await player.click('Image77');
    await browser.settled();
    await writeFile(output, (await browser.screenshot()).png);
} finally {
    await browser.close();
    await server.close();
}
