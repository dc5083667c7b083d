#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// The numbers of edges at which growth is compared.
inline constexpr int kFew = 10'000;
inline constexpr int kMany = 100'000;
// The numbers of 2D component instances made.
inline constexpr int kFewInstances = 1'000;
inline constexpr int kManyInstances = 10'000;

/// The counter for the most memory that a process has held, in mebibytes.
inline constexpr const char* kPeak = "MiB";

/// Follows the usual report with the ratios that we hold ourselves to. They compare the best repetitions of one run,
/// and so depend little on the machine and its load.
class TargetReporter final : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    /// The lowest figures: seconds by "Name" or "Name/edges", counters by "Name/edges counter".
    std::map<std::string, double> best_;
};

} // namespace bench
