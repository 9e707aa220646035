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
    FruitGlidesBack,        // a fruit let go over a placed fruit went back (Game::glide())
};

// The sounds, each the answer to one cue, as the build names them: assets/sounds/NAME.sound is
// rendered into both front ends, and the build stops on a recipe this table does not name or a
// name without a recipe.
struct CueSound {
    Cue cue;
    const char* sound;
};

inline constexpr CueSound kCueSounds[] = {
    {Cue::FruitSnapped, "snap"},
    {Cue::PlateFilled, "plate"},
    {Cue::Answered, "answer"},
    // A remainder is no mistake: an ending of its own, as happy as the other.
    {Cue::AnsweredWithRemainder, "answer-remainder"},
};

// The sound that answers a cue, or nullptr for none.
constexpr const char* soundOf(Cue cue) {
    for (const CueSound& row : kCueSounds) {
        if (row.cue == cue) return row.sound;
    }
    return nullptr;
}

class CueListener {
public:
    virtual ~CueListener() = default;
    virtual void cue(Cue cue) = 0;
};

}  // namespace game
