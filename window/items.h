// SPDX-License-Identifier: GPL-3.0-or-later
// The scene items that stand for the window's controls. Each is the game's `Control` for itself, so
// the rules move, show, raise and relabel it directly; the Qt side only draws it and turns mouse
// events into calls of the game's operations.
#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QPixmap>
#include <functional>

#include "window_interface.h"

namespace window {

// Raising puts an item over every other one; the window shares one counter among its items.
struct Stacking {
    qreal top = 0;
};

class ControlItem : public QGraphicsItem, public game::Control {
public:
    ControlItem(Stacking& stacking, int width, int height);

    int left() const override { return static_cast<int>(pos().x()); }
    int top() const override { return static_cast<int>(pos().y()); }
    void setLeft(int left) override { setPos(left, pos().y()); }
    void setTop(int top) override { setPos(pos().x(), top); }
    void setSize(int width, int height) override;
    bool visible() const override { return isVisible(); }
    void setVisible(bool visible) override { QGraphicsItem::setVisible(visible); }
    bool enabled() const override { return isEnabled(); }
    void setEnabled(bool enabled) override { QGraphicsItem::setEnabled(enabled); }
    void bringToFront() override;
    std::string caption() const override { return {}; }
    void setCaption(const std::string&) override {}
    void copyPictureFrom(const game::Control&) override {}
    void setPicture(const std::string&) override {}

    // Puts the item in a layer over every item of a lower one (see game::Layer): its stacking,
    // and every raise, count from `base`.
    void setLayer(qreal base);

    QRectF boundingRect() const override { return QRectF(0, 0, m_width, m_height); }
    int width() const { return m_width; }
    int height() const { return m_height; }

protected:
    int m_width;
    int m_height;

private:
    Stacking& m_stacking;
    qreal m_layer = 0;
};

// A picture control: a picture drawn stretched to the control's rectangle or at its own size. It
// takes the mouse over its whole rectangle, transparent parts too.
class PictureItem final : public ControlItem {
public:
    PictureItem(Stacking& stacking, int width, int height, bool stretched);

    void setPicture(const QPixmap& picture);
    // The picture is decoded when it is first drawn or asked for: a run shows few of the plates,
    // and the first frame none of them.
    void setPictureLoader(std::function<QPixmap()> load);
    const QPixmap& picture() const;
    void copyPictureFrom(const game::Control& source) override;
    // Where setPicture finds a picture by name, at the window's pixel ratio.
    void setPictureSource(std::function<QPixmap(const QString& name)> source);
    void setPicture(const std::string& name) override;

    // A left click: pressed and released over this picture.
    std::function<void()> onClick;
    // The drag family of a fruit: the pointer in whole scene pixels relative to the picture.
    std::function<void()> onPress;
    std::function<void(int x, int y)> onMove;
    std::function<void()> onRelease;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    bool sceneEvent(QEvent* event) override;

private:
    const QPixmap& displayed(QSize pixels, qreal devicePixelRatio) const;

    mutable QPixmap m_picture;
    mutable std::function<QPixmap()> m_load;
    mutable QPixmap m_shown;  // the picture as last drawn, scaled to the pixels it covered
    mutable qint64 m_shownFrom = 0;
    std::function<QPixmap(const QString& name)> m_source;
    bool m_stretched;
    bool m_pressed = false;
};

// A label: left-aligned text with no background, sized to its text.
class LabelItem final : public ControlItem {
public:
    LabelItem(Stacking& stacking, const QFont& font, const QColor& colour);

    std::string caption() const override;
    void setCaption(const std::string& caption) override;
    QString text() const { return m_text; }
    const QFont& font() const { return m_font; }
    const QColor& colour() const { return m_colour; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QFont m_font;
    QColor m_colour;
    QString m_text;
};

}  // namespace window
