// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzzer's way into the game: its bytes are the choices of an event storm on the plain window
// (which fruit to press, where to move, what to click; the first two bytes seed the game's
// generator), and every invariant is checked after every event. A broken one is printed with the
// shortest event list that still breaks it, and the run aborts so that the fuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "testing/monkey.h"
#include "testing/storm.h"

namespace {

// Enough for a few whole problems; longer inputs only repeat what shorter ones reach.
constexpr int kMostEvents = 5000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game::testing;
    ByteChoices choices(data, size);
    StormReport storm;
    storm.seed = static_cast<std::uint64_t>(choices.pick(65536));
    PlainPlay play(storm.seed);
    StormGenerator generator(choices, play.game(), play.window());
    while (!choices.exhausted() && static_cast<int>(storm.events.size()) < kMostEvents) {
        storm.events.push_back(generator.next());
        if (auto broken = play.play(storm.events.back())) {
            storm.breakage = Breakage{storm.events.size(), *broken};
            const std::string report =
                failureReport(storm.seed, *storm.breakage, shortestFailing(storm),
                              "build/game/fuzz/fuzz_corpus_replay <this input>");
            std::fputs(report.c_str(), stderr);
            std::abort();
        }
    }
    return 0;
}
