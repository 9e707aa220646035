// SPDX-License-Identifier: GPL-3.0-or-later
// The game's rules compiled to WebAssembly, seen from the page: a typed wrapper round the module's C
// functions. Every rule lives in the module; this only passes numbers in and parses JSON out.

/**
 * @typedef {{px: number, faces: string[], color: string, proportional: boolean, words: boolean}} TextStyle
 * @typedef {{
 *   name: string,
 *   kind: 'picture' | 'label' | 'radio',
 *   layer: 'play' | 'overFruit' | 'window',
 *   left: number, top: number, width: number, height: number,
 *   visible: boolean,
 *   enabled: boolean,
 *   stacking: number,
 *   picture: string,
 *   stretched: boolean,
 *   caption: string,
 *   checked: boolean,
 *   focused: boolean,
 *   toolTip: string,
 *   fruit: number,
 *   backing: 'none' | 'soft' | 'badge',
 *   style: TextStyle,
 * }} Control
 * What changed of the control at an index of the form: only the properties that did.
 * @typedef {[number, Partial<Control>]} ControlChange
 * @typedef {{name: string, width: number, height: number, alpha: boolean}} Picture
 * @typedef {{left: number, top: number, width: number, height: number}} Rect
 * How a school writes the answer row and the check, and the face the language's letters want first
 * (api.h, poterin_stage's notations).
 * @typedef {{divide: string, equals: string, remainder: string, remainderSpaced: boolean, remainderSaid: string, times: string, plus: string, face: string}} AnswerWords
 * How the labels' backings look (api.h, poterin_stage).
 * @typedef {{softBacking: string, softBackingOpacity: number, softBackingPad: number, softBackingRadius: number,
 *            badgeFill: string, badgeEdge: string, badgeEdgeWidth: number}} LabelLook
 * How wide the page draws a digit and each word of the answer row, in stage pixels.
 * @typedef {{digit: number, equals: number, remainder: number}} AnswerWidths
 * What a phone held upright shows instead of the game: a picture over a line to translate.
 * @typedef {{picture: string, size: number, context: string, words: string}} TurnFacts
 * How the calm glow's ring is drawn: its colour, its line's width, its corners along the middle of
 * the line and how far its light spreads beyond the line.
 * @typedef {{colour: string, line: number, radius: number, blur: number}} CalmGlowLook
 * @typedef {{width: number, height: number, background: string, celebrationMs: number, fadedOpacity: number,
 *            tickEveryMs: number, glideMs: number, leastTargetPx: number, calmGlow: CalmGlowLook,
 *            celebrationClip: Rect, notations: Record<string, AnswerWords>, digit: string, turn: TurnFacts, look: LabelLook, pictures: Picture[]}} StageFacts
 * With less motion, the celebration's calm glow round a full plate at one moment: the ring's
 * rectangle and its opacity.
 * @typedef {Rect & {strength: number}} CalmGlow
 * A fruit gliding back: its index in the form and where its corner is drawn now; empty once it
 * lies where the form says.
 * @typedef {{fruit?: number, left?: number, top?: number}} GlidePoint
 * The glow at the answer: each part's strokes, drawn in order over each of its rings (round a
 * digit) and ovals (round a plate or a fruit).
 * @typedef {{strokes: {line: number, alpha: number}[], rings: (Rect & {radius: number})[], ovals: Rect[]}} GlowPart
 * @typedef {{colour?: string, parts?: GlowPart[]}} Glow
 * The hand that shows how to play: whether to ask again next frame, and what shows now.
 * @typedef {{active?: boolean, shown?: {opacity: number, fruit: Rect & {picture: string}, hand: Rect & {picture: string}}}} Hand
 * A cue names the sound to play, when there is one and the sound is on.
 * row: with an answer's cue, the finished problem for the child's record (record.js), a row's line
 * without its identity, time and child.
 * @typedef {{cue: string, sound?: string, row?: string}} Cue
 * A star of the celebration: its centre, its size as a share of the picture's, its turn in
 * degrees clockwise and its opacity.
 * @typedef {{picture: string, x: number, y: number, size: number, angle: number, alpha: number}} Spark
 * A rectangle of the stage, in stage pixels.
 * @typedef {{left: number, top: number, width: number, height: number}} StageRect
 * One line of the keyboard's ring: a rounded rectangle's outline `line` wide, centred on the rectangle.
 * @typedef {StageRect & {radius: number, line: number, colour: string}} RingLine
 * The keyboard's ring and lifted fruit: control indexes of the form, -1 for none; the ring's lines,
 * where the lifted fruit is drawn and its shadow (api.h, poterin_focus); childButton and cell: the
 * ring is on the button that shows who plays, or on the chooser's cell (-1 for none), which the
 * page draws itself.
 * @typedef {{ring: number, ringLines: RingLine[], ringBounds?: StageRect, childButton?: boolean, cell?: number, lifted: number, lift?: StageRect,
 *            shadow?: StageRect & {x: number, y: number, radius: number, alpha: number}}} Focus
 * A value of the grown-up's settings that was not taken, and why, in the game's own words.
 * @typedef {{key: string, value: string, fault: string, reason: string}} SettingProblem
 * The settings played by key, what was not taken, the class link's query and the query kept.
 * @typedef {{settings: Record<string, string>, problems: SettingProblem[], query: string, stored: string}} Settings
 * @typedef {{value: string, label: string}} SettingChoice
 * @typedef {{key: string, control: 'divisors' | 'range' | 'choice' | 'toggle' | 'language', label: string,
 *            accepted: string, choices: SettingChoice[]}} SettingRow
 * The grown-up's page: its words and rows in the game's own language, the numbers its controls
 * offer, and the index in the form of the control that opens it.
 * @typedef {{context: string, door: number, holdMs: number, divisors: number[], quotients: number[],
 *            words: Record<string, string>, rows: SettingRow[]}} GrownUpsPage
 * What a reader hears: a text in the page's language under `context` (as it stands without one),
 * its %1, %2 … filled by `args`.
 * @typedef {{context?: string, text: string, args?: Phrase[]}} Phrase
 * How a reader finds a control (api.h, poterin_readings).
 * @typedef {{reading: 'button' | 'fruitIcon' | 'muteSwitch' | 'choice' | 'heading' | 'text' | 'fruit' | 'plate' | 'row' | 'door',
 *            shown: boolean, pressed?: boolean, name: Phrase}} Reading
 * The readings that changed, by control index, and the answer's notice when it changed.
 * @typedef {{controls: [number, Reading][], notice?: Phrase | null}} Readings
 * What changed since the last update(), each part only when it has something to tell (api.h,
 * poterin_update): a drag's step is one fruit's left and top.
 * What the keys asked of the chooser: open it, choose cell `cell` (0 is みんな), or close it.
 * @typedef {{kind: 'open' | 'choose' | 'close', cell: number}} ChooserWord
 * @typedef {{changes?: ControlChange[], cues?: Cue[], readings?: Readings, focus?: Focus, chooser?: ChooserWord, reducedMotion?: boolean}} Update
 * How far a hold on the door has come (0 … 1, absent while nothing is held) and its counting ring.
 * @typedef {{progress?: number, ring: {x: number, y: number, radius: number, line: number, colour: string}}} Door
 */

