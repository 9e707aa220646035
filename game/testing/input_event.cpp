// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_event.h"

#include <algorithm>
#include <sstream>

#include "plate_layout.h"

namespace game::testing {

// Filters simulated mouse and key events and hands them on. deliver asks canHappen whether the
// event fits the buttons the pointer holds, read anew through heldBy, then turns it into calls on
// the pointer or the keyboard. Nothing is stored here: the held buttons live in the Pointer, so
// each delivery depends on the ones before it. describe puts an event into words and changes
// nothing.
bool canHappen(const InputEvent& event, const HeldButtons& held) {
    const bool down = held[static_cast<int>(event.button)];
    switch (event.kind) {
        case InputKind::Press:
        case InputKind::DoubleClick: {
            const bool inside =
                event.x >= 0 && event.y >= 0 && event.x < kClientWidth && event.y < kClientHeight;
            // The left and top edges count as inside, the right and bottom limits as outside: x =
            // 0 passes and x = kClientWidth does not. With the right button held, a left press at
            // (-5, 10) passes too.
            return !down && (inside || std::find(held.begin(), held.end(), true) != held.end());
        }
        case InputKind::Release:
            return down;
        case InputKind::Move:
        case InputKind::Key:
            return true;
    }
    return false;
}

std::string describe(const InputEvent& event) {
    static const char* const kButtons[] = {"left", "right", "middle"};
    const char* button = kButtons[static_cast<int>(event.button)];
    std::ostringstream out;
    switch (event.kind) {
        case InputKind::Press:
            out << "press " << button << " at ";
            break;
        case InputKind::Move:
            out << "move to ";
            break;
        case InputKind::Release:
            out << "release " << button << " at ";
            break;
        case InputKind::DoubleClick:
            out << "double-click " << button << " at ";
            break;
        case InputKind::Key:
            // A key has no point, so this case returns before the shared ending that prints one.
            return std::string("key ") + (event.shift ? "Shift+" : "") +
                   std::string(keyName(event.key)) + " at " + std::to_string(event.ms) + " ms";
    }
    out << "(" << event.x << ", " << event.y << ") at " << event.ms << " ms";
    return out.str();
}

// The order must follow MouseButton, since canHappen indexes the array with it.
HeldButtons heldBy(const Pointer& pointer) {
    return {pointer.held(PointerButton::Left), pointer.held(PointerButton::Right),
            pointer.held(PointerButton::Middle)};
}

void deliver(Pointer& pointer, Keyboard& keyboard, const InputEvent& event) {
    if (!canHappen(event, heldBy(pointer))) return;
    // The two enumerations list the buttons in the same order.
    const auto button = static_cast<PointerButton>(event.button);
    switch (event.kind) {
        case InputKind::Move:
            pointer.move(event.x, event.y);
            break;
        case InputKind::Press:
            keyboard.pointerUsed();
            pointer.press(event.x, event.y, button, event.ms);
            break;
        case InputKind::Release:
            pointer.release(event.x, event.y, button, event.ms);
            break;
        // The event was tested once, against the buttons held before the first click. The release
        // between the two presses is needed so that the button is up again for the second. The
        // four pointer calls share one point and one time.
        case InputKind::DoubleClick:
            keyboard.pointerUsed();
            pointer.press(event.x, event.y, button, event.ms);
            pointer.release(event.x, event.y, button, event.ms);
            // The second press is told to the keyboard too, as a front end tells every press.
            keyboard.pointerUsed();
            pointer.doublePress(event.x, event.y, button, event.ms);
            pointer.release(event.x, event.y, button, event.ms);
            break;
        case InputKind::Key:
            keyboard.press(event.key, event.shift, false, event.ms);
            break;
    }
}

}  // namespace game::testing
