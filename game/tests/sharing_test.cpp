// SPDX-License-Identifier: GPL-3.0-or-later
// The sharing's arithmetic on the screen: the running totals on the full plates and where their
// badges stand, the check under the answer, and the lighting that joins the answer to the plates.
#include "sharing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "answer_row.h"
#include "form.h"
#include "game.h"
#include "game_on_model_window.h"
#include "plate_layout.h"

namespace game::testing {
namespace {

const AnswerWords kJapanese = kAnswerWords;
// The fields are filled by position, in the order equals, remainder, times, plus. Only the first
// and the last two appear in the check; the "r" belongs to the answer row.
const AnswerWords kEnglish{"=", "r", "×", "+"};

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one from 0
// to 34 and one starting at 34 are apart.
bool overlaps(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(Check, ReadsAsTheTeacherWritesIt) {
    struct Case {
        int divisor, quotient, remainder;
        const char* japanese;
        const char* english;
    };
    // A remainder of 0 drops its whole part, plus sign included, rather than writing "+ 0". The
    // Japanese signs for plus and equals are the full-width characters, which look much like the
    // English ones but compare as different.
    const std::vector<Case> cases = {
        {5, 3, 4, "5 × 3 ＋ 4 ＝ 19", "5 × 3 + 4 = 19"},
        {5, 3, 0, "5 × 3 ＝ 15", "5 × 3 = 15"},
        {9, 6, 8, "9 × 6 ＋ 8 ＝ 62", "9 × 6 + 8 = 62"},
        {3, 1, 2, "3 × 1 ＋ 2 ＝ 5", "3 × 1 + 2 = 5"},
        {8, 8, 0, "8 × 8 ＝ 64", "8 × 8 = 64"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkText(c.divisor, c.quotient, c.remainder, kJapanese), c.japanese);
        EXPECT_EQ(checkText(c.divisor, c.quotient, c.remainder, kEnglish), c.english);
    }
}

TEST(Check, GivesBackTheNumberSharedForEveryProblemTheGameCanDraw) {
    for (const PlateGroup& group : PlateLayout) {
        const int d = group.divisor;
        for (int q = 1; q <= group.plateCount; ++q) {
            // Stops at the greatest remainder below the divisor or at the most fruit the game
            // holds, whichever comes first, so full plates of a large divisor may allow fewer
            // remainders.
            for (int r = 0; r < d && q * d + r <= Game::kMaxFruit; ++r) {
                SCOPED_TRACE(std::to_string(q * d + r) + " ÷ " + std::to_string(d));
                // There are five words without a remainder, as in 5 × 3 = 15, and seven with one,
                // as in 5 × 3 + 4 = 19. Hence words[3] is either the equals sign or the plus, and
                // the total is found from the end of the list and not at a fixed index.
                const std::vector<std::string> words = checkWords(d, q, r, kEnglish);
                // Read back as a child would: the divisor, times, the quotient, plus the remainder.
                ASSERT_GE(words.size(), 5u);
                int total = std::stoi(words[0]) * std::stoi(words[2]);
                if (words[3] == "+") total += std::stoi(words[4]);
                EXPECT_EQ(words[words.size() - 2], "=");
                EXPECT_EQ(std::stoi(words.back()), q * d + r);
                EXPECT_EQ(total, q * d + r);
                EXPECT_EQ(words.size(), r == 0 ? 5u : 7u);
            }
        }
    }
}

// Every problem the game can draw, played to its answer with the row shown: each full plate's
// badge counts the fruit so far, and the check under the answer reads as the teacher writes it in
// each language and gives back N.
TEST(Sharing, EveryProblemCountsItsPlatesAndChecksItsAnswerInEachLanguage) {
    // The plus and equals signs are given again beside the AnswerWords, so the expected text does
    // not come from the very words under test.
    struct Language {
        const char* name;
        AnswerWords words;
        const char* plus;
        const char* equals;
    };
    for (const Language& language :
         {Language{"Japanese", kJapanese, "＋", "＝"}, Language{"English", kEnglish, "+", "="}}) {
        for (const PlateGroup& group : PlateLayout) {
            const int d = group.divisor;
            for (int q = 1; q <= group.plateCount; ++q) {
                // Only the two ends, no remainder and the greatest one, because each case plays a
                // whole problem in a window of its own. The remainders between them are covered by
                // the test of checkWords above.
                for (int r : {0, d - 1}) {
                    const int n = q * d + r;
                    if (n > Game::kMaxFruit) continue;
                    SCOPED_TRACE(std::string(language.name) + ", " + std::to_string(n) + " ÷ " +
                                 std::to_string(d));
                    GameOnModelWindow t;
                    t.game.setAnswerWords(language.words);
                    t.game.dstspin = 0;  // a quick scatter: the sharing is what is tested here
                    t.startProblem(d, n);
                    // The row must be on, since the badges show only together with it and their
                    // visibility is checked below.
                    t.game.Image77Click();
                    t.playToAnswer();
                    // Runs past the quotient to the last badge there is, so that a total written
                    // on a plate the problem does not fill is caught. For 19 ÷ 5 the first three
                    // read 5, 10 and 15 and the rest stay empty and hidden.
                    for (int plate = 1; plate <= kMaxPlates; ++plate) {
                        const ModelControl& badge = t.window["Badge" + std::to_string(plate)];
                        EXPECT_EQ(badge.caption(), plate <= q ? std::to_string(plate * d) : "");
                        EXPECT_EQ(badge.visible(), plate <= q);
                    }
                    std::string expected = std::to_string(d) + " × " + std::to_string(q);
                    if (r != 0)
                        expected += std::string(" ") + language.plus + " " + std::to_string(r);
                    expected += std::string(" ") + language.equals + " " + std::to_string(n);
                    EXPECT_EQ(t.window[kCheckLine].caption(), expected);
                }
            }
        }
    }
}

TEST(Badges, StandOnEveryPlateClearOfEveryPlaceEveryOtherPlateAndEveryControl) {
    std::vector<Rect> controls;
    for (const FormRow& row : formControls()) {
        // Keeps what can be clicked but is not a fruit. The fruit are checked below where they
        // stand on their places.
        const bool pressed = row.onClick != nullptr && row.fruit == 0;
        if (pressed) controls.push_back({row.left, row.top, row.width, row.height});
    }
    for (const PlateGroup& group : PlateLayout) {
        for (int plate = 1; plate <= group.plateCount; ++plate) {
            SCOPED_TRACE("÷" + std::to_string(group.divisor) + " plate " + std::to_string(plate));
            const std::optional<Rect> badge = badgePlace(group.divisor, plate);
            ASSERT_TRUE(badge.has_value());
            // Plates are numbered from 1, but their positions are stored from 0.
            const Offset at = group.platePositions[plate - 1];
            EXPECT_GE(badge->left, at.x);
            EXPECT_GE(badge->top, at.y);
            EXPECT_LE(badge->left + badge->width, at.x + group.width);
            EXPECT_LE(badge->top + badge->height, at.y + group.height);
            EXPECT_GE(badge->width, 34) << "too small to read from a desk";
            // This loop takes in the badge's own plate on purpose. The badge may lie on that
            // plate's rectangle, which is why only the others are tested whole, but it must keep
            // clear of the places on every plate.
            for (int k = 1; k <= group.plateCount; ++k) {
                const Offset other = group.platePositions[k - 1];
                if (k != plate) {
                    EXPECT_FALSE(overlaps(*badge, {other.x, other.y, group.width, group.height}))
                        << "covers plate " << k;
                }
                for (int j = 0; j < group.divisor; ++j) {
                    const int x = other.x + group.slotOffsets[j].x;
                    const int y = other.y + group.slotOffsets[j].y;
                    EXPECT_FALSE(overlaps(*badge, {x, y, kPlaceWidth, kPlaceHeight}))
                        << "covers place " << j + 1 << " of plate " << k;
                    // The fruit on the place, drawn round its square's middle.
                    const double dx = badge->left + badge->width / 2.0 - (x + kFruitSize / 2.0);
                    const double dy = badge->top + badge->height / 2.0 -
                                      (y - Game::kPlaceOffset + kFruitSize / 2.0);
                    EXPECT_GE(std::hypot(dx, dy), kFruitBodyRadius + badge->width / 2.0)
                        << "covers the fruit on place " << j + 1 << " of plate " << k;
                }
            }
            for (const Rect& control : controls) EXPECT_FALSE(overlaps(*badge, control));
            EXPECT_FALSE(overlaps(*badge, Celebration::kAnswerRowClip));
        }
        // One past the last plate must give no place, not a position read from beyond the group's
        // own plates.
        EXPECT_EQ(badgePlace(group.divisor, group.plateCount + 1), std::nullopt);
    }
}

TEST(Badges, CountTheFullPlatesAsTheyFill) {
    GameOnModelWindow t;
    // The totals the badges hold, plate by plate, as far as they are written.
    const auto totals = [&t] {
        std::vector<int> written;
        for (int plate = 1; plate <= kMaxPlates; ++plate) {
            const std::string caption = t.window["Badge" + std::to_string(plate)].caption();
            if (!caption.empty()) written.push_back(std::stoi(caption));
        }
        return written;
    };
    t.startProblem(5, 19);
    EXPECT_TRUE(totals().empty());
    t.fillPlates(1);
    // Two of the five places on the second plate are filled. A plate in progress must add no
    // total, so the list still holds only the 5.
    t.fillSlots("xx...");
    EXPECT_EQ(totals(), std::vector<int>{5});
    t.playToAnswer();
    EXPECT_EQ(totals(), (std::vector<int>{5, 10, 15}));
}

TEST(Badges, ShowWithTheRowAndTheCheckComesUnderTheAnswer) {
    struct Case {
        const char* name;
        AnswerWords words;
        const char* check;
    };
    const std::vector<Case> cases = {
        {"Japanese", kJapanese, "5 × 3 ＋ 4 ＝ 19"},
        {"English", kEnglish, "5 × 3 + 4 = 19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameOnModelWindow t;
        t.game.setAnswerWords(c.words);
        t.startProblem(5, 19);
        t.game.Image77Click();  // 式あり
        t.fillPlates(1);
        // A reference and not a copy, so the checks further down see the badge as it is after each
        // click.
        const ModelControl& badge = t.window["Badge1"];
        EXPECT_TRUE(badge.visible());
        EXPECT_EQ(badge.caption(), "5");
        EXPECT_EQ((Rect{badge.left(), badge.top(), badge.width(), badge.height()}),
                  badgePlace(5, 1));
        EXPECT_FALSE(t.window["Badge2"].visible());

        t.game.Image79Click();  // 式なし hides the totals with the row
        EXPECT_FALSE(badge.visible());
        // Played to the answer with the row hidden: the totals and the check must stay out of
        // sight until the row is switched on, and then appear complete, with nothing lost for
        // having been worked out unseen.
        t.playToAnswer();
        EXPECT_FALSE(t.window["Badge3"].visible());
        EXPECT_FALSE(t.window[kCheckLine].visible());
        t.game.Image77Click();
        EXPECT_EQ(t.window[kCheckLine].caption(), c.check);
        EXPECT_TRUE(t.window[kCheckLine].visible());
        for (const char* name : {"Badge1", "Badge2", "Badge3"})
            EXPECT_TRUE(t.window[name].visible());

        // The next problem starts clean.
        t.startProblem(4, 8);
        // The row is switched on for the new problem as well. Otherwise the badge and the check
        // would be hidden by the missing row, and leftovers from the last problem would go
        // unnoticed.
        t.game.Image77Click();
        EXPECT_FALSE(t.window[kCheckLine].visible());
        EXPECT_FALSE(t.window["Badge1"].visible());
    }
}

TEST(Lighting, TheQuotientLightsThenTheRemainderWithinTheCelebration) {
    struct Case {
        int ms;
        bool remainder;
        bool quotientLit;
        bool remainderLit;
    };
    // At 1300 ms the remainder's turn has come, but without a remainder nothing lights then. From
    // the end of the celebration onwards both are dark.
    const std::vector<Case> cases = {
        {0, true, false, false},     {500, true, true, false},
        {1300, true, false, true},   {500, false, true, false},
        {1300, false, false, false}, {Celebration::kDurationMs, true, false, false},
        {5000, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ms) + " ms" + (c.remainder ? ", a remainder" : ""));
        const AnswerLighting lit = lightingAt(c.ms, c.remainder);
        // Lit means exactly full strength, so a number still fading would count as unlit.
        EXPECT_EQ(lit.quotient == 1.0, c.quotientLit);
        EXPECT_EQ(lit.remainder == 1.0, c.remainderLit);
    }
    // Never both at once, so the child sees which number is which.
    for (int ms = 0; ms < 2500; ms += 10) {
        const AnswerLighting lit = lightingAt(ms, true);
        // Stricter than the cases above: one of the two must be at exactly 0 in every sample, so
        // even a faint overlap while one fades out and the other fades in is caught.
        EXPECT_TRUE(lit.quotient == 0 || lit.remainder == 0) << ms << " ms";
    }
}

}  // namespace
}  // namespace game::testing
