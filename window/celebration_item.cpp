// SPDX-License-Identifier: GPL-3.0-or-later
#include "celebration_item.h"

#include <QPainter>
#include <cmath>

#include "look.h"
#include "pictures.h"
#include "plate_layout.h"

namespace window {

// Plays a timed celebration: start() stores the choreography and the start time, and a 16 ms timer
// then drives advance(). From the time elapsed, advance() works out the stars or the calm glow and
// the answer's lighting, and asks for a repaint of the area they cover. paint() only draws what
// advance() stored, so both must agree on how far each shape reaches. setCalmPlates() has to come
// before start(), which computes the first frame at once. stop() empties the stored frame and
// hides the item, when the time is up or when the owner calls it.
CelebrationItem::CelebrationItem(std::function<QPixmap(game::SparkPicture)> pictureOf)
    : m_pictureOf(std::move(pictureOf)) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    // Visibility is also the state: playing() reads it, and only start() and stop() change it
    // after this.
    QGraphicsItem::setVisible(false);
    m_clock.start();
    // Milliseconds with their fraction: 2,500,000 ns become 2.5.
    m_now = [this] { return m_clock.nsecsElapsed() / 1e6; };
    // About one frame of a 60 Hz screen; each frame shows where the stars are by the clock, so a
    // late frame never slows the burst down.
    m_frames.setTimerType(Qt::PreciseTimer);
    m_frames.setInterval(16);
    // The item is no QObject, so the connection has no receiver to watch. The timer is a member
    // and dies with the item, so the captured pointer cannot outlive it.
    QObject::connect(&m_frames, &QTimer::timeout, [this] { advance(); });
}

QRectF CelebrationItem::boundingRect() const {
    return QRectF(0, 0, game::kClientWidth, game::kClientHeight);
}

void CelebrationItem::start(const game::Celebration& celebration, bool remainder,
                            std::function<AnswerParts()> parts) {
    // Both pictures are fetched at the first start and kept; the star alone tells whether that has
    // happened.
    if (m_star.isNull()) {
        m_star = m_pictureOf(game::SparkPicture::Star);
        m_sparkle = m_pictureOf(game::SparkPicture::Dot);
    }
    m_celebration = celebration;
    m_remainder = remainder;
    m_partsNow = std::move(parts);
    // Read from the same m_now that advance() subtracts it from, so setClock() belongs before a
    // start, not during one.
    m_startedAt = m_now();
    QGraphicsItem::setVisible(true);
    m_frames.start();
    // The first frame is due now, not 16 ms from now. On a restart m_drawn still holds the old
    // burst's area, so that is wiped too.
    advance();
}

void CelebrationItem::stop() {
    m_frames.stop();
    m_sparks.clear();
    m_calm.clear();
    m_lighting = {};
    m_parts = {};
    // Before m_drawn is reset, since it says what to wipe. A null rectangle would ask update() for
    // the whole item, hence the check.
    if (!m_drawn.isEmpty()) update(m_drawn);
    m_drawn = QRectF();
    QGraphicsItem::setVisible(false);
}

void CelebrationItem::advance() {
    const double ms = m_now() - m_startedAt;
    if (ms >= game::Celebration::kDurationMs) {
        stop();
        return;
    }
    if (m_calmPlates.empty()) {
        m_celebration.sparksAt(static_cast<int>(ms), m_sparks);
    } else {
        // paint() draws whichever list is filled, so stars left from an earlier burst must go
        // before the calm glow shows.
        m_sparks.clear();
        game::Celebration::calmGlowAt(static_cast<int>(ms), m_calmPlates, m_calm);
    }
    m_lighting = game::lightingAt(static_cast<int>(ms), m_remainder);
    m_parts = m_partsNow && (m_lighting.quotient > 0 || m_lighting.remainder > 0) ? m_partsNow()
                                                                                  : AnswerParts{};
    // Only where the stars and the glow were and are now is drawn again, not the whole window.
    const QRectF now = extentOf(m_sparks) | glowExtent();
    // The old area is needed to wipe the last frame, the new one to draw this one. m_drawn then
    // takes the new area alone, or the repainted area would grow with each frame.
    update(m_drawn.united(now));
    m_drawn = now;
}

QRectF CelebrationItem::extentOf(const std::vector<game::Spark>& sparks) const {
    // A null rectangle adds nothing to a union, so no sparks give a null extent.
    QRectF extent;
    for (const game::Spark& spark : sparks) {
        const QPixmap& picture = spark.picture == game::SparkPicture::Star ? m_star : m_sparkle;
        // A turned picture reaches out to its diagonal.
        const qreal reach = picture.deviceIndependentSize().width() * spark.scale * 0.75 + 2;
        // Half the diagonal of a square is about 0.71 of its side; 0.75 and two pixels more cover
        // it. A picture 20 wide at scale 1 reaches 17, where its corner needs 14.2.
        extent |= QRectF(spark.x - reach, spark.y - reach, 2 * reach, 2 * reach);
    }
    return extent;
}

