// SPDX-License-Identifier: GPL-3.0-or-later
// The hand that shows how to play: while the module says one may show, the page asks it each frame
// where the hand and the picture of the fruit it carries are, and draws the two over everything.
// When and where are the module's; the pictures take no pointer, so a press goes to the game.

import { pictureSources } from './actuator.js';

/** @typedef {import('./poterin.js').Poterin} Poterin */
/** @typedef {import('./poterin.js').Hand} HandShown */
/** @typedef {import('./poterin.js').Rect & {picture: string}} HandShownPart */

/** While no hand shows, the clock is looked at this often for the next showing, as on the desktop. */
const kWaitMs = 200;

export class Hand {
    /**
     * @param {Poterin} poterin
     * @param {HTMLElement} stage
     * @param {(picture: string) => string} folder where a picture is in the page's language
     */
    constructor(poterin, stage, folder) {
        this.#poterin = poterin;
        this.#folder = folder;
        this.#fruit = this.#picture(stage, 'hand-fruit');
        this.#hand = this.#picture(stage, 'hand');
    }

    #poterin;
    #folder;
    #fruit;
    #hand;
    /** The next look, a frame or a wait. @type {{frame: number} | {wait: number} | null} */
    #next = null;

    /**
     * The milliseconds the hand is timed by: the page's clock; a test sets a clock of its own.
     * @type {() => number}
     */
    clock = () => performance.now();

    /** @param {HTMLElement} stage @param {string} id */
    #picture(stage, id) {
        const image = document.createElement('img');
        image.id = id;
        image.alt = '';
        image.setAttribute('aria-hidden', 'true');
        image.draggable = false;
        image.hidden = true;
        stage.append(image);
        return image;
    }

    /** A problem is on the screen. @param {boolean} firstOfDevice this browser has never shown one */
    problem(firstOfDevice) {
        this.#poterin.handProblem(this.clock(), firstOfDevice);
        this.look();
    }

    /** The child pressed, dragged, turned the wheel or pressed a key: a hand on the screen goes. */
    acted() {
        this.#poterin.handActed(this.clock());
        if (!this.#hand.hidden) this.look();
    }

    /** Whether a hand shows now, for the tests. */
    get shown() { return !this.#hand.hidden; }

    /** Draws the hand as the module places it now, and asks again while it may show. */
    look() {
        this.#cancel();
        // Still with less motion, which the module knows from the browser and the settings.
        const now = this.#poterin.hand(this.clock(), this.#poterin.reducedMotion());
        this.#draw(now);
        if (!now.active) return;
        // A frame each screen refresh while a hand moves; while none shows, a look now and then.
        if (now.shown !== undefined) this.#next = { frame: requestAnimationFrame(() => this.look()) };
        else this.#next = { wait: window.setTimeout(() => this.look(), kWaitMs) };
    }

    #cancel() {
        if (this.#next === null) return;
        if ('frame' in this.#next) cancelAnimationFrame(this.#next.frame);
        else clearTimeout(this.#next.wait);
        this.#next = null;
    }

    /** @param {HandShown} now */
    #draw(now) {
        const shown = now.shown;
        if (shown === undefined) {
            this.#fruit.hidden = true;
            this.#hand.hidden = true;
            return;
        }
        /** @type {[HTMLImageElement, HandShownPart][]} */
        const parts = [[this.#fruit, shown.fruit], [this.#hand, shown.hand]];
        for (const [image, part] of parts) {
            const { src, srcset } = pictureSources(part.picture, this.#folder(part.picture));
            if (image.getAttribute('src') !== src) {
                image.srcset = srcset;
                image.src = src;
            }
            image.style.transform = `translate(${part.left}px, ${part.top}px)`;
            image.style.width = `${part.width}px`;
            image.style.height = `${part.height}px`;
            image.style.opacity = String(shown.opacity);
            image.hidden = false;
        }
    }
}
