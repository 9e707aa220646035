// SPDX-License-Identifier: GPL-3.0-or-later
// Headless Chromium driven through the DevTools protocol: a fresh browser of its own for each
// test file, the page at a given screen size, real input events, screenshots, and every console
// error, uncaught exception and failed load the page has, which the tests expect none of.
import { spawn } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import CDP from 'chrome-remote-interface';
import { PNG } from 'pngjs';

const kChromium = process.env.POTERIN_CHROMIUM ?? '/usr/bin/chromium';

/**
 * A browser with one page.
 * @typedef {{width: number, height: number, scale?: number, mobile?: boolean, touch?: boolean}} Screen
 */
export class Browser {
    /** @param {import('node:child_process').ChildProcess} process @param {string} profile @param {any} client */
    constructor(process, profile, client) {
        this.#process = process;
        this.#profile = profile;
        this.client = client;
        /** What went wrong on the page, in words; the tests expect it empty. @type {string[]} */
        this.errors = [];
    }

    #process;
    #profile;

    /**
     * Starts Chromium with a new, empty profile, as root and without a display.
     * @param {string[]} [flags] more command-line flags
     */
    static async launch(flags = []) {
        const profile = await mkdtemp(join(tmpdir(), 'poterin-chromium-'));
        const chromium = spawn(kChromium, [
            '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            // Without these the browser reaches for the network, which this closed one refuses.
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            '--mute-audio', '--hide-scrollbars', '--remote-debugging-port=0',
            // A Japanese child's browser: the page speaks Japanese unless a test asks ?lang=.
            '--lang=ja', '--accept-lang=ja',
            `--user-data-dir=${profile}`, ...flags, 'about:blank',
        ], { stdio: ['ignore', 'ignore', 'pipe'] });
        let output = '';
        chromium.stderr?.on('data', (chunk) => { output += chunk; });
        // The browser writes the port it chose into the profile once it listens.
        let port = 0;
        for (let tries = 0; port === 0; ++tries) {
            if (chromium.exitCode !== null || tries > 300) {
                chromium.kill();
                throw new Error(`Chromium did not start:\n${output}`);
            }
            try {
                port = Number((await readFile(join(profile, 'DevToolsActivePort'), 'utf8')).split('\n')[0]);
            } catch {
                await sleep(100);
            }
        }
        const targets = await CDP.List({ port });
        const page = targets.find((/** @type {any} */ target) => target.type === 'page');
        const client = await CDP({ port, target: page });
        const browser = new Browser(chromium, profile, client);
        await browser.#listen();
        return browser;
    }

