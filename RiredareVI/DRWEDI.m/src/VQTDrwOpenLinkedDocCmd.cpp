#include "VQTDrwOpenLinkedDocCmd.h"

#include "frame/Editor.h"
#include "frame/FileMenu.h"
#include "frame/Window.h"
#include "runtime/Log.h"

namespace {

HRESULT BringToFront(VQTDocument& document)
{
    VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout();
    if (!layout) return vqt::AssertionFailed("No VQTFrmLayout available!");
    // A document read from a damaged file may have no identifier, and that of a closed one no longer leads to it.
    if (document.IsNull() || document.GetIdentifier().empty()) {
        return vqt::AssertionFailed("No Associated doc id on doc !");
    }

    // The copies of one file share its identifier, so a window shows the document only where it shows that one.
    for (VQTFrmWindow* window : layout->GetWindowList()) {
        if (!window->GetEditor() || window->GetEditor()->GetDocument() != &document) continue;
        layout->SetCurrentWindow(window);
        return S_OK;
    }
    return VQTFileMenuMethods::Open(document);
}

} // namespace

VQTDrwOpenLinkedDocCmd::VQTDrwOpenLinkedDocCmd(VQTDocument* document)
    : VQTCommand("VQTDrwOpenLinkedDocCmd", VQTCommandMode::Exclusive), document_(document)
{
    if (!document) vqt::AssertionFailed("Bad argument");
}

VQTStatusChangeRC VQTDrwOpenLinkedDocCmd::Activate(VQTCommand*, VQTNotification*)
{
    if (document_) BringToFront(*document_.Get());
    RequestDelayedDestruction();
    return VQTStatusChangeRC::Completed;
}
