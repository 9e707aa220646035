// SPDX-License-Identifier: GPL-3.0-or-later
// The hand that shows how to play, on the window with a clock of the test's own: it shows on the
// device's first problem and after fifteen seconds without a move, goes at the child's first act,
// which still does what it does, and never shows at or after the answer.
#include <gtest/gtest.h>

#include <QImage>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>
#include <cctype>
#include <functional>
#include <memory>

#include "settings_files.h"
#include "window_play.h"

namespace {

using Hint = game::HandHint;

// A device that has never shown a problem: its user's file is empty when the window is built.
class FreshDevice {
public:
    FreshDevice() { window::userSettings().clear(); }
};

class HandTest : private FreshDevice, public PlayTest {
protected:
    void SetUp() override {
        form.setClock([this] { return now; });
        PlayTest::SetUp();
    }

    // Whether a hand shows on `shown` once its clock reads `ms`.
    bool handAt(double ms, window::Form1& shown) {
        now = ms;
        shown.handTick();
        return shown.hand().isVisible();
    }
    bool handAt(double ms) { return handAt(ms, form); }

    // A problem of the normal face, started by a click at `ms`.
    void startProblem(double ms) {
        now = ms;
        click("Image73");
        ASSERT_TRUE(game().Divisor >= 4) << "the click started no problem";
    }

