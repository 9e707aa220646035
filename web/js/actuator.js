// SPDX-License-Identifier: GPL-3.0-or-later
// The actuator: draws the window's controls on the stage as DOM elements, one for each row of the
// module's form table, and keeps them as the module says they change. It decides nothing: where a
// control lies, whether it shows, what it says and what lies over what are all the module's.

/** @typedef {import('./poterin.js').Control} Control */
/** @typedef {import('./poterin.js').ControlChange} ControlChange */
/** @typedef {import('./poterin.js').StageFacts} StageFacts */
/** @typedef {import('./poterin.js').Focus} Focus */
/** @typedef {import('./poterin.js').TextStyle} TextStyle */

/**
 * The faces this page ships, standing in for the system faces of the same names: the subsets of
 * IPA Gothic and of Noto Sans CJK made at build time (see fonts/README.txt on the site). The system face stays in the
 * list after its stand-in, so the page still draws right if the subsets are taken away.
 * @type {Record<string, string>}
 */
export const kShippedFaces = {
    IPAGothic: 'Poterin Gothic', IPAPGothic: 'Poterin PGothic',
    'Noto Sans CJK SC': 'Poterin Sans SC', 'Noto Sans CJK KR': 'Poterin Sans KR',
};

const kSvg = 'http://www.w3.org/2000/svg';

/**
 * Places an element over a rectangle of the stage, in the stage's own pixels.
 * @template {HTMLElement} E
 * @param {E} element @param {{left: number, top: number, width: number, height: number}} rect
 * @returns {E}
 */
export function place(element, rect) {
    element.style.left = `${rect.left}px`;
    element.style.top = `${rect.top}px`;
    element.style.width = `${rect.width}px`;
    element.style.height = `${rect.height}px`;
    return element;
}

/**
 * A colour "#rrggbb" at an opacity, as CSS takes it.
 * @param {string} colour @param {number} opacity
 */
function translucent(colour, opacity) {
    const [red, green, blue] = [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));
    return `rgba(${red}, ${green}, ${blue}, ${opacity})`;
}

/** @param {string} face */
function quoted(face) { return `"${face.replace(/["\\]/g, '\\$&')}"`; }

/**
 * Resolves once the next frame is out: a task posted from a frame's animation callback runs once
 * that frame has been handed on to be shown.
 * @returns {Promise<void>}
 */
export function frameOut() {
    return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
}

/** The names of the shipped stand-ins. */
const kStandIns = new Set(Object.values(kShippedFaces));

/**
 * The CSS font list for a text style: its faces in order, the shipped stand-ins where they stand,
 * but the first stand-in first. It draws the page's own words, and a face the system lacks before
 * it (the desktop's Windows faces, MS Gothic and Tahoma, anywhere else) would be asked of the
 * system before the first frame could be laid out. A letter it lacks goes down the style's list.
 * @param {TextStyle} style
 */
export function fontFamily(style) {
    const faces = style.faces.flatMap((face) => face in kShippedFaces ? [kShippedFaces[face], face] : [face]);
    const first = faces.findIndex((face) => kStandIns.has(face));
    if (first > 0) faces.unshift(...faces.splice(first, 1));
    return [...faces.map(quoted), 'sans-serif'].join(', ');
}

/** The CSS font a text style draws in, as canvas and document.fonts take it. @param {TextStyle} style */
export function cssFont(style) { return `${style.px}px ${fontFamily(style)}`; }

/**
 * The picture files the build renders: one at the size drawn and one at twice that; a face with
 * words in the page's language from its own folder.
 * @param {string} name @param {string} [folder]
 */
export function pictureSources(name, folder = 'pictures') {
    const src = `${folder}/${name}.webp`;
    const src2x = `${folder}/${name}@2x.webp`;
    return { src, src2x, srcset: `${src} 1x, ${src2x} 2x` };
}

/**
 * The start screen's pictures on one sheet, which the build makes (web/tools/picture_sheet.py):
 * its name, whose files pictureSources gives, and each picture's [left, top, width, height] on it.
 * @typedef {{name: string, pictures: Record<string, number[]>}} PictureSheet
 */

/** The element of the page that holds the sheet's layout as JSON. */
export const kSheetId = 'picture-sheet';

/** The sheet the page names, or null. @returns {PictureSheet | null} */
export function pageSheet() {
    try {
        const sheet = JSON.parse(document.getElementById(kSheetId)?.textContent ?? 'null');
        return sheet?.name !== undefined && sheet?.pictures !== undefined ? sheet : null;
    } catch {
        return null;
    }
}

