// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey.h"

#include <sstream>

#include "shrink.h"
#include "storm.h"

namespace game::testing {

// Plays seeded events on a game with a plain window, checks the rules after each event, and turns
// a broken rule into a short report. runStorm makes and plays the events, replay plays a given
// list on a new game, and shortestFailing shrinks a storm by replaying shorter lists. The clock
// starts at the seed times 1,000,003, so seeds 1 and 2 start that many ticks apart. The same seed
// must be used throughout, or the draws differ and the failure may not return.
PlainPlay::PlainPlay(std::uint64_t seed)
    : m_clock(seed * 1'000'003u),
      m_random([this] { return m_clock++; }),
      m_game(m_window, m_random),
      m_pointer(m_game, m_window),
      m_keyboard(m_game, m_window, m_pointer),
      m_checker(m_game, m_window) {
    m_game.FormCreate();
    m_checker.watch(m_keyboard, m_pointer);
}

std::optional<BrokenInvariant> PlainPlay::play(const InputEvent& event) {
    deliver(m_pointer, m_keyboard, event);
    // The button is read after the event is delivered, so a left release is already judged by the
    // stricter rules for a button that is up.
    return m_checker.check(m_pointer.held(PointerButton::Left));
}

Coverage& Coverage::operator+=(const Coverage& other) {
    events += other.events;
    placements += other.placements;
    platesOpened += other.platesOpened;
    answers += other.answers;
    return *this;
}

std::optional<Breakage> replay(std::uint64_t seed, const std::vector<InputEvent>& events) {
    PlainPlay play(seed);
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Counts from 1: a rule broken by the first event gives 1. Later events are not played.
        if (auto broken = play.play(events[i])) return Breakage{i + 1, *broken};
    }
    return std::nullopt;
}

namespace {

int lockedFruit(const Game& game) {
    int locked = 0;
    for (int n = 1; n <= kFruitCount; ++n) locked += game.BerryState[n].Locked;
    return locked;
}

}  // namespace

StormReport runStorm(std::uint64_t seed, int length) {
    StormReport report;
    report.seed = seed;
    PlainPlay play(seed);
    SeededChoices choices(seed);
    StormGenerator storm(choices, play.game(), play.window());
    const Game& game = play.game();
    int locked = 0;
    int plate = 0;
    bool answered = false;
    for (int i = 0; i < length; ++i) {
        // Events are made one at a time, each after the last was played, because the generator is
        // handed the live game and window.
        report.events.push_back(storm.next());
        ++report.coverage.events;
        if (auto broken = play.play(report.events.back())) {
            report.breakage = Breakage{report.events.size(), *broken};
            break;
        }
        const int nowLocked = lockedFruit(game);
        const bool nowAnswered = play.window()["Label7"].caption() == "＝";
        // Only a rise counts: from 3 to 4 locked fruit adds 1, while a fall back to 0 adds
        // nothing.
        if (nowLocked > locked) report.coverage.placements += nowLocked - locked;
        // The plate number also rises from 0 when a problem begins; asking for a locked fruit
        // keeps that out.
        if (game.CurrentPlate > plate && nowLocked > 0) report.coverage.platesOpened += 1;
        if (nowAnswered && !answered) report.coverage.answers += 1;
        locked = nowLocked;
        plate = game.CurrentPlate;
        answered = nowAnswered;
    }
    return report;
}

std::vector<InputEvent> shortestFailing(const StormReport& storm) {
    if (!storm.breakage) return {};
    const std::string invariant = storm.breakage->broken.invariant;
    return shrink<InputEvent>(storm.events, [&](const std::vector<InputEvent>& events) {
        const std::optional<Breakage> breakage = replay(storm.seed, events);
        // The rule's name must match but the detail may differ, since a shorter list can break the
        // same rule with another fruit or plate.
        return breakage && breakage->broken.invariant == invariant;
    });
}

std::string failureReport(std::uint64_t seed, const Breakage& breakage,
                          const std::vector<InputEvent>& shortest, const std::string& replayHow) {
    std::ostringstream out;
    out << "Seed " << seed << " broke " << breakage.broken << "\n"
        << "after " << breakage.event << " events. The shortest list that still breaks it ("
        << shortest.size() << " events):\n";
    for (std::size_t i = 0; i < shortest.size(); ++i) {
        out << "  " << i + 1 << ". " << describe(shortest[i]) << "\n";
    }
    out << "Replay: " << replayHow << "\n";
    return out.str();
}

}  // namespace game::testing
