// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds played through the system's sound server, or silently where there is none.
#pragma once

#include <memory>

#include "sound_output.h"

namespace window {

std::unique_ptr<SoundOutput> makePlayer();

}  // namespace window
