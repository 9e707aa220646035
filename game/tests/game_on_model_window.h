// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules' tests share: a game on the fake window, a generator that is scripted where a test
// cares about the draws and seeded where it does not, and the hands of a child who drags fruit onto
// the plates, aiming at the places the plate pictures show.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game.h"
#include "model_window.h"
#include "plate_layout.h"
#include "random.h"
#include "testing/answer_row_text.h"
#include "testing/cue_recorder.h"
#include "testing/scripted_random.h"

namespace game::testing {

// The pointer sits this far right of and below the corner of a dragged fruit.
inline constexpr int kAnchor = 45;

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

inline int manhattan(Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// Draws from a seeded engine: scatters that look like real ones and are the same on every run.
inline std::function<int(int)> seededDraws(unsigned seed) {
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine](int n) { return uniformBelow(*engine, n); };
}

inline const std::vector<std::string>& iconSetNames() {
    static const std::vector<std::string> names = {"Image65", "Image66", "Image67",
                                                   "Image68", "Image69", "Image70",
                                                   "Image71", "Image75", "Image80"};
    return names;
}

// The plate pictures that can be seen, in the window's order.
inline std::vector<std::string> visiblePlates(const ModelWindow& window) {
    std::vector<std::string> names;
    for (const auto& control : window.controls()) {
        if (control->name().starts_with("sImage") && control->visible()) {
            names.push_back(control->name());
        }
    }
    return names;
}

class GameOnModelWindow {
public:
    explicit GameOnModelWindow(unsigned seed = 1) {
        random.fallback = seededDraws(seed);
        game.FormCreate();
        game.setCueListener(&cues);
    }

    ModelWindow window;
    ScriptedRandom random;
    Game game{window, random};
    CueRecorder cues;

    ModelControl& fruit(int n) { return window["Image" + std::to_string(n)]; }
    ModelControl& label(int n) { return window["Label" + std::to_string(n)]; }
    // Label3 … Label10 as one string: "5 6 ÷ 8 ＝ 7 _ _", a hidden label in brackets.
    std::string answerRow() { return testing::answerRowText(window); }
    ModelControl& plate(int k) {
        return window["sImage" + std::to_string(game.Divisor) + std::to_string(k)];
    }
    int plateCount() const { return plateGroup(game.Divisor)->plateCount; }

    bool iconSetVisible() {
        for (const std::string& name : iconSetNames()) {
            if (!window[name].visible()) return false;
        }
        return true;
    }
    bool iconSetHidden() {
        for (const std::string& name : iconSetNames()) {
            if (window[name].visible()) return false;
        }
        return true;
    }

    // A problem of `fruitCount` fruit shared onto plates of `divisor`, laid out by the set-up and
    // the scatter as a difficulty would, with N written into the spin edit in between.
    void startProblem(int divisor, int fruitCount) {
        game.SetUpDivisor(divisor);
        game.kosuu = fruitCount;
        game.Button2Click();
    }

    // The point of a place as the plate picture draws it: a fruit placed there stands with its
    // corner on the point's x and 40 pixels above its y.
    Point slotPoint(int plateNumber, int slot) {
        const ModelControl& picture = plate(plateNumber);
        const Offset offset = plateGroup(game.Divisor)->slotOffsets[slot - 1];
        return {picture.left() + offset.x, picture.top() + offset.y};
    }

    bool standsOn(const ModelControl& picture, Point slot) {
        return picture.visible() && picture.left() == slot.x && picture.top() == slot.y - 40;
    }

    // The plate as the child sees it: 'x' where a fruit stands on a place, '.' where it is free.
    std::string plateString(int plateNumber) {
        std::string places;
        for (int k = 1; k <= game.Divisor; ++k) {
            bool taken = false;
            for (int n = 1; n <= kFruitCount && !taken; ++n) {
                taken = standsOn(fruit(n), slotPoint(plateNumber, k));
            }
            places += taken ? 'x' : '.';
        }
        return places;
    }

    // The lowest-numbered fruit of the problem that lies on no plate, or 0.
    int freeFruit() {
        for (int n = 1; n <= game.kosuu; ++n) {
            if (game.BerryState[n].Locked == 0) return n;
        }
        return 0;
    }

    Point corner(int n) { return {fruit(n).left(), fruit(n).top()}; }

    // One move of the pressed fruit that brings its corner to `to`.
    void moveCornerTo(int n, Point to) {
        const Point from = corner(n);
        game.MoveFruit(n, to.x - from.x + kAnchor, to.y - from.y + kAnchor);
    }

    void dragCornerTo(int n, Point to) {
        game.PressFruit(n);
        moveCornerTo(n, to);
        game.ReleaseFruit(n);
    }

    // A corner position within reach of `slot` of the open plate and out of reach of every free
    // place numbered above it: the judge snaps a fruit onto the highest free place in reach, so
    // only from here does the fruit end on `slot`.
    Point cornerReachingOnly(int slot) {
        const int open = game.CurrentPlate;
        const std::string places = plateString(open);
        const Point target = slotPoint(open, slot);
        for (int distance = 0; distance < 80; ++distance) {
            for (int dx = -distance; dx <= distance; ++dx) {
                for (int sign : {-1, 1}) {
                    const Point at{target.x + dx, target.y + sign * (distance - std::abs(dx))};
                    bool alone = true;
                    for (int k = slot + 1; k <= game.Divisor; ++k) {
                        if (places[k - 1] == '.' && manhattan(at, slotPoint(open, k)) < 80) {
                            alone = false;
                        }
                    }
                    if (alone) return at;
                }
            }
        }
        ADD_FAILURE() << "place " << slot << " cannot be reached on its own";
        return target;
    }

    // Drags the lowest free fruit onto place `slot` of the open plate and returns the fruit.
    int placeOnSlot(int slot) {
        const int n = freeFruit();
        if (n == 0) {
            ADD_FAILURE() << "no free fruit left";
            return 0;
        }
        dragCornerTo(n, cornerReachingOnly(slot));
        return n;
    }

    // Places fruit on the open plate wherever `places` has an 'x', left to right.
    void fillSlots(std::string_view places) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (places[i] == 'x') placeOnSlot(static_cast<int>(i) + 1);
        }
    }

    void fillOpenPlate() {
        std::string places = plateString(game.CurrentPlate);
        for (char& place : places) place = place == '.' ? 'x' : '.';
        fillSlots(places);
    }

    void fillPlates(int count) {
        for (int i = 0; i < count; ++i) fillOpenPlate();
    }

    void playToAnswer() { fillPlates(game.kosuu / game.Divisor - game.CurrentPlate + 1); }
};

}  // namespace game::testing
