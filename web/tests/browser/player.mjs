// SPDX-License-Identifier: GPL-3.0-or-later
// A player for the tests: plays whole games on the page with real mouse or touch events, as a
// child would. It reads where the fruit and the plates are from what the page drew (the test hook
// window.poterin) and the game's progress from the module's state; every move is a real input
// event through the DevTools protocol.

/** @typedef {import('./browser.mjs').Browser} Browser */
/** @typedef {import('../../js/poterin.js').Control} Control */

/** The difficulty pictures, by name. */
export const kDifficulty = Object.freeze({ easy: 'Image72', normal: 'Image73', hard: 'Image74' });

export class Player {
    /** @param {Browser} browser @param {'mouse' | 'touch'} by */
    constructor(browser, by = 'mouse') {
        this.browser = browser;
        this.by = by;
    }

    /** @returns {Promise<any>} */
    state() { return this.browser.evaluate('poterin.module.state()'); }

    /** @returns {Promise<Control[]>} */
    controls() { return this.browser.evaluate('poterin.actuator.controls()'); }

    /** @param {string} name @returns {Promise<Control>} */
    async control(name) {
        const control = (await this.controls()).find((c) => c.name === name);
        if (control === undefined) throw new Error(`no control ${name}`);
        return control;
    }

    /**
     * Where a stage pixel lies on the page, in CSS pixels: the middle of that pixel, however the
     * stage is scaled.
     * @param {number} x @param {number} y @returns {Promise<{x: number, y: number}>}
     */
    async toPage(x, y) {
        return this.browser.evaluate(`(() => {
            const box = poterin.stage.element.getBoundingClientRect();
            const scale = poterin.stage.scale;
            return { x: box.left + (${x} + 0.5) * scale, y: box.top + (${y} + 0.5) * scale };
        })()`);
    }

    /** @param {number} x @param {number} y page pixels */
    async down(x, y) {
        if (this.by === 'touch') await this.browser.touch('touchStart', x, y);
        else await this.browser.mouse('mousePressed', x, y);
    }

    /** @param {number} x @param {number} y page pixels */
    async moveHeld(x, y) {
        if (this.by === 'touch') await this.browser.touch('touchMove', x, y);
        else await this.browser.mouse('mouseMoved', x, y, { button: 'left', buttons: 1 });
    }

    /** @param {number} x @param {number} y page pixels */
    async up(x, y) {
        if (this.by === 'touch') await this.browser.touch('touchEnd', x, y);
        else await this.browser.mouse('mouseReleased', x, y);
    }

    /** A click (or tap) on the middle of a control. @param {string} name */
    async click(name) {
        const control = await this.control(name);
        const at = await this.toPage(control.left + control.width / 2, control.top + control.height / 2);
        if (this.by === 'mouse') await this.browser.mouse('mouseMoved', at.x, at.y);
        await this.down(at.x, at.y);
        await this.up(at.x, at.y);
    }

    /**
     * Drags from one stage point to another in a few steps, and lets go there.
     * @param {{x: number, y: number}} from @param {{x: number, y: number}} to stage pixels
     */
    async drag(from, to, steps = 4) {
        const start = await this.toPage(from.x, from.y);
        const end = await this.toPage(to.x, to.y);
        if (this.by === 'mouse') await this.browser.mouse('mouseMoved', start.x, start.y);
        await this.down(start.x, start.y);
        for (let step = 1; step <= steps; ++step) {
            const t = step / steps;
            await this.moveHeld(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t);
        }
        await this.up(end.x, end.y);
    }

