// SPDX-License-Identifier: GPL-3.0-or-later
// The child's record as the page shows it: the problems kept as they are answered, under the child
// chosen on the start screen; the chooser itself; and the record's part of the grown-up's page
// (the children, a table newest first, a bar chart per divisor, the files out and in, deleting).
// Where things stand, what a cell reads and how tall a bar is are the module's
// (game/record_view.h); the page draws them.

import { pictureSources, place } from './actuator.js';
import { element } from './grown_ups.js';
import { localDay } from './record.js';

/** @typedef {import('./record.js').RecordRules} RecordRules */
/** @typedef {import('./record.js').RecordStore} RecordStore */
/** @typedef {import('./record.js').Child} Child */
/** @typedef {import('./record.js').Rect} Rect */
/** @typedef {import('./poterin.js').Focus} Focus */
/** @typedef {import('./poterin.js').ChooserWord} ChooserWord */
/**
 * The game's keyboard, which takes the button and the chooser's cells into its ring.
 * @typedef {{childButtonShown: (shown: boolean) => void, chooserOpened: (cells: number, chosen: number, byPointer: boolean) => void,
 *            chooserClosed: () => void, chooserSwitch: (ms: number) => number, focus: () => Focus}} ChooserKeys
 */

const kSvg = 'http://www.w3.org/2000/svg';

/** @param {string} tag @param {Record<string, string | number>} attributes @param {(Node | string)[]} [children] */
function svg(tag, attributes, children = []) {
    const made = document.createElementNS(kSvg, tag);
    for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, String(value));
    made.append(...children);
    return made;
}

/** `text` with its %1, %2 … filled. @param {string} text @param {...(string | number)} args */
function filled(text, ...args) {
    return text.replace(/%(\d)/g, (whole, digit) => String(args[Number(digit) - 1] ?? whole));
}

/**
 * The record while the child plays: each answered problem kept under the child chosen, and the
 * chooser on the start screen once the store answers and knows a child.
 */
