// SPDX-License-Identifier: GPL-3.0-or-later
// The way into the grown-up's page: a press on the version line held for three seconds, or Enter
// or Space held as long while the keyboard's ring is on it. A child's click, tap or key anywhere
// else never opens it, and a short press on the version line does nothing. The front end hands
// over its events with the time they happened, asks how far the hold has come to draw the counting
// ring, and opens the page when tick() says so. A screen reader's action opens it at once; that
// is the front end's, and needs no door.
#pragma once

#include <optional>

#include "window_interface.h"

namespace game {

class GrownUpsDoor {
public:
    // Finds the version line.
    explicit GrownUpsDoor(Window& window);

    const Control& versionLine() const { return *m_version; }

    // A left press of the pointer at (x, y), at `ms` on the front end's clock: whether it fell on
    // the shown version line (from its left to the window's right edge, from a little above its
    // letters to the bottom edge). The front end then gives it to nobody else.
    bool press(int x, int y, double ms);
    // The pointer moved while held: a hold the pointer takes off the version line ends.
    void move(int x, int y);
    // Any release of the pointer or of the key ends the hold, opened or not.
    void release();
    // Enter or Space went down (not a repeat) while the keyboard's ring is on the version line.
    void keyDown(double ms);
    // The front end lost its input (the window lost the focus): the hold ends.
    void cancel() { release(); }

    // Time passed: true once, at the first tick at or after the hold's end, when the page should
    // open. The front end ticks while progress() has a value.
    bool tick(double ms);

    // How much of the hold has passed, from 0 to 1; nullopt while nothing is held.
    std::optional<double> progress(double ms) const;

    // Where the counting ring is drawn, in the window's pixels: a circle above the version line's
    // pressable area, clear of the window's edges.
    struct Ring {
        int x = 0;  // its centre
        int y = 0;
        int radius = 0;
        int lineWidth = 0;
    };
    Ring ring() const;

private:
    bool over(int x, int y) const;

    const Control* m_version = nullptr;
    std::optional<double> m_since;  // when the hold began
    bool m_opened = false;          // this hold has opened the page already
};

}  // namespace game
