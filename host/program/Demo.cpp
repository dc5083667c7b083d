#include "program/Demo.h"

#include "drafting/Generation.h"
#include "drafting/Standards.h"
#include "model/Session.h"
#include "program/Bracket.h"
#include "program/Documents.h"

namespace host {
namespace {

VQTDocument_var DrawBracket(const VQTIPrtPart_var& bracket)
{
    const VQTDocument_var document = VQTSession::GetPtrSession()->New("VQTDrawing", "bracket.VQTDrawing");
    const VQTISheet_var sheet = vqt::DrawingOf(document)->GetCurrentSheet();
    VQTDftStandardToolbox::ApplyStyle(sheet, "Sheet", "A3 ISO");
    for (const auto& [type, position] : {std::pair{DrwViewType::Front, VQTMathPoint2D{70, 180}},
                                         {DrwViewType::Top, {70, 70}},
                                         {DrwViewType::Left, {290, 180}}}) {
        VQTIDftGenManager_var(vqt::AddGeneratedView(sheet, bracket, type, vqt::StandardViewPlane(type), position))
            ->Update();
    }
    return document;
}

} // namespace

std::vector<std::filesystem::path> RunDemo(const std::filesystem::path& folder)
{
    const std::filesystem::path partFile = folder / "bracket.VQTPart";
    const std::filesystem::path drawingFile = folder / "bracket.VQTDrawing";

    const VQTIPrtPart_var bracket = NewBracket();
    Save(*vqt::DocumentOf(bracket), partFile);
    const VQTDocument_var drawn = DrawBracket(bracket);
    Save(*drawn, drawingFile);
    VQTSession::GetPtrSession()->Remove(*drawn);

    const VQTDocument_var reopened = OpenDrawing(drawingFile);
    std::vector files{partFile, drawingFile};
    for (const char* extension : {"svg", "ps", "cgm", "gl2", "pdf", "jpg", "tif", "catalog"}) {
        const auto written = Export(*reopened, std::filesystem::path(drawingFile).replace_extension(extension));
        files.insert(files.end(), written.begin(), written.end());
    }
    return files;
}

} // namespace host
