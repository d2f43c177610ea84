// Starts two programs in turn, RUNS times each (after one unmeasured start of
// each, so that both find the files in the cache), and compares them:
//   startup_runner [--info] [--name LABEL] [--pause MS] [--goal RATIO] [--rss-goal RATIO]
//                  RUNS PROGRAM [ARG...] --- BASELINE [ARG...]
// (--info: the medians only, no summary lines; --name LABEL: the summary
// figures called "LABEL start-up to first paint" and "LABEL peak memory";
// --goal: the start-up ratio asked for, 1.3 by default; --rss-goal: the
// memory ratio asked for, whose summary line is left out without it.)
// Between two starts the runner waits MS milliseconds (300 by default): the
// X server and the system settle after a program ends (the server frees its
// resources, the kernel its pages), and a start the moment the previous one
// exits would be slowed by that work, or sped by what is still warm.
// Each program prints "firstpaint_ns N" (CLOCK_MONOTONIC) at its first paint;
// its start-up is that minus the clock read just before posix_spawn. Its
// peak memory is the ru_maxrss that wait4 reports.
#include "benchclock.h"
#include "benchresult.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {
struct RunResult {
    bool ok = false;
    double startupMs = 0;
    double maxRssKiB = 0;
};

RunResult RunOnce(const std::vector<char *> &argv)
{
    RunResult r;
    int out[2];
    if (pipe(out) != 0)
        return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = 0;
    const std::int64_t start = MonotonicNs();
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(rc));
        close(out[0]);
        return r;
    }
    std::string text;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n > 0)
            text.append(buf, size_t(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const size_t at = text.find("firstpaint_ns ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "%s: no first paint (status %d): %s\n", argv[0], status, text.c_str());
        return r;
    }
    const long long painted = std::strtoll(text.c_str() + at + 14, nullptr, 10);
    r.ok = true;
    r.startupMs = double(painted - start) / 1e6;
    r.maxRssKiB = double(usage.ru_maxrss);
    return r;
}
}

int main(int argc, char **argv)
{
    bool info = false;
    const char *name = nullptr;
    int pauseMs = 300;
    double goal = 1.3;
    double rssGoal = 0;
    int first = 1;
    for (; first + 1 < argc; ++first) {
        if (std::strcmp(argv[first], "--info") == 0)
            info = true;
        else if (std::strcmp(argv[first], "--name") == 0)
            name = argv[++first];
        else if (std::strcmp(argv[first], "--pause") == 0)
            pauseMs = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--goal") == 0)
            goal = std::atof(argv[++first]);
        else if (std::strcmp(argv[first], "--rss-goal") == 0)
            rssGoal = std::atof(argv[++first]);
        else
            break;
    }
    if (argc < first + 4 || pauseMs < 0) {
        std::fprintf(stderr,
                     "usage: %s [--info] [--name LABEL] [--pause MS] [--goal RATIO] [--rss-goal RATIO] RUNS "
                     "PROGRAM [ARG...] --- BASELINE [ARG...]\n",
                     argv[0]);
        return 2;
    }
    const auto settle = [pauseMs] { usleep(useconds_t(pauseMs) * 1000); };
    const int runs = std::atoi(argv[first]);
    std::vector<char *> program, baseline;
    std::vector<char *> *into = &program;
    for (int i = first + 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "---") == 0)
            into = &baseline;
        else
            into->push_back(argv[i]);
    }
    if (runs < 1 || program.empty() || baseline.empty()) {
        std::fprintf(stderr, "%s: need RUNS >= 1 and two programs\n", argv[0]);
        return 2;
    }
    program.push_back(nullptr);
    baseline.push_back(nullptr);

    if (!RunOnce(program).ok)
        return 1;
    settle();
    if (!RunOnce(baseline).ok)
        return 1;
    std::vector<double> tP, tB, mP, mB;
    for (int i = 0; i < runs; ++i) {
        // Alternating, so that a slow phase of the machine hits both alike.
        settle();
        const RunResult p = RunOnce(program);
        settle();
        const RunResult b = RunOnce(baseline);
        if (!p.ok || !b.ok)
            return 1;
        tP.push_back(p.startupMs);
        tB.push_back(b.startupMs);
        mP.push_back(p.maxRssKiB);
        mB.push_back(b.maxRssKiB);
        if (!info)
            std::printf("run %2d: %-8.2f ms %8.0f KiB | baseline %-8.2f ms %8.0f KiB\n", i + 1, p.startupMs,
                    p.maxRssKiB, b.startupMs, b.maxRssKiB);
    }
    std::printf("%s: start-up to first paint, median of %d: %.2f ms (%s: %.2f ms, %.2fx)\n", program[0], runs,
                Median(tP), baseline[0], Median(tB), Median(tP) / Median(tB));
    std::printf("%s: peak RSS, median of %d: %.0f KiB (%s: %.0f KiB, %.2fx)\n", program[0], runs, Median(mP),
                baseline[0], Median(mB), Median(mP) / Median(mB));
    if (info)
        return 0;
    const std::string label = name ? std::string(name) + " " : std::string();
    PrintResult((label + "start-up to first paint").c_str(), Median(tP), Median(tB), "ms", goal);
    if (rssGoal > 0)
        PrintResult((label + "peak memory (RSS)").c_str(), Median(mP) / 1024, Median(mB) / 1024, "MiB", rssGoal);
    return 0;
}
