// SPDX-License-Identifier: GPL-3.0-or-later
// The record's rules and files. The JSON reader is our own and strict: a record comes back from a
// wiped school laptop or a parent's mail, so anything that is not exactly what we write is refused
// whole, with the first fault named, before a single row reaches a store.
#include "record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "plate_layout.h"
#include "settings.h"

namespace game {

namespace {

// One table serves both directions, writing through `name` and reading through `find`, so a word
// written to a file is the same word the reader accepts. Both walk the entries in order, which
// costs nothing noticeable at two to five entries.
template <typename Enum, std::size_t N>
struct Names {
    std::array<std::pair<Enum, std::string_view>, N> entries;

    std::string_view name(Enum value) const {
        for (const auto& [each, name] : entries) {
            if (each == value) return name;
        }
        // A value outside the table, such as an enum made by a cast, gives an empty name rather
        // than a fault. checkRow relies on this: it takes an empty name as the sign that the value
        // is out of range.
        return {};
    }
    // The match is exact, letter case included, so "Mouse" is not found and the caller gets
    // nullopt.
    std::optional<Enum> find(std::string_view name) const {
        for (const auto& [each, text] : entries) {
            if (text == name) return each;
        }
        return std::nullopt;
    }
};

// These words stand in the files themselves. Changing one makes every file written with the old
// word fail to read, because readRow refuses a word its table does not hold.
constexpr Names<PlacedBy, 5> kPlacedByNames{{{
    {PlacedBy::Mouse, "mouse"},
    {PlacedBy::Touch, "touch"},
    {PlacedBy::Keys, "keys"},
    {PlacedBy::Switch, "switch"},
    {PlacedBy::ScreenReader, "screen-reader"},
}}};

constexpr Names<RecordDifficulty, 3> kDifficultyNames{{{
    {RecordDifficulty::Easy, "easy"},
    {RecordDifficulty::Normal, "normal"},
    {RecordDifficulty::Hard, "hard"},
}}};

// The setting is kept as the text "on" or "off", not as a JSON true or false; readRow reports a
// bare true as a value of the wrong type.
constexpr Names<bool, 2> kRemainderSettingNames{{{{true, "on"}, {false, "off"}}}};

// Plain comparisons rather than std::isdigit, which depends on the locale and may not be given the
// negative value that a byte above 0x7F has where char is signed.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Lower case only, so that an identity has a single spelling: comparing identities as text is then
// enough to find duplicates.
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f'); }

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar, and back.
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    // The year is counted from March, so January and February belong to the year before. The leap
    // day then falls at the very end of a year, and the month lengths before it never shift.
    year -= month <= 2;
    // An era is 400 years, after which the calendar repeats exactly. Integer division rounds
    // towards zero, so 399 is taken off a negative year first to round down instead.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // From March on, the month lengths follow a pattern that (153 * m + 2) / 5 reproduces, with m
    // = 0 for March. January is m = 10, giving 1532 / 5 = 306 days before it.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 146097 is the number of days in an era, and 719468 the days from 1 March of year 0 to
    // 1970-01-01. For 1970-01-01 itself the year becomes 1969: era 4, day of era 135080, and 4 *
    // 146097 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

// Undoes daysFromCivil step by step: the era first, then the year in it, the day of that
// March-based year, and last the month and day. The results come back through the reference
// parameters.
void civilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days that have passed, so that a division by 365 gives the year. For day
    // of era 135080: (135080 - 92 + 3 - 0) / 365 = 369, and in era 4 that is 1969, counted from
    // March.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    // January and February were counted with the year before, so they get their year back here:
    // 369 + 1600 + 1 = 1970 for day 0.
    year = yearOfEra + era * 400 + (month <= 2);
}

// `month` must be 1 to 12, since it indexes the table. endedAtUtcSeconds tests the month before it
// calls this, in the same condition. A century is a leap year only when 400 divides it: 2000 is,
// 1900 is not.
int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// The digits at `text[at]`, `count` of them, as a number; -1 when one is no digit.
int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    // The caller makes sure that `at + count` lies within the text; endedAtUtcSeconds does so by
    // testing the length first. A sign or a blank counts as no digit, so -1 cannot be mistaken for
    // a number that was read.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!isDigit(text[i])) return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Written without printf, whose decimal point follows the locale the front end has set.
std::string secondsText(double seconds) {
    // Working in whole tenths avoids a rounding carry between the two parts: 59.96 becomes 600
    // tenths and so "60.0". Expects seconds of zero or more, as a negative value would put a minus
    // sign into both parts.
    const long long tenths = std::llround(seconds * 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Expects an identity that isProblemId accepts: the device part holds no hyphen, so the last
// hyphen is the separator, and at most 15 digits follow it, which an int64 holds without overflow.
std::int64_t counterOf(std::string_view id) {
    std::int64_t counter = 0;
    for (char c : id.substr(id.rfind('-') + 1)) counter = counter * 10 + (c - '0');
    return counter;
}

// ---- JSON ----

struct JsonValue {
    enum class Type { Null, Boolean, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    // A number stays as written so that its reader can choose: wholeNumber can tell 3 from 3.0,
    // which a conversion to double would have lost.
    std::string text;  // a string's letters, or a number as written
    std::vector<JsonValue> items;
    // keys[i] names items[i], in the order of the file. A repeated key is kept here and not
    // merged, so that Fields::gather can report it.
    std::vector<std::string> keys;  // an object's, one for each of its items
    int line = 1;
};

// A strict reader of RFC 8259 JSON: no comments, no trailing commas, no lone surrogates, UTF-8
// only. Our record is three levels deep; deeper nesting is refused before it can run the stack out.
class JsonReader {
public:
    // The reader keeps only a view, so the text must outlive it. The values it fills hold their
    // own copies and may be used after both are gone.
    explicit JsonReader(std::string_view text) : m_text(text) {}

    // Reads exactly one value with blanks around it. Anything left after it is a fault, so two
    // objects in a row, or letters behind the last brace, are refused.
    std::optional<RecordFault> read(JsonValue& value) {
        skipBlanks();
        if (!readValue(value, 0)) return m_fault;
        skipBlanks();
        if (m_at != m_text.size()) return fail();
        return std::nullopt;
    }

private:
    // The top object is read at depth 0, its lists at 1 and their entries at 2. Containers at
    // depths 0 to 7 are read and one at depth 8 is refused, which bounds the recursion of
    // readValue, readObject and readArray.
    static constexpr int kDeepest = 8;

    // The position decides the kind of fault: at the end of the text something was still expected,
    // so the file was cut short; anywhere else what stands there is wrong. Callers therefore leave
    // m_at on the offending letter before they fail.
    std::optional<RecordFault> fail() {
        m_fault = RecordFault{
            .kind = m_at >= m_text.size() ? RecordFaultKind::Truncated : RecordFaultKind::Malformed,
            .line = m_line};
        return m_fault;
    }
    bool failed() {
        fail();
        return false;
    }
    bool atEnd() const { return m_at >= m_text.size(); }
    // Past the end this gives '\0', which matches none of the letters the reader looks for. The
    // tests below can then do without an end check of their own, and the failure that follows is
    // reported as truncated.
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }

    void skipBlanks() {
        while (!atEnd()) {
            const char c = m_text[m_at];
            if (c == '\n') {
                // Lines are counted only here. That is enough because a raw line break can stand
                // only between tokens: readString refuses one inside a string.
                ++m_line;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++m_at;
        }
    }

    bool readWord(std::string_view word) {
        // m_at moves one letter at a time, so "tru" at the end of the text is reported as
        // truncated, while "trux" is reported as malformed at the x.
        for (char c : word) {
            if (peek() != c) return failed();
            ++m_at;
        }
        return true;
    }

    bool readValue(JsonValue& value, int depth) {
        value.line = m_line;
        switch (peek()) {
            case '{':
                return readObject(value, depth);
            case '[':
                return readArray(value, depth);
            case '"':
                value.type = JsonValue::Type::String;
                return readString(value.text);
            case 't':
                value.type = JsonValue::Type::Boolean;
                value.boolean = true;
                return readWord("true");
            case 'f':
                value.type = JsonValue::Type::Boolean;
                return readWord("false");
            case 'n':
                return readWord("null");
            default:
                // Whatever starts no other value is tried as a number, and readNumber fails on it
                // at once if it is none. This also catches the end of the text, and the closing
                // bracket that follows a trailing comma in a list.
                value.type = JsonValue::Type::Number;
                return readNumber(value.text);
        }
    }

    bool readObject(JsonValue& value, int depth) {
        if (depth >= kDeepest) return failed();
        value.type = JsonValue::Type::Object;
        ++m_at;
        skipBlanks();
        if (peek() == '}') {
            ++m_at;
            return true;
        }
        // A comma leads back to the top of the loop, where a quote must follow. So {"a": 1,} fails
        // on the brace after the comma, while the empty object was already dealt with above.
        while (true) {
            skipBlanks();
            if (peek() != '"') return failed();
            std::string key;
            if (!readString(key)) return false;
            skipBlanks();
            if (peek() != ':') return failed();
            ++m_at;
            skipBlanks();
            value.keys.push_back(std::move(key));
            // The new item is filled in place. The reference stays good during the recursion,
            // because the nested call adds only to that item's own list and not to this one.
            if (!readValue(value.items.emplace_back(), depth + 1)) return false;
            skipBlanks();
            if (peek() == '}') {
                ++m_at;
                return true;
            }
            if (peek() != ',') return failed();
            ++m_at;
        }
    }

    bool readArray(JsonValue& value, int depth) {
        if (depth >= kDeepest) return failed();
        value.type = JsonValue::Type::Array;
        ++m_at;
        skipBlanks();
        if (peek() == ']') {
            ++m_at;
            return true;
        }
        while (true) {
            skipBlanks();
            if (!readValue(value.items.emplace_back(), depth + 1)) return false;
            skipBlanks();
            if (peek() == ']') {
                ++m_at;
                return true;
            }
            if (peek() != ',') return failed();
            ++m_at;
        }
    }

    bool readDigits() {
        if (!isDigit(peek())) return failed();
        while (isDigit(peek())) ++m_at;
        return true;
    }

    bool readNumber(std::string& text) {
        const std::size_t start = m_at;
        if (peek() == '-') ++m_at;
        // After a leading 0 no further digit is taken. For 01 the number ends at the 0, and the
        // caller then finds a 1 where it wants a comma, a closing bracket or the end, and refuses
        // the text.
        if (peek() == '0') {
            ++m_at;
        } else if (!readDigits()) {
            return false;
        }
        if (peek() == '.') {
            ++m_at;
            if (!readDigits()) return false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (peek() == '+' || peek() == '-') ++m_at;
            if (!readDigits()) return false;
        }
        // Only the form has been checked here, not the size: a number of any length passes, and
        // wholeNumber or numberValue deals with its range.
        text.assign(m_text.substr(start, m_at - start));
        return true;
    }

    // Expects a code up to 0x10FFFF that is no surrogate, as readEscape makes sure. The lead byte
    // tells the length and each further byte carries six bits: U+00E9 becomes 0xC0 | 3 = 0xC3 and
    // 0x80 | 0x29 = 0xA9.
    static void appendUtf8(std::string& text, std::uint32_t code) {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | code >> 6);
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | code >> 12);
            text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | code >> 18);
            text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool readHex4(std::uint32_t& code) {
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            int digit;
            if (isDigit(c)) {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                return failed();
            }
            code = code * 16 + static_cast<std::uint32_t>(digit);
            ++m_at;
        }
        return true;
    }

    bool readEscape(std::string& text) {
        const char c = peek();
        ++m_at;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                text += c;
                return true;
            case 'b':
                text += '\b';
                return true;
            case 'f':
                text += '\f';
                return true;
            case 'n':
                text += '\n';
                return true;
            case 'r':
                text += '\r';
                return true;
            case 't':
                text += '\t';
                return true;
            case 'u':
                break;
            default:
                // Steps back onto the unknown letter before failing. Otherwise a bad escape in the
                // last byte of the text would look as if the text had ended there, and be reported
                // as truncated.
                --m_at;
                return failed();
        }
        std::uint32_t code;
        if (!readHex4(code)) return false;
        // A low half with no high half before it stands for no letter, and could not be written as
        // valid UTF-8.
        if (code >= 0xDC00 && code <= 0xDFFF) return failed();
        if (code >= 0xD800 && code <= 0xDBFF) {
            // A high surrogate is only half a letter: its low half must follow at once.
            std::uint32_t low;
            if (!readWord("\\u") || !readHex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return failed();
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(text, code);
        return true;
    }

    // One letter of UTF-8 as it stands, refusing overlong forms, surrogates and what lies past
    // U+10FFFF, so that every text we keep is valid UTF-8.
    bool readUtf8(std::string& text) {
        // Past the end this gives 0, which is no continuation byte, so a letter cut off by the end
        // of the text fails the loop below without a read out of bounds.
        const auto byte = [&](std::size_t i) {
            return m_at + i < m_text.size() ? static_cast<unsigned char>(m_text[m_at + i]) : 0u;
        };
        const unsigned lead = byte(0);
        std::size_t length;
        std::uint32_t code;
        // The lead bytes 0xC0 and 0xC1 could only begin overlong forms, and those above 0xF4 only
        // codes past U+10FFFF. They fail here together with a stray continuation byte.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return failed();
        }
        for (std::size_t i = 1; i < length; ++i) {
            if ((byte(i) & 0xC0) != 0x80) {
                // When the letter lacks bytes because the text ends, the position moves to the end
                // so that fail() reports a truncated file; a wrong byte in the middle of the text
                // stays malformed.
                if (m_at + i >= m_text.size()) m_at = m_text.size();
                return failed();
            }
            code = code << 6 | (byte(i) & 0x3F);
        }
        // The lead byte alone cannot rule these out: 0xE0 may still begin an overlong form, 0xED a
        // surrogate, 0xF0 an overlong form and 0xF4 a code past the limit. They show only once the
        // whole code is put together.
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF))) {
            return failed();
        }
        text.append(m_text.substr(m_at, length));
        m_at += length;
        return true;
    }

    bool readString(std::string& text) {
        // Called with m_at on the opening quote, which is skipped. Letters are appended to `text`,
        // so callers pass an empty string. On success m_at stands just behind the closing quote.
        ++m_at;
        while (true) {
            if (atEnd()) return failed();
            const auto c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"') {
                ++m_at;
                return true;
            }
            if (c < 0x20) return failed();
            if (c == '\\') {
                ++m_at;
                if (!readEscape(text)) return false;
            } else if (c < 0x80) {
                text += static_cast<char>(c);
                ++m_at;
            } else if (!readUtf8(text)) {
                return false;
            }
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    int m_line = 1;
    RecordFault m_fault{RecordFaultKind::Malformed};
};

