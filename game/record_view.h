// SPDX-License-Identifier: GPL-3.0-or-later
// The record as people see it: the child's chooser on the start screen, and the record's part of
// the grown-up's page (the children, a table of problems newest first, a bar chart per divisor,
// the files in and out, deleting). Both front ends draw from here, so that the desktop and the
// page show the same cells, the same bars and the same words.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "answer_row.h"
#include "celebration.h"
#include "look.h"
#include "record.h"
#include "text.h"

namespace game {

// ---- the child's chooser on the start screen ----

// The pictures a child may take as their own: the game's fruit, by the picture table's names.
inline constexpr std::array<std::string_view, 8> kChildPictures = {
    "apple", "doughnut", "parfait", "pastry", "persimmon", "riceball", "sandwich", "strawberry",
};
bool isChildPicture(std::string_view picture);

// The button that shows who plays, in the game's coordinates: in the column of the controls under
// the speaker. It shows while no problem is in play and the record knows at least one child; a
// record of no children keeps the start screen as it always was.
inline constexpr Rect kChildButton = {1102, 312, 156, 120};
// The chosen child's picture and name inside the button.
inline constexpr Rect kChildButtonPicture = {1140, 318, 80, 80};
inline constexpr Rect kChildButtonName = {1102, 400, 156, 28};

// The chooser, over the game while it is open: "みんな" first, then every child in the order the
// record lists them, row by row, kChooserColumns to a row. Cell `index` of `count`, in the
// game's coordinates; the picture fills the upper part of the cell and the name the lower.
inline constexpr int kChooserColumns = 6;
inline constexpr Rect kChooserPanel = {72, 40, 1120, 682};
Rect chooserCell(int index, int count);
Rect chooserCellPicture(const Rect& cell);
Rect chooserCellName(const Rect& cell);

// みんな's face: the pictures of the first children whose pictures the game draws, up to
// kEveryonesPictures, side by side; none, and the front end draws a plain face.
inline constexpr std::size_t kEveryonesPictures = 3;
std::vector<std::string> everyonesPictures(const std::vector<Child>& children);
// Picture `index` of `count` side by side in `area`, each over the one before by a quarter of its
// side, the row across the whole width and in the middle of the height.
RectF sideBySide(const RectF& area, int count, int index);

// ---- the table ----

// The view shows the newest rows first, kViewRowsAtOnce at a time, with a button for more.
inline constexpr int kViewRowsAtOnce = 100;

// The table's columns, in order; their headings are the words below.
enum class ViewColumn { When, Problem, Seconds, Misses, Input, Difficulty };
inline constexpr std::array<ViewColumn, 6> kViewColumns = {
    ViewColumn::When,   ViewColumn::Problem, ViewColumn::Seconds,
    ViewColumn::Misses, ViewColumn::Input,   ViewColumn::Difficulty,
};
const char* viewColumnHeading(ViewColumn column);

// One row of the table as it reads: "2026-12-15 10:04", "19 ÷ 5 = 3 あまり 4" in the school's
// notation of the page's language, "12.3 秒", "2", "キー", "ふつう". `translate` turns a text of
// the game into the page's language.
using Translate = std::function<std::string(const char*)>;
std::array<std::string, 6> viewCells(const ProblemRow& row, const AnswerWords& notation,
                                     const Translate& translate);

// ---- the chart ----

// One divisor's two bars: how many problems, and their median seconds, each as a share (0 … 1)
// of the chart's top, which is a round number at or above the largest value.
struct ChartBar {
    int divisor = 0;
    double problems = 0;  // 0 … 1 of problemsTop
    double seconds = 0;   // 0 … 1 of secondsTop
    bool operator==(const ChartBar&) const = default;
};
struct Chart {
    std::vector<ChartBar> bars;  // 3 … 9
    int problemsTop = 0;         // 0 when there are no problems
    int secondsTop = 0;
};
Chart chartOf(const std::vector<DivisorFigures>& figures);

// ---- the words ----

// The record's words on the grown-up's page, written as grown-ups read them; what the child reads
// on the start screen is written in kana.
namespace record_words {
//: Heading of the record's part of the grown-up's page.
inline constexpr const char* kHeading = GAME_TEXT("記録");
//: Heading of the list of children who play on this device.
inline constexpr const char* kChildren = GAME_TEXT("子ども");
inline constexpr const char* kAddChild = GAME_TEXT("子どもを追加");
inline constexpr const char* kChildName = GAME_TEXT("名前");
inline constexpr const char* kChildPicture = GAME_TEXT("絵");
//: Refused: the device keeps at most 30 children.
inline constexpr const char* kTooManyChildren = GAME_TEXT("子どもは30人までです。");
//: Refused: that name is taken, or empty.
inline constexpr const char* kNameTaken = GAME_TEXT("その名前は使えません。");
inline constexpr const char* kToday = GAME_TEXT("今日");
inline constexpr const char* kAll = GAME_TEXT("すべて");
inline constexpr const char* kNoProblems = GAME_TEXT("まだ記録はありません。");
//: Under the table when it shows only the newest rows.
inline constexpr const char* kMore = GAME_TEXT("もっと見る");
//: The chart's title.
inline constexpr const char* kChart = GAME_TEXT("割る数ごとの問題数と、答えまでの時間（中央値）");
inline constexpr const char* kChartProblems = GAME_TEXT("問題数");
inline constexpr const char* kChartSeconds = GAME_TEXT("秒（中央値）");
//: Column headings of the table.
inline constexpr const char* kWhen = GAME_TEXT("日時");
inline constexpr const char* kProblem = GAME_TEXT("問題");
inline constexpr const char* kSeconds = GAME_TEXT("時間");
//: How many fruit were let go where they stayed on no plate.
inline constexpr const char* kMisses = GAME_TEXT("置き直し");
//: How the last fruit was placed.
inline constexpr const char* kInput = GAME_TEXT("置き方");
inline constexpr const char* kDifficulty = GAME_TEXT("難しさ");
//: Seconds in the table: "12.3 秒".
inline constexpr const char* kSecondsValue = GAME_TEXT("%1 秒");
inline constexpr const char* kByMouse = GAME_TEXT("マウス");
inline constexpr const char* kByTouch = GAME_TEXT("タッチ");
inline constexpr const char* kByKeys = GAME_TEXT("キー");
inline constexpr const char* kBySwitch = GAME_TEXT("スイッチ");
inline constexpr const char* kByScreenReader = GAME_TEXT("スクリーンリーダー");
inline constexpr const char* kEasy = GAME_TEXT("かんたん");
inline constexpr const char* kNormal = GAME_TEXT("ふつう");
inline constexpr const char* kHard = GAME_TEXT("むずかしい");
inline constexpr const char* kExportCsv = GAME_TEXT("CSVで書き出す");
inline constexpr const char* kExportJson = GAME_TEXT("JSONで書き出す");
inline constexpr const char* kImport = GAME_TEXT("JSONを読み込む");
//: After an import: how many problems were added and how many the record held already.
inline constexpr const char* kImported =
    GAME_TEXT("%1問を追加しました（%2問はすでにありました）。");
//: Before the first fault of a file that was refused.
inline constexpr const char* kRefused = GAME_TEXT("読み込めませんでした:");
inline constexpr const char* kDeleteChild = GAME_TEXT("この子の記録を消す");
inline constexpr const char* kDeleteEverything = GAME_TEXT("すべての記録を消す");
//: Asked before a child's record goes: %1 is the child's name.
inline constexpr const char* kConfirmDeleteChild =
    GAME_TEXT("%1 の記録と名前を消します。元に戻せません。消しますか？");
inline constexpr const char* kConfirmDeleteEverything =
    GAME_TEXT("この端末のすべての記録と子どもを消します。元に戻せません。消しますか？");
inline constexpr const char* kDelete = GAME_TEXT("消す");
inline constexpr const char* kCancel = GAME_TEXT("やめる");
//: The chooser's name for a screen reader, and its title, as the child reads it.
inline constexpr const char* kWhoPlays = GAME_TEXT("だれが あそぶ？");
}  // namespace record_words

}  // namespace game
