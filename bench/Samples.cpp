/*
 * Makes the input for the benchmarks: repeatable random segments, and drawings built from them on
 * disk. A sample drawing is generated on the first request for its edge and view counts, inside a
 * session of its own, and later requests get the same file. The files live in a temporary folder
 * that is removed at normal exit.
 */
#include "Samples.h"

#include "drafting/Drawing.h"
#include "drafting/Generation.h"
#include "drafting/Standards.h"
#include "glue/Application.h"
#include "mechanical/Part.h"
#include "model/Session.h"
#include "program/Documents.h"
#include "runtime/ScopeExit.h"
#include "runtime/SessionLocal.h"

#include <random>

namespace bench {
namespace {

constexpr double kShortestEdge = 0.1;
constexpr double kLongestEdge = 5;

std::filesystem::path MakeScratchFolder()
{
    // mkdtemp overwrites the six X characters in place, so pattern holds the real folder name
    // afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "drafting-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category());
    return pattern;
}

} // namespace

std::vector<vqt::Segment2D> RandomSegments(int count)
{
    // The default seed is fixed, so equal counts give equal segments in every run.
    std::mt19937 generator;
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(generator); };
    std::vector<vqt::Segment2D> segments(count);
    for (auto& [start, end] : segments) {
        // Starts keep kLongestEdge away from the paper's border, so no end leaves it: from x = 5,
        // an edge of length 5 pointing left stops at 0.
        start = {between(kLongestEdge, kPaper.x - kLongestEdge), between(kLongestEdge, kPaper.y - kLongestEdge)};
        const VQTMathVector2D direction = VQTMathVector2D::AtAngle(between(0, 2 * VQTPI));
        end = start + direction * between(kShortestEdge, kLongestEdge);
    }
    return segments;
}

void WriteDrawing(int edges, const std::filesystem::path& file, int views)
{
    // Declared before the document handles, so it ends the session after they are released, also
    // when a step throws.
    const vqt::ScopeExit session(vqt::EndSession);
    if (!host::StartApplication()) host::CheckSession();

    const VQTMathPlane plane = vqt::StandardViewPlane(DrwViewType::Front);
    const VQTIPrtPart_var part = vqt::NewPart(file.stem());
    for (const auto& [start, end] : RandomSegments(edges))
        part->GetMainBody()->AddEdge(vqt::Segment3D{plane.EvalPoint(start), plane.EvalPoint(end)});
    host::Save(*vqt::DocumentOf(part), std::filesystem::path(file).replace_extension("VQTPart"));

    const VQTDocument_var document = VQTSession::GetPtrSession()->New("VQTDrawing", file.filename());
    const VQTISheet_var sheet = vqt::DrawingOf(document)->GetCurrentSheet();
    VQTDftStandardToolbox::ApplyStyle(sheet, "Sheet", "A3 ISO");
    for (int count = 0; count < views; ++count)
        VQTIDftGenManager_var(vqt::AddGeneratedView(sheet, part, DrwViewType::Front, plane, {}))->Update();
    host::Save(*document, file);
}

std::filesystem::path ScratchFile(const std::string& name)
{
    static const std::filesystem::path folder = MakeScratchFolder();
    // Statics are destroyed in reverse order, so the removal runs while folder still exists.
    static const vqt::ScopeExit removal([] { std::filesystem::remove_all(folder); });
    return folder / name;
}

std::filesystem::path SampleDrawing(int edges, int views)
{
    // Both counts are in the name because it decides reuse: 100 edges and 2 views give
    // 100x2.VQTDrawing.
    std::filesystem::path file = ScratchFile(std::to_string(edges) + "x" + std::to_string(views) + ".VQTDrawing");
    if (!std::filesystem::exists(file)) WriteDrawing(edges, file, views);
    return file;
}

} // namespace bench
