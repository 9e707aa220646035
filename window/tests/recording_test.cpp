// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps each problem played to its answer in the child's record, and plays on when the
// record cannot be kept.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "language.h"
#include "record_store.h"
#include "record_view.h"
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

// How the last fruit was placed: by a finger, by the action a screen reader offers on a free
// fruit (named by its picture and its number), or by the keys.
TEST_F(RecordingTest, TheRowSaysHowTheLastFruitWasPlaced) {
    enum class Way { Finger, Reader, Keys };
    for (const auto& [way, input] : {std::pair{Way::Finger, game::PlacedBy::Touch},
                                     std::pair{Way::Reader, game::PlacedBy::ScreenReader},
                                     std::pair{Way::Keys, game::PlacedBy::Keys}}) {
        SCOPED_TRACE(static_cast<int>(input));
        click("Image72");
        const game::Game& g = game();
        int last = 0;
        for (int n = 1; n <= g.kosuu; ++n) {
            if (g.BerryState[n].Locked == 0) last = n;
        }
        const int placed = g.kosuu / g.Divisor * g.Divisor;
        for (int n = 1, done = 0; done < placed - 1; ++n) {
            if (n == last || g.BerryState[n].Locked != 0) continue;
            dragOntoOpenPlate(n);
            ++done;
        }
        if (way == Way::Finger) {
            const game::SlotRecord& free = g.PlateSlots[g.CurrentPlate][g.Divisor];
            touchDrag(last, QPoint(free.X + 45, free.Y - 40 + 45));
        } else if (way == Way::Keys) {
            // Tab brings the ring to the fruit, Enter lifts it and Enter puts it down.
            const game::Control* fruit = form.findControl("Image" + std::to_string(last));
            for (int tab = 0; tab < 100 && form.keyboard().ring() != fruit; ++tab) {
                QTest::keyClick(handle(), Qt::Key_Tab);
            }
            QTest::keyClick(handle(), Qt::Key_Return);
            QTest::keyClick(handle(), Qt::Key_Return);
        } else {
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
            const QString suffix = QStringLiteral(" %1").arg(last);
            for (int i = 0; i < window->childCount(); ++i) {
                QAccessibleInterface* child = window->child(i);
                if (child->state().invisible || child->actionInterface() == nullptr ||
                    !child->text(QAccessible::Name).endsWith(suffix)) {
                    continue;
                }
                child->actionInterface()->doAction(child->actionInterface()->actionNames().first());
                break;
            }
        }
        ASSERT_TRUE(g.answered());
        const std::vector<game::ProblemRow> rows = window::RecordStore(path).read().problems;
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back().input, input);
        EXPECT_EQ(rows.back().n, g.kosuu);
    }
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

// ---------------------------------------------------------------------------------------------
// Who plays

class ChooserTest : public RecordingTest {
protected:
    QPointF middleOf(const game::Rect& rect) {
        return QPointF(rect.left + rect.width / 2.0, rect.top + rect.height / 2.0);
    }
    void clickAt(const game::Rect& rect) {
        QTest::mouseClick(handle(), Qt::LeftButton, {}, at(middleOf(rect)));
    }
    void tapAt(const game::Rect& rect) {
        QTest::touchEvent(handle(), touchScreen()).press(0, at(middleOf(rect)));
        QTest::touchEvent(handle(), touchScreen()).release(0, at(middleOf(rect)));
    }
    // Cell `index` of the chooser of `children` children and everyone.
    static game::Rect cell(int index, int children) {
        return game::chooserCell(index, children + 1);
    }
};

TEST_F(ChooserTest, AStartScreenWithoutChildrenStaysAsItWasAndMakesNoFile) {
    form.showChildButton();
    EXPECT_FALSE(form.childButton().isVisible());
    EXPECT_FALSE(QFile::exists(path));
    // Where the button would be, a click is the game's as before.
    clickAt(game::kChildButton);
    EXPECT_FALSE(form.chooser().isVisible());
}

TEST_F(ChooserTest, TheChosenChildKeepsTheNextProblemsAndTheButtonWaitsDuringAProblem) {
    {
        window::RecordStore store(path);
        store.addChild({"はな", "apple"});
        store.addChild({"ゆき", "parfait"});
    }
    form.showChildButton();
    ASSERT_TRUE(form.childButton().isVisible());
    EXPECT_EQ(form.childButton().face().name, window::shown(game::kEveryoneName));

    clickAt(game::kChildButton);
    ASSERT_TRUE(form.chooser().isVisible());
    ASSERT_EQ(form.chooser().faces().size(), 3u);
    clickAt(cell(2, 2));
    EXPECT_FALSE(form.chooser().isVisible());
    EXPECT_EQ(form.chosenChild(), "ゆき");
    EXPECT_EQ(form.childButton().face().name, QStringLiteral("ゆき"));
    EXPECT_EQ(window::RecordStore(path).chosenChild(), "ゆき");

    click("Image74");
    EXPECT_FALSE(form.childButton().isVisible());
    playToTheAnswer(false);
    EXPECT_TRUE(form.childButton().isVisible());
    const std::vector<game::ProblemRow> rows = window::RecordStore(path).read().problems;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].child, "ゆき");

    // A finger opens it too; a tap beside the panel closes it and chooses nobody new.
    tapAt(game::kChildButton);
    ASSERT_TRUE(form.chooser().isVisible());
    tapAt({game::kChooserPanel.left / 2, 400, 4, 4});
    EXPECT_FALSE(form.chooser().isVisible());
    EXPECT_EQ(form.chosenChild(), "ゆき");
    // Everyone again, the first cell.
    clickAt(game::kChildButton);
    clickAt(cell(0, 2));
    EXPECT_EQ(form.chosenChild(), "");
    playToTheAnswer(false);
    EXPECT_EQ(window::RecordStore(path).read().problems.back().child, "");
}

