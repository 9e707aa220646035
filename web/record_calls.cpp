// SPDX-License-Identifier: GPL-3.0-or-later
// The record's rows between the page's IndexedDB and the rules, as lines of tab-separated fields:
// the page joins and splits them without building an object per call, and they cost the module no
// JSON reading.
#include "record_calls.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "record_view.h"
#include "settings.h"

namespace web {
namespace {

using game::RecordFault;
using game::RecordFaultKind;

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // The escape is six characters, which with the closing null takes seven of the eight
            // bytes. The test above lets in only values below 0x20, so the four hex digits never
            // grow.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Ten significant digits drop the noise of binary fractions: 12.3 is written as 12.3. JSON has no
// way to write NaN or infinity, so both turn into 0.
std::string numberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", std::isfinite(value) ? value : 0);
    return text;
}

// The next piece of `text` up to `separator`, which it removes; the rest when there is none.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::size_t end = text.find(separator);
    const std::string_view piece = text.substr(0, end);
    // With no separator `end` is npos: the piece is the whole text and nothing is left. A
    // separator at the very end leaves nothing either, so "a" and "a\n" read the same, and loops
    // that run until the text is empty see no extra line after a final newline.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return piece;
}

// The whole text must be the number: "12x", " 12", "+12" and a value too large for an int are all
// refused. `out` may already be changed when this returns false, as "12x" stores 12 first, so
// callers must not use it then.
bool wholeNumber(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool decimalNumber(std::string_view text, double& out) {
    // strtod wants its text to end; a field is short.
    if (text.empty() || text.size() > 40) return false;
    const std::string copy(text);
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    // The end must be that of the copy, so trailing letters are refused. The finite test turns
    // away "inf", "nan" and numbers that overflow, all of which strtod itself accepts.
    return end == copy.c_str() + copy.size() && std::isfinite(out);
}

// Takes the fields by position, in the order of game::kRecordColumns, which rowLine writes too: a
// column added or moved has to change in both. `number` is the line's place counted from 1 and
// only goes into the fault. After a fault `row` may be half filled, so callers drop it.
std::optional<RecordFault> readLine(std::string_view line, int number, game::ProblemRow& row) {
    const auto fault = [&](RecordFaultKind kind, std::string_view field) {
        return RecordFault{.kind = kind, .problem = number, .field = std::string(field)};
    };
    std::string_view fields[game::kRecordColumns.size()];
    for (std::size_t i = 0; i < game::kRecordColumns.size(); ++i) {
        // Nothing left before a field is taken means the line ended early: "a\tb" gives fields 0
        // and 1, then column 2 is named as missing. An empty field in the middle passes here,
        // because its tab is still in the line, but an empty last field counts as missing. The
        // first field is exempt, so a wholly empty line is reported as lacking column 1.
        if (line.empty() && i > 0) return fault(RecordFaultKind::Missing, game::kRecordColumns[i]);
        fields[i] = takeUntil(line, '\t');
    }
    // Text left after the last column means more fields than there are columns. No column can be
    // named for it, so the field stays empty.
    if (!line.empty()) return fault(RecordFaultKind::Unknown, "");
    row.id = fields[0];
    row.endedAt = fields[1];
    row.child = fields[2];
    // Pointers into `row` in the order of columns 3 to 6, so that one loop fills all four and
    // names the column that failed.
    int* const wholes[] = {&row.n, &row.d, &row.quotient, &row.remainder};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!wholeNumber(fields[3 + i], *wholes[i])) {
            return fault(RecordFaultKind::WrongType, game::kRecordColumns[3 + i]);
        }
    }
    const auto setting = game::remainderSettingFromName(fields[7]);
    if (!setting) return fault(RecordFaultKind::OutOfRange, game::column::kRemainderSetting);
    row.remainderSetting = *setting;
    const auto difficulty = game::difficultyFromName(fields[8]);
    if (!difficulty) return fault(RecordFaultKind::OutOfRange, game::column::kDifficulty);
    row.difficulty = *difficulty;
    if (!decimalNumber(fields[9], row.seconds)) {
        return fault(RecordFaultKind::WrongType, game::column::kSeconds);
    }
    if (!wholeNumber(fields[10], row.misses)) {
        return fault(RecordFaultKind::WrongType, game::column::kMisses);
    }
    const auto input = game::placedByFromName(fields[11]);
    if (!input) return fault(RecordFaultKind::OutOfRange, game::column::kInput);
    row.input = *input;
    // The rules on the values themselves are asked last, once every field has its type, so
    // checkRow never sees a half-filled row.
    return game::checkRow(row, number);
}

