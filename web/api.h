// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly module's interface, plain C for the page's JavaScript: the page hands over the
// pointer and draws what the module says; every rule runs in here. Built as poterin.mjs with
// poterin.wasm: `const module = await createPoterin();` then `module._poterin_start(seed)` or
// `module.cwrap(...)`, and `module.UTF8ToString(pointer)` to read a string.
//
// Strings returned are UTF-8 JSON owned by the module, valid until the next call of any of these
// functions. Coordinates are stage pixels: the stage is the window's client area as the game was
// laid out, poterin_stage().width × height, the origin top left; the page scales it as it likes
// and hands the pointer back in the same pixels.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// A new game over an in-module window built from the form table, started as the desktop starts it
// (FormCreate). The seed stands for the whole game: the same seed and the same pointer give the
// same scatters and problems, in the browser and on the desktop. Everything else called before
// the first start answers as for an empty game: "[]", "{}" or 0.
void poterin_start(double seed);

// {width, height, background:"#rrggbb", celebrationMs, fadedOpacity,
//  celebrationClip:{left, top, width, height},
//  notations:{LANGUAGE:{divide, equals, remainder, remainderSpaced, remainderSaid, times, plus,
//             face}}, digit,
//  look:{softBacking:"#rrggbb", softBackingOpacity, softBackingPad, softBackingRadius,
//        badgeFill:"#rrggbb", badgeEdge:"#rrggbb", badgeEdgeWidth},
//  pictures:[{name, width, height, alpha}]}:
// the stage and every picture a control may name; the same for every game. fadedOpacity: how a
// fruit the keyboard lifted shows where it lay. celebrationClip: the answer row, where no star is
// drawn; notations: how each language's school writes the answer row and the check, by the
// language's tag, with what a screen reader says for the remainder's sign (remainderSaid: 余 for
// "……") and the face its letters are drawn in before a text style's own ("" for none),
// and digit: the digit whose width stands for every digit's, for
// poterin_set_answer_words(). look: what the labels' backings look like (poterin_form's backing):
// "soft" a patch of softBacking at softBackingOpacity round the text, softBackingPad wider on
// every side, its corners softBackingRadius; "badge" a disc of badgeFill filling the control's
// box, its edge badgeEdgeWidth of badgeEdge inside the box, the text in its middle.
const char* poterin_stage(void);

// Every control in table order, lowest in the stacking first:
//   [{name, kind:"picture"|"label"|"radio", layer:"play"|"overFruit"|"window", left, top, width,
//     height, visible, enabled, stacking, picture, stretched, caption, checked, focused, toolTip,
//     fruit, backing:"none"|"soft"|"badge", style:{px, faces:[...], color:"#rrggbb",
//     proportional, words}}, ...]
// `words`: the style draws words, and a language's face (poterin_stage().notations) goes before
// its faces, else after them.
// A control's index in this list is how poterin_changes() names it. `stacking`: higher lies over
// lower, and it may grow large (a whole number below 2^53). `picture`: a name of
// poterin_stage().pictures, "" for none; drawn at its own size unless `stretched`. `backing`: what
// a label has behind its text (poterin_stage().look); a badge's width and height are its disc's.
// `fruit`: 1 … 64 for a fruit the child drags, else 0. A label's width and height are 0: it is as
// large as its text in its style. `faces`: the first one the system has; `proportional` false for a
// face whose letters are all one width. Reading the form counts as reading the changes.
const char* poterin_form(void);

// What changed since the last poterin_form() or poterin_changes(), flat, by control index:
//   [[index, {left?, top?, width?, height?, visible?, enabled?, stacking?, picture?, caption?,
//             checked?, focused?}], ...]
// only the properties that changed.
const char* poterin_changes(void);

// The pointer, to the shared pointer rules (game/pointer.h): which control hears it, the drag,
// clicks, the radio buttons' focus. op 0 press, 1 the second press of a double click, 2 move,
// 3 release, 4 cancel (the page lost the pointer: a dragged fruit stays where it is); button
// 0 left, 1 right, 2 middle (ignored for move and cancel). An unknown op or button is dropped.
// x and y may be any int: farther than game::kPointerLimit from the stage's origin they count as
// at that limit.
void poterin_pointer(int op, int x, int y, int button);

// The keys the game takes, each by its name (game::keyName: "Tab", "Enter", "1", "M", ...) with
// its number for poterin_key(): {"Tab":0, "Enter":1, ...}; the same for every game.
const char* poterin_keys(void);

// One key pressed, to the keyboard's rules (game/keyboard.h): the key by its number in
// poterin_keys(); shift and repeated (the key is held and the system repeats it) are 0 or 1.
// Returns 1 when the key was one of the game's, whatever it did: the page then keeps it from the
// browser (a Tab would leave the stage). Any other number returns 0. Read poterin_focus() after
// it. A key pressed with Ctrl, Alt or the system key held is not handed over at all
// (poterin_is_shortcut).
int poterin_key(int key, int shift, int repeated);

