// SPDX-License-Identifier: GPL-3.0-or-later
// The child's record in the browser's IndexedDB: problems kept and read back in the view's order,
// kept over a reload, the desktop's record imported and the same file again adding nothing, and a
// table of bad files refused with their fault in the page's language and the record unchanged.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import { useSite } from './site.mjs';

const site = useSite();
const kScreen = { width: 1264, height: 762 };
/** A record the desktop's writer wrote: two children and five problems (record_calls_test checks it). */
const kDesktopRecord = readFileSync(new URL('fixtures/desktop_record.json', import.meta.url), 'utf8');

/**
 * The page opened afresh with the record of database `name` as `record` in it, its words in
 * English; `fresh` deletes what a database of that name held.
 * @param {string} name @param {boolean} [fresh]
 */
async function openRecord(name, fresh = true) {
    const browser = site.browser;
    await browser.open(`${site.url}?lang=en`, kScreen);
    await browser.evaluate(`(async () => {
        const { RecordRules, RecordStore } = await import('./js/record.js');
        if (${fresh}) await new Promise((resolve, reject) => {
            const request = indexedDB.deleteDatabase(${JSON.stringify(name)});
            request.onsuccess = resolve;
            request.onerror = reject;
        });
        const words = await (await fetch('translations/en.json')).json();
        const rules = new RecordRules(poterin.module.emscripten);
        window.record = {
            rules,
            store: await RecordStore.open(rules, ${JSON.stringify(name)}),
            translate: (text) => words.game?.[text] ?? text,
            words: rules.words,
            file: (text) => new Blob([text], { type: 'application/json' }),
        };
    })()`);
    return browser;
}

/** A finished problem as the page keeps one, but for its identity. @param {number} n @param {number} d */
function problem(n, d, child = '', endedAt = '2026-12-15T10:04:05+09:00') {
    return { ended_at: endedAt, child, n, d, quotient: Math.floor(n / d), remainder: n % d, remainder_setting: 'on',
             difficulty: 'normal', seconds: 12.5, misses: 1, input: 'touch' };
}

/** What the record holds, in an order of its own: its children and its rows by identity. */
const kWholeRecord = `(async () => {
    const rows = await record.store.allRows();
    return { children: await record.store.children(), rows: rows.sort((a, b) => a.id < b.id ? -1 : 1) };
})()`;

