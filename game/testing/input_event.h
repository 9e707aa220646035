// One thing a child's hand does at the window: a mouse button pressed, released or double-clicked
// at a point, the pointer moved to a point, or an arrow key. Points are in the pixels of the
// window's client area and may lie far outside it, as a held mouse can.
#pragma once

#include <string>

namespace game::testing {

enum class InputKind { Press, Move, Release, DoubleClick, ArrowKey };
enum class MouseButton { Left, Right, Middle };

struct InputEvent {
    InputKind kind = InputKind::Move;
    int x = 0;
    int y = 0;
    MouseButton button = MouseButton::Left;
    bool operator==(const InputEvent&) const = default;
};

// "press left at (120, 40)", "move to (-300, 20)", "arrow key".
std::string describe(const InputEvent& event);

}  // namespace game::testing
