// SPDX-License-Identifier: GPL-3.0-or-later
// How the keyboard's ring and the lifted fruit look, for every front end alike: one table of
// numbers and the few rules that place them. A front end measures what only it can (a caption in
// its own font), then draws the lines, the picture and the shadow where these say.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "form.h"
#include "keyboard.h"
#include "window_interface.h"

namespace game {

// A rectangle in stage pixels, in fractions: the lifted fruit is drawn larger from its middle.
struct RectF {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    RectF grown(double by) const { return {left - by, top - by, width + 2 * by, height + 2 * by}; }
    bool operator==(const RectF&) const = default;
};

// A ring: a thick line round the control and a thin white one along its inner edge. Radii are
// the corners' along the middle of each line.
struct RingLook {
    double gap;          // between the control and the thick line's inner edge
    double width;        // the thick line's
    double radius;       // the thick line's corners
    double innerWidth;   // the white line's
    double innerRadius;  // the white line's corners
};

struct Look {
    // Gold with a white inner line: it stands out on the midnight blue, on the green, yellow and
    // pink faces, and on every fruit; the white keeps it clear on the yellow face and gold icons.
    Colour ringColour{255, 200, 0};
    Colour ringInner{255, 255, 255};
    RingLook ring{5, 6, 10, 1.5, 7};
    // Round a radio button and its caption the ring keeps close and thinner: the two captions
    // stand close together.
    RingLook tightRing{0, 3.5, 7.5, 1.5, 4.5};

    // The fruit the keyboard holds is drawn a little larger, from its middle, and raised off a
    // soft shadow that lies where it will stand.
    double liftScale = 1.15;
    double liftRise = 8;
    // The shadow: an ellipse under the lower half of the fruit's place, its shares of the fruit's
    // height and width; darkest at `shadowCentre` down the place, clear `shadowRadius` away.
    double shadowTop = 0.5;
    double shadowHeight = 0.6;
    double shadowCentre = 0.8;
    double shadowRadius = 0.5;
    int shadowAlpha = 130;  // of 255, at the darkest

    // Where a lifted fruit lay it shows faintly, so that the child sees where Escape puts it.
    double fadedOpacity = 0.35;

    // Behind the check under the answer: the window's blue, mostly opaque, round the text.
    Colour softBacking = kBackground;
    double softBackingOpacity = 0.8;
    double softBackingPad = 5;
    double softBackingRadius = 9;
    // A full plate's badge: a gold disc with a white edge, the navy total in its middle.
    Colour badgeFill{255, 214, 64};
    Colour badgeEdge{255, 255, 255};
    double badgeEdgeWidth = 2;
    // The glow at the answer round the quotient's digit and the full plates, then round the
    // remainder's digit and the fruit left over, at full strength.
    Colour glow{255, 240, 150};
    double glowWidth = 8;
    double glowOpacity = 0.85;
    // Drawn as strokes each narrower over the last, which soften its edge; together their middle
    // has glowOpacity. Round a digit it keeps this clear of the digit's strokes.
    int glowStrokes = 3;
    double glowDigitGap = 3;
    // The hand that shows how to play stands this much lower while it holds the fruit.
    double handPressedLower = 4;
};

inline constexpr Look kLook;

// What the answer's glow goes round for a control of `area`: a fruit's body, a circle of
// kFruitBodyRadius round its middle; a plate, its whole oval.
RectF glowOval(const RectF& area);

// One stroke of the glow at `strength` (0 … 1), stroke 0 the widest: the strokes, each narrower
// over the last, soften its edge, and together their middle has the look's opacity at full
// strength.
struct GlowStroke {
    double width = 0;
    double opacity = 0;
};
GlowStroke glowStroke(int stroke, double strength);

// One line of the ring: a rounded rectangle's outline, drawn centred on `rect`.
struct RingLine {
    RectF rect;
    double radius = 0;
    double width = 0;
    Colour colour;
    bool operator==(const RingLine&) const = default;
};

struct RingDrawing {
    std::array<RingLine, 2> lines;  // drawn in order: the gold, then the white over its inside
    RectF bounds;                   // every whole pixel the ring touches, its smoothed edge too
};

// The ring round `area` (the control's rectangle, a radio button's taking in its caption).
RingDrawing ringAround(const RectF& area, bool tight);

// Where a fruit that would lie at `lying` is drawn while the keyboard holds it.
RectF liftedArea(const RectF& lying);

// The shadow under a lifted fruit: `ellipse` filled with black, `alpha` of 255 at (x, y), fading
// evenly to clear `radius` away.
struct LiftShadow {
    RectF ellipse;
    double x = 0;
    double y = 0;
    double radius = 0;
    int alpha = 0;
};
LiftShadow liftShadow(const RectF& lying);

// The caption drawn beside a radio button (captionOf), or nullptr for any other control.
Control* captionBeside(Window& window, const Control& control);

// What the keyboard's ring goes round now, or nothing while it is hidden: the control it is on, a
// lifted fruit as drawn, or a radio button with its caption on the right at `captionWidth`, the
// caption's width as the front end's font draws it.
struct RingPlace {
    RectF area;
    bool tight = false;
};
std::optional<RingPlace> ringPlace(const Keyboard& keyboard, Window& window,
                                   const std::function<double(const Control&)>& captionWidth);

}  // namespace game
