// SPDX-License-Identifier: GPL-3.0-or-later
// A child plays whole games through a real X server. The window runs in this test program on the
// xcb platform, and every click and drag reaches it as real pointer input sent through the
// server's XTEST extension, so the server, Qt's delivery of events and the window's mouse binding
// are all on the way. The test reads the game's state to find the fruit and the places and to
// check the end, and never calls an operation of the game; the answer is read off the screen too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>

#include "command_line.h"
#include "form1.h"
#include "language.h"
#include "look.h"
#include "sharing.h"
#include "x_server.h"

namespace {

// However slow the machine, no single step of a child's play takes this long; a step that does
// has failed, and the test ends there instead of hanging.
constexpr int kPatienceMs = 5000;

e2e::XServer* server = nullptr;

// The display comes first, then the application on it, once for the whole test program.
class OnTheXServer final : public ::testing::Environment {
public:
    void SetUp() override {
        m_server = std::make_unique<e2e::XServer>();
        ASSERT_FALSE(m_server->displayName().empty()) << m_server->error();
        qputenv("DISPLAY", QByteArray::fromStdString(m_server->displayName()));
        qputenv("QT_QPA_PLATFORM", "xcb");
        // What the window keeps between runs goes to a folder of the test's own, never the
        // user's: the mute, and that the device has shown a problem.
        qputenv("XDG_CONFIG_HOME", m_configuration.path().toUtf8());
        // And the child's record of the problems played.
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
        server = m_server.get();
    }

