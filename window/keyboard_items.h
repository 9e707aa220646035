// SPDX-License-Identifier: GPL-3.0-or-later
// What the keyboard shows in the scene: the focus ring around the control the keyboard is on, and
// the fruit in the keyboard's hand, drawn lifted over everything. The game's keyboard rules say
// where both are; these only draw them.
#pragma once

#include <QGraphicsItem>
#include <QPixmap>

namespace window {

// A thick rounded ring, bright on the dark blue, a few pixels outside the control's rectangle.
class RingItem final : public QGraphicsItem {
public:
    RingItem();
    // Around `area`, in scene pixels; `tight`: close and thinner, where controls stand close.
    void around(const QRectF& area, bool tight);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    static constexpr qreal kGap = 5;    // between the control and the ring's inner edge
    static constexpr qreal kWidth = 6;  // the ring's thickness

private:
    struct Size {
        qreal gap;
        qreal width;
    };
    Size size() const;

    QRectF m_area;
    bool m_tight = false;
};

// The lifted fruit: its picture a little larger than it lies, raised off a soft shadow.
class LiftItem final : public QGraphicsItem {
public:
    LiftItem();
    // The fruit's picture with its corner at (left, top) and its size as it lies.
    void lift(const QPixmap& picture, const QRectF& area);
    // Where the picture is drawn, larger than the fruit's own rectangle: the ring goes round it.
    QRectF drawnArea() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    static constexpr qreal kScale = 1.15;
    static constexpr qreal kRise = 8;  // how far above its shadow the fruit floats

private:
    QPixmap m_picture;
    QRectF m_area;
};

}  // namespace window
