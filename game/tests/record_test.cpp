// SPDX-License-Identifier: GPL-3.0-or-later
// The child's record: which rows it takes, the files it writes and reads back, how a file is
// refused and why, how two records merge, and the numbers the grown-up's view shows.
#include "record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace game {
// A record that differs is shown as its file.
void PrintTo(const Record& record, std::ostream* out) { *out << recordJson(record); }
}  // namespace game

namespace game::testing {
namespace {

// Thirty-two lowercase hexadecimal digits, the form isDeviceId() accepts. The same digits are
// spelled out in the identities inside kRecordFile, so changing one without the other breaks the
// comparison of row(1) with the first problem read.
const std::string kDevice = "0123456789abcdef0123456789abcdef";

// Quotient and remainder are worked out from n and d, so a row built here agrees with its own
// division whatever numbers are passed; d must not be 0. The defaults give 45 / 8 = 5 remainder 5.
// Together with the other fixed fields they make row(1) equal to the first problem in kRecordFile,
// and several tests rely on that.
ProblemRow row(std::int64_t counter, int n = 45, int d = 8) {
    return ProblemRow{.id = problemId(kDevice, counter),
                      .endedAt = "2026-12-15T10:04:05+09:00",
                      .child = "",
                      .n = n,
                      .d = d,
                      .quotient = n / d,
                      .remainder = n % d,
                      .remainderSetting = true,
                      .difficulty = RecordDifficulty::Normal,
                      .seconds = 31.5,
                      .misses = 2,
                      .input = PlacedBy::Mouse};
}

// A small record as the game writes it: two children, the second problem a child's.
const std::string kRecordFile =
    R"({"format": "poterin-record", "version": 1,
"children": [
{"name": "はな", "picture": "apple"},
{"name": "Ken \"K\" \\o/", "picture": "rice-ball"}],
"problems": [
{"id": "0123456789abcdef0123456789abcdef-1", "ended_at": "2026-12-15T10:04:05+09:00", "child": "", "n": 45, "d": 8, "quotient": 5, "remainder": 5, "remainder_setting": "on", "difficulty": "normal", "seconds": 31.5, "misses": 2, "input": "mouse"},
{"id": "0123456789abcdef0123456789abcdef-2", "ended_at": "2026-12-15T10:05:00+09:00", "child": "はな", "n": 20, "d": 5, "quotient": 4, "remainder": 0, "remainder_setting": "off", "difficulty": "easy", "seconds": 12.0, "misses": 0, "input": "screen-reader"}]}
)";

