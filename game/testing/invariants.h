// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold at every moment of play, read from the game state and from what the window
// shows through the game's own window interface, so that one checker watches the plain window and
// the Qt window alike: no fruit is lost, doubled or wrongly counted, and the screen agrees with the
// state.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game.h"
#include "keyboard.h"
#include "pointer.h"

namespace game::testing {

struct BrokenInvariant {
    std::string invariant;  // the rule, in a few words
    std::string detail;     // what was seen instead
    bool operator==(const BrokenInvariant&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BrokenInvariant& broken);

class InvariantChecker {
public:
    // Looks every control up once: the window never creates or destroys one.
    InvariantChecker(const Game& game, Window& window);

    // The first invariant that does not hold, or nothing. `leftButtonHeld`: the child holds the
    // left button, so a dragged fruit may be anywhere, also outside the window. Call it after
    // every event: it remembers whether the answer was already written.
    std::optional<BrokenInvariant> check(bool leftButtonHeld);

    // From now on the checks take in what the keyboard shows: the ring and the lifted fruit.
    void watch(const Keyboard& keyboard, const Pointer& pointer);

private:
    struct Place {
        int plate;
        int slot;
        int x, y;  // the slot point: a fruit placed here has its corner at (x, y - 40)
    };

    std::optional<BrokenInvariant> checkFruitAndPlates(bool leftButtonHeld) const;
    std::optional<BrokenInvariant> checkPlaces(bool leftButtonHeld) const;
    std::optional<BrokenInvariant> checkLabelsAndIcons();
    std::optional<BrokenInvariant> checkKeyboard() const;
    std::vector<Place> placesOfDivisor() const;

    const Game& m_game;
    std::array<Control*, kFruitCount + 1> m_fruit{};
    // The plates of every divisor, by divisor and plate number.
    std::array<std::array<Control*, kMaxPlates + 1>, 10> m_plates{};
    std::array<Control*, 11> m_labels{};  // Label2 … Label10 at their own numbers
    std::vector<Control*> m_iconSet;      // the form table's icon row
    std::vector<std::string> m_iconNames;
    bool m_answerWritten = false;
    const Keyboard* m_keyboard = nullptr;
    const Pointer* m_pointer = nullptr;
    std::array<Control*, 2> m_radios{};
    const Control* m_check = nullptr;                       // the check under the answer
    std::array<const Control*, kMaxPlates + 1> m_badges{};  // the plates' totals, from 1
};

}  // namespace game::testing
