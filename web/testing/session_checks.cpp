// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' side of session_started.h: each new game gets the invariant checker, run after every
// change, and poterin_check() reads its last verdict.
#include <memory>
#include <sstream>
#include <string>

#include "check.h"
#include "export.h"
#include "session_started.h"
#include "testing/invariants.h"

namespace {

// A game's checker and what it last found, kept while its game or poterin_check() needs them.
struct Checks {
    explicit Checks(web::Session& session) : checker(session.game(), session.window()) {}
    game::testing::InvariantChecker checker;
    std::string broken;
};
// The newest game's, which poterin_check() reads.
std::shared_ptr<Checks> newest;

void check(Checks& checks, web::Session& session) {
    const auto broken = checks.checker.check(session.leftButtonHeld());
    if (!broken) {
        checks.broken.clear();
        return;
    }
    std::ostringstream text;
    text << *broken;
    checks.broken = text.str();
}

}  // namespace

namespace web {

void sessionStarted(Session& session) {
    auto checks = std::make_shared<Checks>(session);
    session.afterEachChange([checks, &session] { check(*checks, session); });
    check(*checks, session);
    newest = std::move(checks);
}

}  // namespace web

extern "C" POTERIN_EXPORT const char* poterin_check(void) {
    return newest ? newest->broken.c_str() : "";
}
