/*
 * Lets a drawing document hold embedded objects of other applications. An inserted site is
 * appended to a list attribute of the current view, connected to the view's events and announced
 * to the display; listing the sites reads the same attribute back from the views of all sheets.
 * The drawing is looked up once and kept, and looked up again when it has been removed. Two small
 * classes beside it make the drawing and the document answer as in-place sites.
 */
#include "Registration.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "frame/OleSites.h"
#include "model/AutoSave.h"
#include "model/ModelEvents.h"
#include "runtime/Log.h"
#include "sketcher/Detail.h"

namespace {

// Writing in AttachToCurrentView and reading in AppendSitesOf must use the same key, or inserted
// sites would no longer be listed.
constexpr vqt::AttributeKey kSiteList = "OLESiteList";

// Adds to `sites` without clearing it, so that ListSites can gather several sheets into one list.
void AppendSitesOf(const VQTISheet_var& sheet, VQTListValVQTISpecObject_var& sites)
{
    if (!sheet)
        return VQTSysLogAbend("FATAL ERROR in VQTDrwDocumentInsertExt::ProcessAfterInsertion, bad Drawing structure\n");
    for (const VQTIView_var view : sheet->GetViewList()) {
        if (!view)
            VQTSysLogAbend("FATAL ERROR in VQTDrwDocumentInsertExt::ProcessAfterInsertion, bad Sheet structure\n");
        if (const VQTISpecAttrAccess_var attributes = view) sites.AppendAll(attributes->GetListSpecObject(kSiteList));
    }
}

} // namespace

/// Makes the drawing itself a site.
class VQTDrawingExtIInPlaceSite final : public VQTExtInPlaceSite {
    VQT_DECLARE_CLASS(VQTDrawingExtIInPlaceSite);
};

VQT_DEFINE_CLASS(VQTDrawingExtIInPlaceSite, DataExtension, VQTBaseUnknown, "DrwDrawing");
VQT_REGISTER_TIE(VQTInPlaceSite, VQTDrawingExtIInPlaceSite);

/// The document leaves it to its drawing to keep track, and agrees to everything.
class VQTDrwDocumentSite final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwDocumentSite);

    bool CanInPlaceActivate() { return true; }
    bool OnInPlaceActivate() { return true; }
    bool OnUIActivate() { return true; }
    bool OnInPlaceDeactivate() { return true; }
    bool OnUIDeactivate() { return true; }
};

VQT_DEFINE_CLASS(VQTDrwDocumentSite, CodeExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TIE(VQTInPlaceSite, VQTDrwDocumentSite);

/// Keeps the objects of other applications in the drawing's views.
class VQTDrwDocumentInsertExt final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwDocumentInsertExt);

    VQTBaseUnknown_var GetSiteContainer()
    {
        const VQTISpecObject_var drawing = Drawing();
        return drawing ? drawing->GetFeatContainer() : nullptr;
    }

    HRESULT GetSiteStartUp(VQTBaseUnknown_var& container, VQTUnicodeString& startUp)
    {
        VQTUnicodeString catalog;
        return GetSiteStartUp(container, startUp, catalog);
    }

    // The outputs are written only once the container is found; on E_FAIL they keep their former
    // values. The shorter overload calls this one and drops the catalog.
    HRESULT GetSiteStartUp(VQTBaseUnknown_var& container, VQTUnicodeString& startUp, VQTUnicodeString& catalog)
    {
        const VQTBaseUnknown_var found = GetSiteContainer();
        if (!found) return E_FAIL;
        container = found;
        startUp = "DrwOleSite";
        catalog = "DraftCatalog.feat";
        return S_OK;
    }

    void ProcessAfterInsertion(const VQTBaseUnknown_var& inserted)
    {
        const VQTISpecObject_var site = inserted;
        VQT_REQUIRE_HANDLER_OR(site);
        // The site is deleted only if attaching failed, so that none is left outside a view. The
        // assertion is raised only when the deletion fails as well.
        if (FAILED(AttachToCurrentView(site)) && FAILED(VQTDftModelToolbox::DeleteSpec(site))) {
            vqt::AssertionFailed(vqt::Assertion::BoolIsFalse, "Internal error");
        }
        // Comes last, so that the commit covers the finished outcome, whether the site was
        // attached or deleted.
        if (VQTOmbAutoSaveManager* const manager = VQTOmbAutoSaveManager::GetAutoSaveManager())
            manager->CommitTransaction();
    }

    // Walks the sheets and their views afresh on each call, so the list follows the document. It
    // is empty when there is no drawing.
    VQTListValVQTISpecObject_var ListSites()
    {
        VQTListValVQTISpecObject_var sites;
        const VQTBaseUnknown_var root = Drawing();
        // Kept apart from `root` to tell two cases from each other: no drawing at all, which is
        // passed over here, and an object that does not answer as a drawing, which is logged.
        if (const VQTIDrawing_var drawing = root) {
            for (const VQTISpecObject_var& sheet : drawing->GetSheetList()) AppendSitesOf(sheet, sites);
        } else if (root) {
            VQTSysLogAbend("FATAL ERROR in VQTDrwDocumentInsertExt::ProcessAfterInsertion, bad OM management for "
                           "Drawing object\n");
        }
        return sites;
    }

    HRESULT CountSites(int* count)
    {
        // A null `count` is refused before the sites are gathered.
        if (!count) return E_INVALIDARG;
        *count = ListSites().Size();
        return S_OK;
    }

