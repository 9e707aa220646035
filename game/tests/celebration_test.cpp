// SPDX-License-Identifier: GPL-3.0-or-later
// The celebration's choreography: where the stars fly, and that the screen is still when it ends.
#include "celebration.h"

#include <gtest/gtest.h>

#include <vector>

#include "game_on_model_window.h"

namespace game::testing {
namespace {

const std::vector<Rect> kThreePlates = {
    {8, 312, 232, 158}, {246, 312, 232, 158}, {484, 312, 232, 158}};

TEST(Celebration, StarsBurstFromEveryFullPlateAndAreAllGoneByTheEnd) {
    const Celebration celebration(kThreePlates, 42);
    std::vector<Spark> sparks;
    celebration.sparksAt(-1, sparks);
    EXPECT_TRUE(sparks.empty());

    // Early on, each plate's stars start over that plate.
    std::vector<bool> burst(kThreePlates.size(), false);
    for (int ms = 0; ms < 400; ms += 10) {
        celebration.sparksAt(ms, sparks);
        for (const Spark& spark : sparks) {
            for (std::size_t p = 0; p < kThreePlates.size(); ++p) {
                const Rect& plate = kThreePlates[p];
                burst[p] =
                    burst[p] || (spark.x >= plate.left && spark.x < plate.left + plate.width &&
                                 spark.y >= plate.top && spark.y < plate.top + plate.height);
            }
        }
    }
    EXPECT_EQ(burst, std::vector<bool>(kThreePlates.size(), true));

    celebration.sparksAt(Celebration::kDurationMs, sparks);
    EXPECT_TRUE(sparks.empty());
}

TEST(Celebration, EveryStarFadesInAndOutInsteadOfBlinking) {
    const Celebration celebration(kThreePlates, 7);
    std::vector<Spark> sparks;
    for (int ms = 0; ms < Celebration::kDurationMs; ms += 16) {
        celebration.sparksAt(ms, sparks);
        for (const Spark& spark : sparks) {
            EXPECT_GE(spark.opacity, 0.0);
            EXPECT_LE(spark.opacity, 1.0);
            EXPECT_GT(spark.scale, 0.0);
        }
    }
    // The first stars are born faint, and the last die faint.
    celebration.sparksAt(0, sparks);
    for (const Spark& spark : sparks) EXPECT_LT(spark.opacity, 0.2);
    celebration.sparksAt(Celebration::kDurationMs - 1, sparks);
    for (const Spark& spark : sparks) EXPECT_LT(spark.opacity, 0.1);
}

TEST(Celebration, TheSameSeedFliesTheSameOnEveryPlatform) {
    std::vector<Spark> a;
    std::vector<Spark> b;
    Celebration(kThreePlates, 99).sparksAt(500, a);
    Celebration(kThreePlates, 99).sparksAt(500, b);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
    }
    // A fixed point of the draws, written out: the standard distributions may differ between
    // libraries, these draws may not.
    std::vector<Spark> first;
    Celebration(std::vector<Rect>{{0, 0, 100, 100}}, 1).sparksAt(100, first);
    ASSERT_FALSE(first.empty());
    // cos and sin may differ in their last bit between maths libraries.
    EXPECT_NEAR(first[0].x, 79.155624, 1e-5);
    EXPECT_NEAR(first[0].y, 10.165002, 1e-5);
}

TEST(Celebration, TheFullPlatesAreThoseOfTheAnswer) {
    GameOnFakeWindow t;
    t.startProblem(5, 14);
    EXPECT_EQ(filledPlates(t.game).size(), 1u);  // the open one, not yet full
    t.playToAnswer();
    const std::vector<Rect> plates = filledPlates(t.game);
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_EQ(plates[1].left, t.plate(2).left());
    EXPECT_EQ(plates[1].top, t.plate(2).top());
    EXPECT_EQ(plates[1].width, plateGroup(5)->width);
}

}  // namespace
}  // namespace game::testing
