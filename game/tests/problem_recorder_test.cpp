// SPDX-License-Identifier: GPL-3.0-or-later
// What the record keeps of a problem played through the pointer: N, D and the answer, the seconds
// from the scatter to the answer, the fruit let go where nothing snapped, and how the last fruit
// was placed.
#include "problem_recorder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game_on_model_window.h"
#include "keyboard.h"
#include "pointer.h"

namespace game::testing {
namespace {

// One thing the child does, each a second after the last; the press is held a tenth of a second.
// The judge snaps a dragged fruit while it moves, a tapped one at the tap's release.
struct Act {
    enum What { Drag, DropAside, TapFruit, TapPlace, Keys } what;
    PlacedBy input = PlacedBy::Mouse;
};

struct PlayCase {
    const char* name;
    int n;
    int d;
    bool remainderMode;
    std::vector<Act> acts;  // played from the scatter; the last one answers
    double seconds;
    int misses;
    PlacedBy input;
    Scanning scan = Scanning::Off;
};

void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.name; }

class RecordedPlay : public ::testing::TestWithParam<PlayCase>, public CueListener {
protected:
    RecordedPlay() {
        t.game.setCueListener(this);
        pointer.setListener(&recorder);
    }

    void cue(Cue cue) override {
        if (std::optional<ProblemRow> row = recorder.cue(cue, m_ms)) rows.push_back(*row);
    }

    void pressAndRelease(Point from, Point to) {
        pointer.press(from.x, from.y, PointerButton::Left, m_ms);
        pointer.move(to.x, to.y);
        m_ms += 100;
        pointer.release(to.x, to.y, PointerButton::Left, m_ms);
        m_ms += 900;
    }

    Point middleOf(int fruit) {
        return {t.fruit(fruit).left() + Game::kDragAnchor,
                t.fruit(fruit).top() + Game::kDragAnchor};
    }
    // Where the pointer holds a fruit whose corner stands on the open plate's first free place.
    Point overFreePlace() {
        const std::string places = t.plateString(t.game.CurrentPlate);
        const Point slot = t.slotPoint(t.game.CurrentPlate, static_cast<int>(places.find('.')) + 1);
        return {slot.x + Game::kDragAnchor, slot.y - Game::kPlaceOffset + Game::kDragAnchor};
    }

    void perform(const Act& act) {
        recorder.inputIs(act.input);
        const int fruit = t.freeFruit();
        switch (act.what) {
            case Act::Drag:
                pressAndRelease(middleOf(fruit), overFreePlace());
                break;
            case Act::DropAside:
                // The window's bottom right corner: far from every plate.
                pressAndRelease(middleOf(fruit), {kClientWidth - 20, kClientHeight - 20});
                break;
            case Act::TapFruit:
                pressAndRelease(middleOf(fruit), middleOf(fruit));
                break;
            case Act::TapPlace:
                pressAndRelease(overFreePlace(), overFreePlace());
                break;
            case Act::Keys: {
                // The ring steps to the fruit (Tab, or Space while it scans), Enter lifts the
                // fruit and Enter puts it down.
                const Key step = t.game.settings().scan == Scanning::Keys ? Key::Space : Key::Tab;
                for (int i = 0; i < 200 && keyboard.ring() != &t.fruit(fruit); ++i) {
                    keyboard.press(step, false, false, m_ms);
                }
                keyboard.press(Key::Enter, false, false, m_ms);
                m_ms += 100;
                keyboard.press(Key::Enter, false, false, m_ms);
                m_ms += 900;
                break;
            }
        }
    }

