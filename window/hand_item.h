// SPDX-License-Identifier: GPL-3.0-or-later
// How to play, on the screen: the hand that takes a picture of one fruit onto the open plate,
// where the rules' hand hint (game/hand_hint.h) says, frame after frame. It only shows: a press
// goes through it to whatever lies beneath.
#pragma once

#include <QGraphicsItem>
#include <QPainterPath>
#include <QPixmap>
#include <optional>

#include "hand_hint.h"
#include "look.h"

namespace window {

class HandItem final : public QGraphicsItem {
public:
    // How much lower the hand is drawn while it holds the fruit down.
    static constexpr double kPressedLower = game::kLook.handPressedLower;

    HandItem();

    // Draws `frame` with `fruit`, the carried fruit's picture, and `hand`, the hand's; nothing
    // for no frame.
    void show(const std::optional<game::HandFrame>& frame, const QPixmap& fruit,
              const QPixmap& hand);
    const std::optional<game::HandFrame>& frame() const { return m_frame; }
    // Where the hand's picture stands, in scene pixels; empty while none shows.
    QRectF handArea() const;

    QRectF boundingRect() const override;
    // Nothing to hit.
    QPainterPath shape() const override { return {}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF fruitArea() const;

    std::optional<game::HandFrame> m_frame;
    QPixmap m_fruit;
    QPixmap m_hand;
};

}  // namespace window
