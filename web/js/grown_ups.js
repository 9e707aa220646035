// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-up's page: a dialog over the game, in the child's language, built row by row from the
// module's rows (game/settings.h): which divisors and quotients, remainders, what the child may
// change, the language and the lock, with what was not taken and why, and the class link of the
// settings played with a copy button and a QR code. Every change goes to the module, which says
// what the settings are now; the page keeps what it says to keep and draws the controls again.

/** @typedef {import('./poterin.js').Poterin} Poterin */
/** @typedef {import('./poterin.js').Settings} Settings */
/** @typedef {import('./poterin.js').SettingRow} SettingRow */

/** The QR code's maker, loaded the first time the page opens: the game does not wait for it. */
const kQrModule = new URL('../lib/uqr.mjs', import.meta.url).href;

/**
 * @template {keyof HTMLElementTagNameMap} T
 * @param {T} tag @param {Record<string, string>} [attributes] @param {(Node | string)[]} [children]
 * @returns {HTMLElementTagNameMap[T]}
 */
export function element(tag, attributes = {}, children = []) {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
    made.append(...children);
    return made;
}

/** A language's name in itself: "日本語", "English". @param {string} language */
function languageName(language) {
    try {
        return new Intl.DisplayNames([language], { type: 'language' }).of(language) ?? language;
    } catch {
        return language;
    }
}

export class GrownUpsPage {
    /**
     * @param {Poterin} poterin
     * @param {{
     *   translate: (context: string, text: string) => string,
     *   languages: readonly string[],
     *   wordsAfter: boolean,
     *   parts: HTMLElement[],
     *   store: (query: string) => void,
     *   changed: () => void,
     *   speak: (language: string) => void,
     *   closed: () => void,
     * }} page translate: a text in the page's language; languages: those the page speaks; wordsAfter: the page speaks the game's own language, which
     *   writes a range's words after its numbers; parts: what
     *   the page shows after its own settings (the child's record); store:
     *   keeps the settings' query for the next visit; changed: the game's controls may have
     *   changed; speak: the language was changed to one ("" the browser's); closed: the dialog closed
     */
    constructor(poterin, page) {
        this.#poterin = poterin;
        this.#page = page;
        this.#layout = poterin.grownUpsPage();
    }

    #poterin;
    #page;
    #layout;
    /** Built when first wanted: a child who never opens it never pays for it. @type {HTMLDialogElement | null} */
    #dialog = null;
    /** By key, what draws a setting's value into its controls. @type {Map<string, (value: string) => void>} */
    #shows = new Map();
    /** @type {HTMLUListElement | null} */
    #ignored = null;
    /** @type {HTMLElement | null} */
    #ignoredPart = null;
    /** @type {HTMLInputElement | null} */
    #link = null;
    /** @type {HTMLElement | null} */
    #copied = null;
    /** @type {HTMLElement | null} */
    #qr = null;