// A JSON number as an int, when it is written as a whole number and fits.
enum class Whole { Fits, NotWhole, TooLarge };
Whole wholeNumber(const JsonValue& value, int& out) {
    if (value.type != JsonValue::Type::Number) return Whole::NotWhole;
    const std::string& text = value.text;
    // Goes by the way the number is written, not by its value: 3.0 and 1e3 are refused although
    // both are whole.
    if (text.find_first_of(".eE") != std::string::npos) return Whole::NotWhole;
    const bool negative = text[0] == '-';
    const std::string_view digits = std::string_view(text).substr(negative ? 1 : 0);
    // Nine digits are at most 999999999, which fits a 32-bit int with either sign, so the loop
    // below cannot overflow. `out` is left untouched when the number is refused.
    if (digits.size() > 9) return Whole::TooLarge;
    int magnitude = 0;
    for (char c : digits) magnitude = magnitude * 10 + (c - '0');
    out = negative ? -magnitude : magnitude;
    return Whole::Fits;
}

// A JSON number as a double, read without strtod, whose decimal point follows the locale. Close to
// the nearest double, which is all that seconds kept to the tenth need.
double numberValue(std::string_view text) {
    std::size_t at = 0;
    const bool negative = text[0] == '-';
    if (negative) ++at;
    std::uint64_t mantissa = 0;
    int exponent = 0;
    int significant = 0;
    bool fraction = false;
    for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
        if (text[at] == '.') {
            fraction = true;
            continue;
        }
        // Eighteen significant digits fit a 64-bit integer. Further ones only shift the exponent
        // when they stand before the point, and are dropped after it.
        if (significant < 18) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[at] - '0');
            // Leading zeros do not use up significant digits, but those after the point still move
            // the exponent: 0.05 ends with mantissa 5 and exponent -2.
            if (mantissa != 0) ++significant;
            if (fraction) --exponent;
        } else if (!fraction) {
            ++exponent;
        }
    }
    if (at < text.size()) {
        ++at;
        const bool negativeExponent = text[at] == '-';
        if (text[at] == '-' || text[at] == '+') ++at;
        int written = 0;
        // Held at 100000 after each digit, so that an exponent of any length cannot overflow the
        // int.
        for (; at < text.size(); ++at) written = std::min(written * 10 + (text[at] - '0'), 100'000);
        exponent += negativeExponent ? -written : written;
    }
    // Zero stays zero however large its exponent, which would make it 0 × ∞.
    if (mantissa == 0) return 0;
    // Beyond these bounds the outcome no longer changes: the power is infinite or the product is
    // zero. An infinite number of seconds is then refused by the range test in checkRow.
    exponent = std::clamp(exponent, -400, 400);
    const double value = static_cast<double>(mantissa) * std::pow(10.0, exponent);
    return negative ? -value : value;
}

