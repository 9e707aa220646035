// SPDX-License-Identifier: GPL-3.0-or-later
// The celebration at the answer: stars burst from each full plate, one plate after another, rise,
// tumble, fall back and fade. Where each star is at any moment is worked out here, from the plates
// and a seed, so that every front end shows the same burst; the front end only draws the stars.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace game {

class Game;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

enum class SparkPicture { Star, Dot };

// The picture table's name of a spark's picture: the celebration has pictures of its own and never
// borrows a fruit's.
constexpr const char* pictureOf(SparkPicture picture) {
    return picture == SparkPicture::Star ? "star" : "sparkle";
}

// One star as drawn at one moment: its centre, its size as a share of the picture's, its turn in
// degrees and its opacity from 0 to 1.
struct Spark {
    double x = 0;
    double y = 0;
    double scale = 1;
    double angle = 0;
    double opacity = 1;
    SparkPicture picture = SparkPicture::Star;
};

class Celebration {
public:
    // The whole burst, and the screen is still after it.
    static constexpr int kDurationMs = 1800;
    static constexpr int kSparksPerPlate = 16;
    // The answer row stays readable through the burst: every front end draws the stars with this
    // part of the window cut away, the row with its widest words and the check below it.
    static constexpr Rect kAnswerRowClip{0, 0, 430, 90};

    Celebration() = default;
    Celebration(std::span<const Rect> plates, std::uint64_t seed);

    // The stars at `ms` after the start: none before a plate's turn and none from kDurationMs on.
    void sparksAt(int ms, std::vector<Spark>& out) const;

private:
    struct Particle {
        double x, y;    // where it starts, px
        double vx, vy;  // px per second
        double spin;    // degrees per second
        double size;
        int delayMs;
        SparkPicture picture;
    };
    std::vector<Particle> m_particles;
};

// The plates the child filled, where the window shows them.
std::vector<Rect> filledPlates(const Game& game);

}  // namespace game
