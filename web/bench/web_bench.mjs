// SPDX-License-Identifier: GPL-3.0-or-later
// `./bench web`: the browser's game measured in headless Chromium through the DevTools protocol,
// printed as rows of BENCHMARKS.md's table: the first frame against a page that shows one picture,
// a drag step from the pointer event to the painted frame, one call into the rules, and what the
// first and a later visit download, and the child's record at a class's year. It reports
// figures; it fails nothing.
import { cp, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser } from '../tests/browser/browser.mjs';
import { Player } from '../tests/browser/player.mjs';
import { kSite } from '../tests/browser/site.mjs';
import { servePython } from '../tests/browser/site_server.mjs';
import { kFirstFrame } from './first_frame.mjs';

const kScreen = { width: 1264, height: 762 };
const kPairs = Number(process.env.WEB_PAIRS ?? 15);
const kMoves = 200;
/** The pointer moves in one timed batch of the one call's figure. */
const kCallBatch = 100000;
/** How long a drag step is left alone before the page is asked whether it was painted, ms. */
const kStepQuietMs = 50;

/** @param {number[]} values @param {number} share */
const percentile = (values, share) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
};
const sleep = (/** @type {number} */ ms) => new Promise((resolve) => setTimeout(resolve, ms));
/** @param {{bytes: number}[]} served */
const total = (served) => served.reduce((sum, { bytes }) => sum + bytes, 0);

async function transfers(url) {
    const server = await servePython(url);
    const browser = await Browser.launch();
    try {
        await browser.open(server.url, kScreen);
        await browser.waitFor(`navigator.serviceWorker.getRegistration().then((r) => r?.active?.state === 'activated')`, 'the worker');
        await sleep(500);
        const first = total(server.served);
        server.served.length = 0;
        await browser.client.Page.navigate({ url: server.url });
        await browser.waitFor('document.body?.dataset.ready === "true"');
        await sleep(3000);
        return { first, warm: total(server.served), warmRequests: server.served.length };
    } finally {
        await browser.close();
        await server.close();
    }
}

async function firstFrames() {
    const folder = await mkdtemp(join(tmpdir(), 'poterin-bench-'));
    await cp(kSite, folder, { recursive: true });
    await writeFile(join(folder, 'picture.html'), `<!DOCTYPE html><html><body data-picture="false">
<img src="pictures/plate9.webp" onload="document.body.dataset.picture = 'true'"></body></html>`);
    const server = await servePython(folder);
    const browser = await Browser.launch();
    const { Network, Page } = browser.client;
    try {
        await Page.addScriptToEvaluateOnNewDocument({ source: kFirstFrame });
        // Every load from the server, as a first visit makes it: the browser's cache, the site's
        // worker and the worker's cache emptied before each. Not by bypassing the worker, which
        // also keeps the browser from sharing one file between the page's images: each of the
        // start screen's pictures would fetch the sheet again.
        await Network.enable();
        const origin = new URL(server.url).origin;
        await browser.client.Emulation.setDeviceMetricsOverride({ width: kScreen.width, height: kScreen.height, deviceScaleFactor: 1, mobile: false });
        // Every request the page makes, with the moment it was sent, to count those before the
        // first frame.
        /** @type {number[]} */
        const sent = [];
        Network.requestWillBeSent((/** @type {any} */ event) => { sent.push(event.wallTime * 1000); });
        const game = [], picture = [], ratio = [], click = [], clickRatio = [], requests = [], pictureRequests = [];
        let lost = 0;
        for (let pair = -1; pair < kPairs; ++pair) {
            const times = [];
            const counts = [];
            let clicked = 0;
            for (const page of ['', 'picture.html']) {
                await Page.navigate({ url: 'about:blank' });
                await browser.client.Storage.clearDataForOrigin({ origin, storageTypes: 'service_workers,cache_storage' });
                await Network.clearBrowserCache();
                sent.length = 0;
                await Page.navigate({ url: server.url + page });
                await browser.waitFor('window.firstFrame !== undefined');
                const frame = await browser.evaluate('window.firstFrame.then((at) => ({ at, origin: performance.timeOrigin }))');
                times.push(frame.at);
                counts.push(sent.filter((at) => at <= frame.origin + frame.at).length);
                if (page === '') {
                    clicked = await browser.evaluate('window.firstClick');
                    // The worker the game's page registers fills its cache from the server: let it
                    // finish, so that it does not share the line with the next page's first frame.
                    await browser.evaluate(`Promise.race([navigator.serviceWorker.ready.then(() => true),
                                                          new Promise((resolve) => setTimeout(() => resolve(false), 10000))])`);
                }
            }
            if (pair < 0) continue; // the first pair warms the browser up
            game.push(times[0]);
            picture.push(times[1]);
            ratio.push(times[0] / times[1]);
            if (clicked === null) ++lost;
            else {
                click.push(clicked);
                clickRatio.push(clicked / times[1]);
            }
            requests.push(counts[0]);
            pictureRequests.push(counts[1]);
        }
        return {
            game: percentile(game, 0.5), picture: percentile(picture, 0.5), ratio: percentile(ratio, 0.5),
            click: percentile(click, 0.5) ?? NaN, clickRatio: percentile(clickRatio, 0.5) ?? NaN, lost,
            requests: percentile(requests, 0.5), pictureRequests: percentile(pictureRequests, 0.5),
        };
    } finally {
        await browser.close();
        await server.close();
        await rm(folder, { recursive: true, force: true });
    }
}

