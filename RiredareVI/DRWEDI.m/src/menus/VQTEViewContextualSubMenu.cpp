/*
 * Builds the sub-menu of a drawing view. BuildSubMenu gathers the selected views into
 * SelectedViews, whose counts and last view decide which items appear and which of them can be
 * used. For exactly one view that is not a VQTIPLQView, DefinitionFacts adds what can be done to
 * its definition. Most conditions only make an item unavailable, while the number of views and the
 * kind of the extended view decide whether whole groups are there at all.
 */
#include "ElementSubMenu.h"

#include "SelectedViewErrors.h"
#include "drafting/BrokenView.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/ElementQueries.h"
#include "drafting/ModelToolboxes.h"
#include "frame/CommandHeader.h"
#include "model/Document.h"
#include "runtime/Log.h"

namespace {

/// Whether the object that the view points to, or its document, is of that type.
bool ShowsKindOf(const IUnknown* view, std::string_view type)
{
    const VQTIDftGenViewLinks_var links = LinksOf(view);
    // Without links, or with links that point to nothing, both the object and its document are
    // missing and the answer is false.
    const VQTBaseUnknown_var shown = links ? links->GetPointedObject() : nullptr;
    const VQTDocument* const document = vqt::DocumentOf(shown);
    return (shown && shown.Identity()->IsAKindOf(type)) || (document && document->IsAKindOf(type));
}

bool IsViewFromProduct(const IUnknown* view)
{
    return ShowsKindOf(view, "VQTProduct");
}

bool IsViewFromModel(const IUnknown* view)
{
    return ShowsKindOf(view, "model") || ShowsKindOf(view, "VLGAmodel");
}

bool IsViewFromTPSOrPLQView(const IUnknown* view)
{
    const VQTIOwner_var owner = view;
    const VQTUnicodeString name = owner ? owner->GetOwnerName() : "";
    return name == VQTIOwner::kAnnotationViewOwner || name == "ViewFromPLQView";
}

// Running totals over the selected views. The last view stands for all of them where a command is
// asked for, and is null as long as the count is 0.
struct SelectedViews {
    void Add(const VQTIView_var& view)
    {
        ++count;
        last = view;
        // Once true it stays true, so one such view marks the whole selection.
        fromModelOrTps = fromModelOrTps || IsViewFromModel(view) || IsViewFromTPSOrPLQView(view);

        // A view whose status cannot be read has been counted by now, but it enters neither the
        // locked nor the isolable count and is not put up for reordering.
        const std::optional<bool> isLocked = VQTDfuDSVToolbox::GetLockStatus(view);
        if (!isLocked) {
            vqt::AssertionFailed(vqt::Assertion::BoolIsFalse);
            return;
        }
        // The truth values add 0 or 1. A locked view can still be reorderable, as the test below
        // does not look at the lock.
        locked += *isLocked;
        isolable += !*isLocked && !view->IsIsolated();
        if (vqt::Answers<VQTIDftReorderableObject>(view)) reorderable.Append(view);
    }

    // At least one view must be unlocked: 3 views with 2 locked pass, 3 with 3 do not. With no
    // view, 0 > 0 fails before the null last view is used. The command itself is asked of the last
    // view only.
    bool Allow(std::string_view command) const { return count > locked && vqt::ViewAllows(last, command); }

    /// What generates the last view, if the user may change that.
    VQTIGenerSpec_var EditableGeneration() const
    {
        // Reads the last view without a test, so it may be called only when there is one; the
        // callers here see to it that the count is 1.
        return locked == 0 && !last->IsIsolated() ? last->GetGenerSpec() : nullptr;
    }

