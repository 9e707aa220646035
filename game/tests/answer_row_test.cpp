// SPDX-License-Identifier: GPL-3.0-or-later
// Where the answer row's words stand, from the widths a front end measured: the Japanese row as
// the form table lays it out, a translated one with even gaps.
#include "answer_row.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::AnswerRowPlaces;
using game::AnswerRowWidths;
using game::AnswerWords;

struct Case {
    const char* name;
    AnswerWords words;
    AnswerRowWidths widths;  // a digit, the equals word, the remainder word
    AnswerRowPlaces places;  // =, its width, the quotient, the word, its width, the remainder
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

}  // namespace

namespace game {
void PrintTo(const AnswerRowPlaces& p, std::ostream* out) {
    *out << "= at " << p.equalsLeft << " (" << p.equalsWidth << " wide), quotient at "
         << p.quotientLeft << ", word at " << p.remainderWordLeft << " (" << p.remainderWordWidth
         << " wide), remainder at " << p.remainderLeft;
}
}  // namespace game

namespace {

class TheAnswerRow : public ::testing::TestWithParam<Case> {};

TEST_P(TheAnswerRow, PutsEachWordWhereItReadsRight) {
    EXPECT_EQ(game::answerRowPlaces(GetParam().words, GetParam().widths), GetParam().places);
}

// The row's digits are 15 pixels wide in these cases: the divisor ends at 135, the quotient at
// 205, and the row leaves 15 pixels between the quotient and the word after it.
INSTANTIATE_TEST_SUITE_P(
    Words, TheAnswerRow,
    ::testing::Values(
        Case{"JapaneseAsTheTableLaysItOut",
             {"＝", "あまり"},
             {15, 29, 87},
             {150, 29, 190, 220, 87, 300}},
        Case{"JapaneseUnmeasured", {"＝", "あまり"}, {}, {150, 0, 190, 220, 0, 300}},
        // 135 … 190 leaves 55 pixels for a 15-pixel "=": 20 either side,
        // and 20 either side of "r".
        Case{"EnglishWithOneGapThroughout", {"=", "r"}, {15, 15, 10}, {155, 15, 190, 225, 10, 255}},
        Case{"AWideRemainderWordPushesTheRemainder",
             {"＝", "Rest"},
             {15, 29, 60},
             {150, 29, 190, 220, 60, 295}},
        Case{"AnEqualsWordTooWideForItsPlacePushesTheRest",
             {"equals", "r"},
             {15, 60, 10},
             {150, 60, 225, 255, 10, 280}},
        Case{"ATranslatedEqualsSignLeavesTheJapaneseRemainderWordItsPlace",
             {"=", "あまり"},
             {15, 15, 87},
             {155, 15, 190, 220, 87, 300}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