/**
 * The form with a language's own face (Chinese and Korean letters in their own forms) in each
 * style: before the style's own faces where it draws words, after them in the others. Changes the
 * styles in place.
 * @param {Control[]} form @param {string} face "" for none
 */
export function withLanguageFace(form, face) {
    if (face === '') return form;
    for (const { style } of form) {
        if (style.words) style.faces.unshift(face);
        else style.faces.push(face);
    }
    return form;
}

export class Actuator {
    /**
     * @param {HTMLElement} stage
     * @param {(text: string) => string} [translate] a caption or tool tip in the page's language
     * @param {(picture: string) => string} [folder] where a picture is in the page's language
     * @param {(index: number, width: number) => void} [measured] told how wide the page's font
     *     draws a label's caption, in stage pixels, whenever the caption changes
     * @param {PictureSheet | null} [sheet] the start screen's pictures in one file, for the first frame
     */
    constructor(stage, translate = (text) => text, folder = () => 'pictures', measured = () => {},
                sheet = pageSheet()) {
        this.#stage = stage;
        this.#translate = translate;
        this.#folder = folder;
        this.#measured = measured;
        this.#sheet = sheet;
    }

    #stage;
    #translate;
    #folder;
    #measured;
    /** Measures captions in their fonts without laying the page out. @type {CanvasRenderingContext2D | null} */
    #measure = null;
    /** The font last set on #measure. */
    #measureFont = '';
    /** How a lifted fruit shows where it lay, from the stage facts. */
    #faded = '';
    /** By the form table's index, which is how the changes name a control. @type {{element: HTMLElement, control: Control}[]} */
    #controls = [];
    /** @type {Map<string, HTMLElement>} */
    #byName = new Map();
    /** @type {HTMLElement | null} */
    #betweenLayers = null;
    /** The keyboard's ring and the fruit it holds, over everything; made on the first key. @type {HTMLElement | null} */
    #ring = null;
    /** @type {HTMLImageElement | null} */
    #lift = null;
    /** @type {HTMLElement | null} */
    #shadow = null;
    /** The fruit that shows faintly where it lay while lifted. @type {HTMLElement | null} */
    #liftedFrom = null;
    /**
     * The hidden pictures, which get their files only after the first frame, so that the
     * pictures shown first load first; null once they have.
     * @type {Map<HTMLImageElement, Control> | null}
     */
    #hiddenUnloaded = new Map();
    /**
     * Where the pictures of the first frame come from in one request; null once the game's own
     * screen is out (leaveSheet), and from then on every picture comes from its own file, as every
     * later screen's do.
     * @type {PictureSheet | null}
     */
    #sheet;
    /** The pictures drawn from the sheet, each with its control. @type {Map<HTMLImageElement, Control>} */
    #fromSheet = new Map();

