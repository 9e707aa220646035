// SPDX-License-Identifier: GPL-3.0-or-later
// Storms of random events on the game through the plain window, as fast and as anywhere as a
// child's hand, with every invariant checked after every event. A storm that breaks one prints its
// seed and the shortest event list that still breaks it; the seed replays it:
//   POTERIN_MONKEY_SEED=<seed> ./test -R Monkey
// and a longer run is one command:
//   POTERIN_MONKEY_EVENTS=10000000 ./test -R Monkey --timeout 0
#include "testing/monkey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "seven_by_three.h"
#include "testing/shrink.h"

namespace game::testing {
namespace {

constexpr int kStormLength = 2000;

long fromEnvironment(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::stol(value) : otherwise;
}

TEST(Monkey, RandomStormsOnThePlainWindowBreakNoInvariant) {
    const long events = fromEnvironment("POTERIN_MONKEY_EVENTS", 200'000);
    const long onlySeed = fromEnvironment("POTERIN_MONKEY_SEED", 0);
    const long storms = onlySeed != 0 ? 1 : (events + kStormLength - 1) / kStormLength;

    const auto start = std::chrono::steady_clock::now();
    Coverage coverage;
    for (long i = 1; i <= storms; ++i) {
        const std::uint64_t seed = onlySeed != 0 ? onlySeed : i;
        const StormReport storm = runStorm(seed, kStormLength);
        coverage += storm.coverage;
        if (storm.breakage) {
            FAIL() << failureReport(
                seed, *storm.breakage, shortestFailing(storm),
                "POTERIN_MONKEY_SEED=" + std::to_string(seed) + " ./test -R Monkey");
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << coverage.events << " events in " << storms << " storms, " << seconds
              << " s: " << coverage.placements << " fruit placed, " << coverage.platesOpened
              << " plates opened, " << coverage.answers << " answers\n";
    // Storms that only clicked about would prove little.
    EXPECT_GT(coverage.answers, 0);
}

TEST(Shrinking, KeepsOnlyTheEventsThatTogetherBreakTheGame) {
    std::vector<int> events(300);
    for (int i = 0; i < 300; ++i) events[i] = i;
    // Breaks when event 17 comes before 163 and 250 is there too.
    const auto breaks = [](const std::vector<int>& list) {
        const auto at = [&](int event) { return std::find(list.begin(), list.end(), event); };
        return at(17) < at(163) && at(163) != list.end() && at(250) != list.end();
    };
    EXPECT_EQ(shrink<int>(events, breaks), (std::vector<int>{17, 163, 250}));
}

TEST(Shrinking, KeepsAListWhoseEveryEventMatters) {
    const std::vector<int> events = {4, 8, 15, 16, 23, 42};
    const auto breaks = [](const std::vector<int>& list) { return list.size() == 6; };
    EXPECT_EQ(shrink<int>(events, breaks), events);
}

// What the storms found: a free fruit let go exactly where a placed fruit stands.

class AFreeFruit : public ::testing::Test, protected SevenByThree {};

TEST_F(AFreeFruit, LetGoExactlyOnAPlacedFruitComesToRestBesideIt) {
    place(1, 1);
    const int left = fruit(1).left();
    const int top = fruit(1).top();

    drag(2, left, top);

    EXPECT_EQ(game.BerryState[2].Locked, 0);
    EXPECT_FALSE(fruit(2).left() == left && fruit(2).top() == top);
    EXPECT_EQ(checker.check(false), std::nullopt);
    // It is still free: it can be placed on a free place.
    place(2, 2);
    EXPECT_EQ(game.BerryState[2].Locked, 1);
    EXPECT_EQ(game.FilledCount, 2);
}

TEST_F(AFreeFruit, LetGoExactlyOnAPlaceOfAPlateNotYetOpenDoesNotFillItWhenItOpens) {
    dragOnto(7, 2, 1);
    for (int n = 1; n <= 3; ++n) place(n, n);
    ASSERT_EQ(game.CurrentPlate, 2);
    EXPECT_EQ(game.FilledCount, 0);

    // Two fruit on the last plate leave it one short: no answer yet.
    place(4, 2);
    place(5, 3);
    EXPECT_EQ(game.FilledCount, 2);
    EXPECT_EQ(window["Label7"].caption(), "");
    EXPECT_EQ(checker.check(false), std::nullopt);

    place(7, 1);
    EXPECT_EQ(window["Label7"].caption(), "＝");
}

}  // namespace
}  // namespace game::testing
