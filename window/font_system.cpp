// SPDX-License-Identifier: GPL-3.0-or-later
// Fontconfig started on a thread of its own.
#include "font_system.h"

#include <fontconfig/fontconfig.h>
#include <locale.h>
#include <stdlib.h>

#include <string>

namespace window {

namespace {

// FcInit() loads the configuration that Qt's font database then takes with FcConfigGetCurrent();
// when it fails, Qt's own first call tries again and says why. Fontconfig reads the numbers in its
// files with the decimal point of the current locale, which QCoreApplication sets for the whole
// process (setlocale) while the files are being read: this thread reads them in a locale of its
// own that nobody changes.
void loadFontconfig() {
    const locale_t own = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (own != locale_t{}) uselocale(own);
    FcInit();
    if (own != locale_t{}) {
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(own);
    }
}

// Qt's X11 plugin takes the launcher's startup notification out of the environment as it connects
// to the display (unsetenv("DESKTOP_STARTUP_ID")) while fontconfig reads HOME and the XDG folders
// with getenv() on the thread. glibc's unsetenv closes the gap by moving every later variable one
// place forward, and a getenv() under way at that moment can pass over one of them: with the
// variable last, taking it out moves nothing else.
void putStartupNotificationLast() {
    const char* const name = "DESKTOP_STARTUP_ID";
    const char* const value = getenv(name);
    if (value == nullptr) return;
    const std::string kept(value);
    unsetenv(name);
    setenv(name, kept.c_str(), 1);
}

}  // namespace

FontSystemStart::FontSystemStart() {
    // While this is still the program's only thread.
    putStartupNotificationLast();
    m_thread = std::thread(loadFontconfig);
}

FontSystemStart::~FontSystemStart() { join(); }

void FontSystemStart::join() {
    if (m_thread.joinable()) m_thread.join();
}

}  // namespace window
