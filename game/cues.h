// SPDX-License-Identifier: GPL-3.0-or-later
// What just happened in play, told to whoever answers the child: the desktop plays a sound and
// shows the celebration, a test writes the cues down. The rules say it at the moment it happens
// and do not care whether anyone listens.
#pragma once

namespace game {

enum class Cue {
    FruitSnapped,           // a fruit came to rest on a place of the open plate
    PlateFilled,            // a plate is full and the next one opens
    Answered,               // the last plate is full: the answer is written, N mod D is 0
    AnsweredWithRemainder,  // the same, with fruit left over
    ProblemScattered,       // a new problem's fruit lie on the screen
    MuteToggled,            // the child switched the sound off or on again
};

// The sound that answers a cue, as the build names it (assets/sounds), or nullptr for none.
constexpr const char* soundOf(Cue cue) {
    switch (cue) {
        case Cue::FruitSnapped:
            return "snap";
        case Cue::PlateFilled:
            return "plate";
        case Cue::Answered:
            return "answer";
        case Cue::AnsweredWithRemainder:
            // A remainder is no mistake: an ending of its own, as happy as the other.
            return "answer-remainder";
        case Cue::ProblemScattered:
        case Cue::MuteToggled:
            return nullptr;
    }
    return nullptr;
}

class CueListener {
public:
    virtual ~CueListener() = default;
    virtual void cue(Cue cue) = 0;
};

}  // namespace game
