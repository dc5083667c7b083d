/*
 * Reads the command line and runs the demo or a conversion within one session. Written files go to
 * standard output and problems to standard error; the exit status tells success, failure and wrong
 * usage apart.
 */
#include "glue/Application.h"
#include "program/Demo.h"
#include "program/Documents.h"
#include "program/Heap.h"
#include "runtime/ScopeExit.h"
#include "runtime/SessionLocal.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr int kWrongUsage = 2;

constexpr std::string_view kUsage = R"(usage: drafting-host demo DIR
       drafting-host convert DRAWING OUTPUT

demo     draws a sample bracket, saves the drawing in DIR, made if need be, and exports it there in every format
convert  saves a drawing in the format of OUTPUT's extension: svg, ps, cgm, gl2, pdf, jpg, tif or catalog
)";

/// Runs `work` in a session of its own, and prints the files that it wrote or the reason why it failed.
template <class Work>
int Run(Work work)
{
    // Comes first, so that the session's own allocations already profit from it.
    host::PrepareHeap();
    // Declared outside the try block, so the session ends only after the work's documents are
    // released and any failure has been printed.
    const vqt::ScopeExit session(vqt::EndSession);
    try {
        if (!host::StartApplication()) host::CheckSession();
        // Paths are printed once all the work is done, so a failure lists none.
        for (const std::filesystem::path& file : work()) std::cout << file.string() << '\n';
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::string line = failure.what();
        // Keeps the report to one line even when the message has several.
        std::ranges::replace(line, '\n', ' ');
        std::cerr << "drafting-host: " << line << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "--help") {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    if (arguments.size() == 2 && arguments[0] == "demo") return Run([&] { return host::RunDemo(arguments[1]); });
    if (arguments.size() == 3 && arguments[0] == "convert") {
        // The opened document is held by a temporary that lives until Export returns.
        return Run([&] { return host::Export(*host::OpenDrawing(arguments[1]), arguments[2]); });
    }
    std::cerr << kUsage;
    return kWrongUsage;
}
