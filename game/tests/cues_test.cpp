// SPDX-License-Identifier: GPL-3.0-or-later
// The cues: what the game tells the front end at the moment it happens, and when it says nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game.h"
#include "game_on_model_window.h"
#include "testing/cue_recorder.h"

namespace game::testing {
namespace {

using Cues = std::vector<Cue>;

// Plays short games on the fake window and compares what the game told its cue listener with a
// written list. In the table test each row gets a fresh game, a preparation whose cues are thrown
// away, and then one operation whose cues must match in order and in number. The later tests
// replace the recorder with a listener that reads the window during the cue, or with none at all,
// to show that a cue follows the rules' work and does not alter play. The mute test reads the flag
// and the speaker's picture directly.
TEST(Cues, EachOperationGivesTheCuesOfWhatItDid) {
    struct Case {
        const char* name;
        std::function<void(GameOnModelWindow&)> before;  // cues heard here are not counted
        std::function<void(GameOnModelWindow&)> operation;
        Cues expected;
    };
    // Captures by value, because the returned step runs after this call has ended. The mode is
    // switched before the problem is set up, so the set-up and the scatter already run under it.
    const auto problem = [](int divisor, int fruitCount, bool remainderMode = false) {
        return [=](GameOnModelWindow& t) {
            if (remainderMode) t.game.RadioButton2Click();
            t.startProblem(divisor, fruitCount);
        };
    };
    // Joins two steps into one and can be nested for three: then(a, then(b, c)) runs a, b and c in
    // that order.
    const auto then = [](std::function<void(GameOnModelWindow&)> first,
                         std::function<void(GameOnModelWindow&)> second) {
        return [=](GameOnModelWindow& t) {
            first(t);
            second(t);
        };
    };
    const auto placeOne = [](GameOnModelWindow& t) { t.placeOnSlot(1); };
    // The string has eight places, so this step suits plates of 8. It leaves place 1 free, which
    // is the one placeOne fills next.
    const auto fillAllButOne = [](GameOnModelWindow& t) { t.fillSlots(".xxxxxxx"); };
    const auto toTheAnswer = [](GameOnModelWindow& t) { t.playToAnswer(); };

    // The numbers decide which closing cue is due: 16 on plates of 8 fills two plates with no
    // rest, 19 leaves 3, and 7 on plates of 3 fills two plates and leaves 1. The last plate gives
    // an answer cue in place of PlateFilled, so a whole game of 16 has sixteen snaps, one
    // PlateFilled and one Answered.
    const std::vector<Case> cases = {
        {"a fruit dropped onto a free place", problem(8, 16), placeOne, {Cue::FruitSnapped}},
        {"a fruit dropped out of reach of every place",
         problem(8, 16),
         [](GameOnModelWindow& t) {
             // No fruit is placed yet, so none can be covered here and no glide back is due
             // either.
             t.dragCornerTo(1, {600, 20});
         },
         {}},
        // 55 from place 1 and 47 from place 2: it passes place 1 and rests on place 2.
        {"a fruit in reach of two places at once",
         problem(9, 18),
         [](GameOnModelWindow& t) {
             t.dragCornerTo(1, {115, 330});
         },
         {Cue::FruitSnapped}},
        {"the last place of a plate that is not the last",
         then(problem(8, 16), fillAllButOne),
         placeOne,
         {Cue::FruitSnapped, Cue::PlateFilled}},
        {"the last place of the last plate, nothing left over",
         then(problem(8, 16), then([](GameOnModelWindow& t) { t.fillOpenPlate(); }, fillAllButOne)),
         placeOne,
         {Cue::FruitSnapped, Cue::Answered}},
        {"the last place of the last plate, fruit left over",
         then(problem(8, 19, true),
              then([](GameOnModelWindow& t) { t.fillOpenPlate(); }, fillAllButOne)),
         placeOne,
         {Cue::FruitSnapped, Cue::AnsweredWithRemainder}},
        {"remainder mode on over a problem with nothing left over",
         problem(8, 16, true),
         toTheAnswer,
         {Cue::FruitSnapped, Cue::FruitSnapped, Cue::FruitSnapped, Cue::FruitSnapped,
          Cue::FruitSnapped, Cue::FruitSnapped, Cue::FruitSnapped, Cue::FruitSnapped,
          Cue::PlateFilled, Cue::FruitSnapped, Cue::FruitSnapped, Cue::FruitSnapped,
          Cue::FruitSnapped, Cue::FruitSnapped, Cue::FruitSnapped, Cue::FruitSnapped,
          Cue::FruitSnapped, Cue::Answered}},
        {"remainder mode off over a problem with fruit left over",
         then(problem(3, 7, true), [](GameOnModelWindow& t) { t.game.RadioButton1Click(); }),
         toTheAnswer,
         {Cue::FruitSnapped, Cue::FruitSnapped, Cue::FruitSnapped, Cue::PlateFilled,
          Cue::FruitSnapped, Cue::FruitSnapped, Cue::FruitSnapped, Cue::AnsweredWithRemainder}},
        {"a fruit left over dragged over every place after the answer",
         then(problem(3, 7, true), toTheAnswer),
         [](GameOnModelWindow& t) {
             // Two plates of 3 hold six of the seven fruit, so this finds the single one left
             // over.
             const int leftOver = t.freeFruit();
             for (int plate = 1; plate <= 2; ++plate) {
                 for (int place = 1; place <= 3; ++place) {
                     const Point at = t.slotPoint(plate, place);
                     // A placed fruit's corner stands 40 above the place's point, so each drag
                     // aims exactly at a fruit already there. After the answer that must neither
                     // snap nor glide back.
                     t.dragCornerTo(leftOver, {at.x, at.y - 40});
                 }
             }
         },
         {}},
        {"a press and a release on a fruit already placed",
         then(problem(8, 16), placeOne),
         [](GameOnModelWindow& t) {
             // placeOne takes the lowest free fruit, so fruit 1 is the one on the plate.
             t.game.PressFruit(1);
             t.game.MoveFruit(1, 100, 100);
             t.game.ReleaseFruit(1);
         },
         {}},
        {"a difficulty picture",
         {},
         [](GameOnModelWindow& t) { t.game.Image73Click(); },
         {Cue::ProblemScattered}},
        {"a difficulty picture in the middle of a problem",
         then(problem(8, 16), placeOne),
         [](GameOnModelWindow& t) { t.game.Image74Click(); },
         {Cue::ProblemScattered}},
        {"the set-up alone, before its scatter",
         {},
         [](GameOnModelWindow& t) { t.game.SetUpDivisor(5); },
         {}},
        {"the display options",
         problem(8, 16),
         [](GameOnModelWindow& t) {
             t.game.Image77Click();
             t.game.Image79Click();
             t.game.RadioButton2Click();
             t.game.Image66Click();
         },
         {}},
        {"the speaker picture, twice",
         {},
         [](GameOnModelWindow& t) {
             // Each toggle gives its own cue, while setMuted in the next row changes the choice
             // silently.
             t.game.toggleMute();
             t.game.toggleMute();
         },
         {Cue::MuteToggled, Cue::MuteToggled}},
        {"the remembered choice given at start-up",
         {},
         [](GameOnModelWindow& t) { t.game.setMuted(true); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameOnModelWindow t;
        // Rows with an empty preparation rely on this check, since calling an empty std::function
        // throws.
        if (c.before) c.before(t);
        // Drops what the preparation caused, such as the ProblemScattered that startProblem gives.
        t.cues.heard.clear();
        c.operation(t);
        EXPECT_EQ(t.cues.heard, c.expected);
    }
}

// The cue comes after the rules have done their work, so a listener that looks at the screen sees
// what the cue is about.
TEST(Cues, AListenerSeesTheScreenTheCueSpeaksOf) {
    struct Watcher final : CueListener {
        GameOnModelWindow* t = nullptr;
        std::vector<std::string> seen;
        void cue(Cue cue) override {
            switch (cue) {
                case Cue::PlateFilled:
                    // The game has already moved on to the next plate when this cue comes, so
                    // CurrentPlate names the newly opened plate, not the one just filled.
                    seen.push_back(
                        "plate " + std::to_string(t->game.CurrentPlate) +
                        (t->plate(t->game.CurrentPlate).visible() ? " shown" : " hidden"));
                    break;
                case Cue::AnsweredWithRemainder:
                    seen.push_back("answer " + t->label(8).caption() + " " +
                                   t->label(10).caption());
                    break;
                case Cue::ProblemScattered:
                    // The highest-numbered fruit of the problem stands in for all of them.
                    seen.push_back(t->fruit(t->game.kosuu).visible() ? "all fruit out"
                                                                     : "fruit missing");
                    break;
                default:
                    break;
            }
        }
    };
    GameOnModelWindow t;
    Watcher watcher;
    watcher.t = &t;
    // Replaces the recorder that the constructor installed, so t.cues hears nothing from here on.
    t.game.setCueListener(&watcher);
    t.game.RadioButton2Click();
    t.startProblem(4, 10);
    t.playToAnswer();
    // 10 on plates of 4 fills two plates: the first gives PlateFilled, the second the answer, 2
    // with 2 left over. The eight snaps fall to the default branch and leave no entry.
    EXPECT_EQ(watcher.seen,
              (std::vector<std::string>{"all fruit out", "plate 2 shown", "answer 2 2"}));
}

TEST(Cues, AGameWithoutAListenerPlaysAsOneWithIt) {
    // The same seed gives both games the same draws, so a difference at the end can only come from
    // the listener.
    GameOnModelWindow heard(7);
    GameOnModelWindow unheard(7);
    unheard.game.setCueListener(nullptr);
    for (GameOnModelWindow* t : {&heard, &unheard}) {
        t->game.RadioButton2Click();
        t->game.Image74Click();
        t->playToAnswer();
    }
    EXPECT_EQ(heard.game.BerryState, unheard.game.BerryState);
    EXPECT_EQ(heard.label(10).caption(), unheard.label(10).caption());
    // Shows that the comparison was between a game that did give cues and a silent one.
    EXPECT_FALSE(heard.cues.heard.empty());
}

TEST(Mute, TheSpeakerShowsTheChoiceAndTheChoiceSurvivesANewProblem) {
    GameOnModelWindow t;
    EXPECT_FALSE(t.game.muted);
    EXPECT_EQ(t.window["Speaker"].picture(), "speaker-on");
    t.game.toggleMute();
    EXPECT_TRUE(t.game.muted);
    EXPECT_EQ(t.window["Speaker"].picture(), "speaker-off");
    t.game.Image72Click();
    EXPECT_TRUE(t.game.muted);
    // Setting the choice directly must redraw the speaker too, just as toggling does.
    t.game.setMuted(false);
    EXPECT_EQ(t.window["Speaker"].picture(), "speaker-on");
}

}  // namespace
}  // namespace game::testing