// `text` with its first occurrence of `from` replaced by `to`; the fixture when not told.
std::string edited(std::string_view from, std::string_view to, std::string text = kRecordFile) {
    // Only the first occurrence changes, so an edit meant for the second problem needs a `from`
    // that the first one lacks, such as "quotient": 4. Edits nest by passing one result as `text`.
    const std::size_t at = text.find(from);
    // An ASSERT cannot be used in a function that returns a value. A `from` that is not found is
    // reported here with its text, and replace() then throws std::out_of_range, so a stale edit
    // cannot pass unnoticed.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// An empty result stands for a file that was taken, so a test can compare a single string whether
// or not there was a fault.
std::string messageOf(std::string_view bytes) {
    const RecordReading reading = readRecordJson(bytes);
    return reading.fault ? recordFaultMessage(*reading.fault) : "";
}

// ---------------------------------------------------------------------------------------------
// Reading a file

TEST(RecordFile, TheGamesOwnFileReadsAsWrittenAndWritesBackTheSame) {
    const RecordReading reading = readRecordJson(kRecordFile);
    // The streamed message is evaluated only when the assertion fails, which is why dereferencing
    // the optional fault here is fine when it is empty.
    ASSERT_FALSE(reading.fault) << recordFaultMessage(*reading.fault);
    ASSERT_EQ(reading.record.children.size(), 2u);
    // In the raw fixture the name holds \" and \\, which must come back as one quotation mark and
    // one backslash.
    EXPECT_EQ(reading.record.children[1], (Child{"Ken \"K\" \\o/", "rice-ball"}));
    ASSERT_EQ(reading.record.problems.size(), 2u);
    EXPECT_EQ(reading.record.problems[0], row(1));
    const ProblemRow& second = reading.record.problems[1];
    EXPECT_EQ(second.child, "はな");
    EXPECT_EQ(second.input, PlacedBy::ScreenReader);
    EXPECT_EQ(second.difficulty, RecordDifficulty::Easy);
    EXPECT_FALSE(second.remainderSetting);
    // The comparison is byte for byte, so kRecordFile also fixes the writer's layout: the order of
    // the fields, the line breaks, 12.0 with its one decimal, the unescaped slash and the final
    // newline. A change to what recordJson() writes has to be made in the fixture too.
    EXPECT_EQ(recordJson(reading.record), kRecordFile);
}

TEST(RecordFile, RowsWrittenAndReadBackAreTheSameRows) {
    Record record;
    // The second name has a comma, quotation marks and a leading equals sign. JSON needs escapes
    // for the quotation marks alone, and the guard against formulas that the CSV puts before such
    // a name must not show up here.
    record.children = {{"ゆうと", "persimmon"}, {"=Max, \"the\" kid", "strawberry"}};
    for (const PlacedBy input : {PlacedBy::Mouse, PlacedBy::Touch, PlacedBy::Keys, PlacedBy::Switch,
                                 PlacedBy::ScreenReader}) {
        // The size before the push gives the counters 1 to 5, so no identity repeats; a repeated
        // one would have the file refused. 60 / 9 is 6 remainder 6.
        ProblemRow each = row(static_cast<int>(record.problems.size()) + 1, 60, 9);
        each.input = input;
        // Rows 1, 3 and 5 belong to a listed child and rows 2 and 4 to no child. A name missing
        // from record.children would be refused on reading.
        each.child = record.problems.size() % 2 == 0 ? "=Max, \"the\" kid" : "";
        // The ways of playing double as numbers here and as the array index below, so their values
        // must run from 0 to 4. The offset is in minutes: -330 is written as -05:30, which covers
        // an offset that is not a whole hour.
        each.endedAt = formatEndedAt(1'781'000'000 + 97 * static_cast<int>(input), -330);
        // Seconds are kept to the tenth.
        each.seconds = std::array{0.0, 0.1, 12.3, 59.9, kMostSeconds}[static_cast<int>(input)];
        each.difficulty = RecordDifficulty::Hard;
        record.problems.push_back(each);
    }
    // The smallest problem, 0 / 3 = 0 remainder 0, checks that zeros survive the trip. Counter 99
    // keeps clear of those used in the loop.
    record.problems.push_back(row(99, 0, 3));
    const RecordReading reading = readRecordJson(recordJson(record));
    ASSERT_FALSE(reading.fault) << recordFaultMessage(*reading.fault);
    EXPECT_EQ(reading.record, record);
}

TEST(RecordFile, TextsReadWithTheirEscapesAsTheLettersTheyName) {
    // み is U+307F; 🍓 is U+1F353, written as a surrogate pair. A row names the child in letters.
    const std::string file =
        edited(R"("child": "はな")", R"("child": "み🍓/")",
               edited(R"("name": "はな")", R"("name": "\u307f\ud83c\udf53\/")"));
    const RecordReading reading = readRecordJson(file);
    ASSERT_FALSE(reading.fault) << recordFaultMessage(*reading.fault);
    EXPECT_EQ(reading.record.children[0].name, "み🍓/");
    EXPECT_EQ(reading.record.problems[1].child, "み🍓/");
    // A file may begin with a byte order mark, as some editors save one.
    EXPECT_FALSE(readRecordJson("\xEF\xBB\xBF" + kRecordFile).fault);
}

TEST(RecordFile, SecondsWrittenAnyWayJsonAllowsAreKeptToTheTenth) {
    // The exponents are there to catch a reader that overflows or gives up: 0e999 is still zero,
    // and 1e-400, too small for a double, becomes 0. Rounding goes to the nearest tenth, so 31.54
    // is kept as 31.5 and 31.56 as 31.6. A written -0 counts as zero, not as negative seconds.
    const struct Case {
        const char* written;
        double kept;
    } cases[] = {
        {"31.5", 31.5},    {"3.15e1", 31.5}, {"315E-1", 31.5}, {"31.54", 31.5},
        {"31.56", 31.6},   {"0", 0},         {"0e999", 0},     {"-0", 0},
        {"86400", 86'400}, {"0.04", 0},      {"1e-400", 0},    {"12.000000000000000000001", 12},
    };
    for (const Case& each : cases) {
        const RecordReading reading = readRecordJson(
            edited(R"("seconds": 31.5)", std::string(R"("seconds": )") + each.written));
        ASSERT_FALSE(reading.fault) << each.written << ": " << recordFaultMessage(*reading.fault);
        // The doubles are compared exactly, so the kept value must be the very double that the
        // literal gives, not one a rounding step away.
        EXPECT_EQ(reading.record.problems[0].seconds, each.kept) << each.written;
    }
}

TEST(RecordFile, ABadFileIsRefusedWholeWithItsFirstFaultNamed) {
    // Blanks after the record are allowed, so padding a good file with them leaves its size as the
    // one reason to refuse it.
    const std::string tooLarge = [] {
        std::string text = kRecordFile;
        text.resize(kMostRecordBytes + 1, ' ');
        return text;
    }();
    const std::string deep =
        R"({"format": "poterin-record", "version": 1, "children": [[[[[[[[[]]]]]]]]],)"
        R"("problems": []})";
    std::vector<std::string> thirtyOne;
    // The names c0 to c30 all differ, so the number of children is the fault and not a repeated
    // name. A comma goes before each child except the first.
    std::string manyChildren = R"({"format": "poterin-record", "version": 1, "children": [)";
    for (int i = 0; i < kMostChildren + 1; ++i) {
        manyChildren += (i ? "," : "") + std::string(R"({"name": "c)") + std::to_string(i) +
                        R"(", "picture": "apple"})";
    }
    manyChildren += R"(], "problems": []})";
    // Faults in the JSON itself are told by line (行目), counted from 1; faults in what it says are
    // told by problem (問目) or child (人目の子ども), also from 1, and by field. The order of checks shows
    // in some cases: a newer version is named before its unknown fields, and a letter cut in the
    // middle counts as a file cut short, not as bad UTF-8. N = 12345678901 is out of range, but
    // 45.0 is the wrong kind of value.
    const struct Case {
        const char* name;
        std::string file;
        // The whole message is compared, place and reason together, so rewording one in the game
        // means changing it here.
        std::string message;
    } cases[] = {
        {"an empty file", "", "ファイルが空です"},
        {"a file of blanks", " \r\n\t ", "ファイルが空です"},
        {"a file cut short", kRecordFile.substr(0, kRecordFile.size() / 2),
         "6 行目: ファイルが途中で切れています"},
        {"a file cut inside a letter", kRecordFile.substr(0, kRecordFile.find("はな") + 2),
         "3 行目: ファイルが途中で切れています"},
        {"a file of a newer version", edited(R"("version": 1)", R"("version": 2)"),
         "version: 新しい版のぽてりんで書かれたファイルです"},
        {"a newer version with fields of its own",
         edited(R"("version": 1,)", R"("version": 2, "teacher": "x",)"),
         "version: 新しい版のぽてりんで書かれたファイルです"},
        {"a version that is a text", edited(R"("version": 1)", R"("version": "1")"),
         "version: 値の種類が違います"},
        {"a version before the first", edited(R"("version": 1)", R"("version": 0)"),
         "version: 範囲の外です"},
        {"N written as a text", edited(R"("n": 45)", R"("n": "45")"),
         "1 問目 n: 値の種類が違います"},
        {"N written as a fraction", edited(R"("n": 45)", R"("n": 45.0)"),
         "1 問目 n: 値の種類が違います"},
        {"seconds written as a text", edited(R"("seconds": 31.5)", R"("seconds": "31.5")"),
         "1 問目 seconds: 値の種類が違います"},
        {"problems that are no list", edited(R"("problems": [)", R"("problems": {"a": [)") + "}",
         "problems: 値の種類が違います"},
        {"a problem that is a number", edited(R"("problems": [)", R"("problems": [7,)"),
         "1 問目: 値の種類が違います"},
        {"a row with N = -1", edited(R"("n": 45)", R"("n": -1)"), "1 問目 n: 範囲の外です"},
        {"a row with N past any number", edited(R"("n": 45)", R"("n": 12345678901)"),
         "1 問目 n: 範囲の外です"},
        {"a row dividing by 10", edited(R"("d": 8)", R"("d": 10)"), "1 問目 d: 範囲の外です"},
        {"a row whose quotient is wrong", edited(R"("quotient": 4)", R"("quotient": 3)"),
         "2 問目 quotient: 商とあまりが割り算に合いません"},
        {"a row whose remainder is wrong", edited(R"("remainder": 5)", R"("remainder": 4)"),
         "1 問目 remainder: 商とあまりが割り算に合いません"},
        {"negative seconds", edited(R"("seconds": 12.0)", R"("seconds": -0.5)"),
         "2 問目 seconds: 範囲の外です"},
        {"seconds past a day", edited(R"("seconds": 12.0)", R"("seconds": 1e9)"),
         "2 問目 seconds: 範囲の外です"},
        {"an unknown way of playing", edited(R"("input": "mouse")", R"("input": "pen")"),
         "1 問目 input: 範囲の外です"},
        {"an unknown difficulty", edited(R"("difficulty": "easy")", R"("difficulty": "Easy")"),
         "2 問目 difficulty: 範囲の外です"},
        {"a remainder setting that is a boolean",
         edited(R"("remainder_setting": "on")", R"("remainder_setting": true)"),
         "1 問目 remainder_setting: 値の種類が違います"},
        {"an identity of another form", edited("abcdef-1\"", "abcdef-01\""),
         "1 問目 id: 範囲の外です"},
        {"a time without its offset", edited("10:04:05+09:00", "10:04:05"),
         "1 問目 ended_at: 範囲の外です"},
        {"a time on a day that never was", edited("2026-12-15T10:04", "2026-02-29T10:04"),
         "1 問目 ended_at: 範囲の外です"},
        {"a row without its misses", edited(R"(, "misses": 2)", ""),
         "1 問目 misses: 項目がありません"},
        {"a row with a field of its own", edited(R"("misses": 2,)", R"("misses": 2, "x": 1,)"),
         "1 問目 x: 知らない項目です"},
        {"a row with a field twice", edited(R"("n": 45,)", R"("n": 45, "n": 45,)"),
         "1 問目 n: 同じ項目が2回あります"},
        {"the same problem twice", edited("abcdef-2\"", "abcdef-1\""),
         "2 問目 id: 同じものが2回あります"},
        {"a row for a child not listed", edited(R"("child": "はな")", R"("child": "ゆき")"),
         "2 問目 child: 子どもの一覧にない名前です"},
        {"a child without a picture", edited(R"(, "picture": "apple")", ""),
         "1 人目の子ども picture: 項目がありません"},
        {"a child's name past 20 letters",
         edited(R"("name": "はな")", R"("name": "あいうえおかきくけこさしすせそたちつてとな")"),
         "1 人目の子ども name: 範囲の外です"},
        {"the same child twice", edited(R"("name": "Ken \"K\" \\o/")", R"("name": "はな")"),
         "2 人目の子ども name: 同じものが2回あります"},
        {"31 children", manyChildren, "children: 子どもが30人を超えます"},
        {"two commas between problems", edited("\"mouse\"},", "\"mouse\"},,"),
         "6 行目: JSON の書き方が違います"},
        {"a comma after the last problem", edited("\"screen-reader\"}]", "\"screen-reader\"},]"),
         "7 行目: JSON の書き方が違います"},
        {"a tab in a name", edited(R"("name": "はな")", R"("name": "は\tな")"),
         "1 人目の子ども name: 範囲の外です"},
        {"a comment", edited("\n\"children\"", "\n// children\n\"children\""),
         "2 行目: JSON の書き方が違います"},
        {"a lone half of a letter", edited(R"("name": "はな")", R"("name": "\ud83c")"),
         "3 行目: JSON の書き方が違います"},
        {"a low half of a letter alone", edited(R"("name": "はな")", R"("name": "\udf53")"),
         "3 行目: JSON の書き方が違います"},
        {"bytes that are no UTF-8", edited("はな", "\xff\xfe"), "3 行目: JSON の書き方が違います"},
        {"an overlong UTF-8 slash", edited("はな", "\xc0\xaf"), "3 行目: JSON の書き方が違います"},
        {"a second value after the record", kRecordFile + "{}", "8 行目: JSON の書き方が違います"},
        {"nesting past any record's", deep, "1 行目: JSON の書き方が違います"},
        {"another program's JSON", R"({"rows": []})", "ぽてりんの記録のファイルではありません"},
        {"a JSON list", "[1, 2]", "ぽてりんの記録のファイルではありません"},
        {"a CSV given as JSON", recordCsv({row(1)}, "みんな"),
         "ぽてりんの記録のファイルではありません"},
        {"a file of 50 MB and one byte", tooLarge, "ファイルが大きすぎます（50 MB まで）"},
    };
    for (const Case& each : cases) {
        const RecordReading reading = readRecordJson(each.file);
        // A file taken by mistake gives "(taken)", which matches none of the expected messages, so
        // the case fails with its name shown.
        EXPECT_EQ(reading.fault ? recordFaultMessage(*reading.fault) : "(taken)", each.message)
            << each.name;
        // Nothing of a refused file is kept.
        EXPECT_EQ(reading.record, Record{}) << each.name;
    }
    // The file at the limit itself is taken.
    std::string atLimit = kRecordFile;
    // One byte shorter than tooLarge and padded the same way, so the two together pin the limit
    // exactly.
    atLimit.resize(kMostRecordBytes, ' ');
    EXPECT_EQ(messageOf(atLimit), "");
}

TEST(RecordFile, AFaultIsToldInTheReadersLanguage) {
    // Stands in for a translation table and answers "?" to any text it does not know, so an
    // unexpected lookup would show in the message. It is given the pattern with %1 still in it;
    // the number is filled in after translation.
    const auto english = [](const char* text) {
        // Comparing two const char* with == would compare addresses; the view compares the
        // letters.
        const std::string_view japanese = text;
        if (japanese == "%1 問目") return std::string("problem %1");
        if (japanese == "範囲の外です") return std::string("out of range");
        return std::string("?");
    };
    const RecordReading reading = readRecordJson(edited(R"("n": 45)", R"("n": -1)"));
    ASSERT_TRUE(reading.fault);
    // The field name n comes through untranslated, since it is the name used in the file.
    EXPECT_EQ(recordFaultMessage(*reading.fault, english), "problem 1 n: out of range");
}

// ---------------------------------------------------------------------------------------------
// A row's own checks, times and identities

TEST(RecordRow, EachFieldOutsideItsRangeIsNamed) {
    // Cases that change n or d build a whole new row, so quotient and remainder still fit: 65 / 9
    // is 7 remainder 2, and the range of n is the only thing wrong. Setting n alone would also
    // spoil the division.
    const struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*spoil)(ProblemRow&);
        const char* field;  // nullptr: the row is taken
    } cases[] = {
        {"a whole row", [](ProblemRow&) {}, nullptr},
        {"no fruit at all", [](ProblemRow& r) { r = row(1, 0, 3); }, nullptr},
        {"the most fruit", [](ProblemRow& r) { r = row(1, 64, 9); }, nullptr},
        {"more fruit than the game has", [](ProblemRow& r) { r = row(1, 65, 9); }, "n"},
        {"dividing by 2", [](ProblemRow& r) { r = row(1, 6, 2); }, "d"},
        {"no identity", [](ProblemRow& r) { r.id.clear(); }, "id"},
        {"a counter from 0", [](ProblemRow& r) { r.id = problemId(kDevice, 0); }, "id"},
        {"a device id in capitals",
         [](ProblemRow& r) { r.id = "0123456789ABCDEF0123456789ABCDEF-1"; }, "id"},
        {"the 24th hour", [](ProblemRow& r) { r.endedAt = "2026-12-15T24:00:00+09:00"; },
         "ended_at"},
        {"no seconds", [](ProblemRow& r) { r.seconds = 0; }, nullptr},
        {"seconds that are no number", [](ProblemRow& r) { r.seconds = std::nan(""); }, "seconds"},
        {"negative misses", [](ProblemRow& r) { r.misses = -1; }, "misses"},
        {"a way of playing past the list",
         [](ProblemRow& r) { r.input = static_cast<PlacedBy>(9); }, "input"},
    };
    for (const Case& each : cases) {
        ProblemRow spoilt = row(1);
        each.spoil(spoilt);
        // The 4 is an arbitrary problem number; checkRow() must carry it into the fault, as is
        // checked below.
        const auto fault = checkRow(spoilt, 4);
        if (each.field == nullptr) {
            EXPECT_FALSE(fault) << each.name << ": " << recordFaultMessage(*fault);
        } else {
            ASSERT_TRUE(fault) << each.name;
            EXPECT_EQ(fault->field, each.field) << each.name;
            EXPECT_EQ(fault->problem, 4) << each.name;
        }
    }
}

