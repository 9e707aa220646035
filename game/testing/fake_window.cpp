// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_window.h"

#include <cstdlib>

namespace game::testing {

// Builds an in-memory control from each row of formControls() and finds it again through a map
// keyed by controlKey(name). The controls share one counter in the window, so each new or raised
// control takes the next higher stacking number.
FakeControl::FakeControl(const ControlSpec& row, std::int64_t* stackTop)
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

void FakeControl::setSize(int width, int height) {
    m_width = width;
    m_height = height;
}

void FakeControl::bringToFront() {
    // With the counter at 70, a control numbered 12 becomes 71, while the one numbered 70 keeps
    // its number.
    if (m_stacking != *m_stackTop) m_stacking = ++*m_stackTop;
}

FakeWindow::FakeWindow() {
    for (const ControlSpec& row : formControls()) {
        m_controls.push_back(std::make_unique<FakeControl>(row, &m_stackTop));
        // The map's pointer stays good as the vector grows, since the vector moves only the
        // unique_ptrs.
        m_byKey[controlKey(row.name)] = m_controls.back().get();
    }
}

Control* FakeWindow::findControl(std::string_view name) {
    auto it = m_byKey.find(controlKey(name));
    return it == m_byKey.end() ? nullptr : it->second;
}

FakeControl& FakeWindow::operator[](std::string_view name) {
    Control* control = findControl(name);
    // An unknown name ends the run here, where findControl returns null.
    if (control == nullptr) std::abort();
    return static_cast<FakeControl&>(*control);
}

}  // namespace game::testing
