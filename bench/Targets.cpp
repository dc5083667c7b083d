#include "Targets.h"

#include <iomanip>

namespace bench {
namespace {

struct Target {
    std::string figure;
    /// What the figure is divided by, if anything.
    std::string reference;
    double limit;
};

std::vector<Target> Targets()
{
    const std::string few = '/' + std::to_string(kFew);
    const std::string many = '/' + std::to_string(kMany);
    std::vector<Target> targets{
        {"Export" + many, "Floor" + many, 1.5},
        {"Convert" + many, "Floor" + many, 2},
        {"Convert" + many + ' ' + kPeak, "", 200},
        {"Startup", "Floor" + many, 1.0 / 40},
        {"InterfaceQuery", "CrossCast", 2},
        // No growth, with room for noise.
        {"Redisplay" + many, "Redisplay" + few, 1.3},
        // A view that no window has shown is measured at about the cost of reading its edges, in one view or many.
        {"ViewBounds" + many, "Floor" + many, 0.035},
        {"SheetBounds" + many, "ViewBounds" + many, 2},
        // Ten times the followers.
        {"MoveAlignedChain/1000", "MoveAlignedChain/100", 13},
        // No followers, on a sheet ten times larger: no growth, with room for noise.
        {"MoveLoneView/1000", "MoveLoneView/100", 2},
        {"SheetStatus" + many, "SheetStatus" + few, 2},
        // What changes in a component costs what it changed, however large the component.
        {"EraseAndDraw" + many, "EraseAndDraw" + few, 13},
        {"RenameAndDraw" + many, "RenameAndDraw" + few, 13},
        {"ChangeBesideAndDraw" + many, "ChangeBesideAndDraw" + few, 13},
        {"DeleteInstanceAndDraw" + many, "DeleteInstanceAndDraw" + few, 13},
        {"FillNewComponents/100", "FillNewComponents/10", 13},
        {"UpdateUpToDate" + many, "UpdateUpToDate" + few, 2},
        // Ten times the elements removed at once.
        {"DeleteViews/20000", "DeleteViews/2000", 13},
        {"CutViews/20000", "CutViews/2000", 13},
        {"DeleteSheets/10000", "DeleteSheets/1000", 13},
        {"DeleteComponents/1000", "DeleteComponents/100", 13},
        // What a view taken from another adds for its definition: no more than the status itself.
        {"ViewStatus/1", "ViewStatus/0", 2},
        // A sheet a hundred times beyond what may be painted draws what may be painted, in about the same time.
        {"PaintSheet/100", "PaintSheet/1", 2},
    };
    for (const char* work : {"Open", "BuildReps", "Update", "Export", "ContextualMenu", "Delete"})
        targets.push_back({work + many, work + few, 13});
    // Ten times the items, and so about ten times the time.
    for (const char* work : {"NameViews", "NameSheets", "NameTexts", "PlaceNewViews", "BuildChainByScript", "ReadViews",
                             "ReadSheets", "ReadTexts", "ReadDimensions", "ReadComponents"}) {
        targets.push_back({work + std::string("/3000"), work + std::string("/300"), 13});
    }
    targets.push_back({"FindViewsByName/10000", "FindViewsByName/1000", 13});
    targets.push_back({"FlipProjection/1000", "FlipProjection/100", 13});
    for (const char* work :
         {"MakeInstances", "FillComponent", "DrawInComponent", "MoveIntoComponent", "MoveEachInItsOwnStep"}) {
        targets.push_back(
            {work + ('/' + std::to_string(kManyInstances)), work + ('/' + std::to_string(kFewInstances)), 13});
    }
    return targets;
}

} // namespace

void TargetReporter::ReportRuns(const std::vector<Run>& runs)
{
    const auto note = [this](const std::string& name, double value) {
        double& best = best_.try_emplace(name, value).first->second;
        best = std::min(best, value);
    };
    for (const Run& run : runs) {
        if (run.error_occurred || run.repetitions == 1 || run.aggregate_name == "median")
            ConsoleReporter::ReportRuns({run});
        if (run.error_occurred || run.run_type == Run::RT_Aggregate) continue;

        const benchmark::BenchmarkName& parts = run.run_name;
        const std::string name = parts.function_name + (parts.args.empty() ? "" : '/' + parts.args);
        const double seconds = parts.time_type == "manual_time" ? run.real_accumulated_time : run.cpu_accumulated_time;
        note(name, seconds / static_cast<double>(run.iterations));
        for (const auto& [counter, value] : run.counters) note(name + ' ' + counter, value);
    }
}

void TargetReporter::Finalize()
{
    constexpr int kNameWidth = 60;
    constexpr int kFigureWidth = 8;
    std::ostream& out = GetOutputStream() << '\n' << std::left << std::setprecision(3);
    best_[""] = 1;
    for (const auto& [figure, reference, limit] : Targets()) {
        if (!best_.contains(figure) || !best_.contains(reference)) continue;
        const double ratio = best_[figure] / best_[reference];
        out << std::setw(kNameWidth) << (reference.empty() ? figure : figure + " : " + reference)
            << std::setw(kFigureWidth) << ratio << " at most " << limit << (ratio > limit ? "  MISSED\n" : "\n");
    }
}

} // namespace bench
