// SPDX-License-Identifier: GPL-3.0-or-later
// The start screen written into the page, so that a visitor sees it before the scripts and the
// module have arrived. The page's own actuator draws it from the module's form table, as the page
// will, onto a small stand-in for the browser's document, once in every language; the Japanese
// screen goes into the page as markup, and the others as the few words and pictures that differ,
// which a script in the page's head puts in before the first paint once it has chosen the
// language by the page's own rule. The game takes the same elements over when it is loaded.
import { Actuator, withLanguageFace } from '../js/actuator.js';
import { chooseLanguage, languageNamed, translated } from '../js/language.js';
import { Poterin } from '../js/poterin.js';
import { stageFit } from '../js/stage.js';
import { kMutedKey, kSettingsKey } from '../js/storage.js';

/** @param {string} name the DOM's name of a style property, as `fontSize` */
const cssName = (name) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
/** @param {string} text */
const escaped = (text) => text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c] ?? c);

/** An element's inline style as the DOM takes it: by property, in CSS's names. */
function styleDeclaration() {
    /** @type {Map<string, string>} */
    const properties = new Map();
    return new Proxy({ properties }, {
        get: (target, name) => {
            if (name === 'properties') return target.properties;
            if (name === 'setProperty') return (/** @type {string} */ property, /** @type {string} */ value) => properties.set(property, value);
            return typeof name === 'string' ? properties.get(cssName(name)) ?? '' : undefined;
        },
        set: (_, name, value) => {
            if (typeof name !== 'string') return false;
            if (value === '') properties.delete(cssName(name));
            else properties.set(cssName(name), String(value));
            return true;
        },
    });
}

/** Enough of an element for the actuator to build the start screen on, written out as markup. */
class Element {
    /** @param {string} tag */
    constructor(tag) {
        this.tagName = tag.toUpperCase();
        /** @type {Map<string, string>} */
        this.attributes = new Map();
        this.style = styleDeclaration();
        /** @type {Record<string, string>} */
        this.dataset = {};
        /** @type {Set<string>} */
        this.classes = new Set();
        this.classList = {
            add: (/** @type {string[]} */ ...names) => names.forEach((name) => this.classes.add(name)),
            remove: (/** @type {string[]} */ ...names) => names.forEach((name) => this.classes.delete(name)),
            contains: (/** @type {string} */ name) => this.classes.has(name),
        };
        this.textContent = '';
        /** @type {Element | null} */
        this.parentElement = null;
        /** @type {Element[]} */
        this.children = [];
    }

    /** @param {string} name */
    getAttribute(name) { return this.attributes.get(name) ?? null; }
    /** @param {string} name @param {string} value */
    setAttribute(name, value) { this.attributes.set(name, String(value)); }
    /** @param {string} name */
    removeAttribute(name) { this.attributes.delete(name); }
    /** @param {Element} child @param {Element | null} before */
    insertBefore(child, before) {
        const at = before === null ? -1 : this.children.indexOf(before);
        if (at < 0) return this.append(child);
        child.parentElement = this;
        this.children.splice(at, 0, child);
    }
    /** @param {Element[]} children */
    append(...children) {
        for (const child of children) {
            child.parentElement = this;
            this.children.push(child);
        }
    }
    focus() {}
    blur() {}
}
// The properties the DOM reflects as attributes, as the actuator sets them.
for (const [property, attribute] of [['id', 'id'], ['alt', 'alt'], ['title', 'title'], ['src', 'src'],
    ['srcset', 'srcset'], ['type', 'type'], ['name', 'name'], ['decoding', 'decoding'], ['tabIndex', 'tabindex']]) {
    Object.defineProperty(Element.prototype, property, {
        get() { return this.attributes.get(attribute) ?? ''; },
        set(value) { this.attributes.set(attribute, String(value)); },
    });
}
// Boolean ones; `checked` is drawn as the attribute, which the page's first frame shows.
for (const [property, present] of [['hidden', 'hidden'], ['checked', 'checked']]) {
    Object.defineProperty(Element.prototype, property, {
        get() { return this.attributes.has(present); },
        set(value) { if (value) this.attributes.set(present, ''); else this.attributes.delete(present); },
    });
}
Object.defineProperty(Element.prototype, 'draggable', {
    get() { return this.attributes.get('draggable') === 'true'; },
    set(value) { this.attributes.set('draggable', String(Boolean(value))); },
});
class ImageElement extends Element {}
class InputElement extends Element {}
class ButtonElement extends Element {}

