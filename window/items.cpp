// SPDX-License-Identifier: GPL-3.0-or-later
#include "items.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <cmath>

#include "look.h"
#include "pictures.h"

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

void ControlItem::setLayer(qreal base) {
    setZValue(zValue() - m_layer + base);
    m_layer = base;
}

void ControlItem::bringToFront() {
    // The judge raises the dragged fruit on every move; an item already on top stays as it is.
    if (zValue() != m_layer + m_stacking.top) setZValue(m_layer + ++m_stacking.top);
}

// ---------------------------------------------------------------------------------------------

PictureItem::PictureItem(Stacking& stacking, int width, int height, bool stretched)
    : ControlItem(stacking, width, height), m_stretched(stretched) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void PictureItem::setPicture(const std::string& name) {
    m_name = QString::fromStdString(name);
    update();
}

void PictureItem::setDevicePixelRatio(qreal ratio) { m_ratio = ratio; }

const QPixmap& PictureItem::picture() const { return pictureAt(m_ratio); }

const QPixmap& PictureItem::pictureAt(qreal devicePixelRatio) const {
    // Only two renderings exist: any ratio over 1 draws the one at twice the size.
    const qreal rendering = devicePixelRatio > 1.0 ? 2.0 : 1.0;
    if (m_pictureName != m_name || m_pictureRatio != rendering) {
        // A run shows few of the plates, and the first frame none of them: a picture is read
        // when it is first drawn or asked for.
        m_picture = m_name.isEmpty() ? QPixmap() : window::picture(m_name, rendering);
        m_pictureName = m_name;
        m_pictureRatio = rendering;
    }
    return m_picture;
}

const QPixmap& PictureItem::displayed(QSize pixels, qreal devicePixelRatio) const {
    if (m_picture.size() == pixels && m_picture.devicePixelRatio() == devicePixelRatio) {
        return m_picture;
    }
    // The item keeps what it drew last; the shared cache below is asked only when the size
    // changes, since building its key costs more than copying the pixels of a small picture.
    if (m_shown.size() == pixels && m_shown.devicePixelRatio() == devicePixelRatio &&
        m_shownFrom == m_picture.cacheKey()) {
        return m_shown;
    }
    // A picture is scaled once to the pixels it covers, not at every paint: filtering it anew
    // at each frame of a drag across a scaled window cost more than all else the frame does.
    const QString key = QStringLiteral("%1@%2x%3x%4")
                            .arg(m_picture.cacheKey())
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(devicePixelRatio);
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        scaled = m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(devicePixelRatio);
        QPixmapCache::insert(key, scaled);
    }
    m_shown = scaled;
    m_shownFrom = m_picture.cacheKey();
    return m_shown;
}

void PictureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // The ratio of the screen the window is on now, which may not be the one it opened on.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    m_ratio = ratio;
    if (pictureAt(ratio).isNull()) return;
    const QRectF shown = m_stretched ? QRectF(0, 0, m_width, m_height)
                                     : QRectF(QPointF(0, 0), m_picture.deviceIndependentSize());
    const QTransform world = painter->worldTransform();
    if (world.type() > QTransform::TxScale) {
        // Turned or sheared: the window never does so, but a grab of the scene might.
        painter->drawPixmap(shown, m_picture, QRectF(m_picture.rect()));
        return;
    }
    // The whole device pixels the picture lands on, whatever the window's scale; the picture
    // scaled to them is then copied there one to one.
    const QRectF mapped = world.mapRect(shown);
    const QPoint from(qRound(mapped.left() * ratio), qRound(mapped.top() * ratio));
    const QPoint to(qRound(mapped.right() * ratio), qRound(mapped.bottom() * ratio));
    const QPixmap& pixmap = displayed(QSize(to.x() - from.x(), to.y() - from.y()), ratio);
    painter->setWorldTransform(QTransform());
    // Qt's raster engine hands the blend of a picture 96 rows high or more to worker threads.
    // For pictures this small the hand-off costs more than it saves, and on a busy machine the
    // frame waits for a free core: drawn in bands of fewer rows, each blend stays on this thread.
    constexpr int kBand = 64;
    for (int top = 0; top < pixmap.height(); top += kBand) {
        const int rows = std::min(kBand, pixmap.height() - top);
        painter->drawPixmap(QPointF(from.x(), from.y() + top) / ratio, pixmap,
                            QRectF(0, top, pixmap.width(), rows));
    }
    painter->setWorldTransform(world);
}

