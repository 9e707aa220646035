// SPDX-License-Identifier: GPL-3.0-or-later
// What the child hears and sees around a snap and an answer, measured in the real window: the time
// from a placing release to the first sample heard on a PulseAudio null sink of the benchmark's
// own, over 50 snaps, and the time to draw one frame while the celebration plays. Prints
// tab-separated figures: a name, then the median and the 95th percentile in milliseconds.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "form1.h"
#include "random.h"
#include "sound_server.h"

namespace {

using window::testing::Clock;

struct Figures {
    double median = 0;
    double p95 = 0;
};

Figures figuresOf(std::vector<double> values) {
    if (values.empty()) return {-1, -1};
    std::sort(values.begin(), values.end());
    const auto at = [&](double share) {
        return values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
    };
    return {at(0.5), at(0.95)};
}

QPoint viewPoint(window::Form1& form, QPointF scene) {
    return form.viewport()->mapTo(&form, form.viewPointOf(scene));
}

// Drags the first free fruit of the problem onto the first free place of the open plate and
// returns the moment of the release; false when the problem is answered.
bool placeOne(window::Form1& form, Clock::time_point& released) {
    const game::Game& g = form.game();
    if (g.CurrentPlate == g.kosuu / g.Divisor && g.FilledCount == g.Divisor) return false;
    int fruit = 0;
    for (int n = 1; n <= g.kosuu && fruit == 0; ++n) {
        if (g.BerryState[n].Locked == 0) fruit = n;
    }
    const window::ControlItem* item = form.item("Image" + std::to_string(fruit));
    for (int k = 1; k <= g.Divisor; ++k) {
        const game::SlotRecord& slot = g.PlateSlots[g.CurrentPlate][k];
        if (slot.Occupied != 0) continue;
        QWindow* handle = form.windowHandle();
        // Pressed where no other fruit lies over it: raised first, as a child's earlier drag would.
        const_cast<window::ControlItem*>(item)->bringToFront();
        QTest::mousePress(handle, Qt::LeftButton, {},
                          viewPoint(form, QPointF(item->left() + 40, item->top() + 40)));
        const QPointF to(slot.X + 45, slot.Y - 40 + 45);
        QTest::mouseMove(handle, viewPoint(form, to));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, viewPoint(form, to));
        released = Clock::now();
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    window::testing::SoundServer server;
    if (!server.ready()) {
        std::fprintf(stderr, "the sound server did not start: %s\n", server.log().c_str());
        return 1;
    }
    game::ClockRandom random;
    window::Form1 form(random);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    if (!form.sounds().load(QStringLiteral(POTERIN_SOUND_MODULE))) return 1;
    window::testing::MonitorRecorder ear;
    if (!QTest::qWaitFor([&] { return ear.hearing(); }, 10000)) return 1;
    QTest::qWait(300);

    // The latency: 50 snaps, a third of a second apart, so that each is heard alone.
    std::vector<double> latencies;
    while (latencies.size() < 50) {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          viewPoint(form, QPointF(1105 + 36, 166 + 36)));  // the hard picture
        Clock::time_point released;
        while (latencies.size() < 50 && placeOne(form, released)) {
            QTest::qWait(330);
            const auto heard = ear.firstAbove(1000, released - std::chrono::milliseconds(5),
                                              released + std::chrono::milliseconds(300));
            if (heard) {
                latencies.push_back(
                    std::chrono::duration<double, std::milli>(*heard - released).count());
            }
        }
        QTest::qWait(1800);  // past the tune and the celebration
    }
    const Figures latency = figuresOf(latencies);
    std::printf("snap to sound ms\t%.1f\t%.1f\n", latency.median, latency.p95);

    // The frame: the last problem played to its answer, then the window drawn again and again
    // while the stars fly.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                      viewPoint(form, QPointF(1105 + 36, 87 + 36)));  // the normal picture
    Clock::time_point released;
    while (placeOne(form, released)) {
    }
    std::vector<double> frames;
    QElapsedTimer frame;
    while (form.celebration().playing()) {
        frame.start();
        form.viewport()->repaint();
        frames.push_back(frame.nsecsElapsed() / 1e6);
        QTest::qWait(16);
    }
    const Figures drawing = figuresOf(frames);
    std::printf("celebration frame ms\t%.2f\t%.2f\n", drawing.median, drawing.p95);
    std::printf("celebration frames\t%zu\t%zu\n", frames.size(), frames.size());
    return 0;
}