/**
 * An element as it stands: what the page's markup and a language's changes are made of.
 * @typedef {{tag: string, id: string, attributes: Map<string, string>, style: Map<string, string>, text: string}} Drawn
 */

/** @param {Element} element @returns {Drawn} */
function drawn(element) {
    const attributes = new Map(element.attributes);
    if (element.classes.size > 0) attributes.set('class', [...element.classes].join(' '));
    for (const [key, value] of Object.entries(element.dataset)) attributes.set(`data-${cssName(key)}`, value);
    return {
        tag: element.tagName.toLowerCase(), id: element.attributes.get('id') ?? '', attributes,
        style: new Map(/** @type {any} */ (element.style).properties), text: element.textContent,
    };
}

/** @param {Map<string, string>} style */
const cssText = (style) => [...style].map(([name, value]) => `${name}: ${value};`).join(' ');

/** @param {Drawn} element */
function markup({ tag, attributes, style, text }) {
    const written = [...attributes].map(([name, value]) => value === '' && (name === 'hidden' || name === 'checked')
        ? name : `${name}="${escaped(value)}"`);
    if (style.size > 0) written.push(`style="${escaped(cssText(style))}"`);
    const open = `<${[tag, ...written].join(' ')}>`;
    return tag === 'img' || tag === 'input' ? open : `${open}${escaped(text)}</${tag}>`;
}

/**
 * A canvas's measure of text in the page's shipped faces, as the browser takes it: each letter
 * from the first face of the font's list that has it.
 * @param {Record<string, Record<string, number>>} advances by family, each letter's width in em
 */
function measuring(advances) {
    const context = {
        font: '',
        /** @param {string} text */
        measureText(text) {
            const [, px = '0', list = ''] = /^([\d.]+)px (.*)$/.exec(context.font) ?? [];
            const faces = list.split(',').map((face) => face.trim().replace(/^"(.*)"$/, '$1'))
                .flatMap((face) => advances[face] ?? []);
            let width = 0;
            for (const letter of text) {
                const code = String(letter.codePointAt(0));
                width += (faces.find((face) => code in face)?.[code] ?? 0) * Number(px);
            }
            return { width };
        },
    };
    return context;
}

/**
 * The start screen as the page's actuator draws it in one language, the rules placing the
 * captions by their widths as in the page.
 * @param {Poterin} poterin the module, started
 * @param {import('../js/poterin.js').StageFacts} stage @param {any[]} form
 * @param {(text: string) => string} translate @param {(picture: string) => string} folder
 * @param {Record<string, Record<string, number>>} advances
 * @param {import('../js/actuator.js').PictureSheet | null} sheet
 */
function draw(poterin, stage, form, translate, folder, advances, sheet) {
    const root = new Element('html');
    const measure = measuring(advances);
    Object.assign(globalThis, {
        document: {
            documentElement: root,
            activeElement: null,
            getElementById: () => null,
            /** @param {string} tag */
            createElement: (tag) => tag === 'img' ? new ImageElement(tag) : tag === 'input' ? new InputElement(tag)
                : tag === 'button' ? new ButtonElement(tag) : tag === 'canvas' ? { getContext: () => measure } : new Element(tag),
        },
        HTMLElement: Element, HTMLImageElement: ImageElement, HTMLInputElement: InputElement,
        HTMLButtonElement: ButtonElement,
    });
    const element = new Element('div');
    const actuator = new Actuator(/** @type {any} */ (element), translate, folder,
                                  (index, width) => poterin.labelWidth(index, width), sheet);
    actuator.build(stage, form);
    return {
        /** @param {any[]} changes */
        update: (changes) => actuator.update(changes),
        screen: () => ({ root: drawn(root).style, stage: drawn(element).style, controls: element.children.map(drawn) }),
    };
}

/**
 * What differs in a language from the screen drawn first: by element id, the attributes and style
 * properties to set (null: to take away) and the text.
 * @param {Drawn[]} first @param {Drawn[]} other
 */
function differences(first, other) {
    /** @type {Record<string, {attributes?: Record<string, string | null>, style?: Record<string, string | null>, text?: string}>} */
    const changed = {};
    /** @param {Map<string, string>} from @param {Map<string, string>} to */
    const changedIn = (from, to) => {
        /** @type {Record<string, string | null>} */
        const found = {};
        for (const name of new Set([...from.keys(), ...to.keys()])) {
            if (from.get(name) !== to.get(name)) found[name] = to.get(name) ?? null;
        }
        return Object.keys(found).length > 0 ? found : undefined;
    };
    first.forEach((element, index) => {
        const then = other[index];
        if (then === undefined || then.id !== element.id) throw new Error('a language drew other controls');
        const change = {
            attributes: changedIn(element.attributes, then.attributes),
            style: changedIn(element.style, then.style),
            text: then.text !== element.text ? then.text : undefined,
        };
        if (Object.values(change).some((value) => value !== undefined)) changed[element.id] = change;
    });
    return changed;
}

