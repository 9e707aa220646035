// SPDX-License-Identifier: GPL-3.0-or-later
// The server of ./run web, which the page's tests use too, on a small site with a file beside it
// that no request may reach: paths with malformed escapes, a NUL, a name no file can have or ..
// get a plain answer and nothing from outside the site, and the next good request is served as
// before; the files go with the types a page needs and compressed where that helps.
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { servePython } from './site_server.mjs';

const kSecret = 'the file beside the site';

/**
 * One request with the path sent as it is, byte for byte, as no URL parser would leave it.
 * @param {number} port @param {string} path @param {Record<string, string>} [headers]
 * @returns {Promise<{status: number, headers: string, body: string}>} status 0: no answer
 */
function request(port, path, headers = {}) {
    return new Promise((resolve, reject) => {
        const socket = connect(port, '127.0.0.1');
        const chunks = /** @type {Buffer[]} */ ([]);
        socket.on('data', (chunk) => chunks.push(chunk));
        socket.on('error', reject);
        socket.on('close', () => {
            const answer = Buffer.concat(chunks);
            const end = answer.indexOf('\r\n\r\n');
            const headers = answer.subarray(0, Math.max(end, 0)).toString('latin1');
            const status = /^HTTP\/1\.[01] (\d{3})/.exec(headers);
            resolve({ status: status === null ? 0 : Number(status[1]), headers, body: answer.subarray(end + 4).toString('utf8') });
        });
        const lines = [`GET ${path} HTTP/1.1`, 'Host: 127.0.0.1', 'Connection: close',
                       ...Object.entries(headers).map(([name, value]) => `${name}: ${value}`)];
        socket.end(Buffer.from(`${lines.join('\r\n')}\r\n\r\n`, 'latin1'));
    });
}

describe('the site server', () => {
    /** @type {string} */
    let folder;
    /** @type {Awaited<ReturnType<typeof servePython>>} */
    let server;
    before(async () => {
        folder = await mkdtemp(join(tmpdir(), 'poterin-serve-'));
        await writeFile(join(folder, 'secret.txt'), kSecret);
        const site = join(folder, 'site');
        await mkdir(join(site, 'js'), { recursive: true });
        await writeFile(join(site, 'index.html'), '<!doctype html><title>ぽてりん</title>');
        await writeFile(join(site, 'js', 'page.js'), 'export const page = 1;\n'.repeat(40));
        await writeFile(join(site, 'poterin.mjs'), 'export default 1;\n');
        await writeFile(join(site, 'poterin.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
        await writeFile(join(site, 'picture.webp'), Buffer.alloc(200, 7));
        server = await servePython(site);
    });
    after(async () => {
        await server?.close();
        await rm(folder, { recursive: true, force: true });
    });

    const kBadPaths = [
        ['a malformed escape', '/%E0%A4%A'],
        ['an escape cut short', '/index.html%'],
        ['a byte that is not UTF-8', '/%FF%FE.html'],
        ['an escaped surrogate, which no file name holds', '/%ED%A0%80.html'],
        ['an escaped NUL', '/index.html%00.txt'],
        ['.. past the root', '/../secret.txt'],
        ['.. escaped', '/%2e%2e/secret.txt'],
        ['.. with an escaped slash', '/..%2fsecret.txt'],
        ['.. from a folder', '/js/../../secret.txt'],
        ['.. from a folder, escaped', '/js/%2E%2E%2F%2E%2E%2Fsecret.txt'],
        ['.. in a query', '/?../../secret.txt'],
    ];
    for (const [name, path] of kBadPaths) {
        test(`answers ${name} without a file from outside, and serves the next request`, async () => {
            const bad = await request(server.port, path);
            assert.ok(bad.status !== 0, 'the server dropped the connection without an answer');
            assert.ok(!bad.body.includes(kSecret), `served the file outside the site: ${bad.status}`);
            const good = await request(server.port, '/');
            assert.equal(good.status, 200);
            assert.match(good.body, /ぽてりん/);
        });
    }

    /** @type {[string, string, string, boolean][]} */
    const kFiles = [
        ['the page', '/', 'text/html', true],
        ['a script', '/js/page.js', 'text/javascript', true],
        ['the module\'s script', '/poterin.mjs', 'text/javascript', true],
        ['the module', '/poterin.wasm', 'application/wasm', true],
        ['a picture, compressed already', '/picture.webp', 'image/webp', false],
    ];
    for (const [name, path, type, zipped] of kFiles) {
        test(`sends ${name} as ${type}${zipped ? ', gzipped' : ''}`, async () => {
            const answer = await request(server.port, path, { 'Accept-Encoding': 'gzip, br' });
            assert.equal(answer.status, 200);
            assert.match(answer.headers, new RegExp(`^Content-Type: ${type}`, 'im'));
            assert.equal(/^Content-Encoding: gzip/im.test(answer.headers), zipped);
        });
    }
});
