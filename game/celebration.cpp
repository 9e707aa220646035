// SPDX-License-Identifier: GPL-3.0-or-later
#include "celebration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game.h"

namespace game {

namespace {

constexpr double kGravity = 1100;  // px per second squared: the stars fall back like thrown
constexpr int kFlightMs = 1150;    // one star's life
constexpr int kStaggerMs = 600;    // the last plate bursts at most this long after the first
constexpr int kFadeInMs = 90;
constexpr double kFadeOutShare = 0.4;

// The same numbers on every platform: the standard distributions are free to differ between
// libraries, SplitMix64 and this scaling are not.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : m_state(seed) {}
    double between(double low, double high) {
        m_state += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return low + (high - low) * static_cast<double>(z >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t m_state;
};

}  // namespace

Celebration::Celebration(std::span<const Rect> plates, std::uint64_t seed) {
    Draws draws(seed);
    const int count = static_cast<int>(plates.size());
    const int stagger = count > 1 ? std::min(120, kStaggerMs / (count - 1)) : 0;
    for (int p = 0; p < count; ++p) {
        const Rect& plate = plates[p];
        for (int i = 0; i < kSparksPerPlate; ++i) {
            // Upwards and outwards, a fan over the plate: none shoots straight down into the
            // plates below.
            const double heading = draws.between(-165, -15) * std::numbers::pi / 180;
            const double speed = draws.between(420, 760);
            m_particles.push_back({
                plate.left + plate.width / 2.0 +
                    draws.between(-plate.width / 4.0, plate.width / 4.0),
                plate.top + plate.height / 2.0 + draws.between(-plate.height / 6.0, 0),
                std::cos(heading) * speed,
                std::sin(heading) * speed,
                draws.between(-360, 360),
                draws.between(0.85, 1.45),
                p * stagger + static_cast<int>(draws.between(0, 60)),
                i % 3 == 2 ? SparkPicture::Dot : SparkPicture::Star,
            });
        }
    }
}

void Celebration::sparksAt(int ms, std::vector<Spark>& out) const {
    out.clear();
    if (ms < 0 || ms >= kDurationMs) return;
    for (const Particle& particle : m_particles) {
        const int age = ms - particle.delayMs;
        if (age < 0 || age >= kFlightMs) continue;
        const double t = age / 1000.0;
        const double life = static_cast<double>(age) / kFlightMs;
        // A pop as it appears, then it shrinks a little as it fades.
        const double pop = age < 120 ? 0.5 + 0.6 * age / 120.0 : 1.1 - 0.35 * life;
        double opacity = 1;
        if (age < kFadeInMs) opacity = static_cast<double>(age) / kFadeInMs;
        if (life > 1 - kFadeOutShare) opacity = (1 - life) / kFadeOutShare;
        out.push_back({particle.x + particle.vx * t,
                       particle.y + particle.vy * t + kGravity * t * t / 2, particle.size * pop,
                       particle.spin * t, std::clamp(opacity, 0.0, 1.0), particle.picture});
    }
}

void Celebration::calmGlowAt(int ms, std::span<const Rect> plates, std::vector<CalmGlow>& out) {
    out.clear();
    if (ms < 0 || ms >= kDurationMs) return;
    // Half a sine: in softly, a moment at its brightest, out softly. No flash, no pulse.
    const double strength = std::sin(std::numbers::pi * ms / kDurationMs);
    for (const Rect& plate : plates) {
        out.push_back({{plate.left - kCalmGlowMargin, plate.top - kCalmGlowMargin,
                        plate.width + 2 * kCalmGlowMargin, plate.height + 2 * kCalmGlowMargin},
                       strength});
    }
}

std::vector<Rect> filledPlates(const Game& game) {
    std::vector<Rect> plates;
    const PlateGroup* group = plateGroup(game.Divisor);
    if (group == nullptr) return plates;
    for (int k = 1; k <= game.CurrentPlate && k <= group->plateCount; ++k) {
        const Control* plate = game.PlateImages[k];
        if (plate == nullptr || !plate->visible()) continue;
        plates.push_back({plate->left(), plate->top(), group->width, group->height});
    }
    return plates;
}

}  // namespace game