/**
 * What the page shows and does before the game is loaded. Runs in the page's head, written out
 * whole by startScreen() together with languageNamed, chooseLanguage and stageFit, which it calls:
 * chooses the language as the page does, asks at once for what depends on it and keeps, once the
 * screen is shown, the last click or tap on each control for the game to play when it takes over.
 * @param {{languages: string[], links: Record<string, Record<string, string>[]>, changes: Record<string, any>,
 *          muted: Record<string, any>, settingsKey: string, mutedKey: string, width: number, height: number}} page
 *   links: the attributes of each language's preloads; changes: what differs in each language
 *   from the markup; muted: what then differs with the sound turned off; the storage's keys of
 *   the settings and of the sound; the stage's size
 */
function beforeTheGame({ languages, links, changes, muted, settingsKey, mutedKey, width, height }) {
    let kept = '';
    let silent = false;
    try {
        kept = localStorage.getItem(settingsKey) ?? '';
        silent = localStorage.getItem(mutedKey) === 'true';
    } catch {
        // Storage refused: the defaults.
    }
    // The link's settings over the kept ones, as the game takes them.
    const asked = new URLSearchParams(location.search).get('lang') ?? new URLSearchParams(kept).get('lang') ?? '';
    const language = chooseLanguage(asked === '' ? '' : `?lang=${encodeURIComponent(asked)}`,
                                    navigator.languages ?? [navigator.language], languages);
    document.documentElement.lang = language;
    for (const attributes of links[language] ?? []) {
        const link = document.createElement('link');
        for (const [name, value] of Object.entries(attributes)) link.setAttribute(name, value);
        document.head.append(link);
    }
    const fit = () => {
        const stage = document.getElementById('stage');
        const room = document.documentElement;
        const fitted = stageFit(room.clientWidth, room.clientHeight, width, height);
        if (stage !== null && fitted !== null) stage.style.transform = fitted.transform;
    };
    // Which control a point is on: the topmost that is shown there. Labels take no clicks.
    const controlAt = (x, y) => {
        let found = '';
        let highest = -Infinity;
        for (const element of document.querySelectorAll('#stage > .control:not(.label)')) {
            const box = element.getBoundingClientRect();
            const z = Number(element.style.zIndex) || 0;
            if (!element.hidden && x >= box.left && x < box.right && y >= box.top && y < box.bottom && z >= highest) {
                found = element.dataset.name ?? '';
                highest = z;
            }
        }
        return found;
    };
    const clicks = new Map();
    let pressed = null;
    const point = (event) => ({ x: event.clientX, y: event.clientY, ms: event.timeStamp });
    const down = (event) => {
        pressed = event.button === 0 && event.isPrimary ? { name: controlAt(event.clientX, event.clientY), ...point(event) } : null;
    };
    const up = (event) => {
        if (pressed === null || event.button !== 0 || !event.isPrimary) return;
        const { name, ...press } = pressed;
        pressed = null;
        if (name === '' || controlAt(event.clientX, event.clientY) !== name) return;
        // The last click on each control, in the order they came.
        clicks.delete(name);
        clicks.set(name, { press, release: point(event) });
    };
    window.poterinStartScreen = {
        // Once the screen's markup is in: the language's words, the fit, and the clicks kept.
        show() {
            for (const changed of [changes[language], silent ? muted[language] : undefined]) {
                for (const [id, change] of Object.entries(changed ?? {})) {
                    const element = document.getElementById(id);
                    if (element === null) continue;
                    for (const [name, value] of Object.entries(change.attributes ?? {})) {
                        if (value === null) element.removeAttribute(name);
                        else element.setAttribute(name, value);
                    }
                    for (const [name, value] of Object.entries(change.style ?? {})) element.style.setProperty(name, value ?? '');
                    if (change.text !== undefined) element.textContent = change.text;
                }
            }
            // Fitted in the first frame, where the page is laid out anyway: measured now, the page
            // would be laid out at once, in faces still on their way.
            requestAnimationFrame(fit);
            addEventListener('resize', fit);
            visualViewport?.addEventListener('resize', fit);
            addEventListener('pointerdown', down, true);
            addEventListener('pointerup', up, true);
            // Out once its pictures are decoded and its letters' fonts in, and the frame painted
            // with them has been handed on to be shown: a task posted from that frame's animation
            // callback runs once the frame is out. The game takes over only then, so that its work
            // never holds back the screen the child is waiting for, and no later, so that a child's
            // click waits for no more than the takeover.
            const pictures = [...document.querySelectorAll('#stage img')]
                .filter((image) => !image.hidden && image.getAttribute('src') !== null);
            this.painted = Promise.all([document.fonts.ready, ...pictures.map((image) => image.decode().catch(() => {}))])
                .then(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
        },
        // Settled once the screen is painted whole (set by show()).
        painted: Promise.resolve(),
        // The game has the screen: the clicks kept, oldest first, for it to play.
        takeOver() {
            removeEventListener('resize', fit);
            visualViewport?.removeEventListener('resize', fit);
            removeEventListener('pointerdown', down, true);
            removeEventListener('pointerup', up, true);
            return [...clicks.values()];
        },
    };
}

/**
 * The start screen for the page: a style and a script for its head, and the controls' markup with
 * the script that shows them, for its stage.
 * @param {() => Promise<any>} createModule a new module, ready
 * @param {{languages: string[], words: Record<string, Record<string, Record<string, string>>>, worded: Set<string>,
 *          advances: Record<string, Record<string, number>>, sheet?: import('../js/actuator.js').PictureSheet | null,
 *          links?: Record<string, Record<string, string>[]>}} site
 *   the languages the page speaks, the words of each but the first by context, the pictures with
 *   words, which each language has in a folder of its own, the letters' widths in its faces, the
 *   sheet the start screen's pictures are drawn from, and the preloads of each language
 */
export async function startScreen(createModule, { languages, words, worded, advances, sheet = null, links = {} }) {
    // The module as the page starts it for a visitor with no settings kept; or one who turned the
    // sound off on an earlier visit, which the speaker shows.
    /** @param {string} language @param {boolean} muted */
    const screen = async (language, muted) => {
        const poterin = new Poterin(await createModule());
        poterin.start(0);
        poterin.startSettings('', '');
        const stage = poterin.stage();
        poterin.setReducedMotionAsked(false);
        const form = withLanguageFace(poterin.form(), stage.notations[language]?.face ?? '');
        poterin.cues();
        const drawn = draw(poterin, stage, form, (text) => translated(words[language] ?? {}, 'game', text),
                           (picture) => worded.has(picture) && language !== languages[0] ? `pictures/${language}` : 'pictures',
                           advances, sheet);
        poterin.setMuted(muted);
        // What changed on the way, as the page's first settle shows it.
        const changes = poterin.changes();
        drawn.update(changes);
        return { facts: stage, ...drawn.screen() };
    };
    const screens = [];
    for (const language of languages) screens.push({ spoken: await screen(language, false), muted: await screen(language, true) });
    // Only what some visitor sees before the game is written: the game makes the controls hidden
    // on every start screen (the fruit, the plates, the answer) itself, where they belong.
    const shown = new Set(screens.flatMap(({ spoken, muted: silent }) => [...spoken.controls, ...silent.controls])
        .filter((control) => !control.attributes.has('hidden')).map((control) => control.id));
    for (const screen of screens) {
        for (const drawn of [screen.spoken, screen.muted]) drawn.controls = drawn.controls.filter((control) => shown.has(control.id));
    }
    const first = screens[0]?.spoken;
    if (first === undefined || first.controls.length === 0) throw new Error('the module drew no start screen');
    /** @type {Record<string, any>} */
    const changed = {};
    /** @type {Record<string, any>} */
    const muted = {};
    languages.forEach((language, index) => {
        const { spoken, muted: silent } = /** @type {any} */ (screens[index]);
        const found = differences(first.controls, spoken.controls);
        if (Object.keys(found).length > 0) changed[language] = found;
        muted[language] = differences(spoken.controls, silent.controls);
    });
    const { facts: stage } = first;
    const page = {
        languages, links, changes: changed, muted, settingsKey: kSettingsKey, mutedKey: kMutedKey, width: stage.width,
        height: stage.height,
    };
    const script = [languageNamed, chooseLanguage, stageFit]
        .map((rule) => rule.toString())
        .concat(`(${beforeTheGame.toString()})(${JSON.stringify(page).replaceAll('<', '\\u003c')});`)
        .join('\n');
    return {
        head: [
            `<style>:root { ${cssText(first.root)} } #stage { ${cssText(first.stage)} }</style>`,
            `<script>(() => {\n${script}\n})();</script>`,
        ],
        stage: [...first.controls.map(markup), '<script>poterinStartScreen.show();</script>'],
    };
}
