// SPDX-License-Identifier: GPL-3.0-or-later
// What a grown-up may choose about the practice: which divisors and quotients the problems have,
// whether there are remainders, what the child may change, and whether the choice is locked. One
// vocabulary of keys and values serves every way in: a class link's parameters (?divisors=3,4),
// the desktop's options (--divisors 3,4) and its settings files (divisors=3,4). The defaults give
// the game as it has always been.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text.h"

namespace game {

struct Difficulty;

inline constexpr int kLeastDivisor = 3;
inline constexpr int kGreatestDivisor = 9;
inline constexpr int kLeastQuotient = 1;
inline constexpr int kGreatestQuotient = 9;

enum class RemainderRule {
    ChildChooses,  // the radio buttons are the child's
    Always,        // every problem has a remainder; the radio buttons show it and stay
    Never,         // no problem has one
};

// How a switch user moves the ring: not at all (the keys as usual), by a timer with one switch that
// chooses, or with two switches, one that steps and one that chooses.
enum class Scanning { Off, Auto, Keys };

inline constexpr int kLeastScanSeconds = 1;
inline constexpr int kGreatestScanSeconds = 5;

struct Settings {
    // Bit d is set when ÷d may appear, d from 3 to 9.
    std::uint16_t divisors = kAllDivisors;
    int quotientLow = kLeastQuotient;
    int quotientHigh = kGreatestQuotient;
    RemainderRule remainders = RemainderRule::ChildChooses;
    bool childChoosesFruit = true;  // the icon row's fruit pictures show at each answer
    bool childChoosesRow = true;    // the 式あり and 式なし faces show
    bool rowFromStart = false;      // each problem starts with the equation row showing
    // A language tag as the front end's chooser takes it; empty for the system's or browser's.
    std::string language;
    // The child's controls cannot change the remainder choice, the fruit picture or the row.
    bool lock = false;
    Scanning scan = Scanning::Off;
    int scanEverySeconds = 2;  // the ring's step when it moves by itself
    // Less motion: the celebration is a calm glow, a glide or a hint jumps to its end.
    bool reduceMotion = false;

    static constexpr std::uint16_t kAllDivisors = 0b11'1111'1000;

    bool mayDivideBy(int divisor) const {
        return divisor >= kLeastDivisor && divisor <= kGreatestDivisor &&
               (divisors >> divisor & 1) != 0;
    }
    // What the child's controls may do, the lock taken into account.
    bool childChoosesRemainders() const {
        return remainders == RemainderRule::ChildChooses && !lock;
    }
    bool childMayChooseFruit() const { return childChoosesFruit && !lock; }
    bool childMayChooseRow() const { return childChoosesRow && !lock; }

