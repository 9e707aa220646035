#include "input_event.h"

#include <sstream>

namespace game::testing {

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
        case InputKind::ArrowKey:
            return "arrow key";
    }
    out << "(" << event.x << ", " << event.y << ")";
    return out.str();
}

}  // namespace game::testing