// The children of the lines "name\tpicture" up to the first empty line, which `text` then starts
// after; the first that is none refuses them.
std::optional<RecordFault> readChildLines(std::string_view& text,
                                          std::vector<game::Child>& children) {
    // takeUntil removes the newline along with the line, so on the empty line `text` already
    // stands at the start of the next section. If no empty line comes, all the text is read as
    // children and nothing is left for the caller.
    while (!text.empty()) {
        std::string_view line = takeUntil(text, '\n');
        if (line.empty()) break;
        game::Child child;
        child.name = takeUntil(line, '\t');
        // All that follows the first tab is the picture, further tabs included; a line without a
        // tab has an empty picture. Either way checkChild decides.
        child.picture = line;
        // Children are numbered from 1, and the one being checked is not in the list yet, hence
        // the size plus one.
        if (auto fault = game::checkChild(child, static_cast<int>(children.size()) + 1)) {
            return fault;
        }
        children.push_back(std::move(child));
    }
    return std::nullopt;
}

// The fault's place and reason in the game's own words, for the page to translate: the reason
// and the pattern its place is written in, as game::recordFaultMessage asks for them.
void appendFault(std::string& out, const RecordFault& fault) {
    const char* const reason = game::recordFaultText(fault.kind);
    std::string where;
    // Called for what it asks its translator, not for the message it returns, which is dropped.
    // Each text it asks for that differs from the reason is taken as the place, and `where` stays
    // empty if there is none. The comparison is by content, not by pointer.
    game::recordFaultMessage(fault, [&](const char* text) {
        if (std::string_view(text) != reason) where = text;
        return std::string(text);
    });
    // The first of problem, child and line that is above zero is the number for the place, so a
    // fault in problem 3 gives 3 even if a child were set too.
    const int number = fault.problem > 0 ? fault.problem
                       : fault.child > 0 ? fault.child
                                         : fault.line;
    out += "\"fault\":{\"reason\":";
    appendJsonString(out, reason);
    out += ",\"where\":";
    appendJsonString(out, where);
    out += ",\"number\":" + std::to_string(number) + ",\"field\":";
    appendJsonString(out, fault.field);
    out += '}';
}

// A refusal is an object whose only key is "fault". The answers for success never use that key at
// the top, so its presence is how a caller tells the two apart.
std::string faultAnswer(const RecordFault& fault) {
    std::string out = "{";
    appendFault(out, fault);
    return out + "}";
}

void appendFigures(std::string& out, const std::vector<game::DivisorFigures>& figures) {
    out += '[';
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (i > 0) out += ',';
        out += "{\"divisor\":" + std::to_string(figures[i].divisor) +
               ",\"problems\":" + std::to_string(figures[i].problems) +
               ",\"medianSeconds\":" + numberText(figures[i].medianSeconds) + '}';
    }
    out += ']';
}

}  // namespace

// The inverse of readLine: same fields, same order, enumerations by name. Texts are written
// without escaping, so a tab or newline within one would break the line apart when it is read
// back. Seconds keep ten significant digits.
std::string rowLine(const game::ProblemRow& row) {
    std::string line = row.id;
    for (const std::string& text : {row.endedAt, row.child}) {
        line += '\t';
        line += text;
    }
    for (int number : {row.n, row.d, row.quotient, row.remainder}) {
        line += '\t' + std::to_string(number);
    }
    line += '\t';
    line += game::remainderSettingName(row.remainderSetting);
    line += '\t';
    line += game::difficultyName(row.difficulty);
    line += '\t' + numberText(row.seconds) + '\t' + std::to_string(row.misses) + '\t';
    line += game::placedByName(row.input);
    return line;
}

