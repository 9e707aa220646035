// SPDX-License-Identifier: GPL-3.0-or-later
// The record as the grown-up and the child see it: the table's cells in each school's notation,
// the chart's round tops, and the chooser's cells on the start screen.
#include "record_view.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Turns the game's words into a small made-up English, so that a cell shows it was translated.
std::string toEnglish(const char* text) {
    // The keys are strings, so a word is found by its text and not by the address of the constant.
    // The map is static, so it is built on the first call and shared by the later ones.
    static const std::map<std::string, std::string> words = {
        {record_words::kSecondsValue, "%1 s"}, {record_words::kByKeys, "keys"},
        {record_words::kByMouse, "mouse"},     {record_words::kByScreenReader, "screen reader"},
        {record_words::kNormal, "normal"},     {record_words::kHard, "hard"},
        {record_words::kEasy, "easy"},
    };
    const auto found = words.find(text);
    // A word not in the map comes back marked with "?", so a cell using an unexpected word fails
    // its comparison and shows which word it was.
    return found == words.end() ? std::string("?") + text : found->second;
}

// Hands the word back unchanged, so the expected cells carry the game's own Japanese.
std::string asWritten(const char* text) { return text; }

// Quotient and remainder are worked out from n and d, so 19 and 5 give 3 and 4. d must not be 0.
ProblemRow problem(int n, int d, double seconds, int misses, PlacedBy input,
                   RecordDifficulty difficulty, const char* endedAt) {
    // Designated initializers have to follow the order in which ProblemRow declares its fields.
    return ProblemRow{.id = "0123456789abcdef0123456789abcdef-1",
                      .endedAt = endedAt,
                      .child = "",
                      .n = n,
                      .d = d,
                      .quotient = n / d,
                      .remainder = n % d,
                      .remainderSetting = true,
                      .difficulty = difficulty,
                      .seconds = seconds,
                      .misses = misses,
                      .input = input};
}

TEST(RecordViewCells, ARowReadsInTheSchoolsNotationAndThePagesLanguage) {
    // The 59 seconds in the time are cut off, not rounded up: the cell expects 10:04.
    const ProblemRow withRemainder = problem(19, 5, 12.3, 2, PlacedBy::Keys,
                                             RecordDifficulty::Normal, "2026-12-15T10:04:59+09:00");
    // A whole 7 seconds still shows one decimal place, as "7.0".
    const ProblemRow exact =
        problem(20, 5, 7, 0, PlacedBy::Mouse, RecordDifficulty::Easy, "2026-12-15T23:59:00-05:00");
    // Large values are written without a thousands separator, and a dividend of 0 still gives a
    // full equation, "0 ÷ 9 ＝ 0".
    const ProblemRow slow = problem(0, 9, 86'400, 1'000, PlacedBy::ScreenReader,
                                    RecordDifficulty::Hard, "2027-01-01T00:00:00Z");
    struct Case {
        const char* name;
        // A reference, so several cases can share one row; the rows are declared before the cases
        // and outlive them.
        const ProblemRow& row;
        const char* language;
        bool translated;
        std::array<std::string, 6> cells;
    };
    // The language picks only the signs of the equation, and the translator picks the words. The
    // cases mix the two on purpose: Chinese signs stand beside Japanese words, and Japanese signs
    // beside English ones.
    const Case cases[] = {
        {"Japanese with a remainder",
         withRemainder,
         "ja",
         false,
         {"2026-12-15 10:04", "19 ÷ 5 ＝ 3 あまり 4", "12.3 秒", "2", "キー", "ふつう"}},
        {"German signs, the words translated",
         withRemainder,
         "de",
         true,
         {"2026-12-15 10:04", "19 : 5 = 3 Rest 4", "12.3 s", "2", "keys", "normal"}},
        {"Chinese dots close to the numbers",
         withRemainder,
         "zh-Hans",
         false,
         {"2026-12-15 10:04", "19 ÷ 5 = 3……4", "12.3 秒", "2", "キー", "ふつう"}},
        // The child's own clock, not the reader's: a late evening west of UTC stays that evening.
        {"no remainder part when it is 0",
         exact,
         "de",
         true,
         {"2026-12-15 23:59", "20 : 5 = 4", "7.0 s", "0", "mouse", "easy"}},
        {"no remainder part in dots either",
         exact,
         "zh-Hans",
         false,
         {"2026-12-15 23:59", "20 ÷ 5 = 4", "7.0 秒", "0", "マウス", "かんたん"}},
        {"the longest problem and the most misses",
         slow,
         "ja",
         true,
         {"2027-01-01 00:00", "0 ÷ 9 ＝ 0", "86400.0 s", "1000", "screen reader", "hard"}},
    };
    for (const Case& c : cases) {
        const Translate translate = c.translated ? Translate(toEnglish) : Translate(asWritten);
        EXPECT_EQ(viewCells(c.row, notationOf(c.language), translate), c.cells) << c.name;
    }
}

