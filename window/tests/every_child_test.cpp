// SPDX-License-Identifier: GPL-3.0-or-later
// The window played as children who cannot drag, who use one or two switches, or who need less
// motion: whole games by taps alone, by a switch on the timer and by two switches; the answer's
// calm glow; a fruit let go over a placed one gliding back; and targets a fingertip can press at
// the window's smallest size.
#include <QImage>
#include <QTest>
#include <algorithm>
#include <ostream>

#include "window_play.h"

namespace {

// Plays the window on a clock the test turns by hand: each helper does one gesture and moves `now`
// on by the time it would take. The tap and switch tests share one loop, which finds a free fruit,
// places it by one way of input and goes on until the game is answered. Those loops have a step
// limit, so a game that gets stuck fails in expectAnswered() instead of running for ever.
class EveryChild : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // The lambda holds `this`, so the form sees each later change of `now` without the clock
        // being set again.
        form.setInputClock([this] { return now; });
    }

    // Starts from default settings and replaces the game's whole set, so anything not named here
    // goes back to its default.
    void use(game::Scanning scan, bool reduceMotion = false) {
        game::Settings settings;
        settings.scan = scan;
        settings.reduceMotion = reduceMotion;
        game().setSettings(settings);
    }

    // A press and a release at one point, with no move between.
    void tapAt(QPointF scenePoint) {
        // Both events carry the same point, so no distance can turn the tap into a drag. The
        // button is down for 90 ms of the test's clock, and 200 ms pass before whatever follows.
        QTest::mousePress(handle(), Qt::LeftButton, {}, at(scenePoint));
        now += 90;
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, at(scenePoint));
        now += 200;
    }

    void key(Qt::Key key) {
        QTest::keyClick(handle(), key);
        now += 120;
    }

    // Moves the clock in steps of one tick and ticks the form after each, as its timer would; one
    // jump would give it a single tick. The last step is cut to end exactly on time: were a tick
    // 300 ms, wait(2000) would make six steps of 300 and one of 200.
    void wait(double ms) {
        const double until = now + ms;
        while (now < until) {
            now = std::min(until, now + game::Keyboard::kTickEveryMs);
            form.keyboardTick();
        }
    }

    // Fruit are numbered from 1, which leaves 0 to mean that none is free.
    int firstFreeFruit() {
        for (int n = 1; n <= game().kosuu; ++n) {
            if (game().BerryState[n].Locked == 0) return n;
        }
        return 0;
    }

    // The ring is matched by the control's address, so a ring on a button, or on a fruit already
    // placed, gives false.
    bool ringOnFreeFruit() {
        for (int n = 1; n <= game().kosuu; ++n) {
            if (form.keyboard().ring() == game().BerryImages[n] && game().BerryState[n].Locked == 0)
                return true;
        }
        return false;
    }

    // A fruit is 80 wide, so 40 to the right of the place's left edge is its middle across. With
    // the plate full the answer is the point (0, 0), so ask only while the game is unanswered.
    QPointF firstFreePlaceMiddle() {
        const game::Game& g = game();
        for (int k = 1; k <= g.Divisor; ++k) {
            const game::SlotRecord& slot = g.PlateSlots[g.CurrentPlate][k];
            if (slot.Occupied == 0) return QPointF(slot.X + 40, slot.Y);
        }
        return {};
    }

    void expectAnswered() {
        ASSERT_TRUE(game().answered());
        // Whole-number division drops the remainder, as the answer does: 19 fruit shared by 5 must
        // read "3".
        EXPECT_EQ(caption("Label8"), std::to_string(game().kosuu / game().Divisor));
    }

    double now = 1000;
};

