// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer's rules, the same for every front end: a front end hands over each press, move and
// release in whole scene pixels, and this decides which control hears it and calls the game. A
// press goes to the topmost shown control under the pointer, over its whole rectangle, that takes
// clicks or drags; a left press there grabs the pointer for that control until no button is held
// any more. Only the left button drags or clicks, and a click is a left press and release over the
// same control. A press also gives the keyboard focus to a radio button under it, or takes it away,
// and the arrow keys move a focused choice.
//
// A tap is a left press and release that barely moves and is quick: a child who cannot drag taps a
// fruit to lift it and taps the plate to put it down. The pointer tells its listener (the keyboard,
// which holds the lifted fruit) of each press and each tap; a drag is a drag as before.
#pragma once

#include <array>
#include <vector>

#include "game.h"
#include "window_interface.h"

namespace game {

enum class PointerButton { Left, Right, Middle };

// How far past the window the pointer may be told to be: hundreds of windows away, and still so
// near zero that no sum or difference the rules work out from it, or from the place of the fruit
// dragged along with it, can leave an int. A coordinate beyond is held at the limit as it comes in.
inline constexpr int kPointerLimit = 1 << 20;

constexpr int pointerCoordinate(int value) {
    return value < -kPointerLimit ? -kPointerLimit : value > kPointerLimit ? kPointerLimit : value;
}
// The same for a front end that measures in fractions of a pixel, before it makes a whole pixel
// of it: within the limit, and 0 for what is not a number.
constexpr double pointerCoordinate(double value) {
    return value < -kPointerLimit  ? -kPointerLimit
           : value > kPointerLimit ? kPointerLimit
           : value == value        ? value
                                   : 0;
}

// A tap moves no further than this from its press, in each direction, and is let go sooner than
// this after it; in the screen's logical pixels (CSS px in a browser), whatever the game's scale.
inline constexpr double kTapSlopLogicalPx = 10;
inline constexpr double kTapMaxMs = 500;
// A fruit, a difficulty picture, a radio button and the speaker each take a press over at least
// this square, in logical pixels, however small the window draws them: a child's fingertip.
inline constexpr double kLeastTargetLogicalPx = 24;

// A rectangle in the game's pixels.
struct Area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
    bool operator==(const Area&) const = default;
};

// A left button let go after a press the pointer's rules took: where, the free fruit that was
// pressed (0 for none), the control that took the press (nullptr where nothing did), when, and
// whether the press and release made a tap.
struct PointerRelease {
    int x = 0;
    int y = 0;
    int fruit = 0;
    const Control* control = nullptr;
    double ms = 0;
    bool tap = false;
};

class PointerListener {
public:
    virtual ~PointerListener() = default;
    // A button pressed at (x, y), before anything under it hears the press. True takes the press
    // and its release from every control: a switch scanning by itself chooses with any button.
    virtual bool pointerPressed(int x, int y, PointerButton button, double ms) = 0;
    // The left button let go, after the game heard the release.
    virtual void leftReleased(const PointerRelease& release) = 0;
};

// A front end may hand over any int: each coordinate is held within kPointerLimit as it comes in.
// Times are the front end's clock in milliseconds; only their differences count.
class Pointer {
public:
    // The controls that take the pointer are found once, by the form table.
    Pointer(Game& game, Window& window);
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    void press(int x, int y, PointerButton button, double ms = 0);
    // The keyboard's hand: a left press at (x, y) that `control` takes as if it lay on top there,
    // whatever covers it, and that leaves the keyboard focus alone. Nothing happens while a
    // button is held or for a control that takes no pointer.
    void pressOn(const Control& control, int x, int y);
    // The second press of a double click: a press that the fruit under it hears twice, as the
    // press and as the double click.
    void doublePress(int x, int y, PointerButton button, double ms = 0);
    void move(int x, int y);
    void release(int x, int y, PointerButton button, double ms = 0);

    // How many of the game's pixels one logical pixel of the screen is (the window drawn at half
    // size: 2). The tap's slop and the least target follow from it; 1 until told.
    void setPixelScale(double gamePxPerLogicalPx);
    double pixelScale() const { return m_scale; }
    // Who hears of presses and taps; nullptr for nobody.
    void setListener(PointerListener* listener) { m_listener = listener; }
    // Where a press reaches `control`: its own rectangle, grown evenly to the least target where
    // it is smaller, a radio button's taking in its caption to the window's edge and its half of
    // the column it shares with the other radio button. Where two grown areas overlap, a press
    // goes to the control whose own rectangle is nearer.
    Area pressableArea(const Control& control) const;
    // The front end lost the pointer without a release (another window took it): the grab ends
    // and a dragged fruit is let go where it is.
    void cancel();

    // An arrow key, which moves the choice when a radio button has the keyboard focus.
    void arrowKey();
    // The front end moved the keyboard focus by itself (the Tab key).
    void focus(Control* radio);
    // A click given without the pointer, by a screen reader or a switch device: what a click over
    // the control does, a radio button's check included. A hidden control takes none.
    void click(const Control* control);

    bool held(PointerButton button) const { return m_held[static_cast<int>(button)]; }
    bool anyHeld() const;
    // The control the pointer is grabbed by, nullptr when none.
    const Control* grabber() const { return m_grabber != nullptr ? m_grabber->control : nullptr; }
    const Control* focused() const { return m_focus != nullptr ? m_focus->control : nullptr; }

private:
    struct Target {
        Control* control;
        int fruit;                // 1 … 64 for a fruit picture, else 0
        void (Game::*onClick)();  // a picture's click, or a radio button becoming checked
        bool radio;
    };

    void moveTo(int x, int y);
    Area ownArea(const Target& target) const;
    Area radioArea(const Target& radio, Area area, int least) const;
    static long distanceTo(const Area& area, int x, int y);
    // `onto`: the control that takes the press, else the one under the point.
    void pressAt(int x, int y, PointerButton button, bool doubleClick, const Target* onto,
                 double ms);
    void chooseRadio(const Target& radio);
    void takeFocus(const Target* radio);
    const Target* hit(int x, int y) const;

    Game& m_game;
    std::vector<Target> m_targets;
    int m_x = 0;
    int m_y = 0;
    std::array<bool, 3> m_held{};
    const Target* m_grabber = nullptr;
    bool m_grabberPressed = false;  // the grabber has had the left press and not yet its release
    const Target* m_focus = nullptr;

    PointerListener* m_listener = nullptr;
    double m_scale = 1;
    std::array<bool, 3> m_taken{};  // a press the listener took: its release is the listener's too
    // The left press that may yet be a tap: where and when it came, and the fruit it pressed.
    bool m_mayTap = false;
    int m_tapX = 0;
    int m_tapY = 0;
    double m_tapMs = 0;
    int m_pressedFruit = 0;
    const Control* m_pressedControl = nullptr;
};

}  // namespace game
