// SPDX-License-Identifier: GPL-3.0-or-later
// What the keyboard shows in the scene: the focus ring around the control the keyboard is on, and
// the fruit in the keyboard's hand, drawn lifted over everything. The game's keyboard rules say
// where both are, and its look table (game/look.h) how they look; these only draw them.
#pragma once

#include <QGraphicsItem>
#include <QPixmap>

#include "grown_ups_door.h"
#include "look.h"

namespace window {

// A thick rounded ring, bright on the dark blue, a few pixels outside the control's rectangle.
class RingItem final : public QGraphicsItem {
public:
    RingItem();
    // Around `area`, in scene pixels; `tight`: close and thinner, where controls stand close.
    void around(const game::RectF& area, bool tight);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    game::RingDrawing m_drawing;
};

// The lifted fruit: its picture a little larger than it lies, raised off a soft shadow.
class LiftItem final : public QGraphicsItem {
public:
    LiftItem();
    // The fruit's picture, to stand where it would lie at `lying`.
    void lift(const QPixmap& picture, const game::RectF& lying);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPixmap m_picture;
    game::RectF m_lying;
};

// The counting ring of a hold on the version line: an arc that fills clockwise from the top as
// the hold goes on, over a faint full circle, where the door says.
class HoldRingItem final : public QGraphicsItem {
public:
    HoldRingItem();
    void show(const game::GrownUpsDoor::Ring& ring, double progress);
    double progress() const { return m_progress; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    game::GrownUpsDoor::Ring m_ring;
    double m_progress = 0;
};

}  // namespace window
