// SPDX-License-Identifier: GPL-3.0-or-later
// The one window: a graphics view whose scene is the game's client area, 1264 × 762 pixels, drawn
// 1:1 at the opening size and scaled evenly when the window is resized. It is built from the form
// table and hands every click and drag to the game as one call.
#pragma once

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "accessibility.h"
#include "celebration_item.h"
#include "child_chooser.h"
#include "cues.h"
#include "form.h"
#include "game.h"
#include "grown_ups_door.h"
#include "grown_ups_page.h"
#include "hand_hint.h"
#include "hand_item.h"
#include "items.h"
#include "keyboard.h"
#include "keyboard_items.h"
#include "pointer.h"
#include "problem_recorder.h"
#include "record_store.h"
#include "settings_files.h"
#include "sounds.h"

namespace window {

// The desktop's keys that are the game's. Where two keys mean one of the game's (Tab and Backtab,
// Return and the keypad's Enter), the first row is the one a test presses for it.
struct GameKey {
    Qt::Key qt;
    game::Key key;
};
inline constexpr GameKey kGameKeys[] = {
    {Qt::Key_Tab, game::Key::Tab},      {Qt::Key_Backtab, game::Key::Tab},
    {Qt::Key_Return, game::Key::Enter}, {Qt::Key_Enter, game::Key::Enter},
    {Qt::Key_Space, game::Key::Space},  {Qt::Key_Escape, game::Key::Escape},
    {Qt::Key_Left, game::Key::Left},    {Qt::Key_Right, game::Key::Right},
    {Qt::Key_Up, game::Key::Up},        {Qt::Key_Down, game::Key::Down},
    {Qt::Key_1, game::Key::Digit1},     {Qt::Key_2, game::Key::Digit2},
    {Qt::Key_3, game::Key::Digit3},     {Qt::Key_E, game::Key::E},
    {Qt::Key_R, game::Key::R},          {Qt::Key_M, game::Key::M},
};

class Form1;

// Hands a key sent to a radio button itself to the game's keyboard rules, as the window's keys go.
class RadioKeys final : public QObject {
public:
    explicit RadioKeys(Form1& form) : m_form(form) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form1& m_form;
};

class Form1 final : public QGraphicsView, public game::Window, public game::CueListener {
public:
    explicit Form1(game::RandomSource& random, QWidget* parent = nullptr);
    ~Form1() override;

    game::Control* findControl(std::string_view name) override;
    // What the game says happened: a sound, the celebration, the mute remembered.
    void cue(game::Cue cue) override;

    game::Game& game() { return *m_game; }
    game::Pointer& pointer() { return *m_pointer; }
    game::Keyboard& keyboard() { return *m_keyboard; }
    // Told how the input now handed over places fruit, for the record of the problem in play.
    game::ProblemRecorder& recorder() { return *m_recorder; }
    // Where the child's record is kept; RecordStore::defaultPath() until told. The file is opened
    // at the first answer, so a child who never finishes a problem leaves none.
    void setRecordPath(QString path) { m_recordPath = std::move(path); }
    const RingItem& ring() const { return *m_ring; }
    const LiftItem& lift() const { return *m_lift; }
    QGraphicsScene& scene() { return m_scene; }
    ControlItem* item(std::string_view name);
    QRadioButton* radioButton(int number) { return number == 1 ? m_radio1 : m_radio2; }
    Sounds& sounds() { return m_sounds; }
    CelebrationItem& celebration() { return *m_celebration; }

    // ---- the grown-up's settings ----
    // What the settings files and the command line gave; the game follows them from now on.
    void useSettings(SettingsLayers layers);
    const game::GrownUpsDoor& door() const { return *m_door; }
    const HoldRingItem& holdRing() const { return *m_holdRing; }
    // The milliseconds the door's hold and the hand are timed by, and the presses, releases and
    // keys (a tap, the answer's hold); a test sets a clock of its own.
    void setClock(std::function<double()> clock) {
        m_clock = clock;
        m_inputClock = std::move(clock);
    }
    // The presses', releases' and keys' clock alone.
    void setInputClock(std::function<double()> clock) { m_inputClock = std::move(clock); }
    // Time passed for the keyboard's rules: the scanning ring steps, the answer's hold ends. A
    // timer calls it every Keyboard::kTickEveryMs.
    void keyboardTick();
    // The fruit gliding back where the rules' glide says it is by the clock; a timer calls it
    // while the glide lasts.
    void glideTick();
    // Time passed during a hold on the version line: the counting ring fills, and at its end the
    // page opens. A timer calls it while the hold lasts.
    void holdTick();
    void openGrownUpsPage();
    void closeGrownUpsPage();
    // The page while it is open, else nullptr.
    GrownUpsPage* grownUpsPage() const { return m_page; }

