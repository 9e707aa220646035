// SPDX-License-Identifier: GPL-3.0-or-later
#include "model_window.h"

#include <cstdlib>

namespace game {

// The counter is shared by the whole window, so a row built later starts above the earlier ones of
// its layer; the first control gets 1.
ModelControl::ModelControl(const FormRow& row, std::int64_t* stackTop)
    : m_name(row.name),
      m_left(row.left),
      m_top(row.top),
      m_width(row.width),
      m_height(row.height),
      m_visible(row.visible),
      m_caption(row.caption),
      m_picture(row.picture),
      m_checked(row.checked),
      m_stackTop(stackTop),
      m_stacking(++*stackTop),
      m_layer(static_cast<std::int64_t>(row.layer)) {}

void ModelControl::setSize(int width, int height) {
    m_width = width;
    m_height = height;
}

void ModelControl::bringToFront() {
    // The control raised last keeps its number: of three controls, raising the first gives it 4,
    // and raising it again changes nothing.
    if (m_stacking != *m_stackTop) m_stacking = ++*m_stackTop;
}

ModelWindow::ModelWindow() {
    for (const FormRow& row : formControls()) {
        m_controls.push_back(std::make_unique<ModelControl>(row, &m_stackTop));
        // The map's pointers stay good while the vector grows, since each control has its own
        // allocation.
        m_byKey[controlKey(row.name)] = m_controls.back().get();
    }
}

Control* ModelWindow::findControl(std::string_view name) {
    auto it = m_byKey.find(controlKey(name));
    return it == m_byKey.end() ? nullptr : it->second;
}

ModelControl& ModelWindow::operator[](std::string_view name) {
    Control* control = findControl(name);
    if (control == nullptr) std::abort();
    // The cast holds because the map is filled only with ModelControl objects.
    return static_cast<ModelControl&>(*control);
}

}  // namespace game
