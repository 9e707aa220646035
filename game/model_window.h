// SPDX-License-Identifier: GPL-3.0-or-later
// The window as plain data: every control of the form as a record of the properties the game reads
// and changes, with the stacking kept as a number that grows with every raise. The browser's
// session plays on it, and the rules' tests do.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "form.h"
#include "window_interface.h"

namespace game {

class ModelControl final : public Control {
public:
    explicit ModelControl(const FormRow& row, std::int64_t* stackTop);

    int left() const override { return m_left; }
    int top() const override { return m_top; }
    void setLeft(int left) override { m_left = left; }
    void setTop(int top) override { m_top = top; }
    void setSize(int width, int height) override;
    bool visible() const override { return m_visible; }
    void setVisible(bool visible) override { m_visible = visible; }
    bool enabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    void bringToFront() override;
    std::string caption() const override { return m_caption; }
    void setCaption(const std::string& caption) override { m_caption = caption; }
    std::string pictureName() const override { return m_picture; }
    void setPicture(const std::string& name) override { m_picture = name; }
    void setChecked(bool checked) override { m_checked = checked; }
    void setFocused(bool focused) override { m_focused = focused; }
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    // Higher lies over lower: a control's layer first, then its place within the layer. Both
    // stay far under 2^53, so the number is exact as a double.
    double stacking() const override { return static_cast<double>(order()); }

    const std::string& name() const { return m_name; }
    const std::string& picture() const { return m_picture; }
    bool checked() const { return m_checked; }
    bool focused() const { return m_focused; }
    std::int64_t order() const { return m_layer * kLayerSpan + m_stacking; }
    static constexpr std::int64_t kLayerSpan = std::int64_t{1} << 48;

private:
    std::string m_name;
    int m_left, m_top, m_width, m_height;
    bool m_visible;
    bool m_enabled = true;
    std::string m_caption;
    std::string m_picture;
    bool m_checked;
    bool m_focused = false;
    std::int64_t* m_stackTop;
    std::int64_t m_stacking;
    std::int64_t m_layer;
};

class ModelWindow final : public Window {
public:
    ModelWindow();

    Control* findControl(std::string_view name) override;
    ModelControl& operator[](std::string_view name);  // aborts on an unknown name
    const std::vector<std::unique_ptr<ModelControl>>& controls() const { return m_controls; }

private:
    std::int64_t m_stackTop = 0;
    std::vector<std::unique_ptr<ModelControl>> m_controls;
    std::map<std::string, ModelControl*, std::less<>> m_byKey;
};

}  // namespace game
