// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointer.h"

#include <algorithm>

#include "form.h"

namespace game {

Pointer::Pointer(Game& game, Window& window) : m_game(game) {
    for (const FormRow& row : formControls()) {
        // Labels, plates and blank faces take no pointer: a press on them reaches what lies
        // beneath.
        if (row.fruit == 0 && row.onClick == nullptr) continue;
        Control* control = window.findControl(row.name);
        if (control == nullptr) continue;
        m_targets.push_back(
            {control, row.fruit, row.onClick, row.kind == ControlKind::RadioButton});
    }
}

bool Pointer::contains(const Control& control, int x, int y) {
    return x >= control.left() && x < control.left() + control.width() && y >= control.top() &&
           y < control.top() + control.height();
}

const Pointer::Target* Pointer::hit(int x, int y) const {
    if (x < 0 || y < 0 || x >= kClientWidth || y >= kClientHeight) return nullptr;
    const Target* top = nullptr;
    for (const Target& target : m_targets) {
        // A control a grown-up's settings disabled takes no press, as a disabled widget takes none.
        if (!target.control->visible() || !target.control->enabled() ||
            !contains(*target.control, x, y)) {
            continue;
        }
        if (top == nullptr || target.control->stacking() > top->control->stacking()) top = &target;
    }
    return top;
}

bool Pointer::anyHeld() const {
    return std::any_of(m_held.begin(), m_held.end(), [](bool down) { return down; });
}

void Pointer::moveTo(int x, int y) {
    x = pointerCoordinate(x);
    y = pointerCoordinate(y);
    if (x == m_x && y == m_y) return;
    m_x = x;
    m_y = y;
    if (m_grabber != nullptr && m_grabberPressed && m_grabber->fruit != 0) {
        const Control& picture = *m_grabber->control;
        m_game.MoveFruit(m_grabber->fruit, x - picture.left(), y - picture.top());
    }
}

void Pointer::move(int x, int y) { moveTo(x, y); }

void Pointer::press(int x, int y, PointerButton button) { pressAt(x, y, button, false, nullptr); }

void Pointer::doublePress(int x, int y, PointerButton button) {
    pressAt(x, y, button, true, nullptr);
}

void Pointer::pressOn(const Control& control, int x, int y) {
    // A hidden control, or one a grown-up's settings disabled, takes no press from a key either.
    if (anyHeld() || !control.visible() || !control.enabled()) return;
    for (const Target& target : m_targets) {
        if (target.control == &control) pressAt(x, y, PointerButton::Left, false, &target);
    }
}

void Pointer::pressAt(int x, int y, PointerButton button, bool doubleClick, const Target* onto) {
    // A held button cannot be pressed again: a front end that reports it twice is ignored.
    if (held(button)) return;
    // A button pressed somewhere new moves the pointer there first.
    moveTo(x, y);
    m_held[static_cast<int>(button)] = true;
    if (onto != nullptr) {
        m_grabber = onto;
    } else if (m_grabber == nullptr) {
        const Target* under = hit(m_x, m_y);
        takeFocus(under != nullptr && under->radio ? under : nullptr);
        // Only a left press is taken, and so makes a grabber.
        if (button != PointerButton::Left || under == nullptr) return;
        m_grabber = under;
    }
    if (button != PointerButton::Left) return;
    m_grabberPressed = true;
    if (m_grabber->fruit != 0) {
        m_game.PressFruit(m_grabber->fruit);
        if (doubleClick) m_game.PressFruit(m_grabber->fruit);
    }
}

void Pointer::release(int x, int y, PointerButton button) {
    if (!held(button)) return;
    moveTo(x, y);
    m_held[static_cast<int>(button)] = false;
    if (m_grabber != nullptr && button == PointerButton::Left && m_grabberPressed) {
        m_grabberPressed = false;
        if (m_grabber->fruit != 0) {
            m_game.ReleaseFruit(m_grabber->fruit);
        } else if (contains(*m_grabber->control, m_x, m_y)) {
            // A click is a release over the control that was pressed, wherever the pointer went
            // in between.
            if (m_grabber->radio) {
                chooseRadio(*m_grabber);
            } else {
                (m_game.*m_grabber->onClick)();
            }
        }
    }
    // The grab ends with the last button up.
    if (!anyHeld()) m_grabber = nullptr;
}

void Pointer::cancel() {
    const Target* grabber = m_grabber;
    const bool pressed = m_grabberPressed;
    m_held = {};
    m_grabber = nullptr;
    m_grabberPressed = false;
    // A fruit let go without a release is judged where it lies, as at a release; a control that
    // was pressed hears no click.
    if (grabber != nullptr && pressed && grabber->fruit != 0) m_game.ReleaseFruit(grabber->fruit);
}

void Pointer::chooseRadio(const Target& radio) {
    // A radio button a grown-up fixed takes no choice.
    if (!radio.control->enabled()) return;
    // A radio button speaks only when it becomes checked. Which one is checked is the game's
    // remainder mode, whatever moved it last: a click, the R key or a grown-up's rule; the game
    // moves the check marks with it.
    const bool checksRemainder = radio.onClick == &Game::RadioButton2Click;
    if ((m_game.CheckBox2 == cbChecked) == checksRemainder) return;
    (m_game.*radio.onClick)();
}

void Pointer::takeFocus(const Target* radio) {
    if (radio == m_focus) return;
    const Target* old = m_focus;
    m_focus = radio;
    if (old != nullptr) old->control->setFocused(false);
    if (radio != nullptr) radio->control->setFocused(true);
}

void Pointer::focus(Control* radio) {
    const Target* found = nullptr;
    for (const Target& target : m_targets) {
        if (target.radio && target.control == radio) found = &target;
    }
    takeFocus(found);
}

void Pointer::click(const Control* control) {
    for (const Target& target : m_targets) {
        if (target.control != control || target.fruit != 0 || !control->visible() ||
            !control->enabled()) {
            continue;
        }
        if (target.radio) {
            chooseRadio(target);
        } else {
            (m_game.*target.onClick)();
        }
        return;
    }
}

void Pointer::arrowKey() {
    // The arrows move a focused choice to the other radio button, and the focus with it.
    if (m_focus == nullptr) return;
    for (const Target& target : m_targets) {
        if (target.radio && &target != m_focus) {
            takeFocus(&target);
            chooseRadio(target);
            return;
        }
    }
}

}  // namespace game
