/*
 * Measures work by the thread's processor time. `BestTime` takes the smallest of five samples, and
 * a sample covers twenty calls, so its result is the time for twenty calls, not one.
 */
#include "support/Timing.h"

#include <algorithm>
#include <ctime>
#include <limits>

double ThreadSeconds()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

double BestTime(const std::function<void()>& work)
{
    constexpr int kSamples = 5;
    constexpr int kCalls = 20;
    double best = std::numeric_limits<double>::infinity();
    for (int sample = 0; sample < kSamples; ++sample) {
        const double start = ThreadSeconds();
        for (int call = 0; call < kCalls; ++call) work();
        best = std::min(best, ThreadSeconds() - start);
    }
    return best;
}
