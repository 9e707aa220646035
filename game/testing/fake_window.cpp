#include "fake_window.h"

#include <cstdlib>

namespace game::testing {

FakeControl::FakeControl(const ControlSpec& spec, std::int64_t* stackTop)
    : m_name(spec.name),
      m_left(spec.left),
      m_top(spec.top),
      m_width(spec.width),
      m_height(spec.height),
      m_visible(spec.visible),
      m_caption(spec.caption),
      m_picture(spec.picture),
      m_stackTop(stackTop),
      m_stacking(++*stackTop) {}

void FakeControl::setSize(int width, int height) {
    m_width = width;
    m_height = height;
}

void FakeControl::bringToFront() {
    if (m_stacking != *m_stackTop) m_stacking = ++*m_stackTop;
}

void FakeControl::copyPictureFrom(const Control& source) {
    m_picture = static_cast<const FakeControl&>(source).m_picture;
}

FakeWindow::FakeWindow() {
    for (const ControlSpec& spec : formControls()) {
        m_controls.push_back(std::make_unique<FakeControl>(spec, &m_stackTop));
        m_byKey[controlKey(spec.name)] = m_controls.back().get();
    }
}

Control* FakeWindow::findControl(std::string_view name) {
    auto it = m_byKey.find(controlKey(name));
    return it == m_byKey.end() ? nullptr : it->second;
}

FakeControl& FakeWindow::operator[](std::string_view name) {
    Control* control = findControl(name);
    if (control == nullptr) std::abort();
    return static_cast<FakeControl&>(*control);
}

}  // namespace game::testing
