// SPDX-License-Identifier: GPL-3.0-or-later
// Storms of random events on the real window on the offscreen platform: buttons pressed, moved
// and released at random points of the window and far outside it, double clicks and the game's
// keys, all sent through the window and its event handling to the game's pointer and keyboard
// rules. Every invariant
// is checked after every event. A storm that breaks one prints its seed and the shortest event list
// that still breaks it; the seed replays it:
//   POTERIN_MONKEY_SEED=<seed> ./test -R WindowMonkey
// and a longer run is one command:
//   POTERIN_WINDOW_MONKEY_EVENTS=1000000 ./test -R WindowMonkey --timeout 0
#include "testing/monkey.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "form1.h"
#include "grown_ups_door.h"
#include "testing/invariants.h"
#include "testing/shrink.h"
#include "testing/storm.h"

namespace {

using namespace game::testing;

constexpr int kStormLength = 2000;

long fromEnvironment(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::stol(value) : otherwise;
}

// The window and its game, with a generator whose clock starts from the seed, played by events
// sent through the window as the test library sends them.
class WindowPlay {
public:
    explicit WindowPlay(std::uint64_t seed)
        : m_clock(seed * 1'000'003u), m_random([this] { return m_clock++; }), m_form(m_random) {
        // The sound as on a first run, as the plain window has it, whatever M did in the last.
        m_form.game().setMuted(false);
        // A storm's hold on the version line never lasts the three seconds that open the
        // grown-up's page, however slowly the machine delivers it: the storms play the game.
        m_form.setClock([] { return 0.0; });
        // The presses, releases and keys come at the storm's own times, as the plain window
        // hears them: a tap there is a tap here.
        m_form.setInputClock([this] { return m_eventMs; });
        m_form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_form));
        m_checker.watch(m_form.keyboard(), m_form.pointer());
    }

    ~WindowPlay() {
        // The test library remembers held buttons from one window to the next.
        for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
            if (held(button)) deliver({InputKind::Release, 0, 0, button});
        }
    }

    std::optional<BrokenInvariant> play(const InputEvent& event) {
        m_eventMs = event.ms;
        deliver(event);
        // The screen is drawn now and then, as a running window draws it between events: the
        // test library's events come faster than the platform asks for a frame.
        if (++m_delivered % kEventsPerFrame == 0) m_form.viewport()->repaint();
        return m_checker.check(held(MouseButton::Left));
    }

    window::Form1& form() { return m_form; }

private:
    bool held(MouseButton button) const { return m_held[static_cast<int>(button)]; }

    void deliver(const InputEvent& event) {
        static constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton,
                                                       Qt::MiddleButton};
        if (!canHappen(event, m_held)) return;
        const Qt::MouseButton button = kButtons[static_cast<int>(event.button)];
        bool& down = m_held[static_cast<int>(event.button)];
        QWindow* window = m_form.windowHandle();
        const QPoint at =
            m_form.viewport()->mapTo(&m_form, m_form.viewPointOf(QPointF(event.x, event.y)));
        switch (event.kind) {
            case InputKind::Press:
                down = true;
                QTest::mousePress(window, button, {}, at);
                break;
            case InputKind::Release:
                down = false;
                QTest::mouseRelease(window, button, {}, at);
                break;
            case InputKind::DoubleClick:
                QTest::mouseDClick(window, button, {}, at);
                break;
            case InputKind::Move:
                QTest::mouseMove(window, at);
                break;
            case InputKind::Key: {
                const auto row =
                    std::find_if(std::begin(window::kGameKeys), std::end(window::kGameKeys),
                                 [&](const window::GameKey& key) { return key.key == event.key; });
                ASSERT_NE(row, std::end(window::kGameKeys)) << "no desktop key for a game key";
                QTest::keyClick(window, row->qt, event.shift ? Qt::ShiftModifier : Qt::NoModifier);
                break;
            }
        }
    }

    static constexpr int kEventsPerFrame = 16;

    std::uint64_t m_clock;
    double m_eventMs = 0;
    long m_delivered = 0;
    game::ClockRandom m_random;
    window::Form1 m_form;
    InvariantChecker m_checker{m_form.game(), m_form};
    HeldButtons m_held{};
};

std::optional<Breakage> replayOnWindow(std::uint64_t seed, const std::vector<InputEvent>& events) {
    WindowPlay play(seed);
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (auto broken = play.play(events[i])) return Breakage{i + 1, *broken};
    }
    return std::nullopt;
}

// The test library warns of every event outside the window; a held mouse goes there on purpose.
void quietOutsideTheWindow(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.contains(QStringLiteral("occurs outside target window"))) return;
    std::cerr << qPrintable(qFormatLogMessage(type, {}, message)) << "\n";
}