// All or nothing: the first bad line empties the rows gathered so far and returns its fault, so a
// caller never works on part of a record. Empty text gives no rows and no fault, while an empty
// line between others is a fault.
RowLines readRowLines(std::string_view lines) {
    RowLines reading;
    int number = 0;
    while (!lines.empty()) {
        const std::string_view line = takeUntil(lines, '\n');
        ++number;
        game::ProblemRow row;
        if (auto fault = readLine(line, number, row)) {
            reading.rows.clear();
            reading.fault = std::move(fault);
            return reading;
        }
        reading.rows.push_back(std::move(row));
    }
    return reading;
}

// The constants that the page shares with the rules, so that it need not keep its own copies.
std::string recordWords() {
    std::string out = "{\"format\":";
    appendJsonString(out, game::kRecordFormat);
    out += ",\"version\":" + std::to_string(game::kRecordVersion) +
           ",\"mostBytes\":" + std::to_string(game::kMostRecordBytes) +
           ",\"mostChildren\":" + std::to_string(game::kMostChildren) +
           ",\"rowsAtOnce\":" + std::to_string(game::kViewRowsAtOnce) + ",\"everyone\":";
    appendJsonString(out, game::kEveryoneName);
    out += ",\"privacy\":";
    appendJsonString(out, game::kRecordPrivacy);
    out += ",\"columns\":[";
    // Which fields are numbers: the page keeps them as numbers in its store.
    const std::unordered_set<std::string_view> numbers = {
        game::column::kN,         game::column::kD,       game::column::kQuotient,
        game::column::kRemainder, game::column::kSeconds, game::column::kMisses};
    // The columns come in the order in which readLine expects the fields, so a line joined in this
    // order can be read back.
    for (std::size_t i = 0; i < game::kRecordColumns.size(); ++i) {
        if (i > 0) out += ',';
        out += "{\"name\":";
        appendJsonString(out, game::kRecordColumns[i]);
        out +=
            numbers.contains(game::kRecordColumns[i]) ? ",\"number\":true}" : ",\"number\":false}";
    }
    return out + "]}";
}

// The line stands alone, so a fault always carries the number 1. An empty object means the row is
// good.
std::string recordCheck(std::string_view line) {
    game::ProblemRow row;
    const auto fault = readLine(line, 1, row);
    return fault ? faultAnswer(*fault) : "{}";
}

// The first step of an import: the record read here stays in m_reading for plan, and the fault in
// m_fault for faultMessage. A new read replaces both. `size` is judged apart from the length of
// `bytes`, and when it is too large the bytes are not looked at.
std::string RecordImport::read(std::string_view bytes, double size) {
    m_read = true;
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused as well.
    if (!(size <= static_cast<double>(game::kMostRecordBytes))) {
        m_reading = {.record = {}, .fault = RecordFault{.kind = RecordFaultKind::TooLarge}};
    } else {
        m_reading = game::readRecordJson(bytes);
    }
    // The fault is kept twice because plan overwrites m_fault with its own, while m_reading.fault
    // must go on saying whether the file itself could be read.
    m_fault = m_reading.fault;
    if (m_fault) return faultAnswer(*m_fault);
    std::string out = "{\"children\":" + std::to_string(m_reading.record.children.size()) +
                      ",\"problems\":" + std::to_string(m_reading.record.problems.size()) +
                      ",\"ids\":[";
    // The ids of the file's problems, in the file's order; plan is later told which ids the store
    // holds.
    for (std::size_t i = 0; i < m_reading.record.problems.size(); ++i) {
        if (i > 0) out += ',';
        appendJsonString(out, m_reading.record.problems[i].id);
    }
    return out + "]}";
}