    QImage screen() { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    double now = 1000;
};

TEST_F(HandTest, ShowsOnTheDevicesFirstProblemCarryingAFruitsPictureWithItsFingertip) {
    EXPECT_FALSE(handAt(5000)) << "a hand before any problem";
    startProblem(10000);
    // Pressing, a second into the showing: fully there.
    ASSERT_TRUE(handAt(11000));
    const game::HandFrame frame = *form.hand().frame();
    EXPECT_EQ(frame.opacity, 1.0);
    ASSERT_TRUE(frame.pressing);
    EXPECT_TRUE(game::isFree(game(), frame.fruit));
    // The copy goes, the fruit stays where it lies.
    const window::ControlItem& real = *form.item("Image" + std::to_string(frame.fruit));
    EXPECT_NE(QPointF(real.left(), real.top()), QPointF(frame.fruitLeft, frame.fruitTop));

    // The fingertip on the frame's point, the hand a little lower while it presses: the pointing
    // finger's white is right below it, where the fruit's picture shows no white.
    EXPECT_EQ(form.hand().handArea().topLeft(),
              QPointF(frame.handX - Hint::kTipX,
                      frame.handY - Hint::kTipY + window::HandItem::kPressedLower));
    const QColor finger = screen().pixelColor(QPointF(frame.handX, frame.handY + 20).toPoint());
    EXPECT_GT(finger.red(), 210);
    EXPECT_GT(finger.green(), 210);
    EXPECT_GT(finger.blue(), 210);

    // Gone after its showing, then back after fifteen seconds with no move.
    EXPECT_FALSE(handAt(10000 + Hint::kShowMs + 10));
    EXPECT_FALSE(handAt(10000 + Hint::kShowMs + Hint::kIdleMs - 100));
    EXPECT_TRUE(handAt(10000 + Hint::kShowMs + Hint::kIdleMs + 1000));
}

TEST_F(HandTest, ShowsOnTheSecondRunsFirstProblemOnlyAfterFifteenStillSeconds) {
    startProblem(10000);
    ASSERT_TRUE(handAt(11000));

    // The device has shown a problem: the next run remembers it.
    game::ClockRandom draws{[] { return 7u; }};
    window::Form1 second(draws);
    second.setClock([this] { return now; });
    now = 20000;
    second.game().Image73Click();
    ASSERT_GE(second.game().Divisor, 4);
    EXPECT_FALSE(handAt(21000, second));
    EXPECT_FALSE(handAt(20000 + Hint::kIdleMs - 100, second));
    EXPECT_TRUE(handAt(20000 + Hint::kIdleMs + 1000, second));
}

TEST_F(HandTest, WaitsFifteenSecondsFromTheChildsLastMove) {
    startProblem(10000);
    ASSERT_TRUE(handAt(11000));
    now = 12000;
    const int fruit = form.hand().frame()->fruit;
    dragOntoOpenPlate(fruit);
    ASSERT_EQ(game().BerryState[fruit].Locked, 1);
    EXPECT_FALSE(handAt(12000 + Hint::kIdleMs - 100));
    EXPECT_TRUE(handAt(12000 + Hint::kIdleMs + 1000));
}

struct Act {
    const char* name;
    std::function<void(HandTest&, window::Form1&, const game::HandFrame&)> act;
    // What the act did, as it does without a hand.
    std::function<bool(window::Form1&, const game::HandFrame&)> done;
};

void PrintTo(const Act& act, std::ostream* out) { *out << act.name; }

class AnActOfTheChilds : public HandTest, public ::testing::WithParamInterface<Act> {
public:
    using HandTest::visiblePointOf;
    QPoint pointOnScreen(QPointF scenePoint) { return at(scenePoint); }
};

TEST_P(AnActOfTheChilds, EndsTheHandAtOnceAndStillDoesWhatItDoes) {
    startProblem(10000);
    // Before the hand has set off, its fingertip is on the fruit it takes.
    ASSERT_TRUE(handAt(10000 + Hint::kPressMs / 2));
    const game::HandFrame frame = *form.hand().frame();
    GetParam().act(*this, form, frame);
    EXPECT_FALSE(form.hand().isVisible());
    EXPECT_TRUE(GetParam().done(form, frame));
    // Still gone on the next tick: the wait starts again from the act.
    EXPECT_FALSE(handAt(now + 1000));
}

INSTANTIATE_TEST_SUITE_P(
    Acts, AnActOfTheChilds,
    ::testing::Values(
        Act{"a press on the fingertip, which takes the fruit under it",
            [](HandTest& test, window::Form1& form, const game::HandFrame& frame) {
                auto& self = static_cast<AnActOfTheChilds&>(test);
                QTest::mousePress(form.windowHandle(), Qt::LeftButton, {},
                                  self.pointOnScreen(QPointF(frame.handX, frame.handY)));
            },
            [](window::Form1& form, const game::HandFrame& frame) {
                return form.game().DragIndex == frame.fruit && form.game().Dragging == 1;
            }},
        Act{"the Tab key, which moves the keyboard's ring",
            [](HandTest&, window::Form1& form, const game::HandFrame&) {
                QTest::keyClick(&form, Qt::Key_Tab);
            },
            [](window::Form1& form, const game::HandFrame&) {
                return form.keyboard().ring() != nullptr;
            }},
        Act{"the E key, which shows the equation row",
            [](HandTest&, window::Form1& form, const game::HandFrame&) {
                QTest::keyClick(&form, Qt::Key_E);
            },
            [](window::Form1& form, const game::HandFrame&) {
                return form.game().ShowEquation == 1;
            }},
        Act{"a turn of the wheel, which moves nothing",
            [](HandTest&, window::Form1& form, const game::HandFrame& frame) {
                const QPointF at(form.viewPointOf(QPointF(frame.handX, frame.handY)));
                QWheelEvent wheel(at, form.viewport()->mapToGlobal(at), {}, QPoint(0, 120),
                                  Qt::NoButton, {}, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(form.viewport(), &wheel);
            },
            [](window::Form1& form, const game::HandFrame& frame) {
                const window::ControlItem& fruit =
                    *form.item("Image" + std::to_string(frame.fruit));
                return QPointF(fruit.left(), fruit.top()) ==
                       QPointF(frame.fruitLeft, frame.fruitTop);
            }},
        Act{"a move with a button held, come in from outside the window",
            [](HandTest&, window::Form1& form, const game::HandFrame&) {
                const QPointF at(form.viewPointOf(QPointF(700, 600)));
                QMouseEvent move(QEvent::MouseMove, at, form.viewport()->mapToGlobal(at),
                                 Qt::NoButton, Qt::LeftButton, {});
                QCoreApplication::sendEvent(form.viewport(), &move);
            },
            [](window::Form1& form, const game::HandFrame&) { return form.game().Dragging == 0; }}),
    [](const ::testing::TestParamInfo<Act>& info) {
        std::string name;
        for (const char* c = info.param.name; *c != '\0' && *c != ','; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        }
        return name;
    });

TEST_F(HandTest, NeverShowsAtOrAfterTheAnswer) {
    startProblem(10000);
    ASSERT_TRUE(handAt(11000));
    // A switch device shares the fruit without a press of the window's: the hand still shows
    // until the answer takes it away.
    const game::Game& g = game();
    for (int n = 1; n < g.kosuu / g.Divisor * g.Divisor; ++n) game::placeOnOpenPlate(game(), n);
    ASSERT_TRUE(form.hand().isVisible());
    game::placeOnOpenPlate(game(), g.kosuu / g.Divisor * g.Divisor);
    ASSERT_FALSE(caption("Label8").empty()) << "no answer";
    EXPECT_FALSE(form.hand().isVisible()) << "at the answer";
    for (double ms : {1000.0, double(Hint::kIdleMs) + 1000, 5.0 * Hint::kIdleMs}) {
        EXPECT_FALSE(handAt(11000 + ms)) << ms << " ms after the answer";
    }
}

}  // namespace
