// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer's rules, which every front end feeds: which control hears a press, the grab, what
// counts as a click, the buttons that do nothing, and the radio buttons' check and focus.
#include "pointer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
#include <ostream>

#include "game_on_model_window.h"

namespace game::testing {
namespace {

constexpr PointerButton kLeft = PointerButton::Left;
constexpr PointerButton kRight = PointerButton::Right;

// "式あり", the picture that shows the equation row, stands at (1184, 94), 73 × 30.
constexpr int kShowLeft = 1184;
constexpr int kShowTop = 94;

class PointerOnModelWindow : public ::testing::Test {
protected:
    void SetUp() override {
        t.startProblem(3, 7);
        // Two fruit laid one over the other where nothing else lies: fruit 2 on top, with 40
        // pixels of fruit 1 showing on its left.
        place(1, 500, 400);
        place(2, 540, 400);
        t.fruit(2).bringToFront();
    }

    void place(int fruit, int left, int top) {
        t.fruit(fruit).setLeft(left);
        t.fruit(fruit).setTop(top);
    }

    void click(int x, int y) {
        pointer.press(x, y, kLeft);
        pointer.release(x, y, kLeft);
    }

    GameOnModelWindow t;
    Pointer pointer{t.game, t.window};
};

struct ClickCase {
    const char* name;
    std::function<void(Pointer&, ModelWindow&)> hand;
    bool shows;  // whether the equation row is shown after the hand is done
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class AClickOnAPicture : public PointerOnModelWindow,
                         public ::testing::WithParamInterface<ClickCase> {};

TEST_P(AClickOnAPicture, CountsOnlyWhenTheRulesSaySo) {
    ASSERT_EQ(t.game.ShowEquation, 0);
    GetParam().hand(pointer, t.window);
    EXPECT_EQ(t.game.ShowEquation, GetParam().shows ? 1 : 0);
    EXPECT_FALSE(pointer.anyHeld());
    EXPECT_EQ(pointer.grabber(), nullptr);
}

const int x = kShowLeft + 10;
const int y = kShowTop + 10;

INSTANTIATE_TEST_SUITE_P(
    Cases, AClickOnAPicture,
    ::testing::Values(ClickCase{"a left press and release inside",
                                [](Pointer& p, ModelWindow&) {
                                    p.press(x, y, kLeft);
                                    p.release(x, y, kLeft);
                                },
                                true},
                      ClickCase{"on its very first and last pixels",
                                [](Pointer& p, ModelWindow&) {
                                    p.press(kShowLeft, kShowTop, kLeft);
                                    p.release(kShowLeft + 72, kShowTop + 29, kLeft);
                                },
                                true},
                      ClickCase{"a release one pixel past its right edge",
                                [](Pointer& p, ModelWindow&) {
                                    p.press(x, y, kLeft);
                                    p.release(kShowLeft + 73, y, kLeft);
                                },
                                false},
                      ClickCase{"out and back in before the release",
                                [](Pointer& p, ModelWindow&) {
                                    p.press(x, y, kLeft);
                                    p.move(-400, 3000);
                                    p.move(x + 5, y);
                                    p.release(x + 5, y, kLeft);
                                },
                                true},
                      ClickCase{"pressed beside it and released on it",
                                [](Pointer& p, ModelWindow&) {
                                    p.press(kShowLeft - 200, y, kLeft);
                                    p.release(x, y, kLeft);
                                },
                                false},
                      ClickCase{"with the right button",
                                [](Pointer& p, ModelWindow&) {
                                    p.press(x, y, kRight);
                                    p.release(x, y, kRight);
                                },
                                false},
                      ClickCase{"with the middle button",
                                [](Pointer& p, ModelWindow&) {
                                    p.press(x, y, PointerButton::Middle);
                                    p.release(x, y, PointerButton::Middle);
                                },
                                false},
                      ClickCase{"on the picture while it is hidden",
                                [](Pointer& p, ModelWindow& window) {
                                    window["Image77"].setVisible(false);
                                    p.press(x, y, kLeft);
                                    p.release(x, y, kLeft);
                                },
                                false},
                      ClickCase{"when the front end lost the pointer before the release",
                                [](Pointer& p, ModelWindow&) {
                                    p.press(x, y, kLeft);
                                    p.cancel();
                                    p.release(x, y, kLeft);
                                },
                                false},
                      ClickCase{"a left release inside while the right button is still held",
                                [](Pointer& p, ModelWindow&) {
                                    p.press(x, y, kLeft);
                                    p.press(x, y, kRight);
                                    p.release(x, y, kLeft);
                                    p.release(x, y, kRight);
                                },
                                true},
                      ClickCase{"a left press during a grab another picture holds",
                                [](Pointer& p, ModelWindow&) {
                                    // The right button pressed on a fruit makes no grab; the left
                                    // one on the hiding picture does, and the picture keeps it.
                                    p.press(kShowLeft, kShowTop + 36, kLeft);
                                    p.press(kShowLeft, kShowTop + 36, kRight);
                                    p.release(kShowLeft, kShowTop + 36, kLeft);
                                    p.press(x, y, kLeft);
                                    p.release(x, y, kLeft);
                                    p.release(x, y, kRight);
                                },
                                false}),
    [](const ::testing::TestParamInfo<ClickCase>& info) {
        std::string name;
        for (const char* c = info.param.name; *c != '\0'; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

TEST_F(PointerOnModelWindow, APressGoesToTheFruitOnTop) {
    pointer.press(560, 420, kLeft);
    EXPECT_EQ(t.game.DragIndex, 2);
    EXPECT_EQ(pointer.grabber(), &t.fruit(2));
}

TEST_F(PointerOnModelWindow, APressWhereOnlyTheLowerFruitShowsGoesToIt) {
    pointer.press(520, 420, kLeft);
    EXPECT_EQ(t.game.DragIndex, 1);
}

TEST_F(PointerOnModelWindow, AFruitTakesThePressOverItsWholeSquareCornersToo) {
    // The fruit are drawn round; their pictures' transparent corners still take the press.
    pointer.press(540 + 79, 400 + 79, kLeft);
    EXPECT_EQ(t.game.DragIndex, 2);
    pointer.release(540 + 79, 400 + 79, kLeft);

    t.game.DragIndex = 0;
    pointer.press(540 + 80, 400 + 80, kLeft);
    EXPECT_EQ(t.game.DragIndex, 0);
}

TEST_F(PointerOnModelWindow, AFruitUnderTheEquationRowIsPressedThroughIt) {
    t.game.Image77Click();
    const ModelControl& digit = t.label(3);
    ASSERT_TRUE(digit.visible());
    place(1, digit.left(), digit.top());
    pointer.press(digit.left() + 2, digit.top() + 2, kLeft);
    EXPECT_EQ(t.game.DragIndex, 1);
}

TEST_F(PointerOnModelWindow, AHiddenFruitTakesNothingAndTheOneBeneathIsPressed) {
    t.fruit(2).setVisible(false);
    pointer.press(560, 420, kLeft);
    EXPECT_EQ(t.game.DragIndex, 1);
}

TEST_F(PointerOnModelWindow, TheGrabbedFruitFollowsThePointerOverOtherFruitAndFarOutside) {
    pointer.press(560, 420, kLeft);
    pointer.move(520, 420);  // over fruit 1
    EXPECT_EQ(t.fruit(2).left(), 520 - Game::kDragAnchor);
    pointer.move(-3000, 5000);
    EXPECT_EQ(t.fruit(2).left(), -3000 - Game::kDragAnchor);
    EXPECT_EQ(t.fruit(1).left(), 500);
    EXPECT_EQ(t.game.Dragging, 1);
}

// A front end may hand over any int: a wild number from a page, a screen far to one side. The
// dragged fruit goes the way the pointer went, and comes back inside the window at the edge it
// left by; the judge still measures rightly after the trip.
struct FarCase {
    const char* name;
    std::vector<Point> moves;  // the last one is where the button comes up
    Point rest;                // where the fruit's corner comes to rest
};

void PrintTo(const FarCase& c, std::ostream* out) { *out << c.name; }

class AFruitDraggedFarAway : public PointerOnModelWindow,
                             public ::testing::WithParamInterface<FarCase> {};

constexpr int kRightmost = kClientWidth - kFruitSize;
constexpr int kLowest = kClientHeight - kFruitSize;

TEST_P(AFruitDraggedFarAway, FollowsThePointerAndComesBackInsideAtTheEdgeItLeftBy) {
    pointer.press(560, 420, kLeft);
    for (const Point& to : GetParam().moves) {
        pointer.move(to.x, to.y);
        // Still on the side the pointer is, however far that is.
        const ModelControl& fruit = t.fruit(2);
        if (to.x < 0) {
            EXPECT_LT(fruit.left(), 0);
        } else if (to.x >= kClientWidth) {
            EXPECT_GE(fruit.left(), kClientWidth);
        }
        if (to.y < 0) {
            EXPECT_LT(fruit.top(), 0);
        } else if (to.y >= kClientHeight) {
            EXPECT_GE(fruit.top(), kClientHeight);
        }
    }
    const Point last = GetParam().moves.back();
    pointer.release(last.x, last.y, kLeft);
    EXPECT_EQ(t.corner(2), GetParam().rest);

    // The fruit is as good as ever: from anywhere it snaps onto the plate's last place.
    const Point place = t.slotPoint(1, 3);
    pointer.press(GetParam().rest.x + kAnchor, GetParam().rest.y + kAnchor, kLeft);
    pointer.move(INT_MIN, INT_MAX);
    pointer.move(place.x + kAnchor, place.y + kAnchor);
    pointer.release(place.x + kAnchor, place.y + kAnchor, kLeft);
    EXPECT_EQ(t.plateString(1), "..x");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AFruitDraggedFarAway,
    ::testing::Values(FarCase{"to the far top left", {{INT_MIN, INT_MIN}}, {0, 0}},
                      FarCase{
                          "to the far bottom right", {{INT_MAX, INT_MAX}}, {kRightmost, kLowest}},
                      FarCase{"far right and far up", {{INT_MAX, INT_MIN}}, {kRightmost, 0}},
                      FarCase{"far left and below", {{INT_MIN, INT_MAX}}, {0, kLowest}},
                      FarCase{"from one far corner to the other and back",
                              {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}},
                              {0, 0}},
                      FarCase{"far left and back into the window",
                              {{INT_MIN, 150}, {INT_MAX, 150}, {600, 150}},
                              {600 - kAnchor, 150 - kAnchor}},
                      FarCase{"straight up from the middle", {{600, INT_MIN}}, {600 - kAnchor, 0}}),
    [](const ::testing::TestParamInfo<FarCase>& info) {
        std::string name;
        for (const char* c = info.param.name; *c != '\0'; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

TEST_F(PointerOnModelWindow, PressesAndReleasesFarAwayTouchNothing) {
    for (const Point& far : {Point{INT_MIN, INT_MIN}, Point{INT_MAX, INT_MAX},
                             Point{INT_MIN, INT_MAX}, Point{INT_MAX, 420}}) {
        pointer.press(far.x, far.y, kLeft);
        pointer.doublePress(far.x, far.y, kRight);
        EXPECT_EQ(pointer.grabber(), nullptr);
        pointer.release(far.x, far.y, kRight);
        pointer.release(far.x, far.y, kLeft);
    }
    EXPECT_EQ(t.game.DragIndex, 0);
    // A click on a picture let go far away is no click.
    pointer.press(kShowLeft + 5, kShowTop + 5, kLeft);
    pointer.release(INT_MAX, INT_MIN, kLeft);
    EXPECT_EQ(t.game.ShowEquation, 0);
}

TEST_F(PointerOnModelWindow, TheGrabLastsUntilTheLastButtonIsUp) {
    pointer.press(560, 420, kLeft);
    pointer.press(560, 420, kRight);
    pointer.release(560, 420, kLeft);
    EXPECT_EQ(t.game.Dragging, 0);
    // The right button still holds the grab: the next left press goes to fruit 2 wherever it is.
    pointer.press(505, 420, kLeft);
    EXPECT_EQ(t.game.DragIndex, 2);
    pointer.release(505, 420, kLeft);
    pointer.release(505, 420, kRight);
    EXPECT_EQ(pointer.grabber(), nullptr);
    pointer.press(505, 420, kLeft);
    EXPECT_EQ(t.game.DragIndex, 1);
}

TEST_F(PointerOnModelWindow, TheRightButtonDragsNothing) {
    pointer.press(560, 420, kRight);
    pointer.move(900, 600);
    EXPECT_EQ(t.game.Dragging, 0);
    EXPECT_EQ(t.fruit(2).left(), 540);
    EXPECT_EQ(pointer.grabber(), nullptr);
}

TEST_F(PointerOnModelWindow, AGrabLostWithoutAReleaseLetsTheFruitGoInsideTheWindow) {
    pointer.press(560, 420, kLeft);
    pointer.move(-3000, 420);
    pointer.cancel();
    EXPECT_EQ(t.game.Dragging, 0);
    EXPECT_FALSE(pointer.anyHeld());
    EXPECT_GE(t.fruit(2).left(), 0);
    // The moves that follow drag nothing.
    pointer.move(800, 300);
    EXPECT_NE(t.fruit(2).left(), 800 - Game::kDragAnchor);
}

TEST_F(PointerOnModelWindow, APressOutsideTheWindowHitsNothing) {
    place(1, -40, 400);
    pointer.press(-10, 420, kLeft);
    EXPECT_EQ(t.game.DragIndex, 0);
}

// The radio buttons "なし" at (1199, 187) and "あり" at (1199, 210), 17 pixels square.

TEST_F(PointerOnModelWindow, AClickOnARadioButtonChecksItAndSwitchesRemainderMode) {
    ASSERT_TRUE(t.window["RadioButton1"].checked());
    click(1205, 215);
    EXPECT_EQ(t.game.CheckBox2, cbChecked);
    EXPECT_TRUE(t.window["RadioButton2"].checked());
    EXPECT_FALSE(t.window["RadioButton1"].checked());
    EXPECT_TRUE(t.window["RadioButton2"].focused());
}

TEST_F(PointerOnModelWindow, AClickOnTheCheckedRadioButtonSaysNothing) {
    // A remainder choice that changes hides the fruit pictures' row; this one changes nothing.
    for (const std::string& name : iconSetNames()) t.window[name].setVisible(true);
    click(1205, 192);
    EXPECT_TRUE(t.iconSetVisible());
    EXPECT_TRUE(t.window["RadioButton1"].checked());
    EXPECT_EQ(t.game.CheckBox2, cbUnchecked);
}

TEST_F(PointerOnModelWindow, TheArrowsMoveTheChoiceOnlyWhileARadioButtonHasTheFocus) {
    pointer.arrowKey();
    EXPECT_EQ(t.game.CheckBox2, cbUnchecked);

    click(1205, 215);
    pointer.arrowKey();
    EXPECT_EQ(t.game.CheckBox2, cbUnchecked);
    EXPECT_TRUE(t.window["RadioButton1"].checked());
    EXPECT_TRUE(t.window["RadioButton1"].focused());
    EXPECT_FALSE(t.window["RadioButton2"].focused());

    // A press anywhere else takes the focus away, a right press too.
    pointer.press(700, 700, kRight);
    pointer.release(700, 700, kRight);
    EXPECT_FALSE(t.window["RadioButton1"].focused());
    pointer.arrowKey();
    EXPECT_TRUE(t.window["RadioButton1"].checked());

    // The Tab key gives it back, without the pointer.
    pointer.focus(&t.window["RadioButton1"]);
    pointer.arrowKey();
    EXPECT_TRUE(t.window["RadioButton2"].checked());
}

// A click given without the pointer, as a screen reader's press gives it.

TEST_F(PointerOnModelWindow, AClickWithoutThePointerDoesWhatAClickOverTheControlDoes) {
    pointer.click(&t.window["Image77"]);
    EXPECT_EQ(t.game.ShowEquation, 1);

    pointer.click(&t.window["RadioButton2"]);
    EXPECT_EQ(t.game.CheckBox2, cbChecked);
    EXPECT_TRUE(t.window["RadioButton2"].checked());
    EXPECT_FALSE(t.window["RadioButton1"].checked());
    // The pointer's rules know which one is checked: a click on it again says nothing.
    for (const std::string& name : iconSetNames()) t.window[name].setVisible(true);
    pointer.click(&t.window["RadioButton2"]);
    EXPECT_TRUE(t.iconSetVisible());
    pointer.click(&t.window["RadioButton1"]);
    EXPECT_EQ(t.game.CheckBox2, cbUnchecked);
}

TEST_F(PointerOnModelWindow, AClickWithoutThePointerReachesNoHiddenControlNorFruitNorPlate) {
    t.window["Image72"].setVisible(false);
    pointer.click(&t.window["Image72"]);
    pointer.click(&t.window["Label2"]);
    pointer.click(&t.plate(1));
    pointer.click(&t.fruit(1));
    // No new problem (seven fruit is no problem a difficulty draws), and no fruit pressed.
    EXPECT_EQ(t.game.kosuu, 7);
    EXPECT_EQ(t.game.DragIndex, 0);
    EXPECT_EQ(t.corner(1), (Point{500, 400}));
}

}  // namespace
}  // namespace game::testing
