// SPDX-License-Identifier: GPL-3.0-or-later
// The record's C functions called as the page calls them: its text written into the module's
// buffer, the answer read as JSON. Runs natively.
#include "record_calls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "api.h"
#include "record.h"
#include "record_view.h"

namespace web::testing {
namespace {

using Json = nlohmann::json;
using game::PlacedBy;
using game::ProblemRow;
using game::RecordDifficulty;

// Checks the C functions the page calls against the game's own record functions, and against
// numbers worked out by hand. Helpers build a row, join rows into lines and put a text into the
// module's shared buffer, and the size they return is the argument of the call that reads it.
// Order matters: a text must be in the buffer before its call, and the module remembers what it
// last read or refused, so planning an import and wording a fault both depend on an earlier call.
const std::string kDevice = "0123456789abcdef0123456789abcdef";

// The quotient and remainder follow from n and d, so a row agrees with itself: 45 and 8 give 5 and
// 5. d must not be 0. Tests that compare several rows give each its own counter, which makes the
// ids differ.
ProblemRow row(int counter, int n = 45, int d = 8, std::string child = "",
               std::string endedAt = "2026-12-15T10:04:05+09:00", double seconds = 31.5) {
    return ProblemRow{.id = game::problemId(kDevice, counter),
                      .endedAt = std::move(endedAt),
                      .child = std::move(child),
                      .n = n,
                      .d = d,
                      .quotient = n / d,
                      .remainder = n % d,
                      .remainderSetting = true,
                      .difficulty = RecordDifficulty::Normal,
                      .seconds = seconds,
                      .misses = 2,
                      .input = PlacedBy::Touch};
}

// Newlines stand between rows and not after the last, so a test can append a further line with its
// own newline. No rows give an empty text.
std::string lines(const std::vector<ProblemRow>& rows) {
    std::string text;
    for (const ProblemRow& each : rows) {
        if (!text.empty()) text += '\n';
        text += rowLine(each);
    }
    return text;
}

// `text` in the module's buffer, as the page writes it, and its size for the call.
double buffered(const std::string& text) {
    char* const room = poterin_record_buffer(static_cast<double>(text.size()));
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one.
    EXPECT_NE(room, nullptr);
    std::memcpy(room, text.data(), text.size());
    return static_cast<double>(text.size());
}

// An answer that is not JSON makes parse throw, which GoogleTest reports as a failure of the
// running test.
Json read(const char* text) { return Json::parse(text); }

TEST(RecordCalls, RowsComeBackFromTheirLinesAsTheyWere) {
    // The rows cover no child and a named one, a remainder and none, and an N of 0.
    const std::vector<ProblemRow> rows = {row(1), row(2, 20, 5, "はな"), row(3, 0, 9)};
    const RowLines reading = readRowLines(lines(rows));
    ASSERT_FALSE(reading.fault);
    EXPECT_EQ(reading.rows, rows);
}

TEST(RecordCalls, ALineThatIsNoRowIsNamedByItsNumberAndField) {
    const std::string good = rowLine(row(1));
    struct Case {
        const char* name;
        std::string line;
        game::RecordFaultKind kind;
        // Empty where the fault belongs to the line as a whole, as with a surplus field.
        std::string field;
    } const cases[] = {
        {"a field short", good.substr(0, good.rfind('\t')), game::RecordFaultKind::Missing,
         "input"},
        {"a field too many", good + "\tmore", game::RecordFaultKind::Unknown, ""},
        {"a word for N", "x-1\t" + good.substr(good.find('\t') + 1),
         game::RecordFaultKind::OutOfRange, "id"},
        {"N of -1", rowLine(row(1, -1, 8)), game::RecordFaultKind::OutOfRange, "n"},
        {"N not a number",
         game::problemId(kDevice, 1) +
             "\t2026-12-15T10:04:05+09:00\t\tfive\t8\t5\t5\ton\tnormal\t1\t0"
             "\tmouse",
         game::RecordFaultKind::WrongType, "n"},
        {"seconds not a number",
         game::problemId(kDevice, 1) +
             "\t2026-12-15T10:04:05+09:00\t\t45\t8\t5\t5\ton\tnormal\tnan\t0"
             "\tmouse",
         game::RecordFaultKind::WrongType, "seconds"},
        {"an unknown input",
         game::problemId(kDevice, 1) +
             "\t2026-12-15T10:04:05+09:00\t\t45\t8\t5\t5\ton\tnormal\t1\t0"
             "\tpen",
         game::RecordFaultKind::OutOfRange, "input"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A good row goes first, so the fault must carry number 2 and not simply the first line's.
        // The good row must not come back either: one bad line empties the whole reading.
        const RowLines reading = readRowLines(rowLine(row(7)) + "\n" + test.line);
        ASSERT_TRUE(reading.fault);
        EXPECT_EQ(reading.fault->kind, test.kind);
        EXPECT_EQ(reading.fault->problem, 2);
        EXPECT_EQ(reading.fault->field, test.field);
        EXPECT_TRUE(reading.rows.empty());

        // The same line is now checked alone through the page's function, which must give the same
        // reason and field.
        const Json check = read(poterin_record_check(buffered(test.line)));
        EXPECT_EQ(check.at("fault").at("reason"), game::recordFaultText(test.kind));
        EXPECT_EQ(check.at("fault").at("field"), test.field);
    }
    // A line without a fault is answered by an empty object, not by null or an empty text.
    EXPECT_EQ(read(poterin_record_check(buffered(good))), Json::object());
}

TEST(RecordCalls, AnImportedFileIsRefusedWithItsFirstFaultInThePagesWords) {
    game::Record record{.children = {{"はな", "apple"}},
                        .problems = {row(1), row(2, 20, 5, "はな")}};
    const std::string file = game::recordJson(record);
    std::string minusOne = file;
    // Seven characters replace seven, and the first match is in the second problem, since the
    // first has an N of 45. The fault must therefore name problem 2.
    minusOne.replace(minusOne.find("\"n\": 20"), 7, "\"n\": -1");
    struct Case {
        const char* name;
        std::string bytes;
        // A size of 0 or more is passed as it is, with nothing written to the buffer; -1 stands
        // for the length of bytes. That lets the oversized case be refused by its number alone,
        // without 50 MB of text.
        double size;
        // The pattern the number goes into: %1 行目 counts lines of the file and %1 問目 counts
        // problems. It is empty when the fault has no place, and the number is then 0.
        const char* where;
        int number;
        std::string field;
        game::RecordFaultKind kind;
    } const cases[] = {
        {"empty", "", 0, "", 0, "", game::RecordFaultKind::Empty},
        {"truncated", file.substr(0, file.find("\n{\"id\"")), -1, "%1 行目", 4, "",
         game::RecordFaultKind::Truncated},
        {"a row with N = -1", minusOne, -1, "%1 問目", 2, "n", game::RecordFaultKind::OutOfRange},
        {"a CSV", game::recordCsv(record.problems, "みんな"), -1, "", 0, "",
         game::RecordFaultKind::NotOurs},
        {"50 MB and a byte, by its size", "", 50'000'001, "", 0, "",
         game::RecordFaultKind::TooLarge},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const double size = test.size >= 0 ? test.size : buffered(test.bytes);
        const Json answer = read(poterin_record_read(size));
        const Json& fault = answer.at("fault");
        EXPECT_EQ(fault.at("reason"), game::recordFaultText(test.kind));
        EXPECT_EQ(fault.at("where"), test.where);
        EXPECT_EQ(fault.at("number"), test.number);
        EXPECT_EQ(fault.at("field"), test.field);
        // The page's translations take the place of the game's words.
        const std::string expected =
            test.number > 0 ? "Problem " + std::to_string(test.number) +
                                  (test.field.empty() ? "" : " " + test.field) + ": why"
                            : "why";
        EXPECT_EQ(poterin_record_fault("Problem %1", "why"), expected);
        // A refused file plans nothing.
        EXPECT_EQ(read(poterin_record_plan(buffered("\n"))), Json::object());
    }
}

TEST(RecordCalls, AnImportAddsOnlyWhatTheStoreDoesNotHold) {
    const game::Record file{.children = {{"はな", "apple"}, {"けん", "rice-ball"}},
                            .problems = {row(1), row(2, 20, 5, "はな"), row(3, 30, 7, "けん")}};
    // This call also leaves the file in the module, where both plans below find it.
    const Json reading = read(poterin_record_read(buffered(game::recordJson(file))));
    EXPECT_EQ(reading.at("children"), 2);
    EXPECT_EQ(reading.at("ids"),
              Json({file.problems[0].id, file.problems[1].id, file.problems[2].id}));

    // The store knows はな and holds the first problem.
    const Json plan = read(poterin_record_plan(buffered("はな\tapple\n\n" + file.problems[0].id)));
    EXPECT_EQ(plan.at("children"), Json::parse(R"([{"name": "けん", "picture": "rice-ball"}])"));
    EXPECT_EQ(plan.at("rows"), lines({file.problems[1], file.problems[2]}));
    EXPECT_EQ(plan.at("known"), 1);

    // The same file again, once the store holds it all, adds nothing.
    const Json again = read(
        poterin_record_plan(buffered("はな\tapple\nけん\trice-ball\n\n" + file.problems[0].id +
                                     "\n" + file.problems[1].id + "\n" + file.problems[2].id)));
    EXPECT_EQ(again.at("children"), Json::array());
    EXPECT_EQ(again.at("rows"), "");
    EXPECT_EQ(again.at("known"), 3);
}

TEST(RecordCalls, AnImportThatWouldMakeMoreThanThirtyChildrenIsRefusedWhole) {
    std::string store;
    // The store is filled to one below the limit. The file brings two new children, so with a
    // limit of 30 the sum is 29 + 2 = 31. けん has no problem in the file and must still count, or
    // the import would just fit.
    for (int i = 1; i <= game::kMostChildren - 1; ++i) {
        store += "child " + std::to_string(i) + "\tapple\n";
    }
    const game::Record file{.children = {{"はな", "apple"}, {"けん", "rice-ball"}},
                            .problems = {row(1, 20, 5, "はな")}};
    // The answer is not needed; the call is made so that the plan has a file to work on.
    poterin_record_read(buffered(game::recordJson(file)));
    const Json plan = read(poterin_record_plan(buffered(store + "\n")));
    EXPECT_EQ(plan.at("fault").at("reason"),
              game::recordFaultText(game::RecordFaultKind::TooManyChildren));
    // Refused whole means that not even the rows of children who would still fit are offered.
    EXPECT_FALSE(plan.contains("rows"));
    // The refusal now comes from the plan, so the wording must have moved on from the read. The
    // empty pattern is for a place this fault does not have.
    EXPECT_EQ(std::string(poterin_record_fault("", "too many")), "children: too many");
}

TEST(RecordCalls, TheViewOrdersRowsNewestFirstAndCountsEachDivisor) {
    const std::vector<ProblemRow> rows = {
        row(1, 16, 8, "", "2026-12-14T09:00:00+09:00", 10),
        row(2, 45, 8, "", "2026-12-15T09:00:00+09:00", 30),
        row(3, 20, 5, "", "2026-12-15T08:00:00+09:00", 20),
        row(4, 24, 8, "", "2026-12-15T10:00:00+09:00", 50),
    };
    const Json view = read(poterin_record_view(buffered(lines(rows)), "", "2026-12-15"));
    // The order holds positions in the rows as they were sent, counted from 0. Position 3 ended at
    // 10:00 on the 15th, then come 1 at 9:00 and 2 at 8:00, and position 0 is from the day before.
    EXPECT_EQ(view.at("order"), Json({3, 1, 2, 0}));
    // Finds figures by divisor rather than by place in the list. A divisor that is not there gives
    // null, which fails the comparisons below.
    const auto figuresOf = [](const Json& figures, int divisor) {
        for (const Json& each : figures) {
            if (each.at("divisor") == divisor) return each;
        }
        return Json();
    };
    // Today has 30 and 50 seconds for 8, so the median is their mean, 40. Over all days 10 joins
    // them and the middle one is 30.
    EXPECT_EQ(figuresOf(view.at("today"), 8),
              Json::parse(R"({"divisor": 8, "problems": 2, "medianSeconds": 40})"));
    EXPECT_EQ(figuresOf(view.at("all"), 8),
              Json::parse(R"({"divisor": 8, "problems": 3, "medianSeconds": 30})"));
    EXPECT_EQ(figuresOf(view.at("all"), 5).at("problems"), 1);
    // A divisor without problems is still listed, with a count of 0.
    EXPECT_EQ(figuresOf(view.at("all"), 3).at("problems"), 0);

    const Json bad = read(poterin_record_view(buffered(lines(rows) + "\nnot a row"), "", ""));
    // Four good rows come before the broken line, so it is number 5.
    EXPECT_EQ(bad.at("fault").at("number"), 5);
}

TEST(RecordCalls, TheFiguresOfAChildsSummaryAreThoseOfItsRows) {
    struct Case {
        const char* name;
        // For the even count the sorted seconds are 10, 12.5, 30 and 50, which makes the median
        // 21.25. The summary must reach it from the tenths 100, 125, 300 and 500.
        std::vector<std::pair<int, double>> problems;  // divisor, seconds
    };
    const Case cases[] = {
        {"no problems", {}},
        {"one problem", {{4, 12.3}}},
        {"an odd count: the middle one", {{8, 30}, {8, 10}, {8, 50}}},
        {"an even count: the mean of the middle two", {{8, 30}, {8, 10}, {8, 50}, {8, 12.5}}},
        {"the middle two of the same tenth", {{5, 7.1}, {5, 7.1}, {5, 2}, {5, 9.9}}},
        {"each divisor on its own", {{3, 1}, {9, 86'400}, {9, 0}, {6, 4.4}, {3, 2.2}, {6, 0.1}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<ProblemRow> rows;
        // Counts problems by divisor and tenths of a second, so equal times share a line: 7.1
        // twice becomes 5, 71 and a count of 2. The median then has to be found by walking counts,
        // not single rows.
        std::map<std::pair<int, long long>, int> summary;
        for (const auto& [d, seconds] : each.problems) {
            rows.push_back(row(static_cast<int>(rows.size()) + 1, d * 2, d, "",
                               "2026-12-15T10:04:05+09:00", seconds));
            // Rounding is needed because a decimal such as 12.3 has no exact double, and cutting
            // the product off could give a tenth too few.
            ++summary[{d, std::llround(seconds * 10)}];
        }
        std::string text;
        for (const auto& [key, count] : summary) {
            if (!text.empty()) text += '\n';
            text += std::to_string(key.first) + '\t' + std::to_string(key.second) + '\t' +
                    std::to_string(count);
        }
        const Json view = read(poterin_record_view(buffered(lines(rows)), "", "2026-12-15"));
        // Both ways must give the same list: the figures made from the counts and those the view
        // makes from the full rows.
        EXPECT_EQ(read(poterin_record_figures(buffered(text))), view.at("all"));
    }
    // A line that is no count of tenths is named.
    for (const char* bad : {"8\t10", "2\t10\t1", "8\t-1\t1", "8\tten\t1"}) {
        const Json answer = read(poterin_record_figures(buffered(std::string("8\t1\t1\n") + bad)));
        EXPECT_EQ(answer.at("fault").at("number"), 2) << bad;
    }
}

TEST(RecordCalls, AMomentIsKeptAsLocalTimeWithItsOffset) {
    // 2026-12-15 01:04:05.9 UTC
    EXPECT_STREQ(poterin_record_ended_at(1'797'296'645.9, 540), "2026-12-15T10:04:05+09:00");
    // Five hours back from 01:04:05 crosses midnight, so the date must change along with the hour.
    EXPECT_STREQ(poterin_record_ended_at(1'797'296'645.9, -300), "2026-12-14T20:04:05-05:00");
}

TEST(RecordCalls, TheViewIsDrawnFromTheRulesGeometryCellsAndChart) {
    // The chooser's cells stand where the rules put them, みんな first.
    const Json chooser = read(poterin_record_chooser(3));
    const auto rect = [](const game::Rect& r) {
        return Json{{"left", r.left}, {"top", r.top}, {"width", r.width}, {"height", r.height}};
    };
    EXPECT_EQ(chooser.at("button"), rect(game::kChildButton));
    EXPECT_EQ(chooser.at("panel"), rect(game::kChooserPanel));
    ASSERT_EQ(chooser.at("cells").size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const game::Rect cell = game::chooserCell(i, 3);
        EXPECT_EQ(chooser.at("cells").at(i).at("cell"), rect(cell));
        EXPECT_EQ(chooser.at("cells").at(i).at("name"), rect(game::chooserCellName(cell)));
    }
    // みんな's face: the first pictures the game draws, side by side where the rules put them,
    // a picture of another front end's passed over.
    const Json everyone =
        read(poterin_record_everyone("rice-ball\napple\nstrawberry\npersimmon\ndoughnut", 100, 60));
    ASSERT_EQ(everyone.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const game::RectF at = game::sideBySide({0, 0, 100, 60}, 3, i);
        EXPECT_EQ(everyone.at(i).at("picture"),
                  std::vector<std::string>({"apple", "strawberry", "persimmon"})[i]);
        EXPECT_DOUBLE_EQ(everyone.at(i).at("left").get<double>(), at.left);
        EXPECT_DOUBLE_EQ(everyone.at(i).at("width").get<double>(), at.width);
    }
    EXPECT_EQ(read(poterin_record_everyone("", 100, 60)), Json::array());

    // A row's cells in the page's words and its school's notation; a word the page did not
    // translate stays the game's.
    const std::string translations = std::string(game::record_words::kSecondsValue) + "\t%1 s\n" +
                                     game::record_words::kByTouch + "\ttouch\n\n";
    const Json cells = read(poterin_record_cells(buffered(translations + rowLine(row(1))), "en"));
    // The same two translations as a function, with other words returned unchanged, so the game's
    // own cells can be compared with the module's.
    const game::Translate english = [&](const char* text) -> std::string {
        if (std::string_view(text) == game::record_words::kSecondsValue) return "%1 s";
        if (std::string_view(text) == game::record_words::kByTouch) return "touch";
        return text;
    };
    EXPECT_EQ(cells, Json::array({game::viewCells(row(1), game::notationOf("en"), english)}));
    EXPECT_EQ(cells.at(0).at(2), "31.5 s");
    // Lines are counted from the first row, not from the start of the buffer: the blank line that
    // ends the empty translations is left out, and the fault is number 1.
    EXPECT_EQ(read(poterin_record_cells(buffered("\nnot a row"), "en")).at("fault").at("number"),
              1);

    // The chart of the figures as the view gave them.
    const Json view = read(poterin_record_view(
        buffered(lines({row(1, 45, 8), row(2, 20, 5, "", "2026-12-15T10:04:05+09:00", 3)})), "",
        "2026-12-15"));
    // Turns the view's figures into the chart's input: divisor, problems and median seconds on a
    // line. The last newline is taken off afterwards.
    std::string figures;
    for (const Json& each : view.at("all")) {
        figures += std::to_string(each.at("divisor").get<int>()) + '\t' +
                   std::to_string(each.at("problems").get<int>()) + '\t' +
                   std::to_string(each.at("medianSeconds").get<double>()) + '\n';
    }
    figures.pop_back();
    // Divisors 3 to 9 each have an entry, even with no problems. The two rows above give 5 one
    // problem at 3 seconds and 8 one at 31.5.
    const game::Chart expected = game::chartOf(
        {{3, 0, 0}, {4, 0, 0}, {5, 1, 3}, {6, 0, 0}, {7, 0, 0}, {8, 1, 31.5}, {9, 0, 0}});
    const Json chart = read(poterin_record_chart(buffered(figures)));
    EXPECT_EQ(chart.at("problemsTop"), expected.problemsTop);
    EXPECT_EQ(chart.at("secondsTop"), expected.secondsTop);
    // Stops the test on a different count, since the loop below reads both lists by the same
    // index.
    ASSERT_EQ(chart.at("bars").size(), expected.bars.size());
    for (std::size_t i = 0; i < expected.bars.size(); ++i) {
        EXPECT_EQ(chart.at("bars").at(i).at("divisor"), expected.bars[i].divisor);
        EXPECT_DOUBLE_EQ(chart.at("bars").at(i).at("problems").get<double>(),
                         expected.bars[i].problems);
        EXPECT_DOUBLE_EQ(chart.at("bars").at(i).at("seconds").get<double>(),
                         expected.bars[i].seconds);
    }
    EXPECT_EQ(read(poterin_record_chart(buffered("8\t1"))).at("fault").at("number"), 1);
}

TEST(RecordCalls, TheStoreIsWrittenAsTheFilesTheDesktopWrites) {
    const game::Record record{.children = {{"はな", "apple"}},
                              .problems = {row(1), row(2, 20, 5, "はな")}};
    // The same layout as for planning, but with whole rows after the blank line instead of ids.
    // The JSON needs the children as well, while the CSV call gets the rows alone.
    std::string store = "はな\tapple\n\n" + lines(record.problems);
    EXPECT_EQ(poterin_record_json(buffered(store)), game::recordJson(record));
    EXPECT_EQ(poterin_record_csv(buffered(lines(record.problems)), "Everyone"),
              game::recordCsv(record.problems, "Everyone"));
    // One broken line spoils the whole file: the answer is an empty text, not a file with the good
    // rows.
    EXPECT_STREQ(poterin_record_json(buffered(store + "\nbroken")), "");
    EXPECT_STREQ(poterin_record_csv(buffered("broken"), "Everyone"), "");
}

TEST(RecordCalls, IdentitiesAreMadeByTheRules) {
    char* const room = poterin_record_buffer(16);
    // Multiples of 17 are bytes with two equal hex digits, from 0x00 to 0xff. A lost leading zero,
    // a swapped order or a signed char would show in the id.
    for (int i = 0; i < 16; ++i) room[i] = static_cast<char>(i * 17);
    const std::string device = poterin_record_device_id();
    EXPECT_EQ(device, "00112233445566778899aabbccddeeff");
    EXPECT_EQ(std::string(poterin_record_problem_id(device.c_str(), 17)), device + "-17");
    // Counters start at 1, so 0 makes no id and gives an empty text.
    EXPECT_STREQ(poterin_record_problem_id(device.c_str(), 0), "");
    EXPECT_EQ(poterin_record_buffer(-1), nullptr);
}

// The desktop's record the page's tests import: it is what the desktop's writer writes.
TEST(RecordCalls, TheDesktopsFixtureIsWhatTheDesktopWrites) {
    // Binary mode keeps the line ends as they are in the file, since the last check compares byte
    // for byte.
    std::ifstream in(POTERIN_DESKTOP_RECORD, std::ios::binary);
    ASSERT_TRUE(in) << POTERIN_DESKTOP_RECORD;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const game::RecordReading reading = game::readRecordJson(bytes.str());
    ASSERT_FALSE(reading.fault);
    // Reading and writing again must give the same bytes, so a change in the writer's layout fails
    // here until the fixture is brought in line.
    EXPECT_EQ(game::recordJson(reading.record), bytes.str());
}

}  // namespace
}  // namespace web::testing
