// SPDX-License-Identifier: GPL-3.0-or-later
// The display options: the fruit picture chosen from the icon row, the equation row shown or
// hidden, and remainder mode switched with the two radio buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game.h"
#include "game_on_model_window.h"
#include "model_window.h"

namespace game::testing {
namespace {

// The fixture for tests that share one game per test; each test starts from a fresh game, so a
// picture or mode chosen in one never reaches the next.
class Options : public ::testing::Test, protected GameOnModelWindow {
protected:
    // Looks at all 64 fruit, whether or not the current problem uses them, and stops at the first
    // that differs. Fruit are numbered from 1.
    bool everyFruitShows(const std::string& picture) {
        for (int n = 1; n <= 64; ++n) {
            if (fruit(n).picture() != picture) return false;
        }
        return true;
    }
};

// ---------------------------------------------------------------------------------------------
// The fruit picture

TEST_F(Options, EachIconGivesEveryFruitItsOwnPicture) {
    struct Case {
        const char* icon;
        void (Game::*click)();
        const char* picture;
    };
    // The numbers jump from 71 to 75 because Image72, Image73 and Image74 draw a new problem
    // instead of choosing a picture.
    const std::vector<Case> cases = {
        {"Image65", &Game::Image65Click, "strawberry"},
        {"Image66", &Game::Image66Click, "pastry"},
        {"Image67", &Game::Image67Click, "apple"},
        {"Image68", &Game::Image68Click, "doughnut"},
        {"Image69", &Game::Image69Click, "persimmon"},
        {"Image70", &Game::Image70Click, "riceball"},
        {"Image71", &Game::Image71Click, "parfait"},
        {"Image75", &Game::Image75Click, "sandwich"},
    };
    game.Image66Click();  // start from something else than the apple
    // All the clicks fall on the same game, and neighbouring cases name different pictures, so a
    // click that did nothing would leave the previous picture and fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        (game.*c.click)();
        EXPECT_TRUE(everyFruitShows(c.picture));
        EXPECT_EQ(window[c.icon].picture(), c.picture);  // the icon keeps its own
    }
}

TEST_F(Options, APictureChosenBeforeTheFirstProblemIsWhatTheFirstProblemShows) {
    game.Image65Click();

    EXPECT_TRUE(everyFruitShows("strawberry"));
    // Choosing a picture must not bring any fruit into view before there is a problem.
    for (int n = 1; n <= 64; ++n) EXPECT_FALSE(fruit(n).visible()) << "fruit " << n;
    EXPECT_TRUE(iconSetHidden());

    game.Image73Click();
    EXPECT_TRUE(fruit(1).visible());
    EXPECT_TRUE(everyFruitShows("strawberry"));
    EXPECT_TRUE(iconSetHidden());

    // Fills every plate but the last. With 12 fruit shared by 3, that would be 12 / 3 - 1 = 3
    // plates, and the icons must still be hidden then; only the answer brings them back.
    fillPlates(game.kosuu / game.Divisor - 1);
    EXPECT_TRUE(iconSetHidden());
    playToAnswer();
    EXPECT_TRUE(iconSetVisible());
}

TEST_F(Options, APictureChosenAfterAnAnswerChangesPlacedAndLeftOverFruitAlike) {
    game.RadioButton2Click();
    // 11 = 2 × 4 + 3, so eight fruit end on plates and three are left over, which gives the test
    // both kinds.
    startProblem(4, 11);
    playToAnswer();
    ASSERT_TRUE(iconSetVisible());
    // Position and visibility are noted before the click, because the new picture may change
    // neither. Fruit n is kept at index n - 1.
    std::vector<Point> corners;
    std::vector<bool> shown;
    for (int n = 1; n <= 64; ++n) {
        corners.push_back(corner(n));
        shown.push_back(fruit(n).visible());
    }
    const auto records = game.BerryState;

    game.Image65Click();

    EXPECT_TRUE(everyFruitShows("strawberry"));
    EXPECT_TRUE(iconSetHidden());
    for (int n = 1; n <= 64; ++n) {
        EXPECT_EQ(corner(n), corners[n - 1]) << "fruit " << n;
        EXPECT_EQ(fruit(n).visible(), shown[n - 1]) << "fruit " << n;
    }
    EXPECT_EQ(game.BerryState, records);
}

TEST_F(Options, ThePictureStaysUntilTheNextChoice) {
    game.Image68Click();
    // An easy problem, a hard one, a switch to remainder mode and a normal problem follow the
    // choice, and none of them may reset the picture.
    game.Image72Click();
    game.Image74Click();
    game.RadioButton2Click();
    game.Image73Click();
    EXPECT_TRUE(everyFruitShows("doughnut"));
}

// ---------------------------------------------------------------------------------------------
// The equation row

TEST_F(Options, TheEquationShownBeforeAnyProblemShowsEmptyLabelsUntilTheFirstScatter) {
    game.Image77Click();

    EXPECT_EQ(game.ShowEquation, 1);
    // In this row "_" is a label with an empty caption, and brackets mark a label that is hidden.
    EXPECT_EQ(answerRow(), "_ _ _ _ _ _ _ _");

    startProblem(8, 56);
    // Starting a problem hides the row again even though it was shown before, yet the new digits
    // are already written into the hidden labels.
    EXPECT_EQ(game.ShowEquation, 0);
    EXPECT_EQ(answerRow(), "(5) (6) (÷) (8) (_) (_) (_) (_)");
}

TEST_F(Options, TheEquationShownDuringAProblemShowsTheProblemBesideEmptyAnswerLabels) {
    startProblem(8, 56);
    game.Image77Click();

    EXPECT_EQ(answerRow(), "5 6 ÷ 8 _ _ _ _");
}

TEST_F(Options, HidingTheEquationKeepsWhatItSays) {
    game.RadioButton2Click();
    // 7 = 2 × 3 + 1, so the row has an answer and a remainder to keep, while the tens label stays
    // empty.
    startProblem(3, 7);
    game.Image77Click();
    playToAnswer();

    game.Image79Click();

    EXPECT_EQ(game.ShowEquation, 0);
    EXPECT_EQ(answerRow(), "(_) (7) (÷) (3) (＝) (2) (あまり) (1)");
}

// ---------------------------------------------------------------------------------------------
// Remainder mode

TEST(RemainderChoice, OnlyAChangeOfModeHidesTheIcons) {
    struct Case {
        const char* name;
        bool onBefore;
        void (Game::*click)();
        bool onAfter;
        bool iconsStay;
    };
    const std::vector<Case> cases = {
        {"なし while なし is chosen does nothing", false, &Game::RadioButton1Click, false, true},
        {"あり while なし is chosen turns it on", false, &Game::RadioButton2Click, true, false},
        {"あり while あり is chosen does nothing", true, &Game::RadioButton2Click, true, true},
        {"なし while あり is chosen turns it off", true, &Game::RadioButton1Click, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so the mode left by one case cannot decide the next.
        GameOnModelWindow t;
        // The mode is set before the problem starts: 7 shared by 3 leaves one fruit over for
        // remainder mode, 6 shared by 3 leaves none.
        if (c.onBefore) t.game.RadioButton2Click();
        // An answered problem brings the icons back.
        t.startProblem(3, c.onBefore ? 7 : 6);
        t.playToAnswer();
        ASSERT_TRUE(t.iconSetVisible());

        (t.game.*c.click)();

        EXPECT_EQ(t.game.CheckBox2, c.onAfter ? cbChecked : cbUnchecked);
        EXPECT_EQ(t.iconSetVisible(), c.iconsStay);
        EXPECT_EQ(t.iconSetHidden(), !c.iconsStay);
    }
}

TEST_F(Options, AModeSwitchedAfterAnAnswerLeavesNoPictureToChooseUntilTheNextAnswer) {
    startProblem(3, 6);
    playToAnswer();
    game.RadioButton2Click();
    ASSERT_TRUE(iconSetHidden());

    // Starting another problem does not bring the icons back after the switch; its answer does.
    startProblem(3, 8);
    EXPECT_TRUE(iconSetHidden());
    playToAnswer();
    EXPECT_TRUE(iconSetVisible());
}

TEST(RemainderChoice, TheCheckBoxClickHidesTheIconsWhateverTheState) {
    for (std::int32_t state : {cbUnchecked, cbChecked}) {
        SCOPED_TRACE(state == cbChecked ? "checked" : "unchecked");
        GameOnModelWindow t;
        // The state is written directly, not through a radio button, since a click that changes
        // the mode would hide the icons before the call under test.
        t.game.CheckBox2 = state;
        ASSERT_TRUE(t.iconSetVisible());
        t.game.CheckBox2Click();
        EXPECT_TRUE(t.iconSetHidden());
        EXPECT_EQ(t.game.CheckBox2, state);
    }
}

}  // namespace
}  // namespace game::testing
