// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sounds: the sound module, loaded once the window is on the screen, and the cue each
// sound answers. Without the module or a sound device the game simply plays silently.
#pragma once

#include <QString>
#include <memory>

#include "cues.h"
#include "sound/sound_output.h"

namespace window {

class Sounds {
public:
    Sounds();
    ~Sounds();

    // Loads the module at `path`; false, and silent from then on, when it cannot be loaded.
    bool load(const QString& path);

    // Beside the program while it runs from its build folder, else where it is installed.
    static QString modulePath();

    void play(game::Cue cue);

private:
    std::unique_ptr<SoundOutput> m_output;
};

}  // namespace window
