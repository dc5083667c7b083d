/*
 * Builds the sub-menu shown for 2D components and their instances from the leaves of the current
 * selection. BuildSubMenu sorts the leaves into details and dittos, offers the items of one of the
 * two groups, then adds reordering and display area items where they apply. Items are hung in by
 * Append, which keeps the availability of the header, or by Offer, which also sets it.
 */
#include "MenuHelpers.h"

#include "LoadTimeSwitches.h"
#include "Registration.h"
#include "drafting/DittoServices.h"
#include "drafting/ElementQueries.h"
#include "runtime/Log.h"
#include "sketcher/Detail.h"

/// The sub-menu of 2D components and of their instances.
class VQTDrwDetailContextualSubMenu final : public VQTDrwDefaultContextualSubMenu {
    VQT_DECLARE_CLASS(VQTDrwDetailContextualSubMenu);

private:
    HRESULT BuildSubMenu() override
    {
        const VQTCSO* const selection = CurrentSelection();
        if (!selection) return E_FAIL;

        const VQTListValVQTBaseUnknown_var leaves = selection->GetLeaves();
        const auto dittos = vqt::Select<VQTI2DDitto>(leaves);
        VQTListValVQTBaseUnknown_var details;
        for (const VQTBaseUnknown_var& leaf : leaves) {
            // An element may answer to both interfaces; it then counts as a ditto only, so the two
            // lists never overlap.
            if (vqt::Answers<VQTI2DDetail>(leaf) && !vqt::Answers<VQTI2DDitto>(leaf)) details.Append(leaf);
        }
        if (dittos.IsEmpty() && details.IsEmpty()) return S_OK;

        Separate("Separator1");
        // Details take precedence: with 1 detail and 3 dittos selected, only the detail items are
        // offered.
        if (details.IsEmpty()) {
            OfferDittoItems(dittos, selection->GetSize() == 1);
        } else {
            OfferDetailItems(details);
        }

        const std::vector<MenuItem> reordering = ReorderItemsFor(details);
        // The separator is added only if something follows it. With dittos alone the list of
        // details handed over is empty.
        if (!reordering.empty()) Separate(kReorderSeparator);
        for (const MenuItem& item : reordering) Append(item);
        // Looks at all leaves, not just at the details and dittos sorted out above.
        OfferDisplayArea(vqt::Select<VQTIDftContextualMenuInfos>(leaves));
        return S_OK;
    }

    void OfferDittoItems(const vqt::List<VQTI2DDitto_var>& dittos, bool alone)
    {
        const bool editable = !IsElementViewLocked();
        const auto isExposable = [](VQTI2DDitto* ditto) {
            return VQTDfsDittoServices::IsDittoExposable(ditto) == S_OK;
        };

        Offer("DrwDittoExplode", editable);
        Offer("VQTDrwReplaceDetailHdr", editable);
        // One exposable ditto is enough. In a locked view the dittos are not even asked, because
        // the first operand already settles it.
        Offer("DrwDetailExpose", editable && std::ranges::any_of(dittos, isExposable));
        if (alone && kSwitches.offerComponentExport) Append({"VQTDrwExportDittoStr", "VQTDrwExportDittoHdr"});
    }

    void OfferDetailItems(const VQTListValVQTBaseUnknown_var& details)
    {
        Append("DrwForcePick");
        if (IsGeometryUpgradeOffered()) Offer(kGeometryUpgradeItem, true);
        // Shown for details but never available.
        Offer("DrwIsolate", false);
        Offer({"VQTDrwReorderViewStr", "VQTDrwReorderViewHdr"},
              VQTCommandAvailabilityToolbox::VQTDbcReorderViewCommandAvailable(details));
    }

    void OfferDisplayArea(const vqt::List<VQTIDftContextualMenuInfos_var>& elements)
    {
        using Infos = VQTIDftContextualMenuInfos;
        const auto count = [&](bool (Infos::*query)() const) {
            return std::ranges::count_if(elements, [query](const Infos* element) { return (element->*query)(); });
        };
        // Collected first, so that neither the separator nor an empty container is added when no
        // item applies.
        std::vector<MenuItem> items;
        // Capturing and editing work on exactly one element, removing on one or more. If 2 of 3
        // elements can be captured and all 3 can be removed, only the removal item is offered.
        if (count(&Infos::CanCaptureDisplayArea) == 1) {
            items.emplace_back("VQTDrwCaptureDisplayAreaStr", "VQTDrwCaptureDisplayAreaHdr");
        }
        if (count(&Infos::CanEditDisplayArea) == 1)
            items.emplace_back("VQTDrwEditDisplayAreaStr", "VQTDrwEditDisplayAreaHdr");
        if (count(&Infos::CanRemoveDisplayArea) > 0) {
            items.emplace_back("VQTDrwRemoveDisplayAreaStr", "VQTDrwRemoveDisplayAreaHdr");
        }
        if (items.empty()) return;

        Separate("VQTDrwDisplayAreaSep");
        const auto menu = vqt::Make<VQTCmdContainer>("VQTDbuDisplayAreaSnu", VQTCmdAccess::Volatile);
        AppendToSubMenu(menu);
        for (const MenuItem& item : items) VQTDrwCtxMenuServices::AddStarterTo(*menu, item.name, item.header);
    }

    /// Asks the element that this extends, whichever dittos are selected.
    bool IsElementViewLocked() const
    {
        const VQTIDrwEltInView_var element = GetImpl();
        VQT_REQUIRE_HANDLER_OR(element, false);
        const VQTIDrwLock_var lock = element->GetView();
        // A view that has no lock interface counts as not locked, and so does an element that is
        // not in a view, by the return above.
        return lock && lock->IsLocked();
    }

    /// Leaves the header's availability as it is.
    VQTCmdStarter_var Append(const MenuItem& item)
    {
        const VQTCmdStarter_var starter = vqt::MakeStarter(item.name, item.header);
        AppendToSubMenu(starter);
        return starter;
    }

    // The availability is set after the starter is hung in.
    void Offer(const MenuItem& item, bool available) { TurnMenuAvailOrUnavai(*Append(item), available); }
    void Separate(const char* name) { AppendToSubMenu(vqt::Make<VQTCmdSeparator>(name, VQTCmdAccess::Volatile)); }
};

VQT_DEFINE_CLASS(VQTDrwDetailContextualSubMenu, DataExtension, VQTIContextualSubMenu, "DrwDetail");
VQT_REGISTER_BOA(VQTIContextualSubMenu, VQTDrwDetailContextualSubMenu);
