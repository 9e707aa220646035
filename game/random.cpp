// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <chrono>

namespace game {

ClockRandom::ClockRandom(Clock clock) : m_clock(std::move(clock)) { reseedFromClock(); }

int ClockRandom::Random(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }

void ClockRandom::reseedFromClock() { m_engine.seed(m_clock()); }

std::uint64_t ClockRandom::systemClock() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace game