// Reads an object's fields by name: each known field once, nothing unknown.
class Fields {
public:
    // Keeps a reference to the object, and `names` are views, so both must outlive this. `where`
    // carries the place in the file that each fault raised here copies.
    Fields(const JsonValue& object, std::vector<std::string_view> names, RecordFault where)
        : m_object(object), m_names(std::move(names)), m_where(std::move(where)) {}

    // The fields by the order of `names`, or the first repeated or unknown field's fault.
    std::optional<RecordFault> gather(std::vector<const JsonValue*>& found) const {
        // One slot for each name, nullptr until its field is met. That lets one pass over the
        // file's keys notice a repeated field, and the pass after it a missing one; the order of
        // the fields in the file does not matter.
        found.assign(m_names.size(), nullptr);
        for (std::size_t i = 0; i < m_object.keys.size(); ++i) {
            const auto name = std::find(m_names.begin(), m_names.end(), m_object.keys[i]);
            if (name == m_names.end()) return at(RecordFaultKind::Unknown, m_object.keys[i]);
            const JsonValue*& slot = found[static_cast<std::size_t>(name - m_names.begin())];
            if (slot != nullptr) return at(RecordFaultKind::Repeated, m_object.keys[i]);
            // The pointers lead into the parsed object itself and hold as long as it is neither
            // changed nor destroyed.
            slot = &m_object.items[i];
        }
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            if (found[i] == nullptr) return at(RecordFaultKind::Missing, m_names[i]);
        }
        return std::nullopt;
    }

    RecordFault at(RecordFaultKind kind, std::string_view field) const {
        RecordFault fault = m_where;
        fault.kind = kind;
        fault.field = std::string(field);
        return fault;
    }

