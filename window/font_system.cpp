// SPDX-License-Identifier: GPL-3.0-or-later
// Fontconfig started on a thread of its own.
#include "font_system.h"

#include <fontconfig/fontconfig.h>
#include <locale.h>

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

}  // namespace

FontSystemStart::FontSystemStart() : m_thread(loadFontconfig) {}

FontSystemStart::~FontSystemStart() { join(); }

void FontSystemStart::join() {
    if (m_thread.joinable()) m_thread.join();
}

}  // namespace window
