// SPDX-License-Identifier: GPL-3.0-or-later
// The input manager: turns the browser's pointer events (mouse, touch and pen alike) into the
// module's pointer operations in whole stage pixels, and hands keys on. Which control a press
// reaches, the grab, what counts as a click and every snap are the module's to decide.

import { PointerButton, PointerOp } from './poterin.js';

/** @typedef {import('./poterin.js').Held} Held */

/**
 * @typedef {{
 *   pointer: (op: number, x: number, y: number, button: number, ms: number, kind: string) => void,
 *   key?: (key: string, held: Held, repeated: boolean, ms: number) => boolean,
 *   keyUp?: (key: string) => boolean,
 *   lost?: () => void,
 *   gesture?: () => void,
 *   acted?: () => void,
 * }} InputHandlers
 * acted: the child pressed, moved with a button held, turned the wheel or pressed a key. ms: when
 * the event came, on the page's clock (performance.now()'s), for the module to tell a tap from a
 * press held and to hold the keys after the answer. kind: the pointer's type ("mouse", "touch",
 * "pen"; "" when the page lost the pointer), for the child's record.
 */

/** A double click's longest pause between the presses (the common desktop default) and its reach, CSS px. */
const kDoubleClickMs = 500;
const kDoubleClickSlop = 4;

/** DOM button numbers (0 main, 1 middle, 2 secondary) as the module's, null for the rest. @param {number} button */
function moduleButton(button) {
    switch (button) {
        case 0: return PointerButton.left;
        case 1: return PointerButton.middle;
        case 2: return PointerButton.right;
        default: return null;
    }
}

/**
 * The game's keys (the module's names, poterin_keys()) by what a key of the browser writes
 * (KeyboardEvent.key), then by where it lies (KeyboardEvent.code) for the digits and letters, so
 * that a keyboard layout or caps lock that writes something else still plays.
 */
export const kBrowserKeys = Object.freeze({
    byKey: Object.freeze({
        Tab: 'Tab', Enter: 'Enter', ' ': 'Space', Spacebar: 'Space', Escape: 'Escape', Esc: 'Escape',
        ArrowLeft: 'Left', Left: 'Left', ArrowRight: 'Right', Right: 'Right',
        ArrowUp: 'Up', Up: 'Up', ArrowDown: 'Down', Down: 'Down',
        1: '1', 2: '2', 3: '3', e: 'E', E: 'E', r: 'R', R: 'R', m: 'M', M: 'M',
    }),
    byCode: Object.freeze({
        Digit1: '1', Numpad1: '1', Digit2: '2', Numpad2: '2', Digit3: '3', Numpad3: '3',
        KeyE: 'E', KeyR: 'R', KeyM: 'M', NumpadEnter: 'Enter',
    }),
});

/**
 * A key of the browser by the module's name for it, null for a key that is not the game's.
 * @param {{key: string, code: string}} event @returns {string | null}
 */
export function moduleKey(event) {
    /** @type {Readonly<Record<string, string>>} */
    const byKey = kBrowserKeys.byKey;
    /** @type {Readonly<Record<string, string>>} */
    const byCode = kBrowserKeys.byCode;
    if (Object.hasOwn(byKey, event.key)) return byKey[event.key] ?? null;
    if (Object.hasOwn(byCode, event.code)) return byCode[event.code] ?? null;
    return null;
}