// How the two windows differ after an event, in words; empty when they agree on the game's state
// and on every control the child sees.
std::string difference(PlainPlay& plainPlay, window::Form1& form) {
    const game::Game& plain = plainPlay.game();
    const game::Game& qt = form.game();
    game::ModelWindow& plainWindow = plainPlay.window();
    std::ostringstream out;
    const auto same = [&](const char* what, const auto& a, const auto& b) {
        if (!(a == b)) out << what << " differs; ";
    };
    same("BerryState", plain.BerryState, qt.BerryState);
    same("PlateSlots", plain.PlateSlots, qt.PlateSlots);
    same("CurrentPlate", plain.CurrentPlate, qt.CurrentPlate);
    same("FilledCount", plain.FilledCount, qt.FilledCount);
    same("Divisor", plain.Divisor, qt.Divisor);
    same("kosuu", plain.kosuu, qt.kosuu);
    same("Dragging", plain.Dragging, qt.Dragging);
    same("DragIndex", plain.DragIndex, qt.DragIndex);
    same("CheckBox2", plain.CheckBox2, qt.CheckBox2);
    same("ShowEquation", plain.ShowEquation, qt.ShowEquation);
    std::vector<std::pair<double, std::string>> plainOrder, qtOrder;
    for (const auto& control : plainWindow.controls()) {
        const std::string& name = control->name();
        const game::Control* other = form.findControl(name);
        if (other == nullptr) {
            out << name << " is missing; ";
            continue;
        }
        if (control->left() != other->left() || control->top() != other->top() ||
            control->visible() != other->visible() || control->caption() != other->caption() ||
            control->pictureName() != other->pictureName()) {
            out << name << " at (" << control->left() << ", " << control->top() << ") "
                << control->visible() << " \"" << control->caption() << "\" "
                << control->pictureName() << " against (" << other->left() << ", " << other->top()
                << ") " << other->visible() << " \"" << other->caption() << "\" "
                << other->pictureName() << "; ";
        }
        if (control->visible()) {
            plainOrder.emplace_back(control->stacking(), name);
            qtOrder.emplace_back(other->stacking(), name);
        }
    }
    // The stacking numbers differ between the windows; what lies over what may not.
    std::sort(plainOrder.begin(), plainOrder.end());
    std::sort(qtOrder.begin(), qtOrder.end());
    for (std::size_t i = 0; i < plainOrder.size(); ++i) {
        if (plainOrder[i].second != qtOrder[i].second) {
            out << "stacked " << plainOrder[i].second << " against " << qtOrder[i].second << "; ";
            break;
        }
    }
    // The ring on the same control and the same fruit in the keyboard's hand.
    const game::Control* plainRing = plainPlay.keyboard().ring();
    const game::Control* qtRing = form.keyboard().ring();
    std::string plainRingName = plainRing == nullptr ? "nothing" : "?";
    for (const auto& control : plainWindow.controls()) {
        if (control.get() == plainRing) plainRingName = control->name();
    }
    if ((qtRing == nullptr) != (plainRing == nullptr) ||
        (qtRing != nullptr && form.findControl(plainRingName) != qtRing)) {
        out << "the ring is on " << plainRingName << " in the plain window only; ";
    }
    same("the lifted fruit", plainPlay.keyboard().lifted(), form.keyboard().lifted());
    for (int n : {1, 2}) {
        const std::string name = "RadioButton" + std::to_string(n);
        same(name.c_str(), plainWindow[name].checked(), form.radioButton(n)->isChecked());
        same((name + "'s focus").c_str(), plainWindow[name].focused(),
             form.radioButton(n)->hasFocus());
    }
    return out.str();
}

// The plain window with the desktop's door on its version line: a left press there, and what
// follows it until its release, and Enter or Space while the ring is on the line, reach the door
// and not the game, as in the Qt window.
class PlainWithDoor {
public:
    explicit PlainWithDoor(PlainPlay& plain) : m_plain(plain), m_door(plain.window()) {}