// Writes the message for the last fault of read or plan from the page's translations of the two
// texts appendFault gave it. It tells them apart by the same comparison with the reason, so the
// two must stay in step. Without a fault the message is empty.
std::string RecordImport::faultMessage(std::string_view where, std::string_view reason) const {
    if (!m_fault) return "";
    const char* const source = game::recordFaultText(m_fault->kind);
    return game::recordFaultMessage(*m_fault, [&](const char* text) {
        return std::string(std::string_view(text) == source ? reason : where);
    });
}

// The second step, after a read that succeeded; before one, or after one that failed, the answer
// is an empty object. `store` holds the child lines, an empty line, then one problem id per line.
// A fault found here does not block another call, since the guard looks at the reading's fault and
// not at m_fault.
std::string RecordImport::plan(std::string_view store) {
    if (!m_read || m_reading.fault) return "{}";
    std::vector<game::Child> children;
    m_fault = readChildLines(store, children);
    if (m_fault) return faultAnswer(*m_fault);
    // These are views into the characters of `store`, not copies, so they hold only while the
    // caller's text does, which covers the merge below. readChildLines has moved `store` past the
    // empty line, so only ids remain.
    std::unordered_set<std::string_view> held;
    while (!store.empty()) held.insert(takeUntil(store, '\n'));
    const game::MergePlan plan = game::planMerge(
        children, [&](std::string_view id) { return held.contains(id); }, m_reading.record);
    m_fault = plan.fault;
    if (m_fault) return faultAnswer(*m_fault);
    std::string out = "{\"children\":[";
    for (std::size_t i = 0; i < plan.children.size(); ++i) {
        if (i > 0) out += ',';
        out += "{\"name\":";
        appendJsonString(out, plan.children[i]->name);
        out += ",\"picture\":";
        appendJsonString(out, plan.children[i]->picture);
        out += '}';
    }
    std::string lines;
    for (const game::ProblemRow* row : plan.problems) {
        // A row line always contains tabs, so `lines` is empty only before the first row and the
        // test places newlines strictly between rows.
        if (!lines.empty()) lines += '\n';
        lines += rowLine(*row);
    }
    out += "],\"rows\":";
    // The rows travel as one JSON string, whose newlines and tabs are escaped here and come back
    // when the page parses the answer.
    appendJsonString(out, lines);
    return out + ",\"known\":" + std::to_string(plan.known) + "}";
}

// Answers with the places of the child's rows among the given lines, not with the rows, since the
// caller already has them. The figures for today and for all time are worked out from the same
// selection.
std::string recordView(std::string_view lines, std::string_view child, std::string_view today) {
    const RowLines reading = readRowLines(lines);
    if (reading.fault) return faultAnswer(*reading.fault);
    const std::vector<const game::ProblemRow*> rows = game::childRows(reading.rows, child);
    std::string out = "{\"order\":[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) out += ',';
        // The distance from the start of the vector is the row's index: a pointer to the third row
        // gives 2. This needs childRows to point into reading.rows, and that vector must not
        // change while `rows` is in use.
        out += std::to_string(rows[i] - reading.rows.data());
    }
    const game::ChildFigures figures = game::childFigures(rows, today);
    out += "],\"today\":";
    appendFigures(out, figures.today);
    out += ",\"all\":";
    appendFigures(out, figures.all);
    return out + "}";
}

std::string recordEndedAt(double utcSeconds, int offsetMinutes) {
    // Floor goes to the earlier second on both sides of zero: 12.9 becomes 12 and -0.5 becomes -1.
    // Converting NaN or infinity to an integer is undefined, so those become 0 first.
    const double whole = std::isfinite(utcSeconds) ? std::floor(utcSeconds) : 0;
    return game::formatEndedAt(static_cast<std::int64_t>(whole), offsetMinutes);
}