    int count = 0;
    int locked = 0;
    int isolable = 0;
    bool fromModelOrTps = false;
    VQTIView_var last;
    VQTListValVQTBaseUnknown_var reorderable;
};

/// What can be done to the definition of one view. For a view that is locked or not generated, nothing.
struct DefinitionFacts {
    explicit DefinitionFacts(const SelectedViews& views)
    {
        const VQTIGenerSpec_var generation = views.EditableGeneration();
        // Leaves every flag false, so the items of the definition still appear but cannot be used.
        if (!generation) return;
        editable = true;
        broken = vqt::BreakOf(views.last) != nullptr;
        brokenOut = generation->GetBreakout() != nullptr;
        const VQTIDetail_var clipping = generation->GetClipping();
        // The clipping that defines a detail view does not count, so UnClip is not available for
        // it.
        clipped = clipping && !clipping->DefinesDetailView();
        fromProduct = IsViewFromProduct(views.last);

        const VQTIDftGenView_var generated = GenViewOf(views.last);
        const bool knowsNoBoxes = !vqt::Answers<VQTIDftView>(views.last);
        // A view that does not answer to VQTIDftView is taken to accept a box and to have one, as
        // it cannot be asked. For the others a generated view is needed for both, and it tells
        // whether a box is there.
        takesClippingBox = knowsNoBoxes || generated;
        hasClippingBox = knowsNoBoxes || (generated && generated->HasClippingBox());
    }

    bool editable = false;
    bool broken = false;
    bool brokenOut = false;
    bool clipped = false;
    bool fromProduct = false;
    bool takesClippingBox = false;
    bool hasClippingBox = false;
};

} // namespace

class VQTEViewContextualSubMenu final : public ElementSubMenu {
    VQT_DECLARE_CLASS(VQTEViewContextualSubMenu);

private:
    HRESULT BuildSubMenu(const VQTBaseUnknown_var& activeDrawing) override
    {
        const VQTIUIActivate_var active = activeDrawing;
        VQT_REQUIRE_HANDLER(active);
        // Not an error: in the callout workshop the sub-menu simply gets nothing from here.
        if (active->GetWorkshop() == vqt::kCalloutWorkshop) return S_OK;
        const VQTCSO* const selection = CurrentSelection();
        if (!selection) return E_FAIL;

        SelectedViews views;
        for (const VQTBaseUnknown* leaf : LeavesOf(*selection)) {
            // Leaves that lead to no view are skipped, so the count of views can be smaller than
            // the size of the selection.
            if (const VQTIView_var view = ViewOfLeaf(leaf)) views.Add(view);
        }
        // Asked of the view that this extends, not of the selected ones.
        const bool ordinary = !vqt::Answers<VQTIPLQView>(GetImpl());

        Offer("DrwForcePick", views.Allow("ForcePickMode"));
        OfferGeometryUpgrade();
        if (selection->GetSize() == 1) Separate("Separator1");
        OfferIsolationAndName(views, ordinary);
        if (ordinary) Offer({"VQTDrwUpdateReportStr", "VQTDrwUpdateReportHdr"}, SelectionHasViewError());
        if (views.count == 1) OfferMultiView(views.last);
        if (ordinary) OfferGeneration(views);
        OfferReordering(views);
        return S_OK;
    }

    void OfferIsolationAndName(const SelectedViews& views, bool ordinary)
    {
        if (ordinary) {
            Offer("DrwIsolate", views.isolable > 0);
        } else {
            OfferIsolateUseEdge();
        }
        // From here on there is exactly one view, so the last view can be used without a test.
        if (views.count != 1) return;
        Offer("AddViewName", views.Allow("AddViewName"));
        if (ordinary) Offer({"VQTDrwHandlingGMEStr", "VQTDrwHandlingGMEHdr"}, !views.last->IsIsolated());
    }

    void OfferMultiView(const VQTIView_var& view)
    {
        const VQTCmdAccess_var multiView = VQTSubMenuMultiViewDefault::GetMenu(view);
        // Tested before the separator is added, so that no separator stands without its item.
        if (!multiView) return;
        Separate("Separator2");
        AddOnVQTCmdAccess(nullptr, multiView);
    }