TEST_F(EveryChild, PlaysAWholeGameOfEachDifficultyByTapsAlone) {
    for (const char* difficulty : {"Image72", "Image73", "Image74"}) {
        SCOPED_TRACE(difficulty);
        tapAt(middleOf(difficulty));
        ASSERT_GE(game().Divisor, 3);
        // Each pass places one fruit with two taps, so the limit counts fruit rather than single
        // taps.
        int taps = 0;
        while (!game().answered() && taps++ < 200) {
            const int fruit = firstFreeFruit();
            tapAt(visiblePointOf(fruit));
            // The second tap puts down what the first one lifted, so the test stops here if the
            // wrong fruit, or none, is held.
            ASSERT_EQ(form.keyboard().lifted().fruit, fruit);
            EXPECT_TRUE(form.lift().isVisible());
            tapAt(firstFreePlaceMiddle());
            EXPECT_EQ(game().BerryState[fruit].Locked, 1);
        }
        expectAnswered();
        // The next problem waits for the celebration: time passes as a child looks.
        now += game::Celebration::kDurationMs;
        // Moving `now` calls nothing by itself; this tick lets the form read the new time before
        // the next difficulty is tapped.
        form.keyboardTick();
    }
}

TEST_F(EveryChild, PlaysAWholeGameWithOneSwitchOnTheTimer) {
    use(game::Scanning::Auto);
    key(Qt::Key_1);
    form.keyboardTick();
    int steps = 0;
    while (!game().answered() && steps++ < 400) {
        // Nothing but time moves the ring here. A pass that finds it off the free fruit presses no
        // key and uses up one step.
        wait(2000);
        if (!ringOnFreeFruit()) continue;
        key(Qt::Key_Space);
        ASSERT_NE(form.keyboard().lifted().fruit, 0);
        // No time passes in ticks between the two presses, so the fruit goes to the place offered
        // first after the lift.
        key(Qt::Key_Space);
    }
    expectAnswered();
}

TEST_F(EveryChild, PlaysAWholeGameWithTwoSwitches) {
    use(game::Scanning::Keys);
    key(Qt::Key_2);
    int steps = 0;
    // Each move of the ring takes a pass of its own, so the limit has to cover the moves as well
    // as the fruit placed.
    while (!game().answered() && steps++ < 800) {
        if (!ringOnFreeFruit()) {
            key(Qt::Key_Space);
            continue;
        }
        // The first Return lifts the fruit under the ring and the second sets it down, with no
        // Space needed between.
        key(Qt::Key_Return);
        key(Qt::Key_Return);
    }
    expectAnswered();
}

TEST_F(EveryChild, WithLessMotionTheAnswerChangesOnlyByTheGlow) {
    use(game::Scanning::Off, true);
    double celebrationMs = 0;
    form.celebration().setClock([&] { return celebrationMs; });
    click("Image73");
    while (!game().answered()) dragOntoOpenPlate(firstFreeFruit());
    celebrationMs = 500;
    form.celebration().setClock([&] { return celebrationMs; });
    QTest::qWait(40);
    ASSERT_FALSE(form.celebration().calmGlow().empty());
    // Both frames are brought to the same format without transparency, so their pixels can be
    // compared as plain values.
    const QImage first = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    celebrationMs = 700;
    QTest::qWait(40);
    const QImage second = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Where the glows may light: round each full plate, and the answer's digits.
    QRegion glow;
    for (const game::CalmGlow& ring : form.celebration().calmGlow()) {
        const QRect around(ring.around.left, ring.around.top, ring.around.width,
                           ring.around.height);
        // QRect's bottomRight() is the last pixel inside, so the two corners give the size back:
        // left 100 and width 80 end at 179. The 24 pixels added on each side leave room for light
        // that falls outside the edge.
        glow += QRect(form.viewPointOf(around.topLeft()), form.viewPointOf(around.bottomRight()))
                    .adjusted(-24, -24, 24, 24);
    }
    for (const char* digit : {"Label8", "Label10"}) {
        const QRectF box = form.item(digit)->sceneBoundingRect();
        glow += QRect(form.viewPointOf(box.topLeft()), form.viewPointOf(box.bottomRight()))
                    .adjusted(-24, -24, 24, 24);
    }
    int changed = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (first.pixel(x, y) == second.pixel(x, y)) continue;
            ++changed;
            ASSERT_TRUE(glow.contains(QPoint(x, y))) << "a pixel changed at " << x << ", " << y;
        }
    }
    // Two equal frames would pass the loop above without testing it, so at least one pixel has to
    // differ.
    EXPECT_GT(changed, 0) << "the glow's strength changes";
}