    GameOnModelWindow t;
    Pointer pointer{t.game, t.window};
    Keyboard keyboard{t.game, t.window, pointer};
    ProblemRecorder recorder{t.game, &keyboard};
    std::vector<ProblemRow> rows;
    double m_ms = 1000;
};

TEST_P(RecordedPlay, TheAnswerYieldsOneRowOfThePlay) {
    const PlayCase& c = GetParam();
    Settings settings;
    settings.scan = c.scan;
    t.game.setSettings(settings);
    t.game.setCheckBox2(c.remainderMode ? cbChecked : cbUnchecked);
    t.startProblem(c.d, c.n);
    m_ms += 1000;
    for (const Act& act : c.acts) {
        ASSERT_TRUE(rows.empty()) << "a row before the answer";
        perform(act);
    }
    ASSERT_TRUE(t.game.answered());
    ASSERT_EQ(rows.size(), 1u);
    const ProblemRow& row = rows[0];
    EXPECT_EQ(row.n, c.n);
    EXPECT_EQ(row.d, c.d);
    EXPECT_EQ(row.quotient, c.n / c.d);
    EXPECT_EQ(row.remainder, c.n % c.d);
    EXPECT_EQ(row.remainderSetting, c.remainderMode);
    EXPECT_DOUBLE_EQ(row.seconds, c.seconds);
    EXPECT_EQ(row.misses, c.misses);
    EXPECT_EQ(row.input, c.input);
    // The store names the row and its moment; the rest must already be a row the record takes.
    ProblemRow kept = row;
    kept.id = problemId("0123456789abcdef0123456789abcdef", 1);
    kept.endedAt = "2026-12-15T10:04:05+09:00";
    EXPECT_EQ(checkRow(kept), std::nullopt);
}

using A = Act;
const std::vector<Act> kSixDrags(6, Act{A::Drag});
INSTANTIATE_TEST_SUITE_P(
    ATable, RecordedPlay,
    ::testing::Values(
        PlayCase{"six fruit dragged straight onto two plates of three", 6, 3, false, kSixDrags,
                 // the scatter a second before the first press; the answer in the sixth drag
                 6, 0, PlacedBy::Mouse},
        PlayCase{"a remainder left over in remainder mode", 7, 3, true, kSixDrags, 6, 0,
                 PlacedBy::Mouse},
        PlayCase{"two fruit dropped beside the plates are two misses",
                 6,
                 3,
                 false,
                 {{A::Drag},
                  {A::DropAside},
                  {A::Drag},
                  {A::Drag},
                  {A::DropAside},
                  {A::Drag},
                  {A::Drag},
                  {A::Drag}},
                 8,
                 2,
                 PlacedBy::Mouse},
        PlayCase{
            "a tap that lifts a fruit is no miss, and the last tapped in is touch",
            3,
            3,
            false,
            {{A::Drag}, {A::Drag}, {A::TapFruit, PlacedBy::Touch}, {A::TapPlace, PlacedBy::Touch}},
            4.1,
            0,
            PlacedBy::Touch},
        PlayCase{
            "the input of the last placement, not of the first",
            3,
            3,
            false,
            {{A::Drag, PlacedBy::Touch}, {A::Drag, PlacedBy::Touch}, {A::Drag, PlacedBy::Switch}},
            3,
            0,
            PlacedBy::Switch},
        PlayCase{"the last fruit placed by the keys",
                 3,
                 3,
                 false,
                 {{A::Drag}, {A::Drag}, {A::Keys, PlacedBy::Keys}},
                 3.1,
                 0,
                 PlacedBy::Keys},
        PlayCase{"the keys while the ring scans are a switch user's switches",
                 3,
                 3,
                 false,
                 {{A::Keys, PlacedBy::Keys}, {A::Keys, PlacedBy::Keys}, {A::Keys, PlacedBy::Keys}},
                 3.1,
                 0,
                 PlacedBy::Switch,
                 Scanning::Keys}));

TEST_F(RecordedPlay, ANewProblemStartsTheClockAndTheMissesAfresh) {
    t.startProblem(3, 3);
    perform({A::DropAside});
    m_ms += 60'000;
    t.startProblem(3, 3);
    for (int i = 0; i < 3; ++i) perform({A::Drag});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].misses, 0);
    EXPECT_DOUBLE_EQ(rows[0].seconds, 2);
    // A fruit let go after the answer, and a second answer's cue, add nothing.
    cue(Cue::Answered);
    EXPECT_EQ(rows.size(), 1u);
}

}  // namespace
}  // namespace game::testing
