// SPDX-License-Identifier: GPL-3.0-or-later
// A fruit that looks shared is shared: a fruit let go over a placed fruit, where no free place took
// it, would lie on top of it uncounted, and two fruit would look like one. Before the answer such
// a fruit glides back to where its drag began. The game puts it there at once; the front end draws
// the glide from where it was let go, along the path worked out here.
#pragma once

namespace game {

class Game;

struct Glide {
    int fruit = 0;  // 1 … 64
    int fromLeft = 0;
    int fromTop = 0;
    int toLeft = 0;  // where the fruit now stands: where its drag began
    int toTop = 0;
    bool operator==(const Glide&) const = default;
};

struct GlidePoint {
    double left = 0;
    double top = 0;
    bool operator==(const GlidePoint&) const = default;
};

// The glide's length; with reduced motion there is none and the fruit is at once where it goes.
inline constexpr int kGlideMs = 280;

// Where the fruit's corner is drawn `ms` after it was let go: from `from` to `to`, quick at first
// and slowing as it arrives, and at `to` from kGlideMs on (at once with `reducedMotion`).
GlidePoint glideAt(const Glide& glide, double ms, bool reducedMotion);

// Whether the picture of `fruit`, where it stands, covers more than a quarter of the picture of
// some fruit placed on a plate.
bool coversPlacedFruit(const Game& game, int fruit);

}  // namespace game
