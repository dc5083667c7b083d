#pragma once

#include "model/SpecObject.h"
#include "runtime/Forwarder.h"

VQT_HANDLE(VQTInPlaceSite);
VQT_HANDLE(VQTIOleInsertion);

/// The place at which an object is edited inside another application's document. Each answer is whether it agrees.
class VQTInPlaceSite : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTInPlaceSite);

    virtual bool CanInPlaceActivate() = 0;
    virtual bool OnInPlaceActivate() = 0;
    virtual bool OnUIActivate() = 0;
    virtual bool OnInPlaceDeactivate() = 0;
    virtual bool OnUIDeactivate() = 0;
};

VQT_BEGIN_FORWARDER(VQTInPlaceSite)
    VQT_FORWARD(bool, CanInPlaceActivate, (), ())
    VQT_FORWARD(bool, OnInPlaceActivate, (), ())
    VQT_FORWARD(bool, OnUIActivate, (), ())
    VQT_FORWARD(bool, OnInPlaceDeactivate, (), ())
    VQT_FORWARD(bool, OnUIDeactivate, (), ())
VQT_END_FORWARDER

/// A site that is activated in place first and given the user interface then, and left in the reverse order.
class VQTExtInPlaceSite : public VQTBaseUnknown {
public:
    bool CanInPlaceActivate() const { return state_ == State::Inactive; }
    bool OnInPlaceActivate() { return Pass(State::Inactive, State::InPlace); }
    bool OnUIActivate() { return Pass(State::InPlace, State::WithUserInterface); }
    bool OnInPlaceDeactivate() { return Pass(State::InPlace, State::Inactive); }
    bool OnUIDeactivate() { return Pass(State::WithUserInterface, State::InPlace); }

private:
    enum class State { Inactive, InPlace, WithUserInterface };

    bool Pass(State from, State to)
    {
        if (state_ != from) return false;
        state_ = to;
        return true;
    }

    State state_ = State::Inactive;
};

/// A document that can hold objects of other applications, each in a feature called its site.
class VQTIOleInsertion : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIOleInsertion);

    virtual VQTBaseUnknown_var GetSiteContainer() = 0;
    /// Where, and from which start-up, a new site is made. A failure leaves the arguments as they were.
    virtual HRESULT GetSiteStartUp(VQTBaseUnknown_var& container, VQTUnicodeString& startUp) = 0;
    virtual HRESULT GetSiteStartUp(VQTBaseUnknown_var& container, VQTUnicodeString& startUp,
                                   VQTUnicodeString& catalog) = 0;
    /// Gives a new site its place in the document, or deletes it.
    virtual void ProcessAfterInsertion(const VQTBaseUnknown_var& site) = 0;

    virtual VQTListValVQTISpecObject_var ListSites() = 0;
    virtual HRESULT CountSites(int* count) = 0;
};

VQT_BEGIN_FORWARDER(VQTIOleInsertion)
    VQT_FORWARD(VQTBaseUnknown_var, GetSiteContainer, (), ())
    VQT_FORWARD(HRESULT, GetSiteStartUp, (VQTBaseUnknown_var & container, VQTUnicodeString & startUp),
                (container, startUp))
    VQT_FORWARD(HRESULT, GetSiteStartUp,
                (VQTBaseUnknown_var & container, VQTUnicodeString & startUp, VQTUnicodeString & catalog),
                (container, startUp, catalog))
    VQT_FORWARD(void, ProcessAfterInsertion, (const VQTBaseUnknown_var& site), (site))
    VQT_FORWARD(VQTListValVQTISpecObject_var, ListSites, (), ())
    VQT_FORWARD(HRESULT, CountSites, (int* count), (count))
VQT_END_FORWARDER

struct VQTOleInsertionManager {
    /// A new site in the document; empty if the document takes none.
    static VQTISpecObject_var Insert(VQTDocument* document, const VQTUnicodeString& name);

    /// Has the objects of these sites drawn anew by the applications that they belong to.
    static void Update(const VQTListValVQTISpecObject_var& sites);
};
