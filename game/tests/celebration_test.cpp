// SPDX-License-Identifier: GPL-3.0-or-later
// The celebration's choreography: where the stars fly, and that the screen is still when it ends.
#include "celebration.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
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
    // One plate: every star is in the air from 60 ms to 1150 ms, each at the same place in the
    // list from frame to frame.
    const Celebration celebration(std::vector<Rect>{{300, 300, 232, 158}}, 7);
    std::vector<Spark> before;
    std::vector<Spark> sparks;
    celebration.sparksAt(60, before);
    ASSERT_EQ(before.size(), static_cast<std::size_t>(Celebration::kSparksPerPlate));
    for (int ms = 76; ms < 1150; ms += 16) {
        celebration.sparksAt(ms, sparks);
        ASSERT_EQ(sparks.size(), before.size()) << ms << " ms";
        for (std::size_t i = 0; i < sparks.size(); ++i) {
            // A frame of a 60 Hz screen changes a star's opacity by a little at a time.
            EXPECT_NEAR(sparks[i].opacity, before[i].opacity, 0.2) << "star " << i << ", " << ms;
            EXPECT_GT(sparks[i].scale, 0.0) << "star " << i << ", " << ms;
        }
        before = sparks;
    }
    // The first stars are born faint, and the last die faint.
    celebration.sparksAt(15, sparks);
    ASSERT_FALSE(sparks.empty());
    for (const Spark& spark : sparks) EXPECT_LT(spark.opacity, 0.2);
    celebration.sparksAt(1180, sparks);
    ASSERT_FALSE(sparks.empty());
    for (const Spark& spark : sparks) EXPECT_LT(spark.opacity, 0.1);
}

// Where a star is, how large, turned and opaque, at a given moment of a given celebration,
// written out: the browser and the desktop draw the same burst from these, and a change to the
// choreography shows here. The draws are the program's own (no standard distribution, which may
// differ between libraries); cos and sin may differ in their last bits between maths libraries.
struct GoldenSpark {
    const char* name;
    int ms;
    std::size_t count;  // the stars in the air then
    std::size_t index;  // which of them
    Spark spark;
};

void PrintTo(const GoldenSpark& golden, std::ostream* out) { *out << golden.name; }

class ACelebrationOfThreePlates : public ::testing::TestWithParam<GoldenSpark> {};

TEST_P(ACelebrationOfThreePlates, PutsItsStarsWhereTheyHaveAlwaysFlown) {
    const GoldenSpark& golden = GetParam();
    std::vector<Spark> sparks;
    Celebration(kThreePlates, 42).sparksAt(golden.ms, sparks);
    ASSERT_EQ(sparks.size(), golden.count);
    if (golden.count == 0) return;
    const Spark& spark = sparks.at(golden.index);
    EXPECT_NEAR(spark.x, golden.spark.x, 1e-5);
    EXPECT_NEAR(spark.y, golden.spark.y, 1e-5);
    EXPECT_NEAR(spark.scale, golden.spark.scale, 1e-8);
    EXPECT_NEAR(spark.angle, golden.spark.angle, 1e-5);
    EXPECT_NEAR(spark.opacity, golden.spark.opacity, 1e-8);
    EXPECT_EQ(spark.picture, golden.spark.picture);
}

constexpr SparkPicture kStar = SparkPicture::Star;
constexpr SparkPicture kDot = SparkPicture::Dot;

