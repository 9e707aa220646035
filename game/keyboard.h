// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's rules, the same for every front end: a front end hands over each key as one call,
// and this moves a focus ring through the window's controls and the free fruit, and picks a fruit
// up and puts it down. It changes the game only through the pointer's press, move and release, so
// the judge decides every placement exactly as for a drag; the front end asks what the ring is on
// and which fruit is lifted, and draws them.
//
// The pointer's taps share the keyboard's lift: a tap on a free fruit lifts it as Enter does, a tap
// on the open plate puts it down as Enter does, over the free place nearest the tap. Switch
// scanning is the same ring, stepped by a timer (one switch) or by Space (two switches).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game.h"
#include "pointer.h"
#include "window_interface.h"

namespace game {

enum class Key {
    Tab,
    Enter,  // Return and the keypad's Enter alike
    Space,
    Escape,
    Left,
    Right,
    Up,
    Down,
    Digit1,  // the easy picture
    Digit2,  // the normal picture
    Digit3,  // the hard picture
    E,       // the equation row on or off
    R,       // remainder mode on or off
    M,       // the sound off or on
};

// The name a key goes by where it crosses into another language (the browser's page reads the
// keys by these names from the module) and in the tests: "Tab", "Enter", … "1", "2", "3", "E".
std::string_view keyName(Key key);

// The key of `number` in the order above, nullopt for a number that is no key: a key as it comes
// in from outside the rules, from the browser's page.
std::optional<Key> keyOfNumber(int number);

// Whether a key pressed with these held is a shortcut of the system's or the browser's, never the
// game's: with Ctrl, Alt or the system key (Meta, the Windows or Command key) held, a front end
// leaves the key to its toolkit. Shift is the game's (Shift+Tab).
bool isShortcut(bool control, bool alt, bool system);

class Keyboard final : public PointerListener {
public:
    // The controls the ring goes through are found once.
    // It listens to the pointer's presses and taps from now on, until it is destroyed.
    Keyboard(Game& game, Window& window, Pointer& pointer);
    ~Keyboard() override;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // One key pressed, `repeated` when the key is held and the system repeats it, at `ms` by the
    // front end's clock. Returns whether the key is one of the game's: a front end then keeps it
    // from its toolkit, whatever it did.
    bool press(Key key, bool shift = false, bool repeated = false,
               std::optional<double> ms = std::nullopt);
    // The child pressed a mouse button: the ring hides until the next key. Call it before the
    // pointer hears the press; the pointer then tells whether the press puts a lifted fruit back.
    void pointerUsed();
    // A press that the pointer's rules never hear (a hold on the version line): the ring hides
    // and a lifted fruit is back where it lay.
    void pointerTakenElsewhere() {
        pointerUsed();
        putBack();
    }

    // Time passing, by the front end's clock: while scanning by itself the ring steps on every
    // scanEveryMs(), and the answer's hold ends. A front end calls it at least every
    // kTickEveryMs while scanning or while holdingAnswer(); true when the ring moved.
    bool tick(double ms);
    static constexpr int kTickEveryMs = 50;
    // How often the ring steps by itself, by the settings; 0 when it does not.
    int scanEveryMs() const;
    // The answer is on the screen and its celebration still runs: the keys and switches that
    // would start a problem (1, 2, 3; Enter, Space or a switch on a difficulty) do nothing. When it
    // ends, the ring shows on the difficulty the child last played. It lasts
    // Celebration::kDurationMs from the answer.
    bool holdingAnswer() const { return m_answerAt.has_value(); }

    // PointerListener: a tap lifts and puts down; a press elsewhere puts a lifted fruit back; a
    // press while a switch scans by itself is the switch.
    bool pointerPressed(int x, int y, PointerButton button, double ms) override;
    void leftReleased(const PointerRelease& release) override;

    // The control the ring is drawn around, nullptr while the ring is hidden. While a fruit is
    // lifted the ring is on it, drawn around where it is lifted to.
    const Control* ring() const;