private:
    const JsonValue& m_object;
    std::vector<std::string_view> m_names;
    RecordFault m_where;
};

std::optional<RecordFault> readChild(const JsonValue& value, int number, Child& child) {
    // Returned as it stands when the entry is no object at all; otherwise it supplies the child's
    // number for the faults of the single fields.
    const RecordFault where{.kind = RecordFaultKind::WrongType, .child = number};
    if (value.type != JsonValue::Type::Object) return where;
    const Fields fields(value, {"name", "picture"}, where);
    std::vector<const JsonValue*> found;
    // After this every slot in `found` is set, in the order of the names given above, so the lines
    // below may use the pointers without a test.
    if (auto fault = fields.gather(found)) return fault;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i]->type != JsonValue::Type::String) {
            return fields.at(RecordFaultKind::WrongType, i == 0 ? "name" : "picture");
        }
    }
    child.name = found[0]->text;
    child.picture = found[1]->text;
    // The content is checked only once both types are right. Whether two children share a name
    // needs the whole list and is left to checkRecord.
    return checkChild(child, number);
}

std::optional<RecordFault> readRow(const JsonValue& value, int number, ProblemRow& row) {
    const RecordFault where{.kind = RecordFaultKind::WrongType, .problem = number};
    if (value.type != JsonValue::Type::Object) return where;
    const Fields fields(value, {kRecordColumns.begin(), kRecordColumns.end()}, where);
    std::vector<const JsonValue*> found;
    if (auto fault = fields.gather(found)) return fault;
    const auto field = [&](std::string_view name) {
        const auto& columns = kRecordColumns;
        return found[static_cast<std::size_t>(std::find(columns.begin(), columns.end(), name) -
                                              columns.begin())];
    };
    // Holds the first fault met. The calls below all run even after one, but each leaves an
    // earlier fault alone, so the reading can be written as a plain list without a test after
    // every column.
    std::optional<RecordFault> fault;
    const auto text = [&](std::string_view name, std::string& out) {
        const JsonValue* value = field(name);
        if (value->type != JsonValue::Type::String) {
            if (!fault) fault = fields.at(RecordFaultKind::WrongType, name);
            return;
        }
        out = value->text;
    };
    const auto whole = [&](std::string_view name, int& out) {
        switch (wholeNumber(*field(name), out)) {
            case Whole::Fits:
                return;
            case Whole::NotWhole:
                if (!fault) fault = fields.at(RecordFaultKind::WrongType, name);
                return;
            case Whole::TooLarge:
                if (!fault) fault = fields.at(RecordFaultKind::OutOfRange, name);
                return;
        }
    };
    // A word of a small vocabulary: a text, and one of the words.
    const auto word = [&](std::string_view name, auto fromName, auto& out) {
        std::string written;
        text(name, written);
        // Also returns on a fault from an earlier column, so `out` then keeps its old value; the
        // row is refused anyway.
        if (fault) return;
        if (const auto value = fromName(written)) {
            out = *value;
        } else {
            fault = fields.at(RecordFaultKind::OutOfRange, name);
        }
    };
    // In the order of the columns, so that the first fault is the first one a reader meets.
    text(column::kId, row.id);
    text(column::kEndedAt, row.endedAt);
    text(column::kChild, row.child);
    whole(column::kN, row.n);
    whole(column::kD, row.d);
    whole(column::kQuotient, row.quotient);
    whole(column::kRemainder, row.remainder);
    word(column::kRemainderSetting, remainderSettingFromName, row.remainderSetting);
    word(column::kDifficulty, difficultyFromName, row.difficulty);
    const JsonValue* seconds = field(column::kSeconds);
    if (seconds->type == JsonValue::Type::Number) {
        // Rounded to the tenth before the check, so a file with finer seconds, such as 12.34, is
        // taken and kept as 12.3.
        row.seconds = keptSeconds(numberValue(seconds->text));
    } else if (!fault) {
        fault = fields.at(RecordFaultKind::WrongType, column::kSeconds);
    }
    whole(column::kMisses, row.misses);
    word(column::kInput, placedByFromName, row.input);
    if (fault) return fault;
    // Reached only when every column had a usable type, so checkRow never judges a row that still
    // holds default values in place of faulty ones.
    return checkRow(row, number);
}

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

// A CSV cell. A text a spreadsheet would take for a formula (=, +, -, @, or a tab or carriage
// return before one) gets a leading apostrophe, OWASP's advice against CSV injection: the
// spreadsheet shows the text, and the apostrophe tells a reader why. Cells with a comma, a quote
// or a line break are quoted, quotes doubled (RFC 4180).
void appendCsvCell(std::string& out, std::string_view text) {
    std::string cell;
    if (!text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos) {
        cell += '\'';
    }
    cell += text;
    // Tested after the apostrophe is added, so that the quotes enclose it too. The text =1,2
    // becomes "'=1,2" with its quotes, and a"b becomes "a""b".
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// A name's letters, counted as UTF-8 lead bytes.
int letterCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        // Continuation bytes have the form 10xxxxxx and are left out, so "café" counts as 4
        // letters in 5 bytes. An accent written as a separate combining mark counts as a letter of
        // its own.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

// Both ProblemRecorder and readRow round with this, and secondsText writes one decimal, so a row
// comes back from a file with the seconds it had.
double keptSeconds(double seconds) { return std::round(seconds * 10) / 10; }

std::string_view placedByName(PlacedBy input) { return kPlacedByNames.name(input); }
std::optional<PlacedBy> placedByFromName(std::string_view name) {
    return kPlacedByNames.find(name);
}
std::string_view difficultyName(RecordDifficulty difficulty) {
    return kDifficultyNames.name(difficulty);
}
std::optional<RecordDifficulty> difficultyFromName(std::string_view name) {
    return kDifficultyNames.find(name);
}
std::string_view remainderSettingName(bool on) { return kRemainderSettingNames.name(on); }
std::optional<bool> remainderSettingFromName(std::string_view name) {
    return kRemainderSettingNames.find(name);
}

// ---- identities and times ----

std::string deviceIdFromBytes(const std::uint8_t (&bytes)[16]) {
    // The parameter's type admits only an array of exactly 16 bytes, so the result has the 32
    // lower-case digits that isDeviceId asks for.
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (std::uint8_t byte : bytes) {
        id += kHex[byte >> 4];
        id += kHex[byte & 0xF];
    }
    return id;
}

bool isDeviceId(std::string_view id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), isHexDigit);
}