TEST(RecordTime, AnEndedAtNamesItsMomentWhateverItsOffset) {
    const struct Case {
        const char* text;
        // Empty means the text is refused. Zero cannot serve for that, because it is a real
        // moment, the first second of 1970 in UTC.
        std::optional<std::int64_t> utc;
    } cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"1970-01-01T09:00:00+09:00", 0},
        {"1969-12-31T19:00:00-05:00", std::nullopt},  // before 1970 as written
        {"2024-02-29T12:00:00+00:00", 1'709'208'000},
        {"2023-02-29T12:00:00+00:00", std::nullopt},
        {"2026-13-01T00:00:00+00:00", std::nullopt},
        {"2026-12-15T10:04:60+09:00", std::nullopt},
        {"2026-12-15T10:04:05+15:00", std::nullopt},
        {"2026-12-15 10:04:05+09:00", std::nullopt},
        {"2026-12-15T10:04:05+0900", std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(endedAtUtcSeconds(each.text), each.utc) << each.text;
    }
    // Written and read back across a change of date, east and west of Greenwich.
    for (const int offset : {0, 540, -330, -600, 345}) {
        // The first moment is a day after the start of 1970, so that even at -600 minutes the
        // written date is 1970-01-01; a date before 1970 would be refused on reading back. The
        // last one is midnight UTC on 29 February 2000, which an offset of -330 writes as 18:30 on
        // the 28th.
        for (const std::int64_t moment :
             {std::int64_t{0} + 86'400, std::int64_t{1'781'000'000}, std::int64_t{951'782'400}}) {
            const std::string text = formatEndedAt(moment, offset);
            EXPECT_EQ(endedAtUtcSeconds(text), moment) << text;
        }
    }
    // This moment is 10:13:20 UTC on 9 June. Nine hours ahead it is 19:13:20 the same day; eleven
    // hours behind, in the next check, it is 23:13:20 the day before.
    EXPECT_EQ(formatEndedAt(1'781'000'000, 540), "2026-06-09T19:13:20+09:00");
    EXPECT_EQ(formatEndedAt(1'781'000'000, -660), "2026-06-08T23:13:20-11:00");
}

TEST(RecordIdentity, ADeviceIdIsItsBytesInHexadecimal) {
    const std::uint8_t bytes[16] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef,
                                    0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
    // Each byte gives two digits, the high half first, and keeps its leading zero: 0x01 becomes
    // 01. Sixteen bytes therefore give the 32 digits of kDevice.
    EXPECT_EQ(deviceIdFromBytes(bytes), kDevice);
    EXPECT_TRUE(isDeviceId(kDevice));
    // A counter of 15 digits is the longest taken; the next check has 16 and is refused.
    EXPECT_TRUE(isProblemId(problemId(kDevice, 123456789012345)));
    EXPECT_FALSE(isProblemId(problemId(kDevice, 1234567890123456)));
    // The hyphen needs at least one digit after it, and in the check below nothing may follow the
    // digits.
    EXPECT_FALSE(isProblemId(kDevice + "-"));
    EXPECT_FALSE(isProblemId(kDevice + "-1x"));
}

// ---------------------------------------------------------------------------------------------
// The CSV

TEST(RecordCsv, AHeaderRowThenOneLinePerProblemInUtf8) {
    ProblemRow second = row(2, 20, 5);
    second.child = "はな";
    second.input = PlacedBy::Switch;
    second.remainderSetting = false;
    // A whole number of seconds must still be written with its tenth, as 7.0.
    second.seconds = 7;
    // The first row has no child, so its cell shows the label passed in, while the second keeps
    // its own name. The text starts with a byte order mark, and the lines end in CR LF, the last
    // one included.
    EXPECT_EQ(
        recordCsv({row(1), second}, "みんな"),
        "\xEF\xBB\xBF"
        "id,ended_at,child,n,d,quotient,remainder,remainder_setting,difficulty,seconds,"
        "misses,input\r\n" +
            kDevice + "-1,2026-12-15T10:04:05+09:00,みんな,45,8,5,5,on,normal,31.5,2,mouse\r\n" +
            kDevice + "-2,2026-12-15T10:04:05+09:00,はな,20,5,4,0,off,normal,7.0,2,switch\r\n");
}

TEST(RecordCsv, ANameIsQuotedWhereNeededAndNeverReadAsAFormula) {
    // Two separate rules meet here. A first letter of =, +, -, @ or tab gets an apostrophe before
    // it, while a=1 is left alone because its sign is not first. A comma, quotation mark or line
    // break puts the cell in quotation marks, with inner ones doubled. When both apply, the
    // apostrophe goes inside the quotation marks, as in the HYPERLINK case.
    const struct Case {
        std::string name;
        std::string cell;
    } cases[] = {
        {"はな", "はな"},
        {"Ken, Jr.", "\"Ken, Jr.\""},
        {"\"K\"", "\"\"\"K\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+81 3", "'+81 3"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1"},
        {"a=1", "a=1"},
    };
    for (const Case& each : cases) {
        ProblemRow named = row(1);
        named.child = each.name;
        const std::string csv = recordCsv({named}, "Everyone");
        // Drops the header row. The first CR LF is the header's own, so a line break inside a name
        // does not disturb the cut.
        const std::string line = csv.substr(csv.find("\r\n") + 2);
        const std::string prefix = kDevice + "-1,2026-12-15T10:04:05+09:00,";
        EXPECT_EQ(line, prefix + each.cell + ",45,8,5,5,on,normal,31.5,2,mouse\r\n") << each.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Merging

TEST(RecordMerge, ProblemsAlreadyKeptAreNotDoubledAndNewChildrenJoin) {
    // Both sides hold row(2), with the same identity, and both know はな, though with different
    // pictures.
    Record kept{{{"はな", "apple"}}, {row(1), row(2)}};
    ProblemRow theirs = row(3);
    theirs.child = "ゆき";
    const Record file{{{"はな", "pastry"}, {"ゆき", "parfait"}}, {row(2), theirs}};

    // mergeRecord() changes `kept` in place. Of the two problems in the file, row(2) is already
    // there and counts as known, and row(3) is added along with its child ゆき.
    const MergeOutcome first = mergeRecord(kept, file);
    EXPECT_FALSE(first.fault);
    EXPECT_EQ(first.added, 1);
    EXPECT_EQ(first.known, 1);
    EXPECT_EQ(first.newChildren, 1);
    // A known child keeps the picture the record gave it.
    EXPECT_EQ(kept.children, (std::vector<Child>{{"はな", "apple"}, {"ゆき", "parfait"}}));
    // New problems go after the kept ones, and neither order is disturbed.
    EXPECT_EQ(kept.problems, (std::vector<ProblemRow>{row(1), row(2), theirs}));

    const Record before = kept;
    // Reading the same file a second time must change nothing: both of its problems are now known.
    const MergeOutcome again = mergeRecord(kept, file);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.known, 2);
    EXPECT_EQ(kept, before);
}

TEST(RecordMerge, ChildrenPastThirtyRefuseTheWholeFile) {
    // Gives `count` children named from c`from` upwards, so overlapping ranges share names.
    const auto children = [](int from, int count) {
        std::vector<Child> list;
        for (int i = from; i < from + count; ++i) {
            list.push_back({std::string("c").append(std::to_string(i)), "apple"});
        }
        return list;
    };
    // 29 kept; the file brings one of them again and one new: thirty in all.
    Record kept{children(0, 29), {row(1)}};
    // c28 is the last of the 29 already kept and c29 is new. Counting 29 + 2 without matching
    // names would give 31 and wrongly refuse the file.
    Record file{children(28, 2), {row(2)}};
    EXPECT_FALSE(mergeRecord(kept, file).fault);
    EXPECT_EQ(kept.children.size(), 30u);

    const Record before = kept;
    // A single new child would be the 31st. The file's problem names no child and could have been
    // added alone, but it must be refused along with the rest.
    Record more{children(40, 1), {row(3)}};
    const MergeOutcome refused = mergeRecord(kept, more);
    ASSERT_TRUE(refused.fault);
    EXPECT_EQ(recordFaultMessage(*refused.fault), "children: 子どもが30人を超えます");
    EXPECT_EQ(refused.added, 0);
    // Shows that the limit is checked before anything is written to `kept`.
    EXPECT_EQ(kept, before);
}

// ---------------------------------------------------------------------------------------------
// The grown-up's view

TEST(RecordView, AChildsRowsComeNewestFirstByTheirMomentNotTheirText) {
    std::vector<ProblemRow> rows;
    const auto add = [&](std::int64_t counter, const char* endedAt, const char* child) {
        ProblemRow each = row(counter);
        each.endedAt = endedAt;
        each.child = child;
        rows.push_back(each);
    };
    add(1, "2026-12-15T10:00:00+09:00", "");  // 01:00 UTC
    add(2, "2026-12-15T02:30:00+00:00", "");  // 02:30 UTC, later though it reads earlier
    add(9, "2026-12-15T03:00:00Z", "");       // the same moment as 10
    add(10, "2026-12-15T03:00:00Z", "");      // a later counter: the later of the two
    add(11, "2026-12-15T12:00:00+09:00", "はな");
    std::vector<std::string> ids;
    // Skips the 32 digits of the device and the hyphen, leaving the counter.
    for (const ProblemRow* each : childRows(rows, "")) ids.push_back(each->id.substr(33));
    // Counters are compared as numbers: as text, "9" would come after "10" and be listed first.
    // Problem 11 is absent because it belongs to はな; an empty name selects the rows without a
    // child, not all rows.
    EXPECT_EQ(ids, (std::vector<std::string>{"10", "9", "2", "1"}));
    ASSERT_EQ(childRows(rows, "はな").size(), 1u);
    EXPECT_TRUE(childRows(rows, "ゆき").empty());
}

TEST(RecordView, EachDivisorShowsItsCountAndMedianSecondsTodayAndAll) {
    std::vector<ProblemRow> rows;
    const auto add = [&](int d, double seconds, const char* endedAt) {
        // Dividing 2 * d by d gives 2 remainder 0 for any divisor, and the largest n used, 16, is
        // well within range.
        ProblemRow each = row(static_cast<int>(rows.size()) + 1, 2 * d, d);
        each.seconds = seconds;
        each.endedAt = endedAt;
        rows.push_back(each);
    };
    const char* today = "2026-12-15T08:00:00+09:00";
    // Early on the 15th in Tokyo, still the 14th in UTC: the child's day counts.
    const char* todayEarly = "2026-12-15T00:30:00+09:00";
    const char* yesterday = "2026-12-14T23:59:59+09:00";
    add(3, 10, today);
    add(3, 30, todayEarly);
    add(3, 20, yesterday);
    add(8, 50, yesterday);
    add(8, 5, yesterday);
    add(8, 7, today);
    add(8, 6, today);
    add(8, 100, today);
    // The pointers are taken only once `rows` is full, since a later push_back could move the rows
    // and leave them dangling.
    std::vector<const ProblemRow*> all;
    for (const ProblemRow& each : rows) all.push_back(&each);

    // The day is matched against the date as written in each row, with its own offset.
    const ChildFigures figures = childFigures(all, "2026-12-15");
    // There is one entry for each divisor from 3 to 9, at index d - 3, whether or not it has rows.
    ASSERT_EQ(figures.today.size(), 7u);
    ASSERT_EQ(figures.all.size(), 7u);
    // The figures are divisor, count and median. With an even count the median is the mean of the
    // middle two: (10 + 30) / 2 = 20.
    EXPECT_EQ(figures.today[0], (DivisorFigures{3, 2, 20}));  // 10 and 30
    EXPECT_EQ(figures.all[0], (DivisorFigures{3, 3, 20}));    // 10, 20, 30
    // The rows were added as 7, 6, 100, so they have to be sorted first. The median is 7, and one
    // very slow problem does not pull it up as it would a mean.
    EXPECT_EQ(figures.today[5], (DivisorFigures{8, 3, 7}));   // 6, 7, 100
    EXPECT_EQ(figures.all[5], (DivisorFigures{8, 5, 7}));     // 5, 6, 7, 50, 100
    // A divisor that was not played shows zeros and is not left out.
    EXPECT_EQ(figures.all[4], (DivisorFigures{7, 0, 0}));
    EXPECT_EQ(figures.all[6].divisor, 9);
}

}  // namespace
}  // namespace game::testing
