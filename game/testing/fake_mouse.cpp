// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_mouse.h"

#include <algorithm>
#include <map>
#include <string>

namespace game::testing {

FakeMouse::FakeMouse(Game& game, FakeWindow& window) : m_game(game) {
    std::map<const Control*, int> fruitNumbers;
    for (int n = 1; n <= kFruitCount; ++n) fruitNumbers[&window["Image" + std::to_string(n)]] = n;
    for (const ControlSpec& row : formControls()) {
        FakeControl& control = window[row.name];
        const auto number = fruitNumbers.find(&control);
        const int fruit = number == fruitNumbers.end() ? 0 : number->second;
        // Labels, plates and blank faces take no mouse: a press on them reaches what lies beneath.
        if (fruit == 0 && row.onClick == nullptr) continue;
        m_targets.push_back({&control, fruit, row.onClick, row.kind == ControlKind::RadioButton});
    }
    for (const Target& target : m_targets) {
        // "なし" is chosen when the window opens.
        if (target.radio && target.control->name() == "RadioButton1") m_checkedRadio = &target;
    }
}

bool FakeMouse::contains(const FakeControl& control, int x, int y) {
    return x >= control.left() && x < control.left() + control.width() && y >= control.top() &&
           y < control.top() + control.height();
}

const FakeMouse::Target* FakeMouse::hit(int x, int y) const {
    if (x < 0 || y < 0 || x >= kClientWidth || y >= kClientHeight) return nullptr;
    // The radio buttons are the window's own controls and lie over every picture.
    for (const Target& target : m_targets) {
        if (target.radio && contains(*target.control, x, y)) return &target;
    }
    const Target* top = nullptr;
    for (const Target& target : m_targets) {
        if (!target.control->visible() || !contains(*target.control, x, y)) continue;
        if (top == nullptr || target.control->stacking() > top->control->stacking()) top = &target;
    }
    return top;
}

void FakeMouse::moveTo(int x, int y) {
    if (x == m_x && y == m_y) return;
    m_x = x;
    m_y = y;
    if (m_grabber != nullptr && m_grabberPressed && m_grabber->fruit != 0) {
        const FakeControl& picture = *m_grabber->control;
        m_game.MoveFruit(m_grabber->fruit, x - picture.left(), y - picture.top());
    }
}

void FakeMouse::press(MouseButton button, bool doubleClick) {
    m_held[static_cast<int>(button)] = true;
    if (m_grabber == nullptr) {
        const Target* under = hit(m_x, m_y);
        m_focus = under != nullptr && under->radio ? under : nullptr;
        // Only a left press is taken, and so makes a grabber.
        if (button != MouseButton::Left || under == nullptr) return;
        m_grabber = under;
    }
    if (button != MouseButton::Left) return;
    m_grabberPressed = true;
    if (m_grabber->fruit != 0) {
        m_game.PressFruit(m_grabber->fruit);
        // The second press of a double click arrives once more as the double click itself.
        if (doubleClick) m_game.PressFruit(m_grabber->fruit);
    }
}

void FakeMouse::release(MouseButton button) {
    m_held[static_cast<int>(button)] = false;
    if (m_grabber != nullptr && button == MouseButton::Left && m_grabberPressed) {
        m_grabberPressed = false;
        if (m_grabber->fruit != 0) {
            m_game.ReleaseFruit(m_grabber->fruit);
        } else if (contains(*m_grabber->control, m_x, m_y)) {
            if (m_grabber->radio) {
                chooseRadio(*m_grabber);
            } else {
                (m_game.*m_grabber->onClick)();
            }
        }
    }
    // The grab ends with the last button up.
    if (std::none_of(m_held.begin(), m_held.end(), [](bool down) { return down; })) {
        m_grabber = nullptr;
    }
}

void FakeMouse::chooseRadio(const Target& radio) {
    // A radio button speaks only when it becomes checked.
    if (m_checkedRadio == &radio) return;
    m_checkedRadio = &radio;
    (m_game.*radio.onClick)();
}

void FakeMouse::deliver(const InputEvent& event) {
    if (!canHappen(event, m_held)) return;
    switch (event.kind) {
        case InputKind::Move:
            moveTo(event.x, event.y);
            break;
        case InputKind::Press:
            // A button pressed somewhere new moves the pointer there first.
            moveTo(event.x, event.y);
            press(event.button, false);
            break;
        case InputKind::Release:
            moveTo(event.x, event.y);
            release(event.button);
            break;
        case InputKind::DoubleClick:
            moveTo(event.x, event.y);
            press(event.button, false);
            release(event.button);
            press(event.button, true);
            release(event.button);
            break;
        case InputKind::ArrowKey:
            // The arrows move a focused choice to the other radio button, and the focus with it.
            if (m_focus == nullptr) return;
            for (const Target& target : m_targets) {
                if (target.radio && &target != m_focus) {
                    m_focus = &target;
                    chooseRadio(target);
                    break;
                }
            }
            break;
    }
}

}  // namespace game::testing
