// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixer.h"

#include <algorithm>

namespace window {

void Mixer::start(std::span<const std::int16_t> sound) {
    if (!sound.empty()) m_voices.push_back({sound, 0});
}

void Mixer::mix(std::span<std::int16_t> out) {
    m_sum.assign(out.size(), 0);
    for (Voice& voice : m_voices) {
        const std::size_t count = std::min(out.size(), voice.sound.size() - voice.at);
        for (std::size_t i = 0; i < count; ++i) m_sum[i] += voice.sound[voice.at + i];
        voice.at += count;
    }
    std::erase_if(m_voices, [](const Voice& voice) { return voice.at == voice.sound.size(); });
    // Each sound peaks well below full scale; only many at once could pass it, and then they are
    // held at the edge rather than wrapping round into a crack.
    std::transform(m_sum.begin(), m_sum.end(), out.begin(), [](std::int32_t sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -32768, 32767));
    });
}

}  // namespace window
