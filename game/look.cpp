// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "screen_reader.h"
#include "sharing.h"

namespace game {

RingDrawing ringAround(const RectF& area, bool tight) {
    const RingLook& look = tight ? kLook.tightRing : kLook.ring;
    RingDrawing drawing;
    drawing.lines[0] = {area.grown(look.gap + look.width / 2), look.radius, look.width,
                        kLook.ringColour};
    // The white line lies along the inside of the gold one, over it.
    drawing.lines[1] = {area.grown(look.gap + look.innerWidth / 2), look.innerRadius,
                        look.innerWidth, kLook.ringInner};
    // In whole pixels: a browser lays an element out on whole pixels, and one placed at a fraction
    // would draw the lines that fraction off.
    const RectF edge = area.grown(look.gap + look.width + 1);
    const double left = std::floor(edge.left);
    const double top = std::floor(edge.top);
    drawing.bounds = {left, top, std::ceil(edge.right()) - left, std::ceil(edge.bottom()) - top};
    return drawing;
}

RectF liftedArea(const RectF& lying) {
    const double width = lying.width * kLook.liftScale;
    const double height = lying.height * kLook.liftScale;
    return {lying.left + (lying.width - width) / 2,
            lying.top + (lying.height - height) / 2 - kLook.liftRise, width, height};
}

LiftShadow liftShadow(const RectF& lying) {
    return {{lying.left, lying.top + lying.height * kLook.shadowTop, lying.width,
             lying.height * kLook.shadowHeight},
            lying.left + lying.width / 2,
            lying.top + lying.height * kLook.shadowCentre,
            lying.width * kLook.shadowRadius,
            kLook.shadowAlpha};
}

Control* captionBeside(Window& window, const Control& control) {
    for (const FormRow& row : formControls()) {
        if (row.kind != ControlKind::RadioButton) continue;
        if (window.findControl(row.name) != &control) continue;
        return window.findControl(captionOf(row.name));
    }
    return nullptr;
}

std::optional<RingPlace> ringPlace(const Keyboard& keyboard, Window& window,
                                   const std::function<double(const Control&)>& captionWidth) {
    const Control* ring = keyboard.ring();
    if (ring == nullptr) return std::nullopt;
    if (const Keyboard::Lift lift = keyboard.lifted(); lift.fruit != 0) {
        // The ring goes round the fruit as it is drawn lifted, not where it lay.
        return RingPlace{liftedArea({double(lift.left), double(lift.top), double(ring->width()),
                                     double(ring->height())}),
                         false};
    }
    RingPlace place{
        {double(ring->left()), double(ring->top()), double(ring->width()), double(ring->height())},
        false};
    // A radio button's ring takes in its caption on the right, which it would otherwise cut
    // through.
    if (const Control* caption = captionBeside(window, *ring)) {
        place.area.width = std::max(place.area.right(), caption->left() + captionWidth(*caption)) -
                           place.area.left;
        place.tight = true;
    }
    return place;
}

RectF glowOval(const RectF& area) {
    if (area.width > kFruitSize || area.height > kFruitSize) return area;
    const double r = kFruitBodyRadius;
    return {area.left + area.width / 2 - r, area.top + area.height / 2 - r, 2 * r, 2 * r};
}

GlowStroke glowStroke(int stroke, double strength) {
    const int strokes = kLook.glowStrokes;
    return {kLook.glowWidth * (strokes - stroke) / strokes,
            1 - std::pow(1 - kLook.glowOpacity * strength, 1.0 / strokes)};
}

}  // namespace game
