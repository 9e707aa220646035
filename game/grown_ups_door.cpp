// SPDX-License-Identifier: GPL-3.0-or-later
#include "grown_ups_door.h"

#include <algorithm>
#include <cstdlib>

#include "form.h"
#include "plate_layout.h"
#include "settings.h"

namespace game {

GrownUpsDoor::GrownUpsDoor(Window& window) : m_version(window.findControl(kVersionLine)) {
    // The name is the form table's; a miss is a fault of the window.
    if (m_version == nullptr) std::abort();
}

namespace {

// The version line's text runs to the window's right edge; a finger pressing on it may land a
// little above its small letters. The area is the same on every front end, however wide each
// draws the text.
constexpr int kReachAbove = 8;

}  // namespace

bool GrownUpsDoor::over(int x, int y) const {
    const Control& line = *m_version;
    return line.visible() && x >= line.left() && x < kClientWidth &&
           y >= line.top() - kReachAbove && y < kClientHeight;
}

bool GrownUpsDoor::press(int x, int y, double ms) {
    if (!over(x, y)) return false;
    if (!m_since) {
        m_since = ms;
        m_opened = false;
    }
    return true;
}

void GrownUpsDoor::move(int x, int y) {
    if (m_since && !over(x, y)) release();
}

void GrownUpsDoor::release() {
    m_since.reset();
    m_opened = false;
}

void GrownUpsDoor::keyDown(double ms) {
    if (m_since) return;
    m_since = ms;
    m_opened = false;
}

bool GrownUpsDoor::tick(double ms) {
    if (!m_since || m_opened || ms - *m_since < kGrownUpsHoldMs) return false;
    m_opened = true;
    return true;
}

std::optional<double> GrownUpsDoor::progress(double ms) const {
    if (!m_since) return std::nullopt;
    return std::clamp((ms - *m_since) / kGrownUpsHoldMs, 0.0, 1.0);
}

GrownUpsDoor::Ring GrownUpsDoor::ring() const {
    // Above the line's middle: the line stands at the window's bottom edge, where a ring around it
    // would be cut off.
    constexpr int kRadius = 22;
    constexpr int kLineWidth = 6;
    constexpr int kGap = 8;
    const Control& line = *m_version;
    return {(line.left() + kClientWidth) / 2, line.top() - kReachAbove - kGap - kRadius, kRadius,
            kLineWidth};
}

}  // namespace game
