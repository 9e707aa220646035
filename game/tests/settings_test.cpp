// SPDX-License-Identifier: GPL-3.0-or-later
// A grown-up's settings: how their values are read from a link, an option or a file and written
// back, what each difficulty draws under them, what they leave the child's controls, and the hold
// on the version line that opens their page.
#include "settings.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "form.h"
#include "game.h"
#include "game_on_model_window.h"
#include "grown_ups_door.h"
#include "keyboard.h"
#include "model_window.h"
#include "pointer.h"

namespace game::testing {
namespace {

// Starts from the defaults, applies the entries as one batch and hands back the result, so a test
// can name just the settings it cares about. A refused entry fails the calling test here instead
// of quietly leaving a default in its place. The message reads problems.front() only when the
// expectation fails, which is when the list has an entry.
Settings with(const std::vector<std::pair<std::string, std::string>>& entries) {
    Settings settings;
    const std::vector<SettingProblem> problems = applySettings(settings, entries);
    EXPECT_TRUE(problems.empty()) << problems.front().key << "=" << problems.front().value;
    return settings;
}

// ---------------------------------------------------------------------------------------------
// Reading values

TEST(Settings, EachValueIsTakenAsWrittenOrRefusedWithItsReason) {
    // A fault of nullopt means the value is taken. The value is a std::string and not a literal
    // pointer so that the row of ten thousand commas can be built in place.
    struct Case {
        const char* key;
        std::string value;
        std::optional<SettingFault> fault;
        const char* readBack;  // the setting's value afterwards; for a refusal, still the default
    };
    // Accepted values read back in one normal form: "9,3,9" becomes "3,9", sorted and without its
    // duplicate, and "on" or "true" becomes "1". The kind of refusal matters as well: "03" is made
    // of digits and so is out of range, while "-3" is malformed. An empty value is a fault for
    // divisors and fruit-choice but a legal value for lang, whose default is empty. An unknown key
    // reads back as an empty string.
    const std::vector<Case> cases = {
        {"divisors", "3,4", std::nullopt, "3,4"},
        {"divisors", "9,3,9", std::nullopt, "3,9"},
        {"divisors", "7", std::nullopt, "7"},
        {"divisors", "", SettingFault::Empty, "3,4,5,6,7,8,9"},
        {"divisors", "0,99", SettingFault::OutOfRange, "3,4,5,6,7,8,9"},
        {"divisors", "2", SettingFault::OutOfRange, "3,4,5,6,7,8,9"},
        {"divisors", "03", SettingFault::OutOfRange, "3,4,5,6,7,8,9"},
        {"divisors", "3,,4", SettingFault::Malformed, "3,4,5,6,7,8,9"},
        {"divisors", "3;4", SettingFault::Malformed, "3,4,5,6,7,8,9"},
        {"divisors", "-3", SettingFault::Malformed, "3,4,5,6,7,8,9"},
        {"divisors", std::string(10000, ','), SettingFault::TooLong, "3,4,5,6,7,8,9"},
        {"quotients", "2-5", std::nullopt, "2-5"},
        {"quotients", "4", std::nullopt, "4"},
        {"quotients", "1-9", std::nullopt, "1-9"},
        {"quotients", "9-1", SettingFault::Contradictory, "1-9"},
        {"quotients", "0-5", SettingFault::OutOfRange, "1-9"},
        {"quotients", "2-10", SettingFault::OutOfRange, "1-9"},
        {"quotients", "2-", SettingFault::Malformed, "1-9"},
        {"quotients", "2-5-7", SettingFault::Malformed, "1-9"},
        {"quotients", "two", SettingFault::Malformed, "1-9"},
        {"remainders", "never", std::nullopt, "never"},
        {"remainders", "always", std::nullopt, "always"},
        {"remainders", "choose", std::nullopt, "choose"},
        {"remainders", "maybe", SettingFault::Malformed, "choose"},
        {"remainders", "NEVER", SettingFault::Malformed, "choose"},
        {"lock", "1", std::nullopt, "1"},
        {"lock", "on", std::nullopt, "1"},
        {"lock", "true", std::nullopt, "1"},
        {"lock", "2", SettingFault::Malformed, "0"},
        {"scan", "auto", std::nullopt, "auto"},
        {"scan", "keys", std::nullopt, "keys"},
        {"scan", "off", std::nullopt, "off"},
        {"scan", "on", SettingFault::Malformed, "off"},
        {"scan-every", "1", std::nullopt, "1"},
        {"scan-every", "5", std::nullopt, "5"},
        {"scan-every", "0", SettingFault::OutOfRange, "2"},
        {"scan-every", "6", SettingFault::OutOfRange, "2"},
        {"scan-every", "2s", SettingFault::Malformed, "2"},
        {"motion", "reduced", std::nullopt, "reduced"},
        {"motion", "full", std::nullopt, "full"},
        {"motion", "less", SettingFault::Malformed, "full"},
        {"row-from-start", "1", std::nullopt, "1"},
        {"row-choice", "off", std::nullopt, "0"},
        {"fruit-choice", "no", std::nullopt, "0"},
        {"fruit-choice", "", SettingFault::Empty, "1"},
        {"lang", "en", std::nullopt, "en"},
        {"lang", "pt-BR", std::nullopt, "pt-BR"},
        {"lang", "", std::nullopt, ""},
        {"lang", "en/../x", SettingFault::Malformed, ""},
        {"colour", "red", SettingFault::Unknown, ""},
    };
    for (const Case& c : cases) {
        // Only the first twenty characters of the value go into the trace, or a failure on the ten
        // thousand commas would flood the log.
        SCOPED_TRACE(std::string(c.key) + "=" + c.value.substr(0, 20));
        // Each case needs fresh settings: a refused value is expected to read back as the default,
        // which a value left by an earlier case would spoil.
        Settings settings;
        EXPECT_EQ(applySetting(settings, c.key, c.value), c.fault);
        EXPECT_EQ(settingValue(settings, c.key), c.readBack);
        // The read-back above looks at one key. Comparing the whole object also catches a refusal
        // that stored part of its value or touched another setting.
        if (c.fault) {
            EXPECT_EQ(settings, Settings{});
        }
    }
}

TEST(Settings, ALinkGivesItsSettingsAndNamesEveryValueItCouldNotTake) {
    // The problems are compared as a vector, so their order counts too: faults are expected in the
    // order in which the link gives them.
    struct Case {
        const char* query;
        const char* settings;  // settingsQuery of what was read
        std::vector<SettingProblem> problems;
    };
    // The written query keeps an order of its own, not the link's: a link with lang before
    // divisors comes back with divisors first, and settings at their default are left out.
    // Contradictions between settings are judged on the link as a whole. With remainders always,
    // ÷8 and quotient 8 would need at least 8 × 8 + 1 = 65 fruit, so the quotients are refused,
    // although the same pair passes with remainders never. In the last case a bare "divisors"
    // counts as a key with an empty value.
    const std::vector<Case> cases = {
        {"", "", {}},
        {"?divisors=3,4&quotients=2-5&remainders=never&lock=1",
         "divisors=3,4&quotients=2-5&remainders=never&lock=1",
         {}},
        // Other parameters of the page are not settings and pass unremarked.
        {"?seed=12&lang=en&divisors=4", "divisors=4&lang=en", {}},
        // Percent-escapes and plus signs as browsers write them.
        {"divisors=3%2C4&lang=pt%2DBR", "divisors=3,4&lang=pt-BR", {}},
        {"?divisors=0,99&quotients=9-1&remainders=maybe",
         "",
         {{"divisors", "0,99", SettingFault::OutOfRange},
          {"quotients", "9-1", SettingFault::Contradictory},
          {"remainders", "maybe", SettingFault::Malformed}}},
        // The later of two values wins, as in any query.
        {"?divisors=3&divisors=5", "divisors=5", {}},
        {"?divisors=", "", {{"divisors", "", SettingFault::Empty}}},
        // ÷9 has six plates: quotients 7 to 9 leave no problem, and go back to their default.
        {"?divisors=9&quotients=7-9",
         "divisors=9",
         {{"quotients", "7-9", SettingFault::Contradictory}}},
        {"?remainders=always&divisors=8&quotients=8",
         "divisors=8&remainders=always",
         {{"quotients", "8", SettingFault::Contradictory}}},
        // Without remainders ÷8 has eight plates of eight.
        {"?remainders=never&divisors=8&quotients=8", "divisors=8&quotients=8&remainders=never", {}},
        {"?&&=&divisors", "", {{"divisors", "", SettingFault::Empty}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        Settings settings;
        EXPECT_EQ(applySettings(settings, queryPairs(c.query)), c.problems);
        EXPECT_EQ(settingsQuery(settings), c.settings);
        // Holds for the refused links as well: whatever a link says, the settings left behind must
        // still allow at least one problem, or the game would have nothing to draw.
        EXPECT_TRUE(drawable(settings));
    }
}

TEST(Settings, AnAbsurdLinkIsCutShortAndStillLeavesAGame) {
    const std::string commas = "?divisors=" + std::string(10000, ',');
    Settings settings;
    const auto problems = applySettings(settings, queryPairs(commas));
    // An ASSERT, because the lines below index the first problem and must not run on an empty
    // list. All the commas belong to one value, so they make one problem and not thousands.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].fault, SettingFault::TooLong);
    // The problem carries a shortened copy of the value, at most 30 characters of the 10000, so
    // that it stays fit to show.
    EXPECT_LE(problems[0].value.size(), 30u);
    EXPECT_EQ(settings, Settings{});

    std::string pairs;
    // The first link was one huge value; this one is ten thousand and one small pairs. Here the
    // limit is on the number of pairs, and queryPairs itself must apply it, before any setting is
    // looked at.
    for (int i = 0; i < 10000; ++i) pairs += "&divisors=3";
    pairs += "&divisors=9";
    EXPECT_LE(queryPairs(pairs).size(), 64u);
}

TEST(Settings, WhatIsWrittenReadsBackTheSame) {
    const std::vector<std::vector<std::pair<std::string, std::string>>> cases = {
        {},
        {{"divisors", "3"}},
        {{"divisors", "3,9"}, {"quotients", "1-2"}, {"remainders", "always"}},
        {{"quotients", "5"}, {"remainders", "never"}, {"row-from-start", "1"}, {"lock", "1"}},
        {{"fruit-choice", "0"}, {"row-choice", "0"}, {"lang", "en"}},
    };
    for (const auto& entries : cases) {
        const Settings settings = with(entries);
        const std::string query = settingsQuery(settings);
        SCOPED_TRACE(query);
        Settings again;
        // settingsQuery writes no leading question mark, so one is put in front to read the text
        // as a link's query. The list of problems must be empty too: equal settings alone would
        // not show that a written value had been refused where the default happens to match.
        EXPECT_TRUE(applySettings(again, queryPairs("?" + query)).empty());
        EXPECT_EQ(again, settings);
        // Every key written out in full reads back the same too, as a settings file keeps them.
        Settings fromFile;
        // The query leaves out what stands at its default, so it exercises few keys. This loop
        // writes and reads every key, defaults included, and so also covers an empty lang. A new
        // setting whose written form its own reader refuses fails here as soon as its key is
        // listed.
        for (std::string_view key : settingKeys()) {
            EXPECT_EQ(applySetting(fromFile, key, settingValue(settings, key)), std::nullopt);
        }
        EXPECT_EQ(fromFile, settings);
    }
}

// ---------------------------------------------------------------------------------------------
// What each difficulty draws

TEST(Settings, EachDifficultyDrawsItsOwnWhereTheSettingsAllowElseTheChosenSet) {
    // The remainder is a field apart from the settings, because divisorsToDraw and quotientsToDraw
    // take it as an argument: the same difficulty and settings may draw different ranges with and
    // without one.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> settings;
        int difficulty;  // 0 easy, 1 normal, 2 hard
        bool remainder;
        std::map<int, QuotientRange> draws;  // divisor → quotients
    };
    // Two limits meet here: the difficulty's own range and the grown-up's. Where they overlap the
    // overlap is drawn: easy's 2-5 with 1-2 leaves 2. Where they do not, the grown-up's choice
    // wins: hard's 4-9 with 1-2 leaves nothing, so 1-2 is drawn. The plates and the fruit cap the
    // result afterwards, so 7-9 on ÷8 becomes 7-8, and ÷9 with its six plates drops out. With a
    // remainder ÷9 may still reach 6, as 9 × 6 + 8 = 62.
    const std::vector<Case> cases = {
        {"easy as always", {}, 0, false, {{6, {2, 5}}, {5, {2, 5}}, {4, {2, 5}}, {3, {2, 5}}}},
        {"hard as always, with a remainder: ÷9 up to 6, ÷8 to 7",
         {},
         2,
         true,
         {{9, {4, 6}}, {8, {4, 7}}, {7, {4, 8}}, {6, {4, 9}}, {5, {4, 9}}, {4, {4, 9}}}},
        {"÷3 and ÷4 for normal: its ÷4 only", {{"divisors", "3,4"}}, 1, false, {{4, {2, 5}}}},
        {"÷3 alone for hard: none of its own, so ÷3, still 4 and up",
         {{"divisors", "3"}},
         2,
         false,
         {{3, {4, 9}}}},
        {"quotients 1-2 for easy: its own 2",
         {{"quotients", "1-2"}},
         0,
         false,
         {{6, {2, 2}}, {5, {2, 2}}, {4, {2, 2}}, {3, {2, 2}}}},
        {"quotients 1-2 for hard: none of its own, so 1-2",
         {{"quotients", "1-2"}, {"divisors", "3,9"}},
         2,
         false,
         {{9, {1, 2}}}},
        {"quotients 7-9 for hard with ÷9 and ÷8: ÷9 has six plates",
         {{"quotients", "7-9"}, {"divisors", "8,9"}},
         2,
         false,
         {{8, {7, 8}}}},
        {"quotients 7-9 for easy: none of its own, the chosen set as a whole",
         {{"quotients", "7-9"}},
         0,
         false,
         {{6, {7, 9}}, {5, {7, 9}}, {4, {7, 9}}, {3, {7, 9}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Settings settings = with(c.settings);
        const Difficulty& difficulty = kDifficulties[c.difficulty];
        std::map<int, QuotientRange> draws;
        for (int divisor : divisorsToDraw(difficulty, c.remainder, settings)) {
            // The difficulty holds its quotient limits as two check box states, turned here into
            // numbers: a checked floor means 4 and up, otherwise 2, and a checked cap means up to
            // 5, otherwise 9. Hard without a cap thus asks for 4 to 9 before the settings narrow
            // it.
            const int least = difficulty.quotientFloor == cbChecked ? 4 : 2;
            const int most = difficulty.quotientCap == cbChecked ? 5 : 9;
            draws[divisor] = quotientsToDraw(divisor, least, most, c.remainder, settings);
        }
        EXPECT_EQ(draws, c.draws);
    }
}

TEST(Settings, AThousandProblemsKeepToTheSettingsAndToTheFruit) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> settings;
    };
    const std::vector<Case> cases = {
        {"one divisor", {{"divisors", "7"}}},
        {"÷3 and ÷9", {{"divisors", "3,9"}}},
        {"quotients 1-2", {{"quotients", "1-2"}}},
        {"remainders always", {{"remainders", "always"}}},
        {"remainders never, the greatest quotients",
         {{"remainders", "never"}, {"quotients", "6-9"}}},
        {"÷9 with a remainder and quotient 6: 62 fruit at the most",
         {{"divisors", "9"}, {"quotients", "6"}, {"remainders", "always"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Settings settings = with(c.settings);
        GameOnModelWindow t(20101);
        // No spacing between fruit: every scatter takes its first draws, and the thousand
        // problems stay quick. The draws of the problems are what is tested here.
        t.game.dstspin = 0;
        t.game.setSettings(settings);
        std::set<int> divisorsSeen;
        for (int problem = 0; problem < 1000; ++problem) {
            // Going round the three difficulties is what lets every allowed divisor come up: with
            // ÷3 and ÷9 allowed, easy draws the 3 and hard the 9. Since the remainder choice below
            // alternates by twos, each difficulty meets both modes within six problems.
            const Difficulty& difficulty = kDifficulties[problem % 3];
            // A child who chooses remainders half the time, where the choice is theirs.
            if (settings.childChoosesRemainders()) t.game.setCheckBox2(problem % 2);
            t.game.startDifficulty(difficulty);
            const int divisor = t.game.Divisor;
            // The quotient and remainder are worked out again from the fruit on the table and the
            // divisor, not taken from the game, so a wrong total shows up here: 62 fruit at ÷9
            // give 6 and 8.
            const int quotient = t.game.kosuu / divisor;
            const int remainder = t.game.kosuu % divisor;
            // These checks are ASSERTs so that a broken rule stops the test at its first bad
            // problem instead of reporting up to a thousand of them.
            ASSERT_TRUE(settings.mayDivideBy(divisor)) << "÷" << divisor;
            ASSERT_GE(quotient, settings.quotientLow) << t.game.kosuu << " ÷ " << divisor;
            ASSERT_LE(quotient, settings.quotientHigh) << t.game.kosuu << " ÷ " << divisor;
            ASSERT_LE(quotient, plateGroup(divisor)->plateCount)
                << t.game.kosuu << " ÷ " << divisor;
            ASSERT_LE(t.game.kosuu, Game::kMaxFruit);
            if (settings.remainders == RemainderRule::Always) {
                ASSERT_NE(remainder, 0);
            }
            if (settings.remainders == RemainderRule::Never) {
                ASSERT_EQ(remainder, 0);
            }
            divisorsSeen.insert(divisor);
        }
        // Every divisor the settings allow comes up.
        for (int divisor = 3; divisor <= 9; ++divisor) {
            // Compared both ways: an allowed divisor that never came up fails, and so does a
            // forbidden one that did.
            EXPECT_EQ(divisorsSeen.contains(divisor), settings.mayDivideBy(divisor)) << divisor;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The child's controls

class ChildControls : public ::testing::Test {
protected:
    // Goes through Pointer at a spot two pixels inside the control's top left corner, as a real
    // press would, and not straight to the game's handler. That way a control that is disabled or
    // locked gets its chance to ignore the click.
    void click(const char* name) {
        const Control& control = t.window[name];
        keyboard.pointerUsed();
        pointer.press(control.left() + 2, control.top() + 2, PointerButton::Left);
        pointer.release(control.left() + 2, control.top() + 2, PointerButton::Left);
    }

    // The order of these members matters: they are built from top to bottom, and the pointer and
    // the keyboard are given the game, the window and, for the keyboard, the pointer declared
    // before them.
    GameOnModelWindow t;
    Pointer pointer{t.game, t.window};
    Keyboard keyboard{t.game, t.window, pointer};
};

TEST_F(ChildControls, AFixedRemainderRuleShowsOnTheRadioButtonsAndNoClickOrKeyMovesIt) {
    for (auto [rule, checked] : {std::pair{"always", cbChecked}, std::pair{"never", cbUnchecked}}) {
        SCOPED_TRACE(rule);
        // From the other side, so that the rule has something to move.
        t.game.setCheckBox2(checked == cbChecked ? cbUnchecked : cbChecked);
        t.game.setSettings(with({{"remainders", rule}}));
        EXPECT_EQ(t.game.CheckBox2, checked);
        EXPECT_EQ(t.window["RadioButton2"].checked(), checked == cbChecked);
        EXPECT_EQ(t.window["RadioButton1"].checked(), checked != cbChecked);
        // Both buttons are clicked because, whichever rule is in force, one of them asks for the
        // mode the rule forbids. The R key comes last as the keyboard's way to the same choice.
        click("RadioButton1");
        click("RadioButton2");
        keyboard.press(Key::R);
        EXPECT_EQ(t.game.CheckBox2, checked);
        EXPECT_FALSE(t.window["RadioButton1"].enabled());
    }
    // Given back to the child, the radio buttons answer again from where the rule left them.
    t.game.setSettings(Settings{});
    // The loop ended with "never", so the mode stands unchecked and this click has to change it.
    // With the two rules in the other order it would prove nothing.
    click("RadioButton2");
    EXPECT_EQ(t.game.CheckBox2, cbChecked);
    EXPECT_TRUE(t.window["RadioButton2"].checked());
    EXPECT_FALSE(t.window["RadioButton1"].checked());
    click("RadioButton1");
    EXPECT_EQ(t.game.CheckBox2, cbUnchecked);
}

TEST_F(ChildControls, ARuleSetAtTheStartLeavesTheFruitPicturesToChooseFrom) {
    // The icon row shows before the first problem; a change of the remainder mode by the child
    // hides it, a grown-up's rule does not.
    ASSERT_TRUE(t.window["Image65"].visible());
    t.game.setSettings(with({{"remainders", "always"}}));
    EXPECT_EQ(t.game.CheckBox2, cbChecked);
    EXPECT_TRUE(t.window["Image65"].visible());
}

TEST_F(ChildControls, TheLockKeepsEveryChoiceWhereItIs) {
    t.game.setSettings(with({{"lock", "1"}}));
    keyboard.press(Key::R);
    click("RadioButton2");
    // The fixture starts with the mode unchecked, and either the key or the click would have
    // turned it on without the lock.
    EXPECT_EQ(t.game.CheckBox2, cbUnchecked);
    EXPECT_FALSE(t.window["Image77"].visible());
    keyboard.press(Key::E);
    EXPECT_EQ(t.game.ShowEquation, 0);

    // Played through to the answer because the fruit pictures could otherwise be offered again
    // there; under the lock none may show, and the fruit keeps its picture.
    t.startProblem(3, 6);
    t.playToAnswer();
    for (const std::string& icon : iconSetNames()) EXPECT_FALSE(t.window[icon].visible()) << icon;
    EXPECT_EQ(t.fruit(1).picture(), "apple");
}

TEST_F(ChildControls, TheRowCanShowFromTheStartOfEveryProblem) {
    t.game.setSettings(with({{"row-from-start", "1"}, {"row-choice", "0"}}));
    t.startProblem(4, 9);
    EXPECT_EQ(t.game.ShowEquation, 1);
    // The row holds only what the problem gives: 9 has no tens digit, so its first place is blank,
    // and the places of the answer stay blank until it is reached. As 9 = 4 × 2 + 1, they then
    // fill with 2 and a remainder of 1.
    EXPECT_EQ(answerRowText(t.window), "_ 9 ÷ 4 _ _ _ _");
    EXPECT_FALSE(t.window["Image79"].visible());
    t.playToAnswer();
    EXPECT_EQ(answerRowText(t.window), "_ 9 ÷ 4 ＝ 2 あまり 1");
    EXPECT_TRUE(t.label(10).visible());
}

// ---------------------------------------------------------------------------------------------
// The door to the grown-up's page

TEST(GrownUpsDoor, OpensOnlyForAHoldOfThreeSecondsOnTheVersionLine) {
    // The door reads no clock: it learns the time only from the milliseconds passed to press,
    // keyDown and tick. The times on Move and Release steps are there for the reader, as those
    // calls take none.
    struct Step {
        enum Op { Press, Move, Release, KeyDown, Tick } op;
        double ms;
        int x = 0;
        int y = 0;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int opens;  // how many ticks said to open
    };
    using S = Step;
    const int x = 1100;  // on the version line's letters
    const int y = kClientHeight - 6;
    // The hold is counted from its own start: Enter pressed at 10 opens at 3010. One hold opens
    // once, so the ticks at 3100 and 6000 add nothing, and only letting go and pressing again
    // gives a second opening, at 7000 + 3000 = 10000. Sliding along the line keeps the hold, and
    // leaving the line ends it.
    const std::vector<Case> cases = {
        {"held three seconds",
         {{S::Press, 0, x, y}, {S::Tick, 2999}, {S::Tick, 3000}, {S::Tick, 3100}},
         1},
        {"let go a moment early", {{S::Press, 0, x, y}, {S::Release, 2990}, {S::Tick, 3000}}, 0},
        {"a short press, then a long wait",
         {{S::Press, 0, x, y}, {S::Release, 100}, {S::Tick, 9000}},
         0},
        {"moved off the line", {{S::Press, 0, x, y}, {S::Move, 1000, x, 600}, {S::Tick, 3000}}, 0},
        {"moved along the line",
         {{S::Press, 0, x, y}, {S::Move, 1000, 1250, y}, {S::Tick, 3000}},
         1},
        {"a press elsewhere", {{S::Press, 0, 600, 400}, {S::Tick, 5000}}, 0},
        {"a press on the window's edge past the line's left",
         {{S::Press, 0, 900, y}, {S::Tick, 5000}},
         0},
        {"Enter held three seconds", {{S::KeyDown, 10}, {S::Tick, 3010}}, 1},
        {"Enter let go early", {{S::KeyDown, 10}, {S::Release, 2000}, {S::Tick, 3010}}, 0},
        {"held on past the opening, then held again",
         {{S::Press, 0, x, y},
          {S::Tick, 3000},
          {S::Tick, 6000},
          {S::Release, 6100},
          {S::Press, 7000, x, y},
          {S::Tick, 10000}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelWindow window;
        GrownUpsDoor door(window);
        int opens = 0;
        for (const Step& step : c.steps) {
            switch (step.op) {
                case Step::Press:
                    door.press(step.x, step.y, step.ms);
                    break;
                case Step::Move:
                    door.move(step.x, step.y);
                    break;
                case Step::Release:
                    door.release();
                    break;
                case Step::KeyDown:
                    door.keyDown(step.ms);
                    break;
                case Step::Tick:
                    opens += door.tick(step.ms) ? 1 : 0;
                    break;
            }
        }
        EXPECT_EQ(opens, c.opens);
    }
}

TEST(GrownUpsDoor, TakesOnlyPressesOnTheVersionLineAndCountsTheHold) {
    ModelWindow window;
    GrownUpsDoor door(window);
    // press tells its caller whether it took the press. With no hold under way progress is
    // nullopt, which is not the same as 0.0, a hold that has just begun.
    EXPECT_FALSE(door.press(600, 400, 0));
    EXPECT_EQ(door.progress(0), std::nullopt);
    // The last row of pixels still belongs to the line: rows run from 0 to kClientHeight - 1.
    EXPECT_TRUE(door.press(1200, kClientHeight - 1, 1000));
    EXPECT_EQ(door.progress(1000), 0.0);
    // The hold began at 1000, so at 2500 it is 1500 of 3000 ms, or one half. At 9000 it would be
    // well over two, and is held at 1.0.
    EXPECT_EQ(door.progress(2500), 0.5);
    EXPECT_EQ(door.progress(9000), 1.0);
    // The ring is drawn whole inside the window, above the line.
    const GrownUpsDoor::Ring ring = door.ring();
    EXPECT_GE(ring.x - ring.radius, 0);
    EXPECT_LE(ring.x + ring.radius, kClientWidth);
    // y grows downwards, so the ring's lowest point is its y plus its radius, and that must be
    // less than the top of the line.
    EXPECT_LT(ring.y + ring.radius, window[kVersionLine].top());
}

}  // namespace
}  // namespace game::testing