// 1 when a key pressed with these held (each 0 or 1) is the browser's or the system's shortcut
// and not the game's key, whatever the key: Ctrl, Alt or the system key (Meta).
int poterin_is_shortcut(int control, int alt, int meta);

// What the keyboard shows, after the last key or pointer press, in stage pixels:
//   {ring, ringLines:[{left, top, width, height, radius, line, colour:"#rrggbb"}, ...],
//    ringBounds?:{left, top, width, height}, lifted,
//    lift?:{left, top, width, height}, shadow?:{left, top, width, height, x, y, radius, alpha}}
// ring: the index in poterin_form() of the control the ring goes round, -1 while it is hidden (a
// pointer press hides it until the next key). ringLines: the ring's lines in the order drawn,
// each a rounded rectangle's outline `line` wide, centred on its rectangle, its corners `radius`
// along the middle of the line; a radio button's ring takes in its caption at the width given
// by poterin_label_width(). ringBounds: all the ring touches. lifted: the index of the fruit the
// keyboard holds, -1 for none; it still lies where it was until it is put down, and is drawn at
// `lift` over its shadow: `shadow` an ellipse filled with black, `alpha` (0 … 1) at (x, y) from
// the ellipse's corner and fading evenly to clear `radius` away.
const char* poterin_focus(void);

// How wide the page draws the caption of the label at `index` of poterin_form(), as its font
// measures it, in stage pixels: the ring round a radio button takes in its caption at this width,
// and a label whose text would reach past the stage's edge moves left to keep it 2 pixels inside,
// a change the next poterin_changes() reports. An index that is no control's is dropped.
void poterin_label_width(int index, double width);

// How the school of the page's language writes the answer row, for the next problems: the
// division sign ("÷", ":"), what stands between the problem and the quotient ("＝") and between
// the quotient and the remainder ("あまり", "……"), whether the remainder's sign has a gap either
// side, and the check's signs under the answer ("×", "＋"), UTF-8, as poterin_stage().notations
// gives them; and how wide the page's answer-row font draws a digit and each of the row's words,
// in stage pixels, by which the game places them.
void poterin_set_answer_words(const char* divide, const char* equals, const char* remainder,
                              int remainderSpaced, const char* times, const char* plus,
                              int digitWidth, int equalsWidth, int remainderWidth);

// The cues since the last read, in order:
//   [{"cue":"FruitSnapped","sound":"snap"}, {"cue":"ProblemScattered"}, ...]
// cue: FruitSnapped, PlateFilled, Answered, AnsweredWithRemainder, ProblemScattered, MuteToggled.
// sound: the sound to play (assets/sounds), only when there is one and the sound is not muted.
// MuteToggled: the child switched the sound with the speaker picture; the page may remember
// poterin_muted() for the next visit and hand it back with poterin_set_muted().
const char* poterin_cues(void);

// The choice remembered from the last visit: the speaker picture shows it, no cue.
void poterin_set_muted(int muted);
int poterin_muted(void);

// The celebration at `ms` after it began: [] when there is none or it is over,
//   [{picture:"star"|"sparkle", x, y, size, angle, alpha}, ...]
// x, y: the picture's centre in stage pixels; size: a share of the picture's own size; angle:
// degrees clockwise; alpha: 0 … 1. Drawn over every fruit and under the equation row.
// It begins with the cue Answered or AnsweredWithRemainder (time 0 is when the page reads that
// cue) and ends by itself poterin_stage().celebrationMs later, or at once with ProblemScattered.
const char* poterin_sparks(double ms);

// The glow at the answer, `ms` after its cue as for poterin_sparks():
//   {colour:"#rrggbb", parts:[{strokes:[{line, alpha}], rings:[{left, top, width, height,
//    radius}], ovals:[{left, top, width, height}]}, ...]}
// parts: first the quotient's digit with the full plates, then the remainder's digit with the
// fruit left over, each only while it glows; none when nothing does. Each ring (round a digit, a
// rounded rectangle with corners `radius`) and each oval (round a plate or a fruit's body) is
// drawn once with every stroke in order, `line` wide at `alpha` (0 … 1) of `colour`, centred on
// its outline. Drawn under the stars, not cut by the answer row; it moves nothing.
const char* poterin_glow(double ms);

// ---- the hand that shows how to play, `ms` on the page's clock (performance.now()) ----

