// SPDX-License-Identifier: GPL-3.0-or-later
// Storms of events such as a child's hand makes, fast and anywhere: presses on any fruit, hidden
// and locked ones too, drags that end on the places of any plate, exactly or nearly, or far outside
// the window, clicks on the difficulty and equation pictures, the icons and the radio buttons,
// every key of the game with Shift or without, other buttons, taps on fruit and on the open plate,
// in any order, some quick and some slow. Each event is aimed at
// what the window shows at that moment, so the generator asks for the next event only after the
// last one was delivered.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "game.h"
#include "input_event.h"
#include "random.h"

namespace game::testing {

// Where a storm's choices come from: a seeded generator, or the bytes a fuzzer hands over.
class Choices {
public:
    virtual ~Choices() = default;
    // A whole number from 0 to n - 1; n is at least 1.
    virtual int pick(int n) = 0;
};

class SeededChoices final : public Choices {
public:
    explicit SeededChoices(std::uint64_t seed) : m_engine(seed) {}
    // The game's own draw, so that a seed makes the same storm on every build.
    int pick(int n) override { return uniformBelow(m_engine, n); }

private:
    std::mt19937_64 m_engine;
};

// Reads each choice from the next one or two bytes; once they run out every choice is 0.
class ByteChoices final : public Choices {
public:
    ByteChoices(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    int pick(int n) override;
    bool exhausted() const { return m_next >= m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_next = 0;
};

class StormGenerator {
public:
    StormGenerator(Choices& choices, const Game& game, Window& window);

    // The next event, aimed at the window as it stands now.
    InputEvent next();

private:
    struct Point {
        int x, y;
    };
    struct Clickable {
        Control* control;  // nullptr for the radio buttons, which are the window's own
        int left, top, width, height;
        bool difficulty;
    };

    InputEvent withButtonUp();
    InputEvent whileDragging();
    InputEvent event(InputKind kind, Point at, MouseButton button = MouseButton::Left);
    InputEvent otherButton();
    InputEvent key();
    Point onFruit();
    Point onClickable();
    Point onOpenPlate();
    Point ontoPlace();
    Point anywhere();
    Point farAway();
    bool chance(int percent) { return m_choices.pick(100) < percent; }

    Choices& m_choices;
    const Game& m_game;
    std::array<Control*, kFruitCount + 1> m_fruit{};
    std::vector<Clickable> m_clickables;
    Point m_pointer{0, 0};
    HeldButtons m_held{};
    bool m_clicking = false;  // a control was just pressed: most presses end in a click
    bool m_tapping = false;   // a fruit or the open plate was just pressed: a tap, mostly
    int m_clock = 0;          // the storm's milliseconds
};

}  // namespace game::testing
