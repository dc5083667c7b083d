#pragma once

#include "runtime/Forwarder.h"

class VQTIUnknownList;
class VQTIVisitor;
VQT_HANDLE(VQTIDftDetailServices);
VQT_HANDLE(VQTIDftDittoServices);
VQT_HANDLE(VQTIDftGen3DRepresentation);
VQT_HANDLE(VQTIObjVisualization);

class VQTIObjVisualization : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIObjVisualization);

    /// Brings a detail before the user, as the current view of the current sheet.
    virtual HRESULT ActivateDetail() = 0;
};

VQT_BEGIN_FORWARDER(VQTIObjVisualization)
    VQT_FORWARD(HRESULT, ActivateDetail, (), ())
VQT_END_FORWARDER

class VQTIDftDetailServices : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftDetailServices);

    virtual HRESULT RefreshDittosVisu() = 0;
    /// Lets each instance have its own copy of one of the detail's elements.
    virtual HRESULT BecomeModifiable(IUnknown* element, int mode) = 0;
};

VQT_BEGIN_FORWARDER(VQTIDftDetailServices)
    VQT_FORWARD(HRESULT, RefreshDittosVisu, (), ())
    VQT_FORWARD(HRESULT, BecomeModifiable, (IUnknown * element, int mode), (element, mode))
VQT_END_FORWARDER

/// What a ditto shows. The "true" children are those that are no dittos themselves.
class VQTIDftDittoServices : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftDittoServices);

    virtual HRESULT VisitDittoChildren(VQTIVisitor* visitor) = 0;
    virtual HRESULT VisitTrueDittoChildren(VQTIVisitor* visitor) = 0;
    virtual HRESULT GetDittoChildrenList(VQTIUnknownList* children) = 0;
    virtual HRESULT GetTrueDittoChildrenList(VQTIUnknownList* children) = 0;
};

VQT_BEGIN_FORWARDER(VQTIDftDittoServices)
    VQT_FORWARD(HRESULT, VisitDittoChildren, (VQTIVisitor * visitor), (visitor))
    VQT_FORWARD(HRESULT, VisitTrueDittoChildren, (VQTIVisitor * visitor), (visitor))
    VQT_FORWARD(HRESULT, GetDittoChildrenList, (VQTIUnknownList * children), (children))
    VQT_FORWARD(HRESULT, GetTrueDittoChildrenList, (VQTIUnknownList * children), (children))
VQT_END_FORWARDER

/// A ditto that may stand for something generated from 3D.
class VQTIDftGen3DRepresentation : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftGen3DRepresentation);

    /// Empty for a ditto that the user has placed.
    virtual VQTBaseUnknown_var Get3DRepresentation() const = 0;
    virtual void Set3DRepresentation(const IUnknown* representation) = 0;
};
