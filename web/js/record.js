// SPDX-License-Identifier: GPL-3.0-or-later
// The child's record in the browser's IndexedDB: one object a finished problem, keyed by its
// identity and found by its child through an index; the children; and the device's id with its
// counter. One transaction a problem and one an import, which adds all of a file or nothing. What a
// row may hold, the files and the view's numbers are the module's (game/record.h): rows pass to it
// as lines of tab-separated fields through a buffer of its own.

const kDatabase = 'poterin';
/** Raised whenever the stores or their indexes change; onupgradeneeded brings an older one up. */
const kVersion = 1;
const kProblems = 'problems';
const kChildren = 'children';
const kMeta = 'meta';
const kByChild = 'child';
const kDeviceKey = 'device';
const kCounterKey = 'counter';

/**
 * A finished problem as kept: the record's columns as keys (the module names them), numbers as
 * numbers, the enumerations as the files write them.
 * @typedef {Record<string, string | number>} ProblemRow
 * @typedef {{name: string, picture: string}} Child
 * @typedef {{reason: string, where: string, number: number, field: string}} Fault
 * @typedef {{divisor: number, problems: number, medianSeconds: number}} DivisorFigures
 * @typedef {{rows: ProblemRow[], today: DivisorFigures[], all: DivisorFigures[]}} ChildView
 * @typedef {{format: string, version: number, mostBytes: number, mostChildren: number,
 *            everyone: string, privacy: string, columns: {name: string, number: boolean}[]}} RecordWords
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
}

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
            // Each version adds what the one before lacked.
            if (event.oldVersion < 1) {
                database.createObjectStore(kProblems, { keyPath: 'id' }).createIndex(kByChild, 'child');
                database.createObjectStore(kChildren, { keyPath: 'name' });
                database.createObjectStore(kMeta);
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
        const transaction = this.#database.transaction([kProblems, kChildren, kMeta], 'readwrite');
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
        transaction.objectStore(kProblems).put(row);
        await done;
        return row;
    }

    /** The children, by name. @returns {Promise<Child[]>} */
    async children() {
        return result(this.#database.transaction(kChildren).objectStore(kChildren).getAll());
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
        return /** @type {Promise<ProblemRow[]>} */ (result(index.getAll(IDBKeyRange.only(child))));
    }

    /** Every row, in no order. @returns {Promise<ProblemRow[]>} */
    async allRows() {
        return result(this.#database.transaction(kProblems).objectStore(kProblems).getAll());
    }

    /** One child's view on the local day `today`. @param {string} child @param {string} today */
    async view(child, today) { return this.#rules.view(await this.childRows(child), child, today); }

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

        const transaction = this.#database.transaction([kChildren, kProblems], 'readwrite');
        const done = committed(transaction);
        const children = transaction.objectStore(kChildren);
        const problems = transaction.objectStore(kProblems);
        // Both questions are answered within the one transaction, which stays open while a
        // request of it is pending. Every identity the record holds, in one request, costs less
        // than one request for each of the file's, which may be a class's year.
        const [known, keys] = await Promise.all([result(children.getAll()), result(problems.getAllKeys())]);
        const stored = new Set(keys);
        const plan = rules.plan(known, ids.filter((id) => stored.has(id)));
        if (plan.fault) {
            transaction.abort();
            await done.catch(() => {});
            return { refused: rules.fault(translate) };
        }
        for (const child of plan.children) children.put(child);
        for (const row of plan.rows) problems.put(row);
        await done;
        return { added: plan.rows.length, known: plan.known, newChildren: plan.children.length };
    }

    /** A child's record removed, its rows and its name, in one transaction. @param {string} child */
    async deleteChild(child) {
        const transaction = this.#database.transaction([kChildren, kProblems], 'readwrite');
        const problems = transaction.objectStore(kProblems);
        const keys = await result(problems.index(kByChild).getAllKeys(IDBKeyRange.only(child)));
        for (const key of keys) problems.delete(key);
        if (child !== '') transaction.objectStore(kChildren).delete(child);
        return committed(transaction);
    }

    /** Every row and child removed; the device's id and counter stay, so no identity comes twice. */
    deleteAll() {
        const transaction = this.#database.transaction([kChildren, kProblems], 'readwrite');
        transaction.objectStore(kChildren).clear();
        transaction.objectStore(kProblems).clear();
        return committed(transaction);
    }

    /** @type {RecordRules} */ #rules;
    /** @type {IDBDatabase} */ #database;
}
