/*
 * Builds the contextual sub-menus of drawings and of sheets. Both start from the leaves of the
 * current selection, ask the availability toolbox about them and append items through the shared
 * base class. An item that does not apply is either left out, as sorting is, or appended and
 * turned unavailable, as isolating is. The sheet menu is the stricter one: it appends nothing
 * unless every selected element is a sheet.
 */
#include "ElementSubMenu.h"

#include "drafting/ElementQueries.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "frame/Editor.h"
#include "runtime/Log.h"

using vqt::Assertion;
using Availability = VQTCommandAvailabilityToolbox;

// Elements that are no path, or whose path has no leaf, are skipped, so the result can be shorter
// than the selection. The sheet menu relies on this when it compares sizes.
VQTListValVQTBaseUnknown_var ElementSubMenu::LeavesOf(const VQTCSO& selection)
{
    VQTListValVQTBaseUnknown_var leaves;
    for (const VQTBaseUnknown* element : selection.GetElements()) {
        const auto* const path = vqt::As<VQTPathElement>(element);
        if (!path) {
            vqt::AssertionFailed(Assertion::OnPointer);
        } else if (!path->GetLeaf()) {
            vqt::NullHandler();
        } else {
            leaves.Append(path->GetLeaf());
        }
    }
    return leaves;
}

namespace {

bool IsIsolable(const VQTIView_var& view)
{
    VQT_REQUIRE_HANDLER_OR(view, false);
    // Only a lock status equal to true rules a view out; any other result leaves it isolable.
    return !view->IsIsolated() && VQTDfuDSVToolbox::GetLockStatus(view) != true;
}

bool HasIsolableView(const VQTISheet_var& sheet)
{
    VQT_REQUIRE_HANDLER_OR(sheet, false);
    return std::ranges::any_of(sheet->GetViewList(), [](const auto& view) { return IsIsolable(view); });
}

bool HasInactivePrintArea(const VQTIDft2DPrintArea_var& printArea)
{
    // A sheet without a print area gives false here, and so does not count as inactive.
    return printArea && !printArea->IsActive();
}

} // namespace

class VQTDrwDrawingContextualSubMenu final : public ElementSubMenu {
    VQT_DECLARE_CLASS(VQTDrwDrawingContextualSubMenu);

private:
    HRESULT BuildSubMenu(const VQTBaseUnknown_var& activeDrawing) override
    {
        VQT_REQUIRE_HANDLER(VQTIUIActivate_var(activeDrawing));
        const VQTIDrawing_var drawing = GetImpl();
        VQT_REQUIRE_HANDLER(drawing);

        if (!CurrentSelection()) {
            // A missing selection costs this menu only the sort item; the items below do not
            // depend on it. The sheet menu fails in the same case.
            vqt::AssertionFailed(Assertion::OnPointer);
        } else if (Availability::VQTDbcSortObjectCommandAvailable(LeavesOf(*CurrentSelection()))) {
            Offer(kSortItem);
        }

        if (vqt::Answers<VQTIPlanquet>(drawing)) {
            OfferIsolateUseEdge();
        } else {
            const auto sheets = drawing->GetSheetList();
            // The item is appended in any case, and is available as soon as one view on one sheet
            // can be isolated.
            Offer("DrwIsolate", std::ranges::any_of(sheets, [](const auto& sheet) { return HasIsolableView(sheet); }));
        }
        OfferGeometryUpgrade();
        return S_OK;
    }
};

VQT_DEFINE_CLASS(VQTDrwDrawingContextualSubMenu, DataExtension, VQTIContextualSubMenu, "DrwDrawing", "LayoutPLQ");
VQT_REGISTER_BOA(VQTIContextualSubMenu, VQTDrwDrawingContextualSubMenu);

class VQTESheetContextualSubMenu final : public ElementSubMenu {
    VQT_DECLARE_CLASS(VQTESheetContextualSubMenu);

private:
    HRESULT BuildSubMenu(const VQTBaseUnknown_var& activeDrawing) override
    {
        VQT_REQUIRE_HANDLER(activeDrawing);
        VQT_REQUIRE_HANDLER(VQTISheet_var(GetImpl()));
        const VQTCSO* const selection = CurrentSelection();
        if (!selection) {
            vqt::AssertionFailed(Assertion::OnPointer);
            return E_FAIL;
        }
        const VQTListValVQTBaseUnknown_var sheets = LeavesOf(*selection);
        // Every selected element must be a sheet. With three sheets and a view selected, the
        // filter yields 3 against a size of 4, and the menu fails before any item is appended. An
        // element without a leaf causes the same mismatch.
        if (sheets.IsEmpty() || vqt::Select<VQTISheet>(sheets).Size() != selection->GetSize()) return E_FAIL;
        VQT_REQUIRE_HANDLER(VQTIUIActivate_var(activeDrawing));

        Offer({"VQTPLQForcePickModeStr", "DrwForcePick"});
        OfferGeometryUpgrade();
        OfferPrintArea(sheets);
        if (Availability::VQTDbcReorderObjectCommandAvailable(sheets)) {
            Offer({"VQTDrwReorderSheetStr", "VQTDrwReorderObjectHdr"});
        }
        if (Availability::VQTDbcSortObjectCommandAvailable(sheets)) Offer(kSortItem);
        if (vqt::Answers<VQTIPLQSheet>(GetImpl())) OfferIsolateUseEdge();
        return S_OK;
    }

    void OfferPrintArea(const VQTListValVQTBaseUnknown_var& sheets)
    {
        // One inactive area is enough to offer activation: with one sheet active and one inactive
        // this is false, and the header is the activating one. Sheets that have no print area do
        // not stand in the way of deactivation.
        const bool allActive =
            std::ranges::none_of(sheets, [](const auto& sheet) { return HasInactivePrintArea(sheet); });
        VQTCmdContainer* const menu = AppendContainerToSubMenu(nullptr, "VQTDrwPrintAreaSnu");
        OfferIn(menu, {"VQTDrwActivOrDeactivPrintAreaStr",
                       allActive ? "VQTDrwDeactivatePrintAreaHdr" : "VQTDrwActivatePrintAreaHdr"});
        // The list counts from 1, so sheets[1] is the first sheet; it is read only once the size
        // is known to be 1.
        OfferIn(menu, {"VQTDrwVisualizePrintAreaStr", "VQTDrwVisualizePrintAreaHdr"},
                allActive && sheets.Size() == 1 && VQTISheet_var(sheets[1])->IsCurrent());
    }
};

VQT_DEFINE_CLASS(VQTESheetContextualSubMenu, DataExtension, VQTIContextualSubMenu, "Sheet", "SheetPLQ");
VQT_REGISTER_BOA(VQTIContextualSubMenu, VQTESheetContextualSubMenu);