private:
    VQTBaseUnknown_var Drawing()
    {
        // A removed drawing lives on for as long as the removal can be undone.
        const VQTISpecObject_var known = drawing_.Get();
        // A removed drawing still gives a pointer, so IsNull has to be asked too. The result can
        // still be null if Init finds no drawing.
        if (!known || known->IsNull()) Init();
        return drawing_.Get();
    }

    void Init()
    {
        const VQTIDftDocumentServices_var services = this;
        // Assigned in either case, so without services a stale drawing is forgotten and not handed
        // out again.
        drawing_ = services ? services->GetDrawing().Identity() : nullptr;
        if (services && !drawing_)
            VQTSysLogAbend(">> FATAL ERROR in VQTDrwDocumentInsertExt::Init, bad init sequence\n");
    }

    // Every check comes before the view is changed, except the one for model events. The limit in
    // particular is tested before appending: a site that would exceed it gives E_FAIL with the
    // view's list unchanged, and ProcessAfterInsertion then deletes the site.
    HRESULT AttachToCurrentView(VQTISpecObject* site)
    {
        const VQTBaseUnknown_var root = Drawing();
        if (!root) return vqt::AssertionFailed(vqt::Assertion::BoolIsFalse);
        const VQTIDrawing_var drawing = root;
        VQT_REQUIRE_HANDLER(drawing);
        const VQTISheet_var sheet = drawing->GetCurrentSheet();
        VQT_REQUIRE_HANDLER(sheet);
        const VQTISpecAttrAccess_var view = sheet->GetCurrentView();
        VQT_REQUIRE_HANDLER(view);
        // A site, with all that it holds, counts among what a component paints.
        if (!vqt::MayGrowBy(view, vqt::ElementsWithin(site))) return E_FAIL;
        if (FAILED(view->AppendSpecObject(kSiteList, site))) return vqt::NullHandler();

        const VQTIModelEvents_var events = view;
        VQT_REQUIRE_HANDLER(events);
        // The view is connected to the site before the creation is dispatched to the display, and
        // both come after the append, so the site already belongs to the view when it is
        // announced.
        events->ConnectTo(site);
        VQTDfsVisuEventsToolbox::DispatchCreate(site, view);
        return S_OK;
    }

    // Filled by Init on first use; read it through Drawing(), which notices a removed drawing.
    VQTBaseUnknown_WR drawing_;
};

VQT_DEFINE_CLASS(VQTDrwDocumentInsertExt, DataExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TIE(VQTIOleInsertion, VQTDrwDocumentInsertExt);
