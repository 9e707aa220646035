// SPDX-License-Identifier: GPL-3.0-or-later
// Switch scanning: the keyboard's ring stepped by a timer with one switch that chooses, or by Space
// with Enter choosing; and the answer that stays on the screen until its celebration has ended,
// however fast the keys come.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "celebration.h"
#include "game_on_model_window.h"
#include "keyboard.h"
#include "pointer.h"
#include "testing/invariants.h"

namespace game::testing {
namespace {

class Scanning : public ::testing::Test {
protected:
    Scanning() { checker.watch(keyboard, pointer); }

    void scan(game::Scanning mode, int seconds = 2) {
        Settings settings;
        settings.scan = mode;
        settings.scanEverySeconds = seconds;
        t.game.setSettings(settings);
    }

    // The clock runs on by `ms` in the ticks a front end gives.
    void wait(double ms) {
        const double until = now + ms;
        while (now < until) {
            now = std::min(until, now + Keyboard::kTickEveryMs);
            keyboard.tick(now);
        }
    }

    bool onFreeFruit() {
        for (int n = 1; n <= t.game.kosuu; ++n) {
            if (keyboard.ring() == &t.fruit(n) && t.game.BerryState[n].Locked == 0) return true;
        }
        return false;
    }

    void key(Key key) {
        keyboard.press(key, false, false, now);
        EXPECT_EQ(checker.check(false), std::nullopt);
    }

    GameOnModelWindow t;
    Pointer pointer{t.game, t.window};
    Keyboard keyboard{t.game, t.window, pointer};
    InvariantChecker checker{t.game, t.window};
    double now = 0;
};

TEST_F(Scanning, WithOneSwitchTheRingStepsByItselfAndTheSwitchPlaysAWholeProblem) {
    scan(game::Scanning::Auto, 2);
    t.startProblem(3, 7);
    keyboard.tick(now);
    const Control* first = keyboard.ring();
    ASSERT_NE(first, nullptr);
    // A step every two seconds, not sooner.
    wait(1950);
    EXPECT_EQ(keyboard.ring(), first);
    wait(50);
    EXPECT_NE(keyboard.ring(), first);

    // Each fruit: wait for the ring to step onto a free fruit, choose it, wait for the ring to
    // step on along the free places, and choose the place it is on.
    int steps = 0;
    while (!t.game.answered() && steps++ < 200) {
        wait(2000);
        if (!onFreeFruit()) continue;
        const Control* chosen = keyboard.ring();
        key(Key::Space);
        ASSERT_NE(keyboard.lifted().fruit, 0);
        EXPECT_EQ(keyboard.ring(), chosen);
        const Keyboard::Lift over = keyboard.lifted();
        wait(2000);
        const Keyboard::Lift next = keyboard.lifted();
        if (t.game.Divisor - t.game.FilledCount > 1) {
            EXPECT_NE(next, over) << "the ring steps along the free places";
        }
        key(Key::Enter);
        // The fruit lies where the ring had taken it.
        EXPECT_EQ(t.corner(next.fruit), (Point{next.left, next.top}));
    }
    EXPECT_TRUE(t.game.answered());
    EXPECT_EQ(t.game.CurrentPlate, 2);
}

TEST_F(Scanning, WithOneSwitchAnyMouseButtonAnywhereChooses) {
    scan(game::Scanning::Auto);
    t.startProblem(3, 6);
    keyboard.tick(now);
    const Control* ring = keyboard.ring();
    keyboard.pointerUsed();
    // Far from the fruit, on nothing: the press is the switch.
    pointer.press(1000, 700, PointerButton::Right, now);
    pointer.release(1000, 700, PointerButton::Right, now + 80);
    EXPECT_NE(keyboard.lifted().fruit, 0);
    EXPECT_EQ(keyboard.ring(), ring) << "the ring stays shown round the lifted fruit";
    EXPECT_EQ(pointer.grabber(), nullptr) << "no control heard the press";
}

TEST_F(Scanning, WithTwoSwitchesSpaceStepsAndEnterChooses) {
    scan(game::Scanning::Keys);
    t.startProblem(3, 6);
    key(Key::Space);
    // Time alone moves nothing.
    const Control* stepped = keyboard.ring();
    wait(10000);
    EXPECT_EQ(keyboard.ring(), stepped);
    int steps = 0;
    while (!t.game.answered() && steps++ < 200) {
        if (!onFreeFruit()) {
            key(Key::Space);
            continue;
        }
        key(Key::Enter);
        key(Key::Space);
        const Keyboard::Lift over = keyboard.lifted();
        key(Key::Enter);
        EXPECT_TRUE(t.standsOn(t.fruit(over.fruit), {over.left, over.top + 40}));
    }
    EXPECT_TRUE(t.game.answered());
}

TEST_F(Scanning, StepsThroughEveryFreeFruitThenTheControlsAndRoundAgain) {
    scan(game::Scanning::Keys);
    t.startProblem(3, 6);
    std::vector<const Control*> seen;
    for (int i = 0; i < 40; ++i) {
        key(Key::Space);
        seen.push_back(keyboard.ring());
    }
    for (int n = 1; n <= 6; ++n) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), &t.fruit(n)), seen.end()) << "fruit " << n;
    }
    for (const char* name : {"Image72", "Image73", "Image74", "RadioButton1", "Speaker"}) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), &t.window[name]), seen.end()) << name;
    }
    EXPECT_EQ(std::find(seen.begin(), seen.end(), &t.window["Label14"]), seen.end())
        << "the version line is held, not chosen";
}

