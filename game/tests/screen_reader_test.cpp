// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on the screen: how each control is read, the plates' fill counts, the
// free fruit, the equation row's words, and a fruit put on the open plate in one step.
#include "screen_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "form.h"
#include "game_on_model_window.h"

namespace game::testing {
namespace {

const FormRow& row(const std::string& name) {
    for (const FormRow& control : formControls()) {
        if (control.name == name) return control;
    }
    ADD_FAILURE() << "no control " << name;
    return formControls().front();
}

// ---------------------------------------------------------------------------------------------
// How each control is read

struct ReadingCase {
    const char* control;
    Reading reading;
};

void PrintTo(const ReadingCase& c, std::ostream* out) { *out << c.control; }

class EachControl : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(EachControl, IsReadAsWhatItIs) {
    EXPECT_EQ(readingOf(row(GetParam().control)), GetParam().reading);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, EachControl,
    ::testing::Values(
        ReadingCase{"Image1", Reading::Fruit}, ReadingCase{"Image64", Reading::Fruit},
        ReadingCase{"Image65", Reading::FruitIcon}, ReadingCase{"Image75", Reading::FruitIcon},
        ReadingCase{"Image80", Reading::None},  // the icon row's empty place
        ReadingCase{"sImage91", Reading::Plate}, ReadingCase{"sImage39", Reading::Plate},
        ReadingCase{"Label2", Reading::EquationRow}, ReadingCase{"Label4", Reading::None},
        ReadingCase{"Label10", Reading::None}, ReadingCase{"Label11", Reading::Heading},
        ReadingCase{"Label12", Reading::None},          // read as RadioButton1's name
        ReadingCase{"Label14", Reading::GrownUpsDoor},  // the version line
        ReadingCase{"Image72", Reading::Button}, ReadingCase{"Image74", Reading::Button},
        ReadingCase{"Image79", Reading::Button},
        ReadingCase{"Image76", Reading::None},  // a blank face
        ReadingCase{"Speaker", Reading::MuteSwitch}, ReadingCase{"RadioButton2", Reading::Choice}));

TEST(Controls, EveryControlThatTakesAClickOrADragIsRead) {
    for (const FormRow& control : formControls()) {
        if (control.onClick == nullptr && control.fruit == 0) continue;
        EXPECT_NE(readingOf(control), Reading::None) << control.name;
    }
}

TEST(Controls, EachRadioButtonIsNamedByTheCaptionBesideIt) {
    EXPECT_EQ(row(std::string(captionOf("RadioButton1"))).caption, "なし");
    EXPECT_EQ(row(std::string(captionOf("RadioButton2"))).caption, "あり");
    EXPECT_EQ(captionOf("Image72"), "");
}

// ---------------------------------------------------------------------------------------------
// The play field

class Reader : public ::testing::Test, protected GameOnModelWindow {};

TEST_F(Reader, OnlyTheOpenPlatesOfTheProblemAreReadWithTheirPlacesFilled) {
    EXPECT_EQ(plateFill(game, window["sImage51"]), std::nullopt);  // before the first problem

    startProblem(5, 19);
    EXPECT_EQ(plateFill(game, plate(1)), (PlateFill{1, 0, 5}));
    EXPECT_EQ(plateFill(game, plate(2)), std::nullopt);            // not open yet
    EXPECT_EQ(plateFill(game, window["sImage41"]), std::nullopt);  // another divisor's plate

    fillSlots("xx.x.");
    EXPECT_EQ(plateFill(game, plate(1)), (PlateFill{1, 3, 5}));
    fillSlots("..x.x");
    EXPECT_EQ(plateFill(game, plate(1)), (PlateFill{1, 5, 5, 5}));  // full: its total reads too
    EXPECT_EQ(plateFill(game, plate(2)), (PlateFill{2, 0, 5}));
}

TEST_F(Reader, AFruitIsFreeWhileItIsShownAndOnNoPlate) {
    EXPECT_FALSE(isFree(game, 1));  // before the first problem every fruit is hidden
    startProblem(5, 19);
    EXPECT_TRUE(isFree(game, 19));
    EXPECT_FALSE(isFree(game, 20));  // not in this problem
    const int placed = placeOnSlot(1);
    EXPECT_FALSE(isFree(game, placed));
    EXPECT_FALSE(isFree(game, 0));
    EXPECT_FALSE(isFree(game, 65));
}

using Words = std::vector<std::string>;

TEST_F(Reader, TheEquationRowIsReadAsItsWordsAsShownOrAsWritten) {
    game.RadioButton2Click();
    startProblem(5, 19);
    // A new problem hides the row until the child asks for it; the game has written it already.
    EXPECT_EQ(equationWords(window, true), Words{});
    EXPECT_EQ(equationWords(window, false), (Words{"19", "÷", "5"}));
    game.Image77Click();
    EXPECT_EQ(equationWords(window, true), (Words{"19", "÷", "5"}));

    playToAnswer();
    EXPECT_EQ(equationWords(window, true), (Words{"19", "÷", "5", "＝", "3", "あまり", "4"}));
    game.Image79Click();
    EXPECT_EQ(equationWords(window, true), Words{});
    EXPECT_EQ(equationWords(window, false), (Words{"19", "÷", "5", "＝", "3", "あまり", "4"}));
}

TEST_F(Reader, ANumberUnderTenIsOneWord) {
    startProblem(3, 6);
    game.Image77Click();
    playToAnswer();
    EXPECT_EQ(equationWords(window, true), (Words{"6", "÷", "3", "＝", "2"}));
}

// ---------------------------------------------------------------------------------------------
// A fruit put on the open plate in one step

TEST_F(Reader, EachFruitPutOnTheOpenPlateFillsOnePlaceUntilTheAnswer) {
    for (const auto& [divisor, fruitCount] : std::vector<std::pair<int, int>>{
             {9, 20}, {8, 17}, {7, 15}, {6, 13}, {5, 11}, {4, 9}, {3, 7}}) {
        SCOPED_TRACE("÷" + std::to_string(divisor));
        startProblem(divisor, fruitCount);
        cues.heard.clear();
        int placed = 0;
        for (int n = 1; n <= fruitCount; ++n) {
            const int plateNumber = game.CurrentPlate;
            const int before = plateFill(game, plate(plateNumber))->filled;
            if (!placeOnOpenPlate(game, n)) break;
            ++placed;
            EXPECT_FALSE(isFree(game, n));
            EXPECT_EQ(plateFill(game, plate(plateNumber))->filled, before + 1) << "fruit " << n;
        }
        // Two plates full, and the fruit left over have no place to go.
        EXPECT_EQ(placed, 2 * divisor);
        EXPECT_EQ(cues.heard.back(), Cue::AnsweredWithRemainder);
        EXPECT_FALSE(placeOnOpenPlate(game, 2 * divisor + 1));
        EXPECT_TRUE(isFree(game, 2 * divisor + 1));
    }
}

TEST_F(Reader, AFruitPutOnThePlateAsADragWouldSnapsOnceAndIsHeard) {
    startProblem(4, 8);
    cues.heard.clear();
    ASSERT_TRUE(placeOnOpenPlate(game, 3));
    EXPECT_EQ(cues.heard, std::vector<Cue>{Cue::FruitSnapped});
    EXPECT_EQ(game.Dragging, 0);
    EXPECT_EQ(game.BerryState[3].Locked, 1);
}

TEST_F(Reader, APlacedOrHiddenFruitStaysWhereItIs) {
    startProblem(4, 8);
    const int placed = placeOnSlot(1);
    const Point where = corner(placed);
    EXPECT_FALSE(placeOnOpenPlate(game, placed));
    EXPECT_EQ(corner(placed), where);
    EXPECT_FALSE(placeOnOpenPlate(game, 9));
    EXPECT_FALSE(fruit(9).visible());
}

TEST_F(Reader, AFruitAlreadyDraggedOntoAPlaceLeavesThatPlaceToIt) {
    startProblem(4, 8);
    fillSlots("x...");
    ASSERT_TRUE(placeOnOpenPlate(game, freeFruit()));
    EXPECT_EQ(plateString(1).find('x'), 0u);
    EXPECT_EQ(plateFill(game, plate(1))->filled, 2);
}

}  // namespace
}  // namespace game::testing
