// SPDX-License-Identifier: GPL-3.0-or-later
// What the record keeps of the problem in play: when its fruit were scattered, how many fruit were
// let go where they snapped nothing, and how the last one was placed. At the answer it hands the
// front end one row to store; the store gives the row its identity, its time and its child.
#pragma once

#include <optional>

#include "cues.h"
#include "game.h"
#include "pointer.h"
#include "record.h"

namespace game {

// Sits between the pointer and its listener (the keyboard) to see every release, and hears the
// game's cues from the front end with the front end's clock in milliseconds.
class ProblemRecorder final : public PointerListener {
public:
    // `next` hears every press and release as before; the front end makes this the pointer's
    // listener.
    ProblemRecorder(const Game& game, PointerListener* next) : m_game(game), m_next(next) {}

    // The kind of input the front end hands over from now on: it says so before each event.
    // While the ring scans, the keys are a switch user's switches.
    void inputIs(PlacedBy input) { m_input = input; }
    PlacedBy input() const;

    // A problem is scattered and not yet answered: the start screen's choice of who plays waits.
    bool inPlay() const { return m_inPlay; }

    // A cue of the game at `ms`; the answer's cue yields the finished problem's row.
    std::optional<ProblemRow> cue(Cue cue, double ms);

    bool pointerPressed(int x, int y, PointerButton button, double ms) override;
    void leftReleased(const PointerRelease& release) override;

private:
    const Game& m_game;
    PointerListener* m_next;
    PlacedBy m_input = PlacedBy::Mouse;
    PlacedBy m_lastPlaced = PlacedBy::Mouse;
    bool m_inPlay = false;  // scattered and not yet answered
    double m_scatteredMs = 0;
    int m_misses = 0;
    bool m_snappedSinceRelease = false;
};

}  // namespace game