    get open() { return this.#dialog?.open ?? false; }

    /** The dialog, for the tests. */
    get element() { return this.#built(); }

    /** The dialog, built and in the page, with the parts given to go at its end. */
    #built() {
        if (this.#dialog === null) {
            this.#dialog = this.#build();
            this.#dialog.append(...this.#page.parts);
            document.body.append(this.#dialog);
        }
        return this.#dialog;
    }

    /** Opens the page over the game, its controls showing the settings played. */
    show() {
        const dialog = this.#built();
        if (dialog.open) return;
        this.#refresh(this.#poterin.settings());
        dialog.showModal();
    }

    close() { this.#dialog?.close(); }

    /** A word of the page's, in the page's language. @param {string} text */
    #word(text) { return this.#page.translate(this.#layout.context, text); }

    #build() {
        const words = this.#layout.words;
        const dialog = element('dialog', { id: 'grown-ups', 'aria-labelledby': 'grown-ups-title' });
        dialog.append(element('h1', { id: 'grown-ups-title' }, [this.#word(words['title'] ?? '')]),
                      element('p', { class: 'privacy' }, [this.#word(words['privacy'] ?? '')]));
        // The settings on the left, what they make on the right: the class link and its QR code.
        const settings = element('div', { class: 'settings' });
        const sharing = element('div', { class: 'sharing' });
        dialog.append(element('div', { class: 'columns' }, [settings, sharing]));
        for (const row of this.#layout.rows) settings.append(this.#row(row));
        settings.append(element('p', { class: 'applies' }, [this.#word(words['appliesNext'] ?? '')]));

        this.#ignored = element('ul');
        this.#ignoredPart = element('section', { class: 'ignored', 'aria-live': 'polite' },
                                    [element('h2', {}, [this.#word(words['ignored'] ?? '')]), this.#ignored]);
        settings.append(this.#ignoredPart);

        this.#link = element('input', { type: 'text', readonly: '', class: 'link', 'aria-label': this.#word(words['link'] ?? '') });
        const copy = element('button', { type: 'button', class: 'copy' }, [this.#word(words['copy'] ?? '')]);
        copy.addEventListener('click', () => this.#copy());
        this.#copied = element('span', { class: 'copied', role: 'status' });
        this.#qr = element('div', { class: 'qr', 'aria-hidden': 'true' });
        sharing.append(element('section', { class: 'class-link' }, [
            element('h2', {}, [this.#word(words['link'] ?? '')]),
            element('div', { class: 'link-row' }, [this.#link, copy, this.#copied]),
            this.#qr,
        ]));

        const close = element('button', { type: 'button', class: 'close' }, [this.#word(words['close'] ?? '')]);
        close.addEventListener('click', () => dialog.close());
        sharing.append(close);
        dialog.addEventListener('close', () => this.#page.closed());
        return dialog;
    }

    /** One setting's row: its label and its controls. @param {SettingRow} row */
    #row(row) {
        const set = element('fieldset', { 'data-key': row.key });
        set.append(element('legend', {}, [this.#word(row.label)]));
        /** @param {string} value */
        const change = (value) => this.#change(row.key, value);
        switch (row.control) {
            case 'divisors': {
                const boxes = this.#layout.divisors.map((divisor) => {
                    const box = element('input', { type: 'checkbox', value: String(divisor) });
                    set.append(element('label', { class: 'choice' }, [box, ` ${divisor}`]));
                    return box;
                });
                const read = () => boxes.filter((box) => box.checked).map((box) => box.value).join(',');
                for (const box of boxes) box.addEventListener('change', () => change(read()));
                this.#shows.set(row.key, (value) => {
                    const chosen = value.split(',');
                    for (const box of boxes) box.checked = chosen.includes(box.value);
                });
                break;
            }
            case 'range': {
                const words = this.#layout.words;
                const ends = [words['from'] ?? '', words['to'] ?? ''].map((word) => {
                    const select = element('select', {}, this.#layout.quotients.map((quotient) =>
                        element('option', { value: String(quotient) }, [String(quotient)])));
                    // The game's own language writes its particles after the number (2 から 5 まで),
                    // the others their words before it (from 2 to 5).
                    const text = this.#word(word);
                    set.append(element('label', { class: 'choice' },
                                       this.#page.wordsAfter ? [select, ` ${text}`] : [`${text} `, select]));
                    return select;
                });
                for (const select of ends) {
                    select.addEventListener('change', () => change(ends.map((end) => end.value).join('-')));
                }
                this.#shows.set(row.key, (value) => {
                    const [low = '', high = low] = value.split('-');
                    [ends[0].value, ends[1].value] = [low, high];
                });
                break;
            }
            case 'choice': {
                const radios = row.choices.map((choice) => {
                    const radio = element('input', { type: 'radio', name: `grown-ups-${row.key}`, value: choice.value });
                    radio.addEventListener('change', () => { if (radio.checked) change(radio.value); });
                    set.append(element('label', { class: 'choice' }, [radio, ` ${this.#word(choice.label)}`]));
                    return radio;
                });
                this.#shows.set(row.key, (value) => { for (const radio of radios) radio.checked = radio.value === value; });
                break;
            }
            case 'toggle': {
                // The row's label is the box's: the legend says it once more for the group.
                const box = element('input', { type: 'checkbox' });
                box.addEventListener('change', () => change(box.checked ? '1' : '0'));
                set.append(element('label', { class: 'choice' }, [box, ` ${this.#word(row.label)}`]));
                set.firstElementChild?.classList.add('hidden-legend');
                this.#shows.set(row.key, (value) => { box.checked = value === '1' || value === 'on'; });
                break;
            }
            case 'language': {
                const words = this.#layout.words;
                const select = element('select', { 'aria-label': this.#word(row.label) }, [
                    element('option', { value: '' }, [this.#word(words['languageSystem'] ?? '')]),
                    ...this.#page.languages.map((language) =>
                        element('option', { value: language, lang: language }, [languageName(language)])),
                ]);
                select.addEventListener('change', () => change(select.value));
                set.append(select);
                this.#shows.set(row.key, (value) => { select.value = value; });
                break;
            }
        }
        return set;
    }

    /** @param {string} key @param {string} value */
    #change(key, value) {
        const before = this.#poterin.settings().settings[key];
        const settings = this.#poterin.changeSetting(key, value);
        this.#page.store(settings.stored);
        this.#page.changed();
        this.#refresh(settings);
        const now = settings.settings[key];
        if (key === 'lang' && now !== undefined && now !== before) this.#page.speak(now);
    }

    /** Shows the settings played in every control, what was not taken and the class link. @param {Settings} settings */
    #refresh(settings) {
        for (const [key, show] of this.#shows) show(settings.settings[key] ?? '');
        const lines = settings.problems.map((problem, index) =>
            element('li', {}, [this.#poterin.problemLine(index, this.#word(problem.reason))]));
        this.#ignored?.replaceChildren(...lines);
        if (this.#ignoredPart !== null) this.#ignoredPart.hidden = lines.length === 0;
        const link = new URL(location.pathname, location.origin);
        link.search = settings.query;
        if (this.#link !== null) this.#link.value = link.href;
        if (this.#copied !== null) this.#copied.textContent = '';
        void this.#drawQr(link.href);
    }

    /** The QR code of the class link. @param {string} text */
    async #drawQr(text) {
        const qr = this.#qr;
        if (qr === null) return;
        qr.dataset['text'] = text;
        const { renderSVG } = /** @type {{renderSVG: (text: string, options?: object) => string}} */ (await import(kQrModule));
        // Another change may have come while the maker loaded: only the last link is drawn.
        if (qr.dataset['text'] !== text) return;
        qr.innerHTML = renderSVG(text, { border: 2, ecc: 'M' });
        qr.dataset['drawn'] = text;
    }

    /** Copies the class link, or where the browser refuses, selects it for the grown-up to copy. */
    async #copy() {
        const link = this.#link;
        if (link === null) return;
        try {
            await navigator.clipboard.writeText(link.value);
            if (this.#copied !== null) this.#copied.textContent = this.#word(this.#layout.words['copied'] ?? '');
        } catch {
            link.focus();
            link.select();
        }
    }
}
