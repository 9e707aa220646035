// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a WAV file: the sound module reads the game's sounds with it, and the sounds' tests read
// the rendered files with it, so what the tests pass is what the program plays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace window {

struct Wav {
    std::string problem;  // why the file cannot be read; empty when it can
    int format = 0;       // 1 for PCM
    int channels = 0;
    int rate = 0;  // samples per second
    int bits = 0;  // per sample
    std::vector<std::int16_t> samples;

    // Whether this is what the sound module plays: 16-bit mono PCM at `playingRate`.
    bool playable(int playingRate) const {
        return problem.empty() && format == 1 && channels == 1 && bits == 16 && rate == playingRate;
    }
};

// The chunks are found by their tags, not at fixed places; the samples come from the first data
// chunk, which must follow a format of 16-bit mono samples.
Wav readWav(std::string_view bytes);

}  // namespace window