// ---------------------------------------------------------------------------------------------

int RadioControl::width() const { return static_cast<int>(m_proxy.boundingRect().width()); }

int RadioControl::height() const { return static_cast<int>(m_proxy.boundingRect().height()); }

void RadioControl::setChecked(bool checked) { m_button.setChecked(checked); }

void RadioControl::setFocused(bool focused) {
    if (focused) {
        m_button.setFocus(Qt::MouseFocusReason);
    } else if (m_button.hasFocus()) {
        m_button.clearFocus();
    }
}

// ---------------------------------------------------------------------------------------------

LabelItem::LabelItem(Stacking& stacking, const QFont& font, const QColor& colour,
                     game::Backing backing, QSize box)
    : ControlItem(stacking, box.width(), box.height()),
      m_font(font),
      m_colour(colour),
      m_backing(backing) {
    setAcceptedMouseButtons(Qt::NoButton);
    setCaption({});
}

std::string LabelItem::caption() const { return m_text.toStdString(); }

void LabelItem::setCaption(const std::string& caption) {
    m_text = QString::fromStdString(caption);
    // A badge keeps its disc's size whatever it counts.
    if (m_backing == game::Backing::Badge) {
        update();
        return;
    }
    // An empty label draws nothing and takes no mouse, so it is not measured: the answer row's
    // font is then first loaded with the first problem, not while the window opens.
    if (m_text.isEmpty()) {
        setSize(0, 0);
    } else {
        const QFontMetrics metrics(m_font);
        setSize(std::max(1, metrics.horizontalAdvance(m_text)), metrics.height());
    }
    update();
}

QRectF LabelItem::boundingRect() const {
    const QRectF text = ControlItem::boundingRect();
    if (m_backing != game::Backing::Soft || m_text.isEmpty()) return text;
    const qreal pad = game::kLook.softBackingPad;
    return text.adjusted(-pad, -pad, pad, pad);
}

void LabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_text.isEmpty()) return;
    const game::Look& look = game::kLook;
    switch (m_backing) {
        case game::Backing::None:
            break;
        case game::Backing::Soft: {
            // Under the text and over any fruit: the check reads wherever fruit lie.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(window::colour(look.softBacking));
            painter->setOpacity(painter->opacity() * look.softBackingOpacity);
            painter->drawRoundedRect(boundingRect(), look.softBackingRadius,
                                     look.softBackingRadius);
            painter->restore();
            break;
        }
        case game::Backing::Badge: {
            // The edge lies inside the box, so the disc fills the control and no more.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            const qreal edge = look.badgeEdgeWidth;
            painter->setPen(QPen(window::colour(look.badgeEdge), edge));
            painter->setBrush(window::colour(look.badgeFill));
            painter->drawEllipse(
                ControlItem::boundingRect().adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2));
            painter->restore();
            painter->setFont(m_font);
            painter->setPen(m_colour);
            painter->drawText(ControlItem::boundingRect(), Qt::AlignCenter | Qt::TextSingleLine,
                              m_text);
            return;
        }
    }
    painter->setFont(m_font);
    painter->setPen(m_colour);
    const Qt::Alignment across = m_centred ? Qt::AlignHCenter : Qt::AlignLeft;
    painter->drawText(ControlItem::boundingRect(), across | Qt::AlignTop | Qt::TextSingleLine,
                      m_text);
}

}  // namespace window