async function inPage() {
    const server = await servePython(kSite);
    const browser = await Browser.launch();
    try {
        await browser.open(server.url, kScreen);
        await browser.settled();
        const player = new Player(browser);
        await player.click('Image72');
        const controls = await player.controls();
        const fruit = controls.find((c) => c.fruit > 0 && c.visible);
        if (fruit === undefined) throw new Error('no fruit');
        // One call into the rules: a pointer move with nothing held, in batches, since the page's
        // clock is coarse: it counts in steps of 0.1 ms, and a batch takes some milliseconds.
        const call = await browser.evaluate(`(() => {
            const module = poterin.module, batches = [];
            for (let batch = 0; batch < 50; ++batch) {
                const start = performance.now();
                for (let i = 0; i < ${kCallBatch}; ++i) module.pointer(2, 600 + (i & 7), 700, 0, 0);
                batches.push((performance.now() - start) / ${kCallBatch});
            }
            module.changes();
            return batches.sort((a, b) => a - b)[25] * 1000;
        })()`);
        // The drag step: a fruit held and moved back and forth along the band above the plates.
        // Timed from two moments: the event's dispatch to the page, before any of the page's
        // handlers, and the input's own time stamp, which adds the wait for the frame the browser
        // delivers pointer moves at (up to one frame, 16.7 ms at 60 Hz). Each ends when a task
        // posted from the next animation frame runs, once that frame is painted.
        await browser.evaluate(`window.steps = []; window.inputSteps = []; addEventListener('pointermove', (event) => {
            const dispatched = performance.now();
            requestAnimationFrame(() => setTimeout(() => {
                steps.push(performance.now() - dispatched);
                inputSteps.push(performance.now() - event.timeStamp);
            }));
        }, { capture: true, passive: true }); true`);
        const at = await player.toPage(fruit.left + fruit.width / 2, fruit.top + fruit.height / 2);
        await browser.mouse('mousePressed', at.x, at.y);
        for (let move = 0; move < kMoves; ++move) {
            const x = at.x + 40 * Math.sin(move / 7);
            await browser.mouse('mouseMoved', x, at.y + 20, { button: 'left', buttons: 1 });
            // Asked only once the step is surely over: the question is a task of the page's own,
            // which would otherwise run between the move and its frame and be counted in it.
            await sleep(kStepQuietMs);
            await browser.waitFor(`steps.length >= ${move + 1}`);
        }
        await browser.mouse('mouseReleased', at.x, at.y);
        const steps = await browser.evaluate('steps');
        const inputSteps = await browser.evaluate('inputSteps');
        return {
            call, dragMedian: percentile(steps, 0.5), dragP95: percentile(steps, 0.95),
            inputMedian: percentile(inputSteps, 0.5), inputP95: percentile(inputSteps, 0.95),
        };
    } finally {
        await browser.close();
        await server.close();
    }
}