    void TearDown() override {
        server = nullptr;
        m_application.reset();
        m_server.reset();
    }

private:
    int m_argc = 1;
    char m_name[4] = "e2e";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<e2e::XServer> m_server;
    std::unique_ptr<QApplication> m_application;
    QTemporaryDir m_configuration;
    QTemporaryDir m_data;
};

// Runs the event loop until `done`, or until the patience runs out.
bool waitFor(const std::function<bool()>& done, int ms = kPatienceMs) {
    QElapsedTimer clock;
    clock.start();
    // The loop sleeps until an event comes; the ticks wake it to look at the clock.
    QTimer tick;
    tick.start(5);
    while (!done()) {
        if (clock.elapsed() > ms) return done();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The mouse events and key presses that reached the window from the server, whatever the window
// then made of them.
class DeliveredInput final : public QObject {
public:
    explicit DeliveredInput(QWindow* window) : m_window(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~DeliveredInput() override { QCoreApplication::instance()->removeEventFilter(this); }

    int moves = 0;
    int presses = 0;
    int releases = 0;
    int keys = 0;
    QPoint lastMove;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window) return false;
        switch (event->type()) {
            case QEvent::MouseMove:
                ++moves;
                lastMove = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
                break;
            // Two presses close together in time and place arrive as a double click.
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                ++presses;
                break;
            case QEvent::MouseButtonRelease:
                ++releases;
                break;
            case QEvent::KeyPress:
                ++keys;
                break;
            default:
                break;
        }
        return false;
    }

private:
    QWindow* m_window;
};

struct Round {
    const char* name;
    const char* difficultyPicture;  // Image72 easy, Image73 normal, Image74 hard
    int difficulty;                 // its row of game::kDifficulties
    bool withRemainder;
    std::uint64_t clock;  // what the game's clock reads: the same problem every run
    const char* language = "ja";
    const char* equals = "＝";  // the answer row's words in that language
    const char* remainderWord = "あまり";
    // The grown-up's options the game was started with, and the divisors they leave; none: the
    // difficulty's own.
    std::vector<std::string> options = {};
    std::vector<int> divisors = {};
};

// ctest lists every game by its name.
void PrintTo(const Round& round, std::ostream* out) { *out << round.name; }

const Round kRounds[] = {
    {"EasyWithoutRemainder", "Image72", 0, false, 20100522},
    {"NormalWithRemainder", "Image73", 1, true, 20101205},
    {"HardWithRemainder", "Image74", 2, true, 19700101},
    // The README's games once more, in English.
    {"NormalWithRemainderInEnglish", "Image73", 1, true, 20101205, "en", "=", "r"},
    {"EasyWithoutRemainderInEnglish", "Image72", 0, false, 20100522, "en", "=", "r"},
    // The README's game with a remainder in each other language, as its schools write it.
    {"NormalWithRemainderInGerman", "Image73", 1, true, 20101205, "de", "=", "Rest"},
    {"NormalWithRemainderInFrench", "Image73", 1, true, 20101205, "fr", "=", "reste"},
    {"NormalWithRemainderInSpanish", "Image73", 1, true, 20101205, "es", "=", "resto"},
    {"NormalWithRemainderInBrazilianPortuguese", "Image73", 1, true, 20101205, "pt-BR", "=",
     "resto"},
    {"NormalWithRemainderInChinese", "Image73", 1, true, 20101205, "zh-Hans", "=", "……"},
    {"NormalWithRemainderInKorean", "Image73", 1, true, 20101205, "ko", "=", "…"},
    // Started with --divisors 7,9: the easy picture, whose own divisors are none of them, draws
    // from the two.
    {"EasyWithDivisorsSevenAndNine",
     "Image72",
     0,
     true,
     20240601,
     "ja",
     "＝",
     "あまり",
     {"--divisors", "7,9"},
     {7, 9}},
};

// The divisors a round's problems may have.
std::vector<int> divisorsOf(const Round& round, int difficulty) {
    if (!round.divisors.empty()) return round.divisors;
    const game::Difficulty& own = game::kDifficulties[difficulty];
    return std::vector<int>(own.divisors.begin(), own.divisors.begin() + own.divisorCount);
}

// The window speaks the round's language from before it is built, and Japanese again after.
class Speaking {
public:
    explicit Speaking(const char* language) { window::speak(QString::fromLatin1(language)); }
    ~Speaking() { window::speak(QStringLiteral("ja")); }
};

// The places on the screen a child's hand goes to, in scene pixels.
const QPointF kRemainderYes(1199 + 8, 210 + 8);  // the radio button "あり", 17 × 17
// Low in the scatter band, out of reach of every place: a fruit let go here stays where it is.
const QPointF kAwayFromPlates(640, 200);
// Past the lower left corner of the window, still on the screen.
const QPointF kOutsideTheWindow(-120, 850);

class ThroughTheXServer : public ::testing::TestWithParam<Round> {
protected:
    void SetUp() override {
        ASSERT_NE(server, nullptr);
        m_x = std::make_unique<e2e::XConnection>(server->displayName());
        ASSERT_TRUE(m_x->isOpen()) << "cannot open " << server->displayName();
        ASSERT_TRUE(m_x->hasXTest()) << "the X server has no XTEST extension";
        // The hand starts in the screen's corner, off the window.
        m_x->movePointer(m_pointer);
        // The options as the program reads them.
        QStringList options;
        for (const std::string& option : GetParam().options)
            options << QString::fromStdString(option);
        const window::CommandLine line = window::readCommandLine(options, window::languages());
        ASSERT_EQ(line.outcome, window::CommandLine::Outcome::Play) << line.refusal;
        window::SettingsLayers layers;
        ASSERT_TRUE(window::applyOver(layers, line.settings).empty());
        m_form.useSettings(layers);
        m_form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_form));
        m_input = std::make_unique<DeliveredInput>(m_form.windowHandle());
        m_screenshots = QDir(QStringLiteral(E2E_SCREENSHOTS)).filePath(GetParam().name);
        QDir().mkpath(m_screenshots);
    }

    game::Game& game() { return m_form.game(); }
    window::ControlItem& item(const std::string& name) { return *m_form.item(name); }
    window::ControlItem& fruit(int n) { return item("Image" + std::to_string(n)); }

    // ---- the hand ----

    QPoint onScreen(QPointF scenePoint) {
        const QPoint inWindow = m_form.viewport()->mapTo(&m_form, m_form.viewPointOf(scenePoint));
        return m_x->rootPointOf(m_form.winId(), inWindow);
    }

    void moveTo(QPointF scenePoint) {
        const QPoint target = onScreen(scenePoint);
        if (target == m_pointer) return;  // the server reports no move that goes nowhere
        const int before = m_input->moves;
        m_x->movePointer(target);
        m_pointer = target;
        ASSERT_TRUE(waitFor([&] { return m_input->moves > before && m_input->lastMove == target; }))
            << "the window never saw the pointer at scene point " << scenePoint.x() << ", "
            << scenePoint.y();
    }

    void press() {
        const int before = m_input->presses;
        m_x->pressButton(1);
        ASSERT_TRUE(waitFor([&] { return m_input->presses > before; }))
            << "the window never saw the button go down";
    }

    void release() {
        const int before = m_input->releases;
        m_x->releaseButton(1);
        ASSERT_TRUE(waitFor([&] { return m_input->releases > before; }))
            << "the window never saw the button come up";
    }

