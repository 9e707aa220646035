#include "items.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <cmath>

namespace window {

ControlItem::ControlItem(Stacking& stacking, int width, int height)
    : m_width(width), m_height(height), m_stacking(stacking) {
    setZValue(++m_stacking.top);
}

void ControlItem::setSize(int width, int height) {
    if (width == m_width && height == m_height) return;
    prepareGeometryChange();
    m_width = width;
    m_height = height;
}

void ControlItem::bringToFront() {
    // The judge raises the dragged fruit on every move; an item already on top stays as it is.
    if (zValue() != m_stacking.top) setZValue(++m_stacking.top);
}

// ---------------------------------------------------------------------------------------------

PictureItem::PictureItem(Stacking& stacking, int width, int height, bool stretched)
    : ControlItem(stacking, width, height), m_stretched(stretched) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PictureItem::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void PictureItem::copyPictureFrom(const game::Control& source) {
    // The pixmap is shared, not copied: 64 fruit hold one picture.
    setPicture(static_cast<const PictureItem&>(source).m_picture);
}

QPixmap PictureItem::displayed(qreal devicePixelRatio) const {
    if (!m_stretched) return m_picture;
    const QSize size(qRound(m_width * devicePixelRatio), qRound(m_height * devicePixelRatio));
    if (m_picture.size() == size) return m_picture;
    // A stretched picture is scaled once to the size it is shown at, not at every paint.
    const QString key =
        QStringLiteral("%1@%2x%3").arg(m_picture.cacheKey()).arg(size.width()).arg(size.height());
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        scaled = m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, scaled);
    }
    return scaled;
}

void PictureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_picture.isNull()) return;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap pixmap = displayed(ratio);
    if (m_stretched) {
        painter->drawPixmap(QRectF(0, 0, m_width, m_height), pixmap, QRectF(pixmap.rect()));
    } else {
        painter->drawPixmap(QPointF(0, 0), pixmap);
    }
}

void PictureItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Only the left button drags or clicks; other buttons pass through without holding the mouse.
    if (event->button() != Qt::LeftButton || (!onClick && !onPress)) {
        event->ignore();
        return;
    }
    m_pressed = true;
    if (onPress) onPress();
}

void PictureItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (!m_pressed || !onMove) return;
    // Whole scene pixels, whatever the view's scale: the game behaves the same at any size.
    const QPointF at = event->scenePos();
    onMove(static_cast<int>(std::floor(at.x())) - left(),
           static_cast<int>(std::floor(at.y())) - top());
}

void PictureItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed) return;
    m_pressed = false;
    if (onRelease) onRelease();
    if (onClick && boundingRect().contains(event->pos())) onClick();
}

bool PictureItem::sceneEvent(QEvent* event) {
    // The grab can end without a release (the window loses the mouse): the drag ends there too.
    if (event->type() == QEvent::UngrabMouse && m_pressed) {
        m_pressed = false;
        if (onRelease) onRelease();
    }
    return ControlItem::sceneEvent(event);
}

// ---------------------------------------------------------------------------------------------

LabelItem::LabelItem(Stacking& stacking, const QFont& font, const QColor& colour)
    : ControlItem(stacking, 0, 0), m_font(font), m_colour(colour) {
    setAcceptedMouseButtons(Qt::NoButton);
    setCaption({});
}

std::string LabelItem::caption() const { return m_text.toStdString(); }

void LabelItem::setCaption(const std::string& caption) {
    m_text = QString::fromStdString(caption);
    const QFontMetrics metrics(m_font);
    setSize(std::max(1, metrics.horizontalAdvance(m_text)), metrics.height());
    update();
}

void LabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_text.isEmpty()) return;
    painter->setFont(m_font);
    painter->setPen(m_colour);
    painter->drawText(boundingRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_text);
}

}  // namespace window