// `counter` starts at 1 for an identity that isProblemId accepts; 0 or a negative number gives a
// text it refuses.
std::string problemId(std::string_view deviceId, std::int64_t counter) {
    return std::string(deviceId) + "-" + std::to_string(counter);
}

bool isProblemId(std::string_view id) {
    // 34 is the shortest identity: 32 digits, the hyphen and one digit of the counter. The length
    // is tested first so that id[32] here and counter[0] below exist.
    if (id.size() < 34 || id[32] != '-' || !isDeviceId(id.substr(0, 32))) return false;
    const std::string_view counter = id.substr(33);
    // From 1, without leading zeros, so that one problem has one way of being written.
    return counter.size() <= 15 && counter[0] != '0' &&
           std::all_of(counter.begin(), counter.end(), isDigit);
}

std::string formatEndedAt(std::int64_t utcSeconds, int offsetMinutes) {
    const std::int64_t local = utcSeconds + std::int64_t{offsetMinutes} * 60;
    std::int64_t days = local / 86400;
    std::int64_t secondOfDay = local % 86400;
    // Division rounds towards zero, so a moment before 1970 leaves a negative rest. With 0 seconds
    // and an offset of -60 minutes, local is -3600: the rest becomes 82800 and the day -1, which
    // is 23:00 on 1969-12-31.
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    std::int64_t year;
    int month, day;
    civilFromDays(days, year, month, day);
    // The sign is printed on its own, so the hours and minutes need the magnitude: -210 would
    // otherwise give -3 and -30, where "-03:30" is wanted.
    const int offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02d%c%02d:%02d",
                  static_cast<long long>(year), month, day, static_cast<int>(secondOfDay / 3600),
                  static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60),
                  offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

std::optional<std::int64_t> endedAtUtcSeconds(std::string_view text) {
    // 2026-12-15T10:04:05+09:00, or …05Z
    const bool utc = text.size() == 20 && text[19] == 'Z';
    // With the length settled here, every fixed position read below exists: 0 to 19 in both forms,
    // and up to 24 in the one with an offset.
    if (!utc && text.size() != 25) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2),
              hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2),
              second = digitsAt(text, 17, 2);
    // digitsAt gives -1 for anything that is no number, and each lower bound catches it. The month
    // is tested before daysInMonth uses it as an index. A leap second, written :60, is refused.
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    int offsetMinutes = 0;
    if (!utc) {
        if ((text[19] != '+' && text[19] != '-') || text[22] != ':') return std::nullopt;
        const int offsetHours = digitsAt(text, 20, 2), offsetRest = digitsAt(text, 23, 2);
        if (offsetHours < 0 || offsetHours > 14 || offsetRest < 0 || offsetRest > 59) {
            return std::nullopt;
        }
        // The sign covers hours and minutes together: -03:30 gives -210, not -180 + 30.
        offsetMinutes = (text[19] == '-' ? -1 : 1) * (offsetHours * 60 + offsetRest);
    }
    // Local time is ahead of UTC by the offset, so the offset is taken off:
    // 1970-01-01T09:00:00+09:00 gives 32400 - 32400 = 0.
    return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second -
           std::int64_t{offsetMinutes} * 60;
}

// ---- checks ----

const char* recordFaultText(RecordFaultKind kind) {
    switch (kind) {
        case RecordFaultKind::TooLarge:
            // The limit is spelled out in the text, not worked out from kMostRecordBytes, so the
            // two have to be changed together. The same goes for the number of children below and
            // kMostChildren.
            return GAME_TEXT("ファイルが大きすぎます（50 MB まで）");
        case RecordFaultKind::Empty:
            return GAME_TEXT("ファイルが空です");
        case RecordFaultKind::NotOurs:
            return GAME_TEXT("ぽてりんの記録のファイルではありません");
        case RecordFaultKind::Truncated:
            return GAME_TEXT("ファイルが途中で切れています");
        case RecordFaultKind::Malformed:
            return GAME_TEXT("JSON の書き方が違います");
        case RecordFaultKind::NewerVersion:
            return GAME_TEXT("新しい版のぽてりんで書かれたファイルです");
        case RecordFaultKind::Missing:
            return GAME_TEXT("項目がありません");
        case RecordFaultKind::Unknown:
            return GAME_TEXT("知らない項目です");
        case RecordFaultKind::Repeated:
            return GAME_TEXT("同じ項目が2回あります");
        case RecordFaultKind::WrongType:
            return GAME_TEXT("値の種類が違います");
        case RecordFaultKind::OutOfRange:
            return GAME_TEXT("範囲の外です");
        case RecordFaultKind::Inconsistent:
            return GAME_TEXT("商とあまりが割り算に合いません");
        case RecordFaultKind::Duplicate:
            return GAME_TEXT("同じものが2回あります");
        case RecordFaultKind::UnknownChild:
            return GAME_TEXT("子どもの一覧にない名前です");
        case RecordFaultKind::TooManyChildren:
            return GAME_TEXT("子どもが30人を超えます");
    }
    return "";
}

