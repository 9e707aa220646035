// SPDX-License-Identifier: GPL-3.0-or-later
// The invariant checker: quiet over a game played by the rules, and for every rule it watches, a
// game spoilt in just that way is reported under that rule's name.
#include "testing/invariants.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game.h"
#include "seven_by_three.h"

namespace game::testing {
namespace {

// Tests the checker by damaging a game of seven fruit on plates of 3. Each table row plays to one
// of two moments, changes the game or its window behind the rules' back, and names the rule that
// must be reported, or none. The checker is asked after each placement as well as after the
// damage, because it also judges what changed since its last look. The closing test shows this: it
// reaches the state of a quiet table row, but skips one look and must get a report.
enum class Moment { OnePlaced, Answered };

struct Spoilt {
    const char* name;
    Moment moment;
    std::function<void(SevenByThree&)> spoil;
    // Handed to the checker, which judges a dragged or out-of-window fruit differently while the
    // button is down.
    bool leftButtonHeld;
    const char* invariant;  // empty: nothing may be reported
};

// GoogleTest finds this by argument type and prints the row's name instead of its raw bytes.
void PrintTo(const Spoilt& row, std::ostream* out) { *out << row.name; }

class SpoiltGame : public ::testing::TestWithParam<Spoilt> {};

TEST_P(SpoiltGame, IsReportedUnderTheRuleItBreaks) {
    const Spoilt& row = GetParam();
    SevenByThree play;
    // A look at the untouched problem gives the checker its starting point and shows that the
    // set-up breaks no rule.
    ASSERT_EQ(play.checker.check(false), std::nullopt);
    play.place(1, 1);
    ASSERT_EQ(play.checker.check(false), std::nullopt);
    if (row.moment == Moment::Answered) {
        // Fruit 2 and 3 complete the first plate and 4, 5 and 6 fill the second, which writes the
        // answer 2 with fruit 7 left over.
        for (auto [n, k] : {std::pair{2, 2}, {3, 3}, {4, 1}, {5, 2}, {6, 3}}) {
            play.place(n, k);
            ASSERT_EQ(play.checker.check(false), std::nullopt) << "fruit " << n;
        }
    }

    row.spoil(play);

    const std::optional<BrokenInvariant> found = play.checker.check(row.leftButtonHeld);
    // Turned into a string so that the text is tested, not the pointer, which is never null here.
    if (std::string(row.invariant).empty()) {
        EXPECT_EQ(found, std::nullopt);
    } else {
        // Must stop the test on failure, since the next line reads the report.
        ASSERT_NE(found, std::nullopt);
        // Damage may break several rules while one is reported, so a row also fixes which of them
        // comes first. With 65 fruit the problem label and the count of shown fruit are wrong too,
        // yet the limit of 64 is the rule expected.
        EXPECT_EQ(found->invariant, row.invariant) << *found;
    }
}

// A row should leave the other rules intact where it can, or a different name may be reported.
// Values are chosen just past a limit: a fruit is 80 high, so a top of 762 - 79 = 683 puts its
// lower edge at 763, one pixel beyond 762.
const Spoilt kSpoilt[] = {
    {"nothing spoilt", Moment::OnePlaced, [](SevenByThree&) {}, false, ""},
    {"nothing spoilt at the answer", Moment::Answered, [](SevenByThree&) {}, false, ""},
    {"a record locked but not on a plate", Moment::OnePlaced,
     [](SevenByThree& p) { p.game.BerryState[1].OnPlate = 0; }, false, "OnPlate equals Locked"},
    {"more fruit than pictures", Moment::OnePlaced, [](SevenByThree& p) { p.game.kosuu = 65; },
     false, "N is at most 64"},
    {"a fruit beyond N shown", Moment::OnePlaced,
     [](SevenByThree& p) { p.fruit(8).setVisible(true); }, false,
     "fruit 1 … N are shown and the rest hidden"},
    {"a fruit of the problem hidden", Moment::OnePlaced,
     [](SevenByThree& p) { p.fruit(7).setVisible(false); }, false,
     "fruit 1 … N are shown and the rest hidden"},
    {"a plate shown before its turn", Moment::OnePlaced,
     [](SevenByThree& p) { p.window["sImage32"].setVisible(true); }, false,
     "the plates shown are plates 1 … CurrentPlate of D"},
    {"a plate of another divisor shown", Moment::OnePlaced,
     [](SevenByThree& p) { p.window["sImage91"].setVisible(true); }, false,
     "the plates shown are plates 1 … CurrentPlate of D"},
    {"a plate beyond N div D", Moment::Answered, [](SevenByThree& p) { p.game.CurrentPlate = 3; },
     false, "CurrentPlate lies between 1 and N div D"},
    {"a locked fruit pushed off its place", Moment::OnePlaced,
     [](SevenByThree& p) { p.fruit(1).setLeft(p.fruit(1).left() + 1); }, false,
     "every locked fruit stands exactly on its place"},
    {"a free fruit left on a placed one", Moment::OnePlaced,
     [](SevenByThree& p) {
         // Fruit 2 is still free, so its record stays unlocked while its picture covers fruit 1 on
         // its place.
         p.fruit(2).setLeft(p.fruit(1).left());
         p.fruit(2).setTop(p.fruit(1).top());
     },
     false, "no place holds two fruit"},
    {"a fruit in the hand passing over a placed one", Moment::OnePlaced,
     [](SevenByThree& p) {
         // The press makes this a real drag, and with the button reported as held the same overlap
         // is allowed.
         p.game.PressFruit(2);
         p.fruit(2).setLeft(p.fruit(1).left());
         p.fruit(2).setTop(p.fruit(1).top());
     },
     true, ""},
    {"a count one too high", Moment::OnePlaced, [](SevenByThree& p) { p.game.FilledCount = 2; },
     false, "FilledCount is the number of places of the current plate a fruit stands on"},
    {"a free fruit standing on a place and counted", Moment::OnePlaced,
     [](SevenByThree& p) {
         // Fruit 2 is put exactly on place 2 and the count raised to 2, so the count agrees with
         // what stands on the plate. Only fruit 1 is locked, though, so the sum of locked fruit is
         // 1 and that rule is the one to break.
         const SlotRecord& slot = p.game.PlateSlots[1][2];
         p.fruit(2).setLeft(slot.X);
         p.fruit(2).setTop(slot.Y - 40);
         p.game.FilledCount = 2;
     },
     false, "the locked fruit fill the full plates and the current plate's count"},
    {"a drag with the button up", Moment::OnePlaced, [](SevenByThree& p) { p.game.Dragging = 1; },
     false, "a fruit is dragged only while the left button is held"},
    {"a locked fruit dragged", Moment::OnePlaced,
     [](SevenByThree& p) {
         // Fruit 1 was locked by the opening placement. The button is reported as held, so the
         // drag itself is allowed and the choice of fruit is what breaks a rule.
         p.game.Dragging = 1;
         p.game.DragIndex = 1;
     },
     true, "only a free fruit that is shown is dragged"},
    {"a fruit past the edge with the button up", Moment::OnePlaced,
     [](SevenByThree& p) { p.fruit(3).setTop(762 - 79); }, false,
     "every fruit lies inside the window while no button is held"},
    {"a fruit past the edge in the hand", Moment::OnePlaced,
     [](SevenByThree& p) { p.fruit(3).setLeft(-500); }, true, ""},
    {"a problem label out of step with N", Moment::OnePlaced,
     [](SevenByThree& p) { p.window["Label4"].setCaption("8"); }, false,
     "the problem labels read N ÷ D"},
    {"an answer before the last plate is full", Moment::OnePlaced,
     [](SevenByThree& p) { p.window["Label7"].setCaption("＝"); }, false,
     "the answer is written exactly when the last plate is full"},
    {"a full last plate without an answer", Moment::Answered,
     [](SevenByThree& p) { p.window["Label7"].setCaption(""); }, false,
     "the answer is written exactly when the last plate is full"},
    {"a wrong quotient", Moment::Answered,
     [](SevenByThree& p) { p.window["Label8"].setCaption("3"); }, false,
     "the answer labels agree with N and D"},
    {"a wrong remainder", Moment::Answered,
     [](SevenByThree& p) { p.window["Label10"].setCaption("2"); }, false,
     "the answer labels agree with N and D"},
    {"a quotient written before the answer", Moment::OnePlaced,
     [](SevenByThree& p) { p.window["Label8"].setCaption("2"); }, false,
     "the answer labels are empty until the answer"},
    {"the equation row shown while switched off", Moment::OnePlaced,
     [](SevenByThree& p) { p.window["Label5"].setVisible(true); }, false,
     "the equation row shows exactly when ShowEquation is 1"},
    {"one icon shown alone", Moment::Answered,
     [](SevenByThree& p) { p.window["Image80"].setVisible(false); }, false,
     "the icon set is shown and hidden together"},
    {"the icons shown in the middle of a problem", Moment::OnePlaced,
     [](SevenByThree& p) {
         for (const char* name : {"Image65", "Image66", "Image67", "Image68", "Image69", "Image70",
                                  "Image71", "Image75", "Image80"}) {
             // The whole set is shown, because a single icon would break the rule that they appear
             // together instead of the one about when.
             p.window[name].setVisible(true);
         }
     },
     false, "the icon set shows only before the first problem and after an answer"},
    {"an icon chosen after the answer", Moment::Answered,
     [](SevenByThree& p) { p.game.Image65Click(); }, false, ""},
};

// "a wrong quotient" → "AWrongQuotient".
std::string rowName(const ::testing::TestParamInfo<Spoilt>& info) {
    // GoogleTest accepts no spaces in a test name, so they are dropped and the letter after each
    // is raised: "a fruit beyond N shown" becomes "AFruitBeyondNShown". Row names must stay
    // distinct after this.
    std::string name;
    bool wordStart = true;
    for (const char* c = info.param.name; *c != '\0'; ++c) {
        // The cast is needed because isalnum is undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(*c)) == 0) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        wordStart = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryRule, SpoiltGame, ::testing::ValuesIn(kSpoilt), rowName);

TEST(InvariantChecker, AnAnswerThatAppearsWithTheIconsHiddenIsReported) {
    SevenByThree play;
    // Stops one placement short of the answer, so the checker's last look sees a problem still
    // unanswered.
    for (auto [n, k] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 2}}) {
        play.place(n, k);
        ASSERT_EQ(play.checker.check(false), std::nullopt) << "fruit " << n;
    }
    // The last placement writes the answer; the icons are hidden again before the checker looks.
    play.place(6, 3);
    // No look comes between the answer and this click. In the table's row for an icon chosen after
    // the answer, the checker had already seen the icons shown with it, and so it stays quiet
    // there.
    play.game.Image65Click();

    const std::optional<BrokenInvariant> found = play.checker.check(false);
    ASSERT_NE(found, std::nullopt);
    EXPECT_EQ(found->invariant, "the icon set is shown with the answer");
}

}  // namespace
}  // namespace game::testing