    void OfferGeneration(const SelectedViews& views)
    {
        Separate("Separator3");
        if (views.count == 1) OfferDefinition(DefinitionFacts(views));

        // One view from a model or an annotation view rules this out for the whole selection, even
        // if other views could be isolated. Applying links to others needs a single source view as
        // well.
        const bool relinkable = !views.fromModelOrTps && views.isolable > 0;
        Offer({"VQTDrwModifyLinksStr", "VQTDrwModifyLinksHdr"}, relinkable);
        Offer({"VQTDrwApplyLinksToStr", "VQTDrwApplyLinksToHdr"}, relinkable && views.count == 1);
        // Unlike the items of the definition, the styles are left out altogether for a view that
        // is locked, isolated or not generated.
        if (views.count == 1 && views.EditableGeneration()) OfferStyles();
    }

    void OfferDefinition(const DefinitionFacts& view)
    {
        constexpr MenuItem kApplyBreak{"VQTDrwApplyBrokenToStr", "VQTDrwApplyBrokenToHdr"};

        Offer("UnBreak", view.broken);
        Offer("UnClip", view.clipped);
        Offer("UnBreakout", view.brokenOut);
        Offer("ApplyBreakoutTo", view.brokenOut);
        // The item is offered only if its header is known in the list; otherwise there would be no
        // command behind it.
        if (VQTCommandHeader::GetHeaderFromList(kApplyBreak.header)) Offer(kApplyBreak, view.broken);

        // Hung in before it is filled; the three items then go into the container instead of the
        // chain.
        VQTCmdContainer* const boxes = AppendContainerToSubMenu(nullptr, "VQTDrwClipBoxSnu");
        OfferIn(boxes, {"VQTDrwClipBoxAddOrModifStr", "VQTDrwClipBoxSelViewHdr"}, view.takesClippingBox);
        OfferIn(boxes, {"VQTDrwClippingBoxDelStr", "VQTDrwClippingBoxDelHdr"}, view.hasClippingBox);
        OfferIn(boxes, {"VQTDrwApplyClipBoxToStr", "VQTDrwApplyClipBoxToHdr"}, view.hasClippingBox);

        Offer({"VQTDrwModifProjPlaneStr", "VQTDrwModifProjPlaneHdr"}, view.editable);
        Offer({"VQTDrwSyncViewDefStr", "VQTDrwSyncViewDefHdr"}, view.editable);
        Separate("VQTDrwSeparator4Sep");
        // Implies an editable view too, since DefinitionFacts looks for the product only after
        // that test.
        Offer("VQTDrw2DTo3DStabilizerHdr", view.fromProduct);
        Offer({"VQTDrwAddCalloutStr", "VQTDrwAddCalloutHdr"}, view.editable);
    }

    void OfferStyles()
    {
        const VQTIDrwDraftingSettingAtt_var settings = DraftingSettings();
        // Missing settings count as a refusal, and both style items are then unavailable.
        const bool allowed = settings && !settings->AreGenerativeStylesBlocked();

        Separate("VQTDrwSeparator5Sep");
        VQTCmdContainer* const styles = AppendContainerToSubMenu(nullptr, "VQTDrwGVSSnu");
        OfferIn(styles, {"VQTDrwGVSApplyOnStr", "VQTDrwGVSApplyOnHdr"}, allowed);
        OfferIn(styles, {"VQTDrwChangeStyleStr", "VQTDrwChangeStyleHdr"}, allowed);
    }

    void OfferReordering(const SelectedViews& views)
    {
        // Draws on the reorderable views alone, and an empty result adds neither separator nor
        // items.
        const std::vector<MenuItem> items = ReorderItemsFor(views.reorderable);
        if (!items.empty()) Separate(kReorderSeparator);
        for (const MenuItem& item : items) Offer(item);
    }
};

VQT_DEFINE_CLASS(VQTEViewContextualSubMenu, DataExtension, VQTIContextualSubMenu, "View");
VQT_REGISTER_BOA(VQTIContextualSubMenu, VQTEViewContextualSubMenu);