    // A key pressed and let go on the keyboard, by its X name, with Shift or without.
    void type(const char* key, bool shift = false) {
        const int before = m_input->keys;
        m_x->typeKey(key, shift);
        ASSERT_TRUE(waitFor([&] { return m_input->keys > before; }))
            << "the window never saw the key " << key;
    }

    void clickAt(QPointF scenePoint) {
        ASSERT_NO_FATAL_FAILURE(moveTo(scenePoint));
        ASSERT_NO_FATAL_FAILURE(press());
        ASSERT_NO_FATAL_FAILURE(release());
    }

    // A point of the control where nothing lies over it, so that the hand reaches it and not a
    // fruit on top; the middle first, then outwards.
    std::optional<QPointF> uncoveredPoint(const window::ControlItem& control) {
        const QRectF area = control.sceneBoundingRect().adjusted(2, 2, -2, -2);
        // The pointer lands on whole pixels, and the window finds what it presses with a pixel's
        // square: the point and its neighbours all have to show the control on top.
        const auto onTop = [&](QPointF point) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (m_form.scene().itemAt(point + QPointF(dx, dy), QTransform()) != &control)
                        return false;
                }
            }
            return true;
        };
        for (int ring = 0; ring < 40; ++ring) {
            for (int step = 0; step < 8; ++step) {
                const double turn = step * std::numbers::pi / 4;
                const QPointF point =
                    (area.center() + QPointF(std::cos(turn), std::sin(turn)) * (ring * 2.0))
                        .toPoint();
                if (area.contains(point) && onTop(point)) return point;
            }
        }
        return std::nullopt;
    }

    QPointF uncovered(const window::ControlItem& control) {
        if (const auto point = uncoveredPoint(control)) return *point;
        ADD_FAILURE() << "nothing of the control is uncovered";
        return control.sceneBoundingRect().center();
    }

    void clickControl(const std::string& name) { clickAt(uncovered(item(name))); }

    // Presses fruit `n` where it can be seen; a free fruit is then dragged.
    void pressOn(int n) {
        ASSERT_NO_FATAL_FAILURE(moveTo(uncovered(fruit(n))));
        ASSERT_NO_FATAL_FAILURE(press());
        ASSERT_EQ(game().DragIndex, n) << "the press did not reach fruit " << n;
        ASSERT_EQ(game().Dragging, game().BerryState[n].Locked == 0 ? 1 : 0);
    }

    // Presses fruit `n` where it can be seen, moves along `path` (pointer points in the scene)
    // with the button held, and lets go at the last point.
    void drag(int n, const std::vector<QPointF>& path) {
        ASSERT_NO_FATAL_FAILURE(pressOn(n));
        for (const QPointF& point : path) ASSERT_NO_FATAL_FAILURE(moveTo(point));
        ASSERT_NO_FATAL_FAILURE(release());
    }

    // A hand's way from where the fruit lies to `to`: it lifts the fruit, sways a little and
    // slows down near the end, in several moves.
    std::vector<QPointF> wayTo(int n, QPointF to) {
        const QPointF from = uncovered(fruit(n));
        std::vector<QPointF> path;
        for (double t : {0.1, 0.3, 0.5, 0.7, 0.85, 0.95}) {
            const double sway = 30 * std::sin(t * std::numbers::pi);
            path.push_back(from + (to - from) * t + QPointF(sway, -sway));
        }
        path.push_back(to);
        return path;
    }

    // Where the pointer goes so that the fruit's picture covers the first free place of the open
    // plate, as it will stand once placed.
    QPointF freePlace() {
        const game::Game& g = game();
        for (int k = 1; k <= g.Divisor; ++k) {
            const game::SlotRecord& slot = g.PlateSlots[g.CurrentPlate][k];
            if (slot.Occupied == 0) {
                return QPointF(slot.X + game::Game::kDragAnchor,
                               slot.Y - game::Game::kPlaceOffset + game::Game::kDragAnchor);
            }
        }
        ADD_FAILURE() << "the open plate has no free place";
        return {};
    }

    // Fruit `n` stands locked on a place of `plate`.
    ::testing::AssertionResult standsOnPlate(int n, int plate) {
        const game::Game& g = game();
        const window::ControlItem& picture = fruit(n);
        if (g.BerryState[n].Locked != 1) {
            return ::testing::AssertionFailure() << "fruit " << n << " is not locked; it lies at "
                                                 << picture.left() << ", " << picture.top();
        }
        for (int k = 1; k <= g.Divisor; ++k) {
            const game::SlotRecord& slot = g.PlateSlots[plate][k];
            if (picture.left() == slot.X && picture.top() == slot.Y - game::Game::kPlaceOffset)
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "fruit " << n << " stands on no place of plate " << plate;
    }

    // The fruit of the problem that are not on a plate.
    std::vector<int> freeFruit() {
        std::vector<int> free;
        for (int n = 1; n <= game().kosuu; ++n) {
            if (game().BerryState[n].Locked == 0) free.push_back(n);
        }
        return free;
    }

    // A free fruit that can be seen, as a child picks one.
    int visibleFreeFruit() {
        for (int n : freeFruit()) {
            if (uncoveredPoint(fruit(n))) return n;
        }
        ADD_FAILURE() << "no free fruit can be seen";
        return 1;
    }

    // ---- the eye ----

    QRect inWindow(const window::ControlItem& control) {
        const QRectF scene = control.sceneBoundingRect();
        return QRect(m_form.viewport()->mapTo(&m_form, m_form.viewPointOf(scene.topLeft())),
                     m_form.viewport()->mapTo(&m_form, m_form.viewPointOf(scene.bottomRight())));
    }

    QImage screen(QRect area) { return m_x->grab(m_form.winId(), area); }

    // How many pixels of the area the label's white text has drawn.
    int whitePixels(QRect area) {
        const QImage image = screen(area);
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() > 200 && c.blue() > 200) ++count;
            }
        }
        return count;
    }

    // The share of the area's pixels within `tolerance` of `colour` on every channel; -1 when the
    // screen cannot be read yet. A share, not one pixel: antialiasing moves an edge's pixels.
    double colourShare(QRect area, QColor colour, int tolerance) {
        const QImage image = screen(area);
        if (image.isNull() || image.width() * image.height() == 0) return -1;
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += std::abs(c.red() - colour.red()) <= tolerance &&
                         std::abs(c.green() - colour.green()) <= tolerance &&
                         std::abs(c.blue() - colour.blue()) <= tolerance;
            }
        }
        return double(count) / (image.width() * image.height());
    }

    // The label shows its caption on the screen (the window may take a moment to draw it).
    ::testing::AssertionResult showsText(const char* label) {
        const QRect area = inWindow(item(label));
        if (waitFor([&] { return whitePixels(area) >= 10; })) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << label << " shows no text on the screen ("
                                             << whitePixels(area) << " white pixels)";
    }

    // The window as the screen shows it once drawing has settled, saved as `name`.png.
    void screenshot(const char* name) {
        const QRect whole(QPoint(0, 0), m_form.size());
        QImage last = screen(whole);
        waitFor([&] {
            QTest::qWait(50);
            QImage now = screen(whole);
            const bool settled = now == last;
            last = std::move(now);
            return settled;
        });
        EXPECT_TRUE(last.save(QDir(m_screenshots).filePath(QString(name) + ".png")));
    }

    // ---- a child's whole game ----

    void placeOnTheOpenPlate(int n, std::vector<QPointF> path) {
        const int plate = game().CurrentPlate;
        ASSERT_NO_FATAL_FAILURE(drag(n, path));
        ASSERT_TRUE(standsOnPlate(n, plate));
        EXPECT_EQ(game().Dragging, 0);
    }

    // The first fruit leaves the window past its left edge and comes back over the top edge with
    // the button held: it follows the pointer all the way and lands on the plate.
    void placePastTheEdges(int n) {
        ASSERT_NO_FATAL_FAILURE(pressOn(n));
        const int plate = game().CurrentPlate;
        for (QPointF point : {QPointF(40, 100), QPointF(-60, 120), QPointF(-100, 60),
                              QPointF(60, -70), QPointF(240, -40), QPointF(260, 80)}) {
            ASSERT_NO_FATAL_FAILURE(moveTo(point));
            ASSERT_EQ(fruit(n).left(), int(point.x()) - game::Game::kDragAnchor);
            ASSERT_EQ(fruit(n).top(), int(point.y()) - game::Game::kDragAnchor);
        }
        for (const QPointF& point : wayTo(n, freePlace())) ASSERT_NO_FATAL_FAILURE(moveTo(point));
        ASSERT_NO_FATAL_FAILURE(release());
        ASSERT_TRUE(standsOnPlate(n, plate));
    }

    // A fruit let go away from every plate stays where it was let go, free, and is picked up
    // again. It is lifted first, out of reach of the places below the scatter.
    void letGoAwayFromThePlates(int n) {
        std::vector<QPointF> path = wayTo(n, kAwayFromPlates);
        path.insert(path.begin(), uncovered(fruit(n)) - QPointF(0, 50));
        ASSERT_NO_FATAL_FAILURE(drag(n, path));
        EXPECT_EQ(game().Dragging, 0);
        EXPECT_EQ(game().BerryState[n].Locked, 0);
        EXPECT_EQ(fruit(n).left(), kAwayFromPlates.x() - game::Game::kDragAnchor);
        EXPECT_EQ(fruit(n).top(), kAwayFromPlates.y() - game::Game::kDragAnchor);
        ASSERT_NO_FATAL_FAILURE(placeOnTheOpenPlate(n, wayTo(n, freePlace())));
    }

    // A fruit let go outside the window comes back to the nearest place inside, free, and is
    // picked up again. The way out is lifted and keeps left of the plates, so no place catches it.
    void letGoOutsideTheWindow(int n) {
        const QPointF from = uncovered(fruit(n)) - QPointF(0, 50);
        ASSERT_NO_FATAL_FAILURE(
            drag(n, {from, QPointF(-100, from.y()), QPointF(-110, 500), kOutsideTheWindow}));
        EXPECT_EQ(game().BerryState[n].Locked, 0);
        EXPECT_EQ(fruit(n).left(), 0);
        EXPECT_EQ(fruit(n).top(), game::kClientHeight - game::kFruitSize);
        ASSERT_NO_FATAL_FAILURE(placeOnTheOpenPlate(n, wayTo(n, freePlace())));
    }

    game::ClockRandom m_random{[clock = GetParam().clock] { return clock; }};
    Speaking m_speaking{GetParam().language};
    window::Form1 m_form{m_random};
    std::unique_ptr<e2e::XConnection> m_x;
    std::unique_ptr<DeliveredInput> m_input;
    QPoint m_pointer;
    QString m_screenshots;
    double m_now = 0;  // the clock a hold on the version line is timed by, when the test sets it
};

