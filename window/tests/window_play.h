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
        const window::ControlItem* item = form.item("Image" + std::to_string(fruit));
        for (int y = 40; y < 120; y += 8) {
            for (int x = 40; x < 120; x += 8) {
                const QPoint point(item->left() + x % 80, item->top() + y % 80);
                if (form.scene().itemAt(point, QTransform()) == item) return point;
            }
        }
        ADD_FAILURE() << "fruit " << fruit << " is covered";
        return QPoint(item->left() + 40, item->top() + 40);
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
