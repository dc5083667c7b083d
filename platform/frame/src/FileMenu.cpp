#include "frame/FileMenu.h"

#include "frame/Editor.h"
#include "frame/Window.h"
#include "model/Session.h"

namespace {

/// A document without an editor of its own kind gets a plain one, with a plain window.
VQTFrmWindow* OpenWindow(VQTDocument& document)
{
    if (const VQTIEditor_var source = &document; source && source->GetEditor()) {
        source->GetEditor()->Init();
        return source->GetEditor()->CreateDefaultWindow();
    }
    VQTFrmEditor* const editor = vqt::FindEditorOf(&document);
    auto* const window = new VQTFrmWindow("Default", editor ? editor : new VQTFrmEditor(&document));
    window->SetBaseName(document.DisplayName());
    return window;
}

} // namespace

HRESULT VQTFileMenuMethods::Open(VQTDocument& document)
{
    VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout();
    if (!VQTSession::GetPtrSession()->ListDocuments().Contains(&document) || !layout) return E_FAIL;

    // A document may ask the user something first, and open its window afterwards.
    VQTFrmWindow* const window = OpenWindow(document);
    if (!window) return S_FALSE;
    layout->SetCurrentWindow(window);
    return S_OK;
}