export class InputManager {
    /**
     * @param {HTMLElement} surface the whole page area, letterbox too: as on the desktop, a press
     *   beside the stage still reaches the module, which finds nothing there
     * @param {import('./stage.js').Stage} stage
     * @param {InputHandlers} handlers
     */
    constructor(surface, stage, handlers) {
        this.#surface = surface;
        this.#stage = stage;
        this.#handlers = handlers;
        surface.addEventListener('pointerdown', (event) => this.#down(event));
        // The wheel does nothing in the game, but it is the child trying something.
        surface.addEventListener('wheel', () => this.#handlers.acted?.(), { passive: true });
        surface.addEventListener('pointermove', (event) => this.#move(event));
        surface.addEventListener('pointerup', (event) => this.#up(event));
        surface.addEventListener('pointercancel', (event) => this.#cancel(event));
        // The browser's own gestures would fight the drag: no context menu, no native image drag.
        surface.addEventListener('contextmenu', (event) => event.preventDefault());
        surface.addEventListener('dragstart', (event) => event.preventDefault());
        // Another window or tab took the pointer: the grab ends, as when the desktop window loses
        // the pointer without a release.
        window.addEventListener('blur', () => this.#lose());
        document.addEventListener('visibilitychange', () => { if (document.hidden) this.#lose(); });
        window.addEventListener('keydown', (event) => this.#key(event));
        window.addEventListener('keyup', (event) => this.#keyUp(event));
    }

    #surface;
    #stage;
    #handlers;
    /** The pointer that plays: the first one down; a second finger meanwhile is ignored. @type {number | null} */
    #active = null;
    /** DOM buttons held by the active pointer, as a bit set like PointerEvent.buttons. */
    #held = 0;
    /** The last press, to tell the second press of a double click. */
    #lastPress = { time: -Infinity, x: 0, y: 0, button: -1, count: 0 };

    /** @param {PointerEvent} event @param {number} op @param {number} button */
    #send(event, op, button) {
        const { x, y } = this.#stage.toStage(event.clientX, event.clientY);
        this.#handlers.pointer(op, x, y, button, event.timeStamp, event.pointerType);
    }

    /** @param {PointerEvent} event */
    #down(event) {
        this.#handlers.gesture?.();
        this.#handlers.acted?.();
        if (this.#active !== null && this.#active !== event.pointerId) return;
        const button = moduleButton(event.button);
        if (button === null) return;
        event.preventDefault();
        this.#active = event.pointerId;
        this.#held = event.buttons;
        // Captured, the pointer's moves and its release come here even from outside the page.
        try { this.#surface.setPointerCapture(event.pointerId); } catch { /* already gone */ }
        this.#send(event, this.#clickCount(event) % 2 === 0 ? PointerOp.doublePress : PointerOp.press, button);
    }

    /**
     * Which press of a run of quick presses this is: the browser does not count them for pointer
     * events, so they are counted as desktops do, a press soon after the last one with the same
     * button at nearly the same spot counting as the next click of a double click.
     * @param {PointerEvent} event
     */
    #clickCount(event) {
        const last = this.#lastPress;
        const again = event.button === last.button && event.timeStamp - last.time <= kDoubleClickMs &&
                      Math.abs(event.clientX - last.x) <= kDoubleClickSlop && Math.abs(event.clientY - last.y) <= kDoubleClickSlop;
        this.#lastPress = { time: event.timeStamp, x: event.clientX, y: event.clientY, button: event.button, count: again ? last.count + 1 : 1 };
        return this.#lastPress.count;
    }

    /** @param {PointerEvent} event */
    #move(event) {
        if (this.#active !== null && this.#active !== event.pointerId) return;
        if (this.#active === null && event.pointerType !== 'mouse') return;
        if (event.buttons !== 0) this.#handlers.acted?.();
        // With one button held, pressing or letting go of another comes as a move that names it.
        const button = moduleButton(event.button);
        if (event.button >= 0 && button !== null && this.#active === event.pointerId) {
            const bit = 1 << [0, 2, 1][event.button];
            const pressed = (event.buttons & bit) !== 0 && (this.#held & bit) === 0;
            const released = (event.buttons & bit) === 0 && (this.#held & bit) !== 0;
            this.#held = event.buttons;
            if (pressed) { this.#send(event, PointerOp.press, button); return; }
            if (released) { this.#send(event, PointerOp.release, button); return; }
        }
        this.#send(event, PointerOp.move, PointerButton.left);
    }

    /** @param {PointerEvent} event */
    #up(event) {
        if (this.#active !== event.pointerId) return;
        const button = moduleButton(event.button);
        this.#held = event.buttons;
        this.#active = event.buttons === 0 || event.pointerType !== 'mouse' ? null : this.#active;
        if (button !== null) this.#send(event, PointerOp.release, button);
    }

    /** @param {PointerEvent} event */
    #cancel(event) {
        if (this.#active !== event.pointerId) return;
        this.#lose();
    }

    #lose() {
        this.#handlers.lost?.();
        if (this.#active === null) return;
        this.#active = null;
        this.#held = 0;
        this.#handlers.pointer(PointerOp.cancel, 0, 0, PointerButton.left, performance.now(), '');
    }

    /** @param {KeyboardEvent} event */
    #key(event) {
        this.#handlers.gesture?.();
        this.#handlers.acted?.();
        // A key that makes text in an input method's composition is the composition's.
        if (event.isComposing) return;
        const key = moduleKey(event);
        if (key === null) return;
        // The keyboard's rules are the module's too, which keys with Ctrl held are among them:
        // the page only hands the key on, and keeps a key the game took from the browser: a Tab
        // would leave the stage, a Space scroll.
        const held = { shift: event.shiftKey, control: event.ctrlKey, alt: event.altKey, meta: event.metaKey };
        if (this.#handlers.key?.(key, held, event.repeat, event.timeStamp)) event.preventDefault();
    }

    /** @param {KeyboardEvent} event */
    #keyUp(event) {
        if (event.isComposing) return;
        const key = moduleKey(event);
        // A key held to open something lets go here; the browser's own action of it is kept back.
        if (key !== null && this.#handlers.keyUp?.(key)) event.preventDefault();
    }
}