namespace {

//: Where a fault is in a record file: the problem's number, from 1.
const char* const kProblemNumber = GAME_TEXT("%1 問目");
//: Where a fault is in a record file: the child's number in its list, from 1.
const char* const kChildNumber = GAME_TEXT("%1 人目の子ども");
//: Where a fault is in a file that cannot be read as JSON: its line, from 1.
const char* const kLineNumber = GAME_TEXT("%1 行目");

std::string numbered(const std::string& pattern, int number) {
    std::string text = pattern;
    const std::size_t at = text.find("%1");
    // A translation without %1 is shown as it is, without the number. Only the first %1 is
    // replaced.
    if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
    return text;
}

}  // namespace

// Builds "place field: reason", leaving out the parts the fault does not carry. The fixed texts go
// through `translate`, while the field's name stays as it is written in the file.
std::string recordFaultMessage(const RecordFault& fault,
                               const std::function<std::string(const char*)>& translate) {
    std::string where;
    // The most telling place wins: a problem's or a child's number says more to the reader than a
    // line, which is used only when neither is set.
    if (fault.problem > 0) {
        where = numbered(translate(kProblemNumber), fault.problem);
    } else if (fault.child > 0) {
        where = numbered(translate(kChildNumber), fault.child);
    } else if (fault.line > 0) {
        where = numbered(translate(kLineNumber), fault.line);
    }
    if (!fault.field.empty()) where += (where.empty() ? "" : " ") + fault.field;
    const std::string reason = translate(recordFaultText(fault.kind));
    return where.empty() ? reason : where + ": " + reason;
}

// Checks one row by itself, column by column, and returns the first fault. Rows made in the
// program can be checked as well as those read from a file; what needs the other rows or the
// children is left to checkRecord.
std::optional<RecordFault> checkRow(const ProblemRow& row, int problem) {
    const auto fault = [&](RecordFaultKind kind, std::string_view field) {
        return RecordFault{.kind = kind, .problem = problem, .field = std::string(field)};
    };
    if (!isProblemId(row.id)) return fault(RecordFaultKind::OutOfRange, column::kId);
    if (!endedAtUtcSeconds(row.endedAt)) {
        return fault(RecordFaultKind::OutOfRange, column::kEndedAt);
    }
    if (row.n < 0 || row.n > kFruitCount) return fault(RecordFaultKind::OutOfRange, column::kN);
    // Must come before the quotient and remainder tests, which divide by d.
    if (row.d < kLeastDivisor || row.d > kGreatestDivisor) {
        return fault(RecordFaultKind::OutOfRange, column::kD);
    }
    // The quotient is stored although it follows from n and d, so a changed number shows up: 17
    // divided by 5 must carry quotient 3 and remainder 2.
    if (row.quotient != row.n / row.d) {
        return fault(RecordFaultKind::Inconsistent, column::kQuotient);
    }
    if (row.remainder != row.n % row.d) {
        return fault(RecordFaultKind::Inconsistent, column::kRemainder);
    }
    if (difficultyName(row.difficulty).empty()) {
        return fault(RecordFaultKind::OutOfRange, column::kDifficulty);
    }
    // Written so that NaN fails too.
    if (!(row.seconds >= 0 && row.seconds <= kMostSeconds)) {
        return fault(RecordFaultKind::OutOfRange, column::kSeconds);
    }
    if (row.misses < 0 || row.misses > kMostMisses) {
        return fault(RecordFaultKind::OutOfRange, column::kMisses);
    }
    if (placedByName(row.input).empty()) {
        return fault(RecordFaultKind::OutOfRange, column::kInput);
    }
    return std::nullopt;
}

std::optional<RecordFault> checkChild(const Child& child, int number) {
    const auto fault = [&](std::string_view field) {
        return RecordFault{
            .kind = RecordFaultKind::OutOfRange, .child = number, .field = std::string(field)};
    };
    const int letters = letterCount(child.name);
    // Control letters would break a line of the CSV or the page; the reader has made sure the
    // rest is valid UTF-8.
    if (letters < 1 || letters > kMostNameLetters ||
        std::any_of(child.name.begin(), child.name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
        return fault("name");
    }
    // Allows 1 to 32 bytes of digits, lower-case letters and hyphens; isHexDigit covers the digits
    // and a to f, the range beside it the rest. The name's form is all that is checked, not
    // whether such a picture exists.
    if (child.picture.empty() || child.picture.size() > 32 ||
        !std::all_of(child.picture.begin(), child.picture.end(),
                     [](char c) { return isHexDigit(c) || (c >= 'g' && c <= 'z') || c == '-'; })) {
        return fault("picture");
    }
    return std::nullopt;
}

std::optional<RecordFault> checkRecord(const Record& record) {
    if (static_cast<int>(record.children.size()) > kMostChildren) {
        return RecordFault{.kind = RecordFaultKind::TooManyChildren, .field = "children"};
    }
    // The views point into the record's own strings. The record is const here and the sets end
    // with the call, so they stay good.
    std::unordered_set<std::string_view> names;
    for (std::size_t i = 0; i < record.children.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (auto fault = checkChild(record.children[i], number)) return fault;
        if (!names.insert(record.children[i].name).second) {
            return RecordFault{
                .kind = RecordFaultKind::Duplicate, .child = number, .field = "name"};
        }
    }
    std::unordered_set<std::string_view> ids;
    ids.reserve(record.problems.size());
    for (std::size_t i = 0; i < record.problems.size(); ++i) {
        const ProblemRow& row = record.problems[i];
        const int number = static_cast<int>(i) + 1;
        if (auto fault = checkRow(row, number)) return fault;
        // An empty name marks a row that belongs to no listed child and needs no entry in the
        // list. The names set is complete by now, which is why the children are checked before the
        // problems.
        if (!row.child.empty() && !names.contains(row.child)) {
            return RecordFault{.kind = RecordFaultKind::UnknownChild,
                               .problem = number,
                               .field = std::string(column::kChild)};
        }
        if (!ids.insert(row.id).second) {
            return RecordFault{.kind = RecordFaultKind::Duplicate,
                               .problem = number,
                               .field = std::string(column::kId)};
        }
    }
    return std::nullopt;
}

// ---- files ----

std::string recordCsv(const std::vector<ProblemRow>& rows, std::string_view everyone) {
    // A UTF-8 byte order mark, by which spreadsheets recognise the encoding; without it many would
    // show names outside ASCII garbled.
    std::string out = "\xEF\xBB\xBF";
    const auto& columns = kRecordColumns;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) out += ',';
        out += columns[i];
    }
    out += "\r\n";
    for (const ProblemRow& row : rows) {
        appendCsvCell(out, row.id);
        out += ',';
        appendCsvCell(out, row.endedAt);
        out += ',';
        // A row without a child gets the caller's word for everyone, which goes through the same
        // escaping as a name.
        appendCsvCell(out, row.child.empty() ? everyone : std::string_view(row.child));
        for (int number : {row.n, row.d, row.quotient, row.remainder}) {
            out += ',' + std::to_string(number);
        }
        out += ',';
        // The words from the tables and the numbers hold no comma, quote or leading sign that
        // would need appendCsvCell; the three texts above might.
        out += remainderSettingName(row.remainderSetting);
        out += ',';
        out += difficultyName(row.difficulty);
        out += ',' + secondsText(row.seconds) + ',' + std::to_string(row.misses) + ',';
        out += placedByName(row.input);
        out += "\r\n";
    }
    return out;
}

