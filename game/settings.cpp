// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include <algorithm>

#include "game.h"
#include "plate_layout.h"

namespace game {

namespace {

// No value of any setting is longer; a longer one is refused before it is read.
constexpr std::size_t kLongestValue = 64;
// A value quoted back to the grown-up is cut to this.
constexpr std::size_t kQuotedValue = 24;
// A link with more pairs than this is no link a person made.
constexpr std::size_t kMostPairs = 64;

// Reads exactly one ASCII digit between least and most, both ends included. Anything of another
// length gives nullopt, so "03" and "10" are refused here even though they are numbers.
std::optional<int> digit(std::string_view text, int least, int most) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') return std::nullopt;
    const int value = text[0] - '0';
    if (value < least || value > most) return std::nullopt;
    return value;
}

// The emptiness test is needed because all_of is true for an empty text, which would otherwise
// pass as a number.
bool isNumber(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number 1 … 9, or why not.
std::optional<SettingFault> number(std::string_view text, int least, int most, int& out) {
    if (text.empty()) return SettingFault::Malformed;
    // The two faults are told apart here: "x" or "" is Malformed, while "0", "12" or "007" goes on
    // to digit() and comes back as OutOfRange.
    if (!isNumber(text)) return SettingFault::Malformed;
    // Leading zeros and long runs of digits are out of range, not malformed.
    const std::optional<int> value = digit(text, least, most);
    if (!value) return SettingFault::OutOfRange;
    // Written only on success, so a caller's variable keeps its earlier value on either fault.
    out = *value;
    return std::nullopt;
}

// Matches whole lower-case words, so "ON" or "True" gives nullopt. Nullopt means not understood
// and differs from a false that was read.
std::optional<bool> onOff(std::string_view value) {
    for (std::string_view yes : {"1", "on", "true", "yes"}) {
        if (value == yes) return true;
    }
    for (std::string_view no : {"0", "off", "false", "no"}) {
        if (value == no) return false;
    }
    return std::nullopt;
}

// Checks the characters only, not whether such a language exists. An empty text passes, which
// applySetting relies on for the system's or browser's language.
bool languageTag(std::string_view value) {
    return std::all_of(value.begin(), value.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

// One table serves both directions: applySetting looks up the name through named(), settingValue
// finds it again through nameOf(). A new Scanning value needs a row here, or it would be written
// as an empty text, which applySetting refuses as Empty. The choices in grownUpsPage spell the
// same names and must match.
constexpr std::pair<Scanning, std::string_view> kScanValues[] = {
    {Scanning::Off, "off"},
    {Scanning::Auto, "auto"},
    {Scanning::Keys, "keys"},
};

// The bool is the value of reduceMotion, so "full" stands for false.
constexpr std::pair<bool, std::string_view> kMotionValues[] = {
    {false, "full"},
    {true, "reduced"},
};

// The value of `table` named `value`, into `out`.
template <typename T, std::size_t N>
std::optional<SettingFault> named(const std::pair<T, std::string_view> (&table)[N],
                                  std::string_view value, T& out) {
    for (const auto& [meaning, name] : table) {
        if (value == name) {
            out = meaning;
            return std::nullopt;
        }
    }
    return SettingFault::Malformed;
}

// The reverse of named(). A meaning without a row gives an empty text.
template <typename T, std::size_t N>
std::string nameOf(const std::pair<T, std::string_view> (&table)[N], T meaning) {
    for (const auto& [candidate, name] : table) {
        if (candidate == meaning) return std::string(name);
    }
    return {};
}

// Read by applySetting and written by settingValue, each with its own loop over the rows, so a
// rule must have a row here to survive a link or a settings file.
constexpr std::pair<RemainderRule, std::string_view> kRemainderValues[] = {
    {RemainderRule::ChildChooses, "choose"},
    {RemainderRule::Always, "always"},
    {RemainderRule::Never, "never"},
};

// Collects the items in a local set and stores it only after the last one has passed, so "3,4,x"
// changes nothing. At least one bit is set on success, because an empty item, as in "3,,4" or
// "3,", is Malformed.
std::optional<SettingFault> readDivisors(std::string_view value, std::uint16_t& out) {
    std::uint16_t set = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = value.find(',', from);
        // For the last item comma is npos; the huge length that results is cut by substr to the
        // end of the text.
        const std::string_view item = value.substr(from, comma - from);
        int divisor = 0;
        if (auto fault = number(item, kLeastDivisor, kGreatestDivisor, divisor)) return fault;
        // Bit d stands for ÷d: "3,4" gives 8 | 16 = 24. Order is lost and a repeated divisor makes
        // no difference.
        set = static_cast<std::uint16_t>(set | 1u << divisor);
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    out = set;
    return std::nullopt;
}

// Takes "2-5" as 2 to 5 and "4" as 4 to 4. Only the first dash splits, so "2-5-7" leaves "5-7" for
// the upper end and is Malformed, as are "-5" and "2-".
std::optional<SettingFault> readQuotients(std::string_view value, int& low, int& high) {
    const std::size_t dash = value.find('-');
    int from = 0;
    int to = 0;
    if (auto fault = number(value.substr(0, dash), kLeastQuotient, kGreatestQuotient, from)) {
        return fault;
    }
    to = from;
    if (dash != std::string_view::npos) {
        if (auto fault = number(value.substr(dash + 1), kLeastQuotient, kGreatestQuotient, to)) {
            return fault;
        }
    }
    // Both ends are valid by now, so "5-2" is reported as a contradiction rather than a bad
    // number. low and high are written together after this test and never hold half a range.
    if (to < from) return SettingFault::Contradictory;
    low = from;
    high = to;
    return std::nullopt;
}

std::string quoted(std::string_view value) {
    if (value.size() <= kQuotedValue) return std::string(value);
    return std::string(value.substr(0, kQuotedValue)) + "…";
}

// The most fruit a problem of ÷divisor with quotient q may have.
int mostFruit(int divisor, int quotient, bool remainder) {
    return quotient * divisor + (remainder ? divisor - 1 : 0);
}

// -1 marks a character that is no hex digit; decoded() tests for it before using the value.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes in a single pass: "%2C" becomes 2 * 16 + 12 = 44, a comma. A percent sign without two
// hex digits after it, as in "50%" or "%zz", stays as it stands instead of failing.
std::string decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() + 0 && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            // With the loop's own step this passes the whole triple, so decoded text is not
            // decoded again: "%2541" gives "%41", not "A".
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// The order here is also the order in which settingsQuery writes its pairs. isSettingKey searches
// this list, so a key left out of it is refused by applySetting and skipped by applySettings.
const std::vector<std::string_view>& settingKeys() {
    static const std::vector<std::string_view> keys = {
        setting::kDivisors,  setting::kQuotients,    setting::kRemainders, setting::kFruitChoice,
        setting::kRowChoice, setting::kRowFromStart, setting::kLanguage,   setting::kLock,
        setting::kScan,      setting::kScanEvery,    setting::kMotion,
    };
    return keys;
}

bool isSettingKey(std::string_view key) {
    const auto& keys = settingKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string_view acceptedValues(std::string_view key) {
    if (key == setting::kDivisors) return "divisors from 3 to 9, separated by commas (3,4)";
    if (key == setting::kQuotients) return "a quotient from 1 to 9, or a range of them (2-5)";
    if (key == setting::kRemainders) return "choose, always or never";
    if (key == setting::kLanguage) return "a language tag (ja, en)";
    if (key == setting::kScan) return "off, auto or keys";
    if (key == setting::kScanEvery) return "seconds from 1 to 5";
    if (key == setting::kMotion) return "full or reduced";
    // Keys with another form must have their own line above; whatever known key is left is
    // described as a switch.
    if (isSettingKey(key)) return "on or off (1 or 0)";
    return "no such setting";
}

// Settings stay untouched on a fault because each reader writes its result only after the whole
// value has passed. The key and the length are tested before any parsing.
std::optional<SettingFault> applySetting(Settings& settings, std::string_view key,
                                         std::string_view value) {
    if (!isSettingKey(key)) return SettingFault::Unknown;
    if (value.size() > kLongestValue) return SettingFault::TooLong;
    // The language may be empty: the system's or the browser's.
    if (key == setting::kLanguage) {
        // This branch stands before the test for an empty value, since for the language alone an
        // empty value is a choice and not a fault.
        if (!languageTag(value)) return SettingFault::Malformed;
        settings.language = std::string(value);
        return std::nullopt;
    }
    if (value.empty()) return SettingFault::Empty;
    if (key == setting::kDivisors) return readDivisors(value, settings.divisors);
    if (key == setting::kQuotients) {
        return readQuotients(value, settings.quotientLow, settings.quotientHigh);
    }
    if (key == setting::kRemainders) {
        for (auto [rule, name] : kRemainderValues) {
            if (value == name) {
                settings.remainders = rule;
                return std::nullopt;
            }
        }
        return SettingFault::Malformed;
    }
    if (key == setting::kScan) return named(kScanValues, value, settings.scan);
    if (key == setting::kMotion) return named(kMotionValues, value, settings.reduceMotion);
    if (key == setting::kScanEvery) {
        return number(value, kLeastScanSeconds, kGreatestScanSeconds, settings.scanEverySeconds);
    }
    // Every key that reaches this point is read as a switch. A new key needs a branch above or a
    // line below; with neither, its value would be accepted and stored nowhere.
    const std::optional<bool> on = onOff(value);
    // Tests whether a value was read, not whether it is on: "off" passes as a present false.
    if (!on) return SettingFault::Malformed;
    if (key == setting::kFruitChoice) settings.childChoosesFruit = *on;
    if (key == setting::kRowChoice) settings.childChoosesRow = *on;
    if (key == setting::kRowFromStart) settings.rowFromStart = *on;
    if (key == setting::kLock) settings.lock = *on;
    return std::nullopt;
}

// Entries apply one by one, so a later value for the same key replaces an earlier one, and a
// faulty one leaves the earlier in place: divisors=3 followed by divisors=x keeps 3 and reports x.
std::vector<SettingProblem> applySettings(
    Settings& settings, const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<SettingProblem> problems;
    for (const auto& [key, value] : entries) {
        if (!isSettingKey(key)) continue;
        if (auto fault = applySetting(settings, key, value)) {
            problems.push_back({key, quoted(value), *fault});
        }
    }
    // Checked once after all entries, because divisors, quotients and remainders only make sense
    // together and a later entry may mend what an earlier one made impossible.
    if (!drawable(settings)) {
        // The report is built before the defaults go in, so it shows the range that was given up.
        // Divisors and the remainder rule stay as chosen.
        problems.push_back({std::string(setting::kQuotients),
                            settingValue(settings, setting::kQuotients),
                            SettingFault::Contradictory});
        const Settings defaults;
        settings.quotientLow = defaults.quotientLow;
        settings.quotientHigh = defaults.quotientHigh;
    }
    return problems;
}

bool drawable(const Settings& settings) {
    if (settings.quotientLow > settings.quotientHigh) return false;
    // A remainder the child may switch on must find its problems too.
    const bool remainder = settings.remainders != RemainderRule::Never;
    // Asks with the full span of quotients, so only the settings, the plates and the fruit can
    // rule a divisor out, not a difficulty. One divisor that works is enough.
    for (int divisor = kLeastDivisor; divisor <= kGreatestDivisor; ++divisor) {
        if (!settings.mayDivideBy(divisor)) continue;
        if (!quotientsToDraw(divisor, kLeastQuotient, kGreatestQuotient, remainder, settings)
                 .empty()) {
            return true;
        }
    }
    return false;
}

// Texts come out in one fixed form however they were given: divisors "9,3" return as "3,9", and
// "yes" as "1". settingsQuery depends on this when it compares texts. An unknown key gives an
// empty text.
std::string settingValue(const Settings& settings, std::string_view key) {
    auto onOffText = [](bool on) { return std::string(on ? "1" : "0"); };
    if (key == setting::kDivisors) {
        std::string text;
        for (int divisor = kLeastDivisor; divisor <= kGreatestDivisor; ++divisor) {
            if (!settings.mayDivideBy(divisor)) continue;
            if (!text.empty()) text += ',';
            text += std::to_string(divisor);
        }
        return text;
    }
    if (key == setting::kQuotients) {
        // Equal ends are written as a single number, which readQuotients takes back as both ends.
        if (settings.quotientLow == settings.quotientHigh) {
            return std::to_string(settings.quotientLow);
        }
        return std::to_string(settings.quotientLow) + "-" + std::to_string(settings.quotientHigh);
    }
    if (key == setting::kRemainders) {
        for (auto [rule, name] : kRemainderValues) {
            if (rule == settings.remainders) return std::string(name);
        }
    }
    if (key == setting::kFruitChoice) return onOffText(settings.childChoosesFruit);
    if (key == setting::kRowChoice) return onOffText(settings.childChoosesRow);
    if (key == setting::kRowFromStart) return onOffText(settings.rowFromStart);
    if (key == setting::kLanguage) return settings.language;
    if (key == setting::kLock) return onOffText(settings.lock);
    if (key == setting::kScan) return nameOf(kScanValues, settings.scan);
    if (key == setting::kScanEvery) return std::to_string(settings.scanEverySeconds);
    if (key == setting::kMotion) return nameOf(kMotionValues, settings.reduceMotion);
    return {};
}

std::string settingsQuery(const Settings& settings) {
    const Settings defaults;
    std::string query;
    for (std::string_view key : settingKeys()) {
        const std::string value = settingValue(settings, key);
        // Settings at their default are left out, so a reader of the query must start from default
        // Settings to arrive at the same ones.
        if (value == settingValue(defaults, key)) continue;
        if (!query.empty()) query += '&';
        // Every value is written in letters, digits, commas and dashes: nothing to escape.
        query += std::string(key) + "=" + value;
    }
    return query;
}

std::vector<std::pair<std::string, std::string>> queryPairs(std::string_view query) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t from = 0;
    // Only pairs that are not empty count towards the limit, so stray "&" signs use none of it.
    // After a trailing "&", from equals the size, which substr still allows, and the empty rest is
    // skipped.
    while (from <= query.size() && pairs.size() < kMostPairs) {
        const std::size_t amp = query.find('&', from);
        const std::string_view pair = query.substr(from, amp - from);
        if (!pair.empty()) {
            const std::size_t equals = pair.find('=');
            // Without "=", equals is npos: the whole pair is the key and the value is empty, which
            // applySetting refuses as Empty except for the language. The cuts below cannot turn a
            // long value into a valid one: 195 characters decode to at least 65, one more than the
            // 64 allowed.
            const std::string_view key = pair.substr(0, equals);
            const std::string_view value =
                equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1);
            // Values longer than any setting's are kept whole enough to be refused as too long,
            // never decoded at length.
            pairs.emplace_back(decoded(key.substr(0, kLongestValue + 1)),
                               decoded(value.substr(0, 3 * (kLongestValue + 1))));
        }
        if (amp == std::string_view::npos) break;
        from = amp + 1;
    }
    return pairs;
}

QuotientRange quotientsToDraw(int divisor, int least, int most, bool remainder,
                              const Settings& settings) {
    const PlateGroup* group = plateGroup(divisor);
    if (group == nullptr) return {};
    // What the plates and the fruit allow.
    int cap = group->plateCount;
    while (cap > 0 && mostFruit(divisor, cap, remainder) > kFruitCount) --cap;
    // Bounds a range to 1 … cap. The result may end before it begins, which is how an impossible
    // range is reported; callers should ask empty() rather than compare with a fixed pair.
    const auto within = [&](int low, int high) {
        return QuotientRange{std::max(low, 1), std::min(high, cap)};
    };
    // Where the difficulty and the settings overlap, the overlap counts: 4 … 9 with settings 2-5
    // gives 4 … 5, if cap allows. With settings 2-3 it would be 4 … 3, empty, and the settings'
    // own 2 … 3 is used instead.
    const QuotientRange own =
        within(std::max(least, settings.quotientLow), std::min(most, settings.quotientHigh));
    if (!own.empty()) return own;
    return within(settings.quotientLow, settings.quotientHigh);
}

// As quotientsToDraw falls back to the settings' range, a divisor drops out only when the settings
// forbid it or leave it no quotient within its plates and fruit. The difficulty's own quotient
// limits never remove one.
std::vector<int> divisorsToDraw(const Difficulty& difficulty, bool remainder,
                                const Settings& settings) {
    // A checked floor raises the least quotient from 2 to 4 and a checked cap lowers the greatest
    // from 9 to 5; with both, the difficulty asks for 4 … 5.
    const int least = difficulty.quotientFloor == cbChecked ? 4 : 2;
    const int most = difficulty.quotientCap == cbChecked ? 5 : kGreatestQuotient;
    const auto drawable = [&](int divisor) {
        return settings.mayDivideBy(divisor) &&
               !quotientsToDraw(divisor, least, most, remainder, settings).empty();
    };
    std::vector<int> divisors;
    for (int k = 0; k < difficulty.divisorCount; ++k) {
        if (drawable(difficulty.divisors[k])) divisors.push_back(difficulty.divisors[k]);
    }
    // Reached when the difficulty and the settings share no usable divisor. The list can still be
    // empty if no allowed divisor has a quotient, so a caller needs settings that drawable()
    // accepts.
    if (divisors.empty()) {
        for (int divisor = kLeastDivisor; divisor <= kGreatestDivisor; ++divisor) {
            if (drawable(divisor)) divisors.push_back(divisor);
        }
    }
    return divisors;
}

// Built at the first call and kept, so references to the rows stay valid. The choice values must
// be spelled as applySetting reads them, and the seconds must cover kLeastScanSeconds to
// kGreatestScanSeconds; nothing here checks either.
const std::vector<SettingRow>& grownUpsPage() {
    static const std::vector<SettingRow> rows = {
        {setting::kDivisors, SettingControl::Divisors, grown_ups::kDivisors},
        {setting::kQuotients, SettingControl::Range, grown_ups::kQuotients},
        {setting::kRemainders,
         SettingControl::Choice,
         grown_ups::kRemainders,
         {{"choose", grown_ups::kRemaindersChoose},
          {"always", grown_ups::kRemaindersAlways},
          {"never", grown_ups::kRemaindersNever}}},
        {setting::kRowFromStart, SettingControl::Toggle, grown_ups::kRowFromStart},
        {setting::kRowChoice, SettingControl::Toggle, grown_ups::kRowChoice},
        {setting::kFruitChoice, SettingControl::Toggle, grown_ups::kFruitChoice},
        {setting::kLanguage, SettingControl::Language, grown_ups::kLanguage},
        {setting::kLock, SettingControl::Toggle, grown_ups::kLock},
        {setting::kScan,
         SettingControl::Choice,
         grown_ups::kScan,
         {{"off", grown_ups::kScanOff},
          {"auto", grown_ups::kScanAuto},
          {"keys", grown_ups::kScanKeys}}},
        {setting::kScanEvery,
         SettingControl::Choice,
         grown_ups::kScanEvery,
         {{"1", grown_ups::kSeconds1},
          {"2", grown_ups::kSeconds2},
          {"3", grown_ups::kSeconds3},
          {"4", grown_ups::kSeconds4},
          {"5", grown_ups::kSeconds5}}},
        {setting::kMotion,
         SettingControl::Choice,
         grown_ups::kMotion,
         {{"full", grown_ups::kMotionFull}, {"reduced", grown_ups::kMotionReduced}}},
    };
    return rows;
}

const char* faultText(SettingFault fault) {
    switch (fault) {
        case SettingFault::Unknown:
            return GAME_TEXT("そのような設定はありません");
        case SettingFault::Empty:
            return GAME_TEXT("値がありません");
        case SettingFault::TooLong:
            return GAME_TEXT("長すぎます");
        case SettingFault::Malformed:
            return GAME_TEXT("書き方が違います");
        case SettingFault::OutOfRange:
            return GAME_TEXT("範囲の外です");
        case SettingFault::Contradictory:
            return GAME_TEXT("この組み合わせでは問題が作れません");
    }
    // Reached only by a value that is none of the enumerators. With no default case, a compiler
    // that warns about switches can point out a fault added without its text.
    return "";
}

// The reason comes in as a parameter so that the front end can translate it first; key and value
// are shown as the problem holds them.
std::string problemLine(const SettingProblem& problem, std::string_view reason) {
    return problem.key + "=" + problem.value + ": " + std::string(reason);
}

}  // namespace game
