// A child's mouse and arrow keys at the plain window, delivering events as the Qt window's scene
// does: a press goes to the topmost visible control under the pointer that takes clicks or drags,
// the left button's press holds the mouse for that control until the button comes up, a click is
// a press and a release over the same control, and only the left button drags or clicks. Events a
// real mouse cannot make (releasing a button that is up, pressing one that is down) are dropped.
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

    void deliver(const InputEvent& event);

    bool leftHeld() const { return m_held[static_cast<int>(MouseButton::Left)]; }
    bool held(MouseButton button) const { return m_held[static_cast<int>(button)]; }

private:
    struct Target {
        FakeControl* control;
        int fruit;                // 1 … 64 for a fruit picture, else 0
        void (Game::*onClick)();  // a picture's click, or a radio button becoming checked
        bool radio;
    };

    void moveTo(int x, int y);
    void press(int x, int y);
    void release(int x, int y);
    void chooseRadio(const Target& radio);
    const Target* hit(int x, int y) const;
    static bool contains(const FakeControl& control, int x, int y);

    Game& m_game;
    std::vector<Target> m_targets;
    int m_x = 0;
    int m_y = 0;
    std::array<bool, 3> m_held{};
    const Target* m_grabber = nullptr;  // the control the left button was pressed on
    const Target* m_checkedRadio = nullptr;
};

}  // namespace game::testing
