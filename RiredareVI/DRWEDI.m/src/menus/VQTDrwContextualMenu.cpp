/*
 * Rebuilds the drafting part of a contextual menu on each request: it strips the items that an
 * earlier call put in, then adds those that fit the present selection. Control runs from
 * BuildDrawingContextualMenu, which checks workbench, selection and active drawing, through
 * SelectionFacts, which sums up the selection once, to MenuBuilder, which picks items mainly from
 * those counts. If a check fails after the stripping, the menu is left without drafting items. The
 * class at the end brings in the layout workbench with the shared scope, which withholds updating,
 * sheet activation and the setting of defaults.
 */
#include "VQTDrwContextualMenu.h"

#include "MenuHelpers.h"
#include "Registration.h"
#include "SelectionFacts.h"
#include "ViewPositioningMenu.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/LinksAnalyzer.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/ViewPositioning.h"
#include "exchange/Pdm.h"
#include "frame/ApplicationFrame.h"
#include "frame/CommandHeader.h"
#include "runtime/Log.h"

namespace {

using Services = VQTDrwCtxMenuServices;

// Each name that MenuBuilder puts directly into the menu must stand here, or its item would pile
// up with every call. What hangs in a sub-menu, such as DrwPosLinkCreate under DrwPositionalLink,
// goes with its container and needs no entry. The size must follow the list: a 39th name would not
// compile, and a missing one would leave an empty name at the end.
constexpr std::array<std::string_view, 38> kOwnItems{"ActivateSheet",
                                                     "ActivateView",
                                                     "VQTPLQChangeViewSupportStr",
                                                     "VQTPLQChangeAxoViewSupportStr",
                                                     "DrwConstrLines",
                                                     "DrwRmConstrLines",
                                                     "DrwRmAllConstrLines",
                                                     "RelativePosition",
                                                     "DrwAlignIntoSystem",
                                                     "DrwLineUp",
                                                     "DrwRestoreValuePosition",
                                                     "DrwLeaderAdd",
                                                     "VQTDrwAreaFillModCtxMenuStr",
                                                     "DrwPositionalLink",
                                                     "DrwOrientationLink",
                                                     "DrwLink",
                                                     "DrwViewPositioning",
                                                     "DrwTextQryLink",
                                                     "DrwTextIsolAttrLink",
                                                     "VQTDrwBecomeModifiableStr",
                                                     "DatumLocator",
                                                     "DrwSetAsDefaultSeparator",
                                                     "DrwSetAsDefault",
                                                     "VQTDrwGoToDetailHdr",
                                                     "VQTDrwDupGenItemStr",
                                                     "VQTDrwUpdateSelectionStr",
                                                     "VQTDrwSplitTableStr",
                                                     "VQTDrwSuperposeOnStr",
                                                     "VQTDrwViewPositioningTlb",
                                                     "VQTDrwEltPositioningStr",
                                                     "VQTDrwAlignViewsEltStr",
                                                     "VQTDrwViewReframeStr",
                                                     "VQTDrwCalloutReframeStr",
                                                     "VQTDrwLoadPDMContextStr",
                                                     "VQTDrwIsolateHdr",
                                                     "VQTDbcInstantiateFixTogetherStr",
                                                     "VQTDrwInstantiateDittoStr",
                                                     "VQTDrwDisplayViewStr"};

// Relies on RemoveChild answering false once no child of that name is left, which is what ends the
// inner loop.
void RemoveOwnItems(VQTCmdContainer& menu)
{
    for (const std::string_view name : kOwnItems) {
        // The multi-view item stands once for each sort of geometry that was selected.
        while (menu.RemoveChild(name)) {
        }
    }
}

/// Leaves the header's availability as it is.
VQTCmdStarter* AddTo(VQTCmdContainer& menu, const MenuItem& item)
{
    // The local handle ends with this function, so the plain pointer that callers get is good only
    // as long as the menu holds the starter.
    const VQTCmdStarter_var starter = vqt::MakeStarter(item.name, item.header);
    menu.AddChild(starter);
    return starter;
}

/// Whether a view reaches a 3D model, directly or through the view that it is placed against.
bool HasViewGenerativeLinks(const VQTIView_var& view)
{
    if (const VQTIDftGenViewLinks_var links = LinksOf(view)) {
        // A pointed object alone does not settle it; at least one linked object must also be a
        // VQTILinkableObject.
        const VQTListValVQTBaseUnknown_var linked = links->GetLinkedObjects();
        if (links->GetPointedObject() && !vqt::Select<VQTILinkableObject>(linked).IsEmpty()) return true;

        // The links lead nowhere while their documents are not in the session.
        const VQTIDftGenViewLinksAnalyzer_var analyzer = GenViewOf(view)->GetGenerationManager();
        if (analyzer && !analyzer->ListLinkedDocuments().IsEmpty()) return true;
    }
    // Also reached by a view whose links gave no result above, so being placed against another
    // view can still make the answer true.
    const VQTIDftViewMakeUp_var makeUp = VQTDftModelToolbox::FindMakeup(view);
    return makeUp && vqt::PositioningRelationOf(makeUp);
}

// Keeps references to the menu and the facts and owns neither, so both must outlive it.
class MenuBuilder {
public:
    MenuBuilder(VQTCmdContainer& menu, const SelectionFacts& facts, MenuScope scope, bool inLayout)
        : menu_(menu), facts_(facts), full_(scope == MenuScope::Full), inLayout_(inLayout)
    {}

