// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds that play at once, summed into one stream of 16-bit samples: a fast run of snaps
// overlaps instead of cutting the last one short, and none is ever dropped.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace window {

class Mixer {
public:
    // The sound starts with the next samples mixed. Its samples must outlive its playing.
    void start(std::span<const std::int16_t> sound);

    // Fills `out` with the next samples of every sound playing, summed and held inside 16 bits;
    // silence where none plays.
    void mix(std::span<std::int16_t> out);

    bool idle() const { return m_voices.empty(); }

private:
    struct Voice {
        std::span<const std::int16_t> sound;
        std::size_t at = 0;
    };
    std::vector<Voice> m_voices;
    std::vector<std::int32_t> m_sum;
};

}  // namespace window
