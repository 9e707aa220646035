// SPDX-License-Identifier: GPL-3.0-or-later
// The game played in the real window on the offscreen platform, with the mouse and with a finger.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <climits>
#include <ostream>
#include <string>

#include "testing/answer_row_text.h"
#include "window_play.h"

namespace {

TEST_F(PlayTest, EachDifficultyPictureStartsAProblemOfItsOwnDivisors) {
    const std::vector<std::pair<const char*, std::vector<int>>> difficulties = {
        {"Image72", {3, 4, 5, 6}}, {"Image73", {4, 5, 6, 7, 8}}, {"Image74", {4, 5, 6, 7, 8, 9}}};
    for (const auto& [picture, divisors] : difficulties) {
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(std::string(picture) + " round " + std::to_string(round));
            click(picture);
            const game::Game& g = game();
            EXPECT_NE(std::find(divisors.begin(), divisors.end(), g.Divisor), divisors.end());
            const std::string prefix = "sImage" + std::to_string(g.Divisor);
            EXPECT_TRUE(form.item(prefix + "1")->isVisible());
            EXPECT_FALSE(form.item(prefix + "2")->isVisible());
            for (int n = 1; n <= game::kFruitCount; ++n) {
                const window::ControlItem& fruit = *form.item("Image" + std::to_string(n));
                ASSERT_EQ(fruit.isVisible(), n <= g.kosuu) << n;
                if (n > g.kosuu) continue;
                EXPECT_GE(fruit.left(), 30);
                EXPECT_LE(fruit.left(), 1029);
                EXPECT_GE(fruit.top(), 15);
                EXPECT_LE(fruit.top(), 214);
            }
        }
    }
}

TEST_F(PlayTest, AFruitDraggedOntoThePlateSnapsIntoAPlaceAndStays) {
    click("Image73");
    const game::SlotRecord slot = game().PlateSlots[1][1];
    drag(1, QPoint(slot.X + 50, slot.Y - 40 + 40));
    const game::Control& fruit = *game().BerryImages[1];
    EXPECT_EQ(fruit.left(), slot.X);
    EXPECT_EQ(fruit.top(), slot.Y - 40);
    EXPECT_EQ(game().BerryState[1].Locked, 1);

    // A placed fruit does not come off again.
    drag(1, QPoint(600, 100));
    EXPECT_EQ(fruit.left(), slot.X);
    EXPECT_EQ(fruit.top(), slot.Y - 40);
}

TEST_F(PlayTest, OnlyTheLeftButtonDrags) {
    click("Image72");
    const game::Control& fruit = *game().BerryImages[2];
    const int left = fruit.left();
    const int top = fruit.top();
    drag(2, QPoint(640, 400), Qt::RightButton);
    drag(2, QPoint(640, 400), Qt::MiddleButton);
    EXPECT_EQ(fruit.left(), left);
    EXPECT_EQ(fruit.top(), top);
    EXPECT_EQ(game().Dragging, 0);
}

TEST_F(PlayTest, AFruitLetGoPastTheWindowEdgeComesBackInside) {
    click("Image72");
    const int n = fruitClearOfPlacesOnTheWayTo(QPoint(-200, 900));
    drag(n, QPoint(-200, 900));
    const game::Control& fruit = *game().BerryImages[n];
    EXPECT_EQ(fruit.left(), 0);
    EXPECT_EQ(fruit.top(), 762 - 80);
    EXPECT_EQ(game().BerryState[n].Locked, 0);
    // It can be picked up again.
    drag(n, QPoint(500, 150));
    EXPECT_EQ(fruit.left(), 500 - 45);
    EXPECT_EQ(fruit.top(), 150 - 45);
}