// Finds each divisor's median from counts instead of single rows. A line is
// "divisor\ttenth\tcount", where tenth is the time in tenths of a second. Success gives a bare
// array, a bad line the usual fault object.
std::string recordFigures(std::string_view summary) {
    constexpr int kDivisors = game::kGreatestDivisor - game::kLeastDivisor + 1;
    // By divisor, the count of each tenth; a map keeps them in order for the median.
    std::array<std::map<int, long long>, kDivisors> tenths;
    int number = 0;
    while (!summary.empty()) {
        std::string_view line = takeUntil(summary, '\n');
        ++number;
        int divisor = 0, tenth = 0, count = 0;
        // The tests run from left to right and each takeUntil shortens the line, so their order is
        // the order of the fields. The last number must fill the rest of the line, which refuses a
        // fourth field. The range of the divisor has to be settled here because it becomes an
        // array index below.
        if (!wholeNumber(takeUntil(line, '\t'), divisor) ||
            !wholeNumber(takeUntil(line, '\t'), tenth) || !wholeNumber(line, count) ||
            divisor < game::kLeastDivisor || divisor > game::kGreatestDivisor || tenth < 0 ||
            count < 0) {
            return faultAnswer(RecordFault{.kind = RecordFaultKind::Malformed, .line = number});
        }
        // Adding rather than assigning lets several lines for the same divisor and tenth sum up.
        tenths[static_cast<std::size_t>(divisor - game::kLeastDivisor)][tenth] += count;
    }
    std::vector<game::DivisorFigures> figures;
    // Every divisor in the range gets an entry, with zeros when it has no problems.
    for (int d = game::kLeastDivisor; d <= game::kGreatestDivisor; ++d) {
        const auto& counts = tenths[static_cast<std::size_t>(d - game::kLeastDivisor)];
        long long problems = 0;
        for (const auto& [tenth, count] : counts) problems += count;
        // The middle one of an odd count, the mean of the middle two of an even one.
        const long long below = (problems - 1) / 2, above = problems / 2;
        double low = 0, high = 0;
        long long seen = 0;
        for (const auto& [tenth, count] : counts) {
            // This tenth covers the places from `seen` up to but not including `seen + count`, so
            // a count of 0 matches nothing. Since `below` is never greater than `above`, `low` is
            // set by the time the loop breaks.
            if (seen <= below && below < seen + count) low = tenth / 10.0;
            if (seen <= above && above < seen + count) {
                high = tenth / 10.0;
                break;
            }
            seen += count;
        }
        figures.push_back({d, static_cast<int>(problems), problems == 0 ? 0 : (low + high) / 2});
    }
    std::string out;
    appendFigures(out, figures);
    return out;
}

namespace {

void appendRect(std::string& out, const game::Rect& rect) {
    out += "{\"left\":" + std::to_string(rect.left) + ",\"top\":" + std::to_string(rect.top) +
           ",\"width\":" + std::to_string(rect.width) +
           ",\"height\":" + std::to_string(rect.height) + '}';
}

}  // namespace

// The button and the panel are the same for any count; only the cells depend on it.
std::string recordChooser(int count) {
    std::string out = "{\"button\":";
    appendRect(out, game::kChildButton);
    out += ",\"buttonPicture\":";
    appendRect(out, game::kChildButtonPicture);
    out += ",\"buttonName\":";
    appendRect(out, game::kChildButtonName);
    out += ",\"panel\":";
    appendRect(out, game::kChooserPanel);
    out += ",\"cells\":[";
    // At most kMostChildren + 1 cells are written, though chooserCell is still given the full
    // count. A count of zero or less gives an empty list.
    for (int i = 0; i < count && i <= game::kMostChildren; ++i) {
        if (i > 0) out += ',';
        const game::Rect cell = game::chooserCell(i, count);
        out += "{\"cell\":";
        appendRect(out, cell);
        out += ",\"picture\":";
        appendRect(out, game::chooserCellPicture(cell));
        out += ",\"name\":";
        appendRect(out, game::chooserCellName(cell));
        out += '}';
    }
    return out + "]}";
}

