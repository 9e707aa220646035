// SPDX-License-Identifier: GPL-3.0-or-later
// A child who cannot drag taps: a tap on a free fruit lifts it as Enter does, a tap on the open
// plate puts it down on the free place nearest the tap, and anything else puts it back. What is a
// tap and what a drag: the slop and the time.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game_on_model_window.h"
#include "keyboard.h"
#include "pointer.h"
#include "testing/invariants.h"

namespace game::testing {
namespace {

// Six fruit of ÷3 in two rows of three, as in the keyboard's tests.
constexpr Point kLaidOut[] = {{},        {100, 200}, {300, 20}, {300, 200},
                              {100, 20}, {500, 200}, {500, 20}};

// One thing the child's finger does.
struct Touch {
    enum What { Fruit, Place, Control, At, Escape } what;
    int n = 0;                   // the fruit, or the place of the open plate
    const char* name = nullptr;  // the control
    Point at{};                  // for At; else the middle of the fruit, place or control
    Point slide{};               // how far the finger moves between press and release
    int ms = 120;                // how long it is down
};

struct TapCase {
    const char* name;
    std::vector<Touch> touches;
    int lifted;       // the fruit lifted after them, 0 for none
    int placedFruit;  // a fruit the judge placed, 0 for none
    int placedOn;     // on this place of plate 1
    double scale = 1;
};

void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

class Taps : public ::testing::TestWithParam<TapCase> {
protected:
    Taps() {
        checker.watch(keyboard, pointer);
        t.startProblem(3, 6);
        for (int n = 1; n <= 6; ++n) {
            t.fruit(n).setLeft(kLaidOut[n].x);
            t.fruit(n).setTop(kLaidOut[n].y);
        }
    }

    Point pointOf(const Touch& touch) {
        switch (touch.what) {
            case Touch::Fruit:
                return {t.fruit(touch.n).left() + 40, t.fruit(touch.n).top() + 40};
            case Touch::Place: {
                // The middle of a fruit standing on the place.
                const Point slot = t.slotPoint(t.game.CurrentPlate, touch.n);
                return {slot.x + 40, slot.y};
            }
            case Touch::Control: {
                const Control& control = t.window[touch.name];
                return {control.left() + control.width() / 2, control.top() + control.height() / 2};
            }
            case Touch::At:
            case Touch::Escape:
                break;
        }
        return touch.at;
    }

    void perform(const Touch& touch) {
        if (touch.what == Touch::Escape) {
            keyboard.press(Key::Escape, false, false, m_ms);
            return;
        }
        const Point at = pointOf(touch);
        keyboard.pointerUsed();
        pointer.press(at.x, at.y, PointerButton::Left, m_ms);
        m_ms += touch.ms;
        pointer.release(at.x + touch.slide.x, at.y + touch.slide.y, PointerButton::Left, m_ms);
        m_ms += 300;
        EXPECT_EQ(checker.check(false), std::nullopt);
    }