TEST_F(PlayTest, AWholeProblemIsPlayedToItsAnswerInBothRemainderModes) {
    for (const char* mode : {"none", "with remainder"}) {
        SCOPED_TRACE(mode);
        if (std::string(mode) == "with remainder") {
            // The radio button "あり" stands at (1199, 210), 17 pixels square.
            QTest::mouseClick(handle(), Qt::LeftButton, {}, at(QPointF(1207, 218)));
        }
        click("Image74");
        click("Image77");  // show the equation
        const game::Game& g = game();
        const int fruitCount = g.kosuu;
        const int divisor = g.Divisor;
        ASSERT_EQ(g.CheckBox2, std::string(mode) == "none" ? game::cbUnchecked : game::cbChecked);
        for (int n = 1; n <= fruitCount / divisor * divisor; ++n) dragOntoOpenPlate(n);

        EXPECT_EQ(g.CurrentPlate, fruitCount / divisor);
        // The hard problems have two-digit N; the remainder is written in remainder mode.
        const std::string remainder = g.CheckBox2 == game::cbChecked
                                          ? "あまり " + std::to_string(fruitCount % divisor)
                                          : "_ _";
        EXPECT_EQ(game::testing::answerRowText(form),
                  std::to_string(fruitCount / 10) + " " + std::to_string(fruitCount % 10) + " ÷ " +
                      std::to_string(divisor) + " ＝ " + std::to_string(fruitCount / divisor) +
                      " " + remainder);
        EXPECT_TRUE(form.item("Image65")->isVisible());
        EXPECT_TRUE(form.item("Image80")->isVisible());
    }
}

TEST_F(PlayTest, TheIconsChangeEveryFruitAndTheEquationPicturesShowTheRow) {
    click("Image65");  // the strawberry
    const auto* strawberry = static_cast<window::PictureItem*>(form.item("Image65"));
    const auto* fruit = static_cast<window::PictureItem*>(form.item("Image40"));
    EXPECT_EQ(fruit->picture().cacheKey(), strawberry->picture().cacheKey());
    EXPECT_FALSE(strawberry->isVisible());

    click("Image72");
    EXPECT_FALSE(showsLabel("Label4"));
    click("Image77");
    EXPECT_TRUE(showsLabel("Label4"));
    EXPECT_EQ(caption("Label5"), "÷");
    click("Image79");
    EXPECT_FALSE(showsLabel("Label4"));
}

TEST_F(PlayTest, APictureTakesTheMouseOverItsWholeRectangleTransparentCornersToo) {
    // The corner of the strawberry icon is clear in the picture, yet a click there chooses it.
    const window::ControlItem* icon = form.item("Image65");
    QTest::mouseClick(handle(), Qt::LeftButton, {}, at(QPointF(icon->left() + 1, icon->top() + 1)));
    EXPECT_FALSE(icon->isVisible());
    const auto* fruit = static_cast<window::PictureItem*>(form.item("Image1"));
    EXPECT_EQ(fruit->picture().cacheKey(),
              static_cast<const window::PictureItem*>(icon)->picture().cacheKey());
}

TEST_F(PlayTest, TheRadioButtonsSwitchRemainderModeFromTheKeyboardToo) {
    form.radioButton(1)->setFocus();
    QTest::keyClick(form.radioButton(1), Qt::Key_Down);
    EXPECT_TRUE(form.radioButton(2)->isChecked());
    EXPECT_EQ(game().CheckBox2, game::cbChecked);
    QTest::keyClick(form.radioButton(2), Qt::Key_Up);
    EXPECT_TRUE(form.radioButton(1)->isChecked());
    EXPECT_EQ(game().CheckBox2, game::cbUnchecked);
}

