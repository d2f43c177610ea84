#pragma once
// Time and medians for the benchmark programs. CLOCK_MONOTONIC is the clock
// the start-up runner also reads before it starts a child, so a child's
// reading at its first paint gives the start-up time.
#include <algorithm>
#include <cstdint>
#include <ctime>
#include <vector>

inline std::int64_t MonotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
