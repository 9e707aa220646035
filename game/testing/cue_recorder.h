// SPDX-License-Identifier: GPL-3.0-or-later
// Writes down every cue the game gives, in order, for the tests to read.
#pragma once

#include <ostream>
#include <vector>

#include "cues.h"

namespace game::testing {

class CueRecorder final : public CueListener {
public:
    void cue(Cue cue) override { heard.push_back(cue); }
    std::vector<Cue> heard;
};

}  // namespace game::testing

namespace game {

inline void PrintTo(Cue cue, std::ostream* out) {
    constexpr const char* kNames[] = {"FruitSnapped",          "PlateFilled",      "Answered",
                                      "AnsweredWithRemainder", "ProblemScattered", "MuteToggled",
                                      "FruitGlidesBack"};
    *out << kNames[static_cast<int>(cue)];
}

}  // namespace game
