// SPDX-License-Identifier: GPL-3.0-or-later
// What marks a C function of the module as one the page may call: emscripten keeps it and exports
// it; a native build of the same functions (the tests) needs no mark.
#pragma once

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define POTERIN_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define POTERIN_EXPORT
#endif
