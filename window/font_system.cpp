// SPDX-License-Identifier: GPL-3.0-or-later
// Fontconfig started on a thread of its own.
#include "font_system.h"

#include <fontconfig/fontconfig.h>

namespace window {

// FcInit() loads the configuration that Qt's font database then takes with FcConfigGetCurrent();
// when it fails, Qt's own first call tries again and says why.
FontSystemStart::FontSystemStart() : m_thread([] { FcInit(); }) {}

FontSystemStart::~FontSystemStart() { join(); }

void FontSystemStart::join() {
    if (m_thread.joinable()) m_thread.join();
}

}  // namespace window
