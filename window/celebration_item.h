// SPDX-License-Identifier: GPL-3.0-or-later
// The celebration on the screen: one item over the fruit and under the equation row that draws the
// stars where the game's choreography puts them, frame after frame, then hides. It takes no mouse,
// so the fruit left over still drag through it, and it moves no control of the game.
#pragma once

#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>
#include <functional>
#include <vector>

#include "celebration.h"

namespace window {

class CelebrationItem final : public QGraphicsItem {
public:
    // `pictureOf` gives a star's picture at the window's pixel ratio.
    explicit CelebrationItem(std::function<QPixmap(game::SparkPicture)> pictureOf);

    void start(const game::Celebration& celebration);
    void stop();
    bool playing() const { return isVisible(); }

    QRectF boundingRect() const override;
    // Nothing to hit: a press goes to whatever lies beneath.
    QPainterPath shape() const override { return {}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void advance();
    QRectF extentOf(const std::vector<game::Spark>& sparks) const;

    std::function<QPixmap(game::SparkPicture)> m_pictureOf;
    QPixmap m_star;
    QPixmap m_sparkle;
    game::Celebration m_celebration;
    std::vector<game::Spark> m_sparks;
    QRectF m_drawn;  // the scene area the stars covered in the last frame
    QElapsedTimer m_clock;
    QTimer m_frames;
};

}  // namespace window
