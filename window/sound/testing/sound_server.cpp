// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_server.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace window::testing {

// Runs a PulseAudio process and a parecord process for a test and turns the recorded stream into
// samples that can be looked up by clock time. The server has to be up first, because parecord
// finds it through the PULSE_SERVER value that the server's constructor puts into this process's
// environment. The recorder's thread then appends pieces from a pipe and refines its estimate of
// when the stream began, and the queries count sample indices from that estimate. One mutex covers
// the samples, the estimate and the started flag.
SoundServer::SoundServer() {
    if (!m_folder.isValid()) return;
    const QString folder = m_folder.path();
    const QString socket = folder + QStringLiteral("/native");
    QProcess server;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its runtime and configuration folders are the test's own, so it never meets the user's.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    environment.insert(QStringLiteral("HOME"), folder);
    environment.remove(QStringLiteral("PULSE_SERVER"));
    server.setProcessEnvironment(environment);
    server.setProgram(QStringLiteral("pulseaudio"));
    server.setArguments({
        QStringLiteral("--daemonize=no"),
        QStringLiteral("-n"),
        QStringLiteral("--exit-idle-time=-1"),
        QStringLiteral("--use-pid-file=no"),
        QStringLiteral("--disable-shm=yes"),
        QStringLiteral("--log-target=file:") + folder + QStringLiteral("/log"),
        QStringLiteral("-L"),
        QStringLiteral("module-null-sink sink_name=poterin_null rate=48000"),
        QStringLiteral("-L"),
        QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket,
    });
    qint64 pid = 0;
    if (!server.startDetached(&pid)) {
        m_log = "pulseaudio did not start";
        return;
    }
    // Stored only once the process runs: the destructor takes -1 as nothing to stop, and kill()
    // with -1 would signal far more than one process.
    m_pid = pid;
    // Must come before the polling below, since pactl inherits this environment and has to ask
    // this server.
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + socket).toUtf8());
    for (int i = 0; i < 100 && !m_ready; ++i) {
        QThread::msleep(50);
        QProcess ask;
        ask.setStandardOutputFile(QProcess::nullDevice());
        ask.setStandardErrorFile(QProcess::nullDevice());
        ask.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        m_ready = ask.waitForFinished(5000) && ask.exitStatus() == QProcess::NormalExit &&
                  ask.exitCode() == 0;
    }
    if (!m_ready) {
        QFile log(folder + QStringLiteral("/log"));
        if (log.open(QIODevice::ReadOnly)) m_log = log.readAll().toStdString();
    }
}

SoundServer::~SoundServer() {
    if (m_pid > 0) {
        ::kill(static_cast<pid_t>(m_pid), SIGTERM);
        // Signal 0 delivers nothing and only tells whether the process still exists. The wait
        // lasts at most 50 × 20 ms = 1 s, and m_folder is removed only after this body, so the
        // server can end while its folder is still there.
        for (int i = 0; i < 50 && ::kill(static_cast<pid_t>(m_pid), 0) == 0; ++i) {
            QThread::msleep(20);
        }
        ::kill(static_cast<pid_t>(m_pid), SIGKILL);
    }
}

MonitorRecorder::MonitorRecorder() {
    int ends[2];
    if (::pipe(ends) != 0) return;
    const pid_t pid = ::fork();
    // The child becomes parecord with the pipe as its standard output. If that fails it exits with
    // 127, the pipe ends without a sample and hearing() stays false.
    if (pid == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[0]);
        ::close(ends[1]);
        // Small pieces, so that each arrives soon after it was played and its stamp is close.
        ::execlp("parecord", "parecord", "--device=poterin_null.monitor", "--raw", "--format=s16le",
                 "--rate=48000", "--channels=1", "--latency-msec=5", "--process-time-msec=2",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    if (pid < 0) {
        ::close(ends[0]);
        return;
    }
    m_pid = pid;
    m_pipe = ::fdopen(ends[0], "r");
    m_thread = std::thread([this] { listen(); });
}

MonitorRecorder::~MonitorRecorder() {
    if (m_pid <= 0) return;
    ::kill(static_cast<pid_t>(m_pid), SIGTERM);
    // The parent closed its own writing end, so parecord's exit ends the stream and listen()
    // returns. The join comes before fclose because the thread reads m_pipe until then.
    m_thread.join();
    ::waitpid(static_cast<pid_t>(m_pid), nullptr, 0);
    if (m_pipe != nullptr) std::fclose(m_pipe);
}

void MonitorRecorder::listen() {
    std::int16_t piece[240];  // 5 ms
    for (;;) {
        const std::size_t count = std::fread(piece, sizeof piece[0], std::size(piece), m_pipe);
        if (count == 0) return;
        // Stamped before the lock is taken, so waiting for a query does not make the piece look
        // later; the blocking read above holds no lock either.
        const Clock::time_point arrived = Clock::now();
        std::lock_guard lock(m_mutex);
        // Pieces can arrive late, in a bunch, but never before they were played: the earliest
        // start that every arrival allows is the closest one.
        const auto played =
            std::chrono::microseconds((m_samples.size() + count) * 1'000'000 / kRate);
        // With 240 samples in after 7 ms the start is put at 7 - 5 = 2 ms; with 480 in after 11 ms
        // it moves back to 11 - 10 = 1 ms.
        if (!m_started || arrived - played < m_start) m_start = arrived - played;
        m_started = true;
        m_samples.insert(m_samples.end(), piece, piece + count);
    }
}

namespace {
// 10 ms after the start gives 10,000 × 48,000 / 1,000,000 = 480. A moment before the start gives a
// negative index, hence the signed type and the clamping in the callers.
std::ptrdiff_t sampleAt(Clock::time_point start, Clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::microseconds>(at - start).count() *
           MonitorRecorder::kRate / 1'000'000;
}
}  // namespace

int MonitorRecorder::peakBetween(Clock::time_point from, Clock::time_point to) const {
    std::lock_guard lock(m_mutex);
    if (!m_started) return 0;
    const auto size = static_cast<std::ptrdiff_t>(m_samples.size());
    const std::ptrdiff_t first = std::clamp<std::ptrdiff_t>(sampleAt(m_start, from), 0, size);
    const std::ptrdiff_t last = std::clamp<std::ptrdiff_t>(sampleAt(m_start, to), 0, size);
    int peak = 0;
    // Widened to int first, so that -32768 gives 32768, which 16 bits cannot hold.
    for (std::ptrdiff_t i = first; i < last; ++i)
        peak = std::max(peak, std::abs(int(m_samples[i])));
    return peak;
}

std::optional<Clock::time_point> MonitorRecorder::firstAbove(int level, Clock::time_point from,
                                                             Clock::time_point until) const {
    std::lock_guard lock(m_mutex);
    if (!m_started) return std::nullopt;
    const auto size = static_cast<std::ptrdiff_t>(m_samples.size());
    const std::ptrdiff_t first = std::clamp<std::ptrdiff_t>(sampleAt(m_start, from), 0, size);
    const std::ptrdiff_t last = std::clamp<std::ptrdiff_t>(sampleAt(m_start, until), 0, size);
    for (std::ptrdiff_t i = first; i < last; ++i) {
        if (std::abs(int(m_samples[i])) > level) {
            // The inverse of sampleAt: index 480 is 10 ms after the start. The same sample may get
            // an earlier moment in a later call, once listen() has moved m_start back.
            return m_start + std::chrono::microseconds(i * 1'000'000 / kRate);
        }
    }
    return std::nullopt;
}

}  // namespace window::testing
