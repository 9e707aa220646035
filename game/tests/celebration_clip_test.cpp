// SPDX-License-Identifier: GPL-3.0-or-later
// Where the celebration draws no star: the answer row, which the child reads while the stars fly,
// and nothing of the plates they fly from.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "answer_row.h"
#include "celebration.h"
#include "form.h"
#include "look.h"
#include "plate_layout.h"

namespace game {
namespace {

constexpr Rect kClip = Celebration::kAnswerRowClip;

bool inside(const Rect& r) {
    return r.left >= kClip.left && r.top >= kClip.top &&
           r.left + r.width <= kClip.left + kClip.width &&
           r.top + r.height <= kClip.top + kClip.height;
}

bool apart(const Rect& r) {
    return r.left >= kClip.left + kClip.width || r.top >= kClip.top + kClip.height ||
           r.left + r.width <= kClip.left || r.top + r.height <= kClip.top;
}

const FormRow& row(const std::string& name) {
    for (const FormRow& control : formControls()) {
        if (control.name == name) return control;
    }
    throw std::runtime_error("no control " + name);
}

TEST(TheCelebrationsClip, IsTheAnswerRowsCornerOfTheWindow) {
    EXPECT_EQ(kClip, (Rect{0, 0, 430, 90}));
}

// Each label of the row with a line of the row's font below its top, as wide as its widest
// text: two digits, or a word as wide as the Japanese one or a long translation.
TEST(TheCelebrationsClip, CoversEveryLabelOfTheAnswerRowInEveryLanguage) {
    const int line = textStyle(FontRole::Answer).pixelSize * 3 / 2;
    const AnswerRowWidths widths{15, 60, 90};
    for (const AnswerWords& words :
         {kAnswerWords, AnswerWords{"=", "r"}, AnswerWords{"equals", "remainder"}}) {
        SCOPED_TRACE(words.equals + " " + words.remainder);
        const AnswerRowPlaces places = answerRowPlaces(words, widths);
        for (int n = 2; n <= 6; ++n) {
            const FormRow& label = row("Label" + std::to_string(n));
            EXPECT_TRUE(inside({label.left, label.top, 2 * widths.digit, line})) << label.name;
        }
        const int top = row("Label7").top;
        EXPECT_TRUE(inside({places.equalsLeft, top, places.equalsWidth, line}));
        EXPECT_TRUE(inside({places.quotientLeft, top, widths.digit, line}));
        EXPECT_TRUE(inside({places.remainderWordLeft, top, places.remainderWordWidth, line}));
        EXPECT_TRUE(inside({places.remainderLeft, top, widths.digit, line}));
    }
}

// The check under the answer, its longest ("9 × 6 ＋ 8 ＝ 62", a dozen letters of its font at most
// two-thirds of the size wide), with the patch behind it.
TEST(TheCelebrationsClip, CoversTheCheckUnderTheAnswerWithItsPatch) {
    const FormRow& check = row(kCheckLine);
    const int size = textStyle(check.font).pixelSize;
    const int pad = static_cast<int>(kLook.softBackingPad);
    EXPECT_TRUE(inside({check.left - pad, check.top - pad, 12 * size * 2 / 3 + 2 * pad,
                        size * 3 / 2 + 2 * pad}));
}

TEST(TheCelebrationsClip, CutsNoPlateTheStarsBurstFrom) {
    for (const FormRow& control : formControls()) {
        if (control.picture.rfind("plate", 0) != 0) continue;
        EXPECT_TRUE(apart({control.left, control.top, control.width, control.height}))
            << control.name;
    }
}

}  // namespace
}  // namespace game
