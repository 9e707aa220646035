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

    /** A press and release at a stage point, nothing moving between. @param {{x: number, y: number}} at */
    async tap(at) {
        const page = await this.toPage(at.x, at.y);
        if (this.by === 'mouse') await this.browser.mouse('mouseMoved', page.x, page.y);
        await this.down(page.x, page.y);
        await this.up(page.x, page.y);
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
 * Plays one whole problem with taps alone, nothing moving between a press and its release: a tap
 * on a free fruit lifts it, drawn raised over the plate, and a tap on the open plate puts it down
 * on the free place nearest the tap. Returns the state at the answer.
 * @param {Player} player @param {keyof typeof kDifficulty} difficulty @param {boolean} remainder
 */
export async function playByTaps(player, difficulty, remainder) {
    await player.click(remainder ? 'RadioButton2' : 'RadioButton1');
    if ((await player.state()).remainderMode !== remainder) throw new Error('the remainder choice did not take');
    await player.click(kDifficulty[difficulty]);
    let state = await player.state();
    if (state.divisor === 0) throw new Error('the difficulty picture started no problem');
    /** @type {Set<string>} */
    const placed = new Set();
    for (let taps = 0; !state.answered; ++taps) {
        if (taps > 200) throw new Error(`no answer after ${taps} fruit: ${JSON.stringify(state)}`);
        const controls = await player.controls();
        const free = controls.filter((c) => c.fruit > 0 && c.visible && !placed.has(c.name));
        /** @type {Control | undefined} */
        let fruit;
        /** @type {{x: number, y: number} | undefined} */
        let grip;
        for (const c of free) {
            grip = uncovered(controls, c);
            if (grip !== undefined) { fruit = c; break; }
        }
        const plate = controls.find((c) => c.name === `sImage${state.divisor}${state.currentPlate}`);
        if (fruit === undefined || grip === undefined || plate === undefined) {
            throw new Error(`nothing to tap or nowhere to: ${JSON.stringify(state)}`);
        }
        await player.tap(grip);
        const focus = await player.browser.evaluate('poterin.module.focus()');
        const index = controls.indexOf(fruit);
        if (focus.lifted !== index) throw new Error(`a tap on ${fruit.name} lifted ${focus.lifted}`);
        if (await player.browser.evaluate(`document.querySelector('#lift').hidden`)) throw new Error('the lifted fruit is not drawn');
        // Anywhere on the plate that no free fruit covers: the module takes the nearest free place.
        const spot = plateSpots(plate).find((point) => !free.some((c) => c !== fruit && inside(c, point.x, point.y)));
        if (spot === undefined) throw new Error('free fruit cover the whole plate');
        const before = state.placed;
        await player.tap(spot);
        state = await player.state();
        if (state.placed !== before + 1) throw new Error(`a tap on the plate put ${fruit.name} nowhere: ${JSON.stringify(state)}`);
        placed.add(fruit.name);
    }
    // 式あり shows the whole equation, tapped as the rest.
    await player.click('Image77');
    return player.state();
}

/** @param {Control} c @param {number} x @param {number} y */
function inside(c, x, y) { return x >= c.left && y >= c.top && x < c.left + c.width && y < c.top + c.height; }

/** The middle of a plate first, then points across it. @param {Control} plate */
function plateSpots(plate) {
    const points = [{ x: plate.left + plate.width / 2, y: plate.top + plate.height / 2 }];
    for (let y = plate.top + 10; y < plate.top + plate.height; y += 20) {
        for (let x = plate.left + 10; x < plate.left + plate.width; x += 20) points.push({ x, y });
    }
    return points;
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
