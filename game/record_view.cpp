// SPDX-License-Identifier: GPL-3.0-or-later
// The record as people see it: where the chooser's cells stand, how a row of the table reads, and
// how tall the chart's bars are.
#include "record_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

// An exact, case-sensitive match against the short list; an empty name never matches.
// everyonesPictures relies on this to pass over children whose picture the list does not hold.
bool isChildPicture(std::string_view picture) {
    return std::find(kChildPictures.begin(), kChildPictures.end(), picture) != kChildPictures.end();
}

// ---- the chooser ----

namespace {

// The chooser's title stands in a strip along the panel's top; the cells fill what is below.
constexpr int kChooserTitleHeight = 72;
// Stands between cells and also at the panel's edges, which is why the sizes below subtract one
// gap more than there are columns or rows.
constexpr int kChooserGap = 12;
// A cell is never taller than it is wide, so that a few children get large square cells and a
// class of thirty still fits in six rows.
constexpr int kChooserNameHeight = 28;

}  // namespace

// Cells share one size that depends only on the count, so the front end must pass the same count
// for every cell of one chooser. An index outside 0 … count - 1 gets a default Rect, and the check
// for count also keeps `rows` from being 0 in the division below.
Rect chooserCell(int index, int count) {
    if (count <= 0 || index < 0 || index >= count) return {};
    // Rounded up: 31 cells give (31 + 5) / 6 = 6 rows.
    const int rows = (count + kChooserColumns - 1) / kChooserColumns;
    const int gridTop = kChooserPanel.top + kChooserTitleHeight;
    const int gridHeight = kChooserPanel.height - kChooserTitleHeight;
    const int width = (kChooserPanel.width - (kChooserColumns + 1) * kChooserGap) / kChooserColumns;
    // The width is (1120 - 84) / 6 = 172. Up to three rows keep square cells of 172; six rows
    // leave (610 - 84) / 6 = 87 for the height.
    const int height = std::min(width, (gridHeight - (rows + 1) * kChooserGap) / rows);
    // The rows stand in the middle of the space below the title.
    const int used = rows * height + (rows - 1) * kChooserGap;
    // With six rows, 6 × 87 + 5 × 12 = 582 of the 610 is used, so the first row starts at 112 + 14
    // = 126.
    const int top = gridTop + (gridHeight - used) / 2;
    const int row = index / kChooserColumns;
    const int column = index % kChooserColumns;
    return {kChooserPanel.left + kChooserGap + column * (width + kChooserGap),
            top + row * (height + kChooserGap), width, height};
}

Rect chooserCellPicture(const Rect& cell) {
    // The 8 leaves 4 above the picture and at least 4 between it and the name: a cell 172 by 87
    // gets a side of 59 - 8 = 51. A cell too small for both gets 0, not a negative side.
    const int side = std::max(0, std::min(cell.width, cell.height - kChooserNameHeight) - 8);
    return {cell.left + (cell.width - side) / 2, cell.top + 4, side, side};
}

std::vector<std::string> everyonesPictures(const std::vector<Child>& children) {
    std::vector<std::string> pictures;
    for (const Child& child : children) {
        // Counts pictures taken, not children seen, so a child passed over uses up no place. Two
        // children with the same picture both count.
        if (pictures.size() == kEveryonesPictures) break;
        if (isChildPicture(child.picture)) pictures.push_back(child.picture);
    }
    return pictures;
}

RectF sideBySide(const RectF& area, int count, int index) {
    // Apart from the rest because the step below divides by count - 1.
    if (count <= 1) {
        const double side = std::min(area.width, area.height);
        return {area.left + (area.width - side) / 2, area.top + (area.height - side) / 2, side,
                side};
    }
    // Each picture after the first adds three quarters of a side, so the row is 0.75 × count +
    // 0.25 sides wide. Three pictures in an area 100 by 50 get a side of 100 / 2.5 = 40 and a step
    // of 30. Where the height is the limit, the step widens so that the row still spans the width.
    const double side = std::min(area.width / (count * 0.75 + 0.25), area.height);
    const double step = (area.width - side) / (count - 1);
    return {area.left + step * index, area.top + (area.height - side) / 2, side, side};
}

Rect chooserCellName(const Rect& cell) {
    return {cell.left, cell.top + cell.height - kChooserNameHeight, cell.width, kChooserNameHeight};
}

// ---- the table ----

const char* viewColumnHeading(ViewColumn column) {
    switch (column) {
        case ViewColumn::When:
            return record_words::kWhen;
        case ViewColumn::Problem:
            return record_words::kProblem;
        case ViewColumn::Seconds:
            return record_words::kSeconds;
        case ViewColumn::Misses:
            return record_words::kMisses;
        case ViewColumn::Input:
            return record_words::kInput;
        case ViewColumn::Difficulty:
            return record_words::kDifficulty;
    }
    return "";
}