struct HeldCase {
    const char* name;
    Qt::KeyboardModifiers held;
    bool played;  // the key is the game's: 1 starts an easy problem
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

class AKeyWithModifiers : public PlayTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(AKeyWithModifiers, IsTheGamesOnlyWithoutCtrlAltOrTheSystemKey) {
    QTest::keyClick(&form, Qt::Key_1, GetParam().held);
    EXPECT_EQ(game().Divisor != 0, GetParam().played);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AKeyWithModifiers,
    ::testing::Values(HeldCase{"NothingHeld", Qt::NoModifier, true},
                      HeldCase{"Shift", Qt::ShiftModifier, true},
                      HeldCase{"Ctrl", Qt::ControlModifier, false},
                      HeldCase{"Alt", Qt::AltModifier, false},
                      HeldCase{"TheSystemKey", Qt::MetaModifier, false},
                      HeldCase{"CtrlAndShift", Qt::ControlModifier | Qt::ShiftModifier, false}),
    [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

// On a touch screen Qt turns the finger the scene leaves unhandled into the mouse: the child plays
// the same game with a finger.
TEST_F(PlayTest, AFingerDragsAFruitOntoThePlateJustAsTheMouseDoes) {
    tap("Image73");
    ASSERT_GE(game().Divisor, 4);
    const game::SlotRecord slot = game().PlateSlots[1][1];
    touchDrag(1, QPoint(slot.X + 50, slot.Y - 40 + 40));
    const game::Control& fruit = *game().BerryImages[1];
    EXPECT_EQ(fruit.left(), slot.X);
    EXPECT_EQ(fruit.top(), slot.Y - 40);
    EXPECT_EQ(game().BerryState[1].Locked, 1);
    EXPECT_EQ(game().Dragging, 0);

    // A fruit lifted by a finger and put down away from the plate stays where the finger left it.
    touchDrag(2, QPoint(600, 150));
    EXPECT_EQ(game().BerryImages[2]->left(), 600 - 45);
    EXPECT_EQ(game().BerryImages[2]->top(), 150 - 45);
    EXPECT_EQ(game().Dragging, 0);
}

// A mouse event may say the pointer is anywhere at all, past what an int holds too: one a program
// synthesises, a screen far to the left. The fruit goes the way the pointer went and comes back
// inside the window at the edge it left by.
TEST_F(PlayTest, AFruitDraggedFarOutsideTheWindowComesBackAtTheEdgeItLeftBy) {
    struct Case {
        const char* name;
        QPointF to;  // in the view's pixels
        int left, top;
    };
    constexpr int kRightmost = game::kClientWidth - game::kFruitSize;
    constexpr int kLowest = game::kClientHeight - game::kFruitSize;
    const std::vector<Case> cases = {
        {"far top left", QPointF(INT_MIN, INT_MIN), 0, 0},
        {"far bottom right", QPointF(INT_MAX, INT_MAX), kRightmost, kLowest},
        {"past every int to the right and up", QPointF(1e12, -1e12), kRightmost, 0},
        {"past every int to the left and down", QPointF(-1e300, 1e300), 0, kLowest},
    };
    click("Image72");
    const auto send = [this](QEvent::Type type, QPointF at, Qt::MouseButton button,
                             Qt::MouseButtons held) {
        QMouseEvent event(type, at, at, button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(form.viewport(), &event);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPointF from = form.viewPointOf(visiblePointOf(1));
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        ASSERT_EQ(game().Dragging, 1);
        send(QEvent::MouseMove, QPointF(INT_MAX, INT_MIN), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, c.to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, c.to, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(game().BerryImages[1]->left(), c.left);
        EXPECT_EQ(game().BerryImages[1]->top(), c.top);
        EXPECT_EQ(game().Dragging, 0);
    }
}

TEST_F(PlayTest, AFingerTapChoosesLikeAClick) {
    tap("Image65");  // the strawberry
    EXPECT_FALSE(form.item("Image65")->isVisible());
    tap("Image72");
    EXPECT_GE(game().Divisor, 3);
    EXPECT_TRUE(form.item("Image1")->isVisible());
    tap("Image77");
    EXPECT_TRUE(showsLabel("Label4"));
    // The radio button "あり" stands at (1199, 210), 17 pixels square.
    QTest::touchEvent(handle(), touchScreen()).press(0, at(QPointF(1207, 218)));
    QTest::touchEvent(handle(), touchScreen()).release(0, at(QPointF(1207, 218)));
    EXPECT_TRUE(form.radioButton(2)->isChecked());
    EXPECT_EQ(game().CheckBox2, game::cbChecked);
}

}  // namespace