TEST(RecordViewCells, NoTwoColumnsShareAHeading) {
    std::set<std::string> headings;
    for (ViewColumn column : kViewColumns) {
        // Made into a std::string, the heading is compared with "" by its text.
        EXPECT_NE(std::string(viewColumnHeading(column)), "");
        headings.insert(viewColumnHeading(column));
    }
    // A set keeps equal texts once, so two columns with the same heading would leave it smaller
    // than the list of columns.
    EXPECT_EQ(headings.size(), kViewColumns.size());
}

// Numbers the divisors from 3 upward in the order of the list: {{4, 30}, {0, 0}} becomes divisor 3
// with 4 problems in 30 seconds and divisor 4 with none.
std::vector<DivisorFigures> figures(std::vector<std::pair<int, double>> problemsAndSeconds) {
    std::vector<DivisorFigures> all;
    int divisor = 3;
    for (const auto& [problems, seconds] : problemsAndSeconds)
        all.push_back({divisor++, problems, seconds});
    return all;
}

// The expected tops are 1, 2 or 5 times a power of ten, found separately for problems and seconds.
// A largest value of 20.1 passes 20 and goes to 50, 51 goes to 100, and 14,286 goes to 20,000.
// With nothing recorded the top stays 0.
TEST(RecordViewChart, TheTopsAreRoundAtOrAboveTheLargestValue) {
    struct Case {
        const char* name;
        std::vector<DivisorFigures> figures;
        int problemsTop;
        int secondsTop;
    };
    const Case cases[] = {
        {"nothing yet", figures({{0, 0}, {0, 0}}), 0, 0},
        {"one problem, under a second", figures({{1, 0.4}}), 1, 1},
        {"a top that is round already", figures({{2, 5}, {1, 1}}), 2, 5},
        {"just over a round number", figures({{11, 20.1}, {3, 2}}), 20, 50},
        {"between 2 and 5", figures({{3, 3}}), 5, 5},
        {"up to the next ten", figures({{6, 51}, {0, 0}}), 10, 100},
        {"a class's year", figures({{14'286, 1'234.5}}), 20'000, 2'000},
    };
    for (const Case& c : cases) {
        const Chart chart = chartOf(c.figures);
        EXPECT_EQ(chart.problemsTop, c.problemsTop) << c.name;
        EXPECT_EQ(chart.secondsTop, c.secondsTop) << c.name;
        // A divisor with no problems keeps its bar, so the bars stay in step with the figures.
        EXPECT_EQ(chart.bars.size(), c.figures.size()) << c.name;
    }
}

