/*
 * Implements the document object that scripts see, on top of the VQTDocument that Document()
 * fetches afresh for each call. Windows are reached through the document's editor, layers and
 * filters through the VQTILayersAndFilters interface asked of this same object, and saving and
 * closing go to the session. List positions count from 1, so 0 can stand for a name that was not
 * found. A filter list is changed as a local list and then set back whole.
 */
#include "automation/DocumentImpl.h"

#include "frame/Editor.h"
#include "frame/Window.h"
#include "model/Session.h"
#include "visualisation/Layers.h"

VQT_DEFINE_PLATFORM_CLASS(OVRINDocumentImpl, VQTBaseObject);

namespace {

/// Makes the editor if the document has none yet; null for a document that cannot be edited.
VQTFrmEditor* EditorOf(const VQTDocument& document)
{
    const VQTIEditor_var access = &document;
    // IsNull is tested before GetEditor runs, so a document that is gone never gets an editor made
    // for it.
    VQTFrmEditor* const editor = access && !document.IsNull() ? access->GetEditor() : nullptr;
    // This runs on every call, also for an editor that existed before, so Init has to bear being
    // repeated.
    if (editor) editor->Init();
    return editor;
}

// Looks the editor up rather than going through EditorOf, so that a mere query does not run Init.
// Without an editor the list is empty. It is returned by value, so a caller's loop stays valid
// even if the editor's own list changes meanwhile.
std::vector<VQTFrmWindow*> WindowsOf(const VQTDocument& document)
{
    const VQTFrmEditor* const editor = vqt::FindEditorOf(&document);
    return editor ? editor->GetWindows() : std::vector<VQTFrmWindow*>{};
}

/// The position of the layer or filter of that name, or 0.
template <class T>
int LocateByName(const vqt::List<vqt::Ref<T>>& list, const BSTR& name)
{
    const auto found = std::ranges::find_if(list, [&](const auto& item) { return item->GetName() == name; });
    // A match on the first item gives 1 and on the third gives 3. If a name occurs twice, the
    // first one wins.
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

} // namespace

VQTDocument& OVRINDocumentImpl::Document() const
{
    // The result is dereferenced at once, so the implementation object has to be a VQTDocument.
    return *vqt::As<VQTDocument>(GetImpl());
}

HRESULT OVRINDocumentImpl::get_Parent(VQTBaseDispatch_var& parent)
{
    return vqt::HandOutAs<OVRINDocuments>(VQTSession::GetPtrSession(), parent);
}

HRESULT OVRINDocumentImpl::get_Name(BSTR& name)
{
    name = Document().DisplayName();
    return S_OK;
}

HRESULT OVRINDocumentImpl::put_Name(const BSTR&)
{
    return E_FAIL;
}

HRESULT OVRINDocumentImpl::get_FullName(BSTR& value)
{
    // A document without a path answers with its display name, whereas get_Path gives an empty
    // string for it.
    value = Document().GetPath().empty() ? Document().DisplayName() : Document().GetPath().string();
    return S_OK;
}

HRESULT OVRINDocumentImpl::get_Path(BSTR& value)
{
    value = Document().GetPath().parent_path().string();
    return S_OK;
}

HRESULT OVRINDocumentImpl::get_ReadOnly(bool& value)
{
    using std::filesystem::perms;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(Document().GetPath(), error);
    // Only the owner's write bit counts: mode 0444 reads as read-only, 0644 does not. When the
    // status cannot be had, for instance because there is no file, the answer is false and the
    // call still succeeds.
    value = !error && (status.permissions() & perms::owner_write) == perms::none;
    return S_OK;
}

HRESULT OVRINDocumentImpl::get_Saved(bool& value)
{
    value = Document().IsSaved();
    return S_OK;
}

HRESULT OVRINDocumentImpl::get_Visible(bool& visible)
{
    visible = !WindowsOf(Document()).empty();
    return S_OK;
}

HRESULT OVRINDocumentImpl::put_Visible(bool visible)
{
    // Showing goes through Activate, which opens a window only if there is none. Hiding gives up
    // the windows and leaves the document in the session.
    if (visible) return Activate();
    for (VQTFrmWindow* window : WindowsOf(Document())) window->RequestDelayedDestruction();
    return S_OK;
}

HRESULT OVRINDocumentImpl::get_SeeHiddenElements(bool& value)
{
    value = seeHiddenElements_;
    return S_OK;
}

HRESULT OVRINDocumentImpl::put_SeeHiddenElements(bool value)
{
    // The flag is held by this automation object and is not written to the document.
    seeHiddenElements_ = value;
    return S_OK;
}

HRESULT OVRINDocumentImpl::get_Selection(OVRINSelection_var& value)
{
    return vqt::HandOut(vqt::FindEditorOf(&Document()), value);
}

HRESULT OVRINDocumentImpl::get_CurrentLayer(BSTR& value)
{
    const VQTILayersAndFilters_var layers = this;
    if (!layers) return E_FAIL;
    const VQTLayer* const layer = VQTLayer::GetLayerFromList(layers->GetListOfLayers(), layers->GetCurrentLayer());
    // A current number that matches no layer gives an empty name and success; E_FAIL is kept for
    // an object without layers.
    value = layer ? layer->GetName() : "";
    return S_OK;
}

HRESULT OVRINDocumentImpl::put_CurrentLayer(const BSTR& value)
{
    const VQTILayersAndFilters_var layers = this;
    const int position = layers ? LocateByName(layers->GetListOfLayers(), value) : 0;
    if (position == 0) return E_FAIL;
    // SetCurrentLayer takes the layer's own number, not its place in the list: for a layer
    // numbered 7 at position 2, the name leads to 2 and then to 7.
    layers->SetCurrentLayer(layers->GetListOfLayers()[position]->GetNumber());
    return S_OK;
}

HRESULT OVRINDocumentImpl::get_CurrentFilter(BSTR& value)
{
    const VQTILayersAndFilters_var layers = this;
    return layers ? layers->GetCurrentFilter(value) : E_FAIL;
}

HRESULT OVRINDocumentImpl::put_CurrentFilter(const BSTR& value)
{
    const VQTILayersAndFilters_var layers = this;
    const int position = layers ? LocateByName(layers->GetListOfFilters(), value) : 0;
    if (position == 0) return E_FAIL;
    const VQTLayersFilter_var filter = layers->GetListOfFilters()[position];
    VQTApplyFilter(filter->GetName(), filter->GetContents(), &Document(), VQTFilterChange::Switch);
    return S_OK;
}

HRESULT OVRINDocumentImpl::CreateFilter(const BSTR& name, const BSTR& definition)
{
    const VQTILayersAndFilters_var layers = this;
    // Duplicates are refused because filters are found by name and the first match wins, so a
    // second one of that name could not be reached.
    if (!layers || name.empty() || LocateByName(layers->GetListOfFilters(), name) != 0) return E_FAIL;
    VQTListPtrVQTLayersFilter filters = layers->GetListOfFilters();
    filters.Append(vqt::Make<VQTLayersFilter>(name, definition));
    // The new filter is only listed. It takes effect once put_CurrentFilter names it.
    layers->SetListOfFilters(std::move(filters));
    return S_OK;
}

HRESULT OVRINDocumentImpl::RemoveFilter(const BSTR& name)
{
    const VQTILayersAndFilters_var layers = this;
    const int position = layers ? LocateByName(layers->GetListOfFilters(), name) : 0;
    if (position == 0) return E_FAIL;
    VQTListPtrVQTLayersFilter filters = layers->GetListOfFilters();
    filters.RemovePosition(position);
    layers->SetListOfFilters(std::move(filters));

    const VQTLayersFilter* const current = layers->GetCurrentFilter();
    // If the removed filter is the one in force, the document is switched away from it, so that it
    // does not go on showing by a filter that is no longer listed.
    if (current && current->GetName() == name) VQTApplyFilter({}, {}, &Document(), VQTFilterChange::Switch);
    return S_OK;
}

HRESULT OVRINDocumentImpl::NewWindow(OVRINWindow_var& window)
{
    VQTFrmEditor* const editor = EditorOf(Document());
    VQTFrmWindow* const opened = editor ? editor->CreateDefaultWindow() : nullptr;
    return opened ? vqt::HandOut(opened, window) : E_FAIL;
}

HRESULT OVRINDocumentImpl::Activate()
{
    VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout();
    // The layout is checked first, so that no window is opened when there is nothing to make it
    // current in.
    if (!layout) return E_FAIL;
    if (OVRINWindow_var window; WindowsOf(Document()).empty() && FAILED(NewWindow(window))) return E_FAIL;
    // Calling back() needs a non-empty list. The line above sees to that, provided that the editor
    // lists a new window at once. With several windows the last listed becomes current.
    layout->SetCurrentWindow(WindowsOf(Document()).back());
    return S_OK;
}

HRESULT OVRINDocumentImpl::Save()
{
    // Without a path there is nowhere to save to, so this fails and the caller has to use SaveAs.
    return Document().GetPath().empty() ? E_FAIL : SaveAs(Document().GetPath().string());
}

HRESULT OVRINDocumentImpl::SaveAs(const BSTR& path)
{
    return VQTSession::GetPtrSession()->SaveAs(Document(), path);
}

HRESULT OVRINDocumentImpl::Close()
{
    return VQTSession::GetPtrSession()->Remove(Document());
}

HRESULT OVRINDocumentImpl::ExportData(const BSTR&, const BSTR&)
{
    return E_NOTIMPL;
}

HRESULT OVRINDocumentImpl::get_Cameras(OVRINCameras_var&)
{
    return E_NOTIMPL;
}

HRESULT OVRINDocumentImpl::Indicate2D(const BSTR&, SAFEARRAY&, BSTR&)
{
    return E_NOTIMPL;
}

HRESULT OVRINDocumentImpl::Indicate3D(OVRINBase*, const BSTR&, SAFEARRAY&, SAFEARRAY&, BSTR&)
{
    return E_NOTIMPL;
}

HRESULT OVRINDocumentImpl::CreateReferenceFromName(const BSTR&, OVRINReference_var&)
{
    return E_NOTIMPL;
}

HRESULT OVRINDocumentImpl::GetWorkbench(const BSTR&, OVRINWorkbench_var&)
{
    return E_NOTIMPL;
}
