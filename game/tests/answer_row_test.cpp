// SPDX-License-Identifier: GPL-3.0-or-later
// How each school writes the answer row and the check, as the game writes them after a played
// problem; and where the row's words stand, from the widths a front end measured: the Japanese
// row as the form table lays it out, another school's with even gaps.
#include "answer_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_on_model_window.h"
#include "screen_reader.h"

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
             {155, 15, 190, 220, 87, 300}},
        // The dots follow the quotient's digit at once, and the remainder the dots.
        Case{"DotsWrittenCloseTouchBothNumbers",
             {"=", "……", "×", "+", "÷", false},
             {15, 15, 30},
             {155, 15, 190, 205, 30, 235}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

namespace game::testing {
namespace {

// The row as a teacher writes it on the board: a space between each two words, none either side
// of a remainder's sign written close.
std::string written(const std::vector<std::string>& words, const AnswerWords& notation) {
    std::string text;
    bool close = false;
    for (const std::string& word : words) {
        const bool dots = !notation.remainderSpaced && word == notation.remainder;
        if (!text.empty() && !dots && !close) text += ' ';
        text += word;
        close = dots;
    }
    return text;
}

struct Written {
    const char* language;
    const char* even;       // 20 shared onto 4 plates
    const char* evenCheck;  // under it
    const char* left;       // 19 onto 5 plates, 4 left over
    const char* leftCheck;
};

TEST(Notation, WritesTheSameProblemsAsEachSchoolDoes) {
    const std::vector<Written> cases = {
        {"ja", "20 ÷ 4 ＝ 5", "4 × 5 ＝ 20", "19 ÷ 5 ＝ 3 あまり 4", "5 × 3 ＋ 4 ＝ 19"},
        {"en", "20 ÷ 4 = 5", "4 × 5 = 20", "19 ÷ 5 = 3 r 4", "5 × 3 + 4 = 19"},
        {"de", "20 : 4 = 5", "4 · 5 = 20", "19 : 5 = 3 Rest 4", "5 · 3 + 4 = 19"},
        {"fr", "20 : 4 = 5", "4 × 5 = 20", "19 : 5 = 3 reste 4", "5 × 3 + 4 = 19"},
        {"es", "20 ÷ 4 = 5", "4 × 5 = 20", "19 ÷ 5 = 3 resto 4", "5 × 3 + 4 = 19"},
        {"pt-BR", "20 ÷ 4 = 5", "4 × 5 = 20", "19 ÷ 5 = 3 resto 4", "5 × 3 + 4 = 19"},
        {"zh-Hans", "20 ÷ 4 = 5", "4 × 5 = 20", "19 ÷ 5 = 3……4", "5 × 3 + 4 = 19"},
        {"ko", "20 ÷ 4 = 5", "4 × 5 = 20", "19 ÷ 5 = 3…4", "5 × 3 + 4 = 19"},
        // A language without a row of its own is written as the game is.
        {"xx", "20 ÷ 4 ＝ 5", "4 × 5 ＝ 20", "19 ÷ 5 ＝ 3 あまり 4", "5 × 3 ＋ 4 ＝ 19"},
    };
    for (const Written& c : cases) {
        SCOPED_TRACE(c.language);
        const AnswerWords& notation = notationOf(c.language);
        GameOnModelWindow t;
        t.game.setAnswerWords(notation);
        t.game.dstspin = 0;  // a quick scatter: the writing is what is tested here
        t.startProblem(4, 20);
        t.game.Image77Click();  // 式あり
        t.playToAnswer();
        EXPECT_EQ(written(equationWords(t.window, true), notation), c.even);
        EXPECT_EQ(t.window[kCheckLine].caption(), c.evenCheck);

        t.startProblem(5, 19);
        t.game.Image77Click();
        t.playToAnswer();
        EXPECT_EQ(written(equationWords(t.window, true), notation), c.left);
        EXPECT_EQ(t.window[kCheckLine].caption(), c.leftCheck);
    }
}

}  // namespace
}  // namespace game::testing
