// SPDX-License-Identifier: GPL-3.0-or-later
// One thing a child's hand does at the window: a mouse button pressed, released or double-clicked
// (two quick clicks) at a point, the pointer moved to a point, or a key pressed, with Shift or
// without. Points are in the pixels of the window's client area and may lie far outside it, as a
// held mouse can. Each event comes at a time, in milliseconds of the storm's own clock, which
// tells a tap from a press held.
#pragma once

#include <array>
#include <string>

#include "keyboard.h"
#include "pointer.h"

namespace game::testing {

enum class InputKind { Press, Move, Release, DoubleClick, Key };
enum class MouseButton { Left, Right, Middle };

struct InputEvent {
    InputKind kind = InputKind::Move;
    int x = 0;
    int y = 0;
    MouseButton button = MouseButton::Left;
    Key key = Key::Down;  // for InputKind::Key
    bool shift = false;
    int ms = 0;
    bool operator==(const InputEvent&) const = default;
};

// Which buttons are down, by MouseButton.
using HeldButtons = std::array<bool, 3>;

// Whether a real mouse can make the event with these buttons down: a held button cannot be pressed
// again nor one that is up released, and a press outside the window goes to some other window,
// unless a held button keeps the mouse for this one.
bool canHappen(const InputEvent& event, const HeldButtons& held);

// Hands the event to the pointer's or the keyboard's rules as a front end would, and drops it when
// a real mouse cannot make it with the buttons the pointer holds. A double click is two clicks,
// the second press told as the double click; every press is told to the keyboard first.
void deliver(Pointer& pointer, Keyboard& keyboard, const InputEvent& event);

// Which buttons the pointer holds, by MouseButton.
HeldButtons heldBy(const Pointer& pointer);

// "press left at (120, 40)", "move to (-300, 20)", "key Shift+Tab".
std::string describe(const InputEvent& event);

}  // namespace game::testing