    std::optional<BrokenInvariant> play(const InputEvent& event) {
        if (doorTakes(event)) return std::nullopt;
        return m_plain.play(event);
    }

private:
    bool doorTakes(const InputEvent& event) {
        switch (event.kind) {
            case InputKind::Press:
            case InputKind::DoubleClick:
                if (m_held) {
                    m_swallowed[static_cast<int>(event.button)] = event.kind == InputKind::Press;
                    return true;
                }
                if (event.button != MouseButton::Left || !m_door.press(event.x, event.y, 0)) {
                    return false;
                }
                m_plain.keyboard().pointerTakenElsewhere();
                // A double click has let go again by its end.
                m_held = event.kind == InputKind::Press;
                if (!m_held) m_door.release();
                return true;
            case InputKind::Release:
                if (!m_held && m_swallowed[static_cast<int>(event.button)]) {
                    // A button pressed during the hold and let go after it is still nobody's,
                    // but its release somewhere new moves the pointer there first, as the
                    // platform tells a release away from the last move.
                    m_swallowed[static_cast<int>(event.button)] = false;
                    m_plain.play({InputKind::Move, event.x, event.y});
                    return true;
                }
                if (!m_held) return false;
                if (event.button != MouseButton::Left) {
                    m_swallowed[static_cast<int>(event.button)] = false;
                }
                m_door.release();
                if (event.button == MouseButton::Left) m_held = false;
                return true;
            case InputKind::Move:
                if (!m_held) return false;
                m_door.move(event.x, event.y);
                return true;
            case InputKind::Key:
                return (event.key == game::Key::Enter || event.key == game::Key::Space) &&
                       m_plain.keyboard().ring() == &m_door.versionLine();
        }
        return false;
    }

    PlainPlay& m_plain;
    game::GrownUpsDoor m_door;
    bool m_held = false;        // the left press being held began on the version line
    HeldButtons m_swallowed{};  // pressed during the hold, and not yet let go
};

TEST(WindowMonkey, AStormPlayedThroughBothWindowsLeavesTheSameGameAfterEveryEvent) {
    const QtMessageHandler previous = qInstallMessageHandler(quietOutsideTheWindow);
    long answers = 0;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        PlainPlay plain(seed);
        PlainWithDoor plainWithDoor(plain);
        WindowPlay qt(seed);
        // Scaled down, some scene pixels have no screen pixel of their own to be reached by.
        ASSERT_TRUE(qt.form().transform().isIdentity()) << "the window is not at 1:1";
        SeededChoices choices(seed);
        StormGenerator generator(choices, plain.game(), plain.window());
        bool answered = false;
        for (int i = 1; i <= kStormLength; ++i) {
            const InputEvent event = generator.next();
            ASSERT_EQ(plainWithDoor.play(event), std::nullopt);
            ASSERT_EQ(qt.play(event), std::nullopt);
            const std::string differs = difference(plain, qt.form());
            ASSERT_EQ(differs, "") << "seed " << seed << ", event " << i << ": " << describe(event);
            const bool nowAnswered = plain.window()["Label7"].caption() == "＝";
            answers += nowAnswered && !answered;
            answered = nowAnswered;
        }
    }
    qInstallMessageHandler(previous);
    // Storms that never reached an answer would compare little of the game.
    EXPECT_GT(answers, 0);
}

TEST(WindowMonkey, RandomStormsThroughTheQtWindowBreakNoInvariant) {
    const long events = fromEnvironment("POTERIN_WINDOW_MONKEY_EVENTS", 20'000);
    const long onlySeed = fromEnvironment("POTERIN_MONKEY_SEED", 0);
    const long storms = onlySeed != 0 ? 1 : (events + kStormLength - 1) / kStormLength;
    const QtMessageHandler previous = qInstallMessageHandler(quietOutsideTheWindow);

    const auto start = std::chrono::steady_clock::now();
    long delivered = 0;
    long answers = 0;
    for (long i = 1; i <= storms; ++i) {
        const std::uint64_t seed = onlySeed != 0 ? onlySeed : i;
        std::vector<InputEvent> storm;
        std::optional<Breakage> breakage;
        {
            WindowPlay play(seed);
            SeededChoices choices(seed);
            StormGenerator generator(choices, play.form().game(), play.form());
            bool answered = false;
            while (!breakage && static_cast<int>(storm.size()) < kStormLength) {
                storm.push_back(generator.next());
                if (auto broken = play.play(storm.back()))
                    breakage = Breakage{storm.size(), *broken};
                const bool nowAnswered = play.form().item("Label7")->caption() == "＝";
                answers += nowAnswered && !answered;
                answered = nowAnswered;
            }
        }
        delivered += static_cast<long>(storm.size());
        if (breakage) {
            const std::string invariant = breakage->broken.invariant;
            const std::vector<InputEvent> shortest =
                shrink<InputEvent>(storm, [&](const std::vector<InputEvent>& events) {
                    const std::optional<Breakage> again = replayOnWindow(seed, events);
                    return again && again->broken.invariant == invariant;
                });
            qInstallMessageHandler(previous);
            FAIL() << failureReport(
                seed, *breakage, shortest,
                "POTERIN_MONKEY_SEED=" + std::to_string(seed) + " ./test -R WindowMonkey");
        }
    }
    qInstallMessageHandler(previous);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << delivered << " events in " << storms << " storms through the window, " << seconds
              << " s: " << answers << " answers\n";
    EXPECT_GT(answers, 0);
}

}  // namespace
