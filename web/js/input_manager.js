// SPDX-License-Identifier: GPL-3.0-or-later
// The input manager: turns the browser's pointer events (mouse, touch and pen alike) into the
// module's pointer operations in whole stage pixels, and hands keys on. Which control a press
// reaches, the grab, what counts as a click and every snap are the module's to decide.

import { Key, PointerButton, PointerOp } from './poterin.js';

/**
 * @typedef {{
 *   pointer: (op: number, x: number, y: number, button: number) => void,
 *   key?: (key: number, shift: boolean, repeated: boolean) => boolean,
 *   gesture?: () => void,
 * }} InputHandlers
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
 * A key of the browser as the module numbers it, null for the rest: by what the key writes, and by
 * where it lies for the digits and letters, so that a keyboard layout or caps lock that writes
 * something else still plays.
 * @param {KeyboardEvent} event @returns {number | null}
 */
export function moduleKey(event) {
    // With Ctrl, Alt or the system key held a key is the browser's shortcut, not the game's.
    if (event.ctrlKey || event.altKey || event.metaKey) return null;
    switch (event.key) {
        case 'Tab': return Key.tab;
        case 'Enter': return Key.enter;
        case ' ': case 'Spacebar': return Key.space;
        case 'Escape': case 'Esc': return Key.escape;
        case 'ArrowLeft': case 'Left': return Key.left;
        case 'ArrowRight': case 'Right': return Key.right;
        case 'ArrowUp': case 'Up': return Key.up;
        case 'ArrowDown': case 'Down': return Key.down;
        case '1': return Key.digit1;
        case '2': return Key.digit2;
        case '3': return Key.digit3;
        case 'e': case 'E': return Key.e;
        case 'r': case 'R': return Key.r;
        case 'm': case 'M': return Key.m;
    }
    switch (event.code) {
        case 'Digit1': case 'Numpad1': return Key.digit1;
        case 'Digit2': case 'Numpad2': return Key.digit2;
        case 'Digit3': case 'Numpad3': return Key.digit3;
        case 'KeyE': return Key.e;
        case 'KeyR': return Key.r;
        case 'KeyM': return Key.m;
        case 'NumpadEnter': return Key.enter;
    }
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
        this.#handlers.pointer(op, x, y, button);
    }

    /** @param {PointerEvent} event */
    #down(event) {
        this.#handlers.gesture?.();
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
        if (this.#active === null) return;
        this.#active = null;
        this.#held = 0;
        this.#handlers.pointer(PointerOp.cancel, 0, 0, PointerButton.left);
    }

    /** @param {KeyboardEvent} event */
    #key(event) {
        this.#handlers.gesture?.();
        // A key that makes text in an input method's composition is the composition's.
        if (event.isComposing) return;
        const key = moduleKey(event);
        if (key === null) return;
        // The keyboard's rules are the module's too; the page only hands the key on, and keeps
        // a key the game took from the browser: a Tab would leave the stage, a Space scroll.
        if (this.#handlers.key?.(key, event.shiftKey, event.repeat)) event.preventDefault();
    }
}
