// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window in the middle of play, as a child may at any moment: nothing crashes, and
// under LeakSanitizer (./test's second run) nothing leaks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "form1.h"

namespace {

class Closing {
public:
    Closing() : form(std::make_unique<window::Form1>(random)) {
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QWindow* handle() { return form->windowHandle(); }
    QPoint at(QPointF scenePoint) {
        return form->viewport()->mapTo(form.get(), form->viewPointOf(scenePoint));
    }
    QPointF middleOf(const std::string& name) {
        const window::ControlItem* item = form->item(name);
        return QPointF(item->left() + item->width() / 2, item->top() + item->height() / 2);
    }
    void click(const std::string& name) {
        QTest::mouseClick(handle(), Qt::LeftButton, {}, at(middleOf(name)));
    }
    // A point where the fruit lies uppermost, so that a press there reaches it.
    QPointF uncovered(int fruit) {
        const window::ControlItem* item = form->item("Image" + std::to_string(fruit));
        for (int y = 4; y < 80; y += 8) {
            for (int x = 4; x < 80; x += 8) {
                const QPointF point(item->left() + x, item->top() + y);
                if (form->scene().itemAt(point, QTransform()) == item) return point;
            }
        }
        return QPointF(item->left() + 40, item->top() + 40);
    }
    // Drags the first free fruit onto the first free place of the open plate.
    void placeOne() {
        const game::Game& game = form->game();
        int fruit = 1;
        while (fruit < game.kosuu && game.BerryState[fruit].Locked == 1) ++fruit;
        int k = 1;
        while (k < game.Divisor && game.PlateSlots[game.CurrentPlate][k].Occupied == 1) ++k;
        const game::SlotRecord& slot = game.PlateSlots[game.CurrentPlate][k];
        const QPointF onPlace(slot.X + 45, slot.Y - 40 + 45);
        QTest::mousePress(handle(), Qt::LeftButton, {}, at(uncovered(fruit)));
        QTest::mouseMove(handle(), at(onPlace));
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, at(onPlace));
    }

    // A button pressed and kept down: the child lets go only after the window has closed.
    void hold(Qt::MouseButton button, QPointF scenePoint) {
        QTest::mousePress(handle(), button, {}, at(scenePoint));
        held.push_back(button);
    }
    // The test library remembers the buttons it pressed; the next test must start with none.
    void letGo() {
        for (Qt::MouseButton button : held) QTest::mouseRelease(handle(), button);
        held.clear();
    }

    game::ClockRandom random{[] { return 20100522u; }};
    std::vector<Qt::MouseButton> held;
    std::unique_ptr<window::Form1> form;
};

struct Moment {
    const char* name;
    std::function<void(Closing&)> reach;
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

class ClosingTheWindow : public ::testing::TestWithParam<Moment> {};

TEST_P(ClosingTheWindow, CrashesNothing) {
    Closing play;
    GetParam().reach(play);

    play.form->close();
    QApplication::processEvents();
    play.letGo();
    QApplication::processEvents();
    play.form.reset();
    QApplication::processEvents();
    // The next window starts with every button up.
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
}

const Moment kMoments[] = {
    {"BeforeAnyProblem", [](Closing&) {}},
    {"InTheMiddleOfAProblem",
     [](Closing& play) {
         play.click("Image74");
         play.placeOne();
     }},
    {"InTheMiddleOfADrag",
     [](Closing& play) {
         play.click("Image73");
         play.hold(Qt::LeftButton, play.uncovered(2));
         QTest::mouseMove(play.handle(), play.at(QPointF(600, 250)));
         QTest::mouseMove(play.handle(), play.at(QPointF(-300, 900)));
     }},
    {"WhileAPictureIsPressed",
     [](Closing& play) { play.hold(Qt::LeftButton, play.middleOf("Image72")); }},
    {"WithTheRightButtonHeldOnAFruit",
     [](Closing& play) {
         play.click("Image72");
         play.hold(Qt::RightButton, play.uncovered(3));
     }},
    {"AfterTheAnswer",
     [](Closing& play) {
         play.click("Image72");
         const game::Game& game = play.form->game();
         for (int placed = 0; placed < game.kosuu / game.Divisor * game.Divisor; ++placed) {
             play.placeOne();
         }
         ASSERT_EQ(play.form->item("Label7")->caption(), "＝");
     }},
};

INSTANTIATE_TEST_SUITE_P(AtEveryMoment, ClosingTheWindow, ::testing::ValuesIn(kMoments),
                         [](const ::testing::TestParamInfo<Moment>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
