// SPDX-License-Identifier: GPL-3.0-or-later
// What every browser test file starts from: the built site served on the loopback and a fresh
// headless Chromium, both ended when the file's tests are done.
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { after, before } from 'node:test';
import { Browser } from './browser.mjs';
import { serve } from './server.mjs';

/** The site the build assembled; POTERIN_SITE names another. */
export const kSite = resolve(process.env.POTERIN_SITE ?? new URL('../../../build-web/site', import.meta.url).pathname);

/**
 * Serves the site and starts a browser before the file's tests, and ends both after them.
 * @returns {{browser: Browser, url: string}} filled in before the first test runs
 */
export function useSite() {
    const site = /** @type {{browser: Browser, url: string}} */ ({});
    /** @type {{url: string, close: () => Promise<void>} | undefined} */
    let server;
    before(async () => {
        if (!existsSync(`${kSite}/index.html`)) throw new Error(`No site in ${kSite}: build it first (./run web builds it)`);
        server = await serve(kSite);
        site.url = server.url;
        site.browser = await Browser.launch();
    });
    after(async () => {
        try {
            await site.browser?.close();
        } finally {
            await server?.close();
        }
    });
    return site;
}
