// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a problem: the divisor set-up with its plates, slots and N, the three difficulties, and
// the scatter that writes the problem and spreads the fruit over the upper band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game.h"
#include "game_on_model_window.h"
#include "model_window.h"
#include "plate_layout.h"
#include "random.h"
#include "testing/scripted_random.h"

namespace game::testing {
namespace {

// Drives the game on a model window, with no real screen, and checks its public state after a
// problem starts. A set-up draws N for a divisor and lays out the plates and places; a difficulty
// click draws the divisor, runs that set-up, reseeds the generator and scatters the fruit.
// Scripted draws come from a queue and then from a fallback, while the generator logs each
// requested range and the number of draws made before each reseed. So the order of queueing,
// clearing the log and calling the game decides what a test proves. Two tests use the clock-seeded
// generator instead, to cover the spread of problems and the seeding itself.
class SetUp : public ::testing::Test, protected GameOnModelWindow {};

// ---------------------------------------------------------------------------------------------
// Plates

TEST_F(SetUp, OnlyPlateOneOfTheNewDivisorShowsWhateverCameBefore) {
    struct Case {
        const char* name;
        std::vector<int> divisors;
    };
    // The sequences go up, down and stay the same, because a plate could be left showing by any
    // change of divisor.
    const std::vector<Case> cases = {
        {"the first set-up", {9}},           {"÷9 then ÷3", {9, 3}},
        {"the same divisor twice", {5, 5}},  {"every divisor in turn", {9, 8, 7, 6, 5, 4, 3}},
        {"back and forth", {3, 9, 4, 8, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This local window hides the fixture's own, so that the first divisor of each case is a
        // true first set-up.
        GameOnModelWindow t;
        for (int divisor : c.divisors) {
            t.game.SetUpDivisor(divisor);
            // The last digit of the name is the plate and the one before it the divisor, so ÷9
            // expects sImage91. Comparing the whole list also catches a plate left over from the
            // divisor before.
            EXPECT_EQ(visiblePlates(t.window),
                      std::vector<std::string>{"sImage" + std::to_string(divisor) + "1"});
        }
    }
}

TEST_F(SetUp, HidesEveryPlateTheLastProblemOpened) {
    // 27 fruit in threes need nine plates, so playing to the answer opens all the plates ÷3 has
    // and gives the next set-up the most to hide.
    startProblem(3, 27);
    playToAnswer();
    ASSERT_EQ(visiblePlates(window).size(), 9u);

    game.SetUpDivisor(9);
    EXPECT_EQ(visiblePlates(window), std::vector<std::string>{"sImage91"});
}

TEST_F(SetUp, TheSameDivisorAgainStartsFromAnEmptyPlateOne) {
    startProblem(3, 27);
    fillPlates(2);
    // Places 1 and 3 of the third plate are taken and place 2 stays free. The plate therefore
    // stays open with a count of two, and the set-up has a plate number, a count and occupied
    // places to reset.
    fillSlots("x.x");
    ASSERT_EQ(game.CurrentPlate, 3);

    game.SetUpDivisor(3);

    EXPECT_EQ(visiblePlates(window), std::vector<std::string>{"sImage31"});
    EXPECT_EQ(game.CurrentPlate, 1);
    EXPECT_EQ(game.FilledCount, 0);
    // All nine plates are checked, including those this problem never reached, since a place still
    // marked as taken would refuse a fruit later on.
    for (int p = 1; p <= 9; ++p) {
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(game.PlateSlots[p][k].Occupied, 0) << "plate " << p << " slot " << k;
            EXPECT_EQ(game.PlateSlots[p][k].Occupant, 0) << "plate " << p << " slot " << k;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Slots

TEST_F(SetUp, SlotsLieWhereThePlatePicturesDrawTheirPlaces) {
    struct Case {
        int divisor, plate, slot;
        Point point;
    };
    // The points are in window coordinates, not measured from the plate. Places need not run from
    // left to right: on plate 1 of ÷9, place 2 lies 72 to the left of place 1 and 30 below it.
    const std::vector<Case> cases = {
        {9, 1, 1, {161, 321}}, {9, 1, 2, {89, 351}},  {3, 9, 3, {834, 568}},
        {8, 1, 3, {184, 357}}, {8, 2, 5, {297, 379}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("÷" + std::to_string(c.divisor) + " plate " + std::to_string(c.plate) +
                     " slot " + std::to_string(c.slot));
        game.SetUpDivisor(c.divisor);
        const SlotRecord& slot = game.PlateSlots[c.plate][c.slot];
        EXPECT_EQ(slot.X, c.point.x);
        EXPECT_EQ(slot.Y, c.point.y);
        EXPECT_EQ(slot.Occupied, 0);
    }
}

TEST_F(SetUp, SlotsFollowThePlateWhereverItStands) {
    // The plate has to move before the set-up, which works out the places from where the plate
    // stands at that moment. Place 1 of this plate is 55 across and 15 down from its corner,
    // giving 100 + 55 = 155 and 400 + 15 = 415.
    window["sImage51"].setLeft(100);
    window["sImage51"].setTop(400);
    game.SetUpDivisor(5);
    EXPECT_EQ(game.PlateSlots[1][1].X, 155);
    EXPECT_EQ(game.PlateSlots[1][1].Y, 415);
}

TEST_F(SetUp, SlotsBeyondTheDivisorAndPlatesBeyondItsCountAreCleared) {
    // A larger divisor or more plates come first, so that left-over places would show.
    game.SetUpDivisor(3);
    // ÷3 has filled places 1 to 3 on nine plates, and ÷9 uses six plates, so plates 7 to 9 must
    // lose what ÷3 wrote there.
    game.SetUpDivisor(9);
    for (int p = 7; p <= 9; ++p) {
        for (int k = 1; k <= 9; ++k) {
            EXPECT_EQ(game.PlateSlots[p][k], SlotRecord{}) << "÷9 plate " << p << " slot " << k;
        }
    }
    // ÷9 has just filled nine places on each of its plates, so places 5 to 9 hold old values
    // unless this set-up clears them.
    game.SetUpDivisor(4);
    for (int p = 1; p <= 9; ++p) {
        for (int k = 5; k <= 9; ++k) {
            EXPECT_EQ(game.PlateSlots[p][k], SlotRecord{}) << "÷4 plate " << p << " slot " << k;
        }
    }
    // Plate 9 of ÷4 has its places, although a problem may never open it.
    EXPECT_NE(game.PlateSlots[9][4], SlotRecord{});
}

// Every place of every plate lies on its plate and in the window, so each can be reached.
TEST(PlateLayoutTable, EveryPlaceLiesOnItsPlateInsideTheWindow) {
    for (const PlateGroup& group : PlateLayout) {
        for (int k = 0; k < group.plateCount; ++k) {
            for (int j = 0; j < group.divisor; ++j) {
                SCOPED_TRACE("÷" + std::to_string(group.divisor) + " plate " +
                             std::to_string(k + 1) + " place " + std::to_string(j + 1));
                // The offset is measured from the plate's top left corner, so adding the size of a
                // place gives its far edges. A place may touch the edge of its plate, and a plate
                // the edge of the window, but neither may cross it.
                const Offset place = group.slotOffsets[j];
                EXPECT_GE(place.x, 0);
                EXPECT_GE(place.y, 0);
                EXPECT_LE(place.x + kPlaceWidth, group.width);
                EXPECT_LE(place.y + kPlaceHeight, group.height);
                EXPECT_LE(group.platePositions[k].x + group.width, kClientWidth);
                EXPECT_LE(group.platePositions[k].y + group.height, kClientHeight);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Drawing N

TEST_F(SetUp, EveryDivisorDrawsFromTwiceItToItsLargestProblem) {
    // With remainder mode off the limits are multiples of the divisor: for ÷9, 2 × 9 = 18 and 6 ×
    // 9 = 54. With it on the remainder is at least 1 and at most one less than the divisor, giving
    // 18 + 1 = 19 and 54 + 8 = 62.
    struct Case {
        int divisor;
        int leastOff, greatestOff;  // remainder mode off
        int leastOn, greatestOn;    // remainder mode on
    };
    // ÷8 with a remainder stops at 7 × 8 + 7: the game has 64 fruit, not 71.
    const std::vector<Case> cases = {
        {9, 18, 54, 19, 62}, {8, 16, 64, 17, 63}, {7, 14, 56, 15, 62}, {6, 12, 54, 13, 59},
        {5, 10, 45, 11, 49}, {4, 8, 36, 9, 39},   {3, 6, 27, 7, 29},
    };
    for (const Case& c : cases) {
        for (bool remainder : {false, true}) {
            SCOPED_TRACE("÷" + std::to_string(c.divisor) + (remainder ? " with" : " without") +
                         " remainder");
            GameOnModelWindow t;
            if (remainder) t.game.RadioButton2Click();
            // A draw from a range of n gives 0 to n - 1. Answering 0 throughout yields the least
            // quotient and remainder, and answering n - 1 yields the greatest, so two set-ups
            // reach both ends without sampling.
            t.random.fallback = [](int) { return 0; };
            t.game.SetUpDivisor(c.divisor);
            EXPECT_EQ(t.game.kosuu, remainder ? c.leastOn : c.leastOff);
            t.random.fallback = [](int n) { return n - 1; };
            t.game.SetUpDivisor(c.divisor);
            EXPECT_EQ(t.game.kosuu, remainder ? c.greatestOn : c.greatestOff);
        }
    }
}

TEST_F(SetUp, DivideByEightWithARemainderDrawsItsQuotientUniformlyUpToSeven) {
    struct Case {
        const char* name;
        bool remainder;
        void (Game::*difficulty)();  // nullptr: the set-up alone, neither quotient option
        // A range is the number of choices: quotients 2 to 8 are 7 choices, 2 to 7 are 6, and the
        // hard 4 to 7 are 4. Remainders 1 to 7 are 7 more choices, drawn after the quotient.
        std::vector<int> ranges;     // what the set-up asks of the generator, in order
    };
    const std::vector<Case> cases = {
        {"without remainder: quotient 2 … 8", false, nullptr, {7}},
        {"with remainder: quotient 2 … 7, then remainder 1 … 7", true, nullptr, {6, 7}},
        {"hard with remainder: quotient 4 … 7", true, &Game::BitBtn14Click, {4, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameOnModelWindow t;
        if (c.remainder) t.game.RadioButton2Click();
        if (c.difficulty != nullptr) {
            t.random.push({1});  // the hard difficulty's second divisor: ÷8
            (t.game.*c.difficulty)();
            ASSERT_EQ(t.game.Divisor, 8);
            // The first logged range is the choice of divisor and the scatter's ranges come after
            // the set-up's, so only the stretch between them is compared.
            const std::vector<int> setUpDraws(t.random.ranges.begin() + 1,
                                              t.random.ranges.begin() + 1 + c.ranges.size());
            EXPECT_EQ(setUpDraws, c.ranges);
        } else {
            t.game.SetUpDivisor(8);
            // No scatter follows a bare set-up, so the whole log must match, which also shows that
            // it asks for nothing more.
            EXPECT_EQ(t.random.ranges, c.ranges);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Difficulties

TEST(Difficulty, EveryProblemOfADifficultyOccursAndNoOther) {
    struct Case {
        const char* name;
        void (Game::*click)();
        bool remainder;
        int leastN, greatestN;
        std::map<int, std::pair<int, int>> quotients;  // divisor: least and greatest quotient
    };
    // These ranges give the limits of N in the cases below. Easy runs from 3 × 2 = 6 to 6 × 5 =
    // 30, and with a remainder from 6 + 1 = 7 to 30 + 5 = 35.
    const std::map<int, std::pair<int, int>> easy = {
        {3, {2, 5}}, {4, {2, 5}}, {5, {2, 5}}, {6, {2, 5}}};
    const std::map<int, std::pair<int, int>> normal = {
        {4, {2, 5}}, {5, {2, 5}}, {6, {2, 5}}, {7, {2, 5}}, {8, {2, 5}}};
    const std::map<int, std::pair<int, int>> hard = {{4, {4, 9}}, {5, {4, 9}}, {6, {4, 9}},
                                                     {7, {4, 8}}, {8, {4, 8}}, {9, {4, 6}}};
    std::map<int, std::pair<int, int>> hardWithRemainder = hard;
    hardWithRemainder[8] = {4, 7};  // 8 × 8 + 7 fruit would be more than the game has

    const std::vector<Case> cases = {
        {"easy without remainder", &Game::Image72Click, false, 6, 30, easy},
        {"easy with remainder", &Game::Image72Click, true, 7, 35, easy},
        {"normal without remainder", &Game::Image73Click, false, 8, 40, normal},
        {"normal with remainder", &Game::Image73Click, true, 9, 47, normal},
        {"hard without remainder", &Game::Image74Click, false, 16, 64, hard},
        {"hard with remainder", &Game::Image74Click, true, 17, 63, hardWithRemainder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::pair<int, int>> expected;  // divisor, N
        for (const auto& [divisor, range] : c.quotients) {
            for (int q = range.first; q <= range.second; ++q) {
                if (!c.remainder) expected.insert({divisor, q * divisor});
                // Remainders start at 1, so in remainder mode a problem that divides exactly
                // counts as a stranger and fails the test.
                for (int r = 1; c.remainder && r < divisor; ++r) {
                    expected.insert({divisor, q * divisor + r});
                }
            }
        }

        ModelWindow window;
        // The scatter reseeds from the clock, and the next problem is drawn from what follows. If
        // the clock stood still, the generator's state after a scatter would depend on little more
        // than N, and the problems would soon repeat in a cycle without covering the table.
        std::uint64_t tick = 0;  // a clock that moves on between seedings
        ClockRandom random([&tick] { return ++tick; });
        Game game(window, random);
        game.FormCreate();
        game.dstspin = 0;  // a quick scatter: spacing is not what this test is about
        if (c.remainder) game.RadioButton2Click();

        std::set<std::pair<int, int>> seen;
        int least = 1000;
        int greatest = 0;
        // With even draws the rarest problem has a chance of one in 180: six divisors, then for ÷6
        // six quotients and five remainders. It should turn up about 17 times in 3000 draws, so a
        // missing one points to the game and not to luck.
        for (int draw = 0; draw < 3000; ++draw) {
            (game.*c.click)();
            const std::pair<int, int> problem{game.Divisor, game.kosuu};
            // This rejects a problem outside the table at once; the comparison of the sets after
            // the loop finds those that never came up.
            ASSERT_TRUE(expected.contains(problem))
                << problem.second << " ÷ " << problem.first << " is not a problem of this row";
            seen.insert(problem);
            least = std::min(least, game.kosuu);
            greatest = std::max(greatest, game.kosuu);
        }
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(least, c.leastN);
        EXPECT_EQ(greatest, c.greatestN);
    }
}

TEST(Difficulty, SetsTheQuotientOptionsAndLeavesRemainderModeAlone) {
    for (bool remainder : {false, true}) {
        SCOPED_TRACE(remainder ? "remainder mode on" : "remainder mode off");
        GameOnModelWindow t;
        if (remainder) t.game.RadioButton2Click();
        const std::int32_t mode = t.game.CheckBox2;

        // The cap goes with quotients of at most 5 and the floor with quotients of at least 4, as
        // the difficulty tables above show.
        struct Step {
            void (Game::*click)();
            std::int32_t cap, floor;
        };
        // Easy and normal set the same options, so hard stands between them. Every click then has
        // to clear one option and set the other, and a click that only set its own would fail.
        for (const Step& step : std::vector<Step>{{&Game::Image72Click, cbChecked, cbUnchecked},
                                                  {&Game::Image74Click, cbUnchecked, cbChecked},
                                                  {&Game::Image73Click, cbChecked, cbUnchecked},
                                                  {&Game::Image74Click, cbUnchecked, cbChecked},
                                                  {&Game::Image72Click, cbChecked, cbUnchecked}}) {
            (t.game.*step.click)();
            EXPECT_EQ(t.game.CheckBox3, step.cap);
            EXPECT_EQ(t.game.CheckBox4, step.floor);
            EXPECT_EQ(t.game.CheckBox2, mode);
        }
    }
}

TEST(Difficulty, DrawsDivisorQuotientAndRemainderThenReseedsAndScatters) {
    GameOnModelWindow t;
    t.game.RadioButton2Click();
    // Zero picks the first choice of each range: divisor 9, quotient 4 and remainder 1, so N is 4
    // × 9 + 1 = 37.
    t.random.push({0, 0, 0});  // ÷9, quotient 4, remainder 1

    t.game.Image74Click();

    ASSERT_EQ(t.game.Divisor, 9);
    ASSERT_EQ(t.game.kosuu, 37);
    // The hard row draws 0 … 5 for the divisor; ÷9 then has quotients 4 … 6 and remainders 1 … 8.
    const std::vector<int> setUp(t.random.ranges.begin(), t.random.ranges.begin() + 3);
    EXPECT_EQ(setUp, (std::vector<int>{6, 3, 8}));
    // A reseed is logged as the number of draws made before it. The 3 means that divisor, quotient
    // and remainder come from the old stream and every draw of the scatter from the new one.
    EXPECT_EQ(t.random.reseeds, std::vector<std::size_t>{3});
    // Each try at a place takes two draws, so 37 fruit need at least 74. A try that lands too
    // close adds two more, which is why this is a lower bound.
    ASSERT_GE(t.random.ranges.size(), 3u + 2 * 37);
    // After the three set-up draws the ranges alternate: 200 for the top, then 1000 for the left.
    // Failed tries also draw both, so the pattern holds however many there are.
    for (std::size_t i = 3; i < t.random.ranges.size(); ++i) {
        EXPECT_EQ(t.random.ranges[i], (i - 3) % 2 == 0 ? 200 : 1000) << "draw " << i;
    }

    // The next problem reseeds again, after its own set-up draws.
    const std::size_t before = t.random.ranges.size();
    t.game.Image72Click();
    ASSERT_EQ(t.random.reseeds.size(), 2u);
    EXPECT_EQ(t.random.reseeds[1], before + 3);
    EXPECT_EQ(t.random.ranges[before], 4);  // the easy row draws 0 … 3
}

TEST(Difficulty, AProblemStartedHalfwayLeavesNoFruitLockedAndStartsAtPlateOne) {
    GameOnModelWindow t;
    t.game.Image74Click();  // at least four plates to fill
    // Filling the first plate opens the second, which then gets two locked fruit, so both full and
    // partly filled plates are left behind when the next problem starts.
    t.fillOpenPlate();
    t.fillSlots("x.x");
    ASSERT_EQ(t.game.CurrentPlate, 2);

    t.game.Image72Click();

    EXPECT_EQ(t.game.CurrentPlate, 1);
    EXPECT_EQ(t.game.FilledCount, 0);
    EXPECT_EQ(visiblePlates(t.window),
              std::vector<std::string>{"sImage" + std::to_string(t.game.Divisor) + "1"});
    // All 64 are checked because the new problem may have fewer fruit than the old one, and a lock
    // could survive on a fruit that is now hidden.
    for (int n = 1; n <= 64; ++n) EXPECT_EQ(t.game.BerryState[n].Locked, 0) << "fruit " << n;
    for (int n = 1; n <= t.game.kosuu; ++n) {
        SCOPED_TRACE("fruit " + std::to_string(n));
        const Point before = t.corner(n);
        t.game.PressFruit(n);
        // The pointer takes the fruit at its anchor and moves one pixel each way, so a free fruit
        // follows by exactly one and a locked one would stay. The fruit lie in the band above the
        // plates, too far away to snap.
        t.game.MoveFruit(n, kAnchor + 1, kAnchor + 1);
        t.game.ReleaseFruit(n);
        EXPECT_EQ(t.corner(n), (Point{before.x + 1, before.y + 1}));
    }
}

// ---------------------------------------------------------------------------------------------
// The scatter

class Scatter : public ::testing::Test, protected GameOnModelWindow {
protected:
    // Sets up ÷3, then scatters `fruitCount` fruit with `draws` as the scatter's first draws.
    void scatter(int fruitCount, const std::vector<int>& draws) {
        game.SetUpDivisor(3);
        // This replaces the N that the set-up drew, so a test can ask for any number of fruit,
        // even 64, which ÷3 itself would never draw.
        game.kosuu = fruitCount;
        // Clearing the log drops the set-up's own draws, so the tests can count the scatter's from
        // zero.
        random.ranges.clear();
        random.reseeds.clear();
        // The draws are queued after the set-up, which would otherwise use them up for its
        // quotient.
        random.push(draws);
        game.Button2Click();
    }
};

TEST_F(Scatter, WritesTheDigitsOfNAndTheDivisorIntoHiddenLabels) {
    struct Case {
        int fruitCount, divisor;
        const char* row;
    };
    // The first two labels hold the tens and the units of N. A one-digit N leaves the tens empty
    // instead of showing a zero, so 7 reads as an empty label and then 7.
    const std::vector<Case> cases = {
        {7, 3, "(_) (7) (÷) (3) (_) (_) (_) (_)"},  {9, 3, "(_) (9) (÷) (3) (_) (_) (_) (_)"},
        {10, 5, "(1) (0) (÷) (5) (_) (_) (_) (_)"}, {56, 8, "(5) (6) (÷) (8) (_) (_) (_) (_)"},
        {64, 8, "(6) (4) (÷) (8) (_) (_) (_) (_)"},
    };
    game.dstspin = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fruitCount) + " ÷ " + std::to_string(c.divisor));
        startProblem(c.divisor, c.fruitCount);
        EXPECT_EQ(answerRow(), c.row);
    }
}

TEST_F(Scatter, StartsEveryProblemWithTheEquationOffTheAnswerEmptyAndTheIconsHidden) {
    game.RadioButton2Click();
    startProblem(3, 7);
    game.Image77Click();
    playToAnswer();
    // 7 ÷ 3 leaves 1, the digit expected here. This and the icons make sure there is something to
    // clear; without them the checks after the next start could pass on a window that was clean
    // already.
    ASSERT_EQ(label(10).caption(), "1");
    ASSERT_TRUE(iconSetVisible());

    startProblem(4, 12);

    EXPECT_EQ(game.ShowEquation, 0);
    EXPECT_EQ(answerRow(), "(1) (2) (÷) (4) (_) (_) (_) (_)");
    EXPECT_TRUE(iconSetHidden());
    EXPECT_EQ(game.CurrentPlate, 1);
    EXPECT_EQ(game.Dragging, 0);
    EXPECT_EQ(game.DragIndex, 0);
}

TEST_F(Scatter, DrawsTopBeforeLeft) {
    scatter(1, {7, 9});
    // The band begins 30 from the left and 15 from the top, so the draws 7 and 9 give top 15 + 7 =
    // 22 and left 30 + 9 = 39. Swapped draws would give another corner.
    EXPECT_EQ(corner(1), (Point{39, 22}));
    EXPECT_EQ(random.ranges, (std::vector<int>{200, 1000}));
}

TEST_F(Scatter, EveryFruitLandsInTheUpperBandAboveThePlates) {
    // The least and greatest draws mark the corners of the band: 0 and 0 give (30, 15), while 199
    // and 999 give (1029, 214).
    scatter(2, {0, 0, 199, 999});
    EXPECT_EQ(corner(1), (Point{30, 15}));
    EXPECT_EQ(corner(2), (Point{1029, 214}));

    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        random.fallback = seededDraws(seed);
        scatter(64, {});
        for (int n = 1; n <= 64; ++n) {
            const Point at = corner(n);
            EXPECT_TRUE(fruit(n).visible());
            EXPECT_TRUE(at.x >= 30 && at.x <= 1029 && at.y >= 15 && at.y <= 214)
                << "fruit " << n << " at " << at.x << ", " << at.y;
            // The record must agree with the picture on the window, because the game keeps each
            // position in both. The zeros show a fruit that is neither locked nor marked in any
            // other way.
            EXPECT_EQ(game.BerryState[n], (BerryRecord{at.x, at.y, 0, 0})) << "fruit " << n;
        }
    }
}

TEST_F(Scatter, KeepsEveryFruitAStraightLineOfEightyFromThoseBefore) {
    struct Case {
        const char* name;
        int right, down;  // the second fruit's first try, from the first fruit
        bool passes;
    };
    // The distance is measured between corners, and exactly 80 is enough. 48² + 64² = 6400 = 80²
    // passes, while 56² + 56² = 6272 falls short. Both pairs add up to 112, so a rule that summed
    // the two sides could not tell them apart.
    const std::vector<Case> cases = {
        {"eighty to the right", 80, 0, true},
        {"seventy-nine to the right", 79, 0, false},
        {"eighty to the left", -80, 0, true},
        {"eighty below", 0, 80, true},
        {"seventy-nine above", 0, -79, false},
        {"forty-eight across and sixty-four down, exactly eighty", 48, 64, true},
        {"fifty-six across and down, just short of eighty", 56, 56, false},
        {"the very same place", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first fruit at (530, 115); a failed first try is followed by one far away.
        std::vector<int> draws = {100, 500, 100 + c.down, 500 + c.right};
        if (!c.passes) draws.insert(draws.end(), {0, 999});
        scatter(2, draws);
        // The fallback place at (1029, 15) is about 509 from the first fruit, so it passes at once
        // and shows clearly that the first try was refused.
        const Point expected = c.passes ? Point{530 + c.right, 115 + c.down} : Point{1029, 15};
        EXPECT_EQ(corner(2), expected);
    }
}

TEST_F(Scatter, AFruitThatFindsNoPlaceRelaxesItsSpacingAfterTry100150200) {
    struct Case {
        int distance;  // of every try of the second fruit from the first
        int tries;     // the try that passes
    };
    // 4051 is the most tries any fruit can need: at 0 pixels apart the spacing has run down to 0.
    const std::vector<Case> cases = {{80, 1}, {79, 101}, {78, 151}, {77, 201}, {0, 4051}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " pixels from the first fruit");
        // The queue serves the first fruit alone. After that every top is 100 and every left is
        // 500 plus the distance, so the second fruit tries the same place again and again until
        // the spacing gives way.
        random.fallback = [&c](int n) { return n == 200 ? 100 : 500 + c.distance; };
        scatter(2, {100, 500});
        // Two draws place the first fruit, and each try of the second takes two more, so the
        // length of the log gives the number of the try that passed.
        EXPECT_EQ(random.ranges.size(), 2u + 2u * c.tries);
        EXPECT_EQ(corner(2), (Point{530 + c.distance, 115}));
    }
}

TEST_F(Scatter, TheNextFruitStartsAgainAtTheFullSpacing) {
    std::vector<int> draws = {100, 500};
    // The second fruit settles 78 to the left of the first, on its 151st try.
    for (int i = 0; i < 151; ++i) draws.insert(draws.end(), {100, 422});
    // The third fruit's first try is 79 from the first fruit and far from the second.
    draws.insert(draws.end(), {100, 579, 0, 999});
    // The third fruit's first try is 79 from the first fruit. If the spacing were still at the 78
    // the second fruit ended with, that try would pass; at the full 80 it fails, and the fruit
    // goes to the far corner.
    scatter(3, draws);

    EXPECT_EQ(corner(2), (Point{452, 115}));
    EXPECT_EQ(corner(3), (Point{1029, 15}));
}

TEST_F(Scatter, LaterFruitLieOverEarlierOnesAndOverThePlates) {
    scatter(30, {});
    EXPECT_GT(fruit(1).stacking(), window["sImage31"].stacking());
    EXPECT_GT(fruit(1).stacking(), window["Label14"].stacking());
    for (int n = 2; n <= 30; ++n) {
        // A greater stacking number lies on top, so comparing neighbours is enough to prove the
        // order of all thirty.
        EXPECT_GT(fruit(n).stacking(), fruit(n - 1).stacking()) << "fruit " << n;
    }
}

TEST_F(Scatter, FruitBeyondNAreHiddenAndForgottenEvenIfTheyLayOnAPlate) {
    // Fruit 60 must belong to this problem and not to the next, so 62 fruit are followed by 20.
    startProblem(9, 62);
    dragCornerTo(60, cornerReachingOnly(1));
    ASSERT_EQ(game.BerryState[60].Locked, 1);

    startProblem(5, 20);

    for (int n = 1; n <= 64; ++n) {
        SCOPED_TRACE("fruit " + std::to_string(n));
        EXPECT_EQ(fruit(n).visible(), n <= 20);
        if (n > 20) {
            // The whole record is compared, so the old position and the lock must both be gone.
            EXPECT_EQ(game.BerryState[n], BerryRecord{});
        }
    }
}

TEST(ScatterSeeding, TheSameClockGivesTheSameScatterWhateverWasDrawnBefore) {
    auto scatterWithClock = [](std::uint64_t clock, int setUps) {
        ModelWindow window;
        ClockRandom random([clock] { return clock; });
        Game game(window, random);
        game.FormCreate();
        // These set-ups use up draws and leave the generator at another point in its stream. The
        // scatter can match only if its reseed discards that.
        for (int i = 0; i < setUps; ++i) game.SetUpDivisor(3 + i);
        game.SetUpDivisor(5);
        // Fixing N gives both runs the same number of fruit, whatever the set-up drew for it.
        game.kosuu = 30;
        game.Button2Click();
        std::vector<Point> corners;
        for (int n = 1; n <= 30; ++n) {
            corners.push_back({window["Image" + std::to_string(n)].left(),
                               window["Image" + std::to_string(n)].top()});
        }
        return corners;
    };
    EXPECT_EQ(scatterWithClock(42, 0), scatterWithClock(42, 4));
    // Without this, a scatter that ignored the clock and used one fixed seed would satisfy the
    // check above.
    EXPECT_NE(scatterWithClock(42, 0), scatterWithClock(43, 0));
}

}  // namespace
}  // namespace game::testing
