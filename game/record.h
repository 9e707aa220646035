// SPDX-License-Identifier: GPL-3.0-or-later
// The child's record: one row per finished problem, the children it is kept for, the rules a row
// must keep, the record as a CSV and a JSON file, the reading of such a file back, the merging of
// one record into another, and the numbers the grown-up's view shows. Both front ends keep the rows
// in their own database; everything a row may hold is decided here.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text.h"

namespace game {

// How the last fruit of a problem was placed. A browser's screen reader plays through the keys
// and is kept as keys.
enum class PlacedBy { Mouse, Touch, Keys, Switch, ScreenReader };

enum class RecordDifficulty { Easy, Normal, Hard };

// One finished problem.
struct ProblemRow {
    std::string id;       // the device's id, "-", and the device's counter: "0123…cdef-17"
    std::string endedAt;  // local time with its offset: "2026-12-15T10:04:05+09:00"
    std::string child;    // a child's name; empty for everyone (みんな)
    int n = 0;
    int d = 3;
    int quotient = 0;
    int remainder = 0;
    bool remainderSetting = false;  // remainder mode was on when the answer came
    RecordDifficulty difficulty = RecordDifficulty::Easy;
    double seconds = 0;  // from the scatter to the answer
    int misses = 0;      // releases that placed nothing
    PlacedBy input = PlacedBy::Mouse;