TEST_P(ThroughTheXServer, AChildPlaysAWholeGameToTheAnswer) {
    const Round& round = GetParam();
    const game::Game& g = game();

    // The start screen is drawn once the easy face shows its green over a good part of it.
    const QRect easy = inWindow(item("Image72"));
    const QColor green(208, 255, 211);
    ASSERT_TRUE(waitFor([&] { return colourShare(easy, green, 8) >= 0.15; }))
        << "the window never showed the start screen: " << colourShare(easy, green, 8)
        << " of the easy face is green";
    screenshot("start");

    if (round.withRemainder) {
        ASSERT_NO_FATAL_FAILURE(clickAt(kRemainderYes));
        EXPECT_TRUE(m_form.radioButton(2)->isChecked());
    }
    ASSERT_EQ(g.CheckBox2, round.withRemainder ? game::cbChecked : game::cbUnchecked);

    ASSERT_NO_FATAL_FAILURE(clickControl(round.difficultyPicture));
    const std::vector<int> divisors = divisorsOf(round, round.difficulty);
    ASSERT_NE(std::find(divisors.begin(), divisors.end(), g.Divisor), divisors.end())
        << "÷" << g.Divisor << " is not a divisor of " << round.name;
    const int fruitCount = g.kosuu;
    const int quotient = fruitCount / g.Divisor;
    const int remainder = fruitCount % g.Divisor;
    SCOPED_TRACE(std::to_string(fruitCount) + " ÷ " + std::to_string(g.Divisor));
    ASSERT_EQ(remainder != 0, round.withRemainder);
    for (int n = 1; n <= game::kFruitCount; ++n) ASSERT_EQ(fruit(n).isVisible(), n <= fruitCount);

    ASSERT_NO_FATAL_FAILURE(clickControl("Image77"));  // 式あり, "Show sum"
    EXPECT_EQ(g.ShowEquation, 1);
    EXPECT_EQ(item("Label4").caption(), std::to_string(fruitCount % 10));
    EXPECT_EQ(item("Label6").caption(), std::to_string(g.Divisor));
    EXPECT_TRUE(item("Label5").isVisible());  // ÷

    const int placements = quotient * g.Divisor;
    for (int placed = 0; placed < placements; ++placed) {
        SCOPED_TRACE("placement " + std::to_string(placed + 1));
        const int n = visibleFreeFruit();
        switch (placed) {
            case 0:
                ASSERT_NO_FATAL_FAILURE(placePastTheEdges(n));
                break;
            case 1:
                ASSERT_NO_FATAL_FAILURE(letGoAwayFromThePlates(n));
                break;
            case 2:
                ASSERT_NO_FATAL_FAILURE(letGoOutsideTheWindow(n));
                break;
            default:
                ASSERT_NO_FATAL_FAILURE(placeOnTheOpenPlate(n, wayTo(n, freePlace())));
                break;
        }
        if (placed + 1 == placements / 2) screenshot("middle");
    }
    // The stars in full flight, a third of a second into the celebration.
    QTest::qWait(330);
    EXPECT_TRUE(screen(QRect(QPoint(0, 0), m_form.size()))
                    .save(QDir(m_screenshots).filePath(QStringLiteral("celebration.png"))));

    // The answer, in the state.
    EXPECT_EQ(g.CurrentPlate, quotient);
    EXPECT_EQ(item("Label7").caption(), round.equals);
    EXPECT_EQ(item("Label8").caption(), std::to_string(quotient));
    EXPECT_EQ(item("Label9").caption(), round.withRemainder ? round.remainderWord : "");
    EXPECT_EQ(item("Label10").caption(), round.withRemainder ? std::to_string(remainder) : "");
    EXPECT_TRUE(item("Image65").isVisible()) << "the fruit pictures to choose from came back";

    // The fruit left over can still be moved but never placed: the child clears them off the
    // answer to read it.
    const std::vector<int> leftOver = freeFruit();
    ASSERT_EQ(int(leftOver.size()), remainder);
    for (std::size_t i = 0; i < leftOver.size(); ++i) {
        const int n = leftOver[i];
        ASSERT_NO_FATAL_FAILURE(drag(n, wayTo(n, QPointF(420 + 90 * int(i), 250))));
        EXPECT_EQ(g.BerryState[n].Locked, 0) << "fruit " << n << " was placed after the answer";
    }

    // The answer, on the screen, the check under it and each plate's running total on its gold
    // badge.
    EXPECT_TRUE(showsText("Label7"));  // ＝
    EXPECT_TRUE(showsText("Label8"));  // the quotient
    EXPECT_TRUE(showsText(game::kCheckLine));
    for (int k = 1; k <= quotient; ++k) {
        const std::string badge = game::kBadgePrefix + std::to_string(k);
        EXPECT_EQ(item(badge).caption(), std::to_string(game::runningTotal(g.Divisor, k)));
        const game::Colour gold = game::kLook.badgeFill;
        // The disc but for the box's corners, its white edge and the digits of the total.
        EXPECT_GT(colourShare(inWindow(item(badge)), QColor(gold.red, gold.green, gold.blue), 12),
                  0.3)
            << badge << " shows no gold disc";
    }
    if (round.withRemainder) {
        EXPECT_TRUE(showsText("Label9"));   // あまり
        EXPECT_TRUE(showsText("Label10"));  // the remainder
    } else {
        // Nothing is written after the quotient.
        const QRect afterQuotient(inWindow(item("Label9")).topLeft() + QPoint(2, 0),
                                  QSize(150, inWindow(item("Label8")).height()));
        EXPECT_EQ(whitePixels(afterQuotient), 0);
    }
    screenshot("answer");
}

