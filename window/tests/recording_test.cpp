// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps each problem played to its answer in the child's record, and plays on when the
// record cannot be kept.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "record_store.h"
#include "window_play.h"

namespace {

class RecordingTest : public PlayTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        form.setRecordPath(path);
        PlayTest::SetUp();
    }

    // The hard picture's problem, every fruit that fills a plate dragged on; one dropped beside
    // the plates first when `missFirst`.
    void playToTheAnswer(bool missFirst) {
        click("Image74");
        const game::Game& g = game();
        if (missFirst) {
            const QPointF aside(600, 150);
            drag(fruitClearOfPlacesOnTheWayTo(aside), aside);
        }
        for (int n = 1; n <= g.kosuu / g.Divisor * g.Divisor; ++n) {
            if (g.BerryState[n].Locked == 0) dragOntoOpenPlate(n);
        }
        ASSERT_TRUE(g.answered());
    }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("poterin/record.sqlite"));
};

TEST_F(RecordingTest, AProblemPlayedToItsAnswerAddsExactlyOneRowOfIt) {
    for (const bool remainderMode : {false, true}) {
        SCOPED_TRACE(remainderMode ? "with remainder" : "none");
        if (remainderMode) {
            // The radio button "あり" stands at (1199, 210), 17 pixels square.
            QTest::mouseClick(handle(), Qt::LeftButton, {}, at(QPointF(1207, 218)));
        }
        playToTheAnswer(remainderMode);
        const game::Game& g = game();
        // The row is in the file while the celebration still plays.
        const std::vector<game::ProblemRow> rows = window::RecordStore(path).read().problems;
        ASSERT_EQ(rows.size(), remainderMode ? 2u : 1u);
        const game::ProblemRow& row = rows.back();
        EXPECT_EQ(row.n, g.kosuu);
        EXPECT_EQ(row.d, g.Divisor);
        EXPECT_EQ(row.quotient, g.kosuu / g.Divisor);
        EXPECT_EQ(row.remainder, g.kosuu % g.Divisor);
        EXPECT_EQ(row.remainderSetting, remainderMode);
        EXPECT_EQ(row.difficulty, game::RecordDifficulty::Hard);
        EXPECT_EQ(row.misses, remainderMode ? 1 : 0);
        EXPECT_EQ(row.input, game::PlacedBy::Mouse);
        EXPECT_EQ(row.child, "");
    }
}

TEST_F(RecordingTest, AFingerPlacingTheLastFruitIsKeptAsTouch) {
    click("Image72");
    const game::Game& g = game();
    const int placed = g.kosuu / g.Divisor * g.Divisor;
    for (int n = 1; n < placed; ++n) dragOntoOpenPlate(n);
    const game::SlotRecord& last = g.PlateSlots[g.CurrentPlate][g.Divisor];
    touchDrag(placed, QPoint(last.X + 45, last.Y - 40 + 45));
    ASSERT_TRUE(g.answered());
    const std::vector<game::ProblemRow> rows = window::RecordStore(path).read().problems;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].input, game::PlacedBy::Touch);
}

TEST_F(RecordingTest, ARecordThatCannotBeOpenedNeverStopsTheGame) {
    // A file where the record's folder should be: the store cannot be made.
    QFile blocker(folder.filePath(QStringLiteral("poterin")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (int problem = 1; problem <= 2; ++problem) {
        SCOPED_TRACE(problem);
        playToTheAnswer(false);
        EXPECT_TRUE(form.celebration().isVisible());
    }
}

}  // namespace