// Writes what it is given without checking it. Each child and each problem gets a line of its own,
// and the field names are the ones readRecordJson looks for, so a record that passes checkRecord
// can be read back.
std::string recordJson(const Record& record) {
    std::string out = "{\"format\": ";
    appendJsonString(out, kRecordFormat);
    out += ", \"version\": " + std::to_string(kRecordVersion) + ",\n\"children\": [";
    for (std::size_t i = 0; i < record.children.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        out += "{\"name\": ";
        appendJsonString(out, record.children[i].name);
        out += ", \"picture\": ";
        appendJsonString(out, record.children[i].picture);
        out += '}';
    }
    out += "],\n\"problems\": [";
    for (std::size_t i = 0; i < record.problems.size(); ++i) {
        const ProblemRow& row = record.problems[i];
        out += i == 0 ? "\n" : ",\n";
        // Writes what stands before each value: the opening brace for the first field of a row, a
        // comma for the others. The name goes in unescaped, which suits the fixed column names.
        const auto key = [&](std::string_view name, bool first = false) {
            out += first ? "{\"" : ", \"";
            out += name;
            out += "\": ";
        };
        key(column::kId, true);
        appendJsonString(out, row.id);
        key(column::kEndedAt);
        appendJsonString(out, row.endedAt);
        key(column::kChild);
        appendJsonString(out, row.child);
        key(column::kN);
        out += std::to_string(row.n);
        key(column::kD);
        out += std::to_string(row.d);
        key(column::kQuotient);
        out += std::to_string(row.quotient);
        key(column::kRemainder);
        out += std::to_string(row.remainder);
        key(column::kRemainderSetting);
        appendJsonString(out, remainderSettingName(row.remainderSetting));
        key(column::kDifficulty);
        appendJsonString(out, difficultyName(row.difficulty));
        key(column::kSeconds);
        out += secondsText(row.seconds);
        key(column::kMisses);
        out += std::to_string(row.misses);
        key(column::kInput);
        appendJsonString(out, placedByName(row.input));
        out += '}';
    }
    out += "]}\n";
    return out;
}

RecordReading readRecordJson(std::string_view bytes) {
    RecordReading reading;
    // Clears whatever had been read so far, so that a caller never gets a fault together with half
    // a record.
    const auto refuse = [&](RecordFault fault) {
        reading.record = {};
        reading.fault = std::move(fault);
        return reading;
    };
    // Tested before any parsing, so an oversized file costs neither the time nor the memory of
    // building the value tree.
    if (bytes.size() > kMostRecordBytes) return refuse({RecordFaultKind::TooLarge});
    // Some editors save a byte order mark before the text; it is no part of the JSON.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return refuse({RecordFaultKind::Empty});
    // A CSV, a picture or a page is no JSON object: say it is not ours rather than where its JSON
    // goes wrong.
    if (bytes[first] != '{') return refuse({RecordFaultKind::NotOurs});

    JsonValue top;
    if (auto fault = JsonReader(bytes).read(top)) return refuse(*fault);

    // Gives the first field of that name and tells nothing of repeats; it serves the two questions
    // asked before gather() checks the full set.
    const auto topField = [&](std::string_view name) -> const JsonValue* {
        for (std::size_t i = 0; i < top.keys.size(); ++i) {
            if (top.keys[i] == name) return &top.items[i];
        }
        return nullptr;
    };
    const JsonValue* format = topField("format");
    if (format == nullptr || format->type != JsonValue::Type::String ||
        format->text != kRecordFormat) {
        return refuse({RecordFaultKind::NotOurs});
    }
    // A later version may hold fields this one does not know: its version is asked before them.
    const JsonValue* version = topField("version");
    int versionNumber = 0;
    if (version != nullptr) {
        const Whole whole = wholeNumber(*version, versionNumber);
        // A version too large for wholeNumber is surely newer as well. One that is missing or no
        // whole number passes here and gets its own fault further down.
        if (whole == Whole::TooLarge || (whole == Whole::Fits && versionNumber > kRecordVersion)) {
            return refuse({.kind = RecordFaultKind::NewerVersion, .field = "version"});
        }
    }
    const Fields fields(top, {"format", "version", "children", "problems"},
                        RecordFault{RecordFaultKind::WrongType});
    std::vector<const JsonValue*> found;
    if (auto fault = fields.gather(found)) return refuse(*fault);
    // The pointer is known to be set by now, because gather() has refused an object without a
    // version.
    if (wholeNumber(*version, versionNumber) != Whole::Fits) {
        return refuse(fields.at(RecordFaultKind::WrongType, "version"));
    }
    if (versionNumber < 1) return refuse(fields.at(RecordFaultKind::OutOfRange, "version"));
    // The indices follow the order of the names given to `fields` above: 2 is "children" and 3 is
    // "problems".
    const JsonValue& children = *found[2];
    const JsonValue& problems = *found[3];
    if (children.type != JsonValue::Type::Array) {
        return refuse(fields.at(RecordFaultKind::WrongType, "children"));
    }
    if (problems.type != JsonValue::Type::Array) {
        return refuse(fields.at(RecordFaultKind::WrongType, "problems"));
    }

    Record& record = reading.record;
    record.children.resize(children.items.size());
    for (std::size_t i = 0; i < children.items.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (auto fault = readChild(children.items[i], number, record.children[i])) {
            return refuse(*fault);
        }
    }
    record.problems.resize(problems.items.size());
    for (std::size_t i = 0; i < problems.items.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (auto fault = readRow(problems.items[i], number, record.problems[i])) {
            return refuse(*fault);
        }
    }
    // Last come the rules that span entries: the number of children, names and identities used
    // twice, and rows whose child is not in the list.
    if (auto fault = checkRecord(record)) return refuse(*fault);
    return reading;
}

