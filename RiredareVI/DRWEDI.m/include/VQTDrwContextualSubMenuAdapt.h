#pragma once

#include "Registration.h"
#include "drafting/ContextualMenu.h"

/// The base of the extensions that add an element's own items to the contextual menu.
class VQT_EXPORT VQTDrwContextualSubMenuAdapt : public VQTIContextualSubMenu {
public:
    ~VQTDrwContextualSubMenuAdapt() override;

    /// Null unless the user works in a drawing, and all that is selected lies in it.
    VQTCmdAccess* GetContextualSubMenu() override;

protected:
    virtual HRESULT BuildSubMenu(const VQTBaseUnknown_var& activeDrawing) = 0;

    /// Puts `what` into a container, or at the end of the chain of a starter. Null for `where` stands for the first
    /// item of the sub-menu, so that should be a starter.
    void AddOnVQTCmdAccess(VQTCmdAccess* where, VQTCmdAccess* what);

    // Each places a new item as above, and answers with it; with null if it found no place.

    VQTCmdContainer* AppendContainerToSubMenu(VQTCmdAccess* where, const VQTString& name);
    VQTCmdSeparator* AppendSeparatorToSubMenu(VQTCmdAccess* where, const VQTString& name);
    /// Makes the header available.
    VQTCmdStarter* AppendStarterToSubMenu(VQTCmdAccess* where, const VQTString& name, const VQTString& headerId);

    void TurnStrAvailOrUnavai(const VQTCmdStarter* starter, bool available) const;

    /// Whether the selection shows in an unlocked view of a type whose edges can be isolated.
    bool IsCSOValidForIsolateUseEdge();

private:
    template <class Item>
    Item* Place(VQTCmdAccess* where, vqt::Ref<Item> item);
    void CleanSubMenu();

    VQTCmdAccess_var head_;
};
