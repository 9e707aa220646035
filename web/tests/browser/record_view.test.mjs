// SPDX-License-Identifier: GPL-3.0-or-later
// The child's record as the page keeps and shows it: a problem played to its answer kept once,
// over a reload; the child chosen on the start screen; and the record's part of the grown-up's
// page: the played row in its table, a file written and read back, the desktop's file shown, and
// nothing deleted without the page's own question answered.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import { Player } from './player.mjs';
import { useSite } from './site.mjs';

const site = useSite();
const kScreen = { width: 1264, height: 762 };
const kDesktopRecord = readFileSync(new URL('fixtures/desktop_record.json', import.meta.url), 'utf8');

/** The game opened with the record's database as it is, or emptied first. @param {boolean} [fresh] */
async function openGame(fresh = false) {
    const browser = site.browser;
    await browser.open(`${site.url}?lang=en&seed=7`, kScreen);
    if (fresh) {
        await browser.evaluate(`(async () => {
            await poterinRecord.record.ready;
            (await poterinRecord.store).close();
            await new Promise((resolve, reject) => {
                const request = indexedDB.deleteDatabase('poterin');
                request.onsuccess = resolve;
                request.onerror = reject;
            });
        })()`);
        await browser.open(`${site.url}?lang=en&seed=7`, kScreen);
    }
    await browser.evaluate('poterinRecord.record.ready');
    return browser;
}

/** Every row the record holds, by identity. */
const kRows = `(async () => (await (await poterinRecord.store).allRows()).sort((a, b) => a.id < b.id ? -1 : 1))()`;

/** The grown-up's page opened as its door opens it, the record's part read afresh. */
const kOpenGrownUps = `(async () => { poterin.grownUps.show(); await poterinRecord.section.refresh(); })()`;

/** The table's rows as the grown-up reads them, each its cells' texts. */
const kTable = `[...document.querySelectorAll('#grown-ups .record table.problems tbody tr')]
    .map((row) => [...row.cells].map((cell) => cell.textContent))`;

/** A click on the middle of what `selector` finds, as a grown-up's mouse makes it. @param {string} selector */
async function click(selector) {
    const browser = site.browser;
    const at = await browser.evaluate(`(() => {
        const found = document.querySelector(${JSON.stringify(selector)});
        if (found === null) throw new Error('nothing at ${selector.replaceAll("'", '')}');
        found.scrollIntoView({ block: 'center' });
        const box = found.getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    })()`);
    await browser.mouse('mousePressed', at.x, at.y);
    await browser.mouse('mouseReleased', at.x, at.y);
}

/**
 * A file given to the import's file input, as a grown-up picking it would. The text is taken
 * from the page's `expression`.
 * @param {string} expression
 */
async function importFile(expression) {
    const browser = site.browser;
    await browser.evaluate(`(async () => {
        const input = document.querySelector('#grown-ups .record input.import');
        const message = document.querySelector('#grown-ups .record .files + .said');
        message.textContent = '';
        const files = new DataTransfer();
        files.items.add(new File([${expression}], 'record.json', { type: 'application/json' }));
        input.files = files.files;
        input.dispatchEvent(new Event('change'));
    })()`);
    await browser.waitFor(`document.querySelector('#grown-ups .record .files + .said').textContent !== ''`, 'the import answered');
    return browser.evaluate(`document.querySelector('#grown-ups .record .files + .said').textContent`);
}