namespace {

// "2026-12-15T10:04:05+09:00" as "2026-12-15 10:04": the time the child's clock showed, whatever
// the clock of the one who reads it.
std::string whenCell(std::string_view endedAt) {
    // substr throws when its start lies past the end, so a text too short to hold the minutes is
    // shown as it is.
    if (endedAt.size() < 16) return std::string(endedAt);
    return std::string(endedAt.substr(0, 10)) + " " + std::string(endedAt.substr(11, 5));
}

std::string problemCell(const ProblemRow& row, const AnswerWords& notation) {
    std::string text = std::to_string(row.n) + " " + notation.divide + " " + std::to_string(row.d) +
                       " " + notation.equals + " " + std::to_string(row.quotient);
    // Goes by the remainder itself, not by the row's remainderSetting: an exact division shows the
    // quotient alone.
    if (row.remainder != 0) {
        const std::string around = notation.remainderSpaced ? " " : "";
        text += around + notation.remainder + around + std::to_string(row.remainder);
    }
    return text;
}

std::string secondsCell(double seconds, const Translate& translate) {
    char number[32];
    // Rounded by keptSeconds first, so the table agrees with the tenths the files hold.
    std::snprintf(number, sizeof number, "%.1f", keptSeconds(seconds));
    std::string text = translate(record_words::kSecondsValue);
    const std::size_t at = text.find("%1");
    // Only the first "%1" is filled; a translation without one appears without the number.
    if (at != std::string::npos) text.replace(at, 2, number);
    return text;
}

// Gives the untranslated word, which viewCells passes to `translate`. With no default case,
// compilers can warn when an enumerator is added and not handled here.
const char* inputWord(PlacedBy input) {
    switch (input) {
        case PlacedBy::Mouse:
            return record_words::kByMouse;
        case PlacedBy::Touch:
            return record_words::kByTouch;
        case PlacedBy::Keys:
            return record_words::kByKeys;
        case PlacedBy::Switch:
            return record_words::kBySwitch;
        case PlacedBy::ScreenReader:
            return record_words::kByScreenReader;
    }
    return "";
}

const char* difficultyWord(RecordDifficulty difficulty) {
    switch (difficulty) {
        case RecordDifficulty::Easy:
            return record_words::kEasy;
        case RecordDifficulty::Normal:
            return record_words::kNormal;
        case RecordDifficulty::Hard:
            return record_words::kHard;
    }
    return "";
}

}  // namespace

std::array<std::string, 6> viewCells(const ProblemRow& row, const AnswerWords& notation,
                                     const Translate& translate) {
    std::array<std::string, 6> cells;
    // Follows kViewColumns, so each cell falls under its own heading even if the order changes.
    // The result's size of 6 must match that list's length.
    for (std::size_t i = 0; i < kViewColumns.size(); ++i) {
        switch (kViewColumns[i]) {
            case ViewColumn::When:
                cells[i] = whenCell(row.endedAt);
                break;
            case ViewColumn::Problem:
                cells[i] = problemCell(row, notation);
                break;
            case ViewColumn::Seconds:
                cells[i] = secondsCell(row.seconds, translate);
                break;
            case ViewColumn::Misses:
                cells[i] = std::to_string(row.misses);
                break;
            case ViewColumn::Input:
                cells[i] = translate(inputWord(row.input));
                break;
            case ViewColumn::Difficulty:
                cells[i] = translate(difficultyWord(row.difficulty));
                break;
        }
    }
    return cells;
}

// ---- the chart ----

namespace {

// The least of 1, 2, 5, 10, 20, 50, … at or above `value`; 0 for nothing to show.
int roundTop(double value) {
    if (value <= 0) return 0;
    // For 12.3 the steps 1, 2, 5 and 10 are too small and 20 is returned. Any value above 0 and up
    // to 1 gives 1.
    for (int scale = 1;; scale *= 10) {
        for (int step : {1, 2, 5}) {
            if (step * scale >= value) return step * scale;
        }
        if (scale > 100'000'000) return 1'000'000'000;
    }
}

}  // namespace

// Two passes, since a bar's share needs the largest value of all divisors first. Most problems 37
// and longest median 12.3 give tops of 50 and 20, and bars of 0.74 and 0.615.
Chart chartOf(const std::vector<DivisorFigures>& figures) {
    Chart chart;
    double mostProblems = 0;
    double mostSeconds = 0;
    for (const DivisorFigures& f : figures) {
        mostProblems = std::max(mostProblems, double(f.problems));
        mostSeconds = std::max(mostSeconds, f.medianSeconds);
    }
    chart.problemsTop = roundTop(mostProblems);
    chart.secondsTop = roundTop(mostSeconds);
    for (const DivisorFigures& f : figures) {
        ChartBar bar{.divisor = f.divisor};
        // A top of 0 means nothing to show: the share stays 0 and nothing is divided by 0. The
        // cast keeps the division from being one of integers.
        if (chart.problemsTop > 0) bar.problems = f.problems / double(chart.problemsTop);
        if (chart.secondsTop > 0) bar.seconds = f.medianSeconds / chart.secondsTop;
        chart.bars.push_back(bar);
    }
    return chart;
}

}  // namespace game
