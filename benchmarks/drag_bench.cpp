// SPDX-License-Identifier: GPL-3.0-or-later
// One step of a drag in the real window: a mouse move enters the view, reaches the dragged fruit
// and the judge, and the round ends when the moved fruit has been painted again and the frame
// handed to the platform. The scene is the heaviest play can show: 64 fruit scattered and all nine
// plates of ÷3 open. Runs on whatever platform QT_QPA_PLATFORM names.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include "form1.h"

namespace {

constexpr int kDragged = 64;

// Counts the frames painted into the view.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& viewport) { viewport.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    long paints = 0;
};

void sendMouse(window::Form1& form, QEvent::Type type, QPointF scenePoint,
               Qt::MouseButtons buttons) {
    QWidget* viewport = form.viewport();
    const QPointF local = form.viewPointOf(scenePoint);
    QMouseEvent event(type, local, viewport->mapToGlobal(local), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// One step: the move enters the view, and the step ends when the frame that shows it has been
// painted. Kept out of line so that a profile can count the steps alone
// (valgrind --tool=callgrind --toggle-collect='*moveAndPaint*').
[[gnu::noinline]] bool moveAndPaint(window::Form1& form, const PaintCounter& counter, QPointF to) {
    const long before = counter.paints;
    sendMouse(form, QEvent::MouseMove, to, Qt::LeftButton);
    QElapsedTimer timer;
    timer.start();
    while (counter.paints == before) {
        if (timer.elapsed() > 1000) return false;
        QCoreApplication::processEvents();
    }
    return true;
}

void dragStep(benchmark::State& state, QSize viewSize) {
    game::ClockRandom random{[] { return 20101205u; }};
    window::Form1 form(random);
    // The window opens smaller than designed where the screen is small (the offscreen screen is
    // 800 × 600): each figure sets its own size.
    form.resize(viewSize);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window was never shown");
        return;
    }
    game::Game& game = form.game();
    game.SetUpDivisor(3);
    game.kosuu = 64;
    game.Button2Click();
    for (int k = 1; k <= game.MaxQuotient; ++k) game.PlateImages[k]->setVisible(true);
    PaintCounter counter(*form.viewport());
    QTest::qWait(50);

    // Pressed at its middle; the moves then go back and forth along the band above the plates,
    // where no place is within reach, so every step moves the fruit and none places it.
    const game::Control& fruit = *game.BerryImages[kDragged];
    sendMouse(form, QEvent::MouseButtonPress, QPointF(fruit.left() + 40, fruit.top() + 40),
              Qt::LeftButton);
    const QPointF points[] = {{560.5, 150.5}, {572.5, 156.5}};
    long step = 0;
    for (auto _ : state) {
        if (!moveAndPaint(form, counter, points[step++ % 2])) {
            state.SkipWithError("the view did not repaint after a move");
            break;
        }
    }
    if (game.Dragging != 1 || game.BerryState[kDragged].Locked != 0) {
        state.SkipWithError("the moves did not drag the fruit about");
    }
    sendMouse(form, QEvent::MouseButtonRelease, points[0], Qt::NoButton);
    state.SetLabel(QStringLiteral("%1x%2 %3")
                       .arg(form.viewport()->width())
                       .arg(form.viewport()->height())
                       .arg(QGuiApplication::platformName())
                       .toStdString());
}

void BM_DragStepOneToOne(benchmark::State& state) {
    dragStep(state, QSize(game::kClientWidth, game::kClientHeight));
}
// The processor time is the whole process's: Qt's raster engine hands large blends to its own
// worker threads.
BENCHMARK(BM_DragStepOneToOne)->UseRealTime()->MeasureProcessCPUTime();

void BM_DragStepScaled(benchmark::State& state) { dragStep(state, QSize(1920, 1157)); }
BENCHMARK(BM_DragStepScaled)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