// The same games with the keys alone: the pointer stays in the screen's corner, off the window, and
// never moves. Two presses place a fruit: Enter lifts the fruit the ring is on over the open
// plate's first free place, Enter puts it down there.
TEST_P(ThroughTheXServer, AChildPlaysAWholeGameWithTheKeysAlone) {
    const Round& round = GetParam();
    const game::Game& g = game();
    const game::Keyboard& keyboard = m_form.keyboard();

    // The window took the keyboard as it opened.
    ASSERT_TRUE(waitFor([&] { return QGuiApplication::focusWindow() == m_form.windowHandle(); }))
        << "the window did not take the keyboard focus";

    // Tab to あり and Space; Shift+Tab back to the difficulty's picture, or Tab straight to it.
    if (round.withRemainder) {
        for (int i = 0; i < 7; ++i) ASSERT_NO_FATAL_FAILURE(type("Tab"));
        ASSERT_EQ(keyboard.ring(), m_form.findControl("RadioButton2"));
        EXPECT_TRUE(m_form.radioButton(2)->hasFocus());
        screenshot("keyboard-ring-on-radio");
        ASSERT_NO_FATAL_FAILURE(type("space"));
        EXPECT_TRUE(m_form.radioButton(2)->isChecked());
        for (int i = round.difficulty; i < 6; ++i) ASSERT_NO_FATAL_FAILURE(type("Tab", true));
    } else {
        for (int i = 0; i <= round.difficulty; ++i) ASSERT_NO_FATAL_FAILURE(type("Tab"));
    }
    ASSERT_EQ(g.CheckBox2, round.withRemainder ? game::cbChecked : game::cbUnchecked);
    ASSERT_EQ(keyboard.ring(), m_form.findControl(round.difficultyPicture));
    screenshot("keyboard-ring-on-picture");
    ASSERT_NO_FATAL_FAILURE(type("Return"));
    const std::vector<int> divisors = divisorsOf(round, round.difficulty);
    ASSERT_NE(std::find(divisors.begin(), divisors.end(), g.Divisor), divisors.end())
        << "÷" << g.Divisor << " is not a divisor of " << round.name;
    const int quotient = g.kosuu / g.Divisor;
    const int remainder = g.kosuu % g.Divisor;
    SCOPED_TRACE(std::to_string(g.kosuu) + " ÷ " + std::to_string(g.Divisor));
    ASSERT_EQ(remainder != 0, round.withRemainder);
    screenshot("keyboard-ring-on-fruit");

    ASSERT_NO_FATAL_FAILURE(type("e"));
    EXPECT_EQ(g.ShowEquation, 1);

    const int placements = quotient * g.Divisor;
    for (int placed = 0; placed < placements; ++placed) {
        SCOPED_TRACE("placement " + std::to_string(placed + 1));
        const int plate = g.CurrentPlate;
        ASSERT_NO_FATAL_FAILURE(type(placed % 2 == 0 ? "Return" : "space"));
        const int n = keyboard.lifted().fruit;
        ASSERT_NE(n, 0) << "no fruit was lifted";
        if (placed == 0) screenshot("keyboard-lifted");
        ASSERT_NO_FATAL_FAILURE(type("Return"));
        ASSERT_TRUE(standsOnPlate(n, plate));
    }
    EXPECT_EQ(g.CurrentPlate, quotient);
    EXPECT_EQ(item("Label7").caption(), round.equals);
    EXPECT_EQ(item("Label8").caption(), std::to_string(quotient));
    EXPECT_EQ(item("Label10").caption(), round.withRemainder ? std::to_string(remainder) : "");

    // Each fruit left over is lifted where it lies, moved off by the arrows and put down, free.
    for (int i = 0; i < remainder; ++i) {
        ASSERT_NO_FATAL_FAILURE(type("Return"));
        const int n = keyboard.lifted().fruit;
        ASSERT_NE(n, 0);
        const QPoint lay(fruit(n).left(), fruit(n).top());
        ASSERT_NO_FATAL_FAILURE(type("Right"));
        ASSERT_NO_FATAL_FAILURE(type("Down", true));
        ASSERT_NO_FATAL_FAILURE(type("Return"));
        EXPECT_EQ(g.BerryState[n].Locked, 0);
        EXPECT_EQ(QPoint(fruit(n).left(), fruit(n).top()),
                  QPoint(std::min(lay.x() + 20, game::kClientWidth - game::kFruitSize),
                         std::min(lay.y() + 80, game::kClientHeight - game::kFruitSize)));
    }
    EXPECT_TRUE(showsText("Label8"));
    EXPECT_EQ(m_input->moves, 0) << "the pointer moved";
    EXPECT_EQ(m_input->presses, 0) << "a mouse button was pressed";
    screenshot("keyboard-answer");
}

