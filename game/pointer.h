// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer's rules, the same for every front end: a front end hands over each press, move and
// release in whole scene pixels, and this decides which control hears it and calls the game. A
// press goes to the topmost shown control under the pointer, over its whole rectangle, that takes
// clicks or drags; a left press there grabs the pointer for that control until no button is held
// any more. Only the left button drags or clicks, and a click is a left press and release over the
// same control. A press also gives the keyboard focus to a radio button under it, or takes it away,
// and the arrow keys move a focused choice.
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

// A front end may hand over any int: each coordinate is held within kPointerLimit as it comes in.
class Pointer {
public:
    // The controls that take the pointer are found once, by the form table.
    Pointer(Game& game, Window& window);
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    void press(int x, int y, PointerButton button);
    // The keyboard's hand: a left press at (x, y) that `control` takes as if it lay on top there,
    // whatever covers it, and that leaves the keyboard focus alone. Nothing happens while a
    // button is held or for a control that takes no pointer.
    void pressOn(const Control& control, int x, int y);
    // The second press of a double click: a press that the fruit under it hears twice, as the
    // press and as the double click.
    void doublePress(int x, int y, PointerButton button);
    void move(int x, int y);
    void release(int x, int y, PointerButton button);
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
    // `onto`: the control that takes the press, else the one under the point.
    void pressAt(int x, int y, PointerButton button, bool doubleClick, const Target* onto);
    void chooseRadio(const Target& radio);
    void takeFocus(const Target* radio);
    const Target* hit(int x, int y) const;
    static bool contains(const Control& control, int x, int y);

    Game& m_game;
    std::vector<Target> m_targets;
    int m_x = 0;
    int m_y = 0;
    std::array<bool, 3> m_held{};
    const Target* m_grabber = nullptr;
    bool m_grabberPressed = false;  // the grabber has had the left press and not yet its release
    const Target* m_focus = nullptr;
};

}  // namespace game
