// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

void Pointer::setPixelScale(double gamePxPerLogicalPx) {
    // A scale that is no number or not above zero leaves the one before.
    if (gamePxPerLogicalPx > 0 && gamePxPerLogicalPx < kPointerLimit) m_scale = gamePxPerLogicalPx;
}

Area Pointer::ownArea(const Target& target) const {
    const Control& control = *target.control;
    Area area{control.left(), control.top(), control.width(), control.height()};
    // A radio button is chosen by its caption too, as a label chooses its button: the caption
    // reads on to the window's edge in every language, so the row does too, however wide each
    // front end's font draws the words.
    if (target.radio) area.width = std::max(area.width, kClientWidth - area.left);
    return area;
}

Area Pointer::pressableArea(const Control& control) const {
    for (const Target& target : m_targets) {
        if (target.control != &control) continue;
        Area area = ownArea(target);
        const int least = static_cast<int>(std::ceil(kLeastTargetLogicalPx * m_scale));
        // Grown evenly round its middle: a small control's area reaches as far on each side.
        if (area.width < least) {
            area.left -= (least - area.width) / 2;
            area.width = least;
        }
        if (target.radio) return radioArea(target, area, least);
        if (area.height < least) {
            area.top -= (least - area.height) / 2;
            area.height = least;
        }
        return area;
    }
    return {control.left(), control.top(), control.width(), control.height()};
}

Area Pointer::radioArea(const Target& radio, Area area, int least) const {
    // The radio buttons stand one under the other, closer than a fingertip: grown round their
    // middles they would share the gap between them, and neither would offer a whole fingertip.
    // So they share the column between the controls drawn above and below them, half each, and
    // each grows from the line between them outwards, as far as the column lets it.
    const Area own = ownArea(radio);
    const Target* partner = nullptr;
    int columnTop = 0;
    int columnBottom = kClientHeight;
    for (const Target& other : m_targets) {
        // Fruit lie anywhere a child leaves them; the column is the window's own controls'.
        if (&other == &radio || other.fruit != 0) continue;
        if (other.radio) {
            partner = &other;
            continue;
        }
        const Area theirs = ownArea(other);
        const bool sideBySide =
            theirs.left < own.left + own.width && own.left < theirs.left + theirs.width;
        if (!sideBySide) continue;
        if (theirs.top + theirs.height <= own.top) {
            columnTop = std::max(columnTop, theirs.top + theirs.height);
        } else if (theirs.top >= own.top + own.height) {
            columnBottom = std::min(columnBottom, theirs.top);
        }
    }
    if (partner == nullptr) return area;
    const Area theirs = ownArea(*partner);
    const bool upper = own.top < theirs.top;
    const Area& above = upper ? own : theirs;
    const Area& below = upper ? theirs : own;
    // The line between them: the column's middle, kept in the gap between the two buttons.
    const int between =
        std::clamp((columnTop + columnBottom) / 2, above.top + above.height, below.top);
    int top = own.top;
    int bottom = own.top + own.height;
    if (upper) {
        bottom = between;
        top = std::max(columnTop, std::min(top, bottom - least));
    } else {
        top = between;
        bottom = std::min(columnBottom, std::max(bottom, top + least));
    }
    area.top = top;
    area.height = bottom - top;
    return area;
}

long Pointer::distanceTo(const Area& area, int x, int y) {
    const long dx = x < area.left                 ? area.left - x
                    : x >= area.left + area.width ? x - (area.left + area.width - 1)
                                                  : 0;
    const long dy = y < area.top                  ? area.top - y
                    : y >= area.top + area.height ? y - (area.top + area.height - 1)
                                                  : 0;
    return dx * dx + dy * dy;
}

const Pointer::Target* Pointer::hit(int x, int y) const {
    if (x < 0 || y < 0 || x >= kClientWidth || y >= kClientHeight) return nullptr;
    // A control a grown-up's settings disabled takes no press, as a disabled widget takes none.
    const auto live = [](const Target& target) {
        return target.control->visible() && target.control->enabled();
    };
    const Target* top = nullptr;
    for (const Target& target : m_targets) {
        // A radio button's whole share of its column is its own, as its caption's row is.
        const Area area = target.radio ? pressableArea(*target.control) : ownArea(target);
        if (!live(target) || !area.contains(x, y)) continue;
        if (top == nullptr || target.control->stacking() > top->control->stacking()) top = &target;
    }
    if (top != nullptr) return top;
    // Nothing drawn there: a small control near by takes the press over its grown area, the one
    // drawn nearest the point where two such areas meet.
    const Target* nearest = nullptr;
    long nearestDistance = 0;
    for (const Target& target : m_targets) {
        if (!live(target) || !pressableArea(*target.control).contains(x, y)) continue;
        const long distance = distanceTo(ownArea(target), x, y);
        if (nearest == nullptr || distance < nearestDistance ||
            (distance == nearestDistance &&
             target.control->stacking() > nearest->control->stacking())) {
            nearest = &target;
            nearestDistance = distance;
        }
    }
    return nearest;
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
    const double slop = kTapSlopLogicalPx * m_scale;
    if (m_mayTap && (std::abs(x - m_tapX) > slop || std::abs(y - m_tapY) > slop)) m_mayTap = false;
    if (m_grabber != nullptr && m_grabberPressed && m_grabber->fruit != 0) {
        const Control& picture = *m_grabber->control;
        m_game.MoveFruit(m_grabber->fruit, x - picture.left(), y - picture.top());
    }
}

