// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: loads the module, builds the stage from its form table and ties the parts
// together. After every call into the module the page reads what changed and what was cued, and
// shows and plays that; it keeps no game state of its own.

import { Actuator, cssFont, frameOut, pictureSources, withLanguageFace } from './actuator.js';
import { Celebration } from './celebration.js';
import { Door } from './door.js';
import { Glide } from './glide.js';
import { GrownUpsPage } from './grown_ups.js';
import { Hand } from './hand.js';
import { InputManager } from './input_manager.js';
import { chooseLanguage, languageFiles, loadFaces, loadLanguages, loadWords, translated } from './language.js';
import { PointerButton, PointerOp, Poterin } from './poterin.js';
import { Reader } from './reader.js';
import { SoundManager, kSoundList } from './sound_manager.js';
import { Stage } from './stage.js';
import { keepOffline } from './offline.js';
import { RecordRules, RecordStore } from './record.js';
import { ChildRecord, RecordSection } from './record_view.js';
import { LocalStorageManager } from './storage.js';

/** @typedef {import('./poterin.js').Cue} Cue */
/**
 * A click or tap on the start screen before the game was loaded: where it pressed and let go, in
 * the page's pixels, and when (the page's clock).
 * @typedef {{press: {x: number, y: number, ms: number}, release: {x: number, y: number, ms: number}}} EarlyClick
 */

function unsupported() {
    const message = document.getElementById('unsupported');
    if (message !== null) message.hidden = false;
    document.getElementById('room')?.remove();
}

/** @param {string} id @returns {HTMLElement} */
function byId(id) {
    const element = document.getElementById(id);
    if (element === null) throw new Error(`The page has no #${id}`);
    return element;
}

/**
 * Fills what a phone held upright shows instead of the game (style.css shows it there).
 * @param {import('./poterin.js').TurnFacts} turn
 * @param {(context: string, text: string) => string} translate
 * @param {(picture: string) => string} folder
 */
function showTurn(turn, translate, folder) {
    const image = document.querySelector('#turn img');
    const line = document.querySelector('#turn p');
    if (!(image instanceof HTMLImageElement) || line === null) return;
    const { src, srcset } = pictureSources(turn.picture, folder(turn.picture));
    image.width = turn.size;
    image.height = turn.size;
    image.srcset = srcset;
    image.src = src;
    line.textContent = translate(turn.context, turn.words);
}