// `pictures` holds one picture per line. The answer gives each picture that is shown its own part
// of a box of the given width and height, with its corner at 0, 0.
std::string recordEveryone(std::string_view pictures, double width, double height) {
    std::vector<game::Child> children;
    while (!pictures.empty()) {
        const std::size_t end = pictures.find('\n');
        // Only the picture matters here, so the child's name is left empty.
        children.push_back({"", std::string(pictures.substr(0, end))});
        pictures = end == std::string_view::npos ? std::string_view{} : pictures.substr(end + 1);
    }
    const std::vector<std::string> shown = game::everyonesPictures(children);
    // The box is divided by the number of pictures the game chose to show, which need not be the
    // number of lines given.
    const int count = static_cast<int>(shown.size());
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        const game::RectF at = game::sideBySide({0, 0, width, height}, count, i);
        if (i > 0) out += ',';
        out += "{\"picture\":";
        appendJsonString(out, shown[static_cast<std::size_t>(i)]);
        // The fixed text takes 35 characters and a finite number in this format at most 13, as in
        // -1.23457e+308, so four of them make 87 and fit with room to spare.
        char place[160];
        std::snprintf(place, sizeof place,
                      ",\"left\":%.6g,\"top\":%.6g,\"width\":%.6g,\"height\":%.6g}", at.left,
                      at.top, at.width, at.height);
        out += place;
    }
    return out + "]";
}

std::string recordPage() {
    namespace words = game::record_words;
    std::string out = "{\"context\":\"game\",\"pictures\":[";
    for (std::size_t i = 0; i < game::kChildPictures.size(); ++i) {
        if (i > 0) out += ',';
        appendJsonString(out, game::kChildPictures[i]);
    }
    out += "],\"mostNameLetters\":" + std::to_string(game::kMostNameLetters) + ",\"whoPlays\":";
    appendJsonString(out, words::kWhoPlays);
    out += ",\"columns\":[";
    for (std::size_t i = 0; i < game::kViewColumns.size(); ++i) {
        if (i > 0) out += ',';
        appendJsonString(out, game::viewColumnHeading(game::kViewColumns[i]));
    }
    // Pairs the key the page looks a word up by with the game's own text for it. The loop below
    // writes whatever is listed, so a new word needs only an entry here.
    const std::pair<const char*, const char*> named[] = {
        {"heading", words::kHeading},
        {"children", words::kChildren},
        {"addChild", words::kAddChild},
        {"childName", words::kChildName},
        {"childPicture", words::kChildPicture},
        {"tooManyChildren", words::kTooManyChildren},
        {"nameTaken", words::kNameTaken},
        {"today", words::kToday},
        {"all", words::kAll},
        {"noProblems", words::kNoProblems},
        {"more", words::kMore},
        {"chart", words::kChart},
        {"chartProblems", words::kChartProblems},
        {"chartSeconds", words::kChartSeconds},
        {"exportCsv", words::kExportCsv},
        {"exportJson", words::kExportJson},
        {"import", words::kImport},
        {"imported", words::kImported},
        {"refused", words::kRefused},
        {"deleteChild", words::kDeleteChild},
        {"deleteEverything", words::kDeleteEverything},
        {"confirmDeleteChild", words::kConfirmDeleteChild},
        {"confirmDeleteEverything", words::kConfirmDeleteEverything},
        {"delete", words::kDelete},
        {"cancel", words::kCancel},
        {"everyone", game::kEveryoneName},
        {"privacy", game::kRecordPrivacy},
    };
    out += "],\"words\":{";
    for (std::size_t i = 0; i < std::size(named); ++i) {
        if (i > 0) out += ',';
        appendJsonString(out, named[i].first);
        out += ':';
        appendJsonString(out, named[i].second);
    }
    return out + "}}";
}

