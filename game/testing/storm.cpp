// SPDX-License-Identifier: GPL-3.0-or-later
#include "storm.h"

#include <algorithm>
#include <string>

#include "form.h"

namespace game::testing {

int ByteChoices::pick(int n) {
    if (n <= 1) return 0;
    unsigned value = 0;
    const int bytes = n <= 256 ? 1 : 2;
    for (int i = 0; i < bytes; ++i) {
        value = value << 8 | (m_next < m_size ? m_data[m_next] : 0u);
        ++m_next;
    }
    return static_cast<int>(value % static_cast<unsigned>(n));
}

StormGenerator::StormGenerator(Choices& choices, const Game& game, Window& window)
    : m_choices(choices), m_game(game) {
    for (int n = 1; n <= kFruitCount; ++n) {
        m_fruit[n] = window.findControl("Image" + std::to_string(n));
    }
    // Everything a child sees besides the fruit and the plates, also what takes no click (labels,
    // blank button faces).
    for (const FormRow& row : formControls()) {
        Control* control = window.findControl(row.name);
        const bool fruit = control != nullptr &&
                           std::find(m_fruit.begin() + 1, m_fruit.end(), control) != m_fruit.end();
        // The plates' totals and the check take no clicks and stand over plates and the row,
        // which the storm aims at already.
        if (fruit || row.name.starts_with("sImage") || row.backing != Backing::None) continue;
        const bool difficulty =
            row.name == "Image72" || row.name == "Image73" || row.name == "Image74";
        // Labels size themselves to their text; a child aims at roughly where the text stands.
        const int width = row.width > 0 ? row.width : 30;
        const int height = row.height > 0 ? row.height : 30;
        if (row.kind == ControlKind::RadioButton) control = nullptr;
        m_clickables.push_back({control, row.left, row.top, width, height, difficulty});
    }
}

InputEvent StormGenerator::next() {
    // The right and middle buttons are pressed by mistake and mostly let go soon.
    for (MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
        if (m_held[static_cast<int>(button)] && chance(30)) {
            return event(InputKind::Release, chance(50) ? m_pointer : anywhere(), button);
        }
    }
    return m_held[static_cast<int>(MouseButton::Left)] ? whileDragging() : withButtonUp();
}

InputEvent StormGenerator::event(InputKind kind, Point at, MouseButton button) {
    // Mostly quick, as a child's hand is, now and then a pause; a tap's release mostly within the
    // tap's time, sometimes just past it.
    m_clock += m_tapping    ? m_choices.pick(560)
               : chance(90) ? m_choices.pick(120)
                            : m_choices.pick(2500);
    InputEvent made{kind, at.x, at.y, button};
    made.ms = m_clock;
    // An event that cannot happen is still made, for the window to drop, but changes nothing.
    if (!canHappen(made, m_held)) return made;
    const int index = static_cast<int>(button);
    if (kind == InputKind::Press) m_held[index] = true;
    if (kind == InputKind::Release) m_held[index] = false;
    if (kind != InputKind::Key) m_pointer = at;
    return made;
}

InputEvent StormGenerator::otherButton() {
    const MouseButton button = chance(50) ? MouseButton::Right : MouseButton::Middle;
    const bool down = m_held[static_cast<int>(button)];
    return event(down ? InputKind::Release : InputKind::Press, chance(50) ? m_pointer : anywhere(),
                 button);
}

InputEvent StormGenerator::withButtonUp() {
    if (m_clicking) {
        m_clicking = false;
        if (chance(85)) return event(InputKind::Release, m_pointer);
    }
    const int roll = m_choices.pick(100);
    if (roll < 42) return event(InputKind::Press, onFruit());
    if (roll < 50) {
        // A tap: pressed and let go where it was pressed, on a fruit or on the open plate.
        m_tapping = true;
        return event(InputKind::Press, chance(60) ? onFruit() : onOpenPlate());
    }
    if (roll < 60) {
        m_clicking = true;
        return event(InputKind::Press, onClickable());
    }
    if (roll < 62) return event(InputKind::DoubleClick, chance(50) ? onFruit() : onClickable());
    if (roll < 66) return event(InputKind::Move, anywhere());
    if (roll < 80) return key();
    if (roll < 84) return otherButton();
    return event(InputKind::Press, anywhere());
}

InputEvent StormGenerator::whileDragging() {
    if (m_tapping) {
        if (chance(85)) {
            const InputEvent made = event(InputKind::Release, m_pointer);
            m_tapping = false;
            return made;
        }
        m_tapping = false;
    }
    const int roll = m_choices.pick(100);
    if (roll < 35) return event(InputKind::Move, ontoPlace());
    if (roll < 55) return event(InputKind::Move, anywhere());
    if (roll < 62) return event(InputKind::Move, farAway());
    if (roll < 75) {
        return event(InputKind::Move, {m_pointer.x + m_choices.pick(41) - 20,
                                       m_pointer.y + m_choices.pick(41) - 20});
    }
    if (roll < 90) return event(InputKind::Release, chance(70) ? m_pointer : anywhere());
    if (roll < 93) return key();
    if (roll < 96) return otherButton();
    return event(InputKind::Move, chance(50) ? onFruit() : onClickable());
}

InputEvent StormGenerator::key() {
    // Mostly the keys that play, Enter and the arrows; a new problem mostly when there is none or
    // the last one is answered.
    const bool idle = m_game.Divisor == 0 || m_game.FilledCount == m_game.Divisor;
    InputEvent made{InputKind::Key, m_pointer.x, m_pointer.y};
    // Enter as fast as a key repeats, now and then a pause as long as the answer's.
    m_clock += chance(90) ? m_choices.pick(120) : m_choices.pick(2500);
    made.ms = m_clock;
    made.shift = chance(25);
    if (chance(idle ? 15 : 1)) {
        made.key = static_cast<Key>(static_cast<int>(Key::Digit1) + m_choices.pick(3));
        return made;
    }
    const int roll = m_choices.pick(100);
    if (roll < 35) {
        made.key = Key::Enter;
    } else if (roll < 45) {
        made.key = Key::Space;
    } else if (roll < 70) {
        made.key = static_cast<Key>(static_cast<int>(Key::Left) + m_choices.pick(4));
    } else if (roll < 82) {
        made.key = Key::Tab;
    } else if (roll < 87) {
        made.key = Key::Escape;
    } else if (roll < 92) {
        made.key = Key::E;
    } else if (roll < 97) {
        made.key = Key::R;
    } else {
        made.key = Key::M;
    }
    return made;
}

StormGenerator::Point StormGenerator::onFruit() {
    // Mostly a fruit of the problem, and mostly one still free; sometimes any of the 64.
    std::vector<int> candidates;
    const int shown = m_game.Divisor == 0 ? 0 : m_game.kosuu;
    if (chance(75)) {
        const bool freeOnly = chance(70);
        for (int n = 1; n <= shown && n <= kFruitCount; ++n) {
            if (!freeOnly || m_game.BerryState[n].Locked == 0) candidates.push_back(n);
        }
    }
    const int fruit = candidates.empty()
                          ? 1 + m_choices.pick(kFruitCount)
                          : candidates[m_choices.pick(static_cast<int>(candidates.size()))];
    const Control& picture = *m_fruit[fruit];
    return {picture.left() + m_choices.pick(kFruitSize),
            picture.top() + m_choices.pick(kFruitSize)};
}

StormGenerator::Point StormGenerator::onClickable() {
    // A new problem mostly when there is none or the last one is answered, now and then in the
    // middle of one.
    const bool idle = m_game.Divisor == 0 || m_game.FilledCount == m_game.Divisor;
    std::vector<const Clickable*> candidates;
    const bool difficulty = chance(idle ? 50 : 3);
    for (const Clickable& clickable : m_clickables) {
        if (clickable.difficulty == difficulty) candidates.push_back(&clickable);
    }
    const Clickable& target = *candidates[m_choices.pick(static_cast<int>(candidates.size()))];
    // The game's controls may move; the radio buttons stand where the form puts them.
    const int left = target.control != nullptr ? target.control->left() : target.left;
    const int top = target.control != nullptr ? target.control->top() : target.top;
    // The version line reaches past the window's lower edge; a press there goes elsewhere.
    return {left + m_choices.pick(target.width),
            std::min(top + m_choices.pick(target.height), kClientHeight - 1)};
}

StormGenerator::Point StormGenerator::onOpenPlate() {
    const PlateGroup* group = plateGroup(m_game.Divisor);
    if (group == nullptr || m_game.CurrentPlate < 1 ||
        m_game.PlateImages[m_game.CurrentPlate] == nullptr) {
        return anywhere();
    }
    const Control& plate = *m_game.PlateImages[m_game.CurrentPlate];
    return {plate.left() + m_choices.pick(group->width),
            plate.top() + m_choices.pick(group->height)};
}

StormGenerator::Point StormGenerator::ontoPlace() {
    const PlateGroup* group = plateGroup(m_game.Divisor);
    if (group == nullptr) return anywhere();
    // Mostly a free place of the open plate, else any place of any plate of the divisor, the
    // full ones and those still to come too.
    std::vector<std::pair<int, int>> places;
    if (chance(50)) {
        for (int k = 1; k <= m_game.Divisor; ++k) {
            if (m_game.PlateSlots[m_game.CurrentPlate][k].Occupied == 0) {
                places.emplace_back(m_game.CurrentPlate, k);
            }
        }
    }
    if (places.empty()) {
        // One draw after the other: the arguments of a call are evaluated in an order each
        // compiler picks (GCC and clang differ), and a seed must make the same storm everywhere.
        const int plate = 1 + m_choices.pick(group->plateCount);
        const int slot = 1 + m_choices.pick(group->divisor);
        places.emplace_back(plate, slot);
    }
    const auto [plate, slot] = places[m_choices.pick(static_cast<int>(places.size()))];
    const SlotRecord& place = m_game.PlateSlots[plate][slot];
    // The pointer that brings the fruit's corner onto the place, exactly or within reach.
    Point corner{place.X, place.Y - Game::kPlaceOffset};
    if (chance(60)) {
        corner.x += m_choices.pick(2 * Game::kReach + 1) - Game::kReach;
        corner.y += m_choices.pick(2 * Game::kReach + 1) - Game::kReach;
    }
    return {corner.x + Game::kDragAnchor, corner.y + Game::kDragAnchor};
}

StormGenerator::Point StormGenerator::anywhere() {
    return {m_choices.pick(kClientWidth), m_choices.pick(kClientHeight)};
}

StormGenerator::Point StormGenerator::farAway() {
    return {m_choices.pick(8000) - 3500, m_choices.pick(6000) - 2800};
}

}  // namespace game::testing