    // The button that shows who plays (record_view.h, kChildButton) is one more stop of the ring,
    // after the speaker, while the front end says it shows. Enter, Space or the switch on it asks
    // the front end to open the chooser; the front end says when the chooser opens, however it
    // was opened, and when it closes. While it is open the ring goes through its cells only, in
    // chooserCell's order, and the keys that would play wait.
    void setChildButtonShown(bool shown);
    void chooserOpened(int cells, int chosen);  // the ring starts on `chosen` (0 is みんな)
    void chooserClosed();
    bool chooserOpen() const { return m_cells > 0; }
    // What the keys ask of the chooser, once: open it, choose `cell` (which closes it) or close
    // it as it was (Escape).
    struct ChooserWord {
        enum class Kind { Open, Choose, Close };
        Kind kind = Kind::Open;
        int cell = 0;
        bool operator==(const ChooserWord&) const = default;
    };
    std::optional<ChooserWord> takeChooserWord() { return std::exchange(m_word, std::nullopt); }
    // What the ring stands for when it is on the button or a cell; ring() gives their places.
    const Control& childButton() const;
    int ringCell() const;  // the cell the ring is on, -1 when it is on none

    struct Lift {
        int fruit = 0;  // 1 … 64, or 0 when the keyboard holds no fruit
        int left = 0;   // where its corner is drawn while lifted: over a place of the open plate,
        int top = 0;    // or where the arrows took it
        bool operator==(const Lift&) const = default;
    };
    Lift lifted() const { return m_lift; }

    // How far a lifted fruit moves per arrow press where there is no open plate to go to.
    static constexpr int kStep = 20;
    static constexpr int kShiftStep = 80;

private:
    enum class Zone { None, Controls, Play };
    enum class Direction { Left, Right, Up, Down };
    struct Centre {
        int x, y;
    };

    void sync();
    void noteTime(std::optional<double> ms);
    void endAnswerHold();
    void scanStep();
    int nearestFreePlace(int x, int y) const;
    void keepRingOnShown();
    void keepFocusInStep();
    void tab(bool backwards);
    void activate();
    // Enter or Space: the next step of a scan for a switch (steps), the ring's control for a key.
    void press(bool steps);
    void arrow(Direction direction, bool shift);
    void click(const Control& control);
    void pickUp(int fruit);
    void putDown();
    void putBack() {
        m_lift = {};
        m_place = 0;
    }
    bool freeFruit(int n) const;
    bool stopShown(int stop) const;
    bool hasFreeFruit() const;
    void ringOnFirstFruit();
    void ringOnStop(int stop);
    int openPlateFreePlace(int after) const;
    Centre placeCentre(int place) const;
    std::array<int, 2> dropCorner(int place) const;
    static int nearest(Centre from, const std::vector<Centre>& candidates, Direction direction);

    Game& m_game;
    Pointer& m_pointer;
    std::vector<Control*> m_stops;  // the controls in the ring's order
    std::array<Control*, kFruitCount + 1> m_fruit{};
    Control* m_speaker = nullptr;
    std::array<Control*, 3> m_difficulties{};
    Control* m_showEquation = nullptr;
    Control* m_hideEquation = nullptr;
    std::array<Control*, 2> m_radios{};

    bool m_shown = false;
    Zone m_zone = Zone::None;
    int m_stop = 0;       // in Zone::Controls, the index into m_stops
    int m_ringFruit = 0;  // in Zone::Play
    Lift m_lift;
    int m_place = 0;  // the place of the open plate the lifted fruit is over; 0 for none
    std::int32_t m_scattersSeen = 0;
    const Control* m_focusSeen = nullptr;

    std::optional<double> m_now;       // the front end's clock as last told
    std::optional<double> m_answerAt;  // while the answer's hold lasts, when it began
    std::int32_t m_answersSeen = 0;
    double m_lastStep = 0;  // when the scanning ring last stepped, or the switch last chose
    bool m_keepLiftOnRelease = false;  // the press fell on the open plate: its tap puts down
    int m_liftAtPress = 0;             // the fruit lifted when the pointer's press came
    bool m_handAtWork = false;         // the keyboard's own press and release are under way
    bool onOpenPlate(int x, int y) const;
    bool ringOnDifficulty() const;
    void chooserKey(Key key, bool shift, bool steps);
    void stepCell(int by);

    class Spot;  // a place on the screen the ring goes round that the window has no control for
    std::unique_ptr<Spot> m_childButton;
    std::unique_ptr<Spot> m_cell;  // the chooser's cell the ring is on
    int m_cells = 0;               // the open chooser's cells; 0 while it is closed
    int m_cellOn = 0;
    std::optional<ChooserWord> m_word;
    std::vector<int> freeFruitInOrder() const;
};

}  // namespace game
