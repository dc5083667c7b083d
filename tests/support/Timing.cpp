#include "support/Timing.h"

#include <algorithm>
#include <chrono>
#include <limits>

double BestTime(const std::function<void()>& work)
{
    constexpr int kSamples = 5;
    constexpr int kCalls = 20;
    double best = std::numeric_limits<double>::infinity();
    for (int sample = 0; sample < kSamples; ++sample) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < kCalls; ++call) work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}