describe('the record kept while the child plays', () => {
    test('a problem played to its answer adds one row of its division and input, kept over a reload', { timeout: 180_000 }, async () => {
        const browser = await openGame(true);
        assert.deepEqual(await browser.evaluate(kRows), []);
        const player = new Player(browser, 'touch');
        const state = await player.play('easy', true);
        await browser.waitFor(`${kRows}.then((rows) => rows.length > 0)`, 'the row kept');
        const rows = await browser.evaluate(kRows);
        assert.equal(rows.length, 1);
        const [row] = rows;
        assert.deepEqual({ n: row.n, d: row.d, quotient: row.quotient, remainder: row.remainder, input: row.input, child: row.child },
                         { n: state.fruit, d: state.divisor, quotient: state.quotient, remainder: state.remainder, input: 'touch', child: '' });
        assert.match(row.ended_at, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$/);

        // The grown-up's view shows it, newest first and today.
        await browser.evaluate(kOpenGrownUps);
        const table = await browser.evaluate(kTable);
        assert.equal(table.length, 1);
        assert.ok(table[0][1].startsWith(`${state.fruit} ÷ ${state.divisor} = ${state.quotient}`), table[0][1]);

        await openGame();
        assert.deepEqual(await browser.evaluate(kRows), rows, 'the row after a reload');
        assert.deepEqual(browser.errors, []);
    });

    test('the chooser shows once the record knows a child, and the child chosen keeps the problems played', { timeout: 180_000 }, async () => {
        const browser = await openGame(true);
        const button = `document.querySelector('#stage .child-button')`;
        assert.equal(await browser.evaluate(`${button}.hidden`), true, 'no children: the start screen as it was');

        // A child added on the grown-up's page; a second of the same name is refused.
        await browser.evaluate(kOpenGrownUps);
        for (const [name, message] of [['はな', ''], ['はな', 'その名前は使えません。']]) {
            await browser.evaluate(`document.querySelector('#grown-ups .record input[name="child-name"]').value = ${JSON.stringify(name)}`);
            await click('#grown-ups .record input[value="strawberry"] + img');
            await click('#grown-ups .record .add-child button[type="submit"]');
            await browser.waitFor(`document.querySelector('#grown-ups .record .children li') !== null`, 'the child listed');
            assert.equal(await browser.evaluate(`document.querySelector('#grown-ups .record .add-child .said').textContent`), message, name);
        }
        assert.deepEqual(await browser.evaluate(`(async () => (await poterinRecord.store).children())()`), [{ name: 'はな', picture: 'strawberry' }]);
        await browser.evaluate('poterin.grownUps.close()');

        // The button stands where the module puts it, in the stage's pixels.
        await browser.waitFor(`!${button}.hidden`, 'the chooser button shown');
        const placed = await browser.evaluate(`(() => {
            const stage = poterin.stage.element.getBoundingClientRect(), box = ${button}.getBoundingClientRect();
            const scale = poterin.stage.scale;
            return [box.left - stage.left, box.top - stage.top, box.width, box.height].map((v) => Math.round(v / scale));
        })()`);
        const chooser = await browser.evaluate(`(async () => {
            const { RecordRules } = await import('./js/record.js');
            return new RecordRules(poterin.module.emscripten).chooser(2);
        })()`);
        assert.deepEqual(placed, [chooser.button.left, chooser.button.top, chooser.button.width, chooser.button.height]);

        // Chosen on the start screen: みんな first, then はな.
        await click('#stage .child-button');
        assert.equal(await browser.evaluate(`document.querySelectorAll('#stage .chooser .cell').length`), 2);
        await click('#stage .chooser .cell:nth-of-type(2)');
        assert.equal(await browser.evaluate(`document.querySelector('#stage .chooser').hidden`), true);
        assert.equal(await browser.evaluate(`${button}.textContent`), 'はな');
        await browser.waitFor(`poterinRecord.store.then((store) => store.chosen()).then((child) => child === 'はな')`, 'the choice kept');

        await openGame();
        assert.equal(await browser.evaluate(`${button}.textContent`), 'はな', 'the child chosen after a reload');
        const player = new Player(browser);
        await player.play('easy', false);
        assert.equal(await browser.evaluate(`${button}.hidden`), false, 'shown again after the answer');
        await browser.waitFor(`${kRows}.then((rows) => rows.length > 0)`, 'the row kept');
        const rows = await browser.evaluate(kRows);
        assert.deepEqual(rows.map((/** @type {{child: string, input: string}} */ row) => [row.child, row.input]), [['はな', 'mouse']]);
        assert.deepEqual(browser.errors, []);
    });

    test('by keys alone: Tab to the button, Enter, an arrow to a child, Enter, and the next problems are kept under that child', { timeout: 180_000 }, async () => {
        const browser = await openGame(true);
        await browser.evaluate(`(async () => {
            const store = await poterinRecord.store;
            await store.addChild({ name: 'はな', picture: 'strawberry' });
            await store.addChild({ name: 'ゆき', picture: 'apple' });
            await poterinRecord.record.refresh();
        })()`);
        const button = `document.querySelector('#stage .child-button')`;
        const chooser = `document.querySelector('#stage .chooser')`;
        await browser.waitFor(`!${button}.hidden`, 'the chooser button shown');
        const keys = {
            tab: { key: 'Tab', code: 'Tab', keyCode: 9 },
            enter: { key: 'Enter', code: 'Enter', keyCode: 13, text: '\r' },
            right: { key: 'ArrowRight', code: 'ArrowRight', keyCode: 39 },
        };
        /** Whether the keyboard's ring is drawn round what `selector` finds. @param {string} selector */
        const ringRound = (selector) => browser.evaluate(`(() => {
            const ring = document.querySelector('#stage .keys-ring');
            if (ring === null || ring.hidden) return false;
            const a = ring.getBoundingClientRect(), b = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
            return a.left <= b.left && a.top <= b.top && a.right >= b.right && a.bottom >= b.bottom;
        })()`);

        for (let tab = 0; tab < 30 && !(await ringRound('#stage .child-button')); ++tab) await browser.key(keys.tab);
        assert.equal(await ringRound('#stage .child-button'), true, 'Tab reaches the button');
        await browser.key(keys.enter);
        assert.equal(await browser.evaluate(`${chooser}.hidden`), false, 'Enter opens the chooser');
        assert.equal(await ringRound('#stage .chooser .cell:nth-of-type(1)'), true, 'the ring on みんな');
        await browser.key(keys.right);
        await browser.key(keys.right);
        assert.equal(await ringRound('#stage .chooser .cell:nth-of-type(3)'), true, 'the ring on ゆき');
        assert.ok(await browser.evaluate(`Number(getComputedStyle(document.querySelector('#stage .keys-ring')).zIndex) > Number(getComputedStyle(${chooser}).zIndex)`),
                  'the ring over the chooser');
        await browser.key(keys.enter);
        assert.equal(await browser.evaluate(`${chooser}.hidden`), true, 'Enter chooses');
        assert.equal(await browser.evaluate(`${button}.textContent`), 'ゆき');
        await browser.waitFor(`poterinRecord.store.then((store) => store.chosen()).then((child) => child === 'ゆき')`, 'the choice kept');

        const player = new Player(browser);
        await player.play('easy', false);
        await browser.waitFor(`${kRows}.then((rows) => rows.length > 0)`, 'the row kept');
        const rows = await browser.evaluate(kRows);
        assert.deepEqual(rows.map((/** @type {{child: string}} */ row) => row.child), ['ゆき']);
        assert.deepEqual(browser.errors, []);
    });

    test('with one switch the ring steps onto the button and through the cells, and a mouse button chooses', { timeout: 180_000 }, async () => {
        const browser = await openGame(true);
        await browser.evaluate(`(async () => {
            const store = await poterinRecord.store;
            await store.addChild({ name: 'はな', picture: 'strawberry' });
            await store.addChild({ name: 'ゆき', picture: 'apple' });
        })()`);
        await browser.open(`${site.url}?lang=en&seed=7&scan=auto&scan-every=2`, kScreen);
        await browser.evaluate('poterinRecord.record.ready');
        const chooser = `document.querySelector('#stage .chooser')`;
        const press = async () => {
            await browser.mouse('mousePressed', 20, 700, { button: 'right', buttons: 2 });
            await browser.mouse('mouseReleased', 20, 700, { button: 'right' });
        };
        await browser.waitFor('poterin.module.focus().childButton === true', 'the ring on the button');
        await press();
        assert.equal(await browser.evaluate(`${chooser}.hidden`), false, 'the switch opens the chooser');
        await browser.waitFor('poterin.module.focus().cell === 2', 'the ring on ゆき');
        await press();
        assert.equal(await browser.evaluate(`${chooser}.hidden`), true, 'the switch chooses');
        await browser.waitFor(`poterinRecord.store.then((store) => store.chosen()).then((child) => child === 'ゆき')`, 'ゆき chosen');
        assert.deepEqual(browser.errors, []);
    });
});

