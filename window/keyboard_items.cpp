// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard_items.h"

#include <QPainter>

namespace window {

namespace {

QRectF rect(const game::RectF& r) { return QRectF(r.left, r.top, r.width, r.height); }

QColor qColour(game::Colour c) { return QColor(c.red, c.green, c.blue); }

}  // namespace

// Hidden until `around` gives it a drawing. Accepting no mouse button lets presses fall through to
// the control under the ring.
RingItem::RingItem() {
    setAcceptedMouseButtons(Qt::NoButton);
    setVisible(false);
}

// Returns early when the new lines equal the ones on show, so calling it again for an unmoved
// control costs no repaint. A hidden ring goes on even with equal lines, since it still has to be
// made visible.
void RingItem::around(const game::RectF& area, bool tight) {
    const game::RingDrawing drawing = game::ringAround(area, tight);
    if (drawing.lines == m_drawing.lines && isVisible()) return;
    // Must come before `m_drawing` changes: `boundingRect` reads it, and the scene has to learn of
    // the change while the old bounds still hold.
    prepareGeometryChange();
    m_drawing = drawing;
    setVisible(true);
    update();
}

QRectF RingItem::boundingRect() const { return rect(m_drawing.bounds); }

// The lines are stroked in list order, a later one over an earlier one, each pen centred on its
// rectangle's edge.
void RingItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    for (const game::RingLine& line : m_drawing.lines) {
        painter->setPen(QPen(qColour(line.colour), line.width));
        painter->drawRoundedRect(rect(line.rect), line.radius, line.radius);
    }
    painter->restore();
}

// ---------------------------------------------------------------------------------------------

LiftItem::LiftItem() {
    setAcceptedMouseButtons(Qt::NoButton);
    setVisible(false);
}

// Picture and place change together, after the scene is told, because the bounds and the painting
// are both worked out from `m_lying`.
void LiftItem::lift(const QPixmap& picture, const game::RectF& lying) {
    prepareGeometryChange();
    m_picture = picture;
    m_lying = lying;
    setVisible(true);
    update();
}

// Covers the raised picture and its shadow together, from the same calls `paint` uses; a change to
// one must be made in the other.
QRectF LiftItem::boundingRect() const {
    return rect(game::liftedArea(m_lying)).united(rect(game::liftShadow(m_lying).ellipse.grown(1)));
}

void LiftItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const game::LiftShadow shadow = game::liftShadow(m_lying);
    // Black at the shadow's own alpha in the centre, fading to clear at `radius`. It is drawn
    // first so that the picture lies over it.
    QRadialGradient shade(QPointF(shadow.x, shadow.y), shadow.radius);
    shade.setColorAt(0, QColor(0, 0, 0, shadow.alpha));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(shade);
    painter->drawEllipse(rect(shadow.ellipse));
    // Without a picture the shadow is still drawn. The source rectangle is in the pixmap's own
    // pixels, so a high-density one is fitted whole into the area.
    if (!m_picture.isNull()) {
        painter->drawPixmap(rect(game::liftedArea(m_lying)), m_picture, m_picture.rect());
    }
    painter->restore();
}

// ---------------------------------------------------------------------------------------------

HoldRingItem::HoldRingItem() {
    setAcceptedMouseButtons(Qt::NoButton);
    setVisible(false);
}

// `progress` is the fraction of the full turn, kept as given without clamping.
void HoldRingItem::show(const game::GrownUpsDoor::Ring& ring, double progress) {
    prepareGeometryChange();
    m_ring = ring;
    m_progress = progress;
    setVisible(true);
    update();
}

// The stroke reaches half a line width past the radius, and the bounds allow a whole one: with
// radius 20 and width 4 it ends at 22, the bounds at 24.
QRectF HoldRingItem::boundingRect() const {
    const double outer = m_ring.radius + m_ring.lineWidth;
    return QRectF(m_ring.x - outer, m_ring.y - outer, 2 * outer, 2 * outer);
}

void HoldRingItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    const QRectF circle(m_ring.x - m_ring.radius, m_ring.y - m_ring.radius, 2 * m_ring.radius,
                        2 * m_ring.radius);
    // The ring's own colours: the hold is the keyboard's ring's kin.
    QColor track = qColour(game::kLook.ringInner);
    track.setAlpha(90);
    painter->setPen(QPen(track, m_ring.lineWidth));
    painter->drawEllipse(circle);
    QPen arc(qColour(game::kLook.ringColour), m_ring.lineWidth);
    arc.setCapStyle(Qt::RoundCap);
    painter->setPen(arc);
    // Qt counts sixteenths of a degree, anticlockwise from three o'clock.
    painter->drawArc(circle, 90 * 16, -static_cast<int>(m_progress * 360 * 16));
    painter->restore();
}

}  // namespace window
