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

// With less motion asked for, the celebration is a calm glow round each full plate: a soft ring
// of light that fades in and out and never moves. `strength` is its opacity, 0 … 1.
struct CalmGlow {
    Rect around;  // the plate's rectangle grown by kCalmGlowMargin on every side
    double strength = 0;
    bool operator==(const CalmGlow&) const = default;
};

// How the calm glow looks, for every front end alike: a rounded ring in warm gold, blurred out
// from its line as far again as the line is wide.
struct CalmGlowLook {
    int red = 255;
    int green = 214;
    int blue = 90;
    double lineWidth = 10;
    double radius = 28;  // the ring's corners, along the middle of its line
    double blur = 10;    // how far the light spreads beyond the line on each side
};
inline constexpr CalmGlowLook kCalmGlowLook{};
inline constexpr int kCalmGlowMargin = 8;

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

    // The calm glow at `ms` after the start, round `plates` (filledPlates): the same strength on
    // every plate, rising and falling once over kDurationMs, none before 0 and from kDurationMs.
    static void calmGlowAt(int ms, std::span<const Rect> plates, std::vector<CalmGlow>& out);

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
