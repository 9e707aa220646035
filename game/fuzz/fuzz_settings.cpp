// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzzer's way into the settings: its bytes are a class link's query, read as the page reads
// one and as the desktop reads its options and files. Whatever the query, the settings read must
// leave a game that draws problems within them and plays each difficulty to its answer by the keys
// with every invariant holding, and must read back the same from the link they write. A failure
// prints what broke and aborts, so that the fuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game.h"
#include "settings.h"
#include "testing/input_event.h"
#include "testing/monkey.h"

namespace {

[[noreturn]] void fail(const std::string& what, std::string_view query) {
    std::fprintf(stderr, "settings from the query \"%.*s\": %s\n", static_cast<int>(query.size()),
                 query.data(), what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    using namespace game::testing;
    const std::string_view query(reinterpret_cast<const char*>(data), size);
    Settings settings;
    const auto problems = applySettings(settings, queryPairs(query));
    if (!drawable(settings)) fail("no problem can be drawn", query);
    for (const SettingProblem& problem : problems) {
        if (problem.value.size() > 40) fail("a refused value is quoted at length", query);
    }
    Settings again;
    if (!applySettings(again, queryPairs(settingsQuery(settings))).empty() || again != settings) {
        fail("the link written reads back otherwise: " + settingsQuery(settings), query);
    }

    PlainPlay play(1);
    Game& game = play.game();
    game.setSettings(settings);
    for (const Key difficulty : {Key::Digit1, Key::Digit2, Key::Digit3}) {
        auto press = [&](Key key) {
            if (auto broken = play.play(InputEvent{.kind = InputKind::Key, .key = key})) {
                fail("an invariant broke: " + broken->invariant + " (" + broken->detail + ")",
                     query);
            }
        };
        press(difficulty);
        const int quotient = game.kosuu / game.Divisor;
        const int remainder = game.kosuu % game.Divisor;
        if (!settings.mayDivideBy(game.Divisor) || quotient < settings.quotientLow ||
            quotient > settings.quotientHigh || game.kosuu > Game::kMaxFruit ||
            (settings.remainders == RemainderRule::Always && remainder == 0) ||
            (settings.remainders == RemainderRule::Never && remainder != 0)) {
            fail("the problem " + std::to_string(game.kosuu) + " ÷ " +
                     std::to_string(game.Divisor) + " is not one the settings allow",
                 query);
        }
        // Enter lifts the fruit under the ring and puts it on the open plate's first free place.
        for (int fruit = 0; fruit < quotient * game.Divisor; ++fruit) {
            press(Key::Enter);
            press(Key::Enter);
        }
        // The answer gives the scatter back to the child.
        if (!game.Button2Enabled) {
            fail("the problem " + std::to_string(game.kosuu) + " ÷ " +
                     std::to_string(game.Divisor) + " was not played to its answer",
                 query);
        }
    }
    return 0;
}
