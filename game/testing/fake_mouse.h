// SPDX-License-Identifier: GPL-3.0-or-later
// A child's mouse and arrow keys at the plain window, delivering events as the Qt window's scene
// does. A press goes to the topmost visible control under the pointer that takes clicks or drags;
// a left press there makes that control the mouse grabber, which hears every press, move and
// release until no button is held any more. Only the left button drags or clicks, and a click is
// a left press and release over the same control. A press also gives the keyboard focus to a radio
// button under the pointer, or takes it away, and the arrow keys move a focused choice. Events a
// real mouse cannot make are dropped.
#pragma once

#include <array>
#include <vector>

#include "fake_window.h"
#include "game.h"
#include "input_event.h"

namespace game::testing {

class FakeMouse {
public:
    FakeMouse(Game& game, FakeWindow& window);
    FakeMouse(const FakeMouse&) = delete;
    FakeMouse& operator=(const FakeMouse&) = delete;

    void deliver(const InputEvent& event);

    bool held(MouseButton button) const { return m_held[static_cast<int>(button)]; }
    bool leftHeld() const { return held(MouseButton::Left); }

private:
    struct Target {
        FakeControl* control;
        int fruit;                // 1 … 64 for a fruit picture, else 0
        void (Game::*onClick)();  // a picture's click, or a radio button becoming checked
        bool radio;
    };

    void moveTo(int x, int y);
    void press(MouseButton button, bool doubleClick);
    void release(MouseButton button);
    void chooseRadio(const Target& radio);
    const Target* hit(int x, int y) const;
    static bool contains(const FakeControl& control, int x, int y);

    Game& m_game;
    std::vector<Target> m_targets;
    int m_x = 0;
    int m_y = 0;
    HeldButtons m_held{};
    const Target* m_grabber = nullptr;
    bool m_grabberPressed = false;  // the grabber has had the left press and not yet its release
    const Target* m_checkedRadio = nullptr;
    const Target* m_focus = nullptr;  // the radio button that has the keyboard focus
};

}  // namespace game::testing