TEST_F(EveryChild, AFruitLetGoOverAPlacedFruitGlidesBackToWhereItsDragBegan) {
    click("Image72");
    // The first plate full, the fruit dropped over the one of it farthest from the second's places.
    while (game().CurrentPlate == 1) dragOntoOpenPlate(firstFreeFruit());
    // For each fruit on the first plate, find its distance to the nearest place of the second,
    // across plus down, and keep the fruit for which that is greatest. With distances of 90 and
    // 120 for one fruit, and 150 and 200 for another, the second wins with 150.
    int placed = 0;
    int farthest = -1;
    for (int k = 1; k <= game().Divisor; ++k) {
        const int n = game().PlateSlots[1][k].Occupant;
        int nearest = 1 << 20;
        for (int j = 1; j <= game().Divisor; ++j) {
            const game::SlotRecord& slot = game().PlateSlots[2][j];
            nearest = std::min(nearest, std::abs(game().BerryImages[n]->left() - slot.X) +
                                            std::abs(game().BerryImages[n]->top() - 30 - slot.Y));
        }
        if (nearest > farthest) {
            placed = n;
            farthest = nearest;
        }
    }
    // A drop within reach of an open place could be taken by it, and then nothing would glide
    // back.
    ASSERT_GE(farthest, game::Game::kReach + 4);
    const QPointF over(game().BerryImages[placed]->left() + 45,
                       game().BerryImages[placed]->top() - 30 + 45);
    const int fruit = fruitClearOfPlacesOnTheWayTo(over);
    // Copied before the drag, which moves the control.
    const QPoint from(game().BerryImages[fruit]->left(), game().BerryImages[fruit]->top());
    drag(fruit, over);
    window::ControlItem* item = form.item("Image" + std::to_string(fruit));
    // The item's own position is where the game has it; the glide is only a transform on the
    // drawing, so the two are checked apart.
    EXPECT_EQ(QPoint(item->left(), item->top()), from) << "the game put it back at once";
    EXPECT_EQ(game().BerryState[fruit].Locked, 0);
    // Drawn on its way back for a moment, then where it lies.
    EXPECT_FALSE(item->transform().isIdentity());
    QTest::qWait(game::kGlideMs + 100);
    EXPECT_TRUE(item->transform().isIdentity());
}

TEST(SmallestWindow, OffersEveryTargetAtLeast24PixelsOfTheScreen) {
    game::ClockRandom random{[] { return 20101205u; }};
    window::Form1 form{random};
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Asks for less than the window allows, so it stops at its minimum size; the scale checked
    // below proves that it did.
    form.resize(1, 1);
    QTest::qWait(20);
    form.game().Image72Click();
    const qreal scale = form.transform().m11();
    ASSERT_LE(scale, 0.51) << "the window is at its smallest";
    std::vector<std::string> names = {"Image72",      "Image73",      "Image74",
                                      "RadioButton1", "RadioButton2", "Speaker"};
    for (int n = 1; n <= form.game().kosuu; ++n) names.push_back("Image" + std::to_string(n));
    for (const std::string& name : names) {
        // The area is in the form's units, and times the scale it is in pixels: 48 units at a
        // scale of 0.5 are just 24. The tiny allowance forgives rounding of the product.
        const game::Area area = form.pointer().pressableArea(*form.findControl(name));
        EXPECT_GE(area.width * scale, 24 - 1e-9) << name;
        EXPECT_GE(area.height * scale, 24 - 1e-9) << name;
    }
    // A press on the caption "あり" chooses its radio button.
    const game::Control& caption = *form.findControl("Label13");
    // The click goes to the top-level window, so the point is taken from the form to the viewport
    // and from there to the window.
    const QPoint onCaption = form.viewport()->mapTo(
        &form, form.viewPointOf(QPointF(caption.left() + 8, caption.top() + 8)));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, onCaption);
    EXPECT_TRUE(form.radioButton(2)->isChecked());
}

}  // namespace
