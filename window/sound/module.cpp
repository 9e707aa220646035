// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point the window looks up when it loads the sound module.
#include <QtGlobal>

#include "player.h"

extern "C" Q_DECL_EXPORT window::SoundOutput* poterinMakeSoundOutput() {
    return window::makePlayer().release();
}
