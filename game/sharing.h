// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen shows of the sharing's arithmetic, for every front end: the running total on each
// full plate ("5", "10", "15") and where its badge stands, the check under the answer
// ("5 × 3 ＋ 4 ＝ 19"), and the moments at the answer when the quotient's digit lights with the
// full plates and then the remainder's with the fruit left over. The front ends draw them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "answer_row.h"
#include "celebration.h"
#include "text.h"

namespace game {

// ---- the count on each full plate ----

// How many fruit the first `plate` full plates of ÷divisor hold together: 5, 10, 15 for ÷5.
constexpr int runningTotal(int divisor, int plate) { return divisor * plate; }

// The badge's size: a circle that a child reads from a school desk, two digits in it.
inline constexpr int kBadgeDiameter = 34;
// How far from the middle of its square a fruit picture is drawn, near enough: the badge stays
// outside.
inline constexpr int kFruitBodyRadius = 34;

// Where the badge of plate `plate` (1 … the plate count) of ÷divisor stands, as the square its
// circle fills: on the plate's rim, inside the plate picture's box, clear of every place and of the
// body of the fruit standing on them (kFruitBodyRadius), of every other plate, and of every control
// a child presses. nullopt for a plate the divisor has not.
std::optional<Rect> badgePlace(int divisor, int plate);

// ---- the check under the answer ----

// The check's words in the signs of the answer row's words (answer_row.h): "5", "×", "3", "＋",
// "4", "＝", "19", or without a remainder "5", "×", "3", "＝", "15".
std::vector<std::string> checkWords(int divisor, int quotient, int remainder,
                                    const AnswerWords& signs);

// The same words as one line, a space between each two: "5 × 3 ＋ 4 ＝ 19".
std::string checkText(int divisor, int quotient, int remainder, const AnswerWords& signs);

// ---- the answer joined to the plates ----

// How strongly each part is lit at `ms` after the answer, from 0 to 1: first the quotient's digit
// with the full plates, then the remainder's digit with the fruit left over, each rising, holding
// and fading within the celebration.
struct AnswerLighting {
    double quotient = 0;
    double remainder = 0;
    bool operator==(const AnswerLighting&) const = default;
};

struct LightingTimes {
    int quotientFrom, quotientTo;    // ms after the answer
    int remainderFrom, remainderTo;  // the remainder's, after the quotient's has faded
    int fadeMs;                      // rise and fall of each
};
inline constexpr LightingTimes kLightingTimes{150, 900, 950, 1700, 200};

// Nothing moves: a glow rises and fades in place, the same with reduced motion.
AnswerLighting lightingAt(int ms, bool remainder);

}  // namespace game