// Checks one child outside any list, so a fault names child 1. The game's general rules come
// first, and their fault is the one reported when the picture is wrong as well.
std::string recordCheckChild(std::string_view name, std::string_view picture) {
    const auto fault = game::checkChild({std::string(name), std::string(picture)}, 1);
    if (fault) return faultAnswer(*fault);
    // A child takes one of the game's fruit as its picture.
    if (!game::isChildPicture(picture)) {
        return faultAnswer(
            RecordFault{.kind = RecordFaultKind::OutOfRange, .child = 1, .field = "picture"});
    }
    return "{}";
}

// `text` starts with lines of "source\ttranslation", then an empty line, then the rows. The answer
// is an array of rows, each an array of the texts for its cells.
std::string recordCells(std::string_view text, std::string_view language) {
    std::unordered_map<std::string_view, std::string_view> translations;
    while (!text.empty()) {
        std::string_view line = takeUntil(text, '\n');
        // The empty line ends the translations and leaves `text` at the first row. Without it
        // every line is taken as a translation and the answer is an empty array.
        if (line.empty()) break;
        const std::string_view source = takeUntil(line, '\t');
        // Both views point into the caller's text, which outlives the map. If a source comes
        // twice, the later translation wins.
        translations[source] = line;
    }
    const RowLines reading = readRowLines(text);
    if (reading.fault) return faultAnswer(*reading.fault);
    const game::Translate translate = [&](const char* source) {
        // Looked up by content. A source with no translation is shown as it is, so a gap in the
        // page's list does not stop the table.
        const auto found = translations.find(source);
        return std::string(found != translations.end() ? found->second : source);
    };
    const game::AnswerWords& notation = game::notationOf(language);
    std::string out = "[";
    for (std::size_t i = 0; i < reading.rows.size(); ++i) {
        if (i > 0) out += ',';
        out += '[';
        const auto cells = game::viewCells(reading.rows[i], notation, translate);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c > 0) out += ',';
            appendJsonString(out, cells[c]);
        }
        out += ']';
    }
    return out + "]";
}

// Reads lines of divisor, problems and median seconds, the same three values that appendFigures
// writes, and answers with the bars and the top of each scale as chartOf gives them.
std::string recordChart(std::string_view figures) {
    std::vector<game::DivisorFigures> read;
    int number = 0;
    while (!figures.empty()) {
        std::string_view line = takeUntil(figures, '\n');
        ++number;
        game::DivisorFigures each;
        if (!wholeNumber(takeUntil(line, '\t'), each.divisor) ||
            !wholeNumber(takeUntil(line, '\t'), each.problems) ||
            !decimalNumber(line, each.medianSeconds)) {
            return faultAnswer(RecordFault{.kind = RecordFaultKind::Malformed, .line = number});
        }
        read.push_back(each);
    }
    const game::Chart chart = game::chartOf(read);
    std::string out = "{\"bars\":[";
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        if (i > 0) out += ',';
        out += "{\"divisor\":" + std::to_string(chart.bars[i].divisor) +
               ",\"problems\":" + numberText(chart.bars[i].problems) +
               ",\"seconds\":" + numberText(chart.bars[i].seconds) + '}';
    }
    return out + "],\"problemsTop\":" + std::to_string(chart.problemsTop) +
           ",\"secondsTop\":" + std::to_string(chart.secondsTop) + '}';
}

// The answer is the CSV itself and not JSON, so a fault cannot be described in it: a bad line
// gives empty text.
std::string recordCsvOfLines(std::string_view lines, std::string_view everyone) {
    const RowLines reading = readRowLines(lines);
    return reading.fault ? "" : game::recordCsv(reading.rows, everyone);
}

// `store` holds the child lines, an empty line, then the row lines. As with the CSV, a fault in
// either part gives empty text and never a partial record.
std::string recordJsonOfStore(std::string_view store) {
    game::Record record;
    // A value here is a fault. The call also moves `store` past the empty line, so it has to come
    // before the rows are read.
    if (readChildLines(store, record.children)) return "";
    RowLines reading = readRowLines(store);
    if (reading.fault) return "";
    record.problems = std::move(reading.rows);
    return game::recordJson(record);
}

}  // namespace web
