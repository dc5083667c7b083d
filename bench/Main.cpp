/*
 * Runs either of two jobs chosen by the first argument: writing one sample drawing to a given
 * file, or running the registered benchmarks. The heap is prepared before either starts, and an
 * exception from either becomes a message and a failing exit code.
 */
#include "Samples.h"
#include "Targets.h"
#include "program/Heap.h"

#include <iostream>

namespace {

constexpr int kWrongUsage = 2;

int WriteDrawing(const std::vector<char*>& arguments)
{
    // Four arguments are program, flag, EDGES and FILE. Text that is not a number converts to 0,
    // so it ends in the usage message too.
    const int edges = arguments.size() == 4 ? std::atoi(arguments[2]) : 0;
    if (edges <= 0) {
        std::cerr << "usage: drafting-bench --write-drawing EDGES FILE\n";
        return kWrongUsage;
    }
    bench::WriteDrawing(edges, arguments[3]);
    return EXIT_SUCCESS;
}

int RunBenchmarks(std::vector<char*> arguments)
{
    // Repetitions in mixed order keep a busy spell of the machine from falling on one side of a ratio.
    std::string repetitions = "--benchmark_repetitions=5";
    std::string mixed = "--benchmark_enable_random_interleaving=true";
    // Placed ahead of the caller's own flags, so a repetition count given on the command line is
    // parsed later and wins.
    arguments.insert(arguments.begin() + 1, {repetitions.data(), mixed.data()});

    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return kWrongUsage;
    bench::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<char*> arguments(argv, argv + argc);
    host::PrepareHeap();
    try {
        const bool writes = argc > 1 && std::string_view(argv[1]) == "--write-drawing";
        return writes ? WriteDrawing(arguments) : RunBenchmarks(arguments);
    } catch (const std::exception& failure) {
        std::cerr << "drafting-bench: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