    // ---- who plays ----
    // The button on the start screen and the chooser it opens; the button shows while no problem
    // is in play and the record knows a child.
    const ChildButtonItem& childButton() const { return *m_childButton; }
    const ChooserItem& chooser() const { return *m_chooser; }
    // The child the next problems are kept under, "" for everyone.
    const std::string& chosenChild() const { return m_chosenChild; }
    // The button again from the record: who is there and who is chosen.
    void showChildButton();

    // ---- how to play ----
    const HandItem& hand() const { return *m_handItem; }
    // The hand where the rules' hint says it is by the clock; a timer calls it while a problem
    // is on the screen.
    void handTick();

    // The scene's pixel under a point of the view, and back.
    QPoint viewPointOf(QPointF scenePoint) const;

    static const QColor kBackground;
    // The window's own controls lie over every picture, however often the pictures are raised.
    static constexpr qreal kAboveEverything = 1e15;
    // The equation row lies over every fruit, however often the fruit are raised.
    static constexpr qreal kOverFruit = 1e14;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Sizes the window for the screen, and with `place` centres it there too.
    void placeOn(const QScreen* screen, bool place);
    void buildControl(const game::FormRow& row);
    // Keeps a finished problem in the child's record, the store opened the first time.
    void keepProblem(game::ProblemRow row);
    QString recordPath() const;
    // The child's record, opened the first time it is asked for.
    RecordStore& record();
    // A mouse event in the view, told to the pointer's rules in whole scene pixels.
    void point(const QMouseEvent& event);
    // A key for the game's keyboard rules; false for a key that is not the game's.
    bool keyPressed(const QKeyEvent& event);
    // Whether a mouse event belongs to the child's button or the open chooser, which the game's
    // pointer never hears.
    bool chooserTakes(QEvent::Type type, int x, int y);
    void openChooser();
    void closeChooser();
    // Face `face` of the chooser chosen (0 for everyone): the next rows are kept under them.
    void chooseFace(int face);
    // Opens, chooses or closes the chooser as the keyboard's rules ask.
    void heedChooserWord();
    // Whether a mouse event belongs to a hold on the version line, which nobody else hears.
    bool doorTakes(QEvent::Type type, game::PointerButton button, int x, int y);
    // Draws the ring and the lifted fruit where the keyboard rules say.
    void showKeyboard();
    // The child pressed, held a button down moving, turned the wheel or pressed a key.
    void handActed();
    // Where the answer's numbers and what they count stand now, for the glow at the answer.
    CelebrationItem::AnswerParts answerParts();

    friend class RadioKeys;

    QGraphicsScene m_scene;
    Stacking m_stacking;
    std::unordered_map<std::string, ControlItem*> m_controls;
    std::unordered_map<std::string, std::unique_ptr<RadioControl>> m_radios;
    QButtonGroup m_radioGroup;
    RadioKeys m_radioKeys{*this};
    QRadioButton* m_radio1 = nullptr;
    QRadioButton* m_radio2 = nullptr;
    CelebrationItem* m_celebration = nullptr;
    Sounds m_sounds;
    std::unique_ptr<game::Game> m_game;
    std::unique_ptr<game::Pointer> m_pointer;
    std::unique_ptr<Accessibility> m_accessibility;
    std::unique_ptr<game::Keyboard> m_keyboard;
    std::unique_ptr<game::ProblemRecorder> m_recorder;
    QString m_recordPath;
    std::unique_ptr<RecordStore> m_record;
    std::string m_chosenChild;  // the next problems are kept under this child; "" for everyone
    std::vector<game::Child> m_children;
    ChildButtonItem* m_childButton = nullptr;
    ChooserItem* m_chooser = nullptr;
    bool m_pressOnChooser = false;   // the left press being held opened, chose or closed
    bool m_recordFaultSaid = false;  // a record that cannot be kept is said once on stderr
    RingItem* m_ring = nullptr;
    LiftItem* m_lift = nullptr;
    ControlItem* m_liftedFrom = nullptr;  // the fruit drawn faint where it lay while lifted
    std::unique_ptr<game::GrownUpsDoor> m_door;
    HoldRingItem* m_holdRing = nullptr;
    QTimer m_holdTimer;
    QElapsedTimer m_started;
    std::function<double()> m_clock;
    std::function<double()> m_inputClock;
    QTimer m_keyboardTimer;
    QTimer m_glideTimer;
    ControlItem* m_gliding = nullptr;  // the fruit drawn on its way back, while it glides
    game::Glide m_glide;
    double m_glideStarted = 0;
    bool m_pressOnDoor = false;  // the left press being held began on the version line
    SettingsLayers m_layers;
    QPointer<GrownUpsPage> m_page;
    game::HandHint m_hint;
    HandItem* m_handItem = nullptr;
    QTimer m_handTimer;
    bool m_problemShown = false;  // the device has shown a problem, in this run or before
    bool m_iconGiven = false;
    bool m_shown = false;
};

}  // namespace window
