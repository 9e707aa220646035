// SPDX-License-Identifier: GPL-3.0-or-later
// One game as the browser plays it: the rules on an in-memory window built from the form table,
// the shared pointer rules, the cues and the celebration, each read out as JSON for the page to
// draw. Plain C++: the module's C functions (api.h) call it, and its tests run natively and under
// node alike.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "celebration.h"
#include "cues.h"
#include "game.h"
#include "grown_ups_door.h"
#include "hand_hint.h"
#include "keyboard.h"
#include "model_window.h"
#include "pointer.h"
#include "problem_recorder.h"
#include "random.h"
#include "settings.h"

namespace web {

enum class PointerOp { Press, DoublePress, Move, Release, Cancel };

class Session final : private game::CueListener {
public:
    // The game's generator reads a clock that starts at `seed` and ticks once per reading, so a
    // seed stands for a whole game.
    explicit Session(std::uint64_t seed);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Every control in table order, as it stands now; what changes() reports starts from here.
    std::string form();
    // What changed since the last form() or changes(), by control index.
    std::string changes();
    // A button number outside 0 … 2 or an unknown op is dropped. `ms` is when, by the page's
    // clock: a quick press and release that barely moves is a tap.
    void pointer(PointerOp op, int x, int y, int button, double ms = 0);
    // One key as game::Keyboard takes it, a number in game::Key's order, at `ms` by the page's
    // clock; whether it was one of the game's. A number outside that order is none of them.
    bool key(int key, bool shift, bool repeated, double ms = 0);
    // Time passing by the page's clock: the scanning ring steps, the answer's hold ends. True
    // when the ring or the lifted fruit moved.
    bool tick(double ms);
    // How many of the stage's pixels one CSS pixel is: the tap's slop and the least target
    // follow from it.
    void setPixelScale(double stagePxPerCssPx);
    // {left, top, width, height}: where a press reaches the control at `index` of the form, "{}"
    // for an index that is none.
    std::string pressable(int index) const;
    // The browser asks for less motion (prefers-reduced-motion); with the settings' motion, the
    // motion the page shows.
    void setReducedMotionAsked(bool asked) { m_reducedMotionAsked = asked; }
    bool reducedMotion() const { return m_reducedMotionAsked || m_game.settings().reduceMotion; }
    // The calm glow round the full plates `ms` after the answer's cue, with less motion only.
    std::string calmGlow(double ms) const;
    // The fruit that glides back, `ms` after its cue: {fruit, left, top} while it glides, "{}"
    // once it has arrived.
    std::string glide(double ms) const;
    // The ring and the lifted fruit as the page draws them (api.h, poterin_focus).
    std::string focus();
    // The button that shows who plays, and its chooser, as the page shows them: the keyboard's
    // ring goes to the button while it shows, and through the chooser's `cells` while it is open
    // (game::Keyboard). `byPointer`: opened by a press, which hides the ring until the next key.
    void setChildButtonShown(bool shown);
    void chooserOpened(int cells, int chosen, bool byPointer);
    void chooserClosed();
    // A press on the open chooser: with one switch scanning by itself it is the switch, which
    // chooses the cell the ring is on, and that cell is returned (the chooser then closes);
    // otherwise -1, and the press is the chooser's own.
    int chooserSwitch(double ms);
    // Everything the page draws that changed since the last read, in one text (api.h,
    // poterin_update): a drag's step tells the moved fruit's corner and nothing else.
    std::string update();
    // How wide the page's font draws the caption of the label at `index` of the form: the ring
    // takes a radio button's caption in at that width, and a label too wide for its place moves
    // left to keep inside the stage (game::leftInside).
    void setLabelWidth(int index, double width);
    // The answer row's words and the check's signs in the page's language, and how wide the
    // page's answer-row font draws the row's.
    void setAnswerWords(game::AnswerWords words, game::AnswerRowWidths widths);
    // The cues since the last read; an answer's cue carries the finished problem's row for the
    // record, as a line of record_calls.h with no identity, time or child yet.
    std::string cues();
    // How the input handed over next places fruit ("mouse", "touch", "keys": the record's names),
    // said before each event as the desktop's window does; unknown names are dropped.
    void inputIs(std::string_view input);
    // What a screen reader hears of each control that changed since the last read (the first
    // read: every control a reader finds), and the answer's notice once it changed (api.h,
    // poterin_readings); `everything`: all of it as it stands, and the next read still tells
    // what changed since the last.
    std::string readings(bool everything = false);
    void setMuted(bool muted);
    bool muted() const { return m_game.muted; }
    // The celebration `ms` after its cue.
    std::string sparks(double ms) const;
    // The glow at the answer `ms` after its cue: what it goes round and how strongly, or no
    // parts once it is out (api.h, poterin_glow).
    std::string glow(double ms);