/**
 * The first frame's rows, the first click answered and the requests before the first frame.
 * @param {any} frames @param {(...cells: string[]) => void} row @param {(value: number, digits?: number) => string} f
 */
function frameRows(frames, row, f) {
    row('first frame, the game (ms)', f(frames.game, 1), '', '');
    row('first frame, a page with one picture (ms)', f(frames.picture, 1), '', '');
    row('first frame, ratio game / one picture', f(frames.ratio), '≤ 1.5', frames.ratio <= 1.5 ? 'yes' : 'no');
    row(`first click answered: a click on a difficulty picture at the first frame, navigation to the frame showing its problem (ms; clicks lost: ${frames.lost} of ${kPairs})`,
        f(frames.click, 1), '', '');
    row('first click answered, ratio to the one-picture page\'s first frame', f(frames.clickRatio), '≤ 2', frames.clickRatio <= 2 ? 'yes' : 'no');
    row('requests before the first frame, the game / the one-picture page', `${frames.requests} / ${frames.pictureRequests}`, '', '');
    row('requests before the first frame, ratio game / one picture', f(frames.requests / frames.pictureRequests), '', '');
}

/**
 * The drag step's rows and the one call's.
 * @param {Awaited<ReturnType<typeof inPage>>} page @param {(...cells: string[]) => void} row
 * @param {(value: number, digits?: number) => string} f
 */
function dragRows(page, row, f) {
    row(`drag step, pointer event dispatched to frame painted, median / 95th percentile of ${kMoves} (ms)`,
        `${f(page.dragMedian)} / ${f(page.dragP95)}`, '≤ 4 (95th)', page.dragP95 <= 4 ? 'yes' : 'no');
    row('the same from the input\'s time stamp, with the wait for the next frame (ms)',
        `${f(page.inputMedian)} / ${f(page.inputP95)}`, '', '');
    row('one call into the rules, a pointer move (µs)', f(page.call, 3), '', '');
}

// The child's record at a class's year: 100,000 problems, imported from one file in one
// transaction, once as 30 children's and once as one child's; then that child's view as the
// grown-up's page opens it: the newest rows of all time and of today read by their indexes, the
// figures from the child's summaries of all time and of today; and the whole record written as
// JSON.
const kRecordProblems = 100_000;
const kRecordChildren = 30;
const kRecordRepeats = 9;