TEST_F(ChooserTest, TheGameUnderTheChooserHearsNothing) {
    {
        window::RecordStore store(path);
        store.addChild({"はな", "apple"});
    }
    form.showChildButton();
    clickAt(game::kChildButton);
    ASSERT_TRUE(form.chooser().isVisible());
    // The easy picture lies under the chooser's panel: a click there starts no problem, nor
    // does its key.
    const int scattered = game().scatterCount;
    click("Image72");
    QTest::keyClick(handle(), Qt::Key_1);
    EXPECT_EQ(game().scatterCount, scattered);
    QTest::keyClick(handle(), Qt::Key_Escape);
    EXPECT_FALSE(form.chooser().isVisible());
    EXPECT_EQ(form.chosenChild(), "");
}

// A child who plays by keys: Tab to the button, Enter, an arrow to a child, Enter.
TEST_F(ChooserTest, TheKeysOpenTheChooserAndChooseAChild) {
    {
        window::RecordStore store(path);
        store.addChild({"はな", "apple"});
        store.addChild({"ゆき", "parfait"});
    }
    form.showChildButton();
    const game::Control& button = form.keyboard().childButton();
    for (int tab = 0; tab < 30 && form.keyboard().ring() != &button; ++tab) {
        QTest::keyClick(handle(), Qt::Key_Tab);
    }
    ASSERT_EQ(form.keyboard().ring(), &button);
    EXPECT_TRUE(form.ring().isVisible());
    EXPECT_TRUE(form.ring().sceneBoundingRect().contains(middleOf(game::kChildButton)));

    QTest::keyClick(handle(), Qt::Key_Return);
    ASSERT_TRUE(form.chooser().isVisible());
    QTest::keyClick(handle(), Qt::Key_Right);
    QTest::keyClick(handle(), Qt::Key_Right);
    // The ring shows on ゆき's cell, over the chooser.
    EXPECT_TRUE(form.ring().isVisible());
    EXPECT_GT(form.ring().zValue(), form.chooser().zValue());
    EXPECT_TRUE(form.ring().sceneBoundingRect().contains(middleOf(cell(2, 2))));
    EXPECT_FALSE(form.ring().sceneBoundingRect().contains(middleOf(cell(1, 2))));
    QTest::keyClick(handle(), Qt::Key_Return);
    EXPECT_FALSE(form.chooser().isVisible());
    EXPECT_EQ(form.chosenChild(), "ゆき");
    EXPECT_EQ(form.keyboard().ring(), &button);

    playToTheAnswer(false);
    const std::vector<game::ProblemRow> rows = window::RecordStore(path).read().problems;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].child, "ゆき");
}

// One switch scanning by itself, a mouse button: the ring steps onto the button, the switch opens
// the chooser, the ring steps through the cells, and the switch chooses, wherever the press falls.
TEST_F(ChooserTest, OneSwitchOpensTheChooserAndChoosesTheCellWithTheRing) {
    {
        window::RecordStore store(path);
        store.addChild({"はな", "apple"});
        store.addChild({"ゆき", "parfait"});
    }
    double now = 0;
    form.setInputClock([&now] { return now; });
    game::Settings settings;
    settings.scan = game::Scanning::Auto;
    game().setSettings(settings);
    form.showChildButton();
    const auto waitFor = [&](const auto& reached) {
        for (int tick = 0; tick < 2000 && !reached(); ++tick) {
            now += game::Keyboard::kTickEveryMs;
            form.keyboardTick();
        }
        return reached();
    };
    const QPointF aside(20, 700);
    ASSERT_TRUE(waitFor([&] { return form.keyboard().ring() == &form.keyboard().childButton(); }));
    QTest::mouseClick(handle(), Qt::RightButton, {}, at(aside));
    ASSERT_TRUE(form.chooser().isVisible());
    ASSERT_TRUE(waitFor([&] { return form.keyboard().ringCell() == 2; }));
    QTest::mouseClick(handle(), Qt::LeftButton, {}, at(aside));
    EXPECT_FALSE(form.chooser().isVisible());
    EXPECT_EQ(form.chosenChild(), "ゆき");
}

}  // namespace
