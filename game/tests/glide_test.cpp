// SPDX-License-Identifier: GPL-3.0-or-later
// A fruit let go over a placed fruit goes back to where its drag began, so that two fruit never
// look like one: how much it must cover, that it is only before the answer, and the glide's path.
#include "glide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "game_on_model_window.h"

namespace game::testing {
namespace {

// ÷3 with ten fruit: three plates to fill and one fruit left over.
class LetGoOverAPlacedFruit : public ::testing::Test {
protected:
    LetGoOverAPlacedFruit() { t.startProblem(3, 10); }

    // The placed fruit of the first plate that lies farthest from every free place, so that a fruit
    // dropped over it is in reach of none and only the new rule can move it.
    int loneliestPlacedFruit() {
        int best = 0;
        int bestDistance = -1;
        for (int n = 1; n <= t.game.kosuu; ++n) {
            if (t.game.BerryState[n].Locked == 0) continue;
            int nearest = 1 << 20;
            for (int k = 1; k <= t.game.Divisor; ++k) {
                if (t.game.PlateSlots[t.game.CurrentPlate][k].Occupied != 0) continue;
                nearest =
                    std::min(nearest, manhattan(t.corner(n), t.slotPoint(t.game.CurrentPlate, k)));
            }
            if (nearest > bestDistance) {
                best = n;
                bestDistance = nearest;
            }
        }
        return best;
    }

    bool inReachOfAFreePlace(Point corner) {
        for (int k = 1; k <= t.game.Divisor; ++k) {
            if (t.game.PlateSlots[t.game.CurrentPlate][k].Occupied != 0) continue;
            if (manhattan(corner, t.slotPoint(t.game.CurrentPlate, k)) < Game::kReach) return true;
        }
        return false;
    }

    GameOnModelWindow t;
};

struct CoverCase {
    const char* name;
    int dx, dy;  // the dropped fruit's corner from the placed fruit's
    bool glidesBack;
};

void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.name; }

class HowMuchItCovers : public LetGoOverAPlacedFruit,
                        public ::testing::WithParamInterface<CoverCase> {};

TEST_P(HowMuchItCovers, DecidesWhetherTheFruitGoesBackToWhereItsDragBegan) {
    t.fillOpenPlate();
    const int placed = loneliestPlacedFruit();
    ASSERT_NE(placed, 0);
    const int dropped = t.freeFruit();
    const Point start = t.corner(dropped);
    const Point over{t.corner(placed).x + GetParam().dx, t.corner(placed).y + GetParam().dy};
    ASSERT_FALSE(inReachOfAFreePlace(over)) << "the judge would snap it";

    t.cues.heard.clear();
    t.dragCornerTo(dropped, over);

    EXPECT_EQ(t.game.BerryState[dropped].Locked, 0);
    if (GetParam().glidesBack) {
        EXPECT_EQ(t.corner(dropped), start);
        EXPECT_EQ(t.game.glide(), (Glide{dropped, over.x, over.y, start.x, start.y}));
        EXPECT_EQ(t.cues.heard, std::vector<Cue>{Cue::FruitGlidesBack});
    } else {
        EXPECT_EQ(t.corner(dropped), over);
        EXPECT_EQ(std::count(t.cues.heard.begin(), t.cues.heard.end(), Cue::FruitGlidesBack), 0);
    }
}

// A fruit is 80 × 80: a quarter of it is 1600 square pixels, 80 × 20.
INSTANTIATE_TEST_SUITE_P(
    AQuarter, HowMuchItCovers,
    ::testing::Values(CoverCase{"right on top of it", 0, 0, true},
                      CoverCase{"80 by 21 above it, just over a quarter", 0, -59, true},
                      CoverCase{"60 by 40 to the right and above, over a quarter", 20, -40, true},
                      CoverCase{"80 by 20 above it, exactly a quarter", 0, -60, false},
                      CoverCase{"80 by 19 above it, just under a quarter", 0, -61, false},
                      CoverCase{"above it, touching", 0, -80, false}));

TEST_F(LetGoOverAPlacedFruit, AfterTheAnswerAFruitLeftOverStaysWhereItIsLetGo) {
    t.playToAnswer();
    ASSERT_TRUE(t.game.answered());
    const int placed = loneliestPlacedFruit();
    const int leftOver = t.freeFruit();
    const Point over = t.corner(placed);
    t.dragCornerTo(leftOver, over);
    EXPECT_EQ(t.corner(leftOver), (Point{over.x, over.y + 1}))
        << "a pixel off the place, as always";
}

TEST_F(LetGoOverAPlacedFruit, APressAndReleaseWithoutAMoveLeavesTheFruitAlone) {
    t.fillOpenPlate();
    const int n = t.freeFruit();
    const Point lying = t.corner(n);
    t.cues.heard.clear();
    t.game.PressFruit(n);
    t.game.ReleaseFruit(n);
    EXPECT_EQ(t.corner(n), lying);
    EXPECT_EQ(std::count(t.cues.heard.begin(), t.cues.heard.end(), Cue::FruitGlidesBack), 0);
}

TEST(TheGlide, LeavesWhereTheFruitWasLetGoAndSettlesWhereItsDragBegan) {
    const Glide glide{7, 500, 300, 100, 20};
    EXPECT_EQ(glideAt(glide, 0, false), (GlidePoint{500, 300}));
    EXPECT_EQ(glideAt(glide, kGlideMs, false), (GlidePoint{100, 20}));
    EXPECT_EQ(glideAt(glide, kGlideMs * 10, false), (GlidePoint{100, 20}));
    // On its way it only ever comes nearer, along the straight line.
    double last = 500;
    for (int ms = 10; ms < kGlideMs; ms += 10) {
        const GlidePoint at = glideAt(glide, ms, false);
        EXPECT_LT(at.left, last) << ms << " ms";
        EXPECT_NEAR((at.left - 100) / 400, (at.top - 20) / 280, 1e-9) << ms << " ms";
        last = at.left;
    }
}

TEST(TheGlide, WithLessMotionIsAtItsEndAtOnce) {
    const Glide glide{7, 500, 300, 100, 20};
    EXPECT_EQ(glideAt(glide, 0, true), (GlidePoint{100, 20}));
}

}  // namespace
}  // namespace game::testing
