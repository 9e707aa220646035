// SPDX-License-Identifier: GPL-3.0-or-later
// The hand that shows how to play, on a fake clock: when it shows, what ends it, and where it takes
// the fruit.
#include "hand_hint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game.h"
#include "game_on_model_window.h"

namespace game::testing {
namespace {

// Feeds the hint made-up moments in milliseconds, so no test waits on a real clock. The fixture is
// itself a game on the fake window, but nothing links that game to the hint: each test reports the
// start of the problem, the child's moves and the answer by hand. It then asks for the frame at a
// chosen moment, where no value means that the hand is hidden.
class Hand : public ::testing::Test, protected GameOnModelWindow {
protected:
    bool shows(double ms, bool reducedMotion = false) {
        return hint.frame(ms, game, reducedMotion).has_value();
    }
    HandHint hint;
};

TEST_F(Hand, ShowsOnTheDevicesFirstProblemAndAfterFifteenSecondsWithoutAMove) {
    struct Case {
        const char* name;
        bool firstOfDevice;
        std::vector<double> actions;  // the child's moves, ms after the problem started
        std::vector<double> shown;    // moments the hand shows
        std::vector<double> hidden;   // moments it does not
    };
    // The moments are built from the hint's own constants, mostly 100 ms to either side of a
    // change, so no check falls exactly on a boundary.
    constexpr double kIdle = HandHint::kIdleMs;
    constexpr double kShow = HandHint::kShowMs;
    // A showing from 0 ends at kShow and the next begins kIdle later, hence the period kShow +
    // kIdle. In the last row, moves at 10000 and 20000 with a fifteen-second wait put the hand off
    // until 35000, so 30000 is still hidden; the first move alone would have let it show from
    // 25000.
    const std::vector<Case> cases = {
        {"the device's first problem", true, {}, {100, kShow - 100}, {kShow + 100}},
        {"the hand comes back after a showing and a wait",
         true,
         {},
         {kShow + kIdle + 100, 2 * (kShow + kIdle) + 100},
         {kShow + kIdle - 100}},
        {"a later problem waits fifteen seconds", false, {}, {kIdle + 100}, {100, kIdle - 100}},
        {"a move during the showing ends it at once and the wait starts over",
         true,
         {1000},
         {1000 + kIdle + 100},
         {1001, 2000, 1000 + kIdle - 100}},
        {"moves keep it away", false, {10000, 20000}, {20000 + kIdle + 10}, {kIdle + 100, 30000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startProblem(5, 19);
        hint = HandHint{};
        hint.problemStarted(0, c.firstOfDevice);
        for (double at : c.actions) hint.childActed(at);
        for (double ms : c.shown) EXPECT_TRUE(shows(ms)) << ms << " ms";
        // Some of these moments lie before ones already asked for, so a frame must depend on the
        // moment given and not on the order of the calls.
        for (double ms : c.hidden) EXPECT_FALSE(shows(ms)) << ms << " ms";
    }
}

TEST_F(Hand, NeverShowsOnceTheAnswerIsWritten) {
    startProblem(3, 6);
    hint.problemStarted(0, true);
    playToAnswer();
    // Without this call the hint would not learn of the answer. On a first problem the hand would
    // otherwise be due at 100 ms.
    hint.answered();
    for (double ms : {100.0, 20000.0, 60000.0}) EXPECT_FALSE(shows(ms)) << ms << " ms";
}

TEST_F(Hand, TakesTheFruitNearestTheOpenPlatesFirstFreePlaceThere) {
    startProblem(3, 7);
    fillSlots("x..");
    hint.problemStarted(0, true);
    // Place 1 is taken, so the first free place of the open plate is 2.
    const SlotRecord& place = game.PlateSlots[1][2];
    const auto start = hint.frame(HandHint::kPressMs, game, false);
    const auto end = hint.frame(HandHint::kArriveMs, game, false);
    ASSERT_TRUE(start && end);
    EXPECT_EQ(start->fruit, end->fruit);
    const Control& fruit = *game.BerryImages[start->fruit];
    EXPECT_EQ(game.BerryState[start->fruit].Locked, 0);
    // The picture starts where the fruit lies and ends over the place; the real fruit stays.
    EXPECT_EQ(start->fruitLeft, fruit.left());
    EXPECT_EQ(start->fruitTop, fruit.top());
    EXPECT_EQ(end->fruitLeft, place.X);
    EXPECT_EQ(end->fruitTop, place.Y - Game::kPlaceOffset);
    EXPECT_TRUE(start->pressing);
    // No free fruit lies nearer the place.
    const auto distance = [&](const Control& c) {
        // Measures from corner to corner, with the place raised by kPlaceOffset to where a placed
        // fruit's corner would stand.
        return std::hypot(c.left() - place.X, c.top() - (place.Y - Game::kPlaceOffset));
    };
    for (int n = 1; n <= game.kosuu; ++n) {
        if (game.BerryState[n].Locked != 0) continue;
        EXPECT_GE(distance(*game.BerryImages[n]), distance(fruit));
    }
}

TEST_F(Hand, WithReducedMotionShowsTwoStillPictures) {
    startProblem(4, 8);
    hint.problemStarted(0, true);
    std::vector<std::pair<double, double>> places;
    for (double ms = 0; ms < HandHint::kShowMs; ms += 50) {
        const auto frame = hint.frame(ms, game, true);
        if (!frame) continue;
        const std::pair<double, double> at{frame->fruitLeft, frame->fruitTop};
        // Notes a position only when it differs from the last one, so a still picture counts once
        // however many samples see it, while a glide would leave many entries.
        if (places.empty() || places.back() != at) places.push_back(at);
    }
    ASSERT_EQ(places.size(), 2u) << "the picture moved through other places";
    // The second still shows the fruit over place 1, the first free place of an untouched plate.
    EXPECT_EQ(places.back().first, game.PlateSlots[1][1].X);
}

}  // namespace
}  // namespace game::testing