// ---- merging ----

MergePlan planMerge(const std::vector<Child>& children,
                    const std::function<bool(std::string_view id)>& holds, const Record& from) {
    // Only works out what a merge would do and changes nothing. The plan points into `from`, which
    // must stay alive and unchanged for as long as the plan is used.
    MergePlan plan;
    std::unordered_set<std::string_view> names;
    for (const Child& child : children) names.insert(child.name);
    for (const Child& child : from.children) {
        // Children are matched by name alone, so a child known on both sides keeps the picture it
        // already has. The set also holds back a name that `from` lists twice.
        if (names.insert(child.name).second) plan.children.push_back(&child);
    }
    // Counts the children of both sides together, since two lists that are each within the limit
    // may exceed it when joined. The plan then carries the fault and no children or problems.
    if (children.size() + plan.children.size() > static_cast<std::size_t>(kMostChildren)) {
        plan.children.clear();
        plan.fault = RecordFault{.kind = RecordFaultKind::TooManyChildren, .field = "children"};
        return plan;
    }
    for (const ProblemRow& row : from.problems) {
        if (holds(row.id)) {
            ++plan.known;
        } else {
            plan.problems.push_back(&row);
        }
    }
    return plan;
}

MergeOutcome mergeRecord(Record& into, const Record& from) {
    // Room first: the identities below point into the rows, which must not move.
    into.problems.reserve(into.problems.size() + from.problems.size());
    std::unordered_set<std::string_view> ids;
    ids.reserve(into.problems.size());
    for (const ProblemRow& row : into.problems) ids.insert(row.id);
    const MergePlan plan = planMerge(
        into.children, [&](std::string_view id) { return ids.contains(id); }, from);
    MergeOutcome outcome{.known = plan.known, .fault = plan.fault};
    // Nothing has been added to `into` up to here, so a merge that fails leaves its children and
    // problems as they were.
    if (plan.fault) return outcome;
    for (const Child* child : plan.children) into.children.push_back(*child);
    outcome.newChildren = static_cast<int>(plan.children.size());
    // A file checked by the reader holds no identity twice; a record made otherwise might.
    for (const ProblemRow* row : plan.problems) {
        // Inserting tests and remembers in one step, so the second of two rows with the same
        // identity counts as known. The view refers to the row in `from`, which outlives the set.
        if (ids.insert(row->id).second) {
            into.problems.push_back(*row);
            ++outcome.added;
        } else {
            ++outcome.known;
        }
    }
    return outcome;
}

// ---- the grown-up's view ----

std::vector<const ProblemRow*> childRows(const std::vector<ProblemRow>& rows,
                                         std::string_view child) {
    // The sort keys are worked out once for each row, as parsing the time within every comparison
    // would repeat the work many times over.
    struct Keyed {
        std::int64_t moment;
        std::int64_t counter;
        const ProblemRow* row;
    };
    std::vector<Keyed> keyed;
    for (const ProblemRow& row : rows) {
        if (row.child != child) continue;
        // The moment is in UTC, so rows written under different offsets sort by when they really
        // ended. A time that cannot be read counts as 1970 and so sinks to the end, as the newest
        // come first.
        keyed.push_back({endedAtUtcSeconds(row.endedAt).value_or(0), counterOf(row.id), &row});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.moment != b.moment) return a.moment > b.moment;
        // Two devices may end a problem in the same second: the identity keeps the order fixed.
        return a.counter != b.counter ? a.counter > b.counter : a.row->id > b.row->id;
    });
    // The pointers lead into `rows`, so the result is good only until that vector is changed or
    // destroyed.
    std::vector<const ProblemRow*> sorted;
    sorted.reserve(keyed.size());
    for (const Keyed& each : keyed) sorted.push_back(each.row);
    return sorted;
}

// Gives the date as written, that is in the row's own local time: 2026-12-15T01:00:00+09:00 counts
// as the 15th although it is still the 14th in UTC. The result is a view into the argument.
std::string_view endedOnDate(std::string_view endedAt) { return endedAt.substr(0, 10); }

namespace {

// Reorders `values`, which is why it takes them by reference. No values give 0, so the count
// beside it has to tell an empty list from a true zero.
double median(std::vector<double>& values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) return *middle;
    // nth_element leaves nothing greater in front of the middle, so the other middle value is the
    // largest there. For 8, 3, 5, 4 the middle is 5, the largest before it 4, and the median 4.5.
    const double below = *std::max_element(values.begin(), middle);
    return (below + *middle) / 2;
}

}  // namespace

ChildFigures childFigures(const std::vector<const ProblemRow*>& rows, std::string_view today) {
    constexpr int kDivisors = kGreatestDivisor - kLeastDivisor + 1;
    std::array<std::vector<double>, kDivisors> todays, alls;
    for (const ProblemRow* row : rows) {
        // Any other divisor would index outside the arrays, which have one slot for each divisor
        // from the least to the greatest.
        if (row->d < kLeastDivisor || row->d > kGreatestDivisor) continue;
        const auto slot = static_cast<std::size_t>(row->d - kLeastDivisor);
        alls[slot].push_back(row->seconds);
        // `today` must be written as the rows write it, year-month-day with leading zeros, since
        // the dates are compared as text. Today's rows count in both lists.
        if (endedOnDate(row->endedAt) == today) todays[slot].push_back(row->seconds);
    }
    ChildFigures figures;
    // Every divisor gets an entry in both lists, in rising order; one never played has count 0 and
    // median 0, so both lists line up by index.
    for (int d = kLeastDivisor; d <= kGreatestDivisor; ++d) {
        const auto slot = static_cast<std::size_t>(d - kLeastDivisor);
        figures.today.push_back({d, static_cast<int>(todays[slot].size()), median(todays[slot])});
        figures.all.push_back({d, static_cast<int>(alls[slot].size()), median(alls[slot])});
    }
    return figures;
}

}  // namespace game
