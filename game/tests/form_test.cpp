// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's controls stand once a front end has measured its texts: at their places in
// the table, or pulled in from the window's edges.
#include "form.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using game::Place;

const game::FormRow& row(const std::string& name) {
    for (const game::FormRow& control : game::formControls()) {
        if (control.name == name) return control;
    }
    throw std::runtime_error("no control " + name);
}

struct Case {
    const char* name;
    const char* control;
    int width, height;  // as the front end draws it
    Place place;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class AControlMeasured : public ::testing::TestWithParam<Case> {};

TEST_P(AControlMeasured, StandsInsideTheWindow) {
    const Case& c = GetParam();
    EXPECT_EQ(game::placeInside(row(c.control), c.width, c.height), c.place);
}

// The window is 1264 × 762; a text keeps 2 pixels off its right and bottom edges.
INSTANTIATE_TEST_SUITE_P(
    Texts, AControlMeasured,
    ::testing::Values(Case{"AJapaneseHeadingKeepsItsPlace", "Label11", 48, 16, {1199, 166}},
                      Case{"LeftoverReachingTheEdgeMovesLeft", "Label11", 64, 16, {1198, 166}},
                      Case{"ATextEndingTwoPixelsInsideStays", "Label11", 63, 16, {1199, 166}},
                      Case{"TheVersionLineMovesUpOffTheBottom", "Label14", 250, 11, {998, 749}},
                      Case{"AnEmptyLabelKeepsItsPlace", "Label10", 0, 0, {300, 11}},
                      Case{"APictureKeepsItsPlaceHoweverLarge", "Image71", 400, 900, {1216, 709}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
