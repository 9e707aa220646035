// SPDX-License-Identifier: GPL-3.0-or-later
// `node bench/first_frame_trace.mjs [site]`: a Chromium trace of a first visit to the game's page,
// the browser's cache, the site's worker and its cache emptied first as `./bench web` does, and
// what happened up to the first click answered (a click on a difficulty picture at the first
// frame, as the bench makes it) printed as a timeline in ms from the navigation: every request
// from sent to finished, the main thread's tasks over 2 ms and what they did (parsing, scripts,
// style, layout, paint), image decodes, the paint marks and the two frames the bench takes.
// TRACE_VISITS visits are traced (3 unless told), after one not counted that warms the browser up;
// TRACE_FILE=path keeps the last visit's trace events as JSON for DevTools' Performance panel.
import { writeFile } from 'node:fs/promises';
import { Browser } from '../tests/browser/browser.mjs';
import { kSite } from '../tests/browser/site.mjs';
import { servePython } from '../tests/browser/site_server.mjs';
import { kFirstFrame } from './first_frame.mjs';

const kScreen = { width: 1264, height: 762 };
const kVisits = Number(process.env.TRACE_VISITS ?? 3);
const kCategories = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink', 'loading',
    'v8', 'blink.user_timing', 'disabled-by-default-devtools.timeline.frame', 'toplevel'];
/** The work inside a task that is named in the timeline, as DevTools names it. */
const kWork = new Set(['ParseHTML', 'EvaluateScript', 'v8.compileModule', 'v8.evaluateModule', 'FunctionCall',
    'TimerFire', 'FireAnimationFrame', 'EventDispatch', 'UpdateLayoutTree', 'Layout', 'PrePaint', 'Paint',
    'Layerize', 'ParseAuthorStyleSheet', 'Decode Image', 'ImageDecodeTask', 'v8.compile', 'v8.wasm.compileLazy',
    'v8.wasm.streamFromResponseCallback', 'wasm.SyncCompile', 'wasm.CompileLazy', 'XHRReadyStateChange',
    'ResourceReceivedData', 'MinorGC', 'MajorGC', 'V8.GC_SCAVENGER', 'BlinkGC.AtomicPhase']);
const kMarks = new Set(['navigationStart', 'firstPaint', 'firstContentfulPaint', 'firstImagePaint',
    'firstMeaningfulPaint', 'largestContentfulPaint::Candidate', 'domInteractive', 'domContentLoadedEventEnd',
    'MarkDOMContent', 'MarkLoad', 'MarkFirstPaint', 'loadEventEnd', 'FirstContentfulPaint']);

const site = process.argv[2] ?? kSite;
const server = await servePython(site);
const browser = await Browser.launch();
const { Network, Page, Tracing, Storage, Emulation } = browser.client;
const origin = new URL(server.url).origin;
const f = (/** @type {number} */ ms) => ms.toFixed(1).padStart(7);

/** One first visit, traced: its events and the bench's first frame on the page's clock. */
async function visit(traced) {
    await Page.navigate({ url: 'about:blank' });
    await Storage.clearDataForOrigin({ origin, storageTypes: 'service_workers,cache_storage' });
    await Network.clearBrowserCache();
    /** @type {any[]} */
    const events = [];
    const collected = (/** @type {any} */ { value }) => { events.push(...value); };
    Tracing.dataCollected(collected);
    if (traced) await Tracing.start({ traceConfig: { includedCategories: kCategories }, transferMode: 'ReportEvents' });
    await Page.navigate({ url: server.url });
    await browser.waitFor('window.firstFrame !== undefined');
    const frame = await browser.evaluate('window.firstFrame');
    const click = await browser.evaluate('window.firstClick');
    await browser.evaluate(`Promise.race([navigator.serviceWorker.ready.then(() => true),
                                          new Promise((resolve) => setTimeout(() => resolve(false), 10000))])`);
    if (traced) {
        const done = new Promise((resolve) => Tracing.tracingComplete(resolve));
        await Tracing.end();
        await done;
    }
    browser.client.removeAllListeners('Tracing.dataCollected');
    return { events, frame, click };
}

