#pragma once

#include "MenuHelpers.h"
#include "VQTDrwContextualSubMenuAdapt.h"

/// What the sub-menus of drawings, sheets and views have in common.
class ElementSubMenu : public VQTDrwContextualSubMenuAdapt {
protected:
    void Offer(const MenuItem& item, bool available = true) { OfferIn(nullptr, item, available); }

    void OfferIn(VQTCmdContainer* container, const MenuItem& item, bool available = true)
    {
        const VQTCmdStarter* const starter = AppendStarterToSubMenu(container, item.name, item.header);
        if (!available) TurnStrAvailOrUnavai(starter, false);
    }

    void Separate(const VQTString& name) { AppendSeparatorToSubMenu(nullptr, name); }

    void OfferGeometryUpgrade()
    {
        if (IsGeometryUpgradeOffered()) Offer(kGeometryUpgradeItem);
    }

    void OfferIsolateUseEdge() { Offer(kIsolateUseEdgeItem, IsCSOValidForIsolateUseEdge()); }

    /// The leaves of the current selection. Logs each selected element that has none.
    static VQTListValVQTBaseUnknown_var LeavesOf(const VQTCSO& selection);
};
