#include "fake_mouse.h"

#include <map>
#include <string>

namespace game::testing {

FakeMouse::FakeMouse(Game& game, FakeWindow& window) : m_game(game) {
    std::map<const Control*, int> fruitNumbers;
    for (int n = 1; n <= kFruitCount; ++n) fruitNumbers[&window["Image" + std::to_string(n)]] = n;
    for (const ControlSpec& spec : formControls()) {
        FakeControl& control = window[spec.name];
        const bool radio = spec.kind == ControlKind::RadioButton;
        const auto number = fruitNumbers.find(&control);
        const int fruit = number == fruitNumbers.end() ? 0 : number->second;
        // Labels and plates take no mouse: a press on them reaches whatever lies beneath.
        if (fruit == 0 && spec.onClick == nullptr) continue;
        m_targets.push_back({&control, fruit, spec.onClick, radio});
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
    // Only the pressed control hears the moves; the game's fruit react to nothing else.
    if (leftHeld() && m_grabber != nullptr && m_grabber->fruit != 0) {
        const FakeControl& picture = *m_grabber->control;
        m_game.MoveFruit(m_grabber->fruit, x - picture.left(), y - picture.top());
    }
}

void FakeMouse::press(int x, int y) {
    m_held[static_cast<int>(MouseButton::Left)] = true;
    m_grabber = hit(x, y);
    if (m_grabber != nullptr && m_grabber->fruit != 0) m_game.PressFruit(m_grabber->fruit);
}

void FakeMouse::release(int x, int y) {
    m_held[static_cast<int>(MouseButton::Left)] = false;
    const Target* pressed = m_grabber;
    m_grabber = nullptr;
    if (pressed == nullptr) return;
    if (pressed->fruit != 0) {
        m_game.ReleaseFruit(pressed->fruit);
    } else if (contains(*pressed->control, x, y)) {
        if (pressed->radio) {
            chooseRadio(*pressed);
        } else {
            (m_game.*pressed->onClick)();
        }
    }
}

void FakeMouse::chooseRadio(const Target& radio) {
    // A radio button speaks only when it becomes checked.
    if (m_checkedRadio == &radio) return;
    m_checkedRadio = &radio;
    (m_game.*radio.onClick)();
}

void FakeMouse::deliver(const InputEvent& event) {
    const int button = static_cast<int>(event.button);
    const bool left = event.button == MouseButton::Left;
    switch (event.kind) {
        case InputKind::Move:
            moveTo(event.x, event.y);
            break;
        case InputKind::Press:
            if (m_held[button]) return;
            // A button pressed somewhere new moves the pointer there first.
            moveTo(event.x, event.y);
            if (left) {
                press(event.x, event.y);
            } else {
                m_held[button] = true;
            }
            break;
        case InputKind::Release:
            if (!m_held[button]) return;
            moveTo(event.x, event.y);
            if (left) {
                release(event.x, event.y);
            } else {
                m_held[button] = false;
            }
            break;
        case InputKind::DoubleClick:
            // Press, release and a second press that stays down, as a quick double click arrives.
            if (m_held[button]) return;
            moveTo(event.x, event.y);
            if (left) {
                press(event.x, event.y);
                release(event.x, event.y);
                press(event.x, event.y);
            } else {
                m_held[button] = true;
            }
            break;
        case InputKind::ArrowKey:
            // The arrows move the choice to the other radio button.
            for (const Target& target : m_targets) {
                if (target.radio && &target != m_checkedRadio) {
                    chooseRadio(target);
                    break;
                }
            }
            break;
    }
}

}  // namespace game::testing
