// SPDX-License-Identifier: GPL-3.0-or-later
// The one C function the module built for the tests has beside those of api.h: the invariant
// checker's verdict. The module the page ships has no such function.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The invariants of play (game/testing/invariants.h) after the last call that changed the game:
// "" when every one holds, else which one broke and what was seen. Valid until the next call.
const char* poterin_check(void);

#ifdef __cplusplus
}
#endif
