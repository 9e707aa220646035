// SPDX-License-Identifier: GPL-3.0-or-later
// The site served by the server of ./run web (web/tools/serve.py) on a free port of the loopback,
// for every test and benchmark, so that the files travel with the types and the compression a
// visitor's browser gets from it; the bytes sent for each request are counted from its log.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';

const kServe = fileURLToPath(new URL('../../tools/serve.py', import.meta.url));

/**
 * A request the server answered: its path, status and the bytes of the body it sent.
 * @typedef {{path: string, status: number, bytes: number}} Served
 */

/**
 * Serves `root` until closed, on `port` or a free one.
 * @param {string} root @param {number} [port]
 * @returns {Promise<{url: string, port: number, served: Served[], close: () => Promise<void>}>}
 */
export async function servePython(root, port = 0) {
    const server = spawn('python3', [kServe, root, String(port)], { stdio: ['ignore', 'pipe', 'pipe'] });
    /** @type {Served[]} */
    const served = [];
    let errors = '';
    server.stderr.setEncoding('utf8');
    server.stderr.on('data', (/** @type {string} */ chunk) => {
        errors += chunk;
        // Lines of the log, such as: 127.0.0.1 - - [date] "GET /poterin.wasm HTTP/1.1" 200 79192
        let newline;
        while ((newline = errors.indexOf('\n')) >= 0) {
            const line = errors.slice(0, newline);
            errors = errors.slice(newline + 1);
            const match = /"[A-Z]+ (\S+) [^"]*" (\d+) (\d+|-)/.exec(line);
            if (match !== null) {
                served.push({ path: match[1], status: Number(match[2]), bytes: Number(match[3]) || 0 });
            }
        }
    });
    server.stdout.setEncoding('utf8');
    let output = '';
    const url = await new Promise((resolve, reject) => {
        server.stdout.on('data', (/** @type {string} */ chunk) => {
            output += chunk;
            const match = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(output);
            if (match !== null) resolve(match[0]);
        });
        server.once('exit', (code) => reject(new Error(`serve.py ended (${code}): ${errors}`)));
    });
    return {
        url,
        port: Number(new URL(url).port),
        served,
        close: async () => {
            if (server.exitCode !== null) return;
            server.kill();
            await once(server, 'exit');
        },
    };
}