    // ---- the hand that shows how to play, `ms` on the page's clock ----
    // A problem is on the screen: the page read its cue. `firstOfDevice` when this browser has
    // never shown one.
    void handProblem(double ms, bool firstOfDevice);
    // A press, a move with a button held, the wheel or a key: the hand goes, and comes back only
    // after a while without one.
    void handActed(double ms);
    // {active, shown?:{opacity, fruit:{left, top, width, height, picture}, hand:{...}}}; still
    // with `stillHand` or with less motion.
    std::string hand(double ms, bool stillHand);
    std::string state();

    // ---- the grown-up's settings ----
    // The settings as kept in the browser (`stored`, a query such as "divisors=3,4") with a link's
    // query over them, which wins while its page is open; applied to the game. A bad value is
    // replaced by its default and kept to tell the grown-up. Answers as settings() does.
    std::string startSettings(std::string_view link, std::string_view stored);
    // A change on the grown-up's page: to the settings played and to those kept alike.
    std::string changeSetting(std::string_view key, std::string_view value);
    // {settings:{key:value, ...}, problems:[{key, value, fault, reason}], query, stored}: the
    // settings played, what was not taken and why (faultText, for the page to translate), the
    // class link's query of the settings played and the query to keep in the browser.
    std::string settings() const;
    // The line the page shows for problem `index` of settings(), with its reason as the page
    // translated it; "" for an index that is none.
    std::string problemLine(int index, std::string_view reason) const;
    // The grown-up's page: its rows, its words and the numbers its controls offer, the same for
    // every game; `door` is the index in form() of the control that opens it.
    std::string grownUpsPage() const;

    // ---- the door to the grown-up's page (game/grown_ups_door.h), `ms` on the page's clock ----
    // Whether a left press fell on the version line: then it is the door's, and nobody else's.
    bool doorPress(int x, int y, double ms);
    void doorMove(int x, int y);
    void doorRelease();
    // Enter or Space while the keyboard's ring is on the version line: the door's, and true;
    // any other key goes on to key().
    bool doorKey(int key, bool repeated, double ms);
    // True once, when the hold has lasted long enough to open the page.
    bool doorTick(double ms);
    // {progress?, ring:{x, y, radius, line, colour}}: how far the hold has come, absent while
    // nothing is held, and where its counting ring is drawn.
    std::string door(double ms) const;

    // The size of the stage, its colour, the pictures and the page's clocks: the same for every
    // game.
    static std::string stage();

    game::Game& game() { return m_game; }
    game::ModelWindow& window() { return m_window; }
    // Whether the child holds the left button down: a dragged fruit may be anywhere then.
    bool leftButtonHeld() const { return m_pointer.held(game::PointerButton::Left); }

    // Called after every call that may have changed the game: a pointer event, a key, the mute.
    // The module the page ships leaves it empty; the tests' build checks the invariants of play
    // there (web/testing/).
    void afterEachChange(std::function<void()> hook) { m_afterEachChange = std::move(hook); }

    // What a reader's words for a control are made of, compared before any words are written: a
    // drag's every move asks, and almost never changes them.
    struct Heard {
        bool shown = false;
        bool pressed = false;
        std::string word;              // a picture's name, a caption or the row's words
        std::array<int, 4> numbers{};  // a fruit's number; a plate's number, places filled and
                                       // places, and the full plates' total
        bool operator==(const Heard&) const = default;
    };

private:
    // What the page was last told of a control.
    struct Shown {
        int left, top, width, height;
        bool visible, enabled;
        double stacking;
        std::string picture, caption;
        bool checked, focused;
        bool operator==(const Shown&) const = default;
    };

    void cue(game::Cue cue) override;
    void changed();
    Shown shown(const game::ModelControl& control) const;

    std::uint64_t m_seed;
    std::uint64_t m_clock;
    game::ModelWindow m_window;
    game::ClockRandom m_random;
    game::Game m_game;
    game::Pointer m_pointer;
    // Made once the form is created: it finds its controls then.
    std::optional<game::Keyboard> m_keyboard;
    std::optional<game::GrownUpsDoor> m_door;
    // Between the pointer and the keyboard, as on the desktop: it sees every release first.
    std::optional<game::ProblemRecorder> m_recorder;
    double m_inputMs = 0;                     // the last event's time, when its cues are heard
    std::vector<std::string> m_answeredRows;  // one per answer's cue not yet read
    game::Settings m_kept;  // what the browser keeps: the link's values only once changed here
    std::vector<game::SettingProblem> m_problems;
    std::vector<Shown> m_shown;
    std::vector<double> m_labelWidths;         // by control index, as the page measured them
    std::vector<std::optional<Heard>> m_told;  // by control index, what the page was last told
    std::string m_toldFocus;                   // the focus as update() last told it
    std::optional<bool> m_toldReducedMotion;   // the motion as update() last told it
    std::string m_answer;                      // the whole answer since its cue, "" before
    std::optional<std::string> m_notice;       // the answer's notice as the page was last told
    std::vector<game::Cue> m_heard;
    std::optional<game::Celebration> m_celebration;
    bool m_celebrationRemainder = false;  // the fruit left over glow after the plates
    game::HandHint m_hint;
    int m_answers = 0;
    bool m_reducedMotionAsked = false;
    std::function<void()> m_afterEachChange;
};

}  // namespace web