    /**
     * Plays one whole problem: chooses remainder mode, clicks the difficulty, shares the fruit
     * onto the plates until the answer is written, and shows the whole equation with 式あり.
     * Returns the state then. With `until`, it stops as soon as the state fulfils it.
     * @param {keyof typeof kDifficulty} difficulty @param {boolean} remainder
     * @param {(state: any) => boolean} [until]
     */
    async play(difficulty, remainder, until) {
        await this.click(remainder ? 'RadioButton2' : 'RadioButton1');
        if ((await this.state()).remainderMode !== remainder) throw new Error('the remainder choice did not take');
        await this.click(kDifficulty[difficulty]);
        let state = await this.state();
        if (state.divisor === 0) throw new Error('the difficulty picture started no problem');

        // Fruit on a plate stay there; a drop that snapped nowhere tells which points of the
        // open plate have no free place within reach any more.
        /** @type {Set<number>} */
        const placed = new Set();
        /** @type {Set<string>} */
        let missed = new Set();
        let plate = state.currentPlate;
        for (let drops = 0; !state.answered; ++drops) {
            if (drops > 2000) throw new Error(`no answer after ${drops} drops: ${JSON.stringify(state)}`);
            if (state.currentPlate !== plate) {
                plate = state.currentPlate;
                missed = new Set();
            }
            const controls = await this.controls();
            // A free fruit, pressed where no other fruit lies over it: one let go on a plate may
            // since have had placed fruit put over most of it.
            let fruit, grip;
            for (const c of controls) {
                if (c.fruit === 0 || !c.visible || placed.has(c.fruit)) continue;
                grip = uncovered(controls, c);
                if (grip !== undefined) { fruit = c; break; }
            }
            const open = controls.find((c) => c.name === `sImage${state.divisor}${state.currentPlate}`);
            if (fruit === undefined || grip === undefined || open === undefined || !open.visible) {
                throw new Error(`nothing to drag or nowhere to: ${JSON.stringify(state)}`);
            }
            // A fruit snaps when its corner comes within reach of a free place: points 40
            // pixels apart over the plate leave no place out of reach of all of them.
            const target = plateTargets(open).find((point) => !missed.has(`${point.x},${point.y}`));
            if (target === undefined) throw new Error(`no free place on plate ${plate}: ${JSON.stringify(state)}`);
            const before = state.placed;
            // The game keeps the pointer a fixed way from the fruit's corner while it drags,
            // whatever the point pressed.
            await this.drag(grip, { x: target.x + 45, y: target.y + 45 });
            state = await this.state();
            if (state.dragging !== 0) throw new Error('a fruit is still held after the release');
            if (state.placed > before) placed.add(fruit.fruit);
            else missed.add(`${target.x},${target.y}`);
            if (until?.(state)) return state;
        }
        await this.click('Image77');
        state = await this.state();
        if (!state.showEquation) throw new Error('式あり did not show the equation row');
        return state;
    }
}

/**
 * The name of the control that lies uppermost at a stage point, among those shown.
 * @param {Control[]} controls @param {number} x @param {number} y
 */
function topmostAt(controls, x, y) {
    let top = null;
    for (const c of controls) {
        if (!c.visible || c.fruit === 0 || x < c.left || y < c.top || x >= c.left + c.width || y >= c.top + c.height) continue;
        if (top === null || c.stacking > top.stacking) top = c;
    }
    return top?.name;
}

/**
 * A point of a fruit where it lies over every other fruit, its middle first; none when it is
 * covered all over.
 * @param {Control[]} controls @param {Control} fruit @returns {{x: number, y: number} | undefined}
 */
function uncovered(controls, fruit) {
    const points = [{ x: fruit.left + fruit.width / 2, y: fruit.top + fruit.height / 2 }];
    for (let y = fruit.top + 5; y < fruit.top + fruit.height; y += 14) {
        for (let x = fruit.left + 5; x < fruit.left + fruit.width; x += 14) points.push({ x, y });
    }
    return points.find((point) => topmostAt(controls, point.x, point.y) === fruit.name);
}

/**
 * Where to put a fruit's corner to reach every part of a plate.
 * @param {Control} plate @returns {{x: number, y: number}[]}
 */
function plateTargets(plate) {
    const points = [];
    for (let y = plate.top - 40; y <= plate.top + plate.height; y += 40) {
        for (let x = plate.left - 20; x <= plate.left + plate.width; x += 40) points.push({ x, y });
    }
    return points;
}
