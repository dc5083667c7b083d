/*
 * Plays a user's session from end to end: the bracket is made and saved, a drawing of it is
 * created through the dialogs, detailed, scaled and updated, and the saved file is then reopened
 * for the exports. Steps act on the session's current state, such as the selection or the open
 * dialog, so their order matters.
 */
#include "program/Demo.h"

#include "VQTDrwCreateDrwCmd.h"
#include "dialog/Controls.h"
#include "drafting/PropertyControls.h"
#include "drafting/View.h"
#include "frame/CommandSelector.h"
#include "model/Session.h"
#include "program/Bracket.h"
#include "program/Detailing.h"
#include "program/Documents.h"
#include "program/User.h"

namespace host {
namespace {

/// A new drawing with the front, top and left views of `part`.
VQTDocument_var CreateDrawingOf(const VQTIPrtPart_var& part)
{
    vqt::StartCommand(new VQTDrwCreateDrwCmd(part, nullptr, false));
    user::Find<VQTDlgPushButton>("radioFUR").Press();
    user::Confirm("createDrawing");
    const auto& documents = VQTSession::GetPtrSession()->ListDocuments();
    // The list counts from 1, so the index Size() gives the last document, the one that the
    // command has just added.
    return documents[documents.Size()];
}

void SetScaleOnPropertyPage(const VQTIView_var& view, const VQTUnicodeString& scale)
{
    user::Select(view);
    user::Start("OpenProperty");
    user::Find<VQTDfuDlgFractionalEditors>("scaleEditors").Type(scale);
    user::Confirm("Properties");
}

VQTDocument_var DrawBracket(const VQTIPrtPart_var& bracket)
{
    const VQTDocument_var document = CreateDrawingOf(bracket);
    const VQTISheet_var sheet = vqt::DrawingOf(document)->GetCurrentSheet();
    // Detailing runs first, as the argument, and returns the detail view. Its scale of 3 matches
    // the caption "Detail B (3:1)".
    SetScaleOnPropertyPage(DetailBracketSheet(*sheet, *bracket), "3");
    user::Select(sheet);
    user::Start("VQTDrwUpdateSelectionHdr");
    return document;
}

} // namespace

std::vector<std::filesystem::path> RunDemo(const std::filesystem::path& folder)
{
    // With an error code, a folder that cannot be made ends in a Failure and not in a filesystem
    // exception. A folder that exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw Failure("Cannot make the folder " + folder.string() + ": " + error.message() + '.');

    const std::filesystem::path partFile = folder / "bracket.VQTPart";
    const std::filesystem::path drawingFile = folder / "bracket.VQTDrawing";

    const VQTIPrtPart_var bracket = NewBracket();
    // The part is saved first, so that its file exists when the drawing that refers to it is
    // saved.
    Save(*vqt::DocumentOf(bracket), partFile);
    const VQTDocument_var drawn = DrawBracket(bracket);
    Save(*drawn, drawingFile);
    // Once the drawing has left the session, the exports below work from what was read back from
    // the file.
    VQTSession::GetPtrSession()->Remove(*drawn);

    const VQTDocument_var reopened = OpenDrawing(drawingFile);
    std::vector files{partFile, drawingFile};
    for (const char* extension : {"svg", "ps", "cgm", "gl2", "pdf", "jpg", "tif", "catalog"}) {
        const auto written = Export(*reopened, std::filesystem::path(drawingFile).replace_extension(extension));
        files.insert(files.end(), written.begin(), written.end());
    }
    files.push_back(folder / "bracket.litescene");
    ExportLiteScene(*reopened, files.back());
    return files;
}

} // namespace host
