// SPDX-License-Identifier: GPL-3.0-or-later
// What every browser test file starts from: the built site served on the loopback by the server of
// ./run web (site_server.mjs) and a fresh headless Chromium, both ended when the file's tests are
// done. The tests play the site built with the tests' module, whose invariant checker runs after
// every change; what is measured as it travels is the site as it ships.
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { after, before } from 'node:test';
import { Browser } from './browser.mjs';
import { servePython } from './site_server.mjs';

/** The site the build assembled, as it ships; POTERIN_SITE names another. */
export const kSite = resolve(process.env.POTERIN_SITE ?? new URL('../../../build-web/site', import.meta.url).pathname);
/** The same site with the tests' module in place of the shipped one; POTERIN_TESTING_SITE names another. */
export const kTestingSite = resolve(process.env.POTERIN_TESTING_SITE ??
                                    new URL('../../../build-web/site-testing', import.meta.url).pathname);

/**
 * What the tests' module found broken after the page's last change: "" when every invariant of
 * play holds. Only the tests' site has the checker.
 * @param {import('./browser.mjs').Browser} browser @returns {Promise<string>}
 */
export function brokenInvariants(browser) {
    const missing = `the module of this site has no invariant checker: the tests play ${kTestingSite}`;
    return browser.evaluate(`typeof poterin.module.emscripten._poterin_check === 'function'
        ? poterin.module.emscripten.ccall('poterin_check', 'string', [], []) : ${JSON.stringify(missing)}`);
}

/**
 * Serves the tests' site and starts a browser before the file's tests, and ends both after them.
 * @returns {{browser: Browser, url: string}} filled in before the first test runs
 */
export function useSite() {
    const site = /** @type {{browser: Browser, url: string}} */ ({});
    /** @type {{url: string, close: () => Promise<void>} | undefined} */
    let server;
    before(async () => {
        if (!existsSync(`${kTestingSite}/index.html`)) {
            throw new Error(`No site in ${kTestingSite}: build it first (cmake --build build-web)`);
        }
        server = await servePython(kTestingSite);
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
