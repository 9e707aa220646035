// SPDX-License-Identifier: GPL-3.0-or-later
// The page as screen readers and switch devices find it: each control with the role and name the
// desktop's reader gives it (the module's readings, in the page's language), the answer's notice
// in a polite live region, and the browser's focus on the control under the keyboard's ring. It
// decides nothing: what is read, and as what, is the module's.
//
// The focus is the real DOM focus, not aria-activedescendant: the controls are a mix of buttons,
// pictures, a switch and radio buttons with no composite widget round them, which
// aria-activedescendant needs, and readers on phones and tablets follow a moved focus where many
// ignore an active descendant.

/** @typedef {import('./poterin.js').Phrase} Phrase */
/** @typedef {import('./poterin.js').Reading} Reading */
/** @typedef {import('./poterin.js').Readings} Readings */

/**
 * The ARIA role each reading takes on its element, where the element's own is not it already: a
 * picture that takes a click is a button, a fruit or a plate a picture named by its count.
 * @type {Record<Reading['reading'], string | null>}
 */
const kRoles = {
    button: 'button', fruitIcon: 'button', muteSwitch: 'button', fruit: null, plate: null,
    heading: 'heading', choice: null, text: null, row: null, door: null,
};

/** What the ring stops on, and so takes the browser's focus. */
const kFocusable = new Set(['button', 'fruitIcon', 'muteSwitch', 'fruit', 'choice', 'door']);

/** Text that only readers find, out of sight (style.css). @param {string} role */
function spokenElement(role) {
    const element = document.createElement('div');
    element.className = 'spoken';
    if (role !== '') element.setAttribute('role', role);
    return element;
}

export class Reader {
    /**
     * @param {HTMLElement} stage
     * @param {(index: number) => HTMLElement | null} elementAt the element drawn for a control of
     *     the form, by its index
     * @param {number} controls how many controls the form has
     * @param {(context: string, text: string) => string} translate
     */
    constructor(stage, elementAt, controls, translate) {
        this.#elementAt = elementAt;
        this.#translate = translate;
        // The problem and its answer are read first, as on the desktop.
        this.#notice = spokenElement('status');
        this.#row = spokenElement('');
        stage.prepend(this.#row, this.#notice);
        this.#count = controls;
    }

    #elementAt;
    #translate;
    #count;
    /** @type {HTMLElement} */
    #notice;
    /** The problem-and-answer row as one text: its digits are drawn one label each. @type {HTMLElement} */
    #row;
    /** @type {Map<number, Reading>} */
    #readings = new Map();
    #ring = -1;

    /** A phrase in the page's language. @param {Phrase} phrase @returns {string} */
    spoken(phrase) {
        const text = phrase.context === undefined ? phrase.text : this.#translate(phrase.context, phrase.text);
        return text.replace(/%(\d+)/g, (all, n) => {
            const argument = phrase.args?.[Number(n) - 1];
            return argument === undefined ? all : this.spoken(argument);
        });
    }

    /** Shows what changed to readers. @param {Readings} readings */
    update(readings) {
        const first = this.#readings.size === 0;
        for (const [index, reading] of readings.controls) {
            this.#readings.set(index, reading);
            const element = this.#elementAt(index);
            if (element !== null) this.#show(element, reading);
        }
        if (first) this.#hideTheRest();
        if (readings.notice !== undefined) this.#notice.textContent = readings.notice === null ? '' : this.spoken(readings.notice);
    }

    /**
     * The control at `index` is drawn by a new element (the version line became a button): it
     * is read as it was. @param {number} index
     */
    redrawn(index) {
        const element = this.#elementAt(index);
        const reading = this.#readings.get(index);
        if (element !== null && reading !== undefined) this.#show(element, reading);
    }

    /**
     * The browser's focus goes where the keyboard's ring goes, so that a reader speaks what the
     * ring is on; only as the ring moves, so that a dialog over the game keeps the focus it has,
     * or `again` when the focus went elsewhere and comes back.
     * @param {number} ring the control's index, -1 while the ring is hidden @param {boolean} [again]
     */
    follow(ring, again = false) {
        if (ring === this.#ring && !again) return;
        this.#ring = ring;
        const element = ring >= 0 ? this.#elementAt(ring) : null;
        const reading = this.#readings.get(ring);
        if (element === null || reading === undefined || !kFocusable.has(reading.reading)) return;
        if (document.activeElement !== element) element.focus({ preventScroll: true });
    }

    /**
     * Every control no reader finds is hidden from them: the digits of the row (read as one), the
     * radio buttons' captions (their names), the background's pictures.
     */
    #hideTheRest() {
        for (let index = 0; index < this.#count; ++index) {
            if (this.#readings.has(index)) continue;
            this.#elementAt(index)?.setAttribute('aria-hidden', 'true');
        }
        // The remainder choice: its heading names the group of its radio buttons.
        const heading = [...this.#readings].find(([, reading]) => reading.reading === 'heading');
        const choices = [...this.#readings].filter(([, reading]) => reading.reading === 'choice');
        const headingElement = heading === undefined ? null : this.#elementAt(heading[0]);
        if (headingElement === null || choices.length === 0) return;
        const group = document.createElement('div');
        group.setAttribute('role', 'radiogroup');
        group.setAttribute('aria-labelledby', headingElement.id);
        group.setAttribute('aria-owns', choices.map(([index]) => this.#elementAt(index)?.id ?? '').join(' '));
        headingElement.after(group);
        for (const [index] of choices) this.#elementAt(index)?.setAttribute('aria-describedby', headingElement.id);
    }

    /** @param {HTMLElement} element @param {Reading} reading */
    #show(element, reading) {
        const name = this.spoken(reading.name);
        if (reading.reading === 'row') {
            element.setAttribute('aria-hidden', 'true');
            this.#row.textContent = reading.shown ? name : '';
            return;
        }
        // A fruit on a plate is read in the plate's count; it still shows, to the eye alone.
        if (reading.shown) element.removeAttribute('aria-hidden');
        else element.setAttribute('aria-hidden', 'true');
        const role = kRoles[reading.reading];
        if (role !== null) element.setAttribute('role', role);
        if (kFocusable.has(reading.reading) && !(element instanceof HTMLInputElement)) {
            // Reached by the game's own ring, never by the browser's Tab; out of reach when hidden.
            if (reading.shown) element.tabIndex = -1;
            else element.removeAttribute('tabindex');
        }
        if (element instanceof HTMLImageElement) {
            element.alt = reading.shown ? name : '';
        } else if (reading.reading === 'door' && element instanceof HTMLButtonElement) {
            // The version line shows other words than the door's: its name starts with them, so
            // that a voice control finds it by what it shows.
            element.setAttribute('aria-label', `${element.textContent} ${name}`);
        } else if (element instanceof HTMLInputElement) {
            element.setAttribute('aria-label', name);
        }
        if (reading.reading === 'heading') element.setAttribute('aria-level', '2');
        if (reading.pressed !== undefined) element.setAttribute('aria-pressed', String(reading.pressed));
    }
}