// The same games with taps alone: each press is let go where it was made, at once, through the
// real server. A tap on a free fruit lifts it over the open plate, as Enter does; a tap on the
// plate puts it down on the free place nearest the tap.
TEST_P(ThroughTheXServer, AChildPlaysAWholeGameWithTapsAlone) {
    const Round& round = GetParam();
    const game::Game& g = game();
    const game::Keyboard& keyboard = m_form.keyboard();

    const QRect easy = inWindow(item("Image72"));
    ASSERT_TRUE(waitFor([&] { return colourShare(easy, QColor(208, 255, 211), 8) >= 0.15; }))
        << "the window never showed the start screen";
    if (round.withRemainder) {
        ASSERT_NO_FATAL_FAILURE(clickAt(kRemainderYes));
    }
    ASSERT_EQ(g.CheckBox2, round.withRemainder ? game::cbChecked : game::cbUnchecked);
    ASSERT_NO_FATAL_FAILURE(clickControl(round.difficultyPicture));
    const int quotient = g.kosuu / g.Divisor;
    SCOPED_TRACE(std::to_string(g.kosuu) + " ÷ " + std::to_string(g.Divisor));

    ASSERT_NO_FATAL_FAILURE(clickControl("Image77"));  // 式あり, "Show sum"
    ASSERT_EQ(g.ShowEquation, 1);

    const int placements = quotient * g.Divisor;
    for (int placed = 0; placed < placements; ++placed) {
        SCOPED_TRACE("placement " + std::to_string(placed + 1));
        const int plate = g.CurrentPlate;
        const int n = visibleFreeFruit();
        ASSERT_NO_FATAL_FAILURE(clickAt(uncovered(fruit(n))));
        ASSERT_EQ(keyboard.lifted().fruit, n) << "the tap lifted nothing";
        // On the open plate, over the middle of a fruit standing on its first free place.
        const QPointF place = freePlace();
        ASSERT_NO_FATAL_FAILURE(
            clickAt(place + QPointF(40 - game::Game::kDragAnchor,
                                    game::Game::kPlaceOffset - game::Game::kDragAnchor)));
        ASSERT_TRUE(standsOnPlate(n, plate)) << "the tap on the plate placed nothing";
    }
    EXPECT_EQ(g.CurrentPlate, quotient);
    EXPECT_EQ(item("Label8").caption(), std::to_string(quotient));
    EXPECT_TRUE(showsText("Label8"));
}

