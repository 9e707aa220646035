// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's texts stand: each line inside the window's bottom edge in the table, and,
// once a front end has measured a text, pulled in from the right edge where a translation made it
// too wide.
#include "form.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "plate_layout.h"

namespace {

const game::FormRow& row(const std::string& name) {
    for (const game::FormRow& control : game::formControls()) {
        if (control.name == name) return control;
    }
    throw std::runtime_error("no control " + name);
}

struct Case {
    const char* name;
    const char* control;
    int width;  // as the front end draws it
    int left;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class AControlMeasured : public ::testing::TestWithParam<Case> {};

TEST_P(AControlMeasured, StandsInsideTheWindowsRightEdge) {
    EXPECT_EQ(game::leftInside(row(GetParam().control), GetParam().width), GetParam().left);
}

// The window is 1264 pixels wide; a text keeps 2 pixels off its right edge.
INSTANTIATE_TEST_SUITE_P(
    Texts, AControlMeasured,
    ::testing::Values(Case{"AJapaneseHeadingKeepsItsPlace", "Label11", 48, 1199},
                      Case{"LeftoverReachingTheEdgeMovesLeft", "Label11", 64, 1198},
                      Case{"ATextEndingTwoPixelsInsideStays", "Label11", 63, 1199},
                      Case{"AnEmptyLabelKeepsItsPlace", "Label10", 0, 300},
                      Case{"APictureKeepsItsPlaceHoweverWide", "Image71", 400, 1216}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The version line's letters, ink down to 12 pixels below its top, were cut off at the window's
// bottom when it stood at 753.
TEST(TheForm, KeepsEveryLineOfTextTwoPixelsAboveTheWindowsBottomEdge) {
    for (const game::FormRow& control : game::formControls()) {
        if (control.kind != game::ControlKind::Label) continue;
        EXPECT_LE(control.top + game::lineHeight(control.font), game::kClientHeight - 2)
            << control.name;
    }
    EXPECT_EQ(row("Label14").top, 748);
}

}  // namespace
