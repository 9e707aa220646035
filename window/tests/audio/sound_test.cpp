// SPDX-License-Identifier: GPL-3.0-or-later
// The game heard through a real sound server: a PulseAudio of the test's own with a null sink, its
// monitor recorded while a whole game is played through the window. A snap is heard right after
// the release that placed the fruit, a full plate rings on after the snap, the answer plays its
// tune, and nothing is heard while the sound is switched off.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <memory>
#include <vector>

#include "../window_play.h"
#include "sound_server.h"

namespace window::testing {
namespace {

using namespace std::chrono_literals;

// Each sound peaks between -9 and -4 dB under full scale; the null sink passes it as it is.
constexpr int kHeard = 3000;
constexpr int kSilent = 64;

class SoundTest : public PlayTest {
protected:
    static void SetUpTestSuite() { s_server = new SoundServer; }
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(s_server->ready()) << s_server->log();
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "poterin", "poterin").clear();
        PlayTest::SetUp();
        ASSERT_TRUE(form.sounds().load(QStringLiteral(POTERIN_SOUND_MODULE)));
        m_ear = std::make_unique<MonitorRecorder>();
        ASSERT_TRUE(m_ear->listening());
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_ear->hearing(); }, 10000));
        QTest::qWait(200);  // the game's stream settles
    }

    // Places the next free fruit and returns the moment it was let go.
    Clock::time_point place(int fruit) {
        dragOntoOpenPlate(fruit);
        const Clock::time_point released = Clock::now();
        // Long enough between snaps that each one's sound stands alone.
        QTest::qWait(450);
        return released;
    }

    int peak(Clock::time_point at, std::chrono::milliseconds from, std::chrono::milliseconds to) {
        return m_ear->peakBetween(at + from, at + to);
    }

    static SoundServer* s_server;
    std::unique_ptr<MonitorRecorder> m_ear;
};

SoundServer* SoundTest::s_server = nullptr;

TEST_F(SoundTest, AWholeGameIsHeardSnapByPlateByAnswer) {
    click("Image73");
    const game::Game& g = game();
    const int divisor = g.Divisor;
    const int placements = g.kosuu / divisor * divisor;
    std::vector<Clock::time_point> releases;
    for (int n = 1; n <= placements; ++n) releases.push_back(place(n));
    QTest::qWait(1800);  // the tune

    for (int i = 0; i < placements; ++i) {
        SCOPED_TRACE("placement " + std::to_string(i + 1));
        const Clock::time_point released = releases[i];
        // Nothing before the release (but a chime still ringing), then the pop.
        if (i % divisor != 0) {
            EXPECT_LT(peak(released, -150ms, -20ms), kSilent);
        }
        EXPECT_GT(peak(released, 0ms, 120ms), kHeard);
        const bool plateFull = (i + 1) % divisor == 0;
        const bool last = i + 1 == placements;
        if (last) {
            // The tune goes on long after a pop or a chime would have ended.
            EXPECT_GT(peak(released, 700ms, 1300ms), kHeard);
        } else if (plateFull) {
            // The chime rings on after the pop is over.
            EXPECT_GT(peak(released, 200ms, 380ms), kHeard / 3);
        } else {
            EXPECT_LT(peak(released, 220ms, 400ms), kSilent);
        }
    }
}

TEST_F(SoundTest, NothingIsHeardWhileTheSoundIsOffAndAllIsHeardAgainOnceItIsOn) {
    click("Image72");
    QTest::keyClick(&form, Qt::Key_M);
    ASSERT_TRUE(game().muted);
    const game::Game& g = game();
    const int divisor = g.Divisor;
    std::vector<Clock::time_point> muted;
    // A whole plate and one more, with its chime, in silence.
    for (int n = 1; n <= divisor + 1; ++n) muted.push_back(place(n));
    EXPECT_LT(m_ear->peakBetween(muted.front() - 50ms, muted.back() + 450ms), kSilent);

    click("Speaker");
    ASSERT_FALSE(game().muted);
    const Clock::time_point heard = place(divisor + 2);
    EXPECT_GT(peak(heard, 0ms, 120ms), kHeard);
}

// Snaps faster than a pop lasts overlap: each is heard, none cuts another short, and the last
// comes as soon after its release as the first.
TEST_F(SoundTest, FastSnapsOverlapAndNoneIsLost) {
    click("Image74");
    std::vector<Clock::time_point> releases;
    // All on the first plate: no chime rings on after them.
    for (int n = 1; n < std::min(6, game().Divisor); ++n) {
        dragOntoOpenPlate(n);
        releases.push_back(Clock::now());
        QTest::qWait(40);
    }
    QTest::qWait(400);
    for (const Clock::time_point released : releases) {
        const auto onset = m_ear->firstAbove(kHeard, released - 5ms, released + 300ms);
        ASSERT_TRUE(onset.has_value()) << "a snap was never heard";
    }
    // The sound ends with the last pop: no queue of late pops built up behind it.
    EXPECT_LT(peak(releases.back(), 250ms, 400ms), kSilent);
}

}  // namespace
}  // namespace window::testing

namespace window::testing {
namespace {

// No sound server at all, as on a school's server or in a container: the game plays on silently
// and says so in one line at most.
class WithoutASoundDevice : public PlayTest {};

TEST_F(WithoutASoundDevice, TheGamePlaysToItsAnswerSilentlyAndSaysSoInOneLineAtMost) {
    QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + nowhere.path() + "/none").toUtf8());
    // What the game writes to its error stream meanwhile, caught in a file.
    QTemporaryFile caught;
    ASSERT_TRUE(caught.open());
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(caught.handle(), STDERR_FILENO);

    const bool loaded = form.sounds().load(QStringLiteral(POTERIN_SOUND_MODULE));
    click("Image73");
    const game::Game& g = game();
    for (int n = 1; n <= g.kosuu / g.Divisor * g.Divisor; ++n) dragOntoOpenPlate(n);
    QTest::qWait(100);

    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(caption("Label7"), "＝");
    caught.seek(0);
    const QList<QByteArray> lines = caught.readAll().trimmed().split('\n');
    EXPECT_LE(lines.size(), 1) << caught.fileName().toStdString();
}

}  // namespace
}  // namespace window::testing