async function start() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
        unsupported();
        return;
    }
    // Everything the first frame needs, asked for at once. The module only now, so that a browser
    // without WebAssembly gets the message instead; the words once the settings have chosen the
    // language.
    const startScreen = /** @type {any} */ (window).poterinStartScreen;
    const module = import(new URL('../poterin.mjs', import.meta.url).href)
        .then(async ({ default: createPoterin }) => new Poterin(await createPoterin()));
    const soundList = fetch(kSoundList).then((response) => /** @type {Promise<string[]>} */ (response.json()));
    const font = document.fonts.load('16px "Poterin Gothic"');
    const [poterin, languages] = await Promise.all([module, loadLanguages()]);

    // `?seed=` replays a game the tests played; a child gets a new one every visit.
    const asked = new URLSearchParams(location.search).get('seed');
    const seed = asked !== null && /^\d+$/.test(asked) ? Number(asked) : crypto.getRandomValues(new Uint32Array(1))[0];
    poterin.start(seed);
    // The grown-up's settings kept in this browser, with the link's over them while this page is
    // open; the language among them.
    const storage = new LocalStorageManager();
    const settings = poterin.startSettings(location.search, storage.settings());
    const chosen = settings.settings['lang'] ?? '';
    const language = chooseLanguage(chosen === '' ? '' : `?lang=${encodeURIComponent(chosen)}`,
                                    navigator.languages ?? [navigator.language], languages);
    document.documentElement.lang = language;
    const [sounds, words, faces] = await Promise.all([
        soundList,
        loadWords(language, languages),
        loadFaces(language, languages),
        font,
    ]);

    // What the module has to say of the screen, worked out while the start screen is on its way
    // out: none of it touches the page.
    const stageFacts = poterin.stage();
    // Less motion as the browser asks, now and whenever the child's grown-up changes the system's
    // setting while the page is open.
    const lessMotion = window.matchMedia?.('(prefers-reduced-motion: reduce)') ?? null;
    poterin.setReducedMotionAsked(lessMotion?.matches ?? false);
    // The form is the whole screen as it stands: what changed on the way there is in it already.
    const form = poterin.form();
    poterin.cues();

    // The start screen drawn into the page is painted before the game takes it over, in one task
    // up to the problem a child who clicked at once started; the rest a frame later.
    await startScreen?.painted;

    // Where a picture is in the page's language: a face with words has its own.
    const folder = (/** @type {string} */ picture) => faces.has(picture) ? languageFiles(language).pictures : 'pictures';
    const stage = new Stage(byId('stage'));
    // A CSS pixel in stage pixels, for a tap's reach and a fingertip's target, on every fit. Fitted
    // before the game changes the page, which is measured then as the frame just drawn left it.
    stage.scaled = (scale) => poterin.setPixelScale(1 / scale);
    stage.layOut(stageFacts.width, stageFacts.height);
    const actuator = new Actuator(stage.element, (text) => translated(words, 'game', text),
                                  folder,
                                  (index, width) => poterin.labelWidth(index, width));
    // The sounds are fetched once the pictures shown are in: a child's first problem comes before them.
    const soundManager = new SoundManager(sounds, () => actuator.settled());
    const canvas = /** @type {HTMLCanvasElement} */ (byId('celebration'));
    const hand = new Hand(poterin, stage.element, folder);
    // The child's record: each answered problem kept under the child chosen on the start screen,
    // whose chooser shows once the store answers and knows a child.
    const recordRules = new RecordRules(/** @type {import('./record.js').RecordModule} */ (/** @type {unknown} */ (poterin.emscripten)));
    const recordStore = RecordStore.open(recordRules);
    const recordWord = (/** @type {string} */ text) => translated(words, recordRules.page.context, text);
    const record = new ChildRecord(recordRules, recordStore, { stage: stage.element, translate: recordWord, folder, keys: poterin });

    /** @param {Cue} cue */
    const answer = (cue) => {
        switch (cue.cue) {
            case 'ProblemScattered':
                // A new problem ends the celebration of the last one at once.
                celebration.stop();
                // How to play, shown on this browser's first problem and after a wait.
                hand.problem(!storage.problemShown());
                storage.setProblemShown();
                record.playing(true);
                break;
            case 'Answered':
            case 'AnsweredWithRemainder':
                // Kept before the celebration ends: a page closed during the stars has it.
                if (cue.row !== undefined) void record.keep(cue.row);
                record.playing(false);
                celebration.start();
                break;
            case 'MuteToggled':
                storage.setMuted(poterin.muted());
                break;
            case 'FruitGlidesBack':
                glide.start();
                break;
        }
        if (cue.sound !== undefined) soundManager.play(cue.sound);
    };
    // Every call into the module may change the screen and say cues: shown and played at once,
    // from one read of what changed, so that a drag's step touches one fruit and nothing else.
    const settle = () => {
        const { changes, cues, readings, focus, chooser, reducedMotion } = poterin.update();
        if (changes !== undefined) actuator.update(changes);
        for (const cue of cues ?? []) answer(cue);
        if (readings !== undefined) reader.update(readings);
        // A key moves the ring, a press of the pointer hides it: the module says which.
        if (focus !== undefined) {
            actuator.showFocus(focus);
            reader.follow(focus.ring);
            record.showRing(focus);
        }
        // The keys and the switches open the child's chooser and choose in it too.
        if (chooser !== undefined) record.heed(chooser);
        // The grown-up's page may have changed the motion: the page's own transitions follow.
        if (reducedMotion !== undefined) document.documentElement.classList.toggle('reduced-motion', reducedMotion);
    };

    const celebration = new Celebration(canvas, (ms) => poterin.sparks(ms), stageFacts.celebrationMs,
                                        stageFacts.celebrationClip, (ms) => poterin.glow(ms),
                                        { at: (ms) => poterin.calmGlow(ms), look: stageFacts.calmGlow });
    const glide = new Glide((ms) => poterin.glide(ms), (index, at) => actuator.drawFruitAt(index, at));
    lessMotion?.addEventListener('change', () => {
        poterin.setReducedMotionAsked(lessMotion.matches);
        settle();
    });
    // The stars' layer first, so that the build puts everything in its order once.
    actuator.placeBetweenLayers(canvas);
    // Chinese and Korean letters in their own forms.
    actuator.build(stageFacts, withLanguageFace(form, stageFacts.notations[language]?.face ?? ''));
    // The pictures the start screen hides are asked for now, ahead of the rest of the takeover
    // (an image asks for its file once the script that set it has let go, as it does here), so
    // that the fruit and the plate of a problem the child started while the game was loading are
    // in, or nearly, as it shows.
    actuator.loadHidden();
    await null;
    const reader = new Reader(stage.element, (index) => actuator.elementAt(index), form.length,
                              (context, text) => translated(words, context, text));
    showTurn(stageFacts.turn, (context, text) => translated(words, context, text), folder);
    celebration.size(stageFacts.width, stageFacts.height);
    // The choice remembered from the last visit: the speaker shows it, and nothing is cued.
    poterin.setMuted(storage.muted());

    const room = byId('room');
    // The grown-up's page, over the game, and its record part: made once the child's first screen
    // is drawn, as neither shows before a grown-up opens the door on the version line.
    /** @type {GrownUpsPage | null} */
    let grownUps = null;
    /** @type {RecordSection | null} */
    let recordSection = null;
    const door = new Door(poterin, stage.element, () => {
        grownUps?.show();
        void recordSection?.refresh().catch((error) => console.error('No record:', error));
    });
    const layout = poterin.grownUpsPage();
    const versionLine = actuator.asButton(layout.door);
    reader.redrawn(layout.door);
    if (versionLine !== null) door.listen(versionLine);

    /** @type {(op: number, x: number, y: number, button: number, ms: number, kind?: string) => void} */
    const pointer = (op, x, y, button, ms, kind = '') => {
        if (door.pointer(op, x, y, button)) return;
        // How the fruit is placed, for the child's record: a move places none.
        if (kind !== '' && op !== PointerOp.move) poterin.inputIs(kind);
        // A press takes the fruit from where it is drawn to where the game has it.
        if (op === PointerOp.press || op === PointerOp.doublePress) glide.stop();
        poterin.pointer(op, x, y, button, ms);
        settle();
    };
    new InputManager(room, stage, {
        pointer,
        key: (key, held, repeated, ms) => {
            if (door.holds(key)) return true;
            // The grown-up's page has the keys while it is open, as any dialog does.
            if (grownUps?.open) return false;
            if (door.key(key, held, repeated)) return true;
            poterin.inputIs('keys');
            const taken = poterin.key(key, held, repeated, ms);
            settle();
            return taken;
        },
        keyUp: (key) => door.keyUp(key),
        lost: () => door.lose(),
        gesture: () => soundManager.wake(),
        acted: () => hand.acted(),
    });

    // The start screen in the page took clicks and taps while the game was loading: the last on
    // each control is played now, where it was made, as the child made it. The first shows what
    // the takeover changed with what it changes, in one read.
    const early = /** @type {EarlyClick[]} */ (startScreen?.takeOver() ?? []);
    if (early.length > 0) hand.acted();
    for (const { press, release } of early) {
        const from = stage.toStage(press.x, press.y);
        const to = stage.toStage(release.x, release.y);
        pointer(PointerOp.press, from.x, from.y, PointerButton.left, press.ms);
        pointer(PointerOp.release, to.x, to.y, PointerButton.left, release.ms);
    }
    // The takeover shown by itself when no click came, or the door took it.
    settle();

    // The sounds are woken once the problem those clicks started is painted: the click that woke
    // the page lets them play from then on.
    if (early.length > 0) void actuator.settled().then(() => soundManager.wake());

    // The rest of the start waits until that problem, or the game's start screen, is drawn: a
    // frame is not held back by what no child sees before the first answer.
    await frameOut();

    recordSection = new RecordSection(recordRules, recordStore, {
        translate: recordWord, folder, language, changed: () => void record.refresh(),
    });
    grownUps = new GrownUpsPage(poterin, {
        translate: (context, text) => translated(words, context, text),
        languages,
        wordsAfter: language === languages[0],
        parts: [recordSection.element],
        store: (query) => storage.setSettings(query),
        changed: settle,
        // Spoken anew from the start, in the language now kept: a link's own language gives way.
        speak: () => {
            const address = new URL(location.href);
            address.searchParams.delete('lang');
            location.replace(address.href);
        },
        // The keys go back to the game, and a reader's focus to what the ring is on.
        closed: () => {
            room.focus({ preventScroll: true });
            reader.follow(poterin.focus().ring, true);
        },
    });

    // The answer row as the language's school writes it, placed by the module as the answers come
    // where their widths in the row's own font say; neither the first frame nor a problem the
    // child started while the game was loading waits for that font.
    const { notations, digit } = stageFacts;
    const notation = notations[language] ?? notations[languages[0]];
    const row = form.find((control) => control.name === 'Label7');
    if (row !== undefined && notation !== undefined) {
        await document.fonts.load(cssFont(row.style), `${digit}${notation.equals}${notation.remainder}`);
        poterin.setAnswerWords(notation, {
            digit: actuator.textWidth(digit, row.style),
            equals: actuator.textWidth(notation.equals, row.style),
            remainder: actuator.textWidth(notation.remainder, row.style),
        });
    }

    // Time passing, for the whole visit: a switch scanning by itself steps the ring, and the keys
    // held back after the answer come free when its celebration ends.
    window.setInterval(() => {
        if (!grownUps?.open && poterin.tick(performance.now())) settle();
    }, stageFacts.tickEveryMs);

    // The tests' way in: they read where things are, and play with real input events only.
    Object.assign(window, { poterin: { module: poterin, actuator, reader, stage, sounds: soundManager, celebration, language, grownUps, hand, glide } });
    // The keys play at once, without a click into the page first. A screen reader hands them
    // to the game too, rather than reading the page with its own arrows: the game has its own
    // keyboard, whose ring the focus follows. Named by the page's title, not by all it holds.
    Object.assign(window, { poterinRecord: { record, section: recordSection, store: recordStore } });
    room.setAttribute('role', 'application');
    room.setAttribute('aria-label', document.title);
    room.tabIndex = -1;
    room.focus({ preventScroll: true });
    document.body.dataset['ready'] = 'true';

    // Once the screen the game drew is out: the start screen's pictures come from their own files,
    // and the stars' pictures are fetched, so that they appear at once, not a frame or two late;
    // then the service worker keeps the whole site for offline play.
    await actuator.settled();
    actuator.leaveSheet();
    celebration.preload(stageFacts.pictures.map((picture) => picture.name));
    keepOffline();
}

start().catch((error) => {
    console.error(error);
    unsupported();
});
