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

// {width, height, background:"#rrggbb", celebrationMs, fadedOpacity, tickEveryMs, glideMs,
//  leastTargetPx, calmGlow:{colour:"#rrggbb", line, radius, blur},
//  celebrationClip:{left, top, width, height},
//  notations:{LANGUAGE:{divide, equals, remainder, remainderSpaced, remainderSaid, times, plus,
//             face}}, digit,
//  turn:{picture, size, context, words},
//  look:{softBacking:"#rrggbb", softBackingOpacity, softBackingPad, softBackingRadius,
//        badgeFill:"#rrggbb", badgeEdge:"#rrggbb", badgeEdgeWidth},
//  pictures:[{name, width, height, alpha}]}:
// the stage and every picture a control may name; the same for every game. tickEveryMs: how often
// the page calls poterin_tick(); glideMs: how long a fruit glides back; leastTargetPx: the least
// a press reaches, in CSS px; calmGlow: how the calm glow's ring is drawn, `line` wide with its
// corners `radius` along the middle of the line, blurred `blur` beyond it. fadedOpacity: how a
// fruit the keyboard lifted shows where it lay. celebrationClip: the answer row, where no star is
//  notations:{LANGUAGE:{divide, equals, remainder, remainderSpaced, remainderSaid, times, plus,
//             face}}, digit,
//  turn:{picture, size, context, words},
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
// large as its text in its style. `faces`: the first one the
// system has; `proportional` false for a face whose letters are all one width. Reading the form
// counts as reading the changes.
const char* poterin_form(void);

// What changed since the last poterin_form() or poterin_changes(), flat, by control index:
//   [[index, {left?, top?, width?, height?, visible?, enabled?, stacking?, picture?, caption?,
//             checked?, focused?}], ...]
// only the properties that changed.
const char* poterin_changes(void);

// The pointer, to the shared pointer rules (game/pointer.h): which control hears it, the drag,
// clicks, taps, the radio buttons' focus. op 0 press, 1 the second press of a double click,
// 2 move, 3 release, 4 cancel (the page lost the pointer: a dragged fruit stays where it is);
// button 0 left, 1 right, 2 middle (ignored for move and cancel). An unknown op or button is
// dropped. x and y may be any int: farther than game::kPointerLimit from the stage's origin they
// count as at that limit. `ms`: when, on the page's clock (the event's timeStamp), for presses
// and releases: a left press and release that moves no more than game::kTapSlopLogicalPx CSS px
// and is quicker than game::kTapMaxMs is a tap, which lifts a fruit or puts it down as Enter does.
void poterin_pointer(int op, int x, int y, int button, double ms);

// How many stage pixels one CSS pixel is (1 / the stage's scale), at the start and on every
// resize or zoom: the tap's slop and the least target a press reaches
// (game::kLeastTargetLogicalPx CSS px) follow from it. A scale that is no number or not above 0
// is dropped.
void poterin_set_pixel_scale(double stagePxPerCssPx);

// {left, top, width, height}: where a press reaches the control at `index` of poterin_form(), in
// stage pixels: its rectangle, a radio button's taking in its caption, grown round its middle to
// the least target; "{}" for an index that is none. For the page's tests.
const char* poterin_pressable(int index);

// Time passing, `ms` on the page's clock: the page calls it every poterin_stage().tickEveryMs for
// the whole visit. A switch scanning by itself steps the ring, and the answer's hold ends (the
// keys that would start a problem wait for the celebration's end). 1 when the ring or the lifted
// fruit moved: read poterin_focus() and poterin_changes() again.
int poterin_tick(double ms);

// The browser asks for less motion (prefers-reduced-motion: reduce), 1 or 0, at the start and
// whenever it changes.
void poterin_set_reduced_motion_asked(int asked);
// 1 while the page shows less motion: the browser asks for it or the settings say motion=reduced.
// Then poterin_sparks() has no stars and poterin_calm_glow() glows, poterin_glide() has no glide
// and the hand shows still; the page's own animations jump to their end.
int poterin_reduced_motion(void);

