// SPDX-License-Identifier: GPL-3.0-or-later
// The answer row's words and where they stand: 19 ÷ 5 ＝ 3 あまり 4. The row is laid out for the
// Japanese words; another school's sign gets its own place from its width as the front end's font
// draws it, so that "19 ÷ 5 = 3 r 4" reads with even gaps in every front end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class FontRole;  // form.h

// How a school writes a division and its check, one row per language the game speaks. The
// division sign stands between N and the divisor, the equals sign before the quotient, the
// remainder's sign between the quotient and the remainder: a word with a gap either side
// ("3 Rest 4") or a mark written close on both sides ("3……4"). The check under the answer
// multiplies back with the school's times sign: "5 · 3 + 4 = 19" in Germany.
struct AnswerWords {
    std::string equals;
    std::string remainder;
    // The check's signs under the answer (sharing.h): the divisor times the quotient, plus the
    // remainder; its equals sign is the row's.
    std::string times = "×";
    std::string plus = "＋";
    std::string divide = "÷";
    // False where the remainder's sign is written close to the numbers, as "3……4".
    bool remainderSpaced = true;
    // What a screen reader says for a remainder's sign that is a mark, not a word: "……" is read
    // 余 ("3 余 4"). Empty: said as written.
    std::string remainderSaid = {};
    bool operator==(const AnswerWords&) const = default;
};

struct Notation {
    const char* language;  // as the translations name it: "ja", "de", "pt-BR"
    AnswerWords words;
};

// Every language's notation, the game's own language, Japanese, first.
const std::vector<Notation>& notations();

// How the school of `language` writes the row; Japanese for a language the table lacks.
const AnswerWords& notationOf(std::string_view language);

// A word of the row as a screen reader says it: the remainder's mark as its spoken word, every
// other word as written.
std::string_view saidAs(const AnswerWords& notation, std::string_view word);

// The face a language's letters are drawn in before a text style's own faces, which are Japanese:
// Chinese and Korean with Noto CJK in their own letters' forms, as Debian's fonts-noto-cjk names
// them. Empty for the languages the Japanese faces draw.
std::string_view languageFace(std::string_view language);

// Whether a text style's role puts the language's face first, or right after the Japanese face
// it draws with: the captions and the window's words put it first; the numbers (the answer row,
// the check, a plate's total) keep the Japanese faces, whose digits and signs their places were
// laid out for, and so does the version line at the window's foot, which Noto CJK's taller line
// would push onto the edge. After the Japanese face it still draws every letter that face lacks.
bool takesLanguageFace(FontRole role);

// As the game is written; a front end gives the game the notation of the language it speaks.
inline const AnswerWords kAnswerWords{"＝", "あまり"};

// How wide the front end's answer-row font draws a digit and the two words, in pixels. The
// numbers of the row are single digits but N, and every font the row is drawn in has digits of
// one width: kDigitSample stands for them all.
inline constexpr char kDigitSample[] = "0";
struct AnswerRowWidths {
    int digit = 0;
    int equals = 0;
    int remainder = 0;
    bool operator==(const AnswerRowWidths&) const = default;
};

// Where the labels from the equals sign on stand (their Left) and how wide the two words are.
struct AnswerRowPlaces {
    int equalsLeft = 0;  // Label7
    int equalsWidth = 0;
    int quotientLeft = 0;       // Label8
    int remainderWordLeft = 0;  // Label9
    int remainderWordWidth = 0;
    int remainderLeft = 0;  // Label10
    bool operator==(const AnswerRowPlaces&) const = default;
};

// The Japanese words keep the places of the form table, whatever the widths. A translated
// equals sign stands centred between the divisor and the quotient, and a translated remainder
// word stands between the quotient and the remainder with that same gap either side. A gap is
// never less than the table leaves between the quotient and the word after it: a word too wide
// for its place pushes what follows it right. A remainder's sign written close ("3……4") stands
// right after the quotient, and the remainder right after it.
AnswerRowPlaces answerRowPlaces(const AnswerWords& words, const AnswerRowWidths& widths);

}  // namespace game
