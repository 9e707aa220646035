// SPDX-License-Identifier: GPL-3.0-or-later
// What the first frame asks of the server: everything it needs is named in the page, so that no
// request waits for a running script to find it, in whichever language the page speaks; and the
// start screen's pictures come on one sheet, drawn from it pixel for pixel as from their own files.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { Browser } from './browser.mjs';
import { kTestingSite } from './site.mjs';
import { servePython } from './site_server.mjs';

const kScreen = { width: 1264, height: 762 };

// When the game began to take the start screen over, by the wall clock: once that screen is
// painted, it adds the controls the screen hides to the stage, and asks for their pictures. What
// was asked for by then is what the first frame needs.
const kTakenOverAt = `document.addEventListener('DOMContentLoaded', () => {
    new MutationObserver((records, observer) => {
        if (!records.some((record) => record.addedNodes.length > 0)) return;
        window.takenOverAt = performance.timeOrigin + performance.now();
        observer.disconnect();
    }).observe(document.getElementById('stage'), { childList: true });
});`;

describe('everything the first frame needs is named in the page', () => {
    /** @type {Browser} */
    let browser;
    /** @type {{url: string, close: () => Promise<void>}} */
    let server;
    /**
     * Every request the browser made, with when, who asked and for which document: the last
     * page's may still come in after the next page is asked for.
     * @type {{path: string, wallMs: number, initiator: any, loaderId: string, type: string}[]}
     */
    const requests = [];
    before(async () => {
        server = await servePython(kTestingSite);
        browser = await Browser.launch();
        await browser.client.Page.addScriptToEvaluateOnNewDocument({ source: kTakenOverAt });
        // Every visit a first one: from the server, without the cache or a worker in between.
        await browser.client.Network.setBypassServiceWorker({ bypass: true });
        browser.client.Network.requestWillBeSent((/** @type {any} */ event) => {
            requests.push({ path: event.request.url.slice(server.url.length), wallMs: event.wallTime * 1000,
                            initiator: event.initiator, loaderId: event.loaderId, type: event.type });
        });
    });
    after(async () => {
        await browser?.close();
        await server?.close();
    });

    /** @type {[string, string][]} */
    const kVisits = [
        ['in the browser\'s Japanese', ''],
        ['in English, as the address asks', '?lang=en'],
        ['in Korean, drawn in a face of its own, as the address asks', '?lang=ko'],
    ];
    for (const [name, query] of kVisits) {
        test(`${name}, no request waits for a script to find it`, { timeout: 60_000 }, async () => {
            await browser.client.Network.clearBrowserCache();
            requests.length = 0;
            await browser.open(server.url + query, kScreen);
            await browser.settled();
            const takenOverAt = await browser.evaluate('window.takenOverAt');
            // The page and its manifest, which names the icons the browser asks for by itself.
            const page = await (await fetch(server.url + query)).text()
                + await (await fetch(`${server.url}manifest.webmanifest`)).text();
            // A file the page names, or one its own script in the head asks for as it opens. A
            // preload answers the later request of a script, which never reaches the network.
            const named = (/** @type {{path: string, initiator: any}} */ { path, initiator }) =>
                path === query || page.includes(`"${path}"`) || page.includes(`"${path} `)
                || (initiator.type === 'script' && initiator.stack?.callFrames?.[0]?.url === server.url + query);
            const loaderId = requests.filter((request) => request.type === 'Document').at(-1)?.loaderId;
            const asked = requests.filter((request) => request.loaderId === loaderId && request.wallMs < takenOverAt);
            assert.deepEqual(asked.filter((request) => !named(request)).map((request) => request.path), [],
                             'asked for only once a script ran');
            const paths = asked.map((request) => request.path);
            const language = await browser.evaluate('document.documentElement.lang');
            const needed = ['sounds/sounds.json', 'translations/languages.json', 'poterin.wasm',
                            ...(query === '' ? [] : [`translations/${language}.json`])];
            for (const path of needed) assert.ok(paths.includes(path), `${path} not asked for: ${paths}`);
            assert.deepEqual(browser.errors, []);
        });
    }
});

describe('the start screen from its picture sheet', () => {
    /** A copy of the tests' site, changed by `change`. @param {(folder: string) => Promise<void>} change */
    async function site(change) {
        const folder = await mkdtemp(join(tmpdir(), 'poterin-site-'));
        await cp(kTestingSite, folder, { recursive: true });
        await change(folder);
        return folder;
    }
    /** @type {string[]} */
    const folders = [];
    /** @type {Browser} */
    let browser;
    before(async () => { browser = await Browser.launch(); });
    after(async () => {
        await browser?.close();
        for (const folder of folders) await rm(folder, { recursive: true, force: true });
    });

    for (const scale of [1, 2]) {
        test(`draws every picture as its own file does, at ${scale}x`, { timeout: 120_000 }, async () => {
            /** @type {{name: string, pictures: Record<string, number[]>}} */
            const sheet = JSON.parse(/<script type="application\/json" id="picture-sheet">(.*?)<\/script>/
                .exec(await readFile(join(kTestingSite, 'index.html'), 'utf8'))?.[1] ?? 'null');
            assert.ok(Object.keys(sheet.pictures).length > 1, 'the page names a sheet of the start screen\'s pictures');
            // The sheet alone: the pictures' own files gone, so that nothing but the sheet can draw them.
            const sheetOnly = await site(async (folder) => {
                for (const name of Object.keys(sheet.pictures)) {
                    for (const file of [`${name}.webp`, `${name}@2x.webp`]) await rm(join(folder, 'pictures', file));
                }
            });
            // The page without the sheet draws every picture from its own file.
            const ownFiles = await site(async (folder) => {
                const page = join(folder, 'index.html');
                await writeFile(page, (await readFile(page, 'utf8')).replace(/<script type="application\/json" id="picture-sheet">.*?<\/script>/, ''));
            });
            folders.push(sheetOnly, ownFiles);
            const shots = [];
            for (const folder of [sheetOnly, ownFiles]) {
                const server = await servePython(folder);
                try {
                    await browser.open(`${server.url}?seed=5`, { ...kScreen, scale });
                    await browser.settled();
                    const sources = await browser.evaluate(`[...document.querySelectorAll('img.control[src]:not([hidden])')]
                        .map((image) => image.currentSrc.split('/').pop())`);
                    const onSheet = sources.filter((/** @type {string} */ source) => source.startsWith(sheet.name)).length;
                    assert.equal(onSheet > 0, folder === sheetOnly, sources.join(' '));
                    shots.push(await browser.screenshot());
                } finally {
                    await server.close();
                }
            }
            const [drawn, own] = shots;
            let differing = 0;
            for (let y = 0; y < own.height; ++y) {
                for (let x = 0; x < own.width; ++x) {
                    if (drawn.pixel(x, y).some((value, channel) => value !== own.pixel(x, y)[channel])) ++differing;
                }
            }
            assert.equal(differing, 0, 'pixels that differ between the sheet and the files');
        });
    }
});
