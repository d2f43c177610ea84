#pragma once
// One figure for the summary of bench/perf.sh: a line
//   RESULT|<name>|<value>|<baseline>|<unit>|<goal ratio>|<low or high>
// which the script turns into a table row with the ratio. The goal is met
// by a ratio at most the goal ("low": times, memory) or at least it
// ("high": speeds, whose baseline is the speed asked for).
#include <cstdio>

inline void PrintResult(const char *name, double value, double baseline, const char *unit, double goal,
                        bool higherIsBetter = false)
{
    std::printf("RESULT|%s|%.3f|%.3f|%s|%.2f|%s\n", name, value, baseline, unit, goal,
                higherIsBetter ? "high" : "low");
    std::fflush(stdout);
}
