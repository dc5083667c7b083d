#include "VQTDrwActionHeaders.h"

#include "drafting/Defaults.h"
#include "drafting/DrawingContainer.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/PropertyToolbar.h"
#include "drafting/Sheet.h"
#include "drafting/ViewPositioning.h"
#include "drafting/automation/View.h"
#include "frame/UndoEngine.h"
#include "runtime/Environment.h"
#include "runtime/Log.h"
#include "runtime/Messages.h"

VQT_DEFINE_HEADER(VQTActiveHeader, VQTCommandHeader, "VQTActiveHeader");
VQT_DEFINE_HEADER(VQTDefaultHeader, VQTCommandHeader, "VQTDefaultHeader");
VQT_DEFINE_HEADER(VQTLinkHeader, VQTCommandHeader, "VQTLinkHeader");

namespace {

/// The title that menus show and that the header's undo step takes. Without one in the catalogue of its class, the
/// identifier stands in.
void GiveTitle(VQTCommandHeader& header)
{
    const VQTString catalog = header.GetResourceFile(0);
    header.SetTitle(
        VQTMsgCatalog::BuildMessage(catalog, catalog + '.' + header.GetID() + ".Title", {}, header.GetID()));
}

/// Null if there is no editor, nothing is selected, or the first selected element is no path.
const VQTPathElement* FirstSelectedPath(const VQTFrmEditor* editor)
{
    return editor ? vqt::As<VQTPathElement>(editor->GetCSO()->GetElement(1)) : nullptr;
}

/// Makes the sheet the current one, and leaves its background if that is where the user was.
void TurnTo(VQTISheet& sheet)
{
    const VQTIDrawing_var drawing = sheet.GetDrawing();
    if (drawing && !sheet.IsCurrent()) drawing->SetCurrentSheet(&sheet);
    const VQTIView_var current = sheet.GetCurrentView();
    if (current && current->GetViewType() == DrwViewType::Background) {
        VQTDftEditorToolbox::SetCurrentWorkshop(vqt::kViewsWorkshop);
    }
}

void ActivateView(VQTIView& view)
{
    const VQTISheet_var sheet = view.GetSheet();
    if (!sheet) return;
    TurnTo(*sheet);
    if (const OVRINDrawingView_var automation = &view) automation->Activate();
}

void ActivateViewOrSheet(const VQTPathElement& path)
{
    const VQTIDftViewMakeUp_var makeUp = path.FindElement<VQTIDftViewMakeUp>();
    if (const VQTIView_var view = makeUp ? makeUp->GetView() : path.FindElement<VQTIView>()) {
        ActivateView(*view);
    } else if (const VQTISheet_var sheet = path.FindElement<VQTISheet>()) {
        TurnTo(*sheet);
        sheet->SetCurrentView(sheet->GetMainView());
    }
}

/// False when the element's drawing has no default container.
bool RecordAsDefault(const VQTIDrwDefault_var& element, const VQTIDrwPropTBManager_var& toolbars)
{
    const VQTISpecObject_var feature = element;
    const VQTIDrwAccessContainer_var access = feature ? feature->GetFeatContainer() : nullptr;
    const VQTIDrwDefaultContainer_var defaults = access ? access->GetDefaultContainer() : nullptr;
    if (!defaults) return false;
    if (!toolbars) return true;

    const bool inReserve = !toolbars->UsesUserDefaults();
    if (inReserve) defaults->SetRecordingInReserve(true);
    defaults->Record(element);
    if (inReserve) defaults->SetRecordingInReserve(false);
    return true;
}

/// A view's frame stands for its view.
VQTIDbiViewPositioningLink_var PositioningLinkOn(const VQTPathElement& path)
{
    if (VQTIDbiViewPositioningLink_var link = path.FindElement<VQTIDbiViewPositioningLink>()) return link;
    const VQTIDftViewMakeUp_var makeUp = path.FindElement<VQTIDftViewMakeUp>();
    return makeUp ? makeUp->GetView() : nullptr;
}

HRESULT SetPositioningLink(const IUnknown* selected, bool linked)
{
    const auto* const path = vqt::As<VQTPathElement>(selected);
    if (!path) return vqt::AssertionFailed(vqt::Assertion::OnPointer);
    const VQTIDbiViewPositioningLink_var link = PositioningLinkOn(*path);
    VQT_REQUIRE_HANDLER(link);
    if (!link->GetReference()) return S_FALSE;
    return linked ? link->Link() : link->Unlink();
}

void SetPositioningLinks(const VQTFrmEditor* editor, bool linked)
{
    if (!editor) {
        vqt::AssertionFailed(vqt::Assertion::OnPointer);
        return;
    }
    for (const VQTBaseUnknown* selected : VQTListValVQTBaseUnknown_var(editor->GetCSO()->GetElements())) {
        SetPositioningLink(selected, linked);
    }
}

void ToggleAlignment(const VQTPathElement* path)
{
    const VQTIDftViewMakeUp_var makeUp = path ? path->FindElement<VQTIDftViewMakeUp>() : nullptr;
    const VQTIDrwRelation_var relation = vqt::PositioningRelationOf(makeUp);
    const OVRINDrawingView_var view = relation ? makeUp->GetView() : nullptr;
    if (!view) return;
    relation->IsAligned() ? view->UnAlignedWithReferenceView() : view->AlignedWithReferenceView();
}

} // namespace

