// SPDX-License-Identifier: GPL-3.0-or-later
// What the record keeps of the problem in play.
#include "problem_recorder.h"

#include <algorithm>

namespace game {

PlacedBy ProblemRecorder::input() const {
    return m_input == PlacedBy::Keys && m_game.settings().scan != Scanning::Off ? PlacedBy::Switch
                                                                                : m_input;
}

std::optional<ProblemRow> ProblemRecorder::cue(Cue cue, double ms) {
    switch (cue) {
        case Cue::ProblemScattered:
            m_inPlay = true;
            m_scatteredMs = ms;
            m_misses = 0;
            m_snappedSinceRelease = false;
            return std::nullopt;
        case Cue::FruitSnapped:
        case Cue::PlateFilled:
            m_snappedSinceRelease = true;
            m_lastPlaced = input();
            return std::nullopt;
        case Cue::Answered:
        case Cue::AnsweredWithRemainder: {
            // The last fruit's snap may come as the answer alone.
            m_lastPlaced = input();
            m_snappedSinceRelease = true;
            if (!m_inPlay) return std::nullopt;
            m_inPlay = false;
            const int n = m_game.kosuu;
            const int d = m_game.Divisor;
            ProblemRow row;
            row.n = n;
            row.d = d;
            row.quotient = d > 0 ? n / d : 0;
            row.remainder = d > 0 ? n % d : 0;
            row.remainderSetting = m_game.CheckBox2 == cbChecked;
            // A problem started from a divisor's button keeps the difficulty last played, easy
            // before any.
            switch (m_game.playedDifficulty) {
                case 1:
                    row.difficulty = RecordDifficulty::Normal;
                    break;
                case 2:
                    row.difficulty = RecordDifficulty::Hard;
                    break;
                default:
                    row.difficulty = RecordDifficulty::Easy;
                    break;
            }
            // A clock that went back, or a problem left open past a day, still makes a row the
            // record takes.
            row.seconds = keptSeconds(std::clamp((ms - m_scatteredMs) / 1000.0, 0.0, kMostSeconds));
            row.misses = std::min(m_misses, kMostMisses);
            row.input = m_lastPlaced;
            return row;
        }
        case Cue::MuteToggled:
        case Cue::FruitGlidesBack:
            return std::nullopt;
    }
    return std::nullopt;
}

bool ProblemRecorder::pointerPressed(int x, int y, PointerButton button, double ms) {
    const bool taken = m_next != nullptr && m_next->pointerPressed(x, y, button, ms);
    // A switch may be a mouse button: a press the scanning ring takes is the switch's.
    if (taken && m_game.settings().scan != Scanning::Off) m_input = PlacedBy::Switch;
    return taken;
}

void ProblemRecorder::leftReleased(const PointerRelease& release) {
    // A fruit let go where nothing snapped is a miss; a tap that lifts a fruit moved none.
    if (m_inPlay && release.fruit != 0 && !release.tap && !m_snappedSinceRelease) ++m_misses;
    m_snappedSinceRelease = false;
    if (m_next != nullptr) m_next->leftReleased(release);
}

}  // namespace game