    void Build()
    {
        if (facts_.IsSingle()) AddInstantiation();
        if (full_ && facts_.drawings + facts_.sheets + facts_.views > 0) AddUpdate();

        // Exactly one sheet shuts out the other two branches, even if views are selected with it,
        // and in the shared scope this branch adds nothing. Two sheets without a view or a
        // positionable element end up in AddElementItems.
        if (facts_.sheets == 1) {
            if (full_) Add("ActivateSheet");
        } else if (facts_.views > 0 || facts_.positionable > 0) {
            AddViewItems();
        } else {
            AddElementItems();
        }
        if (full_ && facts_.defaults > 0) AddSetAsDefault();
    }

private:
    void Add(const MenuItem& item) { AddTo(menu_, item); }
    void Add(const MenuItem& item, bool available) { SetStarterAvailability(AddTo(menu_, item), available); }

    void AddInstantiation()
    {
        if (facts_.details + facts_.dittos > 0) Add({"VQTDrwInstantiateDittoStr", "DrwDitto"});
        if (facts_.fixTogethers > 0) Add({"VQTDbcInstantiateFixTogetherStr", "2DInstantiateFixTogether"});
    }

    void AddUpdate()
    {
        // This item stands in the menu even if all is up to date and is then merely unavailable,
        // whereas the PDM item below is left out when it does not apply.
        Services::AddStarterTo(menu_, "VQTDrwUpdateSelectionStr", "VQTDrwUpdateSelectionHdr", !facts_.allUpToDate);

        // Starts at zero so that a search which finds a container but reports no number counts as
        // no context. The item needs both the container and at least one context.
        int contexts = 0;
        if (facts_.IsSingle() && facts_.drawingDocument &&
            VQTDfsVantrixToolbox::FindPDMContextContainer(facts_.drawingDocument, &contexts) && contexts >= 1) {
            Add({"VQTDrwLoadPDMContextStr", "VQTDrwLoadPDMContextHdr"});
        }
    }

    void AddElementItems()
    {
        if (facts_.IsSingle() && facts_.callouts > 0) Add({"VQTDrwCalloutReframeStr", "VQTDrwCalloutReframeHdr"});
        menu_.AddChild(VQTSubMenuMultiViewDefault::GetMenu(facts_.geometry));
        if (facts_.drawItem) {
            menu_.AddChild(VQTSubMenuMultiViewDefault::GetMenu(facts_.drawItem));
            Add({"VQTDrwDupGenItemStr", "VQTDrwDupGenItemHdr"}, facts_.duplicable);
        }
        menu_.AddChild(VQTSubMenuMultiViewDefault::GetMenu(facts_.pathObject));

        if (facts_.annotations > 0) {
            // Only dimensions and their systems make the two sides equal. With 3 annotations, of
            // which 2 are dimensions and 1 is a system, 3 equals 3 and only the dimension items
            // follow; with a text in place of the system, 3 differs from 2 and both groups are
            // added.
            if (facts_.annotations != facts_.dimensionSystems + facts_.dimensions) AddAnnotationItems();
            if (facts_.IsSingle() && facts_.tolerances > 0) Add("DatumLocator");
            if (facts_.dimensions + facts_.dimensionSystems > 0) AddDimensionItems();
        }
        if (facts_.dittos > 0) {
            // A single exposable ditto in the selection is enough to make this item unavailable.
            Add("VQTDrwGoToDetailHdr", facts_.exposableDittos == 0);
            // AddAnnotationItems may have added this item already when annotations and dittos are
            // selected together; without the search it would stand there twice.
            if (!menu_.Find("DrwLeaderAdd")) Add("DrwLeaderAdd");
        }
        // One element of another sort withholds both items: 3 area fills in a selection of 4 fail
        // the test. Isolation then needs only one fill that can be isolated.
        if (facts_.areaFills == facts_.size) {
            if (facts_.IsSingle()) Add({"VQTDrwAreaFillModCtxMenuStr", "VQTDrwAreaFillModHdr"});
            Add({"VQTDrwIsolateHdr", "DrwIsolate"}, facts_.isolableAreaFills > 0);
        }
    }