/** The pointer operations the module's dispatcher takes. */
export const PointerOp = Object.freeze({ press: 0, doublePress: 1, move: 2, release: 3, cancel: 4 });
/** Its buttons, in the order of game::PointerButton. */
export const PointerButton = Object.freeze({ left: 0, right: 1, middle: 2 });

/**
 * The modifier keys held with a key.
 * @typedef {{shift: boolean, control: boolean, alt: boolean, meta: boolean}} Held
 */

/**
 * The emscripten module as far as the page uses it.
 * @typedef {{
 *   cwrap: (name: string, returns: string | null, args: string[]) => Function,
 *   ccall: (name: string, returns: string | null, argTypes: string[], args: unknown[]) => any,
 * }} EmscriptenModule
 */

export class Poterin {
    /** @param {EmscriptenModule} module */
    constructor(module) {
        /** The module itself, for a caller that needs a function of a build of it this does not wrap. */
        this.emscripten = module;
        /** @param {string} name @param {string | null} returns @param {string[]} [args] */
        const wrap = (name, returns, args = []) => module.cwrap(name, returns, args);
        this.#start = /** @type {(seed: number) => void} */ (wrap('poterin_start', null, ['number']));
        this.#stage = /** @type {() => string} */ (wrap('poterin_stage', 'string'));
        this.#form = /** @type {() => string} */ (wrap('poterin_form', 'string'));
        this.#changes = /** @type {() => string} */ (wrap('poterin_changes', 'string'));
        this.#pointer = /** @type {(op: number, x: number, y: number, button: number, ms: number) => void} */ (
            wrap('poterin_pointer', null, ['number', 'number', 'number', 'number', 'number']));
        this.#setPixelScale = /** @type {(scale: number) => void} */ (wrap('poterin_set_pixel_scale', null, ['number']));
        this.#pressable = /** @type {(index: number) => string} */ (wrap('poterin_pressable', 'string', ['number']));
        this.#tick = /** @type {(ms: number) => number} */ (wrap('poterin_tick', 'number', ['number']));
        this.#setReducedMotionAsked = /** @type {(asked: number) => void} */ (
            wrap('poterin_set_reduced_motion_asked', null, ['number']));
        this.#reducedMotion = /** @type {() => number} */ (wrap('poterin_reduced_motion', 'number'));
        this.#calmGlow = /** @type {(ms: number) => string} */ (wrap('poterin_calm_glow', 'string', ['number']));
        this.#glide = /** @type {(ms: number) => string} */ (wrap('poterin_glide', 'string', ['number']));
        this.#cues = /** @type {() => string} */ (wrap('poterin_cues', 'string'));
        this.#inputIs = /** @type {(input: string) => void} */ (wrap('poterin_input_is', null, ['string']));
        this.#setMuted = /** @type {(muted: number) => void} */ (wrap('poterin_set_muted', null, ['number']));
        this.#muted = /** @type {() => number} */ (wrap('poterin_muted', 'number'));
        this.#sparks = /** @type {(ms: number) => string} */ (wrap('poterin_sparks', 'string', ['number']));
        this.#state = /** @type {() => string} */ (wrap('poterin_state', 'string'));
        this.#key = /** @type {(key: number, shift: number, repeated: number, ms: number) => number} */ (
            wrap('poterin_key', 'number', ['number', 'number', 'number', 'number']));
        this.#isShortcut = /** @type {(control: number, alt: number, meta: number) => number} */ (
            wrap('poterin_is_shortcut', 'number', ['number', 'number', 'number']));
        /** @type {Record<string, number>} */
        this.#keys = JSON.parse(/** @type {() => string} */ (wrap('poterin_keys', 'string'))());
        this.#focus = /** @type {() => string} */ (wrap('poterin_focus', 'string'));
        this.#update = /** @type {() => string} */ (wrap('poterin_update', 'string'));
        this.#readings = /** @type {(everything: number) => string} */ (wrap('poterin_readings', 'string', ['number']));
        this.#labelWidth = /** @type {(index: number, width: number) => void} */ (
            wrap('poterin_label_width', null, ['number', 'number']));
        this.#setAnswerWords = /** @type {(divide: string, equals: string, remainder: string, spaced: number, times: string, plus: string, ...widths: number[]) => void} */ (
            wrap('poterin_set_answer_words', null,
                 ['string', 'string', 'string', 'number', 'string', 'string', 'number', 'number', 'number']));
        this.#glow = /** @type {(ms: number) => string} */ (wrap('poterin_glow', 'string', ['number']));
        this.#handProblem = /** @type {(ms: number, first: number) => void} */ (
            wrap('poterin_hand_problem', null, ['number', 'number']));
        this.#handActed = /** @type {(ms: number) => void} */ (wrap('poterin_hand_acted', null, ['number']));
        this.#hand = /** @type {(ms: number, reducedMotion: number) => string} */ (
            wrap('poterin_hand', 'string', ['number', 'number']));
        this.#startSettings = /** @type {(link: string, stored: string) => string} */ (
            wrap('poterin_start_settings', 'string', ['string', 'string']));
        this.#changeSetting = /** @type {(key: string, value: string) => string} */ (
            wrap('poterin_change_setting', 'string', ['string', 'string']));
        this.#settings = /** @type {() => string} */ (wrap('poterin_settings', 'string'));
        this.#problemLine = /** @type {(index: number, reason: string) => string} */ (
            wrap('poterin_problem_line', 'string', ['number', 'string']));
        this.#grownUpsPage = /** @type {() => string} */ (wrap('poterin_grown_ups_page', 'string'));
        this.#doorPress = /** @type {(x: number, y: number, ms: number) => number} */ (
            wrap('poterin_door_press', 'number', ['number', 'number', 'number']));
        this.#doorMove = /** @type {(x: number, y: number) => void} */ (wrap('poterin_door_move', null, ['number', 'number']));
        this.#doorRelease = /** @type {() => void} */ (wrap('poterin_door_release', null));
        this.#doorKey = /** @type {(key: number, repeated: number, ms: number) => number} */ (
            wrap('poterin_door_key', 'number', ['number', 'number', 'number']));
        this.#doorTick = /** @type {(ms: number) => number} */ (wrap('poterin_door_tick', 'number', ['number']));
        this.#door = /** @type {(ms: number) => string} */ (wrap('poterin_door', 'string', ['number']));
        this.#childButton = /** @type {(shown: number) => void} */ (wrap('poterin_child_button', null, ['number']));
        this.#chooserOpened = /** @type {(cells: number, chosen: number, byPointer: number) => void} */ (
            wrap('poterin_chooser_opened', null, ['number', 'number', 'number']));
        this.#chooserClosed = /** @type {() => void} */ (wrap('poterin_chooser_closed', null));
        this.#chooserSwitch = /** @type {(ms: number) => number} */ (wrap('poterin_chooser_switch', 'number', ['number']));
    }

    #start; #stage; #form; #changes; #pointer; #cues; #setMuted; #muted; #sparks; #state;
    #key; #isShortcut; #keys; #focus; #update; #readings; #labelWidth; #setAnswerWords; #glow; #handProblem; #handActed; #hand;
    #startSettings; #changeSetting; #settings; #problemLine; #grownUpsPage;
    #doorPress; #doorMove; #doorRelease; #doorKey; #doorTick; #door;
    #setPixelScale; #pressable; #tick; #setReducedMotionAsked; #reducedMotion; #calmGlow; #glide;
    #inputIs; #childButton; #chooserOpened; #chooserClosed; #chooserSwitch;

    /** The button that shows who plays shows or not: the keyboard's ring stops on it. @param {boolean} shown */
    childButtonShown(shown) { this.#childButton(shown ? 1 : 0); }

    /**
     * The chooser opened, by a press or on the keys' word: the keys go through its cells.
     * @param {number} cells @param {number} chosen @param {boolean} byPointer
     */
    chooserOpened(cells, chosen, byPointer) { this.#chooserOpened(cells, chosen, byPointer ? 1 : 0); }

    /** The chooser closed, however. */
    chooserClosed() { this.#chooserClosed(); }

    /**
     * A press on the open chooser at `ms`: the cell it chose when it is one switch scanning by
     * itself, else -1. @param {number} ms @returns {number}
     */
    chooserSwitch(ms) { return this.#chooserSwitch(ms); }

    /**
     * How many stage pixels one CSS pixel is, at the start and on every resize: the tap's reach and
     * the least target follow from it. @param {number} scale
     */
    setPixelScale(scale) { this.#setPixelScale(scale); }

    /** Where a press reaches the control at `index` of the form, in stage pixels. @param {number} index @returns {Rect} */
    pressable(index) { return JSON.parse(this.#pressable(index)); }

    /**
     * Time passing on the page's clock, every stage().tickEveryMs: whether the ring or the lifted
     * fruit moved. @param {number} ms
     */
    tick(ms) { return this.#tick(ms) !== 0; }

    /** Whether the browser asks for less motion. @param {boolean} asked */
    setReducedMotionAsked(asked) { this.#setReducedMotionAsked(asked ? 1 : 0); }

    /** Whether the page shows less motion: the browser asks for it, or the settings do. */
    reducedMotion() { return this.#reducedMotion() !== 0; }

    /** With less motion, the calm glow `ms` after the answer. @param {number} ms @returns {CalmGlow[]} */
    calmGlow(ms) { return JSON.parse(this.#calmGlow(Math.max(0, Math.floor(ms)))); }

    /** The fruit gliding back `ms` after its cue. @param {number} ms @returns {GlidePoint} */
    glide(ms) { return JSON.parse(this.#glide(Math.max(0, ms))); }

    /**
     * The settings kept in the browser with the link's query over them, applied to the game.
     * @param {string} link as location.search @param {string} stored the query kept @returns {Settings}
     */
    startSettings(link, stored) { return JSON.parse(this.#startSettings(link, stored)); }

    /** A change on the grown-up's page. @param {string} key @param {string} value @returns {Settings} */
    changeSetting(key, value) { return JSON.parse(this.#changeSetting(key, value)); }

    /** @returns {Settings} */
    settings() { return JSON.parse(this.#settings()); }

    /**
     * The grown-up's line for a value not taken, with its reason as the page translated it.
     * @param {number} index in settings().problems @param {string} reason @returns {string}
     */
    problemLine(index, reason) { return this.#problemLine(index, reason); }

    /** @returns {GrownUpsPage} */
    grownUpsPage() { return JSON.parse(this.#grownUpsPage()); }

    /**
     * A left press at a stage point: whether the door to the grown-up's page took it.
     * @param {number} x @param {number} y @param {number} ms the page's clock
     */
    doorPress(x, y, ms) { return this.#doorPress(x, y, ms) !== 0; }

    /** @param {number} x @param {number} y */
    doorMove(x, y) { this.#doorMove(x, y); }

    doorRelease() { this.#doorRelease(); }

    /**
     * A key before it goes to the game: whether the door took it (Enter or Space while the ring
     * is on the version line). A key held with Ctrl, Alt or the system key is the browser's.
     * @param {string} name @param {Held} held @param {boolean} repeated @param {number} ms @returns {boolean}
     */
    doorKey(name, held, repeated, ms) {
        const number = this.#keys[name];
        if (number === undefined) return false;
        if (this.#isShortcut(held.control ? 1 : 0, held.alt ? 1 : 0, held.meta ? 1 : 0) !== 0) return false;
        return this.#doorKey(number, repeated ? 1 : 0, ms) !== 0;
    }

    /** Whether the hold has just lasted long enough to open the page. @param {number} ms */
    doorTick(ms) { return this.#doorTick(ms) !== 0; }

    /** @param {number} ms @returns {Door} */
    door(ms) { return JSON.parse(this.#door(ms)); }

    /**
     * One key, by the module's name for it (poterin_keys: "Tab", "Enter", "1", "M"), with what was
     * held; whether it was one of the game's.
     * A key held with Ctrl, Alt or the system key is the browser's, and the game does not hear it.
     * @param {string} name @param {Held} held @param {boolean} repeated @param {number} ms the page's clock
     * @returns {boolean}
     */
    key(name, held, repeated, ms) {
        const number = this.#keys[name];
        if (number === undefined) throw new Error(`The module has no key "${name}"`);
        if (this.#isShortcut(held.control ? 1 : 0, held.alt ? 1 : 0, held.meta ? 1 : 0) !== 0) return false;
        return this.#key(number, held.shift ? 1 : 0, repeated ? 1 : 0, ms) !== 0;
    }

    /**
     * What a screen reader hears that changed since the last call; with `everything`, all of it
     * as it stands, which the next call does not count as told.
     * @returns {Readings}
     */
    readings(everything = false) { return JSON.parse(this.#readings(everything ? 1 : 0)); }

    /** The keyboard's ring and lifted fruit as they stand. @returns {Focus} */
    focus() { return JSON.parse(this.#focus()); }

    /**
     * Everything to draw that changed since the last update: after every call into the game.
     * Reading it counts as reading the changes, the cues and the readings. @returns {Update}
     */
    update() { return JSON.parse(this.#update()); }

    /**
     * How wide the page's font draws the caption of the label at `index` of the form: the module
     * takes a radio button's caption into its ring and keeps a text too wide for its place inside
     * the stage.
     * @param {number} index @param {number} width stage pixels
     */
    labelWidth(index, width) { this.#labelWidth(index, width); }

    /**
     * How the school writes the answer row and the check for the next problems, and how wide the
     * page draws the row's words.
     * @param {AnswerWords} words @param {AnswerWidths} widths
     */
    setAnswerWords(words, widths) {
        this.#setAnswerWords(words.divide, words.equals, words.remainder, words.remainderSpaced ? 1 : 0, words.times,
                             words.plus, Math.round(widths.digit), Math.round(widths.equals),
                             Math.round(widths.remainder));
    }

    /** The glow at the answer `ms` after its cue. @param {number} ms @returns {Glow} */
    glow(ms) { return JSON.parse(this.#glow(Math.max(0, Math.floor(ms)))); }

    /**
     * A problem is on the screen, at `ms` on the page's clock.
     * @param {number} ms @param {boolean} firstOfDevice this browser has never shown one
     */
    handProblem(ms, firstOfDevice) { this.#handProblem(ms, firstOfDevice ? 1 : 0); }

    /** The child did something: the hand goes. @param {number} ms */
    handActed(ms) { this.#handActed(ms); }

    /** The hand at `ms`. @param {number} ms @param {boolean} reducedMotion @returns {Hand} */
    hand(ms, reducedMotion) { return JSON.parse(this.#hand(ms, reducedMotion ? 1 : 0)); }

    /** A new game, its problems drawn from `seed`. @param {number} seed */
    start(seed) { this.#start(seed); }

    /** The stage's size and background and every picture; the same for every game. @returns {StageFacts} */
    stage() { return JSON.parse(this.#stage()); }

    /**
     * Every control as the window shows it now, in the table's order; reading it counts as
     * reading the changes. @returns {Control[]}
     */
    form() { return JSON.parse(this.#form()); }

    /** What changed on screen since the last read of the form or the changes. @returns {ControlChange[]} */
    changes() { return JSON.parse(this.#changes()); }

    /**
     * One pointer event in whole stage pixels; coordinates outside the stage are fine.
     * @param {number} op one of PointerOp @param {number} x @param {number} y
     * @param {number} button one of PointerButton @param {number} ms when, on the page's clock
     */
    pointer(op, x, y, button, ms) { this.#pointer(op, x, y, button, ms); }

    /** The cues said since the last call, oldest first. @returns {Cue[]} */
    cues() { return JSON.parse(this.#cues()); }

    /**
     * How the input handed over next places fruit, for the child's record: said before each
     * pointer event and key. A pen is taken for a finger.
     * @param {string} pointerType a PointerEvent's, or "keys"
     */
    inputIs(pointerType) { this.#inputIs(pointerType === 'keys' || pointerType === 'mouse' ? pointerType : 'touch'); }

    /** @param {boolean} muted */
    setMuted(muted) { this.#setMuted(muted ? 1 : 0); }

    /** @returns {boolean} */
    muted() { return this.#muted() !== 0; }

    /** The celebration's stars `ms` after the answer; none once it is over. @param {number} ms @returns {Spark[]} */
    sparks(ms) { return JSON.parse(this.#sparks(Math.max(0, Math.floor(ms)))); }

    /** The game's state, for the tests. @returns {any} */
    state() { return JSON.parse(this.#state()); }
}
