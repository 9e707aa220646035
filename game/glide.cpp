// SPDX-License-Identifier: GPL-3.0-or-later
#include "glide.h"

#include <algorithm>

#include "game.h"

namespace game {

GlidePoint glideAt(const Glide& glide, double ms, bool reducedMotion) {
    const double t = reducedMotion ? 1.0 : std::clamp(ms / kGlideMs, 0.0, 1.0);
    // Eased out: it leaves the placed fruit at once and settles softly.
    const double along = 1 - (1 - t) * (1 - t) * (1 - t);
    return {glide.fromLeft + (glide.toLeft - glide.fromLeft) * along,
            glide.fromTop + (glide.toTop - glide.fromTop) * along};
}

bool coversPlacedFruit(const Game& game, int fruit) {
    const Control* moved = game.BerryImages[fruit];
    if (moved == nullptr) return false;
    // Every fruit picture is the same size: a quarter of one is a quarter of the other.
    const long quarter = static_cast<long>(kFruitSize) * kFruitSize / 4;
    for (int n = 1; n <= kFruitCount; ++n) {
        const Control* placed = game.BerryImages[n];
        if (n == fruit || placed == nullptr || !placed->visible() || game.BerryState[n].Locked == 0)
            continue;
        const long wide = std::min(moved->left(), placed->left()) + kFruitSize -
                          std::max(moved->left(), placed->left());
        const long high = std::min(moved->top(), placed->top()) + kFruitSize -
                          std::max(moved->top(), placed->top());
        if (wide > 0 && high > 0 && wide * high > quarter) return true;
    }
    return false;
}

}  // namespace game
