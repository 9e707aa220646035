// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the game in the real window on the offscreen platform, with mouse and touch events that
// enter through the window, so that its event handling, Qt's touch handling and the game's pointer
// rules decide which picture gets them. Positions are given in scene pixels and mapped through the
// view, so the same calls play the game at any window size and scale.
#pragma once

#include <gtest/gtest.h>

#include <QPointingDevice>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <optional>

#include "form1.h"

class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QWindow* handle() { return form.windowHandle(); }
    QPoint at(QPointF scenePoint) {
        return form.viewport()->mapTo(&form, form.viewPointOf(scenePoint));
    }
    QPointF middleOf(const char* name) {
        const window::ControlItem* item = form.item(name);
        return QPointF(item->left() + item->width() / 2, item->top() + item->height() / 2);
    }

    void click(const char* name) {
        QTest::mouseClick(handle(), Qt::LeftButton, {}, at(middleOf(name)));
    }

    // Presses the fruit at its middle, moves along a few points to `to` (a scene point for the
    // pointer) and lets go.
    void drag(int fruit, QPointF to, Qt::MouseButton button = Qt::LeftButton) {
        const QPointF from = visiblePointOf(fruit);
        QTest::mousePress(handle(), button, {}, at(from));
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(handle(), at(from + (to - from) * step / 4));
        }
        QTest::mouseRelease(handle(), button, {}, at(to));
    }

    // The same with a finger on a touch screen.
    void tap(const char* name) {
        QTest::touchEvent(handle(), touchScreen()).press(0, at(middleOf(name)));
        QTest::touchEvent(handle(), touchScreen()).release(0, at(middleOf(name)));
    }
    void touchDrag(int fruit, QPointF to) {
        const QPointF from = visiblePointOf(fruit);
        QTest::touchEvent(handle(), touchScreen()).press(0, at(from));
        for (int step = 1; step <= 4; ++step) {
            QTest::touchEvent(handle(), touchScreen()).move(0, at(from + (to - from) * step / 4));
        }
        QTest::touchEvent(handle(), touchScreen()).release(0, at(to));
    }
    static QPointingDevice* touchScreen() {
        // Qt keeps every device it is told of for the life of the program: one is enough.
        static QPointingDevice* const device = QTest::createTouchDevice();
        return device;
    }

    // A point where the fruit lies on top, so that the press reaches it and not a fruit over it.
    QPoint visiblePointOf(int fruit) {
        if (const std::optional<QPoint> point = uncoveredPointOf(fruit)) return *point;
        ADD_FAILURE() << "fruit " << fruit << " is covered";
        const window::ControlItem* item = form.item("Image" + std::to_string(fruit));
        return QPoint(item->left() + 40, item->top() + 40);
    }
    std::optional<QPoint> uncoveredPointOf(int fruit) {
        const window::ControlItem* item = form.item("Image" + std::to_string(fruit));
        for (int y = 40; y < 120; y += 8) {
            for (int x = 40; x < 120; x += 8) {
                const QPoint point(item->left() + x % 80, item->top() + y % 80);
                if (form.scene().itemAt(point, QTransform()) == item) return point;
            }
        }
        return std::nullopt;
    }

    // A free fruit of the problem that drag() takes to `to` past no place of the open plate
    // within the judge's reach, so that it is let go where the test says. Where the scatter put
    // each fruit is up to the draws; a test of the edge must not depend on it.
    int fruitClearOfPlacesOnTheWayTo(QPointF to) {
        const game::Game& g = game();
        // A few pixels more than the reach, for view and scene pixels that do not line up.
        constexpr int kMargin = 4;
        for (int n = 1; n <= g.kosuu; ++n) {
            const std::optional<QPoint> from = uncoveredPointOf(n);
            if (g.BerryState[n].Locked != 0 || !from) continue;
            bool clear = true;
            for (int step = 1; step <= 4 && clear; ++step) {
                // The judge measures from the fruit's corner, which the pointer drags along at
                // the anchor.
                const QPointF pointer = QPointF(*from) + (to - QPointF(*from)) * step / 4;
                const int x = int(pointer.x()) - game::Game::kDragAnchor;
                const int y = int(pointer.y()) - game::Game::kDragAnchor;
                for (int k = 1; k <= g.Divisor; ++k) {
                    const game::SlotRecord& slot = g.PlateSlots[g.CurrentPlate][k];
                    if (std::abs(x - slot.X) + std::abs(y - slot.Y) <
                        game::Game::kReach + kMargin) {
                        clear = false;
                    }
                }
            }
            if (clear) return n;
        }
        ADD_FAILURE() << "every free fruit passes a place on its way to " << to.x() << ", "
                      << to.y();
        return 1;
    }

    // Drags `fruit` so that its corner lands on the first free place of the open plate.
    void dragOntoOpenPlate(int fruit) {
        const game::Game& g = game();
        for (int k = 1; k <= g.Divisor; ++k) {
            const game::SlotRecord& slot = g.PlateSlots[g.CurrentPlate][k];
            if (slot.Occupied == 0) {
                drag(fruit, QPoint(slot.X + 45, slot.Y - 40 + 45));
                return;
            }
        }
    }

    game::Game& game() { return form.game(); }
    bool showsLabel(const char* name) { return form.item(name)->isVisible(); }
    std::string caption(const char* name) { return form.item(name)->caption(); }

    game::ClockRandom random{[] { return 20101205u; }};
    window::Form1 form{random};
};
