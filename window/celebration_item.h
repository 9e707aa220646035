// SPDX-License-Identifier: GPL-3.0-or-later
// The celebration on the screen: one item over the fruit and under the equation row that draws the
// stars where the game's choreography puts them, frame after frame, then hides; and by the same
// clock the glow that joins the answer to the plates (game/sharing.h). It takes no mouse, so the
// fruit left over still drag through it, and it moves no control of the game.
#pragma once

#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>
#include <functional>
#include <vector>

#include "celebration.h"
#include "sharing.h"

namespace window {

class CelebrationItem final : public QGraphicsItem {
public:
    // What lights with one number of the answer, where it stands now: its digit (empty while the
    // row hides it) and what it counts, a plate or a fruit, each glowing round its oval.
    struct Lit {
        QRectF digit;
        std::vector<QRectF> counted;
    };
    // The quotient's part, then the remainder's.
    struct AnswerParts {
        Lit quotient;
        Lit remainder;
    };

    // `pictureOf` gives a star's picture at the window's pixel ratio.
    explicit CelebrationItem(std::function<QPixmap(game::SparkPicture)> pictureOf);

    // `remainder`: fruit are left over, and light after the plates. `parts` says where each part
    // stands at each frame: a fruit left over may be dragged while it glows.
    void start(const game::Celebration& celebration, bool remainder = false,
               std::function<AnswerParts()> parts = {});
    // With less motion asked for: the celebration that starts next is a calm glow round these
    // plates instead of stars; empty for the stars.
    void setCalmPlates(std::vector<game::Rect> plates) { m_calmPlates = std::move(plates); }
    const std::vector<game::CalmGlow>& calmGlow() const { return m_calm; }
    void stop();
    bool playing() const { return isVisible(); }
    // The milliseconds the celebration is timed by; a test sets a clock of its own.
    void setClock(std::function<double()> clock) { m_now = std::move(clock); }
    // How strongly each part glows now.
    game::AnswerLighting lighting() const { return m_lighting; }

    QRectF boundingRect() const override;
    // Nothing to hit: a press goes to whatever lies beneath.
    QPainterPath shape() const override { return {}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void advance();
    QRectF extentOf(const std::vector<game::Spark>& sparks) const;
    QRectF glowExtent() const;
    void paintGlow(QPainter* painter, const Lit& lit, double strength) const;
    void paintCalmGlow(QPainter* painter) const;

    std::function<QPixmap(game::SparkPicture)> m_pictureOf;
    QPixmap m_star;
    QPixmap m_sparkle;
    game::Celebration m_celebration;
    std::vector<game::Spark> m_sparks;
    QRectF m_drawn;  // the scene area the stars and the glow covered in the last frame
    QElapsedTimer m_clock;
    std::function<double()> m_now;
    double m_startedAt = 0;
    bool m_remainder = false;
    std::function<AnswerParts()> m_partsNow;
    AnswerParts m_parts;
    game::AnswerLighting m_lighting;
    QTimer m_frames;
    std::vector<game::Rect> m_calmPlates;
    std::vector<game::CalmGlow> m_calm;
};

}  // namespace window
