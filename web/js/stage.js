// SPDX-License-Identifier: GPL-3.0-or-later
// The stage: the window's client area at the size the game was laid out for, scaled evenly to fit
// the browser's viewport and centred on the background, as the desktop window scales when it is
// resized. It also turns a point on the page back into whole stage pixels.

/**
 * How a stage `width` × `height` fits a room (the viewport) of `roomWidth` × `roomHeight`: scaled
 * evenly, as large as the room holds, centred; null while the room or the stage has no size. The
 * page's first script fits the start screen with this too, before the game is loaded.
 * @param {number} roomWidth @param {number} roomHeight @param {number} width @param {number} height
 * @returns {{scale: number, left: number, top: number, transform: string} | null}
 */
export function stageFit(roomWidth, roomHeight, width, height) {
    if (width === 0 || roomWidth === 0 || roomHeight === 0) return null;
    const scale = Math.min(roomWidth / width, roomHeight / height);
    const left = (roomWidth - width * scale) / 2;
    const top = (roomHeight - height * scale) / 2;
    return { scale, left, top, transform: `translate(${left}px, ${top}px) scale(${scale})` };
}

export class Stage {
    /** @param {HTMLElement} element */
    constructor(element) {
        this.#element = element;
        const fit = () => this.#fit();
        window.addEventListener('resize', fit);
        // A phone turned on its side, or a page zoom, changes the viewport without always
        // resizing the window first.
        window.visualViewport?.addEventListener('resize', fit);
    }

    #element;
    #width = 0;
    #height = 0;
    #scale = 1;
    /** Where the stage's corner lies on the page, as the last fit placed it. */
    #left = 0;
    #top = 0;

    get element() { return this.#element; }
    get scale() { return this.#scale; }

    /**
     * Told the scale each time the stage is fitted again: the module measures a tap's reach and
     * a finger's target in CSS pixels. @type {(scale: number) => void}
     */
    scaled = () => {};

    /** @param {number} width @param {number} height */
    layOut(width, height) {
        this.#width = width;
        this.#height = height;
        this.#fit();
    }

    #fit() {
        const room = document.documentElement;
        const fit = stageFit(room.clientWidth, room.clientHeight, this.#width, this.#height);
        if (fit === null) return;
        this.#scale = fit.scale;
        this.#left = fit.left;
        this.#top = fit.top;
        this.#element.style.transform = fit.transform;
        this.scaled(this.#scale);
    }

    /**
     * The stage pixel under a point of the page, whole pixels as the desktop hands them over;
     * outside the stage as well. From where the fit put the stage, in the fixed room that never
     * scrolls: asking the page where the stage is would lay it out again at every move of a drag.
     * @param {number} clientX @param {number} clientY
     * @returns {{x: number, y: number}}
     */
    toStage(clientX, clientY) {
        return {
            x: Math.floor((clientX - this.#left) / this.#scale),
            y: Math.floor((clientY - this.#top) / this.#scale),
        };
    }
}
