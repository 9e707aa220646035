// SPDX-License-Identifier: GPL-3.0-or-later
// A fruit let go over a placed fruit goes back where its drag began: the module has put it there
// already, and this draws its picture on the way, frame by frame, where the module says it is at
// each moment. With less motion the module gives no way and the fruit is simply back.

/** @typedef {import('./poterin.js').GlidePoint} GlidePoint */

export class Glide {
    /**
     * @param {(ms: number) => GlidePoint} glideAt the fruit's picture `ms` after the cue
     * @param {(index: number, at?: {left: number, top: number}) => void} drawAt draws the fruit
     *     at a point, or without one where the form says it lies
     */
    constructor(glideAt, drawAt) {
        this.#glideAt = glideAt;
        this.#drawAt = drawAt;
    }

    #glideAt;
    #drawAt;
    #start = 0;
    #frame = 0;
    /** The fruit drawn away from its place, -1 for none. */
    #fruit = -1;

    /** The page read the cue FruitGlidesBack. */
    start() {
        this.stop();
        this.#start = performance.now();
        this.#step(this.#start);
    }

    /** The glide ends where it is: the fruit is drawn where it lies (a new press takes it there). */
    stop() {
        if (this.#frame !== 0) cancelAnimationFrame(this.#frame);
        this.#frame = 0;
        if (this.#fruit >= 0) this.#drawAt(this.#fruit);
        this.#fruit = -1;
    }

    /** Whether a fruit glides now, for the tests. */
    get running() { return this.#frame !== 0; }

    /** @param {number} now */
    #step(now) {
        const at = this.#glideAt(now - this.#start);
        if (at.fruit === undefined || at.left === undefined || at.top === undefined) {
            this.#frame = 0;
            this.stop();
            return;
        }
        if (this.#fruit >= 0 && this.#fruit !== at.fruit) this.#drawAt(this.#fruit);
        this.#fruit = at.fruit;
        this.#drawAt(at.fruit, { left: at.left, top: at.top });
        this.#frame = requestAnimationFrame((next) => this.#step(next));
    }
}
