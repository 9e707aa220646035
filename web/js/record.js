// SPDX-License-Identifier: GPL-3.0-or-later
// The child's record in the browser's IndexedDB: one object a finished problem, keyed by its
// identity and found by its child through indexes, the newest first of all time or of one day;
// per child, of all time and of each day, a summary of the seconds of each divisor, so that the
// grown-up's view of a year's record reads a page of rows and two summaries and no more; the children; and the device's id with its counter and the child
// chosen to play. One transaction a problem and one an import, which adds all of a file or
// nothing, each with its summaries. What a row may hold, the files and the view's numbers are the
// module's (game/record.h): rows pass to it as lines of tab-separated fields through a buffer of
// its own.

const kDatabase = 'poterin';
/** Raised whenever the stores or their indexes change; onupgradeneeded brings an older one up. */
const kVersion = 2;
const kProblems = 'problems';
const kChildren = 'children';
const kMeta = 'meta';
const kSummaries = 'summaries';
const kByChild = 'child';
/**
 * A child's rows newest first: by their moment (UTC seconds) and then their counter, each kept
 * negated, so that one request with a count reads the newest, as no cursor stepping back could
 * as fast.
 */
const kNewest = 'newest';
/** A child's rows of one local day ("2026-12-15"), newest first as above. */
const kByDay = 'day';
/** The day of a summary of all time. */
const kAllDays = '';
const kDeviceKey = 'device';
const kCounterKey = 'counter';
const kChosenKey = 'child';
/** What the store adds to a row for its indexes, and takes away again when it reads one. */
const kIndexFields = ['back', 'backCount', 'day'];

/**
 * A finished problem as kept: the record's columns as keys (the module names them), numbers as
 * numbers, the enumerations as the files write them.
 * @typedef {Record<string, string | number>} ProblemRow
 * @typedef {{name: string, picture: string}} Child
 * @typedef {{reason: string, where: string, number: number, field: string}} Fault
 * @typedef {{divisor: number, problems: number, medianSeconds: number}} DivisorFigures
 * @typedef {{rows: ProblemRow[], today: DivisorFigures[], all: DivisorFigures[]}} ChildView
 * One child's view as the grown-up's page shows it: the newest rows of all time and of today,
 * each newest first, whether older rows are left of each, and the figures per divisor.
 * @typedef {{rows: ProblemRow[], more: boolean, todayRows: ProblemRow[], moreToday: boolean,
 *            today: DivisorFigures[], all: DivisorFigures[]}} StoredView
 * @typedef {{format: string, version: number, mostBytes: number, mostChildren: number, rowsAtOnce: number,
 *            everyone: string, privacy: string, columns: {name: string, number: boolean}[]}} RecordWords
 * @typedef {{left: number, top: number, width: number, height: number}} Rect
 * @typedef {{button: Rect, buttonPicture: Rect, buttonName: Rect, panel: Rect,
 *            cells: {cell: Rect, picture: Rect, name: Rect}[]}} Chooser
 * @typedef {{context: string, pictures: string[], mostNameLetters: number, whoPlays: string,
 *            columns: string[], words: Record<string, string>}} RecordPage
 * @typedef {{bars: {divisor: number, problems: number, seconds: number}[], problemsTop: number,
 *            secondsTop: number}} Chart
 * What an import did: the problems and children it added and the problems the record held
 * already; or, refused, the message naming the file's first fault, the record unchanged.
 * @typedef {{added: number, known: number, newChildren: number} | {refused: string}} ImportOutcome
 * The emscripten module as far as the record uses it.
 * @typedef {{
 *   cwrap: (name: string, returns: string | null, args: string[]) => Function,
 *   HEAPU8: Uint8Array,
 * }} RecordModule
 */

