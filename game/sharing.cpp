// SPDX-License-Identifier: GPL-3.0-or-later
#include "sharing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "form.h"
#include "game.h"
#include "plate_layout.h"

namespace game {

namespace {

bool overlaps(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

Rect plateBox(const PlateGroup& group, int plate) {
    const Offset at = group.platePositions[plate - 1];
    return {at.x, at.y, group.width, group.height};
}

// What a badge of ÷divisor keeps clear of: every place, on every plate, and every other plate's
// box.
std::vector<Rect> obstacles(const PlateGroup& group, int plate) {
    std::vector<Rect> rects;
    for (int k = 1; k <= group.plateCount; ++k) {
        const Rect box = plateBox(group, k);
        if (k != plate) rects.push_back(box);
        for (int j = 0; j < group.divisor; ++j) {
            const Offset slot = group.slotOffsets[j];
            rects.push_back({box.left + slot.x, box.top + slot.y, kPlaceWidth, kPlaceHeight});
        }
    }
    return rects;
}

// The centres of the fruit standing on the plate's places: a fruit picture is drawn round its
// square's middle, its corners mostly empty, so a badge may stand in a corner but never on a fruit.
// A fruit on the place of a plate below may reach up into this plate's box.
std::vector<std::pair<double, double>> fruitCentres(const PlateGroup& group) {
    std::vector<std::pair<double, double>> centres;
    for (int k = 1; k <= group.plateCount; ++k) {
        const Rect box = plateBox(group, k);
        for (int j = 0; j < group.divisor; ++j) {
            const Offset slot = group.slotOffsets[j];
            centres.emplace_back(box.left + slot.x + kFruitSize / 2.0,
                                 box.top + slot.y - Game::kPlaceOffset + kFruitSize / 2.0);
        }
    }
    return centres;
}

// Every control a child presses or reads beside the plates: the faces, the choices, the speaker,
// the icon row, the version line, and the answer row with its check.
const std::vector<Rect>& controlRects() {
    static const std::vector<Rect> rects = [] {
        std::vector<Rect> out;
        for (const FormRow& row : formControls()) {
            if (row.fruit != 0 || row.picture.starts_with("plate")) continue;
            if (row.onClick == nullptr && row.kind != ControlKind::Label) continue;
            if (row.layer == Layer::OverFruit) continue;  // the answer row: below
            // A label's width is its text's, which each front end measures: to the window's edge.
            const int width = row.kind == ControlKind::Label ? kClientWidth - row.left : row.width;
            const int height = row.kind == ControlKind::Label ? lineHeight(row.font) : row.height;
            out.push_back({row.left, row.top, width, height});
        }
        out.push_back(Celebration::kAnswerRowClip);
        return out;
    }();
    return rects;
}

}  // namespace

std::optional<Rect> badgePlace(int divisor, int plate) {
    const PlateGroup* group = plateGroup(divisor);
    if (group == nullptr || plate < 1 || plate > group->plateCount) return std::nullopt;
    const Rect box = plateBox(*group, plate);
    const std::vector<Rect> clear = obstacles(*group, plate);
    const auto fruit = fruitCentres(*group);
    // Round the rim from its lower right, where a reader's eye ends on the plate, both ways at
    // once, a few degrees at a time: the first spot clear of everything is the badge's.
    const double cx = box.left + box.width / 2.0;
    const double cy = box.top + box.height / 2.0;
    const double rx = box.width / 2.0 - kBadgeDiameter / 2.0;
    const double ry = box.height / 2.0 - kBadgeDiameter / 2.0;
    constexpr int kStep = 3;
    for (int turn = 0; turn <= 180; turn += kStep) {
        for (int sign : {1, -1}) {
            const double degrees = 40 + sign * turn;
            const double angle = degrees * std::numbers::pi / 180;
            const Rect badge{
                static_cast<int>(std::lround(cx + rx * std::cos(angle) - kBadgeDiameter / 2.0)),
                static_cast<int>(std::lround(cy + ry * std::sin(angle) - kBadgeDiameter / 2.0)),
                kBadgeDiameter, kBadgeDiameter};
            if (!inside(badge, box)) continue;
            const auto hits = [&](const Rect& r) { return overlaps(badge, r); };
            if (std::any_of(clear.begin(), clear.end(), hits)) continue;
            if (std::any_of(controlRects().begin(), controlRects().end(), hits)) continue;
            const double bx = badge.left + kBadgeDiameter / 2.0;
            const double by = badge.top + kBadgeDiameter / 2.0;
            const auto onFruit = [&](const std::pair<double, double>& centre) {
                return std::hypot(bx - centre.first, by - centre.second) <
                       kFruitBodyRadius + kBadgeDiameter / 2.0;
            };
            if (std::any_of(fruit.begin(), fruit.end(), onFruit)) continue;
            return badge;
        }
    }
    return std::nullopt;
}

std::vector<std::string> checkWords(int divisor, int quotient, int remainder,
                                    const AnswerWords& signs) {
    std::vector<std::string> words = {std::to_string(divisor), signs.times,
                                      std::to_string(quotient)};
    if (remainder != 0) {
        words.push_back(signs.plus);
        words.push_back(std::to_string(remainder));
    }
    words.push_back(signs.equals);
    words.push_back(std::to_string(divisor * quotient + remainder));
    return words;
}

std::string checkText(int divisor, int quotient, int remainder, const AnswerWords& signs) {
    std::string text;
    for (const std::string& word : checkWords(divisor, quotient, remainder, signs)) {
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

AnswerLighting lightingAt(int ms, bool remainder) {
    const LightingTimes& t = kLightingTimes;
    // Up over fadeMs from `from`, held, down over fadeMs to `to`.
    const auto glow = [&](int from, int to) {
        if (ms <= from || ms >= to) return 0.0;
        const double up = static_cast<double>(ms - from) / t.fadeMs;
        const double down = static_cast<double>(to - ms) / t.fadeMs;
        return std::clamp(std::min(up, down), 0.0, 1.0);
    };
    return {glow(t.quotientFrom, t.quotientTo),
            remainder ? glow(t.remainderFrom, t.remainderTo) : 0.0};
}

}  // namespace game