// A grown-up holds the real pointer on the version line: the counting ring fills, the page opens,
// and Escape closes it. The hold is timed by the test's clock, so that the ring stands still half
// way for its picture.
class TheGrownUpsWayIn : public ThroughTheXServer {};

TEST_P(TheGrownUpsWayIn, APressHeldOnTheVersionLineOpensTheGrownUpsPage) {
    m_form.setClock([this] { return m_now; });
    const game::Control& line = m_form.door().versionLine();
    ASSERT_NO_FATAL_FAILURE(
        moveTo(QPointF(line.left() + line.width() / 2.0, line.top() + line.height() / 2.0)));
    ASSERT_NO_FATAL_FAILURE(press());
    m_now = game::kGrownUpsHoldMs / 2.0;
    m_form.holdTick();
    ASSERT_TRUE(m_form.holdRing().isVisible());
    screenshot("grown-ups-ring");
    EXPECT_EQ(m_form.grownUpsPage(), nullptr);
    // The window's own timer comes round and finds the hold complete.
    m_now = game::kGrownUpsHoldMs;
    ASSERT_TRUE(waitFor([&] { return m_form.grownUpsPage() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(release());
    EXPECT_FALSE(m_form.holdRing().isVisible());
    EXPECT_EQ(game().scatterCount, 0) << "the hold reached the game";
    screenshot("grown-ups-page");
    ASSERT_NO_FATAL_FAILURE(type("Escape"));
    EXPECT_EQ(m_form.grownUpsPage(), nullptr);
    // The game is the child's again.
    ASSERT_NO_FATAL_FAILURE(moveTo(kAwayFromPlates));
}

// Problem after problem from every difficulty picture, clicked as a child clicks them.
TEST_P(ThroughTheXServer, EveryProblemKeepsToTheDivisorsLeft) {
    const game::Game& g = game();
    const char* const faces[] = {"Image72", "Image73", "Image74"};
    for (int problem = 0; problem < 9; ++problem) {
        const int difficulty = problem % 3;
        ASSERT_NO_FATAL_FAILURE(clickControl(faces[difficulty]));
        const std::vector<int> divisors = divisorsOf(GetParam(), difficulty);
        EXPECT_NE(std::find(divisors.begin(), divisors.end(), g.Divisor), divisors.end())
            << "÷" << g.Divisor << " from " << faces[difficulty];
        EXPECT_TRUE(item("sImage" + std::to_string(g.Divisor) + "1").isVisible());
    }
}

// Shown with the README's game, in Japanese and in English.
INSTANTIATE_TEST_SUITE_P(Readme, TheGrownUpsWayIn, ::testing::Values(kRounds[1], kRounds[3]),
                         [](const ::testing::TestParamInfo<Round>& info) {
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Games, ThroughTheXServer, ::testing::ValuesIn(kRounds),
                         [](const ::testing::TestParamInfo<Round>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new OnTheXServer);
    return RUN_ALL_TESTS();
}
