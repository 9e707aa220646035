// SPDX-License-Identifier: GPL-3.0-or-later
// What the window does at the answer and around it: the celebration over the full plates, the
// equation row kept readable over the fruit, and the sound switch remembered between runs.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "sharing.h"
#include "window_play.h"

namespace {

class AnswerTest : public PlayTest {
protected:
    // Plays the hard problem of the fixed seed to its answer; returns how many fruit are left over.
    int playToAnswer(bool remainderMode = false) {
        // The radio button "あり" stands at (1199, 210), 17 pixels square.
        if (remainderMode) QTest::mouseClick(handle(), Qt::LeftButton, {}, at(QPointF(1207, 218)));
        click("Image74");
        click("Image77");
        const game::Game& g = game();
        for (int n = 1; n <= g.kosuu / g.Divisor * g.Divisor; ++n) dragOntoOpenPlate(n);
        return g.kosuu % g.Divisor;
    }

    std::vector<QPoint> fruitCorners() {
        std::vector<QPoint> corners;
        for (int n = 1; n <= game::kFruitCount; ++n) {
            const window::ControlItem* fruit = form.item("Image" + std::to_string(n));
            corners.emplace_back(fruit->left(), fruit->top());
        }
        return corners;
    }

    QImage screen() { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Where the celebration draws no star.
    static QRect answerRow() {
        constexpr game::Rect kRow = game::Celebration::kAnswerRowClip;
        return QRect(kRow.left, kRow.top, kRow.width, kRow.height);
    }
};

TEST_F(AnswerTest, TheCelebrationPlaysAtTheAnswerMovesNoFruitAndEndsWithinTwoSeconds) {
    EXPECT_FALSE(form.celebration().playing());
    const int playedWithRemainder = playToAnswer();
    ASSERT_EQ(caption("Label7"), "＝");
    ASSERT_TRUE(form.celebration().playing());
    const std::vector<QPoint> atTheAnswer = fruitCorners();
    const QImage row = screen().copy(answerRow());

    // Stars show over the plates while it plays, and never over the answer. Looked at once the
    // glow round the quotient's digit, which lights in the row on purpose, has faded (a problem
    // without fruit left over has no second glow).
    ASSERT_EQ(playedWithRemainder, 0);
    constexpr int kMidway = game::kLightingTimes.quotientTo + 100;
    QTest::qWait(kMidway);
    const QImage midway = screen();
    EXPECT_EQ(midway.copy(answerRow()), row);
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.celebration().playing(); }, 2500));
    EXPECT_LE(waited.elapsed() + kMidway, 2100);
    EXPECT_NE(midway, screen()) << "no star was ever drawn";
    EXPECT_EQ(fruitCorners(), atTheAnswer);
    // The screen is still afterwards.
    const QImage still = screen();
    QTest::qWait(100);
    EXPECT_EQ(still, screen());
}

TEST_F(AnswerTest, AFruitLeftOverStillDragsThroughTheCelebration) {
    const int leftOver = playToAnswer(true);
    ASSERT_GT(leftOver, 0) << "the fixed seed's hard problem has fruit left over";
    ASSERT_TRUE(form.celebration().playing());
    const game::Game& g = game();
    const int fruit = g.kosuu;  // the last fruit was never dragged
    drag(fruit, QPointF(600, 150));
    EXPECT_EQ(form.item("Image" + std::to_string(fruit))->left(), 600 - 45);
    EXPECT_TRUE(form.celebration().playing());
}

TEST_F(AnswerTest, ADifficultyPictureEndsTheCelebrationAtOnce) {
    playToAnswer();
    ASSERT_TRUE(form.celebration().playing());
    click("Image72");
    EXPECT_FALSE(form.celebration().playing());
    EXPECT_EQ(caption("Label7"), "");
}

TEST_F(AnswerTest, TheEquationRowStaysOverAFruitAndAPressReachesTheFruitThroughIt) {
    click("Image73");
    click("Image77");
    // A fruit laid over the digits of N, raised over everything else as a drag raises it.
    window::ControlItem* fruit = form.item("Image1");
    fruit->setPos(20, 0);
    fruit->bringToFront();
    const QImage withFruit = screen();
    const window::ControlItem* digit = form.item("Label4");
    const QRect digitArea(digit->left(), digit->top(), digit->width(), digit->height());
    bool white = false;  // the row's digits are white over the fruit
    for (int y = digitArea.top(); y <= digitArea.bottom() && !white; ++y) {
        for (int x = digitArea.left(); x <= digitArea.right() && !white; ++x) {
            white = withFruit.pixelColor(x, y) == QColor(Qt::white);
        }
    }
    EXPECT_TRUE(white) << "the digit is hidden under the fruit";

    const QPointF through(digit->left() + digit->width() / 2, digit->top() + digit->height() / 2);
    QTest::mousePress(handle(), Qt::LeftButton, {}, at(through));
    QTest::mouseMove(handle(), at(through + QPointF(300, 100)));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, at(through + QPointF(300, 100)));
    EXPECT_EQ(game().DragIndex, 1);
    EXPECT_EQ(fruit->left(), qRound(through.x()) + 300 - 45);
}

TEST_F(AnswerTest, TheSoundSwitchIsRememberedFromOneRunToTheNext) {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "poterin", "poterin").clear();
    // A first run starts with the sound on.
    auto second = std::make_unique<window::Form1>(random);
    EXPECT_FALSE(second->game().muted);
    second.reset();

    EXPECT_FALSE(game().muted);
    QTest::keyClick(&form, Qt::Key_M);
    EXPECT_TRUE(game().muted);
    auto muted = std::make_unique<window::Form1>(random);
    EXPECT_TRUE(muted->game().muted);
    EXPECT_TRUE(qEnvironmentVariable("XDG_CONFIG_HOME").size() > 0);
    EXPECT_TRUE(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/poterin/poterin.conf"));

    // The speaker picture switches it back, and so it stays.
    click("Speaker");
    EXPECT_FALSE(game().muted);
    auto again = std::make_unique<window::Form1>(random);
    EXPECT_FALSE(again->game().muted);
}

}  // namespace
