#pragma once

#include "frame/CommandAccess.h"

VQT_HANDLE(VQTIContextualSubMenu);
VQT_HANDLE(VQTIDftContextualMenu);
VQT_HANDLE(VQTIDrwDraftingSettingAtt);

/// The items that an element adds to the contextual menu.
class VQTIContextualSubMenu : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIContextualSubMenu);

    /// The first of a chain of items, or null. The chain is built anew at each call, and lasts until the next.
    virtual VQTCmdAccess* GetContextualSubMenu() = 0;
};

/// Fills the contextual menu of a workbench that works on drafting elements.
class VQTIDftContextualMenu : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftContextualMenu);

    virtual HRESULT BuildContextualMenu(VQTCmdContainer* menu) = 0;
};

/// A sub-menu whose subclass appends the items.
class VQTDrwDefaultContextualSubMenu : public VQTIContextualSubMenu {
public:
    VQTCmdAccess* GetContextualSubMenu() override;

protected:
    virtual HRESULT BuildSubMenu() = 0;

    void AppendToSubMenu(VQTCmdAccess* item);
    /// Sets the availability of the starter's header, if there is one.
    static void TurnMenuAvailOrUnavai(const VQTCmdStarter& starter, bool available);

private:
    VQTCmdAccess_var head_;
};

/// Each appends a new item to a menu.
struct VQTDrwCtxMenuServices {
    /// Sets the availability of the header too, if there is one.
    static VQTCmdStarter* AddStarterTo(VQTCmdContainer& menu, const VQTString& name, const VQTString& headerId,
                                       bool available = true);
    static VQTCmdContainer* AddContainerTo(VQTCmdContainer& menu, const VQTString& name);
    static void AddSeparatorTo(VQTCmdContainer& menu, const VQTString& name);
};

struct VQTSubMenuMultiViewDefault {
    /// The item that carries construction lines over to the related views; empty unless the element is, or lies in,
    /// a view that has a reference view or is one.
    static VQTCmdAccess_var GetMenu(const IUnknown* element);
};

/// Whether commands have anything to do for a selection.
struct VQTCommandAvailabilityToolbox {
    /// The objects are sheets of one drawing or views of one sheet, and others stand beside them.
    static bool VQTDbcReorderObjectCommandAvailable(const VQTListValVQTBaseUnknown_var& objects);
    /// The same, for views alone.
    static bool VQTDbcReorderViewCommandAvailable(const VQTListValVQTBaseUnknown_var& objects);
    /// Each object holds several sheets or views that can change places.
    static bool VQTDbcSortObjectCommandAvailable(const VQTListValVQTBaseUnknown_var& objects);
};

/// What an administrator has blocked. The component "VQTDrwDraftingSettingCtrl" answers it.
class VQTIDrwDraftingSettingAtt : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwDraftingSettingAtt);

    /// The setting "DrwLockUserDefaults" of "DraftingOptions".
    virtual bool IsSetAsDefaultBlocked() const = 0;
    virtual bool AreGenerativeStylesBlocked() const = 0;
};

namespace vqt {

/// A starter for a contextual menu.
VQTCmdStarter_var MakeStarter(const VQTString& name, const VQTString& headerId);

} // namespace vqt
