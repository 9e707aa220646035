// SPDX-License-Identifier: GPL-3.0-or-later
// What the module does with each game poterin_start() makes, once it is made. The module the page
// ships does nothing more (session_started.cpp); the module built for the tests links
// testing/session_checks.cpp in its place, which checks the invariants of play after each change.
#pragma once

#include "session.h"

namespace web {

void sessionStarted(Session& session);

}  // namespace web
