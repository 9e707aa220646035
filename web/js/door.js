// SPDX-License-Identifier: GPL-3.0-or-later
// The door to the grown-up's page: the version line, held three seconds with the pointer, or with
// Enter or Space while the keyboard's ring is on it, opens the page, and a counting ring fills as
// the hold goes on. Whether a press or a key is on the door, and when the hold is long enough, are
// the module's (game/grown_ups_door.h); this hands it the events with the page's clock, ticks while
// something is held and draws the ring. A screen reader's press on the version line's button opens
// the page at once; a child's click never reaches that button, and a click that follows a press
// of the pointer or a key is not a screen reader's.

import { PointerButton, PointerOp } from './poterin.js';

const kSvg = 'http://www.w3.org/2000/svg';
/** A click this soon after a press of the pointer or a key came from them, not from a screen reader. */
const kInputEchoMs = 1000;

export class Door {
    /**
     * @param {import('./poterin.js').Poterin} poterin
     * @param {HTMLElement} stage where the counting ring is drawn, in stage pixels
     * @param {() => void} open opens the grown-up's page
     */
    constructor(poterin, stage, open) {
        this.#poterin = poterin;
        this.#stage = stage;
        this.#open = open;
        // Every press of the pointer and every key, wherever it goes, seen before anyone else
        // sees it: a click after one of them is theirs.
        const input = () => { this.#lastInput = performance.now(); };
        for (const type of ['pointerdown', 'pointerup', 'keydown', 'keyup']) {
            window.addEventListener(type, input, { capture: true });
        }
    }

    #poterin;
    #stage;
    #open;
    /** The pointer's press is the door's until it is let go, opened or not. */
    #pointerHeld = false;
    /** Enter or Space went down on the version line and is not yet let go. @type {string | null} */
    #keyHeld = null;
    #ticking = false;
    #lastInput = -Infinity;
    /** @type {SVGSVGElement | null} */
    #ring = null;

    /**
     * The version line's button, which a screen reader presses: it opens the page at once.
     * @param {HTMLElement} button
     */
    listen(button) {
        button.addEventListener('click', (event) => {
            event.preventDefault();
            if (this.#pointerHeld || this.#keyHeld !== null) return;
            if (performance.now() - this.#lastInput < kInputEchoMs) return;
            this.#open();
        });
    }

    /**
     * A pointer operation in stage pixels, before the game hears it: whether the door took it.
     * @param {number} op @param {number} x @param {number} y @param {number} button
     */
    pointer(op, x, y, button) {
        if (!this.#pointerHeld) {
            const press = op === PointerOp.press || op === PointerOp.doublePress;
            if (!press || button !== PointerButton.left || !this.#poterin.doorPress(x, y, performance.now())) return false;
            this.#pointerHeld = true;
            this.#tick();
            return true;
        }
        if (op === PointerOp.move) {
            this.#poterin.doorMove(x, y);
        } else if (op === PointerOp.release || op === PointerOp.cancel) {
            this.#pointerHeld = false;
            this.#release();
        }
        return true;
    }

    /**
     * A key going down, before the game hears it: whether the door took it.
     * @param {string} key the module's name @param {import('./poterin.js').Held} held @param {boolean} repeated
     */
    key(key, held, repeated) {
        if (!this.#poterin.doorKey(key, held, repeated, performance.now())) return false;
        if (!repeated) this.#keyHeld = key;
        this.#tick();
        return true;
    }

    /**
     * Whether `key` is the key that holds the door, or held it when the page opened: its repeats
     * and its release are the door's, not the game's nor the page's controls'.
     * @param {string} key the module's name
     */
    holds(key) { return key === this.#keyHeld; }

    /** A key let go: whether it was the one holding the door. @param {string} key the module's name */
    keyUp(key) {
        if (key !== this.#keyHeld) return false;
        this.#keyHeld = null;
        this.#release();
        return true;
    }

    /** The page lost its input: whatever held the door lets go. */
    lose() {
        this.#pointerHeld = false;
        this.#keyHeld = null;
        this.#release();
    }

    #release() {
        this.#poterin.doorRelease();
        this.#draw(undefined);
    }

    /** Ticks on every frame while something holds the door. */
    #tick() {
        if (this.#ticking) return;
        this.#ticking = true;
        const frame = () => {
            const now = performance.now();
            const opens = this.#poterin.doorTick(now);
            const { progress } = this.#poterin.door(now);
            if (opens) {
                this.#draw(undefined);
                // The pointer's press has done its work: the next one is a press of its own. A
                // key still held stays the door's until it is let go.
                this.#pointerHeld = false;
                this.#poterin.doorRelease();
                this.#open();
            } else {
                this.#draw(progress);
            }
            if (progress === undefined || opens) this.#ticking = false;
            else requestAnimationFrame(frame);
        };
        frame();
    }

    /** The counting ring at `progress` of the hold; none for undefined. @param {number | undefined} progress */
    #draw(progress) {
        if (progress === undefined) {
            if (this.#ring !== null) this.#ring.style.display = 'none';
            return;
        }
        const { ring } = this.#poterin.door(performance.now());
        if (this.#ring === null) {
            this.#ring = document.createElementNS(kSvg, 'svg');
            this.#ring.id = 'door-ring';
            this.#ring.setAttribute('aria-hidden', 'true');
            this.#ring.append(document.createElementNS(kSvg, 'circle'));
            this.#stage.append(this.#ring);
        }
        const svg = this.#ring;
        const reach = ring.radius + ring.line;
        svg.style.display = '';
        svg.style.left = `${ring.x - reach}px`;
        svg.style.top = `${ring.y - reach}px`;
        svg.setAttribute('width', String(2 * reach));
        svg.setAttribute('height', String(2 * reach));
        svg.setAttribute('viewBox', `${-reach} ${-reach} ${2 * reach} ${2 * reach}`);
        const around = 2 * Math.PI * ring.radius;
        const circle = /** @type {SVGCircleElement} */ (svg.firstElementChild);
        // Filled clockwise from the top as the hold goes on.
        for (const [name, value] of Object.entries({
            r: ring.radius, fill: 'none', stroke: ring.colour, 'stroke-width': ring.line, 'stroke-linecap': 'round',
            'stroke-dasharray': `${around * Math.min(1, Math.max(0, progress))} ${around}`, transform: 'rotate(-90)',
        })) circle.setAttribute(name, String(value));
    }
}