    async #listen() {
        const { Runtime, Log, Network, Page } = this.client;
        Runtime.consoleAPICalled((/** @type {any} */ event) => {
            if (event.type === 'error' || event.type === 'assert') {
                this.errors.push(`console.${event.type}: ${event.args.map((/** @type {any} */ a) => a.value ?? a.description).join(' ')}`);
            }
        });
        Runtime.exceptionThrown((/** @type {any} */ event) => {
            this.errors.push(`exception: ${event.exceptionDetails.exception?.description ?? event.exceptionDetails.text}`);
        });
        Log.entryAdded((/** @type {any} */ event) => {
            if (event.entry.level === 'error') this.errors.push(`log: ${event.entry.text} ${event.entry.url ?? ''}`);
        });
        Network.responseReceived((/** @type {any} */ event) => {
            if (event.response.status >= 400) this.errors.push(`HTTP ${event.response.status}: ${event.response.url}`);
        });
        await Promise.all([Runtime.enable(), Log.enable(), Network.enable(), Page.enable()]);
    }

    /**
     * Opens `url` on a screen of the given size and waits until the game is on the stage, or
     * with `ready` set to an expression, until that holds.
     * @param {string} url @param {Screen} screen
     */
    async open(url, screen, ready = 'document.body?.dataset.ready === "true"') {
        const { Emulation, Page } = this.client;
        await Emulation.setDeviceMetricsOverride({
            width: screen.width, height: screen.height,
            deviceScaleFactor: screen.scale ?? 1, mobile: screen.mobile ?? false,
        });
        await Emulation.setTouchEmulationEnabled({ enabled: screen.touch ?? false, maxTouchPoints: 5 });
        await Page.navigate({ url });
        try {
            await this.waitFor(ready, ready, 400);
        } catch (error) {
            // Seen once in hundreds of loads on a loaded machine: a page that never finished its
            // start and said nothing. What it was waiting for is written out, and the page is
            // asked for once more, so that one stuck load fails only if it sticks again.
            console.warn(`${url} did not start: ${await this.#loadState()} ${this.errors.join(' ')}; loading it again`);
            await Page.navigate({ url });
            await this.waitFor(ready);
        }
    }

    /** What a page that has not started is doing: its state, its worker and its unfinished requests. */
    async #loadState() {
        try {
            return await this.evaluate(`JSON.stringify({
                readyState: document.readyState,
                ready: document.body?.dataset.ready ?? null,
                worker: navigator.serviceWorker?.controller?.state ?? 'none',
                loaded: performance.getEntriesByType('resource').map((entry) => entry.name.replace(location.origin, '')),
            })`);
        } catch (error) {
            return String(error);
        }
    }

    /** Waits until every picture shown has loaded and the fonts are in: the page looks as it will. */
    async settled() {
        await this.waitFor(`[...document.images].every((image) => image.hidden || !image.src || (image.complete && image.naturalWidth > 0))
                            && document.fonts.status === 'loaded'`, 'every picture and font loaded');
        // One more frame, so that what loaded is also drawn.
        await this.evaluate('new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))');
    }

    /**
     * The value of an expression in the page, promises awaited.
     * @param {string} expression @returns {Promise<any>}
     */
    async evaluate(expression) {
        const { result, exceptionDetails } = await this.client.Runtime.evaluate({
            expression, returnByValue: true, awaitPromise: true,
        });
        if (exceptionDetails !== undefined) {
            throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
        }
        return result.value;
    }

    /**
     * Waits until an expression in the page holds, a promise's value once it settles; gives up
     * after a long while (`tries` times 50 ms and more), so that a page that never gets there
     * fails rather than hangs.
     * @param {string} expression
     */
    async waitFor(expression, what = expression, tries = 600) {
        for (let tried = 0; tried < tries; ++tried) {
            // Awaited: a promise itself would hold at once. A page that reloads meanwhile is
            // asked again once the new one is there.
            try {
                if (await this.evaluate(`(async () => !!(await (${expression})))()`)) return;
            } catch (error) {
                if (!/navigated or closed|context was destroyed/.test(String(error))) throw error;
            }
            await sleep(50);
        }
        throw new Error(`The page never came to: ${what}\n${this.errors.join('\n')}`);
    }

    /**
     * A real mouse event at a point of the page (CSS pixels).
     * @param {'mousePressed' | 'mouseMoved' | 'mouseReleased'} type
     * @param {number} x @param {number} y
     * @param {{button?: 'left' | 'right' | 'middle' | 'none', buttons?: number, clickCount?: number}} [options]
     */
    async mouse(type, x, y, options = {}) {
        const button = options.button ?? (type === 'mouseMoved' ? 'none' : 'left');
        const held = { left: 1, right: 2, middle: 4, none: 0 }[button];
        const buttons = options.buttons ?? (type === 'mousePressed' ? held : type === 'mouseMoved' ? 0 : 0);
        await this.client.Input.dispatchMouseEvent({
            type, x, y, button, buttons, clickCount: options.clickCount ?? (type === 'mouseMoved' ? 0 : 1),
        });
    }

    /**
     * A real touch event with one finger; an end with no point lifts it.
     * @param {'touchStart' | 'touchMove' | 'touchEnd' | 'touchCancel'} type @param {number} x @param {number} y
     */
    async touch(type, x, y) {
        await this.client.Input.dispatchTouchEvent({
            type, touchPoints: type === 'touchEnd' || type === 'touchCancel' ? [] : [{ x, y, id: 1 }],
        });
    }

    /**
     * A real key pressed and let go, as the keyboard sends it: what it writes (`key`), where it
     * lies (`code`) and its Windows key code, with Shift, Ctrl, Alt or the system key held or not.
     * @param {{key: string, code: string, keyCode: number, text?: string}} which
     * @param {{shift?: boolean, control?: boolean, alt?: boolean, meta?: boolean}} [options]
     */
    async key(which, options = {}) {
        // The protocol's bits: Alt 1, Ctrl 2, Meta 4, Shift 8.
        const modifiers = (options.alt ? 1 : 0) | (options.control ? 2 : 0) | (options.meta ? 4 : 0) | (options.shift ? 8 : 0);
        const common = { key: which.key, code: which.code, windowsVirtualKeyCode: which.keyCode, nativeVirtualKeyCode: which.keyCode, modifiers };
        await this.client.Input.dispatchKeyEvent({ type: which.text === undefined ? 'rawKeyDown' : 'keyDown', ...common, ...(which.text === undefined ? {} : { text: which.text, unmodifiedText: which.text }) });
        await this.client.Input.dispatchKeyEvent({ type: 'keyUp', ...common });
    }

    /** The page as it looks now. @returns {Promise<Picture>} */
    async screenshot() {
        const { data } = await this.client.Page.captureScreenshot({ format: 'png' });
        return decodePng(Buffer.from(data, 'base64'));
    }

    async close() {
        try { await this.client.close(); } catch { /* gone already */ }
        this.#process.kill();
        await new Promise((resolve) => {
            if (this.#process.exitCode !== null) resolve(undefined);
            else this.#process.once('exit', resolve);
        });
        // The browser's helpers may still be writing into the profile for a moment.
        await rm(this.#profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 }).catch(() => {});
    }
}

/**
 * A decoded screenshot: RGBA, row after row.
 * @typedef {{width: number, height: number, png: Buffer, pixel: (x: number, y: number) => [number, number, number]}} Picture
 */

/**
 * Decodes a PNG, any kind pngjs reads, into its pixels.
 * @param {Buffer} png @returns {Picture}
 */
export function decodePng(png) {
    // RGBA, 8 bits a channel, whatever the file held: palettes and 16-bit channels come expanded.
    const { width, height, data } = PNG.sync.read(png);
    return {
        width, height, png,
        pixel: (x, y) => {
            const at = (y * width + x) * 4;
            return [data[at], data[at + 1], data[at + 2]];
        },
    };
}
