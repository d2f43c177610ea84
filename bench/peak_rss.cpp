// The peak memory of a command per byte of a file it works on:
//   peak_rss LABEL GOAL FILE --- PROGRAM [ARG...]
// Runs PROGRAM three times (its output to /dev/null) and takes the median
// ru_maxrss from wait4. This program is small on purpose: a child started
// from it counts the memory of its parent up to the exec, so a large parent
// would inflate the figure.
#include "benchclock.h"
#include "benchresult.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

int main(int argc, char **argv)
{
    if (argc < 6 || std::strcmp(argv[4], "---") != 0) {
        std::fprintf(stderr, "usage: %s LABEL GOAL FILE --- PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    struct stat st{};
    if (stat(argv[3], &st) != 0 || st.st_size == 0) {
        std::fprintf(stderr, "%s: cannot read the size of %s\n", argv[0], argv[3]);
        return 1;
    }
    std::vector<char *> command(argv + 5, argv + argc);
    command.push_back(nullptr);
    std::vector<double> peaks;
    for (int i = 0; i < 3; ++i) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, command[0], &actions, nullptr, command.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            std::fprintf(stderr, "cannot start %s: %s\n", command[0], std::strerror(rc));
            return 1;
        }
        int status = 0;
        rusage usage{};
        while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "%s failed (status %d)\n", command[0], status);
            return 1;
        }
        peaks.push_back(double(usage.ru_maxrss) * 1024);
    }
    const double perByte = Median(peaks) / double(st.st_size);
    std::printf("%s: peak RSS %.1f MiB for %.1f MiB of text, %.2f bytes per byte\n", command[0],
                Median(peaks) / 1048576, double(st.st_size) / 1048576, perByte);
    PrintResult(argv[1], perByte, 1, "B", std::atof(argv[2]));
    return 0;
}
