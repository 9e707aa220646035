// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-process driver: starts two first-frame probes in turn, A B A B …, and prints the
// medians of the time to the first frame, of the time to exit, of the peak resident memory and of
// the minor page faults to the first frame and to exit, with A against B.
// Usage: start_up RUNS PROBE_A PROBE_B
//
// Taking turns, and the ratio taken pair by pair, keeps the comparison fair when the speed of a
// shared machine drifts during the runs. It prints one tab-separated line per figure:
//   figure  A  B  A/B or A-B
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double firstFrameMs = 0;
    double exitMs = 0;
    double peakMiB = 0;
    double frameFaults = 0;
    double exitFaults = 0;
};

long long nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

Run runOnce(const char* probe) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* argv[] = {const_cast<char*>(probe), nullptr};

    const long long start = nowNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }

    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(out[0]);

    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const long long end = nowNs();

    Run run;
    // The probe prints the moment of its first frame and its minor page faults until then.
    char* afterMoment = nullptr;
    const long long firstFrame = std::strtoll(text.c_str(), &afterMoment, 10);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && firstFrame > start;
    run.firstFrameMs = (firstFrame - start) / 1e6;
    run.exitMs = (end - start) / 1e6;
    run.peakMiB = usage.ru_maxrss / 1024.0;  // ru_maxrss is in KiB on Linux
    // Each first touch of a page of the program, of a library or of fresh memory: on a slower
    // machine these cost in proportion, where time alone shifts with the machine and its load.
    // The probe counts its own up to the first frame; wait4 gives them up to the exit.
    run.frameFaults = std::strtod(afterMoment, nullptr);
    run.exitFaults = static_cast<double>(usage.ru_minflt);
    return run;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROBE_A PROBE_B\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const char* probeA = argv[2];
    const char* probeB = argv[3];

    // One pair first, not counted: it warms the disk cache and the font cache.
    runOnce(probeA);
    runOnce(probeB);

    std::vector<double> frameA, frameB, frameRatio, exitA, exitB, exitRatio, peakA, peakB, peakDiff;
    std::vector<double> frameFaultsA, frameFaultsB, frameFaultsDiff, exitFaultsA, exitFaultsB,
        exitFaultsDiff;
    int failed = 0;
    for (int i = 0; i < runs; ++i) {
        const Run a = runOnce(probeA);
        const Run b = runOnce(probeB);
        if (!a.ok || !b.ok) {
            ++failed;
            continue;
        }
        frameA.push_back(a.firstFrameMs);
        frameB.push_back(b.firstFrameMs);
        frameRatio.push_back(a.firstFrameMs / b.firstFrameMs);
        exitA.push_back(a.exitMs);
        exitB.push_back(b.exitMs);
        exitRatio.push_back(a.exitMs / b.exitMs);
        peakA.push_back(a.peakMiB);
        peakB.push_back(b.peakMiB);
        peakDiff.push_back(a.peakMiB - b.peakMiB);
        frameFaultsA.push_back(a.frameFaults);
        frameFaultsB.push_back(b.frameFaults);
        frameFaultsDiff.push_back(a.frameFaults - b.frameFaults);
        exitFaultsA.push_back(a.exitFaults);
        exitFaultsB.push_back(b.exitFaults);
        exitFaultsDiff.push_back(a.exitFaults - b.exitFaults);
    }
    if (frameA.empty()) {
        std::fprintf(stderr, "start_up: no run of the probes reached its first frame\n");
        return 1;
    }

    std::printf("pairs\t%zu\t%zu\t%d failed\n", frameA.size(), frameB.size(), failed);
    std::printf("first frame ms\t%.1f\t%.1f\t%.3f\n", median(frameA), median(frameB),
                median(frameRatio));
    std::printf("exit ms\t%.1f\t%.1f\t%.3f\n", median(exitA), median(exitB), median(exitRatio));
    std::printf("peak MiB\t%.1f\t%.1f\t%.1f\n", median(peakA), median(peakB), median(peakDiff));
    std::printf("first frame faults\t%.0f\t%.0f\t%.0f\n", median(frameFaultsA),
                median(frameFaultsB), median(frameFaultsDiff));
    std::printf("exit faults\t%.0f\t%.0f\t%.0f\n", median(exitFaultsA), median(exitFaultsB),
                median(exitFaultsDiff));
    return 0;
}