describe("the record's part of the grown-up's page", () => {
    test('a file written and read into an emptied record gives the same rows, and again adds nothing', { timeout: 180_000 }, async () => {
        const browser = await openGame(true);
        // A record of two children, one problem of everyone's, written by the page.
        await browser.evaluate(`(async () => {
            const store = await poterinRecord.store;
            await store.import(new Blob([${JSON.stringify(kDesktopRecord)}]), (text) => text);
            const row = { ended_at: '2026-12-15T10:04:05+09:00', child: '', n: 19, d: 5, quotient: 3, remainder: 4,
                          remainder_setting: 'on', difficulty: 'hard', seconds: 12.3, misses: 1, input: 'keys' };
            await store.addProblem(row);
        })()`);
        const before = await browser.evaluate(kRows);
        await browser.evaluate(kOpenGrownUps);
        // What the page hands the browser to save.
        await browser.evaluate(`(() => {
            window.saved = [];
            const make = URL.createObjectURL;
            URL.createObjectURL = (blob) => { saved.push(blob); return make(blob); };
            HTMLAnchorElement.prototype.click = function () { saved.push(this.download); };
        })()`);
        await click('#grown-ups .record button.export-json');
        await browser.waitFor('saved.length === 2', 'the file saved');
        assert.equal(await browser.evaluate('saved[1]'), 'poterin-record.json');

        // Everything deleted, after the page's own question; "やめる" deletes nothing.
        await click('#grown-ups .record button.delete-everything');
        assert.equal(await browser.evaluate(`document.querySelector('#grown-ups dialog.confirm').open`), true);
        await click('#grown-ups dialog.confirm button.no');
        assert.deepEqual(await browser.evaluate(kRows), before);
        await click('#grown-ups .record button.delete-everything');
        await click('#grown-ups dialog.confirm button.yes');
        await browser.waitFor(`${kRows}.then((rows) => rows.length === 0)`, 'everything deleted');

        assert.equal(await importFile('await saved[0].text()'), '6問を追加しました（0問はすでにありました）。');
        assert.deepEqual(await browser.evaluate(kRows), before);
        assert.equal(await importFile('await saved[0].text()'), '0問を追加しました（6問はすでにありました）。');
        assert.deepEqual(await browser.evaluate(kRows), before);
        // A bad file is refused with its first fault, the record as it was.
        assert.equal(await importFile(JSON.stringify(kDesktopRecord.replace('"n": 19', '"n": -1'))),
                     '読み込めませんでした: problem 1 n: out of range');
        assert.deepEqual(await browser.evaluate(kRows), before);
        assert.deepEqual(browser.errors, []);
    });

    test('a child of no name, of a name taken or too long, or a thirty-first is refused', { timeout: 120_000 }, async () => {
        const browser = await openGame(true);
        await browser.evaluate(`(async () => (await poterinRecord.store).addChild({ name: 'はな', picture: 'apple' }))()`);
        await browser.evaluate(kOpenGrownUps);
        const add = async (/** @type {string} */ name) => {
            await browser.evaluate(`document.querySelector('#grown-ups .record input[name="child-name"]').value = ${JSON.stringify(name)}`);
            await click('#grown-ups .record .add-child button[type="submit"]');
            return browser.evaluate(`document.querySelector('#grown-ups .record .add-child .said').textContent`);
        };
        const children = `(async () => (await (await poterinRecord.store).children()).length)()`;
        for (const [what, name] of [['no name', '  '], ['a name taken', 'はな'], ['a name too long', 'あ'.repeat(21)]]) {
            assert.equal(await add(name), 'その名前は使えません。', what);
        }
        assert.equal(await browser.evaluate(children), 1);
        await browser.evaluate(`(async () => {
            const store = await poterinRecord.store;
            for (let i = 2; i <= 30; ++i) await store.addChild({ name: 'child ' + i, picture: 'apple' });
            await poterinRecord.section.refresh();
        })()`);
        assert.equal(await add('みか'), '子どもは30人までです。');
        assert.equal(await browser.evaluate(children), 30);
        assert.deepEqual(browser.errors, []);
    });

    test("the desktop's file shows its rows per child, and a child's record goes only once asked", { timeout: 180_000 }, async () => {
        const browser = await openGame(true);
        await browser.evaluate(kOpenGrownUps);
        assert.equal(await importFile(JSON.stringify(kDesktopRecord)), '5問を追加しました（0問はすでにありました）。');
        const desktop = JSON.parse(kDesktopRecord);
        // Of all time, each child's rows newest first, as the module writes their cells.
        await click('#grown-ups .record input[name="record-span"][value="all"]');
        for (const child of ['', 'けん', 'はな']) {
            await browser.evaluate(`(() => {
                const who = document.querySelector('#grown-ups .record .view-bar select');
                who.value = ${JSON.stringify(child)};
                who.dispatchEvent(new Event('change'));
            })()`);
            const theirs = desktop.problems.filter((/** @type {{child: string}} */ row) => row.child === child);
            const expected = await browser.evaluate(`(async () => {
                const { RecordRules } = await import('./js/record.js');
                const rules = new RecordRules(poterin.module.emscripten);
                const rows = rules.view(${JSON.stringify(theirs)}, ${JSON.stringify(child)}, '').rows;
                return rules.cells(rows, (text) => text, 'en');
            })()`);
            assert.equal(expected.length, theirs.length);
            await browser.waitFor(`JSON.stringify(${kTable}) === ${JSON.stringify(JSON.stringify(expected))}`, `the rows of "${child}"`);
            // The chart has a bar pair for each divisor, the tallest problems' bar at the top.
            const heights = await browser.evaluate(`[...document.querySelectorAll('#grown-ups .record .chart rect.problems')]
                .map((bar) => Number(bar.getAttribute('height')))`);
            assert.equal(heights.length, 7);
            assert.equal(heights.filter((/** @type {number} */ height) => height > 0).length,
                         new Set(theirs.map((/** @type {{d: number}} */ row) => row.d)).size);
        }

        // けん's record: kept when the question is put aside, gone with his name once answered.
        const ken = `#grown-ups .record .children li[data-name="けん"] button.remove`;
        await click(ken);
        await click('#grown-ups dialog.confirm button.no');
        assert.equal((await browser.evaluate(kRows)).length, 5);
        await click(ken);
        await click('#grown-ups dialog.confirm button.yes');
        await browser.waitFor(`${kRows}.then((rows) => rows.every((row) => row.child !== 'けん'))`, "けん's rows deleted");
        assert.deepEqual((await browser.evaluate(kRows)).map((/** @type {{id: string}} */ row) => row.id),
                         desktop.problems.filter((/** @type {{child: string}} */ row) => row.child !== 'けん').map((/** @type {{id: string}} */ row) => row.id));
        assert.deepEqual(await browser.evaluate(`[...document.querySelectorAll('#grown-ups .record .children li')].map((li) => li.dataset.name)`), ['はな']);
        assert.deepEqual(browser.errors, []);
    });
});