export class ChildRecord {
    /**
     * @param {RecordRules} rules
     * @param {Promise<RecordStore>} store the record, opening
     * @param {{stage: HTMLElement, translate: (text: string) => string, folder: (picture: string) => string,
     *          keys?: ChooserKeys}} page keys: the game's keyboard, for a child who plays by keys or switches
     */
    constructor(rules, store, page) {
        this.#rules = rules;
        this.#store = store;
        this.#page = page;
        // The keyboard's ring on the button and the cells, over the chooser.
        this.#ring = element('div', { class: 'keys-ring', 'aria-hidden': 'true', hidden: '' });
        this.#ring.append(document.createElementNS(kSvg, 'svg'));
        this.#button = element('button', { type: 'button', class: 'child-button', hidden: '' });
        this.#chooser = element('div', { class: 'chooser', role: 'dialog', 'aria-modal': 'true', hidden: '' });
        for (const part of [this.#button, this.#chooser]) {
            // Presses and keys here are the chooser's, not the game's.
            part.addEventListener('pointerdown', (event) => event.stopPropagation());
            part.addEventListener('keydown', (event) => {
                event.stopPropagation();
                if (event instanceof KeyboardEvent && event.key === 'Escape') this.#close();
            });
            page.stage.append(part);
        }
        page.stage.append(this.#ring);
        // One switch scanning by itself: a press anywhere on the chooser chooses the cell with the
        // ring, whatever lies under it.
        this.#chooser.addEventListener('pointerdown', (event) => {
            const cell = this.#page.keys?.chooserSwitch(event.timeStamp) ?? -1;
            if (cell < 0) return;
            event.preventDefault();
            event.stopImmediatePropagation();
            this.heed({ kind: 'choose', cell });
        }, { capture: true });
        this.#button.addEventListener('click', () => this.#open(true));
        this.#ready = store.then(async (opened) => {
            this.#chosen = await opened.chosen();
            await this.refresh();
        }).catch((error) => console.error('No record:', error));
    }

    /** Once the store has answered, or failed to. */
    get ready() { return this.#ready; }

    /** The child who plays now, "" for everyone. */
    get chosen() { return this.#chosen; }

    /**
     * The finished problem of an answer's cue, kept at once under the child who plays.
     * @param {string} line the module's row, without its identity, time and child
     * @returns {Promise<void>}
     */
    async keep(line) {
        const [row] = this.#rules.rows(line);
        if (row === undefined) return;
        row['ended_at'] = this.#rules.endedAt(new Date());
        row['child'] = this.#chosen;
        try {
            await (await this.#store).addProblem(row);
        } catch (error) {
            // The child plays on without a record; the console tells a grown-up who looks.
            console.error('A problem was not kept:', error);
        }
    }

    /** A problem is in play, or not: the button shows only between problems. @param {boolean} playing */
    playing(playing) {
        this.#playing = playing;
        if (playing) this.#close();
        this.#showButton();
    }

    /** The children read again, after the grown-up's page changed them. */
    async refresh() {
        const store = await this.#store;
        this.#children = await store.children();
        this.#chosen = await store.chosen();
        if (this.#chosen !== '' && !this.#children.some((child) => child.name === this.#chosen)) this.#chosen = '';
        this.#showButton();
    }

    /**
     * The keyboard's ring as the game says, drawn here while it is on the button or a cell.
     * @param {Focus} focus
     */
    showRing(focus) {
        const ring = this.#ring;
        const bounds = focus.ringBounds;
        if (!(focus.childButton === true || (focus.cell ?? -1) >= 0) || bounds === undefined) {
            ring.hidden = true;
            return;
        }
        place(ring, bounds);
        const drawing = /** @type {SVGSVGElement} */ (ring.firstElementChild);
        drawing.setAttribute('viewBox', `${bounds.left} ${bounds.top} ${bounds.width} ${bounds.height}`);
        drawing.replaceChildren(...focus.ringLines.map((line) => svg('rect', {
            x: line.left, y: line.top, width: line.width, height: line.height, rx: line.radius, ry: line.radius,
            fill: 'none', stroke: line.colour, 'stroke-width': line.line,
        })));
        ring.hidden = false;
    }

    /** What the keys or the switches asked of the chooser. @param {ChooserWord} word */
    heed(word) {
        if (word.kind === 'open') {
            if (!this.#button.hidden) this.#open(false);
        } else if (word.kind === 'choose') {
            const child = word.cell === 0 ? '' : this.#children[word.cell - 1]?.name;
            if (child !== undefined) void this.#choose(child);
        } else {
            this.#close();
        }
    }

    #keysSee() {
        const keys = this.#page.keys;
        if (keys !== undefined) this.showRing(keys.focus());
    }

    #showButton() {
        const button = this.#button;
        button.hidden = this.#playing || this.#children.length === 0;
        this.#page.keys?.childButtonShown(!button.hidden);
        this.#keysSee();
        if (button.hidden) return;
        const geometry = this.#rules.chooser(1);
        place(button, geometry.button);
        const child = this.#children.find((each) => each.name === this.#chosen);
        const name = child?.name ?? this.#page.translate(this.#rules.page.words['everyone'] ?? '');
        button.replaceChildren(...this.#picture(child?.picture, geometry.buttonPicture, geometry.button),
                               place(element('span', { class: 'name' }, [name]), relative(geometry.buttonName, geometry.button)));
        button.setAttribute('aria-label', `${this.#page.translate(this.#rules.page.whoPlays)} ${name}`);
    }

    /**
     * A child's picture at `rect`, within `frame`; for everyone, the first children's pictures
     * side by side, as the rules place them.
     * @param {string | undefined} picture @param {Rect} rect @param {Rect} frame @returns {HTMLElement[]}
     */
    #picture(picture, rect, frame) {
        const at = relative(rect, frame);
        /** @param {string} name @param {Rect} place_ */
        const image = (name, place_) => {
            const { src, srcset } = pictureSources(name, this.#page.folder(name));
            return place(element('img', { src, srcset, alt: '', draggable: 'false' }), place_);
        };
        if (picture === undefined) {
            const faces = this.#rules.everyone(this.#children.map((child) => child.picture), at.width, at.height);
            if (faces.length > 0) {
                return faces.map((face) => image(face.picture, { left: at.left + face.left, top: at.top + face.top, width: face.width, height: face.height }));
            }
        }
        // Another front end's record may name a picture this page does not draw.
        if (picture === undefined || !this.#rules.page.pictures.includes(picture)) return [place(element('span', { class: 'everyone' }), at)];
        return [image(picture, at)];
    }

    /** @param {boolean} byPointer opened by a press; else by the keys, which keep the focus */
    #open(byPointer) {
        const cells = [{ name: '', picture: undefined }, ...this.#children];
        const geometry = this.#rules.chooser(cells.length);
        const panel = place(element('div', { class: 'panel' }), geometry.panel);
        const title = this.#page.translate(this.#rules.page.whoPlays);
        panel.append(element('h2', {}, [title]));
        this.#chooser.setAttribute('aria-label', title);
        cells.forEach((child, i) => {
            const at = geometry.cells[i];
            if (at === undefined) return;
            const name = child.name === '' ? this.#page.translate(this.#rules.page.words['everyone'] ?? '') : child.name;
            const cell = place(element('button', { type: 'button', class: 'cell', 'aria-pressed': String(child.name === this.#chosen) }),
                               relative(at.cell, geometry.panel));
            cell.append(...this.#picture(child.picture, at.picture, at.cell),
                        place(element('span', { class: 'name' }, [name]), relative(at.name, at.cell)));
            cell.addEventListener('click', () => void this.#choose(child.name));
            panel.append(cell);
        });
        this.#chooser.replaceChildren(panel);
        // The rest of the stage closes the chooser, as a press beside any dialog does.
        this.#chooser.onpointerdown = (event) => { if (event.target === this.#chooser) this.#close(); };
        this.#chooser.hidden = false;
        const chosen = cells.findIndex((child) => child.name === this.#chosen);
        this.#page.keys?.chooserOpened(cells.length, Math.max(chosen, 0), byPointer);
        this.#keysSee();
        if (byPointer) /** @type {HTMLElement | null} */ (panel.querySelector('[aria-pressed="true"]'))?.focus();
    }

    #close() {
        if (this.#chooser.hidden) return;
        this.#chooser.hidden = true;
        this.#chooser.replaceChildren();
        this.#page.keys?.chooserClosed();
        this.#keysSee();
    }

    /** @param {string} child */
    async #choose(child) {
        this.#chosen = child;
        this.#close();
        this.#showButton();
        await (await this.#store).choose(child);
    }

    /** @type {RecordRules} */ #rules;
    /** @type {Promise<RecordStore>} */ #store;
    #page;
    /** @type {Promise<void>} */ #ready;
    #button;
    #chooser;
    #ring;
    /** @type {Child[]} */ #children = [];
    #chosen = '';
    #playing = false;
}

/** `rect` from the corner of `frame`, both in the stage's pixels. @param {Rect} rect @param {Rect} frame */
function relative(rect, frame) {
    return { left: rect.left - frame.left, top: rect.top - frame.top, width: rect.width, height: rect.height };
}

/**
 * The record's part of the grown-up's page: the children, the chosen one's problems and chart,
 * the files and deleting. Built at once, filled in when the page opens.
 */
export class RecordSection {
    /**
     * @param {RecordRules} rules
     * @param {Promise<RecordStore>} store
     * @param {{translate: (text: string) => string, folder: (picture: string) => string, language: string,
     *          changed: () => void}} page changed: the children changed, for the chooser
     */
    constructor(rules, store, page) {
        this.#rules = rules;
        this.#store = store;
        this.#page = page;
        this.#shown = rules.words.rowsAtOnce;
        this.element = this.#build();
    }

    /** The section's words in the page's language. @param {string} key */
    #word(key) { return this.#page.translate(this.#rules.page.words[key] ?? ''); }

    #build() {
        const page = this.#rules.page;
        const section = element('section', { class: 'record', 'aria-labelledby': 'record-heading' });
        section.append(element('h2', { id: 'record-heading' }, [this.#word('heading')]),
                       element('p', { class: 'privacy' }, [this.#word('privacy')]));

        // The children, each with a button that deletes them and their record.
        this.#childList = element('ul', { class: 'children' });
        const name = element('input', { type: 'text', name: 'child-name', maxlength: String(page.mostNameLetters * 2), autocomplete: 'off' });
        const pictures = element('div', { class: 'pictures', role: 'radiogroup', 'aria-label': this.#word('childPicture') });
        this.#pictures = pictures;
        const add = element('button', { type: 'submit' }, [this.#word('addChild')]);
        this.#addMessage = element('p', { class: 'said', role: 'status' });
        const form = element('form', { class: 'add-child' }, [
            element('label', {}, [`${this.#word('childName')} `, name]), pictures, add, this.#addMessage]);
        form.addEventListener('submit', (event) => {
            event.preventDefault();
            const picture = /** @type {HTMLInputElement | null} */ (form.querySelector('input[name="child-picture"]:checked'))?.value ?? '';
            void this.#addChild({ name: name.value.trim(), picture }).then((added) => { if (added) name.value = ''; });
        });
        section.append(element('h3', {}, [this.#word('children')]), this.#childList, form);

        // Whose record, of today or of all time.
        this.#who = element('select', { 'aria-label': this.#word('children') });
        this.#who.addEventListener('change', () => { this.#shown = this.#rules.words.rowsAtOnce; void this.#showView(); });
        const span = element('span', { class: 'span', role: 'radiogroup' });
        for (const [key, value] of [['today', 'today'], ['all', 'all']]) {
            const radio = element('input', { type: 'radio', name: 'record-span', value });
            radio.checked = value === this.#span;
            radio.addEventListener('change', () => { if (radio.checked) { this.#span = value; this.#shown = this.#rules.words.rowsAtOnce; void this.#showView(); } });
            span.append(element('label', { class: 'choice' }, [radio, ` ${this.#word(key)}`]));
        }
        const deleteChild = element('button', { type: 'button', class: 'delete-child' }, [this.#word('deleteChild')]);
        deleteChild.addEventListener('click', () => void this.#deleteChild(this.#who.value));
        section.append(element('div', { class: 'view-bar' }, [this.#who, span, deleteChild]));

        this.#chart = element('figure', { class: 'chart' });
        this.#table = element('table', { class: 'problems' });
        this.#table.append(element('thead', {}, [element('tr', {}, page.columns.map((heading) =>
            element('th', { scope: 'col' }, [this.#page.translate(heading)])))]), element('tbody'));
        this.#empty = element('p', { class: 'empty' }, [this.#word('noProblems')]);
        this.#more = element('button', { type: 'button', class: 'more' }, [this.#word('more')]);
        this.#more.addEventListener('click', () => { this.#shown += this.#rules.words.rowsAtOnce; void this.#showView(); });
        section.append(this.#chart, this.#table, this.#empty, this.#more);

        // The files out and in, and everything deleted.
        const csv = element('button', { type: 'button', class: 'export-csv' }, [this.#word('exportCsv')]);
        csv.addEventListener('click', async () => {
            const store = await this.#store;
            download(await store.csv(this.#page.translate(this.#rules.words.everyone)), 'text/csv', 'poterin-record.csv');
        });
        const json = element('button', { type: 'button', class: 'export-json' }, [this.#word('exportJson')]);
        json.addEventListener('click', async () => download(await (await this.#store).json(), 'application/json', 'poterin-record.json'));
        const file = element('input', { type: 'file', accept: '.json,application/json', class: 'import' });
        file.addEventListener('change', () => {
            const chosen = file.files?.[0];
            file.value = '';
            if (chosen !== undefined) void this.#import(chosen);
        });
        this.#fileMessage = element('p', { class: 'said', role: 'status' });
        const everything = element('button', { type: 'button', class: 'delete-everything' }, [this.#word('deleteEverything')]);
        everything.addEventListener('click', () => void this.#deleteEverything());
        section.append(element('div', { class: 'files' }, [
            csv, json, element('label', { class: 'import-label' }, [`${this.#word('import')} `, file]), everything]), this.#fileMessage);

        // Asked before anything is deleted: the page's own dialog, in the page's words.
        this.#confirm = element('dialog', { class: 'confirm', 'aria-label': this.#word('delete') });
        section.append(this.#confirm);
        return section;
    }

    /** Everything read again from the store: the children and the view. */
    async refresh() {
        // The pictures a child may take, fetched only once the page is first opened: the game's
        // first frame asks for nothing it does not show.
        if (this.#pictures.childElementCount === 0) {
            this.#rules.page.pictures.forEach((picture, i) => {
                const { src, srcset } = pictureSources(picture, this.#page.folder(picture));
                const radio = element('input', { type: 'radio', name: 'child-picture', value: picture });
                if (i === 0) radio.checked = true;
                this.#pictures.append(element('label', { class: 'picture' }, [radio, element('img', { src, srcset, alt: picture, draggable: 'false' })]));
            });
        }
        const store = await this.#store;
        const children = await store.children();
        const everyone = this.#page.translate(this.#rules.words.everyone);
        const was = this.#who.value;
        this.#who.replaceChildren(element('option', { value: '' }, [everyone]),
                                  ...children.map((child) => element('option', { value: child.name }, [child.name])));
        this.#who.value = children.some((child) => child.name === was) ? was : '';
        this.#childList.replaceChildren(...children.map((child) => {
            const known = this.#rules.page.pictures.includes(child.picture);
            const { src, srcset } = pictureSources(known ? child.picture : this.#rules.page.pictures[0] ?? '', this.#page.folder(child.picture));
            const remove = element('button', { type: 'button', class: 'remove', 'aria-label': `${this.#word('delete')} ${child.name}` }, [this.#word('delete')]);
            remove.addEventListener('click', () => void this.#deleteChild(child.name));
            const picture = known ? [element('img', { src, srcset, alt: '', draggable: 'false' })] : [];
            return element('li', { 'data-name': child.name }, [...picture, ` ${child.name} `, remove]);
        }));
        this.#children = children;
        await this.#showView();
    }

    /** The chosen child's table and chart. */
    async #showView() {
        const store = await this.#store;
        const child = this.#who.value;
        const view = await store.view(child, localDay(new Date()), this.#shown);
        const today = this.#span === 'today';
        const rows = today ? view.todayRows : view.rows;
        const more = today ? view.moreToday : view.more;
        const body = this.#table.tBodies[0];
        const cells = this.#rules.cells(rows, this.#page.translate, this.#page.language);
        body?.replaceChildren(...cells.map((row) => element('tr', {}, row.map((cell) => element('td', {}, [cell])))));
        this.#table.hidden = rows.length === 0;
        this.#empty.hidden = rows.length > 0;
        this.#more.hidden = !more;
        this.#drawChart(today ? view.today : view.all);
    }

    /** The bar chart: per divisor, how many problems and their median seconds. @param {import('./record.js').DivisorFigures[]} figures */
    #drawChart(figures) {
        const chart = this.#rules.chart(figures);
        const width = 560, height = 200, left = 40, right = 40, top = 14, bottom = 24;
        const band = (width - left - right) / Math.max(1, chart.bars.length);
        const tall = height - top - bottom;
        const bars = chart.bars.flatMap((bar, i) => {
            const x = left + i * band;
            const problems = bar.problems * tall, seconds = bar.seconds * tall;
            return [
                svg('rect', { class: 'problems', x: x + band * 0.15, y: top + tall - problems, width: band * 0.33, height: problems }),
                svg('rect', { class: 'seconds', x: x + band * 0.52, y: top + tall - seconds, width: band * 0.33, height: seconds }),
                svg('text', { x: x + band / 2, y: height - 6, 'text-anchor': 'middle' }, [`÷${bar.divisor}`]),
            ];
        });
        const axes = [
            svg('line', { x1: left, y1: top + tall, x2: width - right, y2: top + tall, class: 'axis' }),
            svg('text', { x: left - 4, y: top + 4, 'text-anchor': 'end', class: 'problems' }, [String(chart.problemsTop)]),
            svg('text', { x: width - right + 4, y: top + 4, class: 'seconds' }, [String(chart.secondsTop)]),
        ];
        const title = this.#word('chart');
        const drawing = svg('svg', { viewBox: `0 0 ${width} ${height}`, role: 'img', 'aria-label': title }, [...axes, ...bars]);
        const key = element('figcaption', {}, [
            title, ' ', element('span', { class: 'key problems' }, [this.#word('chartProblems')]),
            ' ', element('span', { class: 'key seconds' }, [this.#word('chartSeconds')])]);
        this.#chart.replaceChildren(drawing, key);
    }

    /** @param {Child} child @returns {Promise<boolean>} whether it was added */
    async #addChild(child) {
        const message = this.#addMessage;
        if (this.#children.length >= this.#rules.words.mostChildren) {
            message.textContent = this.#word('tooManyChildren');
            return false;
        }
        if (this.#rules.childFault(child) !== undefined || this.#children.some((each) => each.name === child.name)) {
            message.textContent = this.#word('nameTaken');
            return false;
        }
        message.textContent = '';
        await (await this.#store).addChild(child);
        await this.refresh();
        this.#page.changed();
        return true;
    }

    /** @param {Blob} file */
    async #import(file) {
        const outcome = await (await this.#store).import(file, this.#page.translate);
        this.#fileMessage.textContent = 'refused' in outcome
            ? `${this.#word('refused')} ${outcome.refused}`
            : filled(this.#word('imported'), outcome.added, outcome.known);
        await this.refresh();
        this.#page.changed();
    }

    /** @param {string} child */
    async #deleteChild(child) {
        const name = child === '' ? this.#page.translate(this.#rules.words.everyone) : child;
        if (!await this.#confirmed(filled(this.#word('confirmDeleteChild'), name))) return;
        await (await this.#store).deleteChild(child);
        await this.refresh();
        this.#page.changed();
    }

    async #deleteEverything() {
        if (!await this.#confirmed(this.#word('confirmDeleteEverything'))) return;
        await (await this.#store).deleteAll();
        await this.refresh();
        this.#page.changed();
    }

    /** The question asked in the page's own dialog: true once 消す is pressed. @param {string} question */
    #confirmed(question) {
        const dialog = this.#confirm;
        const yes = element('button', { type: 'button', class: 'yes' }, [this.#word('delete')]);
        const no = element('button', { type: 'button', class: 'no' }, [this.#word('cancel')]);
        dialog.replaceChildren(element('p', {}, [question]), element('div', { class: 'answers' }, [no, yes]));
        return new Promise((resolve) => {
            yes.addEventListener('click', () => { dialog.close('yes'); });
            no.addEventListener('click', () => { dialog.close('no'); });
            dialog.addEventListener('close', () => resolve(dialog.returnValue === 'yes'), { once: true });
            dialog.returnValue = '';
            dialog.showModal();
            no.focus();
        });
    }

    /** @type {RecordRules} */ #rules;
    /** @type {Promise<RecordStore>} */ #store;
    #page;
    /** @type {Child[]} */ #children = [];
    /** @type {HTMLUListElement} */ #childList = element('ul');
    /** @type {HTMLElement} */ #pictures = element('div');
    /** @type {HTMLElement} */ #addMessage = element('p');
    /** @type {HTMLSelectElement} */ #who = element('select');
    #span = 'today';
    #shown = 0;
    /** @type {HTMLElement} */ #chart = element('figure');
    /** @type {HTMLTableElement} */ #table = element('table');
    /** @type {HTMLElement} */ #empty = element('p');
    /** @type {HTMLButtonElement} */ #more = element('button');
    /** @type {HTMLElement} */ #fileMessage = element('p');
    /** @type {HTMLDialogElement} */ #confirm = element('dialog');
}

/** A file the browser saves. @param {string} text @param {string} type @param {string} name */
function download(text, type, name) {
    const address = URL.createObjectURL(new Blob([text], { type: `${type};charset=utf-8` }));
    const link = element('a', { href: address, download: name });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(address), 10_000);
}
