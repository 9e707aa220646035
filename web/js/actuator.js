// SPDX-License-Identifier: GPL-3.0-or-later
// The actuator: draws the window's controls on the stage as DOM elements, one for each row of the
// module's form table, and keeps them as the module says they change. It decides nothing: where a
// control lies, whether it shows, what it says and what lies over what are all the module's.

/** @typedef {import('./poterin.js').Control} Control */
/** @typedef {import('./poterin.js').ControlChange} ControlChange */
/** @typedef {import('./poterin.js').StageSpec} StageSpec */
/** @typedef {import('./poterin.js').TextStyle} TextStyle */

/**
 * The faces this page ships, standing in for the system faces of the same names: the subsets of
 * IPA Gothic made at build time (see fonts/README.txt on the site). The system face stays in the
 * list after its stand-in, so the page still draws right if the subsets are taken away.
 * @type {Record<string, string>}
 */
const kShippedFaces = { IPAGothic: 'Poterin Gothic', IPAPGothic: 'Poterin PGothic' };

/** @param {string} face */
function quoted(face) { return `"${face.replace(/["\\]/g, '\\$&')}"`; }

/** The CSS font list for a text style: its faces in order, the shipped ones where they stand. @param {TextStyle} style */
export function fontFamily(style) {
    const faces = style.faces.flatMap((face) => face in kShippedFaces ? [kShippedFaces[face], face] : [face]);
    return [...faces.map(quoted), 'sans-serif'].join(', ');
}

/** The picture files the build renders: one at the size drawn and one at twice that. @param {string} name */
function pictureSources(name) {
    return { src: `pictures/${name}.png`, srcset: `pictures/${name}.png 1x, pictures/${name}@2x.png 2x` };
}

export class Actuator {
    /** @param {HTMLElement} stage */
    constructor(stage) {
        this.#stage = stage;
    }

    #stage;
    /** By the form table's index, which is how the changes name a control. @type {{element: HTMLElement, control: Control}[]} */
    #controls = [];
    /** @type {Map<string, HTMLElement>} */
    #byName = new Map();
    /** @type {HTMLElement | null} */
    #betweenLayers = null;

    /**
     * Builds every control from the form table.
     * @param {StageSpec} stage @param {Control[]} form
     */
    build(stage, form) {
        this.#stage.style.width = `${stage.width}px`;
        this.#stage.style.height = `${stage.height}px`;
        document.documentElement.style.setProperty('--background', stage.background);
        for (const control of form) {
            const element = this.#create(control);
            this.#controls.push({ element, control: { ...control } });
            this.#byName.set(control.name, element);
            this.#stage.append(element);
            this.#show(element, control, control);
        }
        this.#restack();
    }

    /**
     * An element that lies over every picture of the play and under the equation row and the
     * window's own controls: the celebration's stars.
     * @param {HTMLElement} element
     */
    placeBetweenLayers(element) {
        this.#betweenLayers = element;
        this.#restack();
    }

    /** @param {ControlChange[]} changes */
    update(changes) {
        let restack = false;
        for (const [index, change] of changes) {
            const entry = this.#controls[index];
            if (entry === undefined) continue;
            Object.assign(entry.control, change);
            this.#show(entry.element, entry.control, change);
            if (change.stacking !== undefined) restack = true;
        }
        if (restack) this.#restack();
    }

    /** The element drawn for a control, for the tests. @param {string} name */
    element(name) { return this.#byName.get(name) ?? null; }

    /**
     * Every control as the page last heard of it, for the tests: they find fruit and plates
     * here, so a change the page missed shows up as a game they cannot finish.
     * @returns {Control[]}
     */
    controls() { return this.#controls.map(({ control }) => ({ ...control })); }

    /** @param {Control} control @returns {HTMLElement} */
    #create(control) {
        let element;
        switch (control.kind) {
            case 'picture': {
                const image = document.createElement('img');
                image.alt = '';
                image.draggable = false;
                image.decoding = 'async';
                if (control.fruit !== 0) image.classList.add('fruit');
                element = image;
                break;
            }
            case 'label':
                element = document.createElement('div');
                element.classList.add('label');
                break;
            case 'radio': {
                // A real radio button, for its look and the keyboard focus. It takes no pointer
                // itself: the module's pointer rules check it, as they do on the desktop.
                const radio = document.createElement('input');
                radio.type = 'radio';
                radio.name = 'radio-group';
                radio.tabIndex = 0;
                element = radio;
                break;
            }
        }
        element.classList.add('control');
        element.dataset['name'] = control.name;
        if (control.style !== undefined && control.kind !== 'picture') {
            element.style.fontSize = `${control.style.px}px`;
            element.style.fontFamily = fontFamily(control.style);
            element.style.color = control.style.color;
        }
        return element;
    }

    /**
     * Shows what `change` says of `control` on its element.
     * @param {HTMLElement} element @param {Control} control @param {Partial<Control>} change
     */
    #show(element, control, change) {
        if (change.left !== undefined) element.style.left = `${control.left}px`;
        if (change.top !== undefined) element.style.top = `${control.top}px`;
        if (control.kind !== 'label' && (change.width !== undefined || change.height !== undefined)) {
            element.style.width = `${control.width}px`;
            element.style.height = `${control.height}px`;
        }
        // A picture that is not stretched keeps its own size, from the corner; the control's
        // rectangle, which the pointer hits, may be larger.
        if (element instanceof HTMLImageElement && change.stretched !== undefined) {
            element.style.objectFit = control.stretched ? 'fill' : 'none';
            element.style.objectPosition = 'left top';
        }
        if (change.visible !== undefined) element.hidden = !control.visible;
        if (change.toolTip !== undefined) element.title = control.toolTip;
        if (element instanceof HTMLImageElement && change.picture !== undefined) {
            if (control.picture === '') {
                element.removeAttribute('src');
                element.removeAttribute('srcset');
            } else {
                const { src, srcset } = pictureSources(control.picture);
                element.srcset = srcset;
                element.src = src;
            }
        }
        if (control.kind === 'label' && change.caption !== undefined) element.textContent = control.caption;
        if (element instanceof HTMLInputElement) {
            if (change.checked !== undefined) element.checked = control.checked;
            if (change.focused !== undefined) {
                if (control.focused) element.focus({ preventScroll: true });
                else if (document.activeElement === element) element.blur();
            }
        }
    }

    /** Puts the elements in the module's stacking order, lowest first. */
    #restack() {
        const order = [...this.#controls].sort((a, b) => a.control.stacking - b.control.stacking);
        let z = 1;
        let placed = false;
        for (const { element, control } of order) {
            if (!placed && control.layer !== 'play' && this.#betweenLayers !== null) {
                this.#betweenLayers.style.zIndex = String(z++);
                placed = true;
            }
            element.style.zIndex = String(z++);
        }
        if (!placed && this.#betweenLayers !== null) this.#betweenLayers.style.zIndex = String(z);
    }
}
