// SPDX-License-Identifier: GPL-3.0-or-later
// Every build draws the same: the desktop program and the WebAssembly module, compiled with
// different standard libraries, must give the same seed the same problems and scatters, and the
// same storm the same events. These tests run in both builds against one figure written here.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

#include "game.h"
#include "model_window.h"
#include "random.h"
#include "testing/monkey.h"
#include "testing/storm.h"

namespace game::testing {
namespace {

// FNV-1a over whole numbers: small, and the same everywhere.
class Fingerprint {
public:
    void add(std::int64_t value) {
        for (int i = 0; i < 8; ++i) {
            m_hash ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xff;
            m_hash *= 0x100000001b3ULL;
        }
    }
    void add(const Game& game) {
        add(game.Divisor);
        add(game.kosuu);
        add(game.CurrentPlate);
        add(game.FilledCount);
        for (const BerryRecord& berry : game.BerryState) {
            add(berry.X);
            add(berry.Y);
            add(berry.OnPlate);
            add(berry.Locked);
        }
    }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};

TEST(SameDraws, AWholeNumberDrawnBelowNIsNeverNOrMore) {
    std::mt19937_64 engine(20100522);
    for (int n : {1, 2, 3, 7, 64, 100, 1000, 8000, INT_MAX}) {
        for (int i = 0; i < 2000; ++i) {
            const int drawn = uniformBelow(engine, n);
            ASSERT_GE(drawn, 0) << "n = " << n;
            ASSERT_LT(drawn, n) << "n = " << n;
        }
    }
}

// Problems of every difficulty from a fixed clock, and storms on the plain window from fixed seeds,
// with every fruit's record after every event: the figure changes with any draw. It changes too
// when a rule of the scatter or of the drag changes on purpose; then the new figure goes here, the
// same for every build.
TEST(SameDraws, SeededProblemsAndStormsPlayTheSameOnEveryBuild) {
    Fingerprint fingerprint;

    ModelWindow window;
    std::uint64_t clock = 20101205;
    ClockRandom random([&clock] { return clock++; });
    Game game(window, random);
    game.FormCreate();
    for (const Difficulty& difficulty : kDifficulties) {
        for (int problem = 0; problem < 20; ++problem) {
            game.startDifficulty(difficulty);
            fingerprint.add(game);
        }
    }

    for (std::uint64_t seed : {1u, 2u, 3u}) {
        PlainPlay play(seed);
        SeededChoices choices(seed);
        StormGenerator storm(choices, play.game(), play.window());
        for (int i = 0; i < 2000; ++i) {
            const InputEvent event = storm.next();
            fingerprint.add(static_cast<int>(event.kind));
            fingerprint.add(event.x);
            fingerprint.add(event.y);
            fingerprint.add(event.ms);
            const auto broken = play.play(event);
            ASSERT_FALSE(broken.has_value()) << *broken << " at " << describe(event);
            fingerprint.add(play.game());
        }
    }

    EXPECT_EQ(fingerprint.value(), 0xf6bfb8eeff473dc3u)
        << "The seeded games played differently from the figure every build shares: a draw left "
           "to a standard distribution (each library draws its own way), or a rule of the "
           "scatter or the drag changed.";
}

}  // namespace
}  // namespace game::testing
