// SPDX-License-Identifier: GPL-3.0-or-later
// A sound server of the test's own and an ear on it: PulseAudio with one null sink, started in a
// runtime folder of its own and stopped again, and parecord listening to the sink's monitor, each
// sample stamped with the moment it was played. The window's sound module finds the server through
// PULSE_SERVER, which the server sets for this process.
#pragma once

#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace window::testing {

using Clock = std::chrono::steady_clock;

class SoundServer {
public:
    SoundServer();  // starts it; ready() says whether it came up
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    bool ready() const { return m_ready; }
    const std::string& log() const { return m_log; }

private:
    QTemporaryDir m_folder;
    long m_pid = -1;
    bool m_ready = false;
    std::string m_log;
};

class MonitorRecorder {
public:
    static constexpr int kRate = 48000;

    MonitorRecorder();  // starts listening at once
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    bool listening() const { return m_pipe != nullptr; }
    // The server has begun to pass the monitor's samples: what is played from now on is heard.
    bool hearing() const {
        std::lock_guard lock(m_mutex);
        return m_started;
    }
    // The loudest sample heard between the two moments, 0 … 32768; 0 for moments not yet heard.
    int peakBetween(Clock::time_point from, Clock::time_point to) const;
    // The first moment from `from` on whose sample passes `level`, or nothing before `until`.
    std::optional<Clock::time_point> firstAbove(int level, Clock::time_point from,
                                                Clock::time_point until) const;

private:
    void listen();

    FILE* m_pipe = nullptr;
    long m_pid = -1;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    // The samples as heard, and when the first of them was played.
    std::vector<std::int16_t> m_samples;
    Clock::time_point m_start;
    bool m_started = false;
};

}  // namespace window::testing