TEST(RecordViewChart, EachBarIsItsValuesShareOfTheTop) {
    const Chart chart = chartOf(figures({{4, 30}, {0, 0}, {8, 15}, {2, 45}}));
    // The shares below are fractions of these tops, so the test stops here if a top is wrong. The
    // largest values are 8 problems and 45 seconds, which give 10 and 50.
    ASSERT_EQ(chart.problemsTop, 10);
    ASSERT_EQ(chart.secondsTop, 50);
    // Divisor 3 has 4 of 10 problems and 30 of 50 seconds, hence 0.4 and 0.6. The empty divisor 4
    // gets a bar of no height.
    EXPECT_EQ(chart.bars,
              (std::vector<ChartBar>{{3, 0.4, 0.6}, {4, 0, 0}, {5, 0.8, 0.3}, {6, 0.2, 0.9}}));
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at 10 and one starting at 10 stand apart.
bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Shared edges count as inside, so a rectangle is inside itself.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

TEST(RecordViewChooser, EveryCellStandsApartInsideThePanel) {
    // The counts lie around the row's end: 6 children make 7 cells, the first count here that
    // needs a second row.
    for (int children : {0, 1, 6, 7, kMostChildren}) {
        const int count = children + 1;  // みんな first
        std::vector<Rect> cells;
        for (int index = 0; index < count; ++index) cells.push_back(chooserCell(index, count));
        for (int i = 0; i < count; ++i) {
            const Rect& cell = cells[i];
            SCOPED_TRACE(std::to_string(children) + " children, cell " + std::to_string(i));
            EXPECT_GT(cell.width, 0);
            EXPECT_GT(cell.height, 0);
            EXPECT_TRUE(inside(cell, kChooserPanel));
            EXPECT_TRUE(inside(chooserCellPicture(cell), cell));
            EXPECT_TRUE(inside(chooserCellName(cell), cell));
            EXPECT_FALSE(overlap(chooserCellPicture(cell), chooserCellName(cell)));
            // A picture a child can see and a finger can hit.
            EXPECT_GE(chooserCellPicture(cell).width, 48);
            // Comparing with the earlier cells alone still meets each pair once.
            for (int j = 0; j < i; ++j) EXPECT_FALSE(overlap(cell, cells[j])) << "cell " << j;
        }
        // Row by row, six to a row: the seventh cell starts the second row under the first.
        if (count > kChooserColumns) {
            // The guard also keeps this index within the vector, as a single row has no such cell.
            EXPECT_EQ(cells[kChooserColumns].left, cells[0].left);
            EXPECT_GT(cells[kChooserColumns].top, cells[0].top);
        }
        if (count > 1) {
            EXPECT_GT(cells[1].left, cells[0].left);
        }
    }
}

// Valid indexes run from 0 to count - 1. One outside them, or a count of 0, gives an empty
// rectangle.
TEST(RecordViewChooser, NoCellOutsideTheCount) {
    EXPECT_EQ(chooserCell(-1, 3), Rect{});
    EXPECT_EQ(chooserCell(3, 3), Rect{});
    EXPECT_EQ(chooserCell(0, 0), Rect{});
}

// The match is exact: a capital letter or a trailing space is enough to refuse a name.
TEST(RecordViewChooser, OnlyTheFruitPicturesAreAChildsPicture) {
    for (std::string_view picture : kChildPictures) EXPECT_TRUE(isChildPicture(picture));
    for (std::string_view picture : {"", "star", "Apple", "apple "})
        EXPECT_FALSE(isChildPicture(picture)) << picture;
}

// The pictures keep the children's order, and one the game does not draw is passed over without
// leaving a gap: of five children, the rice ball and the doughnut drop out and three fruit remain.
TEST(RecordViewChooser, EveryonesFaceIsTheFirstChildrensPicturesTheGameDraws) {
    const struct {
        std::vector<Child> children;
        std::vector<std::string> pictures;
    } cases[] = {
        {{}, {}},
        {{{"けん", "rice-ball"}}, {}},
        {{{"はな", "apple"}}, {"apple"}},
        {{{"けん", "rice-ball"},
          {"はな", "apple"},
          {"ゆい", "strawberry"},
          {"そら", "persimmon"},
          {"Mia", "doughnut"}},
         {"apple", "strawberry", "persimmon"}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(everyonesPictures(each.children), each.pictures) << each.children.size();
    }
}

TEST(RecordViewChooser, PicturesSideBySideFillTheWidthOverlappingAQuarter) {
    const RectF area{10, 20, 100, 60};
    // A lone picture is a square as high as the area, centred across it: (100 - 60) / 2 = 20 on
    // each side, so its left is 10 + 20 = 30.
    EXPECT_EQ(sideBySide(area, 1, 0), (RectF{30, 20, 60, 60}));
    // With equal widths w, two pictures span 1.75w and three span 2.5w. An area 100 wide therefore
    // gives widths of about 57.14 and exactly 40.
    for (int count = 2; count <= 3; ++count) {
        const RectF first = sideBySide(area, count, 0);
        const RectF last = sideBySide(area, count, count - 1);
        EXPECT_DOUBLE_EQ(first.left, area.left) << count;
        // Widths such as 57.14 have no exact binary form, so the edges are compared with the small
        // tolerance of EXPECT_DOUBLE_EQ.
        EXPECT_DOUBLE_EQ(last.right(), area.right()) << count;
        for (int i = 1; i < count; ++i) {
            const RectF before = sideBySide(area, count, i - 1);
            const RectF here = sideBySide(area, count, i);
            // The right edge of one picture lies past the left edge of the next by a quarter of a
            // width, 10 when three pictures are 40 wide.
            EXPECT_DOUBLE_EQ(before.right() - here.left, here.width / 4) << count << ' ' << i;
            EXPECT_DOUBLE_EQ(here.top + here.height / 2, area.top + area.height / 2);
            EXPECT_LE(here.height, area.height);
        }
    }
}

}  // namespace
}  // namespace game::testing
