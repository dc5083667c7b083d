// Measures what needs a small, fresh process, and prints its seconds of processor time and its peak in mebibytes.
//
//     bench-probe                    loads the module, and has it create its headers and its workbench
//     bench-probe PROGRAM ARGS...    runs a program, whose peak would otherwise start at that of the benchmarks

#include "runtime/Library.h"

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

rusage UsageOf(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage;
}

double SecondsOf(const rusage& usage)
{
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool OpenWorkshop()
{
    auto* const open = VQTGetFunctionAddress<bool()>("bench-workshop", "OpenWorkshop");
    return open && open();
}

bool RunSilently(char** command)
{
    if (fork() == 0) {
        if (std::freopen("/dev/null", "w", stdout)) execv(command[0], command);
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    return wait(&status) > 0 && status == 0;
}

} // namespace

int main(int argc, char** argv)
{
    const int who = argc > 1 ? RUSAGE_CHILDREN : RUSAGE_SELF;
    const rusage before = UsageOf(who);
    if (!(argc > 1 ? RunSilently(argv + 1) : OpenWorkshop())) return EXIT_FAILURE;
    const rusage after = UsageOf(who);
    std::printf("%f %f\n", SecondsOf(after) - SecondsOf(before), static_cast<double>(after.ru_maxrss) / 1024);
    return EXIT_SUCCESS;
}
