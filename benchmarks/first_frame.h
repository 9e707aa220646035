// SPDX-License-Identifier: GPL-3.0-or-later
// What both start-up probes share: they end right after the first frame of their window is
// painted, and tell the driver when that was.
#pragma once

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace bench {

// Catches the first paint of `painted`. The quit is queued, so the paint and the flush of the
// frame to the screen finish first; the moment is written to standard output as nanoseconds of the
// monotonic clock, which the driver reads on the same clock before it starts the process, followed
// by the minor page faults taken until then (what runs after the frame, such as the window's icon,
// is left out of them).
class FirstFrame final : public QObject {
public:
    explicit FirstFrame(QWidget& painted) : m_painted(painted) { painted.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_painted && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(this, &FirstFrame::done, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void done() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    usage.ru_minflt);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QWidget& m_painted;
    bool m_seen = false;
};

}  // namespace bench
