// SPDX-License-Identifier: GPL-3.0-or-later
// A game on the plain window played by storms of events, with every invariant checked after every
// event; a storm that breaks one is replayed and shrunk to the shortest event list that still
// breaks it. A storm is known by its seed: the same seed makes the same events and the same draws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model_window.h"
#include "game.h"
#include "input_event.h"
#include "invariants.h"
#include "keyboard.h"
#include "pointer.h"
#include "random.h"

namespace game::testing {

class PlainPlay {
public:
    // The game's generator reads a clock that starts from `seed` and ticks once per reading.
    explicit PlainPlay(std::uint64_t seed);
    PlainPlay(const PlainPlay&) = delete;
    PlainPlay& operator=(const PlainPlay&) = delete;

    // Delivers the event and checks every invariant.
    std::optional<BrokenInvariant> play(const InputEvent& event);

    Game& game() { return m_game; }
    ModelWindow& window() { return m_window; }
    Pointer& pointer() { return m_pointer; }
    Keyboard& keyboard() { return m_keyboard; }

private:
    std::uint64_t m_clock;
    ModelWindow m_window;
    ClockRandom m_random;
    Game m_game;
    Pointer m_pointer;
    Keyboard m_keyboard;
    InvariantChecker m_checker;
};

struct Breakage {
    std::size_t event;  // the number of events delivered when the invariant broke
    BrokenInvariant broken;
};

// How far the storms got into the game, to show that they play and do not only click about.
struct Coverage {
    long events = 0;
    long placements = 0;
    long platesOpened = 0;
    long answers = 0;
    Coverage& operator+=(const Coverage& other);
};

struct StormReport {
    std::uint64_t seed = 0;
    std::vector<InputEvent> events;  // up to and including the one that broke an invariant
    std::optional<Breakage> breakage;
    Coverage coverage;
};

std::optional<Breakage> replay(std::uint64_t seed, const std::vector<InputEvent>& events);

StormReport runStorm(std::uint64_t seed, int length);

// The shortest list found that still breaks the same invariant as the storm did.
std::vector<InputEvent> shortestFailing(const StormReport& storm);

// The seed, the broken invariant, the shortest list and how to replay it, ready to print.
std::string failureReport(std::uint64_t seed, const Breakage& breakage,
                          const std::vector<InputEvent>& shortest, const std::string& replayHow);

}  // namespace game::testing
