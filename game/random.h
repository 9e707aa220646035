// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one pseudo-random generator. It is seeded from the clock when the program starts and
// again at every scatter; tests hand it a fixed clock, or script the draws outright.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace game {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform whole number from 0 to n - 1; n is at least 1.
    virtual int Random(int n) = 0;
    virtual void reseedFromClock() = 0;
};

// A whole number from 0 to n - 1, each equally likely, from the next draws of `engine`; n is at
// least 1. Written out rather than left to std::uniform_int_distribution, whose way of drawing is
// each library's own: libstdc++ and the libc++ of the WebAssembly build make different numbers from
// the same engine, and the same seed must give the same scatter on every build.
int uniformBelow(std::mt19937_64& engine, int n);

class ClockRandom final : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;

    // Seeds itself from `clock` at once.
    explicit ClockRandom(Clock clock = systemClock);

    int Random(int n) override;
    void reseedFromClock() override;

    static std::uint64_t systemClock();

private:
    Clock m_clock;
    std::mt19937_64 m_engine;
};

}  // namespace game