/** The trace's timeline up to a little past the first frame, in ms from the navigation. */
function timeline(events, frame, click) {
    const names = new Map();
    for (const e of events) if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}:${e.tid}`, e.args.name);
    const start = events.find((e) => e.name === 'navigationStart' && e.args?.data?.documentLoaderURL?.startsWith('http'));
    if (start === undefined) throw new Error('no navigation in the trace');
    const main = `${start.pid}:${start.tid}`;
    const at = (/** @type {number} */ ts) => (ts - start.ts) / 1000;
    const end = (click ?? frame) + 30;
    const lines = [];
    // Requests: sent, response, finished.
    const requests = new Map();
    for (const e of events) {
        const data = e.args?.data;
        if (data?.requestId === undefined) continue;
        const r = requests.get(data.requestId) ?? {};
        if (e.name === 'ResourceSendRequest') Object.assign(r, { url: data.url, sent: at(e.ts), priority: data.priority });
        if (e.name === 'ResourceReceiveResponse') Object.assign(r, { response: at(e.ts), fromWorker: data.fromServiceWorker });
        if (e.name === 'ResourceFinish') Object.assign(r, { finished: at(e.ts), bytes: data.encodedDataLength });
        requests.set(data.requestId, r);
    }
    lines.push('requests (sent / response / finished, ms; priority; bytes):');
    for (const r of [...requests.values()].filter((r) => r.url !== undefined && r.sent <= end).sort((a, b) => a.sent - b.sent)) {
        lines.push(`  ${f(r.sent)} ${f(r.response ?? NaN)} ${f(r.finished ?? NaN)}  ${(r.priority ?? '').padEnd(8)} ${String(r.bytes ?? '').padStart(7)}  ${r.url.replace(origin, '')}`);
    }
    lines.push('marks:');
    for (const e of events.filter((e) => kMarks.has(e.name) && at(e.ts) >= 0 && at(e.ts) <= end).sort((a, b) => a.ts - b.ts)) {
        lines.push(`  ${f(at(e.ts))}  ${e.name}`);
    }
    lines.push(`  ${f(frame)}  the bench's first frame (every start picture loaded, a frame painted)`);
    if (click !== null) lines.push(`  ${f(click)}  the first click answered (the problem it started painted)`);
    // The main thread's tasks over 2 ms and the named work in them; on other threads, decodes.
    lines.push('main thread: tasks over 2 ms (start, length) and the named work over 0.5 ms in them:');
    const onMain = events.filter((e) => `${e.pid}:${e.tid}` === main && e.ph === 'X' && at(e.ts) >= -5 && at(e.ts) <= end)
        .sort((a, b) => a.ts - b.ts);
    let busy = 0;
    for (const task of onMain.filter((e) => e.name === 'RunTask' || e.name === 'ThreadControllerImpl::RunTask')) {
        const length = (task.dur ?? 0) / 1000;
        busy += length;
        if (length < 2) continue;
        lines.push(`  ${f(at(task.ts))} ${f(length)}  task`);
        for (const e of onMain) {
            if (!kWork.has(e.name) || e.ts < task.ts || e.ts > task.ts + task.dur || (e.dur ?? 0) < 500) continue;
            const what = e.args?.data?.url ?? e.args?.beginData?.url ?? e.args?.data?.functionName ?? e.args?.data?.type ?? '';
            lines.push(`      ${f(at(e.ts))} ${f(e.dur / 1000)}  ${e.name} ${String(what).replace(origin, '')}`);
        }
    }
    lines.push(`  main thread busy in tasks up to the first click answered + 30 ms: ${busy.toFixed(1)} ms`);
    lines.push('image decodes and rasterizing, any thread (start, length, thread):');
    for (const e of events.filter((e) => /Decode|RasterTask/.test(e.name) && e.ph === 'X' && (e.dur ?? 0) >= 500
                                  && at(e.ts) >= 0 && at(e.ts) <= end).sort((a, b) => a.ts - b.ts)) {
        lines.push(`  ${f(at(e.ts))} ${f(e.dur / 1000)}  ${e.name} (${names.get(`${e.pid}:${e.tid}`) ?? e.tid})`);
    }
    lines.push('frames drawn (DrawFrame / the compositor\'s frame swaps):');
    for (const e of events.filter((e) => (e.name === 'DrawFrame' || e.name === 'Screenshot' || e.name === 'BeginMainThreadFrame')
                                  && at(e.ts) >= 0 && at(e.ts) <= end).sort((a, b) => a.ts - b.ts)) {
        lines.push(`  ${f(at(e.ts))}  ${e.name}`);
    }
    return lines.join('\n');
}

try {
    await Network.enable();
    await Emulation.setDeviceMetricsOverride({ width: kScreen.width, height: kScreen.height, deviceScaleFactor: 1, mobile: false });
    await Page.addScriptToEvaluateOnNewDocument({ source: kFirstFrame });
    await visit(false);
    for (let n = 0; n < kVisits; ++n) {
        const { events, frame, click } = await visit(true);
        console.log(`\n# visit ${n + 1}: the first frame at ${frame.toFixed(1)} ms, the first click answered at ${click?.toFixed(1)} ms, ${events.length} trace events`);
        console.log(timeline(events, frame, click));
        if (n === kVisits - 1 && process.env.TRACE_FILE) await writeFile(process.env.TRACE_FILE, JSON.stringify({ traceEvents: events }));
    }
} finally {
    await browser.close();
    await server.close();
}
