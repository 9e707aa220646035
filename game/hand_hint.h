// SPDX-License-Identifier: GPL-3.0-or-later
// How to play, shown without words: a hand takes one fruit onto the open plate and fades. It shows
// on a device's first problem, and again whenever the child has made no move for a while; any
// press, key or move of the child's ends it and does what it would do anyway. The hand only shows:
// the fruit it carries is a picture of the real one, which stays where it lies. Times are the
// front end's clock in milliseconds.
#pragma once

#include <optional>

namespace game {

class Game;

struct HandFrame {
    int fruit = 0;         // the fruit whose picture the hand carries, 1 … 64
    double fruitLeft = 0;  // where that picture is drawn, its corner
    double fruitTop = 0;
    double handX = 0;  // the fingertip, on the carried picture's middle
    double handY = 0;
    bool pressing = false;  // the hand holds the fruit: drawn pressed down
    double opacity = 0;     // the hand's and the carried picture's, 0 … 1
    bool operator==(const HandFrame&) const = default;
};

// The picture table's name of the hand's picture.
inline constexpr char kHandPicture[] = "hand";

class HandHint {
public:
    // The hand's picture and where its fingertip is in it: the front end draws the picture so that
    // the fingertip is at the frame's handX, handY.
    static constexpr int kHandWidth = 64;
    static constexpr int kHandHeight = 80;
    static constexpr int kTipX = 18;
    static constexpr int kTipY = 3;

    static constexpr int kIdleMs = 15000;  // without a move before the hand shows again
    static constexpr int kShowMs = 2600;   // the whole showing, to the end of its fading
    static constexpr int kFadeMs = 300;
    static constexpr int kPressMs = 500;    // the hand has come and pressed the fruit
    static constexpr int kArriveMs = 1800;  // the picture is over the place, and is let go

    // A new problem is on the screen; `firstOfDevice` when the device has never shown one.
    void problemStarted(double ms, bool firstOfDevice);
    // The child pressed, moved a fruit or pressed a key: the hand goes at once, and the wait for
    // the next showing starts again.
    void childActed(double ms);
    // The answer is written: no hand until the next problem.
    void answered();

    // Whether the front end should ask for frames: a hand shows, or one will without a move.
    bool active() const { return m_problem; }

    // The hand at `ms`, taking the free fruit nearest the open plate's first free place; nullopt
    // while none shows. With reduced motion the hand does not move: it shows at the fruit, then
    // at the place with the picture, each still.
    std::optional<HandFrame> frame(double ms, const Game& game, bool reducedMotion) const;

private:
    bool m_problem = false;
    double m_since = 0;               // the last problem or act, from which the idle wait counts
    std::optional<double> m_showing;  // when the current showing began
};

}  // namespace game
