// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard_items.h"

#include <QPainter>
#include <QPainterPath>

namespace window {

namespace {

// Gold with a white inner line: it stands out on the midnight blue, on the green, yellow and pink
// faces, and on every fruit.
const QColor kRingColour(255, 200, 0);
const QColor kRingInner(255, 255, 255);

}  // namespace

RingItem::RingItem() {
    setAcceptedMouseButtons(Qt::NoButton);
    setVisible(false);
}

void RingItem::around(const QRectF& area, bool tight) {
    if (area == m_area && tight == m_tight && isVisible()) return;
    prepareGeometryChange();
    m_area = area;
    m_tight = tight;
    setVisible(true);
    update();
}

RingItem::Size RingItem::size() const {
    if (m_tight) return {0, 3.5};
    return {kGap, kWidth};
}

QRectF RingItem::boundingRect() const {
    const qreal out = kGap + kWidth + 2;
    return m_area.adjusted(-out, -out, out, out);
}

void RingItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const auto [gap, width] = size();
    const qreal middle = gap + width / 2;
    const QRectF ring = m_area.adjusted(-middle, -middle, middle, middle);
    const qreal radius = width + 4;
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(kRingColour, width));
    painter->drawRoundedRect(ring, radius, radius);
    // A thin white line inside keeps the ring clear on the yellow face and the gold icons.
    const qreal inner = gap + 0.75;
    painter->setPen(QPen(kRingInner, 1.5));
    painter->drawRoundedRect(m_area.adjusted(-inner, -inner, inner, inner), radius - 3, radius - 3);
    painter->restore();
}

// ---------------------------------------------------------------------------------------------

LiftItem::LiftItem() {
    setAcceptedMouseButtons(Qt::NoButton);
    setVisible(false);
}

void LiftItem::lift(const QPixmap& picture, const QRectF& area) {
    prepareGeometryChange();
    m_picture = picture;
    m_area = area;
    setVisible(true);
    update();
}

QRectF LiftItem::drawnArea() const {
    const QSizeF size = m_area.size() * kScale;
    QRectF drawn(QPointF(0, 0), size);
    drawn.moveCenter(m_area.center() - QPointF(0, kRise));
    return drawn;
}

QRectF LiftItem::boundingRect() const { return drawnArea().united(m_area.adjusted(-4, 0, 4, 8)); }

void LiftItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The shadow lies where the fruit will stand, under its lower half.
    QRadialGradient shade(m_area.center() + QPointF(0, m_area.height() * 0.3),
                          m_area.width() * 0.5);
    shade.setColorAt(0, QColor(0, 0, 0, 130));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(shade);
    painter->drawEllipse(
        QRectF(m_area.left(), m_area.center().y(), m_area.width(), m_area.height() * 0.6));
    if (!m_picture.isNull()) painter->drawPixmap(drawnArea(), m_picture, m_picture.rect());
    painter->restore();
}

}  // namespace window
