// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_hint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game.h"
#include "plate_layout.h"

namespace game {

namespace {

// The first free place of the open plate, and the free fruit nearest it.
struct Move {
    int fruit = 0;
    int fromLeft = 0, fromTop = 0;
    int toLeft = 0, toTop = 0;
};

// Takes the lowest-numbered free place on the open plate, then the visible, unlocked fruit nearest
// to it. No known divisor, no open plate, no free place or no free fruit each give nullopt.
std::optional<Move> shownMove(const Game& game) {
    if (plateGroup(game.Divisor) == nullptr) return std::nullopt;
    const int plate = game.CurrentPlate;
    if (plate < 1 || plate > kMaxPlates) return std::nullopt;
    int place = 0;
    for (int k = 1; k <= game.Divisor && place == 0; ++k) {
        if (game.PlateSlots[plate][k].Occupied == 0) place = k;
    }
    if (place == 0) return std::nullopt;
    const SlotRecord& slot = game.PlateSlots[plate][place];
    const int toLeft = slot.X;
    // Turns the slot point into a picture corner, so it can be compared directly with a fruit's
    // left and top.
    const int toTop = slot.Y - Game::kPlaceOffset;
    Move best;
    long bestDistance = std::numeric_limits<long>::max();
    for (int n = 1; n <= game.kosuu && n <= kFruitCount; ++n) {
        const Control* picture = game.BerryImages[n];
        if (picture == nullptr || !picture->visible() || game.BerryState[n].Locked != 0) continue;
        const long dx = picture->left() - toLeft;
        const long dy = picture->top() - toTop;
        // Squared distances order the same as real ones, and the strict comparison lets the
        // lowest-numbered fruit win a tie.
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = {n, picture->left(), picture->top(), toLeft, toTop};
        }
    }
    if (best.fruit == 0) return std::nullopt;
    return best;
}

// The two halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
double easeInOut(double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }

}  // namespace

void HandHint::problemStarted(double ms, bool firstOfDevice) {
    m_problem = true;
    m_since = ms;
    m_showing.reset();
    if (firstOfDevice) m_showing = ms;
}

// Ends a running showing at once and restarts the idle count from `ms`.
void HandHint::childActed(double ms) {
    m_since = ms;
    m_showing.reset();
}

void HandHint::answered() {
    m_problem = false;
    m_showing.reset();
}

std::optional<HandFrame> HandHint::frame(double ms, const Game& game, bool reducedMotion) const {
    if (!m_problem) return std::nullopt;
    // A showing begins at the first problem, and after every kIdleMs without a move, counted from
    // the end of the last showing.
    double begin = 0;
    if (m_showing && ms < *m_showing + kShowMs) {
        begin = *m_showing;
    } else {
        // m_showing stays set after its showing has ended, since this method is const; the idle
        // count then starts at that end.
        const double from = m_showing ? std::max(m_since, *m_showing + kShowMs) : m_since;
        const double idle = ms - from;
        if (idle < kIdleMs) return std::nullopt;
        // Skips the whole idle-and-show rounds already past. With made-up lengths of 10 idle and 4
        // showing, 27 after `from` gives floor(17 / 14) = 1, so this showing began at 24 and runs
        // to 28.
        begin = from + kIdleMs +
                std::floor((idle - kIdleMs) / (kIdleMs + kShowMs)) * (kIdleMs + kShowMs);
        if (ms >= begin + kShowMs) return std::nullopt;
    }
    // Worked out afresh for each frame, so the hint follows the current state of the game.
    const std::optional<Move> move = shownMove(game);
    if (!move) return std::nullopt;

    const double t = ms - begin;
    HandFrame frame;
    frame.fruit = move->fruit;
    // The smaller ramp wins: the first rises from 0 at the start, the second falls to 0 at the
    // end, and the clamp holds 1 between them.
    frame.opacity = std::clamp(std::min(t / kFadeMs, (kShowMs - t) / kFadeMs), 0.0, 1.0);
    frame.pressing = t >= kPressMs && t < kArriveMs;
    double along = 0;  // 0 at the fruit, 1 over the place
    if (reducedMotion) {
        // No glide here: the fruit jumps to the place halfway through, pressed throughout.
        along = t < kShowMs / 2.0 ? 0 : 1;
        frame.pressing = true;
    } else if (t > kPressMs) {
        along = easeInOut(std::clamp((t - kPressMs) / (kArriveMs - kPressMs), 0.0, 1.0));
    }
    frame.fruitLeft = move->fromLeft + (move->toLeft - move->fromLeft) * along;
    frame.fruitTop = move->fromTop + (move->toTop - move->fromTop) * along;
    frame.handX = frame.fruitLeft + kFruitSize / 2.0;
    frame.handY = frame.fruitTop + kFruitSize / 2.0;
    return frame;
}

}  // namespace game