    void AddAnnotationItems()
    {
        const SelectionFacts& f = facts_;
        // Coordinate dimensions get here but take no leader by themselves. With annotations and
        // coordinateDimensions both 2, the sides are equal and the item is left out; a text added
        // to them gives 3 against 2 and brings it in.
        if (f.annotations != f.coordinateDimensions + f.dimensionSystems + f.dimensions) Add("DrwLeaderAdd");
        AddPositionalLinkMenu();
        // Holds only if these five counts make up all annotations. One annotation outside them,
        // say a total of 3 against a sum of 2, withholds the whole sub-menu.
        if (f.annotations == f.roughnesses + f.tables + f.tolerances + f.weldings + f.texts) AddOrientationLinkMenu();

        // The item is there for every selection that reaches this point, but it can be used only
        // on one element that has at least one of the four kinds of link.
        Add("DrwTextQryLink", f.IsSingle() && (f.positionalLink || f.orientationLink || f.textLinks || f.leaderLink));
        Add("DrwTextIsolAttrLink", f.texts + f.balloons > 0 && f.textLinks);
        if (f.IsSingle() && f.tables == 1) Add({"VQTDrwSplitTableStr", "VQTDrwSplitTableHdr"});
        // Any text in a detail brings the item in; whether it can be used depends on there being
        // an unmodifiable text.
        if (f.textsInDetails > 0) Add({"VQTDrwBecomeModifiableStr", "VQTDrwBecomeModifiable"}, f.unmodifiableText);
    }

    void AddPositionalLinkMenu()
    {
        VQTCmdContainer& links = *Services::AddContainerTo(menu_, "DrwPositionalLink");
        // One flag speaks for the whole selection, so the sub-menu offers either creation or the
        // items for existing links, never both.
        if (!facts_.positionalLink) {
            AddTo(links, "DrwPosLinkCreate");
            return;
        }
        AddTo(links, {"VQTDrwAssocPosReplaceStr", "VQTDrwAssocPosReplaceHdr"});
        AddTo(links, "DrwPosLinkDelete");
        Services::AddSeparatorTo(links, "VQTDrwAssocPosRigidSep");
        const VQTCmdStarter* const rigid = AddTo(links, {"VQTDrwCheckAssocPosRigidStr", "VQTDrwCheckAssocPosRigidHdr"});
        // The mark is set again on each build, so that it shows the links now selected. A header
        // that is not a check header is left alone.
        if (auto* const check = vqt::As<VQTCheckHeader>(rigid->GetHeader())) check->SetCheck(facts_.allLinksRigid);
    }

    void AddOrientationLinkMenu()
    {
        VQTCmdContainer& links = *Services::AddContainerTo(menu_, "DrwOrientationLink");
        if (facts_.orientationLink) {
            AddTo(links, {"VQTDrwAssocOriReplaceStr", "VQTDrwAssocOriReplaceHdr"});
            AddTo(links, "DrwTextOrientDelete");
        } else {
            AddTo(links, "DrwTextOrientCreate");
        }
    }

    void AddDimensionItems()
    {
        if (facts_.movedValue) Add("DrwRestoreValuePosition");
        // Forming a system takes two free dimensions or an existing system, while lining up is
        // content with one. With 1 free dimension and no system, only DrwLineUp is added.
        if (facts_.freeDimensions > 1 || facts_.dimensionSystems > 0) Add("DrwAlignIntoSystem");
        if (facts_.freeDimensions > 0 || facts_.dimensionSystems > 0) Add("DrwLineUp");
    }

