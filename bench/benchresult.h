#pragma once
// One figure for the summary of bench/perf.sh: a line
//   RESULT|<name>|<value>|<baseline>|<unit>|<goal ratio>
// which the script turns into a table row with the ratio.
#include <cstdio>

inline void PrintResult(const char *name, double value, double baseline, const char *unit, double goal)
{
    std::printf("RESULT|%s|%.3f|%.3f|%s|%.2f\n", name, value, baseline, unit, goal);
    std::fflush(stdout);
}