// The keys the game takes, each by its name (game::keyName: "Tab", "Enter", "1", "M", ...) with
// its number for poterin_key(): {"Tab":0, "Enter":1, ...}; the same for every game.
const char* poterin_keys(void);

// One key pressed, to the keyboard's rules (game/keyboard.h): the key by its number in
// poterin_keys(); shift and repeated (the key is held and the system repeats it) are 0 or 1.
// Returns 1 when the key was one of the game's, whatever it did: the page then keeps it from the
// browser (a Tab would leave the stage). Any other number returns 0. Read poterin_focus() after
// it. A key pressed with Ctrl, Alt or the system key held is not handed over at all
// (poterin_is_shortcut).
// `ms`: when, on the page's clock (the event's timeStamp): after the answer, the keys that would
// start a problem wait until its celebration has ended.
int poterin_key(int key, int shift, int repeated, double ms);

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
// focus() also tells childButton (true while the ring is on the button that shows who plays) and
// cell (the chooser's cell the ring is on, -1 for none); the ring's lines are then the page's to
// draw over the button or the chooser.

// The button that shows who plays shows (1) or not (0): the keyboard's ring stops on it.
void poterin_child_button(int shown);
// The chooser opened with `cells` cells and `chosen` chosen, by a press (by_pointer 1) or on
// the keys' word; or closed, however. While it is open the keys go through its cells.
void poterin_chooser_opened(int cells, int chosen, int by_pointer);
void poterin_chooser_closed(void);
// A press on the open chooser at `ms`: the cell chosen when the press is one switch scanning by
// itself (the chooser is then closed), else -1 and the press is the chooser's.
int poterin_chooser_switch(double ms);

// Everything the page draws that changed since the last read, after a pointer event, a key or a
// tick, in one text: {changes?, cues?, readings?, focus?, reducedMotion?}, each present only when
// it has something to tell. changes and cues as poterin_changes() and poterin_cues() give them,
// when not empty; readings as poterin_readings(0), when a reading or the notice changed; focus as
// poterin_focus(), when it differs from what this call told last; chooser?:{kind, cell}, what the
// keys asked of the chooser, once: "open" it, "choose" cell `cell` (0 is みんな), or "close" it;
// reducedMotion as poterin_reduced_motion() (true or false), when it changed since this call told
// it (the first call tells it). Reading it counts as reading the changes, the cues and the
// readings. A drag's step tells {changes:[[index, {left, top}]]} and nothing more.
const char* poterin_update(void);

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
// cue: FruitSnapped, PlateFilled, Answered, AnsweredWithRemainder, ProblemScattered, MuteToggled,
// FruitGlidesBack (a fruit let go over a placed fruit went back where its drag began:
// poterin_glide() draws its way there).
// sound: the sound to play (assets/sounds), only when there is one and the sound is not muted.
// row: with Answered and AnsweredWithRemainder, the finished problem for the child's record, a
// row's line (poterin_record_words) whose identity, ended_at and child are empty for the page to
// fill in.
// MuteToggled: the child switched the sound with the speaker picture; the page may remember
// poterin_muted() for the next visit and hand it back with poterin_set_muted().
const char* poterin_cues(void);

// How the input handed over from now on places fruit, for the child's record, said before each
// pointer event and key as the event says it: "mouse", "touch" or "keys" (a screen reader plays
// through the keys). While the ring scans by itself the keys and a press it takes are a switch's.
// Any other text is dropped.
void poterin_input_is(const char* input);

// What a screen reader hears, as the desktop's reader does (game/screen_reader.h):
//   {controls:[[index, {reading, shown, pressed?, name}], ...], notice?}
// controls: each control a reader finds whose reading changed since the last call, every one at
// the first; index as in poterin_form(). reading: "button" | "fruitIcon" | "muteSwitch" (a switch,
// `pressed` while the sound is off) | "choice" (a radio button) | "heading" | "text" | "fruit" |
// "plate" | "row" (the problem-and-answer row as one text) | "door" (the version line's button).
// shown: false for what a reader does not find now (a fruit on a plate, a plate not shown, an
// empty row). name, and notice, are phrases: {context?, text, args?:[phrase, ...]}, `text` in the
// page's language under `context` (as it stands without one), its %1, %2 … filled by `args`.
// notice: the answer's notice, present only when it changed, null once a new problem took it away.
// `everything` 1: every control a reader finds and the notice as they stand, for a test's
// comparison; what the next call of 0 tells is the same as without it.
const char* poterin_readings(int everything);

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

