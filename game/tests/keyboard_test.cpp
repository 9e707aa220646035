// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's rules on the plain window: where the Tab key and the arrows take the ring, how
// Enter picks a fruit up and puts it down through the pointer so that the judge places it, Escape,
// a fruit left over after the answer, the shortcuts, and the keys that must do nothing.
#include "keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "game_on_model_window.h"
#include "look.h"
#include "record_view.h"
#include "testing/input_event.h"
#include "testing/invariants.h"

namespace game::testing {
namespace {

// Where the fixture lays the six fruit of its ÷3 problem: two rows of three, fruit 4 nearest the
// window's corner.
//      x=100  x=300  x=500
//  y=20   4      2      6
//  y=200  1      3      5
constexpr Point kLaidOut[] = {{},        {100, 200}, {300, 20}, {300, 200},
                              {100, 20}, {500, 200}, {500, 20}};

class KeyboardOnModelWindow : public ::testing::Test {
protected:
    KeyboardOnModelWindow() { checker.watch(keyboard, pointer); }

    // ÷3 with `fruitCount` fruit; the first six are laid out as above, the rest lie further right,
    // farthest from the corner.
    void startProblem(int fruitCount = 6) {
        t.startProblem(3, fruitCount);
        for (int n = 1; n <= fruitCount; ++n) {
            const Point at = n <= 6 ? kLaidOut[n] : Point{600 + 100 * (n - 6), 240};
            t.fruit(n).setLeft(at.x);
            t.fruit(n).setTop(at.y);
        }
    }

    // Keys written as "Tab S-Tab Enter Space Esc Left S-Right Up Down 1 2 3 E R M"; returns what
    // the ring is on after each, by control name, "-" while it is hidden.
    std::string keys(const std::string& written) {
        std::istringstream in(written);
        std::string word;
        std::string seen;
        while (in >> word) {
            const bool shift = word.starts_with("S-");
            if (shift) word.erase(0, 2);
            std::optional<Key> key;
            if (word == "Esc") key = Key::Escape;
            for (int k = 0; !key && keyOfNumber(k); ++k) {
                if (word == keyName(*keyOfNumber(k))) key = keyOfNumber(k);
            }
            if (!key) {
                ADD_FAILURE() << "no key " << word;
                continue;
            }
            keyboard.press(*key, shift);
            const auto broken = checker.check(pointer.held(PointerButton::Left));
            EXPECT_EQ(broken, std::nullopt) << "after " << word;
            if (!seen.empty()) seen += ' ';
            seen += ringName();
        }
        return seen;
    }

    std::string ringName() {
        const Control* ring = keyboard.ring();
        if (ring == nullptr) return "-";
        for (const auto& control : t.window.controls()) {
            if (control.get() == ring) return control->name();
        }
        if (ring == &keyboard.childButton()) return "Child";
        if (keyboard.ringCell() >= 0) return "Cell" + std::to_string(keyboard.ringCell());
        return "?";
    }

    // A click with the mouse, as a front end hands it over.
    void click(int x, int y) {
        keyboard.pointerUsed();
        pointer.press(x, y, PointerButton::Left);
        pointer.release(x, y, PointerButton::Left);
    }

    Point cornerOfPlace(int slot) {
        const Point point = t.slotPoint(t.game.CurrentPlate, slot);
        return {point.x, point.y - Game::kPlaceOffset};
    }

