// SPDX-License-Identifier: GPL-3.0-or-later
// The celebration: the stars the module places at each moment after the answer, drawn on a canvas
// over the fruit and under the equation row, a frame at a time, over the glow that joins the
// answer's digits to the plates and the fruit left over. Where each star is comes from the
// module by the clock, so a late frame never slows the burst down. With less motion the module
// gives no stars but a calm glow round the full plates, which only brightens and fades.

import { pictureSources } from './actuator.js';

/** @typedef {import('./poterin.js').Spark} Spark */
/** @typedef {import('./poterin.js').Rect} Rect */
/** @typedef {import('./poterin.js').Glow} Glow */
/** @typedef {import('./poterin.js').CalmGlow} CalmGlow */
/** @typedef {import('./poterin.js').CalmGlowLook} CalmGlowLook */

export class Celebration {
    /**
     * @param {HTMLCanvasElement} canvas
     * @param {(ms: number) => Spark[]} sparksAt
     * @param {number} duration the whole burst, ms: the screen is still after it
     * @param {Rect} clip the answer row, where no star is drawn
     * @param {(ms: number) => Glow} [glowAt] the glow at each moment, drawn under the stars
     * @param {{at: (ms: number) => CalmGlow[], look: CalmGlowLook}} [calm] the calm glow at each
     *     moment and how it is drawn
     */
    constructor(canvas, sparksAt, duration, clip, glowAt = () => ({}), calm = undefined) {
        this.#canvas = canvas;
        // Out of the page while nothing is drawn: a canvas over the whole stage, though clear, is
        // handed to the compositor again with every frame a dragged fruit moves under it.
        canvas.hidden = true;
        this.#sparksAt = sparksAt;
        this.#glowAt = glowAt;
        this.#calm = calm;
        this.#duration = duration;
        this.#clip = clip;
        /** @type {Record<string, HTMLImageElement>} */
        this.#pictures = {};
    }

    #canvas;
    #sparksAt;
    #glowAt;
    #calm;
    #duration;
    #clip;
    /** @type {Record<string, HTMLImageElement>} */
    #pictures;
    #start = 0;
    #running = 0;
    #drawn = 0;

    /** @param {number} width @param {number} height */
    size(width, height) {
        // Drawn at the screen's density, so the stars stay sharp on a high-density screen.
        const ratio = window.devicePixelRatio > 1 ? 2 : 1;
        this.#canvas.width = width * ratio;
        this.#canvas.height = height * ratio;
        this.#canvas.style.width = `${width}px`;
        this.#canvas.style.height = `${height}px`;
    }

    /** @param {string} name */
    #picture(name) {
        let picture = this.#pictures[name];
        if (picture === undefined) {
            picture = new Image();
            const { src, src2x } = pictureSources(name);
            picture.src = window.devicePixelRatio > 1 ? src2x : src;
            this.#pictures[name] = picture;
        }
        return picture;
    }

    /** Loads pictures ahead, at the screen's density, so that a first frame has them. @param {string[]} names */
    preload(names) {
        for (const name of names) this.#picture(name);
    }

    start() {
        this.#start = performance.now();
        this.#canvas.hidden = false;
        if (this.#running === 0) this.#running = requestAnimationFrame((now) => this.#frame(now));
    }

    stop() {
        if (this.#running !== 0) cancelAnimationFrame(this.#running);
        this.#running = 0;
        this.#clear();
        this.#canvas.hidden = true;
    }

    /** Whether anything was drawn since the canvas was last cleared. */
    #painted = false;

    get running() { return this.#running !== 0; }

    /** How many stars have been drawn since the page opened, for the tests. */
    get drawn() { return this.#drawn; }

    /** The whole canvas cleared, in its own pixels whatever transform the last star left. */
    #clear() {
        // A canvas never drawn on is clear already, and its context is not made for nothing.
        if (!this.#painted) return;
        this.#painted = false;
        const context = this.#canvas.getContext('2d');
        context?.setTransform(1, 0, 0, 1, 0, 0);
        context?.clearRect(0, 0, this.#canvas.width, this.#canvas.height);
    }

    /** @param {number} now */
    #frame(now) {
        const ms = Math.max(0, now - this.#start);
        if (ms >= this.#duration) {
            this.stop();
            return;
        }
        this.#draw(this.#sparksAt(ms), this.#glowAt(ms), this.#calm?.at(ms) ?? []);
        this.#running = requestAnimationFrame((now) => this.#frame(now));
    }

    /** @param {Spark[]} sparks @param {Glow} glow @param {CalmGlow[]} calm */
    #draw(sparks, glow, calm) {
        const context = this.#canvas.getContext('2d');
        if (context === null) return;
        const ratio = this.#canvas.width / parseFloat(this.#canvas.style.width);
        this.#clear();
        this.#painted = true;
        const look = this.#calm?.look;
        if (look !== undefined && calm.length > 0) {
            // A soft ring of light round each full plate, only its brightness changing.
            context.save();
            context.setTransform(ratio, 0, 0, ratio, 0, 0);
            context.strokeStyle = look.colour;
            context.lineWidth = look.line;
            context.shadowColor = look.colour;
            // The shadow's blur is in the canvas's own pixels, whatever the transform.
            context.shadowBlur = look.blur * ratio;
            for (const ring of calm) {
                context.globalAlpha = ring.strength;
                context.beginPath();
                context.roundRect(ring.left, ring.top, ring.width, ring.height, look.radius);
                context.stroke();
            }
            context.restore();
        }
        // The glow first, under the stars and not cut: the digits it rings are in the answer row.
        context.save();
        context.setTransform(ratio, 0, 0, ratio, 0, 0);
        context.strokeStyle = glow.colour ?? 'transparent';
        for (const part of glow.parts ?? []) {
            for (const stroke of part.strokes) {
                context.lineWidth = stroke.line;
                context.globalAlpha = stroke.alpha;
                context.beginPath();
                for (const ring of part.rings) {
                    context.roundRect(ring.left, ring.top, ring.width, ring.height, ring.radius);
                }
                context.stroke();
                // Each oval its own path: where two meet their strokes add up, as on the desktop.
                for (const oval of part.ovals) {
                    context.beginPath();
                    context.ellipse(oval.left + oval.width / 2, oval.top + oval.height / 2,
                                    oval.width / 2, oval.height / 2, 0, 0, 2 * Math.PI);
                    context.stroke();
                }
            }
        }
        context.restore();
        // The whole stage but the answer row, which stays readable through the burst.
        context.save();
        context.setTransform(ratio, 0, 0, ratio, 0, 0);
        context.beginPath();
        context.rect(0, 0, this.#canvas.width / ratio, this.#canvas.height / ratio);
        context.rect(this.#clip.left, this.#clip.top, this.#clip.width, this.#clip.height);
        context.clip('evenodd');
        for (const spark of sparks) {
            const picture = this.#picture(spark.picture);
            if (!picture.complete || picture.naturalWidth === 0) continue;
            const width = picture.naturalWidth / (window.devicePixelRatio > 1 ? 2 : 1);
            const height = picture.naturalHeight / (window.devicePixelRatio > 1 ? 2 : 1);
            context.setTransform(ratio, 0, 0, ratio, 0, 0);
            context.translate(spark.x, spark.y);
            context.rotate(spark.angle * Math.PI / 180);
            context.scale(spark.size, spark.size);
            context.globalAlpha = spark.alpha;
            context.drawImage(picture, -width / 2, -height / 2, width, height);
            ++this.#drawn;
        }
        context.restore();
    }
}