VQTActiveHeader::VQTActiveHeader(const VQTString& id, const VQTString&) : VQTCommandHeader(id, kNoLibrary)
{
    SetVisibility(false);
    GiveTitle(*this);
}

VQTActiveHeader::VQTActiveHeader(const VQTString& id, unsigned style) : VQTCommandHeader(id, kNoLibrary)
{
    VQTDrwHdrDefines::SetBasicModesOnHeader(this, style);
    GiveTitle(*this);
}

VQTCommand* VQTActiveHeader::StartCommand()
{
    VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    if (!IsAvailable() || !editor || editor->GetCSO()->GetSize() == 0) return nullptr;
    if (const vqt::Ref<VQTPathElement> path = FirstSelectedPath(editor)) {
        // The current sheet and view are the drawing's own, and so are undone with the rest.
        const VQTUndoStep step(GetTitle());
        ActivateViewOrSheet(*path);
    }
    VQTDfuHeadersAvailabilityMgr::StartIconMgr(editor);
    return nullptr;
}

VQTDefaultHeader::VQTDefaultHeader(const VQTString& id, const VQTString&) : VQTCommandHeader(id, kNoLibrary)
{
    GiveTitle(*this);
}

VQTDefaultHeader::VQTDefaultHeader(const VQTString& id, unsigned style) : VQTCommandHeader(id, kNoLibrary)
{
    VQTDrwHdrDefines::SetBasicModesOnHeader(this, style);
    GiveTitle(*this);
}

VQTCommand* VQTDefaultHeader::StartCommand()
{
    const VQTPathElement* const path = IsAvailable() ? FirstSelectedPath(GetEditor()) : nullptr;
    if (!path) return nullptr;
    const VQTUndoStep step(GetTitle());
    if (RecordAsDefault(path->FindElement<VQTIDrwDefault>(), GetEditor())) return nullptr;
    if (const auto makeUp = path->FindElement<VQTIDftViewMakeUp>()) RecordAsDefault(makeUp->GetView(), GetEditor());
    return nullptr;
}

VQTLinkHeader::VQTLinkHeader(const VQTString& id, const VQTString&) : VQTCommandHeader(id, kNoLibrary)
{
    GiveTitle(*this);
}

VQTLinkHeader::VQTLinkHeader(const VQTString& id, unsigned style) : VQTCommandHeader(id, kNoLibrary)
{
    VQTDrwHdrDefines::SetBasicModesOnHeader(this, style);
    GiveTitle(*this);
}

VQTCommand* VQTLinkHeader::StartCommand()
{
    if (!IsAvailable()) return nullptr;
    const VQTUndoStep step(GetTitle());
    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    if (vqt::IsSwitchSet("VQT_NO_SAVAP_LA")) {
        ToggleAlignment(FirstSelectedPath(editor));
    } else {
        SetPositioningLinks(editor, GetID() == "DrwLink");
    }
    return nullptr;
}