// ---- the answer is seen ----

struct RhythmCase {
    const char* name;
    Key key;
    game::Scanning scan;
};

void PrintTo(const RhythmCase& c, std::ostream* out) { *out << c.name; }

class TheAnswer : public Scanning, public ::testing::WithParamInterface<RhythmCase> {};

TEST_P(TheAnswer, StaysUntilItsCelebrationEndsHoweverFastTheKeysCome) {
    scan(GetParam().scan);
    // The normal difficulty, by its key, then Enter, Enter for each fruit.
    key(Key::Digit2);
    const int scatters = t.game.scatterCount;
    int presses = 0;
    while (!t.game.answered() && presses++ < 200) {
        now += 33;
        key(Key::Enter);
    }
    ASSERT_TRUE(t.game.answered());
    const double answeredAt = now;
    // The key as fast as a keyboard repeats it, each a press of its own.
    while (now + 33 < answeredAt + Celebration::kDurationMs) {
        now += 33;
        key(GetParam().key);
        ASSERT_EQ(t.game.scatterCount, scatters)
            << "a new problem " << now - answeredAt << " ms after the answer";
    }
    EXPECT_TRUE(keyboard.holdingAnswer());
    now = answeredAt + Celebration::kDurationMs;
    keyboard.tick(now);
    EXPECT_FALSE(keyboard.holdingAnswer());
    // The ring waits on the difficulty the child played.
    EXPECT_EQ(keyboard.ring(), &t.window["Image73"]);
    key(Key::Enter);
    EXPECT_EQ(t.game.scatterCount, scatters + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TheAnswer,
    ::testing::Values(RhythmCase{"Enter", Key::Enter, game::Scanning::Off},
                      RhythmCase{"Space", Key::Space, game::Scanning::Off},
                      RhythmCase{"the hard picture's key", Key::Digit3, game::Scanning::Off},
                      RhythmCase{"the one switch", Key::Space, game::Scanning::Auto}));

TEST_F(Scanning, AClickOnADifficultyEndsTheAnswersHoldAtOnce) {
    key(Key::Digit1);
    while (!t.game.answered()) {
        now += 33;
        key(Key::Enter);
    }
    const int scatters = t.game.scatterCount;
    const Control& hard = t.window["Image74"];
    keyboard.pointerUsed();
    pointer.press(hard.left() + 10, hard.top() + 10, PointerButton::Left, now);
    pointer.release(hard.left() + 10, hard.top() + 10, PointerButton::Left, now + 60);
    EXPECT_EQ(t.game.scatterCount, scatters + 1);
    EXPECT_FALSE(keyboard.holdingAnswer());
}

TEST_F(Scanning, TheSwitchesStepThroughTheChoosersCellsAndChooseOne) {
    // One switch: the ring steps by itself round the cells, and any press chooses.
    // Two switches: Space steps, Enter chooses.
    for (const game::Scanning mode : {game::Scanning::Auto, game::Scanning::Keys}) {
        SCOPED_TRACE(mode == game::Scanning::Auto ? "one switch" : "two switches");
        scan(mode, 1);
        keyboard.setChildButtonShown(true);
        keyboard.chooserOpened(3, 0);
        std::vector<int> cells;
        for (int step = 0; step < 4; ++step) {
            if (mode == game::Scanning::Auto) {
                wait(1000);
            } else {
                key(Key::Space);
            }
            cells.push_back(keyboard.ringCell());
        }
        EXPECT_EQ(cells, (std::vector<int>{1, 2, 0, 1}));
        if (mode == game::Scanning::Auto) {
            keyboard.pointerPressed(5, 5, PointerButton::Left, now);
        } else {
            key(Key::Enter);
        }
        const std::optional<Keyboard::ChooserWord> word = keyboard.takeChooserWord();
        EXPECT_EQ(word, (Keyboard::ChooserWord{Keyboard::ChooserWord::Kind::Choose, 1}));
        EXPECT_FALSE(keyboard.chooserOpen());
    }
}

}  // namespace
}  // namespace game::testing
