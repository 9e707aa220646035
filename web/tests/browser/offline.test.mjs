// SPDX-License-Identifier: GPL-3.0-or-later
// The game as an app: after one visit it opens and plays with the server gone; a new build reaches
// the next visit whole, never a file of it beside a file of the old one; and Chromium finds the
// manifest valid and the game installable. Each test has a browser of its own, since what a
// service worker keeps outlives the page, and a copy of the site of its own, which the update
// test builds anew.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cp, mkdtemp, readFile, readdir, rm, stat, utimes, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { Browser } from './browser.mjs';
import { Player } from './player.mjs';
import { brokenInvariants, kSite, kTestingSite } from './site.mjs';
import { servePython } from './site_server.mjs';

const kScreen = { width: 1264, height: 762 };
const kWorkerTool = fileURLToPath(new URL('../../tools/service_worker.py', import.meta.url));
const kWorkerSource = fileURLToPath(new URL('../../service-worker.js', import.meta.url));

/** A copy of the tests' site in a folder of its own. @returns {Promise<string>} */
async function copySite() {
    const folder = await mkdtemp(join(tmpdir(), 'poterin-site-'));
    await cp(kTestingSite, folder, { recursive: true });
    return folder;
}

/** Writes the site's worker anew over what the folder holds now, as the build does. @param {string} folder */
function buildWorker(folder) {
    const run = spawnSync('python3', [kWorkerTool, folder, kWorkerSource], { encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
}

/**
 * Every file of a site folder but the worker, with the digest the worker's list gives it.
 * @param {string} folder @returns {Promise<Record<string, string>>}
 */
async function digests(folder) {
    /** @type {Record<string, string>} */
    const files = {};
    for (const entry of await readdir(folder, { recursive: true, withFileTypes: true })) {
        if (!entry.isFile()) continue;
        const path = relative(folder, join(entry.parentPath ?? entry.path, entry.name));
        if (path === 'service-worker.js') continue;
        files[path] = `sha256-${createHash('sha256').update(await readFile(join(folder, path))).digest('base64')}`;
    }
    return files;
}

/**
 * The digest of every given file as the page gets it now, through its service worker if one
 * controls it. @param {Browser} browser @param {string[]} paths @returns {Promise<Record<string, string>>}
 */
function digestsSeen(browser, paths) {
    return browser.evaluate(`Promise.all(${JSON.stringify(paths)}.map(async (path) => {
        const response = await fetch(path);
        const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', await response.arrayBuffer()));
        return [path, 'sha256-' + btoa(String.fromCharCode(...digest))];
    })).then(Object.fromEntries)`);
}

/** Waits until a service worker of the page's is activated. @param {Browser} browser */
async function workerActivated(browser) {
    for (let tries = 0; tries < 600; ++tries) {
        const state = await browser.evaluate('navigator.serviceWorker.getRegistration().then((r) => r?.active?.state ?? null)');
        if (state === 'activated') return;
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error('the service worker never came to be activated');
}

/**
 * Loads the page once more, as a new visit, and waits until the game is on the stage.
 * @param {Browser} browser @param {string} url
 */
async function visit(browser, url) {
    await browser.client.Page.navigate({ url });
    await browser.waitFor('document.body?.dataset.ready === "true"', 'the game on the stage');
}

/** @param {Browser} browser @param {(browser: Browser) => Promise<void>} body */
async function withBrowser(browser, body) {
    try {
        await body(browser);
    } finally {
        await browser.close();
    }
}

describe('the game as an app', () => {
    test('plays a problem to its answer with the server gone, after one visit', { timeout: 240_000 }, async () => {
        const folder = await copySite();
        const server = await servePython(folder);
        await withBrowser(await Browser.launch(), async (browser) => {
            await browser.open(server.url, kScreen);
            await workerActivated(browser);
            await server.close();

            // A reload with nothing to answer it but the worker; the sounds too come from its cache.
            browser.errors.length = 0;
            await visit(browser, server.url);
            assert.equal(await browser.evaluate('navigator.serviceWorker.controller !== null'), true,
                         'the page came from the service worker');
            const state = await new Player(browser).play('normal', true);
            assert.equal(state.answered, true);
            const row = await browser.evaluate(`[8, 10].map((n) => poterin.actuator.element('Label' + n).textContent)`);
            assert.deepEqual(row.map(Number), [Math.floor(state.fruit / state.divisor), state.fruit % state.divisor],
                             'the quotient and the remainder written');
            assert.equal(await browser.evaluate('poterin.sounds.ready()'), true, 'every sound decoded offline');
            // The browser's own try at updating the worker fails without a server; nothing of the page does.
            assert.deepEqual(browser.errors.filter((error) => !/service-worker\.js|ServiceWorker/i.test(error)), []);
            assert.equal(await brokenInvariants(browser), '');
        });
        await rm(folder, { recursive: true, force: true });
    });

    test('a new build shows at the next visit, and no page mixes it with the old one', {
        timeout: 240_000,
    }, async () => {
        const folder = await copySite();
        const server = await servePython(folder);
        // A page left is gone, not kept for the back button, as when the child closes the tab.
        await withBrowser(await Browser.launch(['--disable-features=BackForwardCache']), async (browser) => {
            const before = await digests(folder);
            const paths = Object.keys(before);
            await browser.open(server.url, kScreen);
            await workerActivated(browser);

            // The next build: the easy game's picture is the hard one's, and the worker lists it so.
            // Uploaded later than the build the browser has: the server's dates go by the second,
            // and a file of the same second would be "not modified", the browser's own copy of it
            // the old build's, which the new worker would rightly refuse.
            const later = new Date(Date.now() + 2000);
            for (const name of ['easy.webp', 'easy@2x.webp']) {
                const file = join(folder, 'pictures', name);
                await writeFile(file, await readFile(join(folder, 'pictures', name.replace('easy', 'hard'))));
                await utimes(file, later, later);
            }
            buildWorker(folder);
            await utimes(join(folder, 'service-worker.js'), later, later);
            const after = await digests(folder);
            assert.notDeepEqual(after, before);

            // The visit that finds the new build: it installs in the background while the page
            // still gets every file of the old one.
            await visit(browser, server.url);
            await browser.waitFor(`navigator.serviceWorker.getRegistration().then((r) => r?.waiting?.state === 'installed')`,
                                  'the new build installed beside the old one');
            assert.deepEqual(await digestsSeen(browser, paths), before, 'the open page sees the old build only');

            // The next visit, once the old page is gone: the new build whole, the old cache gone.
            // The waiting worker takes over as soon as no page of the old build is left, a moment
            // after the old page goes; a visit within that moment is still the old build's.
            for (let tries = 0; ; ++tries) {
                await browser.client.Page.navigate({ url: 'about:blank' });
                await new Promise((resolve) => setTimeout(resolve, 200));
                await visit(browser, server.url);
                // A page that came while the new worker was still activating belongs to the old
                // one, whose cache is going: only a page the activated new worker controls counts.
                if (await browser.evaluate(`navigator.serviceWorker.getRegistration().then((r) =>
                    r?.waiting === null && r?.active?.state === 'activated' &&
                    navigator.serviceWorker.controller?.state === 'activated')`)) break;
                if (tries > 20) throw new Error('the new build never took over');
            }
            await workerActivated(browser);
            const seenNow = await digestsSeen(browser, paths);
            assert.deepEqual(seenNow, after, 'the new page sees the new build only');
            const shown = await browser.evaluate(`fetch(poterin.actuator.element('Image72').currentSrc)
                .then((response) => response.arrayBuffer()).then((bytes) => bytes.byteLength)`);
            assert.equal(shown, (await readFile(join(folder, 'pictures', 'hard.webp'))).length, 'the new picture on the stage');
            const caches = await browser.evaluate('caches.keys()');
            assert.equal(caches.length, 1, `one cache left: ${caches}`);
            assert.deepEqual(browser.errors, []);
        });
        await server.close();
        await rm(folder, { recursive: true, force: true });
    });

    test('a worker whose cache the browser dropped takes from the server its own build only', { timeout: 120_000 }, async () => {
        const folder = await copySite();
        const server = await servePython(folder);
        await withBrowser(await Browser.launch(), async (browser) => {
            await browser.open(server.url, kScreen);
            await workerActivated(browser);
            await visit(browser, server.url);
            // The disk ran short, and meanwhile the server took a new build's picture.
            await browser.evaluate('caches.keys().then((names) => Promise.all(names.map((name) => caches.delete(name))))');
            const easy = join(folder, 'pictures', 'easy.webp');
            const { mtime } = await stat(easy);
            await writeFile(easy, await readFile(join(folder, 'pictures', 'hard.webp')));
            // Uploaded later than the build the worker has: the server's dates go by the second,
            // and a file of the same second would be "not modified", the browser's own copy of it
            // this build's file, as it should be.
            const later = new Date(mtime.getTime() + 2000);
            await utimes(easy, later, later);

            const fetched = await browser.evaluate(`Promise.all(['pictures/normal.webp', 'pictures/easy.webp'].map(
                (path) => fetch(path).then((response) => response.status, () => 'refused')))`);
            assert.deepEqual(fetched, [200, 'refused'], 'the unchanged picture comes, the new build\'s does not');
        });
        await server.close();
        await rm(folder, { recursive: true, force: true });
    });

    test('the manifest is valid and the game installable', { timeout: 120_000 }, async () => {
        const server = await servePython(kSite);
        await withBrowser(await Browser.launch(), async (browser) => {
            await browser.open(server.url, kScreen);
            await workerActivated(browser);
            const { Page } = browser.client;
            const manifest = await Page.getAppManifest();
            assert.deepEqual(manifest.errors, [], 'errors in the manifest');
            assert.deepEqual((await Page.getInstallabilityErrors()).installabilityErrors, [], 'why it would not install');

            const data = JSON.parse(manifest.data);
            assert.equal(data.display, 'standalone');
            assert.equal(data.orientation, 'landscape');
            // The colours are the stage's, as the module gives them, and the page's theme colour.
            const background = await browser.evaluate(`(() => {
                const probe = document.createElement('div');
                probe.style.color = poterin.module.stage().background;
                document.body.append(probe);
                const colour = getComputedStyle(probe).color;
                probe.remove();
                return colour;
            })()`);
            /** @param {string} hex */
            const rgb = (hex) => `rgb(${[1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)).join(', ')})`;
            assert.equal(rgb(data.background_color), background);
            assert.equal(rgb(data.theme_color), background);
            assert.equal(await browser.evaluate(`document.querySelector('meta[name="theme-color"]').content`), data.theme_color);
            // Each icon is a picture of the size it says.
            const sizes = await browser.evaluate(`Promise.all(${JSON.stringify(data.icons.map((/** @type {any} */ icon) => icon.src))}.map(
                (src) => fetch(src).then((response) => response.blob()).then(createImageBitmap)
                    .then((picture) => picture.width + 'x' + picture.height)))`);
            assert.deepEqual(sizes, data.icons.map((/** @type {any} */ icon) => icon.sizes));
            assert.deepEqual(sizes.toSorted(), ['192x192', '512x512']);
            assert.deepEqual(browser.errors, []);
        });
        await server.close();
    });
});
