// SPDX-License-Identifier: GPL-3.0-or-later
// The first visit's budget: every file of the built site, as ./run web's server sends it to a
// browser that accepts gzip, adds up to at most 1.5 MB; the service worker fetches all of them.
import assert from 'node:assert/strict';
import { readdir } from 'node:fs/promises';
import { join, relative } from 'node:path';
import { test } from 'node:test';
import { kSite } from './site.mjs';
import { servePython } from './site_server.mjs';

const kBudget = 1.5e6;

test('the whole site travels in at most 1.5 MB', { timeout: 120_000 }, async () => {
    const server = await servePython(kSite);
    try {
        /** @type {Record<string, number>} */
        const sent = {};
        for (const entry of await readdir(kSite, { recursive: true, withFileTypes: true })) {
            if (!entry.isFile()) continue;
            const path = relative(kSite, join(entry.parentPath ?? entry.path, entry.name));
            const response = await fetch(new URL(path, server.url), { headers: { 'Accept-Encoding': 'gzip' } });
            assert.equal(response.status, 200, path);
            await response.arrayBuffer();
        }
        for (const { path, bytes } of server.served) sent[path] = bytes;
        const total = Object.values(sent).reduce((sum, bytes) => sum + bytes, 0);
        assert.ok(Object.keys(sent).length > 0, 'nothing served');
        assert.ok(total <= kBudget, `${total} bytes sent: ${JSON.stringify(sent, null, 1)}`);
        // The scripts and the module are compressed on the way; the pictures are not sent twice as large.
        assert.ok(sent['/poterin.wasm'] < 0.6 * (await fetch(new URL('poterin.wasm', server.url), { headers: { 'Accept-Encoding': 'identity' } })
            .then((response) => response.arrayBuffer())).byteLength, 'the module sent compressed');
    } finally {
        await server.close();
    }
});
