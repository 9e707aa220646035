// SPDX-License-Identifier: GPL-3.0-or-later
#include "celebration_item.h"

#include <QPainter>

#include "plate_layout.h"

namespace window {

CelebrationItem::CelebrationItem(std::function<QPixmap(game::SparkPicture)> pictureOf)
    : m_pictureOf(std::move(pictureOf)) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    QGraphicsItem::setVisible(false);
    // About one frame of a 60 Hz screen; each frame shows where the stars are by the clock, so a
    // late frame never slows the burst down.
    m_frames.setTimerType(Qt::PreciseTimer);
    m_frames.setInterval(16);
    QObject::connect(&m_frames, &QTimer::timeout, [this] { advance(); });
}

QRectF CelebrationItem::boundingRect() const {
    return QRectF(0, 0, game::kClientWidth, game::kClientHeight);
}

void CelebrationItem::start(const game::Celebration& celebration) {
    if (m_star.isNull()) {
        m_star = m_pictureOf(game::SparkPicture::Star);
        m_sparkle = m_pictureOf(game::SparkPicture::Dot);
    }
    m_celebration = celebration;
    m_clock.start();
    QGraphicsItem::setVisible(true);
    m_frames.start();
    advance();
}

void CelebrationItem::stop() {
    m_frames.stop();
    m_sparks.clear();
    if (!m_drawn.isEmpty()) update(m_drawn);
    m_drawn = QRectF();
    QGraphicsItem::setVisible(false);
}

void CelebrationItem::advance() {
    const qint64 ms = m_clock.elapsed();
    if (ms >= game::Celebration::kDurationMs) {
        stop();
        return;
    }
    m_celebration.sparksAt(static_cast<int>(ms), m_sparks);
    // Only where the stars were and are now is drawn again, not the whole window.
    const QRectF now = extentOf(m_sparks);
    update(m_drawn.united(now));
    m_drawn = now;
}

QRectF CelebrationItem::extentOf(const std::vector<game::Spark>& sparks) const {
    QRectF extent;
    for (const game::Spark& spark : sparks) {
        const QPixmap& picture = spark.picture == game::SparkPicture::Star ? m_star : m_sparkle;
        // A turned picture reaches out to its diagonal.
        const qreal reach = picture.deviceIndependentSize().width() * spark.scale * 0.75 + 2;
        extent |= QRectF(spark.x - reach, spark.y - reach, 2 * reach, 2 * reach);
    }
    return extent;
}

void CelebrationItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_sparks.empty()) return;
    painter->save();
    constexpr game::Rect kRow = game::Celebration::kAnswerRowClip;
    painter->setClipRegion(QRegion(boundingRect().toRect())
                               .subtracted(QRect(kRow.left, kRow.top, kRow.width, kRow.height)));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const game::Spark& spark : m_sparks) {
        const QPixmap& picture = spark.picture == game::SparkPicture::Star ? m_star : m_sparkle;
        const QSizeF size = picture.deviceIndependentSize();
        painter->save();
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