/** The module's record functions (web/api.h), rows given and taken as objects. */
export class RecordRules {
    /** @param {RecordModule} module */
    constructor(module) {
        this.#module = module;
        /** @param {string} name @param {string | null} returns @param {string[]} [args] */
        const wrap = (name, returns, args = []) => module.cwrap(name, returns, args);
        /** @type {RecordWords} */
        this.words = JSON.parse(/** @type {() => string} */ (wrap('poterin_record_words', 'string'))());
        this.#buffer = /** @type {(bytes: number) => number} */ (wrap('poterin_record_buffer', 'number', ['number']));
        this.#deviceId = /** @type {() => string} */ (wrap('poterin_record_device_id', 'string'));
        this.#problemId = /** @type {(device: string, counter: number) => string} */ (
            wrap('poterin_record_problem_id', 'string', ['string', 'number']));
        this.#check = /** @type {(bytes: number) => string} */ (wrap('poterin_record_check', 'string', ['number']));
        this.#read = /** @type {(bytes: number) => string} */ (wrap('poterin_record_read', 'string', ['number']));
        this.#fault = /** @type {(where: string, reason: string) => string} */ (
            wrap('poterin_record_fault', 'string', ['string', 'string']));
        this.#plan = /** @type {(bytes: number) => string} */ (wrap('poterin_record_plan', 'string', ['number']));
        this.#view = /** @type {(bytes: number, child: string, today: string) => string} */ (
            wrap('poterin_record_view', 'string', ['number', 'string', 'string']));
        // Read from the module's memory by the page: the CSV opens with a byte order mark, which
        // the module's own reading of a string would drop.
        this.#csv = /** @type {(bytes: number, everyone: string) => number} */ (
            wrap('poterin_record_csv', 'number', ['number', 'string']));
        this.#json = /** @type {(bytes: number) => string} */ (wrap('poterin_record_json', 'string', ['number']));
        this.#endedAt = /** @type {(seconds: number, offset: number) => string} */ (
            wrap('poterin_record_ended_at', 'string', ['number', 'number']));
        this.#figures = /** @type {(bytes: number) => string} */ (wrap('poterin_record_figures', 'string', ['number']));
        this.#chooser = /** @type {(count: number) => string} */ (wrap('poterin_record_chooser', 'string', ['number']));
        this.#everyone = /** @type {(pictures: string, width: number, height: number) => string} */ (
            wrap('poterin_record_everyone', 'string', ['string', 'number', 'number']));
        this.#cells = /** @type {(bytes: number, language: string) => string} */ (
            wrap('poterin_record_cells', 'string', ['number', 'string']));
        this.#chart = /** @type {(bytes: number) => string} */ (wrap('poterin_record_chart', 'string', ['number']));
        this.#checkChild = /** @type {(name: string, picture: string) => string} */ (
            wrap('poterin_record_check_child', 'string', ['string', 'string']));
        /** @type {RecordPage} */
        this.page = JSON.parse(/** @type {() => string} */ (wrap('poterin_record_page', 'string'))());
    }

    /** The chooser on the start screen with `count` cells, みんな first. @param {number} count @returns {Chooser} */
    chooser(count) { return JSON.parse(this.#chooser(count)); }

    /**
     * みんな's face for children of these pictures: which pictures, where in a place of that size.
     * @param {string[]} pictures @param {number} width @param {number} height
     * @returns {{picture: string, left: number, top: number, width: number, height: number}[]}
     */
    everyone(pictures, width, height) { return JSON.parse(this.#everyone(pictures.join('\n'), width, height)); }

    /**
     * The table's cells of `rows`, in the page's words and the school's notation of `language`.
     * @param {ProblemRow[]} rows @param {(text: string) => string} translate @param {string} language
     * @returns {string[][]}
     */
    cells(rows, translate, language) {
        const words = Object.values(this.page.words).map((text) => `${text}\t${translate(text)}\n`).join('');
        return JSON.parse(this.#cells(this.#write(`${words}\n${rows.map((row) => this.line(row)).join('\n')}`), language));
    }

    /** The bar chart of a view's figures. @param {DivisorFigures[]} figures @returns {Chart} */
    chart(figures) {
        const lines = figures.map(({ divisor, problems, medianSeconds }) => `${divisor}\t${problems}\t${medianSeconds}`);
        return JSON.parse(this.#chart(this.#write(lines.join('\n'))));
    }

    /** Whether a child of that name and picture may be kept, its name aside from the others'. @param {Child} child */
    childFault(child) { return /** @type {{fault?: Fault}} */ (JSON.parse(this.#checkChild(child.name, child.picture))).fault; }

    /** A moment as a row's ended_at, in this device's local time. @param {Date} when */
    endedAt(when) { return this.#endedAt(when.getTime() / 1000, -when.getTimezoneOffset()); }

    /**
     * A child's figures of one day or of all time from the summary the store keeps.
     * @param {Summary} summary @returns {DivisorFigures[]}
     */
    figures(summary) {
        const lines = Object.entries(summary.tenths).map(([key, count]) => `${key}\t${count}`).join('\n');
        const answer = JSON.parse(this.#figures(this.#write(lines)));
        if (!Array.isArray(answer)) throw new Error(`A kept summary is no summary: ${JSON.stringify(answer)}`);
        return answer;
    }

    /** @param {ProblemRow} row @returns {string} */
    line(row) {
        return this.words.columns.map(({ name }) => row[name]).join('\t');
    }

    /** @param {string} lines as the module writes them @returns {ProblemRow[]} */
    rows(lines) {
        if (lines === '') return [];
        const columns = this.words.columns;
        return lines.split('\n').map((line) => {
            const fields = line.split('\t');
            /** @type {ProblemRow} */
            const row = {};
            columns.forEach(({ name, number }, i) => { row[name] = number ? Number(fields[i]) : fields[i]; });
            return row;
        });
    }

    /** A new device id from 16 random bytes. @returns {string} */
    deviceId() {
        const at = this.#buffer(16);
        crypto.getRandomValues(this.#module.HEAPU8.subarray(at, at + 16));
        return this.#deviceId();
    }

    /** @param {string} device @param {number} counter from 1 @returns {string} */
    problemId(device, counter) { return this.#problemId(device, counter); }

    /** The first fault of a row, none when it may be kept. @param {ProblemRow} row @returns {Fault | undefined} */
    check(row) { return JSON.parse(this.#check(this.#write(this.line(row)))).fault; }

    /**
     * An imported file read whole and kept for plan() and fault(); its size alone refuses one too
     * large, which is then not read at all.
     * @param {Blob} file
     * @returns {Promise<{fault?: Fault, ids?: string[]}>}
     */
    async read(file) {
        if (file.size > this.words.mostBytes) return JSON.parse(this.#read(file.size));
        const bytes = new Uint8Array(await file.arrayBuffer());
        const at = this.#buffer(bytes.length);
        this.#module.HEAPU8.set(bytes, at);
        return JSON.parse(this.#read(bytes.length));
    }

    /** The last fault of read() or plan() in the page's words. @param {(text: string) => string} translate */
    fault(translate) {
        const fault = /** @type {Fault} */ (this.#lastFault);
        return this.#fault(fault.where === '' ? '' : translate(fault.where), translate(fault.reason));
    }

    /**
     * What the file read last adds to a record of `children` holding the problems `held`.
     * @param {Child[]} children @param {string[]} held
     * @returns {{fault?: Fault, children: Child[], rows: ProblemRow[], known: number}}
     */
    plan(children, held) {
        const answer = JSON.parse(this.#plan(this.#write(childLines(children) + '\n' + held.join('\n'))));
        this.#lastFault = answer.fault;
        return { ...answer, rows: answer.fault ? [] : this.rows(answer.rows) };
    }

    /**
     * The view of one child's rows on the local day `today` ("2026-12-15").
     * @param {ProblemRow[]} rows @param {string} child @param {string} today @returns {ChildView}
     */
    view(rows, child, today) {
        const answer = JSON.parse(this.#view(this.#write(rows.map((row) => this.line(row)).join('\n')), child, today));
        if (answer.fault) throw new Error(`A kept row is no row: ${JSON.stringify(answer.fault)}`);
        return { rows: answer.order.map((/** @type {number} */ i) => rows[i]), today: answer.today, all: answer.all };
    }

    /** @param {ProblemRow[]} rows @param {string} everyone @returns {string} */
    csv(rows, everyone) {
        const at = this.#csv(this.#write(rows.map((row) => this.line(row)).join('\n')), everyone);
        const memory = this.#module.HEAPU8;
        return new TextDecoder('utf-8', { ignoreBOM: true }).decode(memory.subarray(at, memory.indexOf(0, at)));
    }

    /** @param {Child[]} children @param {ProblemRow[]} rows @returns {string} */
    json(children, rows) {
        return this.#json(this.#write(childLines(children) + '\n' + rows.map((row) => this.line(row)).join('\n')));
    }

    /** @param {{fault?: Fault}} reading */
    keepFault(reading) { this.#lastFault = reading.fault; }

    /** `text` in the module's buffer as UTF-8; its size in bytes. @param {string} text @returns {number} */
    #write(text) {
        const bytes = new TextEncoder().encode(text);
        const at = this.#buffer(bytes.length);
        // Asking for room may grow the module's memory: HEAPU8 is read after.
        this.#module.HEAPU8.set(bytes, at);
        return bytes.length;
    }

    /** @type {RecordModule} */ #module;
    /** @type {Fault | undefined} */ #lastFault;
    /** @type {(bytes: number) => number} */ #buffer;
    /** @type {() => string} */ #deviceId;
    /** @type {(device: string, counter: number) => string} */ #problemId;
    /** @type {(bytes: number) => string} */ #check;
    /** @type {(bytes: number) => string} */ #read;
    /** @type {(where: string, reason: string) => string} */ #fault;
    /** @type {(bytes: number) => string} */ #plan;
    /** @type {(bytes: number, child: string, today: string) => string} */ #view;
    /** @type {(bytes: number, everyone: string) => number} */ #csv;
    /** @type {(bytes: number) => string} */ #json;
    /** @type {(seconds: number, offset: number) => string} */ #endedAt;
    /** @type {(bytes: number) => string} */ #figures;
    /** @type {(count: number) => string} */ #chooser;
    /** @type {(pictures: string, width: number, height: number) => string} */ #everyone;
    /** @type {(bytes: number, language: string) => string} */ #cells;
    /** @type {(bytes: number) => string} */ #chart;
    /** @type {(name: string, picture: string) => string} */ #checkChild;
}

/**
 * A child's seconds per divisor, in tenths as the rows keep them, of one local day or of all time
 * (day ""): how many problems of each divisor took each number of tenths, keyed "divisor\ttenths".
 * @typedef {{child: string, day: string, tenths: Record<string, number>}} Summary
 */

/**
 * A row as the store keeps it: with its moment, counter and day for the indexes.
 * @param {ProblemRow} row @returns {ProblemRow}
 */
function stored(row) {
    const id = String(row['id']);
    const endedAt = String(row['ended_at']);
    return { ...row, back: -Date.parse(endedAt) / 1000, backCount: -Number(id.slice(id.lastIndexOf('-') + 1)), day: endedAt.slice(0, 10) };
}

/** A row as the store read it, without what only its indexes need. @param {ProblemRow} row */
function unstored(row) {
    for (const field of kIndexFields) delete row[field];
    return row;
}

/** The row counted in its child's summary. @param {Summary} summary @param {ProblemRow} row */
function count(summary, row) {
    const key = `${row['d']}\t${Math.round(Number(row['seconds']) * 10)}`;
    summary.tenths[key] = (summary.tenths[key] ?? 0) + 1;
}

/**
 * The summaries of `rows` added to those the transaction's store holds, put back in it: each row
 * counts in its child's summary of all time and in that of its day.
 * @param {IDBObjectStore} summaries @param {ProblemRow[]} rows
 */
async function countInto(summaries, rows) {
    /** @type {Map<string, {child: string, day: string, rows: ProblemRow[]}>} */
    const bySummary = new Map();
    for (const row of rows) {
        const child = String(row['child']);
        for (const day of [kAllDays, String(row['ended_at']).slice(0, 10)]) {
            const key = JSON.stringify([child, day]);
            const theirs = bySummary.get(key);
            if (theirs === undefined) bySummary.set(key, { child, day, rows: [row] });
            else theirs.rows.push(row);
        }
    }
    await Promise.all([...bySummary.values()].map(async ({ child, day, rows: theirs }) => {
        const summary = /** @type {Summary | undefined} */ (await result(summaries.get([child, day]))) ?? { child, day, tenths: {} };
        for (const row of theirs) count(summary, row);
        summaries.put(summary);
    }));
}

/** The summaries of one child, of all time and of every day. @param {string} child */
function childSummaries(child) { return IDBKeyRange.bound([child, ''], [child, '\uffff']); }

/** @param {Child[]} children @returns {string} each "name\tpicture" and a line's end */
function childLines(children) {
    return children.map(({ name, picture }) => `${name}\t${picture}\n`).join('');
}

/**
 * A request's result once it succeeds.
 * @template T @param {IDBRequest<T>} request @returns {Promise<T>}
 */
function result(request) {
    return new Promise((resolve, reject) => {
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
    });
}

/** @param {IDBTransaction} transaction @returns {Promise<void>} once it is committed */
function committed(transaction) {
    return new Promise((resolve, reject) => {
        transaction.oncomplete = () => resolve();
        transaction.onabort = () => reject(transaction.error ?? new Error('The transaction was aborted'));
        transaction.onerror = () => reject(transaction.error);
    });
}

/** The local day of a moment as the child's clock shows it, "2026-12-15". @param {Date} when */
export function localDay(when) {
    const two = (/** @type {number} */ n) => String(n).padStart(2, '0');
    return `${when.getFullYear()}-${two(when.getMonth() + 1)}-${two(when.getDate())}`;
}

export class RecordStore {
    /**
     * The record of this browser, made on the first visit.
     * @param {RecordRules} rules @param {string} [name] the database's, another for a test or a benchmark
     * @returns {Promise<RecordStore>}
     */
    static async open(rules, name = kDatabase) {
        const request = indexedDB.open(name, kVersion);
        request.onupgradeneeded = (event) => {
            const database = request.result;
            const upgrade = /** @type {IDBTransaction} */ (request.transaction);
            // Each version adds what the one before lacked.
            if (event.oldVersion < 1) {
                database.createObjectStore(kProblems, { keyPath: 'id' }).createIndex(kByChild, 'child');
                database.createObjectStore(kChildren, { keyPath: 'name' });
                database.createObjectStore(kMeta);
            }
            if (event.oldVersion < 2) {
                // The rows of the first version are kept, each given what the new indexes read,
                // and counted into their child's summary.
                const problems = upgrade.objectStore(kProblems);
                problems.createIndex(kNewest, ['child', 'back', 'backCount']);
                problems.createIndex(kByDay, ['child', 'day', 'back', 'backCount']);
                const summaries = database.createObjectStore(kSummaries, { keyPath: ['child', 'day'] });
                /** @type {ProblemRow[]} */
                const rows = [];
                const cursor = problems.openCursor();
                cursor.onsuccess = () => {
                    const at = cursor.result;
                    if (at === null) {
                        void countInto(summaries, rows);
                        return;
                    }
                    const row = /** @type {ProblemRow} */ (at.value);
                    rows.push(row);
                    at.update(stored(row));
                    at.continue();
                };
            }
        };
        const database = await result(request);
        const store = new RecordStore(rules, database);
        // The device's id, made once: every problem's identity starts with it.
        const transaction = database.transaction(kMeta, 'readwrite');
        const meta = transaction.objectStore(kMeta);
        const device = await result(meta.get(kDeviceKey));
        if (typeof device !== 'string') meta.put(rules.deviceId(), kDeviceKey);
        await committed(transaction);
        return store;
    }

    /** @param {RecordRules} rules @param {IDBDatabase} database */
    constructor(rules, database) {
        this.#rules = rules;
        this.#database = database;
    }

    close() { this.#database.close(); }

    /**
     * A finished problem kept, in one transaction with the counter that names it. Everything of
     * the row but its identity; a row the rules refuse, or of a child the record does not list
     * (which no file of it could be read with), is not kept and rejects.
     * @param {ProblemRow} fields @returns {Promise<ProblemRow>} the row as kept
     */
    async addProblem(fields) {
        const transaction = this.#database.transaction([kProblems, kChildren, kMeta, kSummaries], 'readwrite');
        const done = committed(transaction);
        const meta = transaction.objectStore(kMeta);
        const device = await result(meta.get(kDeviceKey));
        const counter = (Number(await result(meta.get(kCounterKey))) || 0) + 1;
        const row = { ...fields, id: this.#rules.problemId(device, counter) };
        const child = String(fields['child'] ?? '');
        const listed = child === '' || (await result(transaction.objectStore(kChildren).getKey(child))) !== undefined;
        const fault = listed ? this.#rules.check(row) : { field: 'child', reason: 'no such child' };
        if (fault) {
            transaction.abort();
            await done.catch(() => {});
            throw new Error(`Not a problem to keep: ${fault.field} ${fault.reason}`);
        }
        meta.put(counter, kCounterKey);
        transaction.objectStore(kProblems).put(stored(row));
        await countInto(transaction.objectStore(kSummaries), [row]);
        await done;
        return row;
    }

    /** The children, by name. @returns {Promise<Child[]>} */
    async children() {
        return result(this.#database.transaction(kChildren).objectStore(kChildren).getAll());
    }

    /** The child chosen to play, "" for everyone (みんな). @returns {Promise<string>} */
    async chosen() {
        const child = await result(this.#database.transaction(kMeta).objectStore(kMeta).get(kChosenKey));
        return typeof child === 'string' ? child : '';
    }

    /** @param {string} child a listed child's name, "" for everyone @returns {Promise<void>} */
    choose(child) {
        const transaction = this.#database.transaction(kMeta, 'readwrite');
        transaction.objectStore(kMeta).put(child, kChosenKey);
        return committed(transaction);
    }

    /** @param {Child} child @returns {Promise<void>} */
    addChild(child) {
        const transaction = this.#database.transaction(kChildren, 'readwrite');
        transaction.objectStore(kChildren).put({ name: child.name, picture: child.picture });
        return committed(transaction);
    }

    /** One child's rows ("" for everyone), read by the index, in no order. @param {string} child */
    async childRows(child) {
        const index = this.#database.transaction(kProblems).objectStore(kProblems).index(kByChild);
        return (/** @type {ProblemRow[]} */ (await result(index.getAll(IDBKeyRange.only(child))))).map(unstored);
    }

    /** Every row, in no order. @returns {Promise<ProblemRow[]>} */
    async allRows() {
        return (await result(this.#database.transaction(kProblems).objectStore(kProblems).getAll())).map(unstored);
    }

    /**
     * One child's view on the local day `today`: the newest `shown` rows of all time and of
     * today, each read by its index in one request, and the figures from the child's summaries of
     * all time and of today; no other row is read.
     * @param {string} child @param {string} today @param {number} [shown]
     * @returns {Promise<StoredView>}
     */
    async view(child, today, shown = this.#rules.words.rowsAtOnce) {
        const transaction = this.#database.transaction([kProblems, kSummaries]);
        const problems = transaction.objectStore(kProblems);
        const theirs = IDBKeyRange.bound([child, -Infinity, -Infinity], [child, Infinity, Infinity]);
        const ofToday = IDBKeyRange.bound([child, today, -Infinity, -Infinity], [child, today, Infinity, Infinity]);
        const summaries = transaction.objectStore(kSummaries);
        // One more than shown tells whether older rows are left, without counting them all.
        const [newest, todays, summary, todaySummary] = await Promise.all([
            result(problems.index(kNewest).getAll(theirs, shown + 1)),
            result(problems.index(kByDay).getAll(ofToday, shown + 1)),
            result(summaries.get([child, kAllDays])),
            result(summaries.get([child, today])),
        ]);
        const more = newest.length > shown;
        const moreToday = todays.length > shown;
        const rules = this.#rules;
        return {
            rows: rules.view(newest.slice(0, shown).map(unstored), child, today).rows,
            more,
            todayRows: rules.view(todays.slice(0, shown).map(unstored), child, today).rows,
            moreToday,
            today: rules.figures(todaySummary ?? { child, day: today, tenths: {} }),
            all: rules.figures(summary ?? { child, day: kAllDays, tenths: {} }),
        };
    }

    /** The whole record as CSV. @param {string} everyone the name a row of no child shows */
    async csv(everyone) { return this.#rules.csv(await this.allRows(), everyone); }

    /** The whole record as JSON, which any front end imports. */
    async json() {
        const transaction = this.#database.transaction([kChildren, kProblems]);
        const [children, rows] = await Promise.all([result(transaction.objectStore(kChildren).getAll()),
                                                   result(transaction.objectStore(kProblems).getAll())]);
        return this.#rules.json(children, rows);
    }

    /**
     * A record file imported in one transaction: its problems the record does not hold and its
     * children it does not know, or, refused, nothing.
     * @param {Blob} file @param {(text: string) => string} translate the game's words into the page's
     * @returns {Promise<ImportOutcome>}
     */
    async import(file, translate) {
        const rules = this.#rules;
        const reading = await rules.read(file);
        rules.keepFault(reading);
        if (reading.fault) return { refused: rules.fault(translate) };
        const ids = /** @type {string[]} */ (reading.ids);

        const transaction = this.#database.transaction([kChildren, kProblems, kSummaries], 'readwrite');
        const done = committed(transaction);
        const children = transaction.objectStore(kChildren);
        const problems = transaction.objectStore(kProblems);
        // Both questions are answered within the one transaction, which stays open while a
        // request of it is pending. Every identity the record holds, in one request, costs less
        // than one request for each of the file's, which may be a class's year.
        const [known, keys] = await Promise.all([result(children.getAll()), result(problems.getAllKeys())]);
        const held = new Set(keys);
        const plan = rules.plan(known, ids.filter((id) => held.has(id)));
        if (plan.fault) {
            transaction.abort();
            await done.catch(() => {});
            return { refused: rules.fault(translate) };
        }
        for (const child of plan.children) children.put(child);
        for (const row of plan.rows) problems.put(stored(row));
        await countInto(transaction.objectStore(kSummaries), plan.rows);
        await done;
        return { added: plan.rows.length, known: plan.known, newChildren: plan.children.length };
    }

    /** A child's record removed, its rows and its name, in one transaction. @param {string} child */
    async deleteChild(child) {
        const transaction = this.#database.transaction([kChildren, kProblems, kSummaries, kMeta], 'readwrite');
        const done = committed(transaction);
        const problems = transaction.objectStore(kProblems);
        const keys = await result(problems.index(kByChild).getAllKeys(IDBKeyRange.only(child)));
        for (const key of keys) problems.delete(key);
        transaction.objectStore(kSummaries).delete(childSummaries(child));
        if (child !== '') {
            transaction.objectStore(kChildren).delete(child);
            // A child no longer listed is no longer the one who plays.
            const meta = transaction.objectStore(kMeta);
            if ((await result(meta.get(kChosenKey))) === child) meta.delete(kChosenKey);
        }
        return done;
    }

    /** Every row and child removed; the device's id and counter stay, so no identity comes twice. */
    deleteAll() {
        const transaction = this.#database.transaction([kChildren, kProblems, kSummaries, kMeta], 'readwrite');
        transaction.objectStore(kChildren).clear();
        transaction.objectStore(kProblems).clear();
        transaction.objectStore(kSummaries).clear();
        transaction.objectStore(kMeta).delete(kChosenKey);
        return committed(transaction);
    }

    /** @type {RecordRules} */ #rules;
    /** @type {IDBDatabase} */ #database;
}