    void AddViewItems()
    {
        if (facts_.IsSingle()) AddItemsOfOneView(ViewOfLeaf(facts_.lastLeaf));
        // The positioning items act on the whole selection, so one element that cannot be
        // positioned withholds them: 2 positionable out of 3 stop here.
        if (facts_.positionable != facts_.size) return;

        if (facts_.canChangeViewSupport) Add({"VQTPLQChangeViewSupportStr", "VQTPLQViewChangeViewSupportHdr"});
        FillViewPositioningMenu(*Services::AddContainerTo(menu_, "DrwViewPositioning"), facts_, full_);
    }

    void AddItemsOfOneView(const VQTIView_var& view)
    {
        if (facts_.displayableViews == 1) Services::AddStarterTo(menu_, "VQTDrwDisplayViewStr", "VQTDrwDisplayViewHdr");

        // Asked before the test on views and layout, so the question is put even if the item is
        // then left out.
        const bool activatable = vqt::ViewAllows(view, "ActivateView");
        // The view's editor is told, but has no say in the positioning.
        vqt::ViewAllows(view, "ViewPositioning");

        if (facts_.views > 0 && !inLayout_) Add("ActivateView", activatable);
        if (facts_.viewWithCallout) Add({"VQTDrwViewReframeStr", "VQTDrwViewReframeHdr"});
        // The leaf may lead to no view, as the selection can get here by being positionable alone;
        // the links are then not looked for.
        if (view) Add("DrwTextQryLink", HasViewGenerativeLinks(view));
    }

    void AddSetAsDefault()
    {
        const VQTIDrwDraftingSettingAtt_var settings = DraftingSettings();
        // Missing settings count as not blocking here, whereas OfferStyles in the sub-menu of
        // views treats them as a refusal.
        const bool blocked = facts_.stylesEnforced || (settings && settings->IsSetAsDefaultBlocked());
        Services::AddSeparatorTo(menu_, "DrwSetAsDefaultSeparator");
        Add("DrwSetAsDefault", !blocked && !facts_.generatedDimension);
    }

    VQTCmdContainer& menu_;
    const SelectionFacts& facts_;
    // Governs updating, sheet activation and the setting of defaults, and is handed on to the view
    // positioning menu.
    bool full_;
    // Its one effect is to withhold ActivateView.
    bool inLayout_;
};

} // namespace

void SetStarterAvailability(const VQTCmdStarter* starter, bool available)
{
    // A null starter and a starter without a header take the same path and are logged alike.
    if (VQTCommandHeader* const header = starter ? starter->GetHeader() : nullptr) {
        header->SetAvailable(available);
    } else {
        vqt::AssertionFailed(vqt::Assertion::OnPointer);
    }
}

void BuildDrawingContextualMenu(VQTCmdContainer* menu, MenuScope scope)
{
    if (!menu) return;
    // Comes before all the checks below, so that a menu used again does not keep items chosen for
    // an earlier selection when one of them returns.
    RemoveOwnItems(*menu);

    const VQTApplicationFrame* const frame = VQTApplicationFrame::GetFrame();
    // A missing frame does not stop the build; only the callout workbench does.
    if (frame && frame->GetCurrentWorkbench() == vqt::kCalloutWorkbench) return;
    const VQTCSO* const selection = CurrentSelection();
    if (!selection || selection->GetSize() == 0) return;
    const VQTIDrawing_var drawing = VQTDftEditorToolbox::GetActiveWorkingForm();
    if (!drawing || !SelectionLiesIn(*selection, drawing)) return;

    // The facts are a temporary that lives to the end of this statement, and the builder holds a
    // reference to them. Build must therefore be called in the same expression, not on a builder
    // kept for later.
    MenuBuilder(*menu, SelectionFacts::Of(*selection), scope, vqt::Answers<VQTIPlanquet>(drawing)).Build();
}

/// Gives the drafting items to the contextual menu of the 2D-layout workbench.
class VQTEDftContextualMenu final : public VQTIDftContextualMenu {
    VQT_DECLARE_CLASS(VQTEDftContextualMenu);

    HRESULT BuildContextualMenu(VQTCmdContainer* menu) override
    {
        // The result is not reported back: S_OK is returned even if no item was added.
        BuildDrawingContextualMenu(menu, MenuScope::Shared);
        return S_OK;
    }
};

VQT_DEFINE_CLASS(VQTEDftContextualMenu, InterfaceExtension, VQTIDftContextualMenu, "VQTPLQDrwWks_CtxMnu");
VQT_REGISTER_BOA(VQTIDftContextualMenu, VQTEDftContextualMenu);
