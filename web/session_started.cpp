// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped module's side of session_started.h: a visitor's game runs with no checks hung on it.
#include "session_started.h"

namespace web {

void sessionStarted(Session&) {}

}  // namespace web