async function inRecord() {
    // The site ships its scripts as one bundle: the record's module is served from the sources
    // beside it, in a copy of the site.
    const folder = await mkdtemp(join(tmpdir(), 'poterin-bench-'));
    await cp(kSite, folder, { recursive: true });
    await cp(fileURLToPath(new URL('../js', import.meta.url)), join(folder, 'js'), { recursive: true });
    const server = await servePython(folder);
    const browser = await Browser.launch();
    try {
        await browser.open(server.url, kScreen);
        return await browser.evaluate(`(async () => {
            const { RecordRules, RecordStore } = await import('./js/record.js');
            const rules = new RecordRules(poterin.module.emscripten);
            const deleted = (name) => new Promise((resolve) => { indexedDB.deleteDatabase(name).onsuccess = resolve; });
            const children = Array.from({ length: ${kRecordChildren} }, (_, i) => ({ name: 'child ' + (i + 1), picture: 'apple' }));
            // One problem a minute, as a class plays them, each child's turn in order.
            const device = rules.deviceId();
            const rows = [];
            for (let i = 0; i < ${kRecordProblems}; ++i) {
                const d = 3 + (i % 7), n = d * (1 + (i % 6)) + (i % d);
                const ended = new Date(Date.UTC(2026, 3, 1) + i * 60_000).toISOString().slice(0, 19) + '+00:00';
                rows.push({ id: rules.problemId(device, i + 1), ended_at: ended, child: children[i % ${kRecordChildren}].name,
                            n, d, quotient: Math.floor(n / d), remainder: n % d, remainder_setting: 'on',
                            difficulty: 'normal', seconds: 5 + (i % 40) + (i % 10) / 10, misses: i % 3, input: 'mouse' });
            }
            const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
            const filled = async (name, file) => {
                await deleted(name);
                const store = await RecordStore.open(rules, name);
                const start = performance.now();
                const outcome = await store.import(new Blob([file]), (text) => text);
                return { store, time: performance.now() - start, added: outcome.added };
            };
            const measure = async (store) => {
                const times = [];
                let view;
                for (let repeat = 0; repeat < ${kRecordRepeats}; ++repeat) {
                    const start = performance.now();
                    view = await store.view('child 1', '2026-06-01');
                    times.push(performance.now() - start);
                }
                const problems = view.all.reduce((sum, each) => sum + each.problems, 0);
                return { time: median(times), problems, today: view.todayRows.length, rows: view.rows.length };
            };
            const classFile = rules.json(children, rows);
            const ofClass = await filled('bench-record', classFile);
            const child = await measure(ofClass.store);
            const writeAt = performance.now();
            const file = await ofClass.store.json();
            const written = performance.now() - writeAt;
            const ofOne = await filled('bench-one', rules.json([children[0]], rows.map((row) => ({ ...row, child: 'child 1' }))));
            const one = await measure(ofOne.store);
            for (const { store } of [ofClass, ofOne]) store.close();
            await deleted('bench-record');
            await deleted('bench-one');
            return { child, one, written, fileBytes: new Blob([file]).size, importTime: ofClass.time, added: ofClass.added };
        })()`);
    } finally {
        await browser.close();
        await server.close();
        await rm(folder, { recursive: true, force: true });
    }
}

// `WEB_ONLY=drag node bench/web_bench.mjs`: the drag step and the one call alone, while working
// on them.
if (process.env.WEB_ONLY === 'drag') {
    dragRows(await inPage(), (...cells) => console.log(`| ${cells.join(' | ')} |`), (value, digits = 2) => value.toFixed(digits));
    process.exit(0);
}
// `WEB_ONLY=first`: the first frame, the first click answered and the requests alone.
if (process.env.WEB_ONLY === 'first') {
    frameRows(await firstFrames(), (...cells) => console.log(`| ${cells.join(' | ')} |`), (value, digits = 2) => value.toFixed(digits));
    process.exit(0);
}

const transfer = await transfers(kSite);
const frames = await firstFrames();
const page = await inPage();
const record = await inRecord();
const f = (/** @type {number} */ value, digits = 2) => value.toFixed(digits);
const mb = (/** @type {number} */ bytes) => (bytes / 1e6).toFixed(3);
const row = (/** @type {string[]} */ ...cells) => console.log(`| ${cells.join(' | ')} |`);
row('figure', 'headless Chromium', 'target', 'met');
row('---', '---', '---', '---');
frameRows(frames, row, f);
dragRows(page, row, f);
row('first visit, bytes sent (MB)', mb(transfer.first), '≤ 1.5', transfer.first <= 1.5e6 ? 'yes' : 'no');
row(`a later visit, bytes sent (MB; requests: ${transfer.warmRequests})`, mb(transfer.warm), '', '');
for (const [who, figures] of [['one child of 30', record.child], ['one child holding all of them', record.one]]) {
    row(`the record's view, ${who} (${figures.problems} of ${kRecordProblems} problems; the newest ${figures.rows} of all time `
        + `and ${figures.today} of today shown): rows by their indexes, the figures from the summaries (ms)`,
        f(figures.time, 1), '≤ 200', figures.time <= 200 ? 'yes' : 'no');
}
row(`the record written as JSON (ms; ${mb(record.fileBytes)} MB)`, f(record.written, 0), '', '');
row(`that file imported into an empty record, one transaction (ms; ${record.added} problems added)`, f(record.importTime, 0), '', '');