// A problem is on the screen: the page read the cue ProblemScattered. `firstOfDevice` 1 when this
// browser has never shown a problem before (the page keeps that with the mute).
void poterin_hand_problem(double ms, int firstOfDevice);
// The child pressed, moved the pointer with a button held, turned the wheel or pressed a key: a
// hand on the screen goes at once, and the next shows only after a while without any.
void poterin_hand_acted(double ms);
// {active, shown?:{opacity, fruit:{left, top, width, height, picture}, hand:{left, top, width,
//  height, picture}}}: active while the page should ask again each frame (a hand shows, or will
// without a move); shown while one does: the picture of the fruit it carries and the hand's
// picture, each drawn stretched over its rectangle at `opacity` (0 … 1), over everything and
// taking no pointer. `reducedMotion` 1: the hand does not move but shows still, before and after.
const char* poterin_hand(double ms, int reducedMotion);

// For tests and the page's own checks:
//   {divisor, fruit, quotient, remainder, filled, currentPlate, placed, answered,
//    equation:"19 ÷ 5 ＝ 3 あまり 4", dragging, remainderMode, showEquation, muted, celebrating}
// divisor 0: no problem yet. filled: the places filled on the open plate, currentPlate: the open
// plate, placed: every fruit on a plate, dragging: the fruit being dragged or 0, equation: the
// row as written, shown or not.
const char* poterin_state(void);

// ---- the grown-up's settings (game/settings.h) ----

// The settings the browser keeps (`stored`, a query such as "divisors=3,4&lock=1", "" for none)
// with the page's own address's query (`link`, location.search) over them: a link's values win
// while its page is open, and other parameters of it (seed) are passed over. Applied to the game:
// the child's controls follow at once, the draws from the next problem. A bad value is replaced
// by its default. Answers
//   {settings:{divisors:"3,4", quotients:"1-9", remainders:"choose", ...}, problems:[{key, value,
//    fault:"Unknown"|"Empty"|"TooLong"|"Malformed"|"OutOfRange"|"Contradictory", reason}],
//    query, stored}
// settings: every key's value as the settings hold it; problems: each value not taken, its
// reason in the game's own language (translated by the page under the context "game"); query:
// the class link's query of the settings played ("" for the defaults); stored: the query the page
// keeps for the next visit. Before the first start: "{}".
const char* poterin_start_settings(const char* link, const char* stored);

// A change on the grown-up's page, one key's value as poterin_start_settings reads it, into the
// settings played and those kept alike; a bad value changes neither and joins the problems.
// Answers as poterin_start_settings does.
const char* poterin_change_setting(const char* key, const char* value);

// The settings as they stand, in poterin_start_settings' form.
const char* poterin_settings(void);

// The line the page shows for the problem at `index` of poterin_settings().problems, with its
// reason as the page translated it, UTF-8: "quotients=9-1: …"; "" for no such problem.
const char* poterin_problem_line(int index, const char* reason);

// The grown-up's page as the page builds it, row by row below the title and the privacy line:
//   {context, door, holdMs, divisors:[3, …], quotients:[1, …], words:{title, privacy, openHint,
//    close, from, to, languageSystem, appliesNext, link, copy, copied, ignored},
//    rows:[{key, control:"divisors"|"range"|"choice"|"toggle"|"language", label, accepted,
//           choices:[{value, label}]}]}
// Words and labels in the game's own language, for the page to translate under `context`. door:
// the index in poterin_form() of the version line, the control that opens the page. A toggle's
// value is "1" checked and "0" not; a range's "from-to"; the divisors' a list with commas.
const char* poterin_grown_ups_page(void);

// The door to the grown-up's page, `ms` on the page's own clock (performance.now()): a press of
// the pointer or Enter or Space held on the version line poterin_grown_ups_page().holdMs long.
// A left press of the pointer at a stage point: 1 when it fell on the version line, and then the
// press, its moves and its release are the door's and go to nobody else (not poterin_pointer).
int poterin_door_press(int x, int y, double ms);
// The pointer moved while the door holds it: off the version line, the hold ends.
void poterin_door_move(int x, int y);
// The pointer or the key let go, or the page lost its input: the hold ends, opened or not.
void poterin_door_release(void);
// A key by its number in poterin_keys(), before poterin_key(): 1 when it is Enter or Space and
// the keyboard's ring is on the version line, where it holds the door (a repeat goes on holding)
// and goes to nobody else; 0 for any other key, which the page hands to poterin_key().
int poterin_door_key(int key, int repeated, double ms);
// Time passed: 1 once, when the hold has lasted long enough and the page should open. The page
// ticks while poterin_door() has a progress.
int poterin_door_tick(double ms);
// {progress?, ring:{x, y, radius, line, colour:"#rrggbb"}}: how far the hold has come at `ms`,
// 0 … 1, absent while nothing is held; and the counting ring's circle in stage pixels, its line
// `line` wide, which fills clockwise from the top as the hold goes on.
const char* poterin_door(double ms);

#ifdef __cplusplus
}
#endif
