// SPDX-License-Identifier: GPL-3.0-or-later
// The answer row's words and where they stand: 19 ÷ 5 ＝ 3 あまり 4. The row is laid out for the
// Japanese words; a translated word gets its own place from its width as the front end's font
// draws it, so that "19 ÷ 5 = 3 r 4" reads with even gaps in every front end.
#pragma once

#include <string>

#include "text.h"

namespace game {

//: Between the problem and the quotient; a word wider than about 25 pixels pushes the quotient
//: right.
inline constexpr TextInContext kEqualsWord = GAME_TEXT_IN("answer row", "＝");
//: Between the quotient and the remainder, as in "19 ÷ 5 = 3 r 4"; it stands with the equals
//: sign's gaps either side, and the remainder moves to follow it.
inline constexpr TextInContext kRemainderWord = GAME_TEXT_IN("answer row", "あまり");
//: The check under the answer: the divisor times the quotient, as in "5 × 3 + 4 = 19".
inline constexpr TextInContext kTimesSign = GAME_TEXT_IN("answer row", "×");
//: The check under the answer: plus the remainder, as in "5 × 3 + 4 = 19".
inline constexpr TextInContext kPlusSign = GAME_TEXT_IN("answer row", "＋");

// The words the answer row writes between and after the numbers, in the child's language.
struct AnswerWords {
    std::string equals;
    std::string remainder;
    // The check's signs under the answer (sharing.h): the divisor times the quotient, plus the
    // remainder; its equals sign is the row's.
    std::string times = kTimesSign.text;
    std::string plus = kPlusSign.text;
    bool operator==(const AnswerWords&) const = default;
};

// As the game is written; a front end gives the game their translations.
inline const AnswerWords kAnswerWords{kEqualsWord.text, kRemainderWord.text};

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
// for its place pushes what follows it right.
AnswerRowPlaces answerRowPlaces(const AnswerWords& words, const AnswerRowWidths& widths);

}  // namespace game
