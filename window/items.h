// SPDX-License-Identifier: GPL-3.0-or-later
// The scene items that stand for the window's controls. Each is the game's `Control` for itself, so
// the rules move, show, raise and relabel it directly; the Qt side only draws it and turns mouse
// events into calls of the game's operations.
#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QGraphicsItem>
#include <QPixmap>

#include "form.h"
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
    double stacking() const override { return zValue(); }
    std::string caption() const override { return {}; }
    void setCaption(const std::string&) override {}
    std::string pictureName() const override { return {}; }
    void setPicture(const std::string&) override {}

    // Puts the item in a layer over every item of a lower one (see game::Layer): its stacking,
    // and every raise, count from `base`.
    void setLayer(qreal base);

    QRectF boundingRect() const override { return QRectF(0, 0, m_width, m_height); }
    int width() const override { return m_width; }
    int height() const override { return m_height; }

protected:
    int m_width;
    int m_height;

private:
    Stacking& m_stacking;
    qreal m_layer = 0;
};

// A picture control: a picture drawn stretched to the control's rectangle or at its own size. It
// keeps the picture's name and draws the rendering that suits the screen it is painted on, so a
// window moved to a high-density screen turns sharp. It takes no mouse itself: the window hands
// the pointer to the game's rules, which hit its whole rectangle.
class PictureItem final : public ControlItem {
public:
    PictureItem(Stacking& stacking, int width, int height, bool stretched);

    std::string pictureName() const override { return m_name.toStdString(); }
    void setPicture(const std::string& name) override;
    // The picture as last drawn, or as it would be drawn on a screen of the window's ratio
    // before the first paint; null for none.
    const QPixmap& picture() const;
    // Until the first paint, the ratio of the screen the window opens on.
    void setDevicePixelRatio(qreal ratio);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    const QPixmap& pictureAt(qreal devicePixelRatio) const;
    const QPixmap& displayed(QSize pixels, qreal devicePixelRatio) const;

    QString m_name;
    qreal m_ratio = 1.0;
    // Looked up again only when the name or the screen's ratio changes: the shared cache's key
    // costs more to build than a frame of a drag can spare.
    mutable QPixmap m_picture;
    mutable QString m_pictureName;
    mutable qreal m_pictureRatio = 0;
    mutable QPixmap m_shown;  // the picture as last drawn, scaled to the pixels it covered
    mutable qint64 m_shownFrom = 0;
    bool m_stretched;
};

// A radio button of the window's own, a real widget in the scene so that it draws and takes the
// keyboard focus as the system's do. The game's pointer rules check it and give it the focus.
class RadioControl final : public game::Control {
public:
    RadioControl(QAbstractButton& button, QGraphicsItem& proxy)
        : m_button(button), m_proxy(proxy) {}

    int left() const override { return static_cast<int>(m_proxy.pos().x()); }
    int top() const override { return static_cast<int>(m_proxy.pos().y()); }
    void setLeft(int left) override { m_proxy.setPos(left, m_proxy.pos().y()); }
    void setTop(int top) override { m_proxy.setPos(m_proxy.pos().x(), top); }
    void setSize(int, int) override {}
    int width() const override;
    int height() const override;
    bool visible() const override { return m_proxy.isVisible(); }
    void setVisible(bool visible) override { m_proxy.setVisible(visible); }
    bool enabled() const override { return m_proxy.isEnabled(); }
    void setEnabled(bool enabled) override { m_proxy.setEnabled(enabled); }
    void bringToFront() override {}
    double stacking() const override { return m_proxy.zValue(); }
    std::string caption() const override { return {}; }
    void setCaption(const std::string&) override {}
    std::string pictureName() const override { return {}; }
    void setPicture(const std::string&) override {}
    void setChecked(bool checked) override;
    void setFocused(bool focused) override;

    QAbstractButton& button() { return m_button; }

private:
    QAbstractButton& m_button;
    QGraphicsItem& m_proxy;
};

// A label: left-aligned text sized to its text, with what the form table puts behind it (see
// game::Backing): nothing, a soft patch that keeps it readable over fruit, or a badge's disc, whose
// box is the control's own and the text centred in it.
class LabelItem final : public ControlItem {
public:
    LabelItem(Stacking& stacking, const QFont& font, const QColor& colour,
              game::Backing backing = game::Backing::None, QSize box = {});

    std::string caption() const override;
    void setCaption(const std::string& caption) override;
    QString text() const { return m_text; }
    const QFont& font() const { return m_font; }
    // The text stands centred in its width instead of at its left: the answer row's words, which
    // the game places by their width, are drawn so.
    void centreText() { m_centred = true; }
    const QColor& colour() const { return m_colour; }
    game::Backing backing() const { return m_backing; }

    // The soft patch reaches past the text by its padding.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QFont m_font;
    bool m_centred = false;
    QColor m_colour;
    QString m_text;
    game::Backing m_backing;
};

}  // namespace window