    bool operator==(const ProblemRow&) const = default;
};

// A child without an account: a name, and the name of the picture chosen for it (lower-case
// letters, digits and hyphens, as the picture table names its pictures).
struct Child {
    std::string name;
    std::string picture;
    bool operator==(const Child&) const = default;
};

struct Record {
    std::vector<Child> children;
    std::vector<ProblemRow> problems;
    bool operator==(const Record&) const = default;
};

inline constexpr int kMostChildren = 30;
// A class's year is about 100,000 problems, some 26 MB as this program writes them; a file of
// more than 50 MB (of a million bytes each) is refused before it is read.
inline constexpr std::size_t kMostRecordBytes = 50'000'000;
// The version of the JSON this program writes; a file of a later one is refused.
inline constexpr int kRecordVersion = 1;
inline constexpr std::string_view kRecordFormat = "poterin-record";
// Longer than any problem a child leaves open: a day.
inline constexpr double kMostSeconds = 86'400;
inline constexpr int kMostMisses = 1'000'000;
inline constexpr int kMostNameLetters = 20;

// Seconds are kept to the tenth: what a grown-up reads, and what every file writes back alike.
double keptSeconds(double seconds);

// The columns, in the order of the CSV, the JSON's rows and the desktop's table.
namespace column {
inline constexpr std::string_view kId = "id";
inline constexpr std::string_view kEndedAt = "ended_at";
inline constexpr std::string_view kChild = "child";
inline constexpr std::string_view kN = "n";
inline constexpr std::string_view kD = "d";
inline constexpr std::string_view kQuotient = "quotient";
inline constexpr std::string_view kRemainder = "remainder";
inline constexpr std::string_view kRemainderSetting = "remainder_setting";
inline constexpr std::string_view kDifficulty = "difficulty";
inline constexpr std::string_view kSeconds = "seconds";
inline constexpr std::string_view kMisses = "misses";
inline constexpr std::string_view kInput = "input";
}  // namespace column
inline constexpr std::array<std::string_view, 12> kRecordColumns = {
    column::kId,         column::kEndedAt,  column::kChild,     column::kN,
    column::kD,          column::kQuotient, column::kRemainder, column::kRemainderSetting,
    column::kDifficulty, column::kSeconds,  column::kMisses,    column::kInput,
};

// The words the files use for the enumerations: "mouse", "screen-reader", "hard", "on".
std::string_view placedByName(PlacedBy input);
std::optional<PlacedBy> placedByFromName(std::string_view name);
std::string_view difficultyName(RecordDifficulty difficulty);
std::optional<RecordDifficulty> difficultyFromName(std::string_view name);
std::string_view remainderSettingName(bool on);
std::optional<bool> remainderSettingFromName(std::string_view name);

//: The child chosen when no child has picked a picture: the whole class or family.
inline constexpr const char* kEveryoneName = GAME_TEXT("みんな");
//: One sentence on the grown-up's page: what the record keeps and that it stays here.
inline constexpr const char* kRecordPrivacy = GAME_TEXT(
    "解いた問題ごとに、日時・子どもの名前・問題と答え・かかった秒数・置き間違いの回数・"
    "操作の種類だけをこの端末に記録します。どこにも送信されず、この画面で消せます。");

// ---- identities and times ----

// The device's id: 32 lower-case hexadecimal digits from 16 random bytes.
std::string deviceIdFromBytes(const std::uint8_t (&bytes)[16]);
bool isDeviceId(std::string_view id);
// A problem's identity, "device-counter", the counter from 1.
std::string problemId(std::string_view deviceId, std::int64_t counter);
bool isProblemId(std::string_view id);

// `utcSeconds` since 1970 as the local time `offsetMinutes` east of UTC:
// "2026-12-15T10:04:05+09:00".
std::string formatEndedAt(std::int64_t utcSeconds, int offsetMinutes);
// The moment an ended_at names, in seconds since 1970 UTC; nothing when it is not of that form or
// names no real time. "Z" is taken for "+00:00".
std::optional<std::int64_t> endedAtUtcSeconds(std::string_view endedAt);

// ---- checks ----

// What is wrong with a file or a row. A fault names where it is: the problem's number in the file
// (from 1) and the field, or the line of the file for one that is no JSON.
enum class RecordFaultKind {
    TooLarge,         // over kMostRecordBytes
    Empty,            // nothing but blanks
    NotOurs,          // not a record of this game (another JSON, a CSV)
    Truncated,        // ends in the middle
    Malformed,        // not JSON
    NewerVersion,     // written by a later version of the game
    Missing,          // a field that must be there is not
    Unknown,          // a field this version does not know
    Repeated,         // a field twice in one object
    WrongType,        // a text where a number belongs, and the like
    OutOfRange,       // N = -1, D = 10, a name too long
    Inconsistent,     // the quotient and remainder are not N ÷ D
    Duplicate,        // an identity or a child's name twice in the file
    UnknownChild,     // a row for a child the file does not list
    TooManyChildren,  // more than kMostChildren
};

struct RecordFault {
    RecordFaultKind kind;
    int problem = 0;         // the problem's number in the file, from 1; 0 when no row
    int child = 0;           // the child's number in the file, from 1; 0 when no child
    std::string field = {};  // the field at fault, empty when the whole file is
    int line = 0;            // the line of the file, from 1, for a file that is no JSON
    bool operator==(const RecordFault&) const = default;
};

// The fault's reason, in the game's language, for the front end to translate.
const char* recordFaultText(RecordFaultKind kind);
// The message a grown-up reads: where the fault is and why, "3 問目 n: 範囲の外です".
// `translate` gives a text of this file in the reader's language.
std::string recordFaultMessage(
    const RecordFault& fault, const std::function<std::string(const char*)>& translate =
                                  [](const char* text) { return std::string(text); });

// The first fault of a row on its own, its child aside; `problem` numbers it in the fault.
std::optional<RecordFault> checkRow(const ProblemRow& row, int problem = 0);
std::optional<RecordFault> checkChild(const Child& child, int number = 0);
// The first fault of a whole record: its children, then its rows in turn, then identities and
// names given twice and rows for children it does not list.
std::optional<RecordFault> checkRecord(const Record& record);

// ---- files ----

// The rows as CSV (RFC 4180: a header row, CRLF, quotes where needed) in UTF-8 with a byte order
// mark, so that a spreadsheet reads the kana. A row of no child names `everyone`.
std::string recordCsv(const std::vector<ProblemRow>& rows, std::string_view everyone);

// The record as JSON of kRecordVersion, one problem a line.
std::string recordJson(const Record& record);

// A record file read whole, or the first fault that refuses it.
struct RecordReading {
    Record record;
    std::optional<RecordFault> fault;
};
RecordReading readRecordJson(std::string_view bytes);

// ---- merging ----

struct MergeOutcome {
    int added = 0;  // problems new to the record
    int known = 0;  // problems it held already, left as they were
    int newChildren = 0;
    std::optional<RecordFault> fault;  // then nothing was merged
};
// Adds to `into` what `from` holds and it does not: problems by their identity, children by name.
// Refused whole, `into` unchanged, when the children would be more than kMostChildren.
MergeOutcome mergeRecord(Record& into, const Record& from);

// The same rule for a store that answers for its rows without reading them all: what merging
// `from` adds to a record of `children` whose problems `holds` names by identity.
struct MergePlan {
    std::vector<const Child*> children;
    std::vector<const ProblemRow*> problems;
    int known = 0;
    std::optional<RecordFault> fault;  // then the plan adds nothing
};
MergePlan planMerge(const std::vector<Child>& children,
                    const std::function<bool(std::string_view id)>& holds, const Record& from);

// ---- the grown-up's view ----

// The rows of one child ("" for everyone), newest first; of equal moments the later counter first.
std::vector<const ProblemRow*> childRows(const std::vector<ProblemRow>& rows,
                                         std::string_view child);

// The local date of an ended_at, "2026-12-15", as the child's clock showed it.
std::string_view endedOnDate(std::string_view endedAt);

struct DivisorFigures {
    int divisor = 0;
    int problems = 0;
    double medianSeconds = 0;  // 0 when there are no problems
    bool operator==(const DivisorFigures&) const = default;
};
struct ChildFigures {
    std::vector<DivisorFigures> today;  // one per divisor, 3 … 9
    std::vector<DivisorFigures> all;
};
// Per divisor, how many problems and their median seconds, of the day `today` ("2026-12-15")
// and of all time.
ChildFigures childFigures(const std::vector<const ProblemRow*>& rows, std::string_view today);

}  // namespace game