    GameOnModelWindow t;
    Pointer pointer{t.game, t.window};
    Keyboard keyboard{t.game, t.window, pointer};
    InvariantChecker checker{t.game, t.window};
};

// ---- where the ring goes ----

struct RingCase {
    const char* name;
    bool problem;      // a ÷3 problem of six fruit is on, laid out as above
    const char* keys;  // as `keys` reads them
    const char* ring;  // what the ring is on after each key
};

void PrintTo(const RingCase& c, std::ostream* out) { *out << c.name; }

class TheRing : public KeyboardOnModelWindow, public ::testing::WithParamInterface<RingCase> {};

TEST_P(TheRing, GoesWhereTheKeysTakeIt) {
    if (GetParam().problem) startProblem();
    EXPECT_EQ(keys(GetParam().keys), GetParam().ring);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TheRing,
    ::testing::Values(
        RingCase{"Tab before the first problem passes every control and the icons, then wraps",
                 false, "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab",
                 "Image72 Image73 Image74 Image77 Image79 RadioButton1 RadioButton2 Speaker "
                 "Image75 Image68 Image67 Image66 Image69 Image70 Image65 Image71 Label14 Image72"},
        RingCase{"Shift+Tab goes the other way round, from the version line", false,
                 "S-Tab S-Tab Tab", "Label14 Image71 Label14"},
        RingCase{"a new problem's first key starts from the fruit nearest the top left", true,
                 "Down", "Image1"},
        RingCase{"during a problem Tab leaves the fruit, skips the hidden icons and comes back",
                 true, "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab",
                 "Image72 Image73 Image74 Image77 Image79 RadioButton1 RadioButton2 Speaker "
                 "Label14 Image4"},
        RingCase{"Shift+Tab from the fruit goes to the version line, then the speaker", true,
                 "S-Tab S-Tab S-Tab S-Tab", "Label14 Speaker RadioButton2 RadioButton1"},
        RingCase{"the arrows go to the nearest free fruit that way and stop at the last", true,
                 "Right Right Right Down Left Left Up Up",
                 "Image2 Image6 Image6 Image5 Image3 "
                 "Image1 Image4 Image4"},
        RingCase{"the arrows move among the controls too", false, "Tab Down Down Up Up Up",
                 "Image72 Image73 Image74 Image73 Image72 Image72"},
        RingCase{"Escape with nothing lifted leaves the ring", true, "Right Esc", "Image2 Image2"},
        RingCase{"M switches the sound without showing the ring", false, "M", "-"}));

TEST_F(KeyboardOnModelWindow, ARadioButtonWithTheRingHasTheFocusAndTheArrowsMoveTheChoice) {
    keys("Tab Tab Tab Tab Tab Tab");
    EXPECT_EQ(ringName(), "RadioButton1");
    EXPECT_TRUE(t.window["RadioButton1"].focused());
    EXPECT_EQ(t.game.CheckBox2, cbUnchecked);

    EXPECT_EQ(keys("Down"), "RadioButton2");
    EXPECT_TRUE(t.window["RadioButton2"].checked());
    EXPECT_FALSE(t.window["RadioButton1"].checked());
    EXPECT_TRUE(t.window["RadioButton2"].focused());
    EXPECT_EQ(t.game.CheckBox2, cbChecked);

    EXPECT_EQ(keys("Tab"), "Speaker");
    EXPECT_FALSE(t.window["RadioButton2"].focused());
    EXPECT_EQ(keys("S-Tab Space"), "RadioButton2 RadioButton2");
    EXPECT_TRUE(t.window["RadioButton2"].checked());
}

TEST_F(KeyboardOnModelWindow, ARadioButtonClickedWithTheMouseTakesTheRingAtTheNextKey) {
    click(1199 + 8, 210 + 8);
    EXPECT_EQ(ringName(), "-");
    EXPECT_EQ(keys("Up"), "RadioButton1");
    EXPECT_EQ(t.game.CheckBox2, cbUnchecked);
}

// ---- picking up and putting down ----

TEST_F(KeyboardOnModelWindow, EnterLiftsTheFruitOverTheFirstFreePlaceAndPutsItDownThere) {
    startProblem();
    const Point lay = t.corner(4);
    keys("Enter");
    EXPECT_EQ(keyboard.lifted(), (Keyboard::Lift{4, cornerOfPlace(1).x, cornerOfPlace(1).y}));
    EXPECT_EQ(ringName(), "Image4");
    // Lifted, not yet moved: the rules see it where it lay until it is put down.
    EXPECT_EQ(t.corner(4), lay);
    EXPECT_EQ(t.game.BerryState[4].Locked, 0);

    // The ring goes on to the free fruit now nearest the corner.
    EXPECT_EQ(keys("Enter"), "Image1");
    EXPECT_EQ(t.plateString(1), "x..");
    EXPECT_EQ(t.corner(4), cornerOfPlace(1));
    EXPECT_EQ(t.game.BerryState[4].Locked, 1);
    EXPECT_EQ(keyboard.lifted().fruit, 0);
    EXPECT_EQ(t.cues.heard, (std::vector<Cue>{Cue::ProblemScattered, Cue::FruitSnapped}));
}

struct PlaceCase {
    const char* name;
    const char* keys;
    const char* plate;  // the open plate after the keys
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class TheLiftedFruit : public KeyboardOnModelWindow,
                       public ::testing::WithParamInterface<PlaceCase> {};

// The ÷3 plate's places, as the picture draws them:   1
//                                                   2
//                                                      3
TEST_P(TheLiftedFruit, MovesAmongTheFreePlacesAndTheJudgePlacesIt) {
    startProblem();
    keys(GetParam().keys);
    EXPECT_EQ(t.plateString(1), GetParam().plate);
    EXPECT_EQ(keyboard.lifted().fruit, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TheLiftedFruit,
    ::testing::Values(
        PlaceCase{"down from the first place to the third", "Enter Down Enter", "..x"},
        PlaceCase{"left from the first to the second", "Enter Left Enter", ".x."},
        PlaceCase{"down and back up", "Enter Down Up Enter", "x.."},
        PlaceCase{"no further than the last place that way", "Enter Down Down Enter", "..x"},
        PlaceCase{"Space as Enter", "Space Space", "x.."},
        PlaceCase{"past a taken place to the next free one", "Enter Enter Enter Up Enter", "xx."},
        PlaceCase{"put back with Escape", "Enter Down Esc", "..."},
        PlaceCase{"put back when the ring leaves with Tab", "Enter Tab", "..."},
        PlaceCase{"down to the one free place, more aside than below",
                  "Enter Down Enter Enter Down Enter", ".xx"}));

TEST_F(KeyboardOnModelWindow, EscapePutsTheFruitBackWhereItLayAndKeepsTheRingOnIt) {
    startProblem();
    const Point lay = t.corner(2);
    EXPECT_EQ(keys("Right Enter Down Esc"), "Image2 Image2 Image2 Image2");
    EXPECT_EQ(t.corner(2), lay);
    EXPECT_EQ(keyboard.lifted().fruit, 0);
    EXPECT_EQ(t.game.BerryState[2].Locked, 0);
}

TEST_F(KeyboardOnModelWindow, SixFruitSharedByThreeTakeTwelvePresses) {
    startProblem();
    keys("Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter");
    EXPECT_EQ(t.label(7).caption(), "");
    keys("Enter");
    EXPECT_EQ(t.label(7).caption(), "＝");
    EXPECT_EQ(t.label(8).caption(), "2");
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(t.game.BerryState[n].Locked, 1) << "fruit " << n;
    // Nothing is left to share: the ring waits on the first difficulty.
    EXPECT_EQ(ringName(), "Image72");
}

TEST_F(KeyboardOnModelWindow, AFruitLeftOverAfterTheAnswerMovesByTwentyPixelsOrEightyWithShift) {
    startProblem(7);
    keys("Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter");
    ASSERT_EQ(t.label(7).caption(), "＝");
    ASSERT_EQ(ringName(), "Image7");
    const Point lay = t.corner(7);

    keys("Enter");
    EXPECT_EQ(keyboard.lifted(), (Keyboard::Lift{7, lay.x, lay.y}));
    keys("Right Right S-Down Left");
    EXPECT_EQ(keyboard.lifted(), (Keyboard::Lift{7, lay.x + 20, lay.y + 80}));
    keys("Enter");
    EXPECT_EQ(t.corner(7), (Point{lay.x + 20, lay.y + 80}));
    EXPECT_EQ(t.game.BerryState[7].Locked, 0);

    // The window's edge stops it.
    keys(
        "Enter S-Left S-Left S-Left S-Left S-Left S-Left S-Left S-Left S-Left S-Left S-Up S-Up "
        "S-Up S-Up");
    EXPECT_EQ(keyboard.lifted(), (Keyboard::Lift{7, 0, 0}));
    keys("Esc");
    EXPECT_EQ(t.corner(7), (Point{lay.x + 20, lay.y + 80}));
}

// ---- keys and the mouse ----

TEST_F(KeyboardOnModelWindow, KeysDuringAMouseDragLeaveTheDraggedFruitAlone) {
    startProblem();
    keyboard.pointerUsed();
    pointer.press(300 + 40, 20 + 40, PointerButton::Left);
    ASSERT_EQ(t.game.DragIndex, 2);
    keys("Enter Right Enter Tab Esc 1 E R");
    EXPECT_EQ(t.game.Dragging, 1);
    EXPECT_EQ(t.game.DragIndex, 2);
    EXPECT_EQ(t.game.kosuu, 6);
    EXPECT_EQ(t.game.ShowEquation, 0);
    EXPECT_EQ(t.game.CheckBox2, cbUnchecked);
    EXPECT_EQ(t.plateString(1), "...");
    EXPECT_EQ(keyboard.lifted().fruit, 0);
    // The sound still switches.
    keys("M");
    EXPECT_TRUE(t.game.muted);

    pointer.move(400, 100);
    pointer.release(400, 100, PointerButton::Left);
    EXPECT_EQ(t.corner(2), (Point{355, 55}));
}

TEST_F(KeyboardOnModelWindow, AMousePressHidesTheRingAndPutsTheLiftedFruitBack) {
    startProblem();
    keys("Enter Down");
    click(700, 600);
    EXPECT_EQ(keyboard.ring(), nullptr);
    EXPECT_EQ(keyboard.lifted().fruit, 0);
    EXPECT_EQ(t.corner(4), kLaidOut[4]);
    // The ring comes back where it was with the next key.
    EXPECT_EQ(keys("Right"), "Image2");
}

TEST_F(KeyboardOnModelWindow, AProblemStartedWithTheMouseGivesTheNextEnterItsFirstFruit) {
    click(1105 + 36, 87 + 36);  // the normal picture
    ASSERT_GT(t.game.kosuu, 0);
    keys("Enter");
    const int lifted = keyboard.lifted().fruit;
    ASSERT_NE(lifted, 0);
    const auto fromCorner = [&](int n) {
        return t.corner(n).x * t.corner(n).x + t.corner(n).y * t.corner(n).y;
    };
    for (int n = 1; n <= t.game.kosuu; ++n) {
        EXPECT_GE(fromCorner(n), fromCorner(lifted)) << "fruit " << n << " lies nearer the corner";
    }
}

TEST_F(KeyboardOnModelWindow, HeldDownOnlyTheArrowsRepeat) {
    startProblem();
    keys("Enter");
    keyboard.press(Key::Enter, false, true);
    EXPECT_EQ(keyboard.lifted().fruit, 4) << "a repeated Enter put the fruit down";
    keyboard.press(Key::Down, false, true);
    keyboard.press(Key::Enter);
    EXPECT_EQ(t.plateString(1), "..x");
}

// ---- the shortcuts ----

struct DifficultyCase {
    const char* name;
    Key key;
    int difficulty;  // its row of kDifficulties
};

void PrintTo(const DifficultyCase& c, std::ostream* out) { *out << c.name; }

class ADigit : public KeyboardOnModelWindow,
               public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(ADigit, StartsAProblemOfItsDifficultyWithTheRingOnAFruit) {
    keyboard.press(GetParam().key);
    const Difficulty& difficulty = kDifficulties[GetParam().difficulty];
    EXPECT_EQ(t.game.CheckBox3, difficulty.quotientCap);
    EXPECT_EQ(t.game.CheckBox4, difficulty.quotientFloor);
    const auto divisors = std::span(difficulty.divisors).first(difficulty.divisorCount);
    EXPECT_NE(std::find(divisors.begin(), divisors.end(), t.game.Divisor), divisors.end());
    EXPECT_TRUE(ringName().starts_with("Image"));
    EXPECT_TRUE(keyboard.ring()->visible());
    EXPECT_EQ(checker.check(false), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Keys, ADigit,
                         ::testing::Values(DifficultyCase{"1 for easy", Key::Digit1, 0},
                                           DifficultyCase{"2 for normal", Key::Digit2, 1},
                                           DifficultyCase{"3 for hard", Key::Digit3, 2}));

TEST_F(KeyboardOnModelWindow, EnterOnADifficultyPictureStartsAProblemAndTheNextEnterLiftsAFruit) {
    EXPECT_EQ(keys("Tab Tab"), "Image72 Image73");
    keys("Enter");
    EXPECT_GT(t.game.kosuu, 0);
    // The ring went on to a fruit of the new problem (the checker saw that it is a free one).
    EXPECT_TRUE(ringName().starts_with("Image"));
    EXPECT_NE(ringName(), "Image73");
    keys("Enter");
    EXPECT_NE(keyboard.lifted().fruit, 0);
}

TEST_F(KeyboardOnModelWindow, ETogglesTheEquationRowAndRTheRemainderWithTheRadioButtons) {
    startProblem();
    keys("E");
    EXPECT_EQ(t.game.ShowEquation, 1);
    EXPECT_TRUE(t.label(4).visible());
    keys("E");
    EXPECT_EQ(t.game.ShowEquation, 0);

    keys("R");
    EXPECT_EQ(t.game.CheckBox2, cbChecked);
    EXPECT_TRUE(t.window["RadioButton2"].checked());
    EXPECT_FALSE(t.window["RadioButton1"].checked());
    // A shortcut leaves the ring and the focus where they were.
    EXPECT_EQ(ringName(), "Image4");
    EXPECT_FALSE(t.window["RadioButton2"].focused());
    keys("R");
    EXPECT_EQ(t.game.CheckBox2, cbUnchecked);
    EXPECT_TRUE(t.window["RadioButton1"].checked());
}

TEST_F(KeyboardOnModelWindow, EnterOnAFruitPictureChoosesItAndTheRingGoesOnFromTheHiddenIcons) {
    EXPECT_EQ(keys("S-Tab S-Tab Enter"), "Label14 Image71 Label14");
    EXPECT_EQ(t.fruit(1).picture(), "parfait");
    EXPECT_FALSE(t.window["Image71"].visible());
}

// ---- the keys by name and number, as the browser's page hands them over ----

TEST(Keys, EachHasANameOfItsOwnAndComesBackFromItsNumber) {
    std::vector<std::string_view> names;
    const int last = static_cast<int>(Key::M);
    for (int number = 0; number <= last; ++number) {
        const std::optional<Key> key = keyOfNumber(number);
        ASSERT_TRUE(key.has_value()) << number << " is no key";
        EXPECT_EQ(static_cast<int>(*key), number);
        EXPECT_FALSE(keyName(*key).empty()) << number;
        EXPECT_EQ(std::count(names.begin(), names.end(), keyName(*key)), 0) << keyName(*key);
        names.push_back(keyName(*key));
    }
    EXPECT_EQ(keyOfNumber(-1), std::nullopt);
    EXPECT_EQ(keyOfNumber(last + 1), std::nullopt);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// ---- what a front end draws the ring round ----

TEST_F(KeyboardOnModelWindow, TheRingGoesRoundWhatTheKeysAreOnAsAFrontEndDrawsIt) {
    // The front end's font draws the first radio button's caption 40 pixels wide; any other
    // control measured would push the ring far off.
    const Control& caption = *t.window.findControl("Label12");
    const auto measure = [&caption](const Control& measured) {
        return &measured == &caption ? 40.0 : 900.0;
    };
    EXPECT_EQ(ringPlace(keyboard, t.window, measure), std::nullopt) << "no ring before a key";

    startProblem();
    ASSERT_EQ(keys("Down"), "Image1");
    const Control& fruit = *keyboard.ring();
    std::optional<RingPlace> place = ringPlace(keyboard, t.window, measure);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->area, (RectF{double(fruit.left()), double(fruit.top()), double(fruit.width()),
                                  double(fruit.height())}));
    EXPECT_FALSE(place->tight);

    // Lifted, the fruit is drawn larger over where it is taken to, and raised: the ring goes round
    // it as drawn.
    keys("Enter");
    const Keyboard::Lift lift = keyboard.lifted();
    ASSERT_NE(lift.fruit, 0);
    place = ringPlace(keyboard, t.window, measure);
    ASSERT_TRUE(place);
    EXPECT_GT(place->area.width, fruit.width());
    EXPECT_DOUBLE_EQ(place->area.left + place->area.width / 2, lift.left + fruit.width() / 2.0);
    EXPECT_LT(place->area.top + place->area.height / 2, lift.top + fruit.height() / 2.0);
    keys("Esc");

    for (int presses = 0; presses < 20 && ringName() != "RadioButton1"; ++presses) keys("Tab");
    ASSERT_EQ(ringName(), "RadioButton1");
    const Control& radio = *keyboard.ring();
    place = ringPlace(keyboard, t.window, measure);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->area, (RectF{double(radio.left()), double(radio.top()),
                                  caption.left() + 40.0 - radio.left(), double(radio.height())}));
    EXPECT_TRUE(place->tight);
}

// ---- the button that shows who plays, and its chooser ----

// A front end that opens a chooser of `cells` cells on the keyboard's word. `keys` reads the keys
// as above; after each comes what the ring is on and, after a "!", what the keys asked of the
// chooser: "open", "choose 2", "close".
class TheChildButton : public KeyboardOnModelWindow {
protected:
    std::string keysWithChooser(const std::string& written, int cells) {
        std::istringstream in(written);
        std::string word;
        std::string seen;
        while (in >> word) {
            keys(word);
            if (!seen.empty()) seen += ' ';
            seen += ringAfterWord(cells);
        }
        return seen;
    }

    std::string ringAfterWord(int cells) {
        const std::optional<Keyboard::ChooserWord> word = keyboard.takeChooserWord();
        std::string told;
        if (word) {
            switch (word->kind) {
                case Keyboard::ChooserWord::Kind::Open:
                    keyboard.chooserOpened(cells, 0);
                    told = "!open";
                    break;
                case Keyboard::ChooserWord::Kind::Choose:
                    keyboard.chooserClosed();
                    told = "!choose " + std::to_string(word->cell);
                    break;
                case Keyboard::ChooserWord::Kind::Close:
                    keyboard.chooserClosed();
                    told = "!close";
                    break;
            }
        }
        return ringName() + told;
    }
};

struct ChooserCase {
    const char* name;
    bool problem;      // a ÷3 problem of six fruit is on: the front end hides the button
    int cells;         // the chooser's cells: みんな and the children
    const char* keys;  // from the ring on the button, or from no ring in a problem
    const char* seen;
};

void PrintTo(const ChooserCase& c, std::ostream* out) { *out << c.name; }

class TheChooser : public TheChildButton, public ::testing::WithParamInterface<ChooserCase> {};

// Tab after Tab to the button under the speaker.
constexpr const char* kTabsToTheButton = "Tab Tab Tab Tab Tab Tab Tab Tab Tab";

TEST_P(TheChooser, GoesWhereTheKeysTakeIt) {
    if (GetParam().problem) {
        startProblem();
    } else {
        keyboard.setChildButtonShown(true);
        keys(kTabsToTheButton);
        ASSERT_EQ(ringName(), "Child");
    }
    EXPECT_EQ(keysWithChooser(GetParam().keys, GetParam().cells), GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TheChooser,
    ::testing::Values(
        ChooserCase{"the button comes after the speaker, and Tab goes on to the icons", false, 3,
                    "Tab S-Tab S-Tab", "Image75 Child Speaker"},
        ChooserCase{"the arrows reach it from the speaker above", false, 3, "Up Down",
                    "Speaker Child"},
        ChooserCase{"during a problem there is no button", true, 3,
                    "Tab Tab Tab Tab Tab Tab Tab Tab Tab",
                    "Image72 Image73 Image74 Image77 Image79 RadioButton1 RadioButton2 Speaker "
                    "Label14"},
        ChooserCase{"Enter on it opens the chooser on みんな and Enter chooses a cell", false, 5,
                    "Enter Right Right Enter", "Cell0!open Cell1 Cell2 Child!choose 2"},
        ChooserCase{"Space chooses as Enter does", false, 2, "Space Tab Space",
                    "Cell0!open Cell1 Child!choose 1"},
        ChooserCase{"Escape closes it as it was and the ring is back on the button", false, 4,
                    "Enter Tab Esc", "Cell0!open Cell1 Child!close"},
        ChooserCase{"the arrows go by rows of six and stop at the edges", false, 8,
                    "Enter Left Up Down Right Right Down Up Left",
                    "Cell0!open Cell0 Cell0 Cell6 Cell7 Cell7 Cell7 Cell1 Cell0"},
        ChooserCase{"Tab goes round the cells both ways", false, 3, "Enter S-Tab Tab Tab Tab",
                    "Cell0!open Cell2 Cell0 Cell1 Cell2"},
        ChooserCase{"the keys that play wait while it is open", false, 3, "Enter 1 E R Esc",
                    "Cell0!open Cell0 Cell0 Cell0 Child!close"}));

TEST_F(TheChildButton, TheRingGoesRoundTheButtonAndTheCellAsAFrontEndDrawsThem) {
    keyboard.setChildButtonShown(true);
    keys(kTabsToTheButton);
    const std::function<double(const Control&)> noCaption = [](const Control&) { return 0.0; };
    const auto area = [&]() -> std::optional<RectF> {
        const std::optional<RingPlace> place = ringPlace(keyboard, t.window, noCaption);
        if (!place) return std::nullopt;
        return place->area;
    };
    const auto rectF = [](const Rect& r) {
        return RectF{double(r.left), double(r.top), double(r.width), double(r.height)};
    };
    EXPECT_EQ(area(), rectF(kChildButton));
    keysWithChooser("Enter Right", 4);
    EXPECT_EQ(area(), rectF(chooserCell(1, 4)));
}

TEST_F(TheChildButton, HiddenWithTheRingOnItTheRingGoesOnAsTabWould) {
    keyboard.setChildButtonShown(true);
    keys(kTabsToTheButton);
    keyboard.setChildButtonShown(false);
    EXPECT_EQ(ringName(), "Image75");
}

TEST_F(TheChildButton, OpenedWithTheMouseTheChooserTakesTheKeysWithTheRingOnTheChosenCell) {
    keyboard.setChildButtonShown(true);
    keyboard.pointerTakenElsewhere();
    keyboard.chooserOpened(4, 2);
    EXPECT_EQ(ringName(), "-");
    EXPECT_EQ(keysWithChooser("Left Enter", 4), "Cell1 Child!choose 1");
}

}  // namespace
}  // namespace game::testing
