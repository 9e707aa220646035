// SPDX-License-Identifier: GPL-3.0-or-later
// The screen as a screen reader or a switch device finds it, for every front end: which controls
// are read and as what, how full each shown plate is, which fruit are still free to share, the
// equation row as its words, and a free fruit put on the open plate in one step. The words a child
// hears are the front end's, in the child's language; the facts behind them are here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form.h"
#include "game.h"
#include "text.h"
#include "window_interface.h"

namespace game {

enum class Reading {
    None,          // read as part of another control, or nothing to read (a blank face)
    Button,        // a face or an equation picture, named by its picture
    FruitIcon,     // a fruit picture of the icon row, named by its fruit
    MuteSwitch,    // the speaker: a switch that is on while the sound is off
    Choice,        // a radio button, named by the caption of its label (captionOf)
    Heading,       // the remainder choice's heading, named by its caption
    Text,          // a line of text, read as it stands
    Fruit,         // a fruit to share, named by its picture and number while it is free
    Plate,         // a plate, named by its number and how many of its places hold fruit
    EquationRow,   // Label2 stands for the whole problem-and-answer row, read as one text
    GrownUpsDoor,  // the version line: a button named kGrownUpsOpenHint, whose action opens the
                   // grown-up's page at once (a screen reader's press is no child's stray click)
};

// The words a reader hears that no control shows, filed under the context "Accessibility"; each
// front end fills %1, %2 … in its own language after translating.
inline constexpr TextInContext kMuteSwitchName = GAME_TEXT_IN("Accessibility", "おとを けす");
// A free fruit: its picture's word and its number ("りんご 3").
inline constexpr TextInContext kFruitName = GAME_TEXT_IN("Accessibility", "%1 %2");
// A plate: its number, the places that hold fruit and its places ("さら 2: 3 / 5"); once full,
// what the full plates hold so far, as its badge shows.
inline constexpr TextInContext kPlateName = GAME_TEXT_IN("Accessibility", "さら %1: %2 / %3");
inline constexpr TextInContext kFullPlateName =
    GAME_TEXT_IN("Accessibility", "さら %1: %2 / %3（%4）");
// The answer's notice: the whole equation, then the check under it while the row shows.
inline constexpr TextInContext kAnswerNotice = GAME_TEXT_IN("Accessibility", "こたえ: %1");
inline constexpr TextInContext kAnswerNoticeWithCheck =
    GAME_TEXT_IN("Accessibility", "%1。たしかめ: %2");
// A free fruit's one action: onto the open plate.
inline constexpr TextInContext kPlaceAction = GAME_TEXT_IN("Accessibility", "さらに のせる");

// What a reader calls a picture that takes a click and shows no words (a difficulty, a fruit of
// the icon row, a fruit's picture in its name).
struct PictureWord {
    std::string_view picture;
    TextInContext word;
};
inline constexpr PictureWord kPictureWords[] = {
    {"easy", GAME_TEXT_IN("Accessibility", "かんたん")},
    {"normal", GAME_TEXT_IN("Accessibility", "ふつう")},
    {"hard", GAME_TEXT_IN("Accessibility", "むずかしい")},
    {"apple", GAME_TEXT_IN("Accessibility", "りんご")},
    {"doughnut", GAME_TEXT_IN("Accessibility", "ドーナツ")},
    {"parfait", GAME_TEXT_IN("Accessibility", "パフェ")},
    {"pastry", GAME_TEXT_IN("Accessibility", "エクレア")},
    {"persimmon", GAME_TEXT_IN("Accessibility", "かき")},
    {"riceball", GAME_TEXT_IN("Accessibility", "おにぎり")},
    {"sandwich", GAME_TEXT_IN("Accessibility", "サンドイッチ")},
    {"strawberry", GAME_TEXT_IN("Accessibility", "いちご")},
};

// How a control of the form table is read.
Reading readingOf(const FormRow& row);

// The label whose caption names a radio button ("Label12" for RadioButton1), or empty.
std::string_view captionOf(std::string_view radioName);

struct PlateFill {
    int number = 0;  // 1 … the plate count, as the game counts plates
    int filled = 0;  // places with a fruit standing on them
    int places = 0;  // the divisor
    // Once the plate is full, the fruit of it and the plates before it together, as its badge
    // shows (sharing.h); 0 before.
    int total = 0;
    bool operator==(const PlateFill&) const = default;
};

// The plate of the current problem that `picture` shows, while it is shown; nullopt for a hidden
// plate or a picture that is no plate of the current problem.
std::optional<PlateFill> plateFill(const Game& game, const Control& picture);

// A fruit of the problem that lies on no plate yet: shown and not locked.
bool isFree(const Game& game, int fruit);

// The problem-and-answer row as words, left to right: the two digit labels of N make one word
// ("19", "÷", "5", "＝", "3", "あまり", "4"). `shownOnly` leaves out what the row hides, as a child
// sees it; otherwise the row is read as the game wrote it.
std::vector<std::string> equationWords(Window& window, bool shownOnly);

// The same words as one text, a space between each two: "19 ÷ 5 ＝ 3 あまり 4".
std::string equationText(Window& window, bool shownOnly);

// Puts a free fruit on the first free place of the open plate, as a drag there would: pressed,
// moved there once and let go, so the judge, the count and the answer go as for a drag. False,
// and nothing happens, when the fruit is not free or the open plate has no free place.
bool placeOnOpenPlate(Game& game, int fruit);

}  // namespace game