// With less motion, the celebration instead of the stars: a calm glow round each full plate,
// `ms` after the answer's cue as for poterin_sparks(), that brightens and fades and never moves:
//   [{left, top, width, height, strength}, ...]
// each a rounded ring drawn as poterin_stage().calmGlow says, its middle line on the rectangle,
// at opacity `strength` (0 … 1); [] with full motion, before the answer and once it is over.
const char* poterin_calm_glow(double ms);

// The fruit that glides back, `ms` after the page read its cue FruitGlidesBack:
//   {fruit, left, top}: the index in poterin_form() of the fruit and where its corner is drawn,
// quick at first and slowing as it arrives, for poterin_stage().glideMs; "{}" once it is where
// poterin_form() says it lies (at once with less motion). The fruit lies there already for the
// pointer: only its picture glides.
const char* poterin_glide(double ms);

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
// taking no pointer. `reducedMotion` 1, or poterin_reduced_motion(): the hand does not move but
// shows still, before and after.
const char* poterin_hand(double ms, int reducedMotion);

// For tests and the page's own checks:
//   {divisor, fruit, quotient, remainder, filled, currentPlate, placed, answered,
//    equation:"19 ÷ 5 ＝ 3 あまり 4", dragging, remainderMode, showEquation, muted, celebrating}
// divisor 0: no problem yet. filled: the places filled on the open plate, currentPlate: the open
// plate, placed: every fruit on a plate, dragging: the fruit being dragged or 0, equation: the
// row as written, shown or not. problems: how many problems have been scattered; played: the
// difficulty last played (0 easy, 1 normal, 2 hard, -1 none yet); holdingAnswer: the keys that
// would start a problem wait for the celebration's end.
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

// ---- the child's record (game/record.h), kept by the page in IndexedDB ----
//
// Rows pass between the page and the module as lines of tab-separated fields, the columns of
// poterin_record_words().columns in their order ("0123…cdef-17\t2026-12-15T10:04:05+09:00\t\t19\t
// 5\t3\t4\ton\thard\t12.5\t0\tmouse"), lines separated by "\n". Large texts go through the
// module's buffer: the page asks poterin_record_buffer(bytes) for room, writes the UTF-8 into
// HEAPU8 there and then calls the function that reads it, handing over the same count.

// {format, version, mostBytes, mostChildren, rowsAtOnce, everyone, privacy, columns:[{name,
// number}]}: the file's format and version, the largest file read, the most children, how many
// rows the grown-up's table shows before its button for more, the words for everyone
// and the privacy sentence (in the game's language, context "game"), and the columns, `number`
// true for those kept as numbers.
const char* poterin_record_words(void);

// Room for `bytes` bytes in the module, kept until the next call of poterin_record_buffer; 0 for
// a count it cannot give (below 0, or more than four times mostBytes).
char* poterin_record_buffer(double bytes);

// The device's id made from the buffer's first 16 bytes, which the page fills at random.
const char* poterin_record_device_id(void);
// A problem's identity: the device's id and its counter, from 1.
const char* poterin_record_problem_id(const char* deviceId, double counter);

// The first fault of the one row in the buffer's `bytes`, {fault?:{reason, where, number, field}}:
// reason and where (the pattern of the fault's place, "%1 問目", "" for none) in the game's
// language for the page to translate under the context "game", number the problem's, child's or
// line's number for where's %1, field the column at fault.
const char* poterin_record_check(double bytes);