    bool operator==(const Settings&) const = default;
};

// The keys, as a link, an option and a settings file write them.
namespace setting {
inline constexpr std::string_view kDivisors = "divisors";            // 3,4,9
inline constexpr std::string_view kQuotients = "quotients";          // 2-5, or 4
inline constexpr std::string_view kRemainders = "remainders";        // choose, always or never
inline constexpr std::string_view kFruitChoice = "fruit-choice";     // on or off
inline constexpr std::string_view kRowChoice = "row-choice";         // on or off
inline constexpr std::string_view kRowFromStart = "row-from-start";  // on or off
inline constexpr std::string_view kLanguage = "lang";                // ja, en, …
inline constexpr std::string_view kLock = "lock";                    // 1 or 0
inline constexpr std::string_view kScan = "scan";                    // off, auto or keys
inline constexpr std::string_view kScanEvery = "scan-every";         // 1 … 5 (seconds)
inline constexpr std::string_view kMotion = "motion";                // full or reduced
}  // namespace setting

// Every key above, in the order the grown-up's page and --help list them.
const std::vector<std::string_view>& settingKeys();
bool isSettingKey(std::string_view key);

// The values a key accepts, as a person is told them: "3 to 9, separated by commas".
std::string_view acceptedValues(std::string_view key);

// Why a value was not taken.
enum class SettingFault {
    Unknown,        // no such setting
    Empty,          // nothing given
    TooLong,        // longer than any sensible value (a link of 10,000 commas)
    Malformed,      // not of the setting's form
    OutOfRange,     // a divisor outside 3 … 9, a quotient outside 1 … 9
    Contradictory,  // a range that ends before it begins, or settings no problem can meet
};

// A value that was not taken, kept to tell the grown-up.
struct SettingProblem {
    std::string key;
    std::string value;  // as given, cut to a readable length
    SettingFault fault;
    bool operator==(const SettingProblem&) const = default;
};

// Reads `value` into `settings`; on a fault `settings` is left as it was.
std::optional<SettingFault> applySetting(Settings& settings, std::string_view key,
                                         std::string_view value);

// Reads every known key of `entries` into `settings` in order, skipping keys that are no setting
// (a link carries others, such as seed); returns what was not taken. Then, should no problem be
// possible at all (÷9 with quotients 7-9: ÷9 has six plates), the quotients go back to their
// default and that is reported too, so the game always has a problem it can draw.
std::vector<SettingProblem> applySettings(
    Settings& settings, const std::vector<std::pair<std::string, std::string>>& entries);

// Whether some problem meets the settings.
bool drawable(const Settings& settings);

// The value of `key` as the settings hold it, in the form applySetting reads back.
std::string settingValue(const Settings& settings, std::string_view key);

// Every setting that differs from the defaults, as a link's query without its "?":
// "divisors=3,4&quotients=2-5&remainders=never&lock=1"; empty for the defaults.
std::string settingsQuery(const Settings& settings);

// Splits a link's query ("?a=1&b=2" or "a=1&b=2") into its pairs, %XX and + decoded; a query of
// absurd length gives its first pairs only.
std::vector<std::pair<std::string, std::string>> queryPairs(std::string_view query);

// ---- the draws ----

// The quotients a problem of ÷divisor may have: the difficulty's own (`least` … `most`) where
// the settings allow some of them, else the settings' own; always within the divisor's plates
// and, with a remainder, within the 64 fruit. Empty (low > high) when ÷divisor can have none.
struct QuotientRange {
    int low = 0;
    int high = -1;
    bool empty() const { return low > high; }
    bool operator==(const QuotientRange&) const = default;
};
QuotientRange quotientsToDraw(int divisor, int least, int most, bool remainder,
                              const Settings& settings);

// The divisors a difficulty draws from, in its own order: its own that the settings allow and
// that can have a quotient, else every allowed divisor that can, from 3 up.
std::vector<int> divisorsToDraw(const Difficulty& difficulty, bool remainder,
                                const Settings& settings);

// ---- the grown-up's page ----

// How long a press on the version line, or Enter or Space held on it, takes to open the page.
inline constexpr int kGrownUpsHoldMs = 3000;

// The page's words, in the game's own language; the front ends show them translated. The page is
// for grown-ups, so its Japanese is written as grown-ups read it, with kanji.
//: The grown-up's page's title: for parents and teachers.
inline constexpr const char* kGrownUpsTitle = GAME_TEXT("おうちの方・先生へ");
//: One sentence under the title: the settings stay on this computer or tablet.
inline constexpr const char* kGrownUpsPrivacy =
    GAME_TEXT("設定はこの端末の中だけに保存され、どこにも送信されません。");
//: The version line's name for a screen reader: what holding it does.
inline constexpr const char* kGrownUpsOpenHint =
    GAME_TEXT("おうちの方・先生へ（3秒押し続けると開きます）");
inline constexpr const char* kGrownUpsClose = GAME_TEXT("閉じる");
//: Heading of the check boxes of the divisors a problem may have.
inline constexpr const char* kGrownUpsDivisors = GAME_TEXT("出題する割る数");
//: Heading of the range of quotients, "from … to …".
inline constexpr const char* kGrownUpsQuotients = GAME_TEXT("商の範囲");
inline constexpr const char* kGrownUpsQuotientsFrom = GAME_TEXT("から");
inline constexpr const char* kGrownUpsQuotientsTo = GAME_TEXT("まで");
inline constexpr const char* kGrownUpsRemainders = GAME_TEXT("あまりのある問題");
inline constexpr const char* kGrownUpsRemaindersChoose = GAME_TEXT("子どもが選ぶ");
inline constexpr const char* kGrownUpsRemaindersAlways = GAME_TEXT("いつも出す");
inline constexpr const char* kGrownUpsRemaindersNever = GAME_TEXT("出さない");
inline constexpr const char* kGrownUpsFruitChoice = GAME_TEXT("子どもが果物の絵を変えられる");
inline constexpr const char* kGrownUpsRowChoice = GAME_TEXT("子どもが式を出したり消したりできる");
inline constexpr const char* kGrownUpsRowFromStart = GAME_TEXT("式を問題の始めから出す");
inline constexpr const char* kGrownUpsLanguage = GAME_TEXT("言語");
inline constexpr const char* kGrownUpsLanguageSystem = GAME_TEXT("この端末の言語");
inline constexpr const char* kGrownUpsLock = GAME_TEXT("子どもが設定を変えられないようにする");
inline constexpr const char* kGrownUpsAppliesNext = GAME_TEXT("変更は次の問題から使われます。");
//: Over the class link and its QR code, in the browser.
inline constexpr const char* kGrownUpsLink = GAME_TEXT("クラス用のリンク");
inline constexpr const char* kGrownUpsCopy = GAME_TEXT("コピー");
inline constexpr const char* kGrownUpsCopied = GAME_TEXT("コピーしました");
//: Beside a setting that the computer's administrator fixed for every user.
inline constexpr const char* kGrownUpsFixedBySystem =
    GAME_TEXT("この設定は端末の管理者が決めています。");
//: Before the list of values that were not taken, each with its reason.
inline constexpr const char* kGrownUpsIgnored = GAME_TEXT("使われなかった設定:");
//: Heading of how a child with one or two switches moves the ring.
inline constexpr const char* kGrownUpsScan = GAME_TEXT("スイッチで遊ぶ");
inline constexpr const char* kGrownUpsScanOff = GAME_TEXT("使わない");
//: One switch: the ring moves by itself, the switch chooses.
inline constexpr const char* kGrownUpsScanAuto = GAME_TEXT("スイッチ1つ（自動で進む）");
//: Two switches: Space moves the ring, Enter chooses.
inline constexpr const char* kGrownUpsScanKeys = GAME_TEXT("スイッチ2つ（スペースで進む）");
//: Heading of how often the ring moves by itself.
inline constexpr const char* kGrownUpsScanEvery = GAME_TEXT("自動で進む間隔");
inline constexpr const char* kGrownUpsSeconds1 = GAME_TEXT("1秒");
inline constexpr const char* kGrownUpsSeconds2 = GAME_TEXT("2秒");
inline constexpr const char* kGrownUpsSeconds3 = GAME_TEXT("3秒");
inline constexpr const char* kGrownUpsSeconds4 = GAME_TEXT("4秒");
inline constexpr const char* kGrownUpsSeconds5 = GAME_TEXT("5秒");
//: Heading of how much moves on the screen.
inline constexpr const char* kGrownUpsMotion = GAME_TEXT("画面の動き");
inline constexpr const char* kGrownUpsMotionFull = GAME_TEXT("通常");
//: Less motion: a calm glow instead of flying stars, nothing glides.
inline constexpr const char* kGrownUpsMotionReduced = GAME_TEXT("少なくする");

// The same words by shorter names.
namespace grown_ups {
inline constexpr const char* kTitle = kGrownUpsTitle;
inline constexpr const char* kPrivacy = kGrownUpsPrivacy;
inline constexpr const char* kOpenHint = kGrownUpsOpenHint;
inline constexpr const char* kClose = kGrownUpsClose;
inline constexpr const char* kDivisors = kGrownUpsDivisors;
inline constexpr const char* kQuotients = kGrownUpsQuotients;
inline constexpr const char* kQuotientsFrom = kGrownUpsQuotientsFrom;
inline constexpr const char* kQuotientsTo = kGrownUpsQuotientsTo;
inline constexpr const char* kRemainders = kGrownUpsRemainders;
inline constexpr const char* kRemaindersChoose = kGrownUpsRemaindersChoose;
inline constexpr const char* kRemaindersAlways = kGrownUpsRemaindersAlways;
inline constexpr const char* kRemaindersNever = kGrownUpsRemaindersNever;
inline constexpr const char* kFruitChoice = kGrownUpsFruitChoice;
inline constexpr const char* kRowChoice = kGrownUpsRowChoice;
inline constexpr const char* kRowFromStart = kGrownUpsRowFromStart;
inline constexpr const char* kLanguage = kGrownUpsLanguage;
inline constexpr const char* kLanguageSystem = kGrownUpsLanguageSystem;
inline constexpr const char* kLock = kGrownUpsLock;
inline constexpr const char* kAppliesNext = kGrownUpsAppliesNext;
inline constexpr const char* kLink = kGrownUpsLink;
inline constexpr const char* kCopy = kGrownUpsCopy;
inline constexpr const char* kCopied = kGrownUpsCopied;
inline constexpr const char* kFixedBySystem = kGrownUpsFixedBySystem;
inline constexpr const char* kIgnored = kGrownUpsIgnored;
inline constexpr const char* kScan = kGrownUpsScan;
inline constexpr const char* kScanOff = kGrownUpsScanOff;
inline constexpr const char* kScanAuto = kGrownUpsScanAuto;
inline constexpr const char* kScanKeys = kGrownUpsScanKeys;
inline constexpr const char* kScanEvery = kGrownUpsScanEvery;
inline constexpr const char* kSeconds1 = kGrownUpsSeconds1;
inline constexpr const char* kSeconds2 = kGrownUpsSeconds2;
inline constexpr const char* kSeconds3 = kGrownUpsSeconds3;
inline constexpr const char* kSeconds4 = kGrownUpsSeconds4;
inline constexpr const char* kSeconds5 = kGrownUpsSeconds5;
inline constexpr const char* kMotion = kGrownUpsMotion;
inline constexpr const char* kMotionFull = kGrownUpsMotionFull;
inline constexpr const char* kMotionReduced = kGrownUpsMotionReduced;
}  // namespace grown_ups

// The page as both front ends build it, row by row from the top, below the title and the privacy
// sentence: each row sets one key.
enum class SettingControl {
    Divisors,  // a check box for each divisor 3 … 9
    Range,     // two numbers, from and to, 1 … 9: "2-5"
    Choice,    // one of `choices`, as radio buttons
    Toggle,    // a check box: "1" checked, "0" not
    Language,  // the front end's languages, and the system's (value "")
};

struct SettingChoice {
    const char* value;  // as the key takes it
    const char* label;  // a text of grown_ups
};

struct SettingRow {
    std::string_view key;
    SettingControl control;
    const char* label;  // a text of grown_ups
    std::vector<SettingChoice> choices = {};
};

const std::vector<SettingRow>& grownUpsPage();

// Why a value was not taken, in the game's own language, for the grown-up's page.
const char* faultText(SettingFault fault);

// One line on the grown-up's page for a value that was not taken, with its reason as the front
// end translated faultText(): "quotients=9-1: the range ends before it begins".
std::string problemLine(const SettingProblem& problem, std::string_view reason);

}  // namespace game
