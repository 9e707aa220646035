// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <chrono>
#include <limits>

namespace game {

ClockRandom::ClockRandom(Clock clock) : m_clock(std::move(clock)) { reseedFromClock(); }

int uniformBelow(std::mt19937_64& engine, int n) {
    const auto range = static_cast<std::uint64_t>(n);
    // Draws from the last whole multiple of n on are thrown back: the rest fall evenly on every
    // value, where taking them all would favour the low ones.
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = kMax - kMax % range;
    std::uint64_t draw = engine();
    while (draw >= limit) draw = engine();
    return static_cast<int>(draw % range);
}

int ClockRandom::Random(int n) { return uniformBelow(m_engine, n); }

void ClockRandom::reseedFromClock() { m_engine.seed(m_clock()); }

std::uint64_t ClockRandom::systemClock() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace game