namespace {

// The oval a counted thing glows round: a plate's rim, a fruit's body.
QRectF ovalOf(const QRectF& counted) {
    const game::RectF oval =
        game::glowOval({counted.left(), counted.top(), counted.width(), counted.height()});
    return {oval.left, oval.top, oval.width, oval.height};
}

// Shared by glowExtent() and paintGlow(), so the repainted area follows the ring when the gap
// changes.
constexpr double kDigitGap = game::kLook.glowDigitGap;

}  // namespace

QRectF CelebrationItem::glowExtent() const {
    QRectF extent;
    const game::CalmGlowLook& calm = game::kCalmGlowLook;
    // The widest stroke of paintCalmGlow() is lineWidth + 2 * blur, half of it outside the ring. A
    // line of 4 with a blur of 10 reaches 12, and 2 more are spare.
    const double calmReach = calm.lineWidth / 2 + calm.blur + 2;
    for (const game::CalmGlow& glow : m_calm) {
        extent |= QRectF(glow.around.left, glow.around.top, glow.around.width, glow.around.height)
                      .adjusted(-calmReach, -calmReach, calmReach, calmReach);
    }
    const double reach = game::kLook.glowWidth / 2 + kDigitGap + 2;
    for (const Lit* lit : {&m_parts.quotient, &m_parts.remainder}) {
        if (!lit->digit.isEmpty()) extent |= lit->digit.adjusted(-reach, -reach, reach, reach);
        for (const QRectF& counted : lit->counted) {
            extent |= ovalOf(counted).adjusted(-reach, -reach, reach, reach);
        }
    }
    return extent;
}

void CelebrationItem::paintGlow(QPainter* painter, const Lit& lit, double strength) const {
    if (strength <= 0) return;
    const game::Look& look = game::kLook;
    painter->setBrush(Qt::NoBrush);
    for (int k = 0; k < look.glowStrokes; ++k) {
        const game::GlowStroke stroke = game::glowStroke(k, strength);
        QColor glow = colour(look.glow);
        glow.setAlphaF(static_cast<float>(stroke.opacity));
        painter->setPen(QPen(glow, stroke.width));
        if (!lit.digit.isEmpty()) {
            const QRectF ring = lit.digit.adjusted(-kDigitGap, -kDigitGap, kDigitGap, kDigitGap);
            painter->drawRoundedRect(ring, look.softBackingRadius, look.softBackingRadius);
        }
        for (const QRectF& counted : lit.counted) painter->drawEllipse(ovalOf(counted));
    }
}

void CelebrationItem::paintCalmGlow(QPainter* painter) const {
    const game::CalmGlowLook& look = game::kCalmGlowLook;
    painter->setBrush(Qt::NoBrush);
    // The light spreads from the line in wider, fainter strokes: a soft edge without a blur pass.
    constexpr int kStrokes = 4;
    for (const game::CalmGlow& glow : m_calm) {
        const QRectF ring(glow.around.left, glow.around.top, glow.around.width, glow.around.height);
        // Widest and faintest first, so the bright line ends on top. At strength 0.8 the opacities
        // run 0.1, 0.2, 0.4, 0.8, and the last stroke has the bare line width.
        for (int k = kStrokes - 1; k >= 0; --k) {
            QColor colour(look.red, look.green, look.blue);
            colour.setAlphaF(static_cast<float>(glow.strength / (1 << k)));
            const double width = look.lineWidth + 2 * look.blur * k / (kStrokes - 1);
            painter->setPen(QPen(colour, width));
            painter->drawRoundedRect(ring, look.radius, look.radius);
        }
    }
}

void CelebrationItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!m_calm.empty()) {
        // The view runs with DontSavePainterState, so each part puts the painter back itself.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        paintCalmGlow(painter);
        painter->restore();
    }
    // The glow first, under the stars and not cut: the digits it rings are in the answer row.
    if (m_lighting.quotient > 0 || m_lighting.remainder > 0) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        paintGlow(painter, m_parts.quotient, m_lighting.quotient);
        paintGlow(painter, m_parts.remainder, m_lighting.remainder);
        painter->restore();
    }
    if (m_sparks.empty()) return;
    painter->save();
    constexpr game::Rect kRow = game::Celebration::kAnswerRowClip;
    // Stars that cross the answer row are cut at its edge.
    painter->setClipRegion(QRegion(boundingRect().toRect())
                               .subtracted(QRect(kRow.left, kRow.top, kRow.width, kRow.height)));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const game::Spark& spark : m_sparks) {
        const QPixmap& picture = spark.picture == game::SparkPicture::Star ? m_star : m_sparkle;
        const QSizeF size = picture.deviceIndependentSize();
        painter->save();
        // The picture is drawn centred on the origin, so it turns and scales about its own middle.
        // Rotating before the move would swing it round the scene's corner instead.
        painter->translate(spark.x, spark.y);
        painter->rotate(spark.angle);
        painter->scale(spark.scale, spark.scale);
        painter->setOpacity(spark.opacity);
        painter->drawPixmap(QPointF(-size.width() / 2, -size.height() / 2), picture);
        painter->restore();
    }
    painter->restore();
}

}  // namespace window
