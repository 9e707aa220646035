// SPDX-License-Identifier: GPL-3.0-or-later
// Play: pressing, moving and releasing a fruit, the judge that snaps it onto the open plate, the
// count, plate after plate, and the answer; and a child who plays every kind of problem to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game.h"
#include "game_on_model_window.h"
#include "model_window.h"
#include "plate_layout.h"

namespace game::testing {
namespace {

class Play : public ::testing::Test, protected GameOnModelWindow {};

// ---------------------------------------------------------------------------------------------
// Press, move, release

TEST_F(Play, APressAndAReleaseWithoutMovingMoveNothing) {
    startProblem(3, 9);
    const Point before = corner(4);

    game.PressFruit(4);
    game.ReleaseFruit(4);
    game.MoveFruit(4, 10, 70);  // the button is up: a move is no drag

    EXPECT_EQ(corner(4), before);
    EXPECT_EQ(game.DragIndex, 4);
    EXPECT_EQ(game.Dragging, 0);
}

TEST_F(Play, MovesBeforeAnyPressMoveNothing) {
    startProblem(3, 9);
    const Point before = corner(1);
    game.MoveFruit(1, 10, 70);
    EXPECT_EQ(corner(1), before);
}

TEST_F(Play, TheDraggedFruitJumpsSoThatThePointerSitsAtItsAnchor) {
    startProblem(3, 9);
    const Point before = corner(1);

    game.PressFruit(1);
    game.MoveFruit(1, 10, 70);

    const Point after{before.x - 35, before.y + 25};
    EXPECT_EQ(corner(1), after);
    EXPECT_EQ(game.DragX, after.x);
    EXPECT_EQ(game.DragY, after.y);

    game.MoveFruit(1, 45, 45);  // the pointer is at the anchor already
    EXPECT_EQ(corner(1), after);
}

TEST_F(Play, TheDraggedFruitLiesOverEveryPictureAndUnderTheEquationRowAndTheCounts) {
    startProblem(3, 9);
    game.Image77Click();
    game.PressFruit(1);
    game.MoveFruit(1, 50, 50);
    for (const auto& control : window.controls()) {
        if (control->name() == "Image1" || control->name().starts_with("Radio")) continue;
        // The problem's digits, its check and the plates' totals stay readable wherever a fruit
        // is dragged.
        if (control->name().starts_with("Badge")) {
            EXPECT_LT(fruit(1).stacking(), control->stacking()) << control->name();
        } else if (control->name().starts_with("Label") && control->name() != "Label11" &&
            control->name() != "Label12" && control->name() != "Label13" &&
            control->name() != "Label14") {
            EXPECT_LT(fruit(1).stacking(), control->stacking()) << control->name();
        } else {
            EXPECT_GT(fruit(1).stacking(), control->stacking()) << control->name();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The judge

TEST_F(Play, ReachIsStrictlyLessThanEightyAcrossAndDownTogether) {
    struct Case {
        const char* name;
        int right, down;  // the dragged corner, from the place's point
        bool placed;
    };
    const std::vector<Case> cases = {
        {"eighty straight above", 0, -80, false},
        {"seventy-nine straight above", 0, -79, true},
        {"eighty to the right", 80, 0, false},
        {"seventy-nine to the right", 79, 0, true},
        // 57 pixels in a straight line, but 80 across and up together
        {"forty across and forty up", -40, -40, false},
        {"forty across and thirty-nine up", -40, -39, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startProblem(3, 9);
        const Point slot = slotPoint(1, 1);  // (96, 323), far from the other two places
        const Point aim{slot.x + c.right, slot.y + c.down};

        game.PressFruit(1);
        moveCornerTo(1, aim);

        EXPECT_EQ(plateString(1), c.placed ? "x.." : "...");
        EXPECT_EQ(corner(1), (c.placed ? Point{96, 283} : aim));
        EXPECT_EQ(game.BerryState[1].Locked, c.placed ? 1 : 0);
        EXPECT_EQ(game.Dragging, c.placed ? 0 : 1);
        game.ReleaseFruit(1);
    }
}

TEST_F(Play, TheFruitEndsOnTheHighestFreePlaceInReach) {
    startProblem(9, 18);
    // 55 from slot 1 and 47 from slot 2, out of reach of every other place.
    dragCornerTo(1, {115, 330});

    EXPECT_EQ(plateString(1), ".x.......");
    EXPECT_EQ(corner(1), (Point{89, 311}));
    EXPECT_EQ(game.BerryState[1], (BerryRecord{89, 351, 1, 1}));
    EXPECT_EQ(game.PlateSlots[1][2].Occupant, 1);
    EXPECT_EQ(game.PlateSlots[1][1].Occupied, 0);
    EXPECT_EQ(game.FilledCount, 1);
}

TEST_F(Play, AnOccupiedPlaceIsNeverGivenASecondFruit) {
    startProblem(9, 18);
    const int first = placeOnSlot(1);
    const int second = freeFruit();

    game.PressFruit(second);
    moveCornerTo(second, {161, 281});  // 40 above slot 1, out of reach of every other place

    EXPECT_EQ(plateString(1), "x........");
    EXPECT_EQ(corner(second), (Point{161, 281}));
    EXPECT_EQ(game.Dragging, 1);
    EXPECT_EQ(corner(first), (Point{161, 281}));  // both pictures stand there; only one is placed
    EXPECT_EQ(game.BerryState[second].Locked, 0);
    EXPECT_EQ(game.FilledCount, 1);
    game.ReleaseFruit(second);
}

TEST_F(Play, AFruitPlacedDuringAMoveStaysPutForTheRestOfTheDrag) {
    startProblem(3, 9);
    game.PressFruit(1);
    moveCornerTo(1, slotPoint(1, 1));
    const Point placed = corner(1);
    ASSERT_EQ(game.BerryState[1].Locked, 1);

    game.MoveFruit(1, 100, 100);  // the button is still held and the pointer moves on
    game.MoveFruit(1, 0, 0);
    game.ReleaseFruit(1);

    EXPECT_EQ(corner(1), placed);
    EXPECT_EQ(game.BerryState[1].Locked, 1);
}

TEST_F(Play, AFruitOnAPlateCannotBeMovedAgain) {
    startProblem(3, 9);
    const int n = placeOnSlot(2);
    const Point placed = corner(n);

    game.PressFruit(n);
    game.MoveFruit(n, 10, 70);
    game.MoveFruit(n, 200, -300);
    game.ReleaseFruit(n);

    EXPECT_EQ(corner(n), placed);
    EXPECT_EQ(game.DragIndex, n);
    EXPECT_EQ(game.Dragging, 0);
    EXPECT_EQ(plateString(1), ".x.");
}

TEST_F(Play, FillingAPlateDoesNotAlsoPlaceOnTheNextPlate) {
    startProblem(8, 56);
    fillSlots("xx.xxxxx");
    const int n = freeFruit();

    // In reach of slot 3 of plate 1 (79) and of slot 5 of plate 2 (56).
    game.PressFruit(n);
    moveCornerTo(n, {252, 368});

    EXPECT_EQ(corner(n), (Point{184, 317}));
    EXPECT_EQ(plateString(1), "xxxxxxxx");
    EXPECT_TRUE(plate(2).visible());
    EXPECT_EQ(plateString(2), "........");
    EXPECT_EQ(game.CurrentPlate, 2);
    EXPECT_EQ(game.FilledCount, 0);
}

TEST_F(Play, OnlyTheOpenPlateTakesFruit) {
    startProblem(8, 56);
    fillOpenPlate();
    ASSERT_EQ(game.CurrentPlate, 2);
    const int n = freeFruit();

    game.PressFruit(n);
    moveCornerTo(n, slotPoint(1, 3));  // over the full plate before
    EXPECT_EQ(game.Dragging, 1);
    moveCornerTo(n, slotPoint(3, 1));  // over the plate after, not yet shown
    EXPECT_EQ(game.Dragging, 1);
    game.ReleaseFruit(n);

    EXPECT_EQ(game.BerryState[n].Locked, 0);
    EXPECT_EQ(plateString(2), "........");
    EXPECT_FALSE(plate(3).visible());
}

TEST_F(Play, FruitOfHigherPlacesLieOverThoseOfLowerPlaces) {
    startProblem(9, 18);
    std::vector<std::pair<int, int>> fruitBySlot;  // slot, fruit
    for (int slot : {5, 2, 9, 1, 7}) fruitBySlot.push_back({slot, placeOnSlot(slot)});
    ASSERT_EQ(plateString(1), "xx..x.x.x");

    std::sort(fruitBySlot.begin(), fruitBySlot.end(), [this](auto a, auto b) {
        return fruit(a.second).stacking() < fruit(b.second).stacking();
    });
    std::vector<int> slotsFromBottom;
    for (const auto& [slot, n] : fruitBySlot) slotsFromBottom.push_back(slot);
    EXPECT_EQ(slotsFromBottom, (std::vector<int>{1, 2, 5, 7, 9}));
}

// ---------------------------------------------------------------------------------------------
// Plate after plate, and the answer

TEST_F(Play, FiftySixSharedByEightOpensPlateAfterPlateAndAnswersSeven) {
    startProblem(8, 56);
    game.Image77Click();

    fillSlots("xxxxxxx.");
    EXPECT_FALSE(plate(2).visible());
    fillSlots(".......x");
    EXPECT_TRUE(plate(2).visible());

    for (int c = 2; c <= 7; ++c) {
        SCOPED_TRACE("plate " + std::to_string(c));
        EXPECT_EQ(game.CurrentPlate, c);
        EXPECT_EQ(label(7).caption(), "");
        EXPECT_TRUE(iconSetHidden());
        fillOpenPlate();
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(plate(k).visible(), k <= std::min(c + 1, 7));
    }

    EXPECT_EQ(game.CurrentPlate, 7);
    EXPECT_EQ(answerRow(), "5 6 ÷ 8 ＝ 7 _ _");
    EXPECT_FALSE(label(2).visible());
    EXPECT_TRUE(iconSetVisible());
    EXPECT_TRUE(game.Button2Enabled);
}

TEST_F(Play, FiftyNineSharedByEightWithRemainderAnswersSevenRemainderThree) {
    game.RadioButton2Click();
    startProblem(8, 59);
    game.Image77Click();
    playToAnswer();

    EXPECT_EQ(label(7).caption(), "＝");
    EXPECT_EQ(label(8).caption(), "7");
    EXPECT_EQ(label(9).caption(), "あまり");
    EXPECT_EQ(label(10).caption(), "3");

    // Three fruit are left over: they can be dragged about and are never placed.
    std::vector<int> leftOver;
    for (int n = 1; n <= 59; ++n) {
        if (game.BerryState[n].Locked == 0) leftOver.push_back(n);
    }
    ASSERT_EQ(leftOver.size(), 3u);
    for (int n : leftOver) {
        game.PressFruit(n);
        for (int p = 1; p <= 8; ++p) {
            for (int k = 1; k <= 8; ++k) {
                moveCornerTo(n, slotPoint(p, k));
                EXPECT_EQ(corner(n), slotPoint(p, k)) << "fruit " << n;
            }
        }
        game.ReleaseFruit(n);
        EXPECT_EQ(game.BerryState[n].Locked, 0) << "fruit " << n;
    }
}

// The front end gives the words of the child's language and how wide it draws them; the numbers
// stay the rules' own, the words stand where they read right, and a problem without fruit left
// over still writes no remainder word.
TEST_F(Play, TheAnswerRowWritesTheWordsTheFrontEndGaveWhereTheyReadRight) {
    EXPECT_EQ(game.answerWords(), (AnswerWords{"＝", "あまり"}));
    const AnswerWords english{"=", "r"};
    const AnswerRowWidths widths{15, 15, 10};
    game.setAnswerWords(english, widths);
    game.RadioButton2Click();
    startProblem(8, 59);
    game.Image77Click();
    playToAnswer();
    EXPECT_EQ(answerRow(), "5 9 ÷ 8 = 7 r 3");
    // The gaps around "=" between the divisor's 8 and the 7, 20 pixels, around "r" too.
    EXPECT_EQ(label(7).left(), 155);
    EXPECT_EQ(label(8).left(), 190);
    EXPECT_EQ(label(9).left(), 225);
    EXPECT_EQ(label(10).left(), 255);

    game.RadioButton1Click();
    startProblem(8, 56);
    game.Image77Click();
    playToAnswer();
    EXPECT_EQ(answerRow(), "5 6 ÷ 8 = 7 _ _");
}

TEST_F(Play, AnAnswerWrittenWhileTheEquationIsHiddenShowsWhenTheEquationIsShown) {
    game.RadioButton2Click();
    startProblem(3, 7);
    playToAnswer();

    EXPECT_EQ(answerRow(), "(_) (7) (÷) (3) (＝) (2) (あまり) (1)");
    EXPECT_TRUE(iconSetVisible());

    game.Image77Click();
    EXPECT_EQ(answerRow(), "_ 7 ÷ 3 ＝ 2 あまり 1");
}

TEST_F(Play, TheAnswerIsATrueEquationWhateverRemainderModeSaysAtTheEnd) {
    struct Case {
        const char* name;
        bool drawnWithRemainder;
        int fruitCount;
        std::vector<void (Game::*)()> midway;
        const char* row;
    };
    const std::vector<Case> cases = {
        {"left off, no fruit left over", false, 56, {}, "5 6 ÷ 8 ＝ 7 _ _"},
        {"left on, fruit left over", true, 59, {}, "5 9 ÷ 8 ＝ 7 あまり 3"},
        // Remainder mode on over a problem without fruit left over says so.
        {"switched on during a problem drawn without",
         false,
         56,
         {&Game::RadioButton2Click},
         "5 6 ÷ 8 ＝ 7 あまり 0"},
        // The fruit left over are written all the same: "59 ÷ 8 ＝ 7" would be false.
        {"switched off during a problem drawn with",
         true,
         59,
         {&Game::RadioButton1Click},
         "5 9 ÷ 8 ＝ 7 あまり 3"},
        {"switched off and on again during a problem drawn with",
         true,
         59,
         {&Game::RadioButton1Click, &Game::RadioButton2Click},
         "5 9 ÷ 8 ＝ 7 あまり 3"},
        {"switched on and off again during a problem drawn without",
         false,
         56,
         {&Game::RadioButton2Click, &Game::RadioButton1Click},
         "5 6 ÷ 8 ＝ 7 _ _"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameOnModelWindow t;
        if (c.drawnWithRemainder) t.game.RadioButton2Click();
        t.startProblem(8, c.fruitCount);
        t.game.Image77Click();
        t.fillPlates(3);
        for (auto click : c.midway) (t.game.*click)();
        t.playToAnswer();
        EXPECT_EQ(t.answerRow(), c.row);
    }
}

// ---------------------------------------------------------------------------------------------
// The window's edge

TEST_F(Play, AFruitLetGoPartlyOutsideTheWindowComesBackInsideTheShortestWay) {
    struct Case {
        const char* name;
        Point letGo, comesTo;
    };
    const std::vector<Case> cases = {
        {"past the left edge", {-30, 100}, {0, 100}},
        {"past the top edge", {200, -5}, {200, 0}},
        {"past the right edge", {1200, 100}, {1184, 100}},
        {"past the bottom edge", {200, 700}, {200, 682}},
        {"past the lower left corner", {-10, 800}, {0, 682}},
        {"far beyond the upper right corner", {5000, -4000}, {1184, 0}},
        {"just inside the lower right corner", {1184, 682}, {1184, 682}},
    };
    startProblem(3, 9);
    const BerryRecord scattered = game.BerryState[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.PressFruit(1);
        moveCornerTo(1, c.letGo);
        EXPECT_EQ(corner(1), c.letGo);  // nothing holds the fruit in while it is dragged
        game.ReleaseFruit(1);

        EXPECT_EQ(corner(1), c.comesTo);
        EXPECT_EQ(game.BerryState[1], scattered);  // still unplaced

        game.PressFruit(1);
        game.MoveFruit(1, kAnchor + 1, kAnchor + 1);
        EXPECT_EQ(corner(1), (Point{c.comesTo.x + 1, c.comesTo.y + 1}));
        game.ReleaseFruit(1);
    }
}

// ---------------------------------------------------------------------------------------------
// A child plays every kind of problem to its answer, with the press, move and release of the fruit
// alone: pick a free fruit, drag it in small steps towards a free place of the plate that shows
// last, let go once it has snapped.

// The child's view of one problem: the fruit, and the places of every plate of its divisor.
class Child {
public:
    explicit Child(GameOnModelWindow& t) : m_t(t) {
        for (int n = 1; n <= t.game.kosuu; ++n) m_fruit.push_back(&t.fruit(n));
        for (int p = 1; p <= t.plateCount(); ++p) {
            m_plates.push_back(&t.plate(p));
            std::vector<Point> places;
            for (int k = 1; k <= t.game.Divisor; ++k) places.push_back(t.slotPoint(p, k));
            m_places.push_back(places);
        }
    }

    int plates() const { return static_cast<int>(m_plates.size()); }
    Point place(int plate, int slot) const { return m_places[plate - 1][slot - 1]; }

    // The plate that shows last: the one being filled.
    int openPlate() const {
        int open = 1;
        while (open < plates() && m_plates[open]->visible()) ++open;
        return open;
    }

    bool standsOnAPlace(int n, int platesLookedAt) const {
        const ModelControl& picture = *m_fruit[n - 1];
        for (int p = 1; p <= platesLookedAt; ++p) {
            for (const Point& at : m_places[p - 1]) {
                if (picture.left() == at.x && picture.top() == at.y - 40) return true;
            }
        }
        return false;
    }
    int placedCount() const {
        int count = 0;
        for (int n = 1; n <= static_cast<int>(m_fruit.size()); ++n) {
            count += standsOnAPlace(n, plates()) ? 1 : 0;
        }
        return count;
    }
    int firstFruitOnNoPlace() const {
        for (int n = 1; n <= static_cast<int>(m_fruit.size()); ++n) {
            if (!standsOnAPlace(n, plates())) return n;
        }
        return 0;
    }
    int firstFreePlace(int plate) const {
        for (int k = 1; k <= static_cast<int>(m_places[plate - 1].size()); ++k) {
            bool taken = false;
            for (const ModelControl* picture : m_fruit) {
                const Point at = place(plate, k);
                taken = taken || (picture->left() == at.x && picture->top() == at.y - 40);
            }
            if (!taken) return k;
        }
        return 0;
    }

    // Drags fruit `n` in steps of at most 15 pixels towards `to`; true when it snapped on the way.
    bool dragInSteps(int n, Point to) {
        const ModelControl& picture = *m_fruit[n - 1];
        m_t.game.PressFruit(n);
        bool snapped = false;
        for (int step = 0; step < 1000 && !snapped; ++step) {
            const Point at{picture.left(), picture.top()};
            if (at == to) break;
            const Point next{at.x + std::clamp(to.x - at.x, -15, 15),
                             at.y + std::clamp(to.y - at.y, -15, 15)};
            m_t.game.MoveFruit(n, next.x - at.x + kAnchor, next.y - at.y + kAnchor);
            snapped = picture.left() != next.x || picture.top() != next.y;
        }
        m_t.game.ReleaseFruit(n);
        return snapped;
    }

private:
    GameOnModelWindow& m_t;
    std::vector<ModelControl*> m_fruit;
    std::vector<ModelControl*> m_plates;
    std::vector<std::vector<Point>> m_places;
};

TEST(Player, EveryProblemCanBePlayedToItsAnswerByDraggingAlone) {
    struct Case {
        const char* name;
        void (Game::*click)();
        bool remainder;
    };
    const std::vector<Case> cases = {
        {"easy without remainder", &Game::Image72Click, false},
        {"easy with remainder", &Game::Image72Click, true},
        {"normal without remainder", &Game::Image73Click, false},
        {"normal with remainder", &Game::Image73Click, true},
        {"hard without remainder", &Game::Image74Click, false},
        {"hard with remainder", &Game::Image74Click, true},
    };
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 50; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            GameOnModelWindow t(seed);
            if (c.remainder) t.game.RadioButton2Click();
            (t.game.*c.click)();
            const int fruitCount = t.game.kosuu;
            const int divisor = t.game.Divisor;
            const int quotient = fruitCount / divisor;
            Child child(t);

            for (int placed = 0; placed < quotient * divisor; ++placed) {
                ASSERT_EQ(t.label(7).caption(), "") << "answered after " << placed;
                const int open = child.openPlate();
                const int place = child.firstFreePlace(open);
                ASSERT_NE(place, 0) << "plate " << open << " shows full";
                const int n = child.firstFruitOnNoPlace();
                ASSERT_TRUE(child.dragInSteps(n, child.place(open, place)))
                    << "fruit " << n << " never snapped";
                ASSERT_EQ(child.placedCount(), placed + 1) << "one drag, one fruit";
            }

            EXPECT_EQ(t.label(7).caption(), "＝");
            EXPECT_EQ(t.label(8).caption(), std::to_string(quotient));
            EXPECT_EQ(t.label(9).caption(), c.remainder ? "あまり" : "");
            EXPECT_EQ(t.label(10).caption(),
                      c.remainder ? std::to_string(fruitCount % divisor) : "");
            EXPECT_TRUE(t.iconSetVisible());
            for (int k = 1; k <= child.plates(); ++k) {
                EXPECT_EQ(t.plate(k).visible(), k <= quotient) << "plate " << k;
            }

            // The fruit left over follow the pointer over every place shown and never snap.
            int leftOver = 0;
            for (int n = 1; n <= fruitCount; ++n) {
                if (child.standsOnAPlace(n, child.plates())) continue;
                ++leftOver;
                for (int p = 1; p <= quotient; ++p) {
                    for (int k = 1; k <= divisor; ++k) {
                        EXPECT_FALSE(child.dragInSteps(n, child.place(p, k)))
                            << "fruit " << n << " snapped onto plate " << p << " place " << k;
                    }
                }
                EXPECT_EQ(t.game.BerryState[n].Locked, 0) << "fruit " << n;
            }
            EXPECT_EQ(leftOver, fruitCount % divisor);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace game::testing
