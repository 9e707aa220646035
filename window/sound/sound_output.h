// SPDX-License-Identifier: GPL-3.0-or-later
// The seam between the window and its sound module. The module carries Qt Multimedia and the
// sounds, and the window loads it after its first frame, so the libraries it pulls in (the sound
// server's client among them) cost the child nothing while the window opens.
#pragma once

#include <string_view>

namespace window {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the sound of that name at once, over any still playing; an unknown name plays nothing.
    virtual void play(std::string_view name) = 0;
};

// The module's one entry point: a new output, which plays silently when there is no sound device.
using MakeSoundOutput = SoundOutput* (*)();
inline constexpr const char* kMakeSoundOutput = "poterinMakeSoundOutput";

}  // namespace window
