// SPDX-License-Identifier: GPL-3.0-or-later
// The game's view of the window: a control found by name, with the few properties the rules read
// and change. The Qt window implements it for its scene items; the tests use a plain fake.
#pragma once

#include <string>
#include <string_view>

namespace game {

class Control {
public:
    virtual ~Control() = default;

    virtual int left() const = 0;
    virtual int top() const = 0;
    virtual void setLeft(int left) = 0;
    virtual void setTop(int top) = 0;
    virtual void setSize(int width, int height) = 0;
    // The rectangle the pointer hits: the whole of it, transparent parts of a picture too.
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;

    // Puts the control over every other picture and label.
    virtual void bringToFront() = 0;
    // Higher lies over lower; the pointer goes to the highest control under it.
    virtual double stacking() const = 0;

    virtual std::string caption() const = 0;
    virtual void setCaption(const std::string& caption) = 0;

    // The name of the picture the control shows, from the picture table; empty for none.
    virtual std::string pictureName() const = 0;
    // The control shows the picture of that name from the picture table from now on.
    virtual void setPicture(const std::string& name) = 0;

    // A radio button's check mark and keyboard focus, as the pointer's rules decide them; other
    // controls have neither.
    virtual void setChecked(bool) {}
    virtual void setFocused(bool) {}
};

class Window {
public:
    virtual ~Window() = default;

    // Finds a control by name, letter case ignored ("IMAGE64", "image64" and "Image64" are one
    // control); nullptr when there is no such control.
    virtual Control* findControl(std::string_view name) = 0;
};

// The key both windows file their controls under, so that lookups ignore letter case.
std::string controlKey(std::string_view name);

}  // namespace game
