// SPDX-License-Identifier: GPL-3.0-or-later
// A browser without WebAssembly (some locked-down ones turn it off) gets a plain message in place
// of the game, not an empty page or an error.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useSite } from './site.mjs';

const site = useSite();

test('a browser without WebAssembly is told so in words', { timeout: 60_000 }, async () => {
    const browser = site.browser;
    // Taken away before any of the page's scripts run, as such a browser never had it.
    await browser.client.Page.addScriptToEvaluateOnNewDocument({ source: 'delete globalThis.WebAssembly;' });
    await browser.open(site.url, { width: 1264, height: 762 },
                       `document.getElementById('unsupported')?.hidden === false`);
    const page = await browser.evaluate(`({
        wasm: typeof WebAssembly,
        message: document.getElementById('unsupported').innerText,
        stage: document.getElementById('stage') !== null,
        title: document.title,
    })`);
    assert.equal(page.wasm, 'undefined');
    assert.match(page.message, /WebAssembly/);
    assert.equal(page.stage, false, 'no empty stage left behind');
    assert.equal(page.title, 'ぽてりん');
    assert.deepEqual(browser.errors, []);
});