    GameOnModelWindow t;
    Pointer pointer{t.game, t.window};
    Keyboard keyboard{t.game, t.window, pointer};
    InvariantChecker checker{t.game, t.window};
    double m_ms = 1000;
};

TEST_P(Taps, LiftAndPutDownAsTheKeysDo) {
    pointer.setPixelScale(GetParam().scale);
    for (const Touch& touch : GetParam().touches) perform(touch);
    EXPECT_EQ(keyboard.lifted().fruit, GetParam().lifted);
    for (int n = 1; n <= 6; ++n) {
        const bool placed = n == GetParam().placedFruit;
        EXPECT_EQ(t.game.BerryState[n].Locked, placed ? 1 : 0) << "fruit " << n;
        if (placed) {
            EXPECT_TRUE(t.standsOn(t.fruit(n), t.slotPoint(1, GetParam().placedOn)));
        } else {
            // A fruit the judge did not place lies where it lay: a tap never drags it.
            EXPECT_EQ(t.corner(n), kLaidOut[n]) << "fruit " << n;
        }
    }
    // A lifted fruit hovers over the open plate's first free place, ringed as by the keys.
    if (GetParam().lifted != 0) {
        const Point first = t.slotPoint(1, 1);
        EXPECT_EQ(keyboard.lifted().left, first.x);
        EXPECT_EQ(keyboard.lifted().top, first.y - Game::kPlaceOffset);
        EXPECT_EQ(keyboard.ring(), &t.fruit(GetParam().lifted));
    }
}

using T = Touch;
INSTANTIATE_TEST_SUITE_P(
    ATable, Taps,
    ::testing::Values(TapCase{"a tap on a fruit lifts it", {{T::Fruit, 2}}, 2, 0, 0},
                      TapCase{"a tap on the plate puts it on the place nearest the tap",
                              {{T::Fruit, 2}, {T::Place, 3}},
                              0,
                              2,
                              3},
                      TapCase{"a tap on the plate near the first place puts it there",
                              {{T::Fruit, 5}, {T::Place, 1}},
                              0,
                              5,
                              1},
                      TapCase{"a tap on another fruit lifts that one instead",
                              {{T::Fruit, 2}, {T::Fruit, 3}},
                              3,
                              0,
                              0},
                      TapCase{"a second tap on the fruit lifted puts it back",
                              {{T::Fruit, 2}, {T::Fruit, 2}},
                              0,
                              0,
                              0},
                      TapCase{"a tap on a control puts it back",
                              {{T::Fruit, 2}, {T::Control, 0, "Image77"}},
                              0,
                              0,
                              0},
                      TapCase{"a tap on nothing puts it back",
                              {{T::Fruit, 2}, {T::At, 0, nullptr, {800, 100}}},
                              0,
                              0,
                              0},
                      TapCase{"Escape puts it back", {{T::Fruit, 2}, {T::Escape}}, 0, 0, 0},
                      TapCase{"a press held on the plate and slid off puts it back",
                              {{T::Fruit, 2}, {T::Place, 3, nullptr, {}, {0, 11}}},
                              0,
                              0,
                              0},
                      TapCase{"ten pixels of slide are still a tap",
                              {{T::Fruit, 2, nullptr, {}, {10, -10}}},
                              2,
                              0,
                              0},
                      TapCase{"just under half a second is still a tap",
                              {{T::Fruit, 2, nullptr, {}, {}, 499}},
                              2,
                              0,
                              0},
                      TapCase{"half a second is a press held, no tap",
                              {{T::Fruit, 2, nullptr, {}, {}, 500}},
                              0,
                              0,
                              0},
                      TapCase{
                          "on a screen drawing the game at half size, twenty game pixels are a tap",
                          {{T::Fruit, 2, nullptr, {}, {20, 0}}},
                          2,
                          0,
                          0,
                          2.0}));

TEST(ATap, ThatSlidesElevenPixelsIsADragAndLiftsNothing) {
    GameOnModelWindow t;
    Pointer pointer{t.game, t.window};
    Keyboard keyboard{t.game, t.window, pointer};
    t.startProblem(3, 6);
    t.fruit(2).setLeft(300);
    t.fruit(2).setTop(20);
    keyboard.pointerUsed();
    pointer.press(340, 60, PointerButton::Left, 0);
    pointer.move(351, 60);
    pointer.release(351, 60, PointerButton::Left, 100);
    EXPECT_EQ(keyboard.lifted().fruit, 0);
    // The drag moved it as a drag does: the pointer at the anchor.
    EXPECT_EQ(t.corner(2), (Point{351 - 45, 60 - 45}));
}

TEST(ATap, ByTheKeyboardsOwnHandIsNoTap) {
    // Enter puts a fruit down through a press and release that barely move: the fruit is placed,
    // not lifted again.
    GameOnModelWindow t;
    Pointer pointer{t.game, t.window};
    Keyboard keyboard{t.game, t.window, pointer};
    t.startProblem(3, 6);
    keyboard.press(Key::Enter, false, false, 0);
    keyboard.press(Key::Enter, false, false, 50);
    EXPECT_EQ(keyboard.lifted().fruit, 0);
    EXPECT_EQ(t.plateString(1), "x..");
}

// Every control a finger must hit takes the press over an area at least a fingertip wide and tall,
// at every size a screen draws the game; and every point of that area is its, not a neighbour's:
// the two radio buttons, closer together than a fingertip, share their column rather than the
// gap between them.
class Fingertips : public ::testing::TestWithParam<double> {};

TEST_P(Fingertips, EachTargetOwnsEveryPointOfItsArea) {
    const double scale = GetParam();
    GameOnModelWindow t;
    Pointer pointer{t.game, t.window};
    pointer.setPixelScale(scale);
    const int least = static_cast<int>(std::ceil(kLeastTargetLogicalPx * scale));
    for (const char* name :
         {"Image72", "Image73", "Image74", "RadioButton1", "RadioButton2", "Speaker"}) {
        const Control& control = t.window[name];
        const Area area = pointer.pressableArea(control);
        EXPECT_GE(area.width, least) << name;
        EXPECT_GE(area.height, least) << name;
        for (int y = area.top; y < area.top + area.height; ++y) {
            for (int x = area.left; x < area.left + area.width; ++x) {
                if (x >= kClientWidth) continue;
                pointer.press(x, y, PointerButton::Left);
                const Control* pressed = pointer.grabber();
                pointer.cancel();
                pointer.release(x, y, PointerButton::Left);
                if (pressed != &control) {
                    ADD_FAILURE() << name << " at " << x << ", " << y << " went to "
                                  << (pressed != nullptr
                                          ? "the control at " + std::to_string(pressed->left()) +
                                                ", " + std::to_string(pressed->top())
                                          : std::string("nothing"));
                    return;
                }
            }
        }
    }
}

// A laptop's screen, a phone on its side (844 × 390 CSS px) and the window at its smallest.
INSTANTIATE_TEST_SUITE_P(Screens, Fingertips, ::testing::Values(1.0, 762.0 / 390.0, 2.0));

}  // namespace
}  // namespace game::testing