INSTANTIATE_TEST_SUITE_P(
    Seed42, ACelebrationOfThreePlates,
    ::testing::Values(
        GoldenSpark{"nothing yet at the start", 0, 0, 0, {}},
        GoldenSpark{"the first plate's first stars fading in",
                    30,
                    6,
                    0,
                    {103.084486, 367.384638, 0.801998055, -5.654511, 0.188888889, kStar}},
        GoldenSpark{"the first star popping out",
                    119,
                    16,
                    0,
                    {128.039848, 339.351642, 1.412064951, -35.257538, 1, kStar}},
        GoldenSpark{"a dot of the first plate fading in",
                    120,
                    16,
                    8,
                    {191.184007, 324.042686, 1.314571082, -14.566751, 0.933333333, kDot}},
        GoldenSpark{"the last plate's last star fading in",
                    300,
                    48,
                    47,
                    {571.380736, 344.539114, 0.934475179, -2.083159, 0.488888889, kStar}},
        GoldenSpark{"the first star at full strength",
                    700,
                    48,
                    0,
                    {290.950696, 370.448224, 1.221385518, -228.508757, 1, kStar}},
        GoldenSpark{"a dot falling past the window's left edge",
                    1100,
                    48,
                    24,
                    {-126.663843, 678.945708, 0.857562105, 74.397414, 0.423913043, kDot}},
        GoldenSpark{"one of the last few, nearly gone",
                    1400,
                    13,
                    6,
                    {1344.684123, 804.083655, 1.019880646, -47.021855, 0.104347826, kStar}},
        GoldenSpark{"all gone just before the end", 1799, 0, 0, {}}),
    [](const ::testing::TestParamInfo<GoldenSpark>& info) {
        std::string name;
        for (const char* c = info.param.name; *c != '\0'; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

TEST(Celebration, AnotherSeedAndPlateFlyTheirOwnWay) {
    std::vector<Spark> sparks;
    Celebration(std::vector<Rect>{{0, 0, 100, 100}}, 1).sparksAt(100, sparks);
    ASSERT_EQ(sparks.size(), 16u);
    EXPECT_NEAR(sparks[0].x, 79.155624, 1e-5);
    EXPECT_NEAR(sparks[0].y, 10.165002, 1e-5);
    EXPECT_NEAR(sparks[0].scale, 0.967725110, 1e-8);
    EXPECT_NEAR(sparks[0].angle, -1.926212, 1e-5);
    EXPECT_NEAR(sparks[0].opacity, 0.533333333, 1e-8);
    EXPECT_EQ(sparks[2].picture, kDot);
}

TEST(Celebration, TheFullPlatesAreThoseOfTheAnswer) {
    GameOnModelWindow t;
    t.startProblem(5, 14);
    EXPECT_EQ(filledPlates(t.game).size(), 1u);  // the open one, not yet full
    t.playToAnswer();
    const std::vector<Rect> plates = filledPlates(t.game);
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_EQ(plates[1].left, t.plate(2).left());
    EXPECT_EQ(plates[1].top, t.plate(2).top());
    EXPECT_EQ(plates[1].width, plateGroup(5)->width);
}

// With less motion asked for: a glow round each full plate that only brightens and fades.
TEST(TheCalmGlow, StaysRoundTheFullPlatesAndOnlyItsStrengthChanges) {
    std::vector<CalmGlow> first;
    Celebration::calmGlowAt(0, kThreePlates, first);
    ASSERT_EQ(first.size(), kThreePlates.size());
    for (std::size_t p = 0; p < kThreePlates.size(); ++p) {
        const Rect& plate = kThreePlates[p];
        EXPECT_EQ(first[p].around,
                  (Rect{plate.left - kCalmGlowMargin, plate.top - kCalmGlowMargin,
                        plate.width + 2 * kCalmGlowMargin, plate.height + 2 * kCalmGlowMargin}));
    }
    std::vector<CalmGlow> frame;
    double brightest = 0;
    int brightestAt = 0;
    double last = -1;
    bool rising = true;
    for (int ms = 0; ms < Celebration::kDurationMs; ms += 20) {
        Celebration::calmGlowAt(ms, kThreePlates, frame);
        ASSERT_EQ(frame.size(), first.size()) << ms << " ms";
        for (std::size_t p = 0; p < frame.size(); ++p) {
            EXPECT_EQ(frame[p].around, first[p].around) << "it moved at " << ms << " ms";
            EXPECT_EQ(frame[p].strength, frame[0].strength) << "every plate alike";
        }
        const double strength = frame[0].strength;
        EXPECT_GE(strength, 0);
        EXPECT_LE(strength, 1);
        // Once up and once down: no flashing.
        if (rising && strength < last) rising = false;
        if (!rising) {
            EXPECT_LE(strength, last + 1e-12) << ms << " ms";
        }
        if (strength > brightest) {
            brightest = strength;
            brightestAt = ms;
        }
        last = strength;
    }
    EXPECT_GT(brightest, 0.9);
    EXPECT_GT(brightestAt, Celebration::kDurationMs / 4);
    EXPECT_LT(brightestAt, Celebration::kDurationMs * 3 / 4);
    Celebration::calmGlowAt(Celebration::kDurationMs, kThreePlates, frame);
    EXPECT_TRUE(frame.empty()) << "over with the celebration";
}

}  // namespace
}  // namespace game::testing