// An imported file, `bytes` of the buffer, read whole and kept for the two calls below:
// {fault?, children, problems, ids:[…]}, the counts of its children and problems and its
// problems' identities, for the page to ask its store which it holds. A file over mostBytes is
// refused by its size alone: the page may hand over the size with no buffer.
const char* poterin_record_read(double bytes);
// The fault of the last read or plan as the grown-up reads it, with its `where` and `reason` as
// the page translated them: "3 問目 n: 範囲の外です"; "" for none.
const char* poterin_record_fault(const char* where, const char* reason);
// What the file read last adds to the store, the buffer's `bytes` holding the store's children as
// lines "name\tpicture", an empty line, then the identities among the file's that the store holds:
// {fault?, children:[{name, picture}], rows:"lines", known}: the children and rows to add, in one
// transaction, and how many of the file's problems the store held; a fault adds nothing.
const char* poterin_record_plan(double bytes);

// The grown-up's view of `child` ("" for everyone) from that child's rows in the buffer's
// `bytes`, on the local day `today` ("2026-12-15"): {fault?, order:[index, …], today:[{divisor,
// problems, medianSeconds}, …], all:[…]}: the rows' indices newest first and, per divisor 3 … 9,
// how many problems and their median seconds today and of all time.
const char* poterin_record_view(double bytes, const char* child, const char* today);

// The moment `utcSeconds` since 1970 as a row's ended_at, in local time `offsetMinutes` east of
// UTC: "2026-12-15T10:04:05+09:00".
const char* poterin_record_ended_at(double utcSeconds, int offsetMinutes);

// A child's figures of all time from the summary the page keeps beside the rows, in the buffer's
// `bytes`: lines "divisor\ttenths\tcount" (how many problems of that divisor took that many tenths
// of a second): [{divisor, problems, medianSeconds}, …] for 3 … 9, as poterin_record_view's;
// {fault} for a line that is none.
const char* poterin_record_figures(double bytes);

// The child's chooser on the start screen with `count` cells, みんな first, then the children
// (game/record_view.h), in stage pixels, each rectangle {left, top, width, height}:
// {button, buttonPicture, buttonName, panel, cells:[{cell, picture, name}]}: the button that shows
// who plays, its picture and name, the chooser's panel and each cell with its picture and name.
const char* poterin_record_chooser(int count);

// みんな's face on the chooser for children of these pictures, one a line in the record's order:
// the pictures drawn side by side in a place `width` × `height`, web::recordEveryone.
const char* poterin_record_everyone(const char* pictures, double width, double height);

// The record's part of the grown-up's page: {context, pictures:[name, …], mostNameLetters,
// whoPlays, columns:[heading, …], words:{heading, children, addChild, …, everyone, privacy}}: the
// pictures a child may take, the table's column headings in order and the words, in the game's
// language for the page to translate under `context`.
const char* poterin_record_page(void);

// {fault?}: the first fault of a child of that name and picture (one of
// poterin_record_page().pictures) on its own: an empty or too long name, a picture that is none.
const char* poterin_record_check_child(const char* name, const char* picture);

// The table's cells for rows: the buffer's `bytes` hold the page's translations of the record's
// words as lines "text\ttranslated", an empty line, then the rows' lines; written in the school's
// notation of `language`: [[when, problem, seconds, misses, input, difficulty], …]; {fault} for a
// line that is no row.
const char* poterin_record_cells(double bytes, const char* language);

// The bar chart of figures, the buffer's `bytes` holding lines "divisor\tproblems\tmedianSeconds"
// as poterin_record_view gives them: {bars:[{divisor, problems, seconds}], problemsTop,
// secondsTop}, each bar's height a share 0 … 1 of its top, a top 0 when there are no problems.
const char* poterin_record_chart(double bytes);

// The rows in the buffer's `bytes` as CSV, a row of no child naming `everyone`; "" when a line is
// no row.
const char* poterin_record_csv(double bytes, const char* everyone);
// The record as JSON from the buffer's `bytes`: the children's lines, an empty line, the rows'
// lines; "" when a line is neither.
const char* poterin_record_json(double bytes);

#ifdef __cplusplus
}
#endif