describe('the record in IndexedDB', () => {
    test('problems added are read back per child, newest first, and survive a reload', { timeout: 120_000 }, async () => {
        const name = 'record-added';
        const browser = await openRecord(name);
        // A problem of a child the record does not list is not kept.
        await assert.rejects(browser.evaluate(`record.store.addProblem(${JSON.stringify(problem(20, 4, 'はな'))})`));
        const added = await browser.evaluate(`(async () => {
            await record.store.addChild({ name: 'はな', picture: 'apple' });
            const kept = [];
            for (const row of ${JSON.stringify([problem(19, 5, '', '2026-12-15T09:00:00+09:00'),
                                                problem(45, 8, '', '2026-12-15T10:00:00+09:00'),
                                                problem(20, 4, 'はな', '2026-12-14T10:00:00+09:00')])}) {
                kept.push(await record.store.addProblem(row));
            }
            return kept;
        })()`);
        // One device, one counter: the identities differ only in their count.
        const [device] = added[0].id.split('-');
        assert.match(device, /^[0-9a-f]{32}$/);
        assert.deepEqual(added.map((/** @type {{id: string}} */ row) => row.id), [1, 2, 3].map((count) => `${device}-${count}`));

        const everyone = await browser.evaluate(`record.store.view('', '2026-12-15')`);
        assert.deepEqual(everyone.rows, [added[1], added[0]]);
        const eights = everyone.today.find((/** @type {{divisor: number}} */ each) => each.divisor === 8);
        assert.deepEqual(eights, { divisor: 8, problems: 1, medianSeconds: 12.5 });
        const hana = await browser.evaluate(`record.store.view('はな', '2026-12-15')`);
        assert.deepEqual(hana.rows, [added[2]]);
        assert.equal(hana.today.reduce((/** @type {number} */ sum, /** @type {{problems: number}} */ each) => sum + each.problems, 0), 0);

        // A row the rules refuse is not kept, and takes no count.
        await assert.rejects(browser.evaluate(`record.store.addProblem(${JSON.stringify({ ...problem(19, 5), quotient: 4 })})`));

        const before = await browser.evaluate(kWholeRecord);
        await openRecord(name, false);
        assert.deepEqual(await browser.evaluate(kWholeRecord), before, 'the record after a reload');
        const next = await browser.evaluate(`record.store.addProblem(${JSON.stringify(problem(9, 3))})`);
        assert.equal(next.id, `${device}-4`, 'the counter goes on after a reload');
        assert.deepEqual(browser.errors, []);
    });

    test("the desktop's record imports with the same rows, and a second import adds nothing", { timeout: 120_000 }, async () => {
        const browser = await openRecord('record-imported');
        const first = await browser.evaluate(`record.store.import(record.file(${JSON.stringify(kDesktopRecord)}), record.translate)`);
        assert.deepEqual(first, { added: 5, known: 0, newChildren: 2 });
        const imported = await browser.evaluate(kWholeRecord);
        const desktop = JSON.parse(kDesktopRecord);
        assert.deepEqual(imported.rows, desktop.problems);
        assert.deepEqual(new Set(imported.children.map((/** @type {{name: string}} */ child) => child.name)),
                         new Set(desktop.children.map((/** @type {{name: string}} */ child) => child.name)));
        // The view of a child shows that child's rows of the file, newest first.
        const ken = await browser.evaluate(`record.store.view('けん', '2026-12-15')`);
        assert.deepEqual(ken.rows.map((/** @type {{id: string}} */ row) => row.id), [desktop.problems[4].id, desktop.problems[3].id]);

        const second = await browser.evaluate(`record.store.import(record.file(${JSON.stringify(kDesktopRecord)}), record.translate)`);
        assert.deepEqual(second, { added: 0, known: 5, newChildren: 0 });
        assert.deepEqual(await browser.evaluate(kWholeRecord), imported);

        // And back: what the page writes is a file of the same rows, and its CSV one row each.
        const written = JSON.parse(await browser.evaluate('record.store.json()'));
        assert.deepEqual(written.problems.sort((/** @type {{id: string}} */ a, /** @type {{id: string}} */ b) => a.id < b.id ? -1 : 1),
                         desktop.problems);
        const csv = await browser.evaluate(`record.store.csv('Everyone')`);
        assert.ok(csv.startsWith('\ufeffid,ended_at,child,n,d,'), csv.slice(0, 40));
        assert.equal(csv.trimEnd().split('\r\n').length, 1 + desktop.problems.length);

        // A child's record deleted takes its rows and its name and nobody else's; everything
        // deleted leaves nothing, and a new problem still takes a new identity.
        await browser.evaluate(`record.store.deleteChild('けん')`);
        const left = await browser.evaluate(kWholeRecord);
        assert.deepEqual(left.rows, desktop.problems.filter((/** @type {{child: string}} */ row) => row.child !== 'けん'));
        assert.deepEqual(left.children.map((/** @type {{name: string}} */ child) => child.name), ['はな']);
        await browser.evaluate(`record.store.deleteChild('')`);
        assert.deepEqual((await browser.evaluate(kWholeRecord)).rows.map((/** @type {{child: string}} */ row) => row.child), ['はな', 'はな']);
        const before = await browser.evaluate(`record.store.addProblem(${JSON.stringify(problem(9, 3))})`);
        await browser.evaluate('record.store.deleteAll()');
        assert.deepEqual(await browser.evaluate(kWholeRecord), { children: [], rows: [] });
        const after = await browser.evaluate(`record.store.addProblem(${JSON.stringify(problem(9, 3))})`);
        assert.notEqual(after.id, before.id);
        assert.deepEqual(browser.errors, []);
    });

    test('a record of the first version keeps its rows, and its view reads the same as from the rows themselves', { timeout: 120_000 }, async () => {
        const name = 'record-first-version';
        const browser = await openRecord(name);
        const desktop = JSON.parse(kDesktopRecord);
        // The first version's stores, as a browser kept them before the summaries.
        await browser.evaluate(`(async () => {
            record.store.close();
            await new Promise((resolve) => { indexedDB.deleteDatabase(${JSON.stringify(name)}).onsuccess = resolve; });
            const request = indexedDB.open(${JSON.stringify(name)}, 1);
            request.onupgradeneeded = () => {
                const database = request.result;
                database.createObjectStore('problems', { keyPath: 'id' }).createIndex('child', 'child');
                database.createObjectStore('children', { keyPath: 'name' });
                database.createObjectStore('meta');
            };
            const database = await new Promise((resolve) => { request.onsuccess = () => resolve(request.result); });
            const transaction = database.transaction(['problems', 'children', 'meta'], 'readwrite');
            for (const row of ${JSON.stringify(desktop.problems)}) transaction.objectStore('problems').put(row);
            for (const child of ${JSON.stringify(desktop.children)}) transaction.objectStore('children').put(child);
            transaction.objectStore('meta').put('0123456789abcdef0123456789abcdef', 'device');
            await new Promise((resolve) => { transaction.oncomplete = resolve; });
            database.close();
        })()`);
        await openRecord(name, false);
        assert.deepEqual((await browser.evaluate(kWholeRecord)).rows, desktop.problems);
        // Each child's view by the indexes and the summary is the module's view of its rows.
        const views = `(async () => {
            const views = [];
            for (const child of ['', 'はな', 'けん']) {
                const rows = (await record.store.allRows()).filter((row) => row.child === child);
                const { rows: newest, today, all } = await record.store.view(child, '2026-12-15');
                views.push({ stored: { rows: newest, today, all }, module: record.rules.view(rows, child, '2026-12-15') });
            }
            return views;
        })()`;
        for (const { stored, module } of await browser.evaluate(views)) assert.deepEqual(stored, module);
        // A problem kept afterwards counts in its child's summary.
        await browser.evaluate(`record.store.addProblem(${JSON.stringify(problem(45, 8, 'はな'))})`);
        for (const { stored, module } of await browser.evaluate(views)) assert.deepEqual(stored, module);
        assert.deepEqual(browser.errors, []);
    });

    test('the view reads only the newest rows of a child, and says when older ones are left', { timeout: 120_000 }, async () => {
        const browser = await openRecord('record-newest');
        // 130 problems of はな a minute apart, across two days, and one of everyone's.
        const views = await browser.evaluate(`(async () => {
            const device = record.rules.deviceId();
            const rows = Array.from({ length: 130 }, (_, i) => ({
                id: record.rules.problemId(device, i + 1), child: 'はな',
                ended_at: new Date(Date.UTC(2026, 11, 14, 23, 0) + i * 60_000).toISOString().slice(0, 19) + '+00:00',
                n: 20 + (i % 7), d: 3 + (i % 7), quotient: Math.floor((20 + (i % 7)) / (3 + (i % 7))), remainder: (20 + (i % 7)) % (3 + (i % 7)),
                remainder_setting: 'on', difficulty: 'easy', seconds: 1 + i / 10, misses: 0, input: 'mouse' }));
            rows.push({ ...rows[0], id: record.rules.problemId(device, 131), child: '' });
            const file = record.rules.json([{ name: 'はな', picture: 'apple' }], rows);
            await record.store.import(record.file(file), record.translate);
            const mine = rows.filter((row) => row.child === 'はな');
            const whole = record.rules.view(mine, 'はな', '2026-12-15');
            const shown = record.words.rowsAtOnce;
            return { whole, shown, first: await record.store.view('はな', '2026-12-15'),
                     all: await record.store.view('はな', '2026-12-15', 1000) };
        })()`);
        const ids = (/** @type {{id: string}[]} */ rows) => rows.map((row) => row.id);
        assert.equal(views.shown, 100);
        assert.deepEqual(ids(views.first.rows), ids(views.whole.rows.slice(0, views.shown)));
        assert.equal(views.first.more, true);
        assert.deepEqual(ids(views.all.rows), ids(views.whole.rows));
        assert.equal(views.all.more, false);
        // Today's rows are the day's alone, and the figures are of all of them either way.
        assert.deepEqual(ids(views.first.todayRows), ids(views.whole.rows.filter((/** @type {{ended_at: string}} */ row) => row.ended_at.startsWith('2026-12-15'))));
        assert.deepEqual([views.first.today, views.first.all], [views.whole.today, views.whole.all]);
        assert.deepEqual(browser.errors, []);
    });

    const rowOf = (/** @type {number} */ number) => kDesktopRecord.indexOf('{"id"', kDesktopRecord.indexOf('"problems"') + number);
    /** @type {{name: string, file: string, message: string}[]} */
    const kBadFiles = [
        { name: 'empty', file: '""', message: 'the file is empty' },
        { name: 'truncated', file: JSON.stringify(kDesktopRecord.slice(0, rowOf(0) + 40)), message: 'line 6: the file ends too early' },
        { name: 'a newer version', file: JSON.stringify(kDesktopRecord.replace('"version": 1', '"version": 2')),
          message: 'version: the file was written by a newer Poterin' },
        { name: 'a number written as text', file: JSON.stringify(kDesktopRecord.replace('"n": 45', '"n": "45"')),
          message: 'problem 2 n: the wrong kind of value' },
        { name: 'a row with N = -1', file: JSON.stringify(kDesktopRecord.replace('"n": 19', '"n": -1')),
          message: 'problem 1 n: out of range' },
        { name: '50 MB and one byte', file: 'new Uint8Array(50_000_001).fill(32)',
          message: 'the file is too large (50 MB at most)' },
        { name: 'a CSV given as JSON', file: `await record.store.csv('Everyone')`,
          message: 'this is not a Poterin record file' },
    ];

    test('a bad file is refused with its first fault and leaves the record as it was', { timeout: 120_000 }, async () => {
        const browser = await openRecord('record-refused');
        await browser.evaluate(`record.store.import(record.file(${JSON.stringify(kDesktopRecord)}), record.translate)`);
        await browser.evaluate(`record.store.addProblem(${JSON.stringify(problem(19, 5))})`);
        const before = await browser.evaluate(kWholeRecord);
        for (const { name, file, message } of kBadFiles) {
            const outcome = await browser.evaluate(`(async () => record.store.import(record.file(${file}), record.translate))()`);
            assert.deepEqual(outcome, { refused: message }, name);
            assert.deepEqual(await browser.evaluate(kWholeRecord), before, `${name}: the record unchanged`);
        }

        // A file whose new child would make one more than 30 children is refused whole, its rows
        // of known children too.
        await browser.evaluate(`(async () => {
            for (let i = 1; i <= 28; ++i) await record.store.addChild({ name: 'child ' + i, picture: 'apple' });
        })()`);
        const full = await browser.evaluate(kWholeRecord);
        const oneMore = kDesktopRecord.replaceAll('けん', 'みか').replaceAll('5f0c2a9e', '6f0c2a9e');
        const outcome = await browser.evaluate(`record.store.import(record.file(${JSON.stringify(oneMore)}), record.translate)`);
        assert.deepEqual(outcome, { refused: 'children: more than 30 children' });
        assert.deepEqual(await browser.evaluate(kWholeRecord), full);
        assert.deepEqual(browser.errors, []);
    });
});
