/*
 * Connects a drawing document to the frame: it opens the default window, renders the current sheet
 * for the clipboard and gives the path of the drawing. Whether the sheet has a format decides the
 * course in both cases. With one, a window opens at once and the sheet is rendered as paper;
 * without one, a format has to be settled first, and just the contents are rendered.
 */
#include "DrawingAccess.h"
#include "TemporaryDisplay.h"
#include "VQTDrwFrmEditor.h"
#include "frame/DocumentEdit.h"
#include "frame/Journal.h"
#include "frame/Window.h"
#include "model/Document.h"
#include "print/PrintImage.h"
#include "runtime/Log.h"
#include "runtime/ScopeExit.h"

namespace {

/// Whether there is somebody to choose a standard and a format.
bool IsInteractive(const VQTFrmEditor& editor)
{
    // Recording outweighs the other two: a replay that is being recorded at the same time still
    // counts as interactive, while a replay alone does not.
    const bool scripted = (VQTScriptIsInvokedFromOVRINDocuments() || VQTScriptIsReplaying()) && !VQTScriptIsRecording();
    return !scripted && VQTApplicationStartMode() == 0 && !editor.IsOleEmbedded();
}

VQTFrmWindow* OpenWindow(VQTDrwFrmEditor& editor, const VQTIDrawing& drawing)
{
    VQTFrmWindow* window = nullptr;
    editor.InstanciateDraftingWindow(drawing.GetImpl(), window);
    // Success is judged by the window pointer, which starts as null, and not by a result of the
    // call.
    if (!window) return nullptr;

    const VQTDocument* const document = editor.GetDocument();
    window->SetBaseName(document ? document->DisplayName() : "NotNamed");
    if (VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout()) layout->SetCurrentWindow(window);
    return window;
}

std::optional<std::string> RenderPaper(const VQTIPrintableDrafting_var& sheet, vqt::ClipboardFormat format)
{
    if (!sheet) return std::nullopt;
    // Ends printing on every way out, also when no image was made. As `image` is declared later,
    // it is released before EndPrinting runs.
    const vqt::ScopeExit end([&] { sheet->EndPrinting(); });
    const VQTPrintImage_var image = sheet->CreateSheetImage(true);
    return image ? image->RenderFormat(format) : std::nullopt;
}

std::optional<std::string> RenderContents(const IUnknown* sheet, vqt::ClipboardFormat format)
{
    // Must be a named local: the rep is available only while the element is attached, and the
    // rendering in the next statement finishes before the destructor detaches it.
    const TemporaryDisplay display(sheet);
    return display.GetRep() ? VQTPrint2DRepImage(display.GetRep()).RenderFormat(format) : std::nullopt;
}

} // namespace

class VQTDrwDocumentEdit final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwDocumentEdit);

    // The drawing's editor does all that is needed.
    void Activate() {}
    void Deactivate() {}

    /// Null also when the new-drafting panel is shown first: the window then comes when that is confirmed.
    VQTFrmWindow* CreateDefaultWindow(VQTFrmEditor* anyEditor)
    {
        auto* const editor = dynamic_cast<VQTDrwFrmEditor*>(anyEditor);
        if (!editor) {
            VQTSysLogAbend(">> FATAL ERROR in VQTDrwDocumentEdit::CreateDefaultWindow, Invalid input editor.\n");
            return nullptr;
        }
        const VQTIDftSheetFormat_var sheet = CurrentSheetOf(this);
        if (!sheet) return nullptr;
        // The current sheet was reached through the drawing, so the drawing is known to exist here
        // and can be dereferenced.
        if (sheet->GetFormat()) return OpenWindow(*editor, *vqt::DrawingOf(this));
        // Without a user a panel would wait for an answer that never comes, so the macro path is
        // given a fixed standard instead.
        return IsInteractive(*editor) ? editor->CreatePanel("NewDrawing") : editor->CreateDefaultWindowforMacro("JIS");
    }

    std::optional<std::string> RenderSheetFormat(std::uint16_t code)
    {
        const VQTIDftSheetFormat_var sheet = CurrentSheetOf(this);
        if (!sheet) return std::nullopt;
        const auto format = static_cast<vqt::ClipboardFormat>(code);
        return sheet->GetFormat() ? RenderPaper(sheet, format) : RenderContents(sheet, format);
    }

    VQTPathElement GetDrawingPath()
    {
        VQTPathElement path;
        // With no drawing the path is returned empty.
        if (const VQTIDrawing_var drawing = vqt::DrawingOf(this)) path.AddChildElement(drawing);
        return path;
    }
};

VQT_DEFINE_CLASS(VQTDrwDocumentEdit, CodeExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TIE(VQTIDocumentEdit, VQTDrwDocumentEdit);
