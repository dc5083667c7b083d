#pragma once

#include "runtime/Ref.h"

VQT_HANDLE(VQTIUnknownList);

/// A list of objects that is itself a component. Unlike `vqt::List` it counts from 0.
class VQTIUnknownList : public virtual VQTBaseUnknown {
    VQT_INTERFACE_WITH_ID(VQTIUnknownList, VQTBaseUnknown, GUID::Parse("{209F24F4-465C-11D3-B802-0008C70FC870}"), {});

    virtual int Count() const = 0;
    /// Empty for an index outside the list.
    virtual VQTBaseUnknown_var Item(int index) const = 0;
    virtual void Append(IUnknown* object) = 0;
    virtual const VQTListValVQTBaseUnknown_var& Items() const = 0;
};

class VQTIUnknownListImpl final : public vqt::Implements<VQTIUnknownList> {
public:
    int Count() const override { return items_.Size(); }
    VQTBaseUnknown_var Item(int index) const override
    {
        return items_.HasPosition(index + 1L) ? items_[index + 1] : nullptr;
    }
    void Append(IUnknown* object) override { items_.Append(object); }
    const VQTListValVQTBaseUnknown_var& Items() const override { return items_; }

private:
    VQTListValVQTBaseUnknown_var items_;
};