void Pointer::move(int x, int y) { moveTo(x, y); }

void Pointer::press(int x, int y, PointerButton button, double ms) {
    pressAt(x, y, button, false, nullptr, ms);
}

void Pointer::doublePress(int x, int y, PointerButton button, double ms) {
    pressAt(x, y, button, true, nullptr, ms);
}

void Pointer::pressOn(const Control& control, int x, int y) {
    // A hidden control, or one a grown-up's settings disabled, takes no press from a key either.
    if (anyHeld() || !control.visible() || !control.enabled()) return;
    for (const Target& target : m_targets) {
        if (target.control == &control) pressAt(x, y, PointerButton::Left, false, &target, 0);
    }
}

void Pointer::pressAt(int x, int y, PointerButton button, bool doubleClick, const Target* onto,
                      double ms) {
    // A held button cannot be pressed again: a front end that reports it twice is ignored.
    if (held(button)) return;
    // The child's own press, not the keyboard's hand, goes to the listener first; one it takes is
    // nobody else's, its release neither.
    if (onto == nullptr && m_listener != nullptr &&
        m_listener->pointerPressed(pointerCoordinate(x), pointerCoordinate(y), button, ms)) {
        m_held[static_cast<int>(button)] = true;
        m_taken[static_cast<int>(button)] = true;
        return;
    }
    // A button pressed somewhere new moves the pointer there first.
    moveTo(x, y);
    m_held[static_cast<int>(button)] = true;
    // A second button pressed during a press makes it no tap.
    if (button != PointerButton::Left) m_mayTap = false;
    if (button == PointerButton::Left) {
        // The keyboard's hand never taps; a press while another button holds the grab neither.
        m_mayTap = onto == nullptr && !m_held[1] && !m_held[2];
        m_tapX = m_x;
        m_tapY = m_y;
        m_tapMs = ms;
        m_pressedFruit = 0;
        m_pressedControl = nullptr;
    }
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
    m_pressedControl = m_grabber->control;
    if (m_grabber->fruit != 0 && m_game.BerryState[m_grabber->fruit].Locked == 0) {
        m_pressedFruit = m_grabber->fruit;
    }
    if (m_grabber->fruit != 0) {
        m_game.PressFruit(m_grabber->fruit);
        if (doubleClick) m_game.PressFruit(m_grabber->fruit);
    }
}

void Pointer::release(int x, int y, PointerButton button, double ms) {
    if (!held(button)) return;
    if (m_taken[static_cast<int>(button)]) {
        m_taken[static_cast<int>(button)] = false;
        m_held[static_cast<int>(button)] = false;
        return;
    }
    moveTo(x, y);
    m_held[static_cast<int>(button)] = false;
    const bool left = button == PointerButton::Left;
    const bool tap = left && m_mayTap && ms - m_tapMs >= 0 && ms - m_tapMs < kTapMaxMs;
    const PointerRelease letGo{m_x, m_y, m_pressedFruit, m_pressedControl, ms, tap};
    if (left) m_mayTap = false;
    if (m_grabber != nullptr && button == PointerButton::Left && m_grabberPressed) {
        m_grabberPressed = false;
        if (m_grabber->fruit != 0) {
            m_game.ReleaseFruit(m_grabber->fruit);
            if (tap) m_game.settleTappedFruit(m_grabber->fruit);
        } else if (pressableArea(*m_grabber->control).contains(m_x, m_y)) {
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
    if (left && m_listener != nullptr) m_listener->leftReleased(letGo);
}

void Pointer::cancel() {
    const Target* grabber = m_grabber;
    const bool pressed = m_grabberPressed;
    m_held = {};
    m_taken = {};
    m_mayTap = false;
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