    /**
     * Builds every control from the form table.
     * @param {StageFacts} stage @param {Control[]} form
     */
    build(stage, form) {
        this.#stage.style.width = `${stage.width}px`;
        this.#stage.style.height = `${stage.height}px`;
        document.documentElement.style.setProperty('--background', stage.background);
        // The labels' backings as the module draws them (style.css reads these).
        const look = stage.look;
        for (const [name, value] of Object.entries({
            '--soft-backing': translucent(look.softBacking, look.softBackingOpacity),
            '--soft-backing-pad': `${look.softBackingPad}px`,
            '--soft-backing-radius': `${look.softBackingRadius}px`,
            '--badge-fill': look.badgeFill,
            '--badge-edge': look.badgeEdge,
            '--badge-edge-width': `${look.badgeEdgeWidth}px`,
        })) document.documentElement.style.setProperty(name, value);
        this.#faded = String(stage.fadedOpacity);
        /** @type {Set<HTMLElement>} */
        const made = new Set();
        for (const control of form) {
            // The page's start screen, drawn before the game was loaded, is taken over as it
            // stands: the same elements, so nothing flashes and nothing is laid out again.
            const drawn = document.getElementById(`control-${control.name}`);
            const element = drawn?.parentElement === this.#stage ? drawn : this.#create(control);
            const kept = { ...control };
            this.#controls.push({ element, control: kept });
            this.#byName.set(control.name, element);
            if (element !== drawn) made.add(element);
            this.#show(element, kept, kept, this.#controls.length - 1);
        }
        // The controls the start screen did not draw go where the form has them, among those it
        // did, so that the page's order is the form's.
        let next = null;
        for (let index = this.#controls.length - 1; index >= 0; --index) {
            const { element } = /** @type {{element: HTMLElement}} */ (this.#controls[index]);
            if (made.has(element)) {
                if (next === null) this.#stage.append(element);
                else this.#stage.insertBefore(element, next);
            }
            next = element;
        }
        this.#restack();
    }

    /** Resolves once every picture shown now is loaded and decoded, or has failed to. @returns {Promise<void>} */
    async pictured() {
        await Promise.allSettled(this.#shownPictures().map((image) => image.decode()));
    }

    /**
     * Resolves once a frame has been painted with every picture then shown loaded: a picture shown
     * while the last were coming (a problem the child started) is waited for too.
     */
    async settled() {
        for (;;) {
            await this.pictured();
            await frameOut();
            if (this.#shownPictures().every((image) => image.complete)) return;
        }
    }

    #shownPictures() {
        return [...this.#stage.querySelectorAll('img')].filter((image) => !image.hidden && image.src !== '');
    }

    /**
     * Gives the hidden pictures their files, once the first frame is out: the fruit and the plate
     * of a problem the child starts are then on their way, or in, before they show.
     */
    loadHidden() {
        const hidden = this.#hiddenUnloaded;
        this.#hiddenUnloaded = null;
        for (const [element, control] of hidden ?? []) this.#loadPicture(element, control, this.#onSheet(control));
    }

    /**
     * Gives the pictures drawn from the sheet their own files, each as soon as it is decoded, so
     * that none blinks; every picture shown from then on comes from its own file, as every later
     * screen's do.
     */
    leaveSheet() {
        this.#sheet = null;
        for (const [element, control] of this.#fromSheet) {
            const { src, srcset } = pictureSources(control.picture, this.#folder(control.picture));
            const image = new Image();
            image.srcset = srcset;
            image.src = src;
            // A file that cannot be had leaves the picture on the sheet.
            image.decode().then(() => {
                if (this.#fromSheet.get(element) === control) this.#showPicture(element, control);
            }, () => {});
        }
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
            this.#show(entry.element, entry.control, change, index);
            if (change.stacking !== undefined) restack = true;
        }
        if (restack) this.#restack();
    }

    /**
     * Draws the keyboard's ring and the fruit it holds where and as the module says.
     * @param {Focus} focus
     */
    showFocus(focus) {
        const lifted = focus.lifted >= 0 ? this.#controls[focus.lifted] ?? null : null;
        const from = lifted?.element ?? null;
        if (from !== this.#liftedFrom) {
            // Where a lifted fruit lay it shows faintly, so that the child sees where Escape puts it.
            if (this.#liftedFrom !== null) this.#liftedFrom.style.opacity = '';
            if (from !== null) from.style.opacity = this.#faded;
            this.#liftedFrom = from;
        }
        if (lifted !== null && focus.lift !== undefined && focus.shadow !== undefined) {
            if (this.#lift === null) {
                this.#shadow = this.#overlay('div', 'shadow');
                this.#lift = this.#overlay('img', 'lift');
                this.#restack();
            }
            const lift = this.#lift;
            const { src, srcset } = pictureSources(lifted.control.picture, this.#folder(lifted.control.picture));
            if (lift.getAttribute('src') !== src) {
                lift.srcset = srcset;
                lift.src = src;
            }
            place(lift, focus.lift);
            const shadow = /** @type {HTMLElement} */ (this.#shadow);
            const { x, y, radius, alpha } = focus.shadow;
            place(shadow, focus.shadow);
            shadow.style.background =
                `radial-gradient(circle ${radius}px at ${x}px ${y}px, rgba(0, 0, 0, ${alpha}), rgba(0, 0, 0, 0))`;
            lift.hidden = false;
            shadow.hidden = false;
        } else if (this.#lift !== null && this.#shadow !== null) {
            this.#lift.hidden = true;
            this.#shadow.hidden = true;
        }
        if (focus.ring < 0 || focus.ringBounds === undefined) {
            if (this.#ring !== null) this.#ring.hidden = true;
            return;
        }
        if (this.#ring === null) {
            this.#ring = this.#overlay('div', 'ring');
            this.#ring.append(document.createElementNS(kSvg, 'svg'));
            this.#restack();
        }
        const bounds = focus.ringBounds;
        place(this.#ring, bounds);
        // Drawn in stage pixels: the lines' rectangles go in as the module gives them.
        const svg = /** @type {SVGSVGElement} */ (this.#ring.firstElementChild);
        svg.setAttribute('viewBox', `${bounds.left} ${bounds.top} ${bounds.width} ${bounds.height}`);
        while (svg.childElementCount > focus.ringLines.length) svg.lastElementChild?.remove();
        focus.ringLines.forEach((line, i) => {
            const rect = svg.children[i] ?? svg.appendChild(document.createElementNS(kSvg, 'rect'));
            for (const [name, value] of Object.entries({
                x: line.left, y: line.top, width: line.width, height: line.height, rx: line.radius,
                ry: line.radius, fill: 'none', stroke: line.colour, 'stroke-width': line.line,
            })) rect.setAttribute(name, String(value));
        });
        this.#ring.hidden = false;
    }

    /**
     * An element over every control, the radio buttons too.
     * @template {keyof HTMLElementTagNameMap} T
     * @param {T} tag @param {string} id
     * @returns {HTMLElementTagNameMap[T]}
     */
    #overlay(tag, id) {
        const element = document.createElement(tag);
        element.id = id;
        element.hidden = true;
        // What the ring and the lifted fruit show, readers hear from the focus and the names.
        element.setAttribute('aria-hidden', 'true');
        if (element instanceof HTMLImageElement) {
            element.alt = '';
            element.draggable = false;
        }
        this.#stage.append(element);
        return element;
    }

    /**
     * Draws the label at `index` of the form as a button for screen readers (named by the
     * reader), its text as it was: a real button in the page's accessibility tree, which the
     * pointer still passes through to the module's rules, as it does every label.
     * @param {number} index @returns {HTMLButtonElement | null}
     */
    asButton(index) {
        const entry = this.#controls[index];
        if (entry === undefined) return null;
        const was = entry.element;
        const button = document.createElement('button');
        button.type = 'button';
        button.id = was.id;
        button.className = was.className;
        Object.assign(button.dataset, was.dataset);
        button.style.cssText = was.style.cssText;
        button.hidden = was.hidden;
        button.textContent = was.textContent;
        // Reached by the game's own keyboard ring, not the browser's Tab.
        button.tabIndex = -1;
        was.replaceWith(button);
        entry.element = button;
        this.#byName.set(entry.control.name, button);
        return button;
    }

    /** The element drawn for the control at `index` of the form. @param {number} index */
    elementAt(index) { return this.#controls[index]?.element ?? null; }

    /**
     * Draws the fruit at `index` of the form with its corner at a point of the stage, away from
     * where the form says it lies (a fruit gliding back), or without a point, where it lies.
     * @param {number} index @param {{left: number, top: number}} [at]
     */
    drawFruitAt(index, at) {
        const entry = this.#controls[index];
        if (entry === undefined || !entry.element.classList.contains('fruit')) return;
        const { left, top } = at ?? entry.control;
        entry.element.style.transform = `translate(${left}px, ${top}px)`;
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
                // A check's soft patch or a badge's disc behind the text.
                if (control.backing !== 'none') element.classList.add(control.backing);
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
        element.id = `control-${control.name}`;
        element.dataset['name'] = control.name;
        if (control.style !== undefined && control.kind !== 'picture') {
            element.style.fontSize = `${control.style.px}px`;
            element.style.fontFamily = fontFamily(control.style);
            element.style.color = control.style.color;
        }
        return element;
    }

    /**
     * Shows what `change` says of `control` on its element; `index` is the control's in the form.
     * @param {HTMLElement} element @param {Control} control @param {Partial<Control>} change @param {number} index
     */
    #show(element, control, change, index) {
        if (change.left !== undefined || change.top !== undefined) {
            // A fruit moves under the child's finger: moved by a transform, the stage is not laid
            // out again.
            if (element.classList.contains('fruit')) {
                element.style.transform = `translate(${control.left}px, ${control.top}px)`;
            } else {
                element.style.left = `${control.left}px`;
                element.style.top = `${control.top}px`;
            }
        }
        // A label is as large as its text, but a badge's disc fills its box.
        // A picture is sized with its file (#showPicture).
        const sized = control.kind === 'radio' || control.backing === 'badge';
        if (sized && (change.width !== undefined || change.height !== undefined)) {
            element.style.width = `${control.width}px`;
            element.style.height = `${control.height}px`;
        }
        if (change.visible !== undefined) element.hidden = !control.visible;
        if (change.toolTip !== undefined) element.title = this.#translate(control.toolTip);
        if (element instanceof HTMLImageElement && [change.picture, change.visible, change.stretched, change.width,
                                                     change.height].some((value) => value !== undefined)) {
            this.#showPicture(element, control);
        }
        if (control.kind === 'label' && change.caption !== undefined) {
            const caption = this.#translate(control.caption);
            if (element.textContent !== caption) element.textContent = caption;
            this.#measured(index, this.textWidth(caption, control.style));
        }
        if (element instanceof HTMLInputElement && change.checked !== undefined) element.checked = control.checked;
        if (element instanceof HTMLInputElement || element instanceof HTMLButtonElement) {
            if (change.focused !== undefined) {
                if (control.focused) element.focus({ preventScroll: true });
                else if (document.activeElement === element) element.blur();
            }
        }
    }

    /**
     * Gives a picture element its control's files, unless they are its files already; a hidden
     * one before the first frame waits for loadHidden().
     * @param {HTMLImageElement} element @param {Control} control
     */
    #showPicture(element, control) {
        const onSheet = this.#onSheet(control);
        // A picture that is not stretched keeps its own size, from the corner; the control's
        // rectangle, which the pointer hits, may be larger. One from the sheet is the sheet in a
        // box of the picture's size, moved so that the picture fills the box; stretched, the box
        // is scaled to the control's from the corner.
        const [left, top, width, height] = onSheet ?? [0, 0, control.width, control.height];
        const scaled = onSheet !== null && control.stretched;
        element.style.width = `${scaled ? width : control.width}px`;
        element.style.height = `${scaled ? height : control.height}px`;
        element.style.objectFit = control.stretched && onSheet === null ? 'fill' : 'none';
        element.style.objectPosition = onSheet === null ? 'left top' : `${-left}px ${-top}px`;
        // A fruit's transform is where it is (#show), and a fruit is never on the sheet.
        if (!element.classList.contains('fruit')) {
            element.style.transformOrigin = scaled ? '0 0' : '';
            element.style.transform = scaled ? `scale(${control.width / width}, ${control.height / height})` : '';
        }
        if (this.#hiddenUnloaded !== null && !control.visible && control.picture !== '') {
            this.#hiddenUnloaded.set(element, control);
            return;
        }
        this.#hiddenUnloaded?.delete(element);
        this.#loadPicture(element, control, onSheet);
    }

    /**
     * Gives a picture element its files, from the sheet where `onSheet` places it on the sheet.
     * @param {HTMLImageElement} element @param {Control} control @param {number[] | null} onSheet
     */
    #loadPicture(element, control, onSheet) {
        if (onSheet === null) this.#fromSheet.delete(element);
        else this.#fromSheet.set(element, control);
        const sources = control.picture === '' ? null
            : pictureSources(onSheet === null ? control.picture : /** @type {PictureSheet} */ (this.#sheet).name,
                             onSheet === null ? this.#folder(control.picture) : 'pictures');
        if (element.getAttribute('src') === (sources?.src ?? null)) return;
        if (sources === null) {
            element.removeAttribute('src');
            element.removeAttribute('srcset');
        } else {
            element.srcset = sources.srcset;
            element.src = sources.src;
        }
    }

    /**
     * Where a control's picture lies on the sheet, [left, top, width, height], or null when it is
     * drawn from its own file: after the first frame, a picture the sheet does not hold, a face
     * with words in the page's language, a fruit, which its transform moves, or a picture in a
     * box of another size that is not stretched to it, where the sheet's next picture would show.
     * @param {Control} control @returns {number[] | null}
     */
    #onSheet(control) {
        const pictures = this.#sheet?.pictures ?? {};
        if (!Object.hasOwn(pictures, control.picture) || this.#folder(control.picture) !== 'pictures') return null;
        const place = pictures[control.picture];
        const ownSize = control.width === place[2] && control.height === place[3];
        return control.fruit === 0 && (ownSize || control.stretched) ? place : null;
    }

    /**
     * How wide `text` is drawn in a text style, in stage pixels, once the style's font is loaded:
     * the page loads the captions' font before it builds the stage, and the answer row's before
     * it measures the row's words.
     * @param {string} text @param {TextStyle} style
     */
    textWidth(text, style) {
        this.#measure ??= document.createElement('canvas').getContext('2d');
        if (this.#measure === null || text === '') return 0;
        // Setting a font parses it, even the one already set: most captions share a few.
        const font = cssFont(style);
        if (font !== this.#measureFont) {
            this.#measure.font = font;
            this.#measureFont = font;
        }
        return this.#measure.measureText(text).width;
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
        if (!placed && this.#betweenLayers !== null) this.#betweenLayers.style.zIndex = String(z++);
        // The lifted fruit over its shadow and the ring over everything, as on the desktop.
        if (this.#shadow !== null) this.#shadow.style.zIndex = String(z + 1);
        if (this.#lift !== null) this.#lift.style.zIndex = String(z + 2);
        if (this.#ring !== null) this.#ring.style.zIndex = String(z + 3);
    }
}
