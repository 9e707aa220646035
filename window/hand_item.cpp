// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_item.h"

#include <QPainter>

#include "plate_layout.h"

namespace window {

// Starts hidden; show() makes it visible with the first frame.
HandItem::HandItem() {
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    QGraphicsItem::setVisible(false);
}

void HandItem::show(const std::optional<game::HandFrame>& frame, const QPixmap& fruit,
                    const QPixmap& hand) {
    // An unchanged frame costs no repaint. New pictures are therefore taken up only together with
    // a new frame or a change of visibility.
    if (frame == m_frame && isVisible() == frame.has_value()) return;
    // Must come before m_frame changes: boundingRect() is worked out from it, and the scene needs
    // the old area to clear it.
    prepareGeometryChange();
    m_frame = frame;
    m_fruit = fruit;
    m_hand = hand;
    QGraphicsItem::setVisible(frame.has_value());
    update();
}

QRectF HandItem::fruitArea() const {
    if (!m_frame) return {};
    return QRectF(m_frame->fruitLeft, m_frame->fruitTop, game::kFruitSize, game::kFruitSize);
}

QRectF HandItem::handArea() const {
    if (!m_frame) return {};
    using Hint = game::HandHint;
    // The fingertip on the frame's point, a little lower while it presses.
    const double lower = m_frame->pressing ? kPressedLower : 0;
    // Subtracting the tip's place inside the picture puts the fingertip, not the picture's corner,
    // on handX and handY.
    return QRectF(m_frame->handX - Hint::kTipX, m_frame->handY - Hint::kTipY + lower,
                  Hint::kHandWidth, Hint::kHandHeight);
}

QRectF HandItem::boundingRect() const { return fruitArea().united(handArea()); }

void HandItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!m_frame) return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setOpacity(m_frame->opacity);
    // The fruit goes first, so the hand lies over it. A picture that is null is left out.
    if (!m_fruit.isNull()) painter->drawPixmap(fruitArea(), m_fruit, m_fruit.rect());
    if (!m_hand.isNull()) painter->drawPixmap(handArea(), m_hand, m_hand.rect());
    painter->restore();
}

}  // namespace window
