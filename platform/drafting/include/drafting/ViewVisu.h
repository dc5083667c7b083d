#pragma once

#include "visualisation/VisProperties.h"

VQT_HANDLE(VQTIDftDittoVisu);
VQT_HANDLE(VQTIDftVPListenable);
VQT_HANDLE(VQTIDftVPListener);
VQT_HANDLE(VQTIVisuHierarchy);

/// Where an element stands in the display.
class VQTIVisuHierarchy : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIVisuHierarchy);

    virtual VQTListValVQTBaseUnknown_var GetVisualizedChildren() const = 0;
    virtual VQTBaseUnknown_var GetVisualizingParent() const = 0;
};

VQT_BEGIN_FORWARDER(VQTIVisuHierarchy)
    VQT_FORWARD(VQTListValVQTBaseUnknown_var, GetVisualizedChildren, () const, ())
    VQT_FORWARD(VQTBaseUnknown_var, GetVisualizingParent, () const, ())
VQT_END_FORWARDER

/// A view shows its result and its elements, under its make-up. A ditto shows what its detail does, under its father.
class VQTViewExtIVisuHierarchy : public vqt::Implements<VQTIVisuHierarchy> {
public:
    VQTListValVQTBaseUnknown_var GetVisualizedChildren() const override;
    VQTBaseUnknown_var GetVisualizingParent() const override;
};

/// An element of a detail that needs a rep of its own in each ditto.
class VQTIDftDittoVisu : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftDittoVisu);

    /// `matrix` takes the detail's coordinates to the sheet's.
    virtual VQTRep_var BuildDittoRep(const VQT3x3Matrix* matrix) = 0;
    /// Follows every `BuildDittoRep`.
    virtual HRESULT EndDittoRep() = 0;
};

VQT_BEGIN_FORWARDER(VQTIDftDittoVisu)
    VQT_FORWARD(VQTRep_var, BuildDittoRep, (const VQT3x3Matrix* matrix), (matrix))
    VQT_FORWARD(HRESULT, EndDittoRep, (), ())
VQT_END_FORWARDER

class VQTIDftVPListener : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftVPListener);

    virtual void OnVisPropertiesChanged(IUnknown* view, VQTVisPropertyType type) = 0;
};

/// Tells of changes to a view's visual properties. Listeners are not kept alive.
class VQTIDftVPListenable : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftVPListenable);

    /// S_FALSE when there was nothing to do.
    virtual HRESULT AddDftVPListener(VQTIDftVPListener* listener) = 0;
    virtual HRESULT RemoveDftVPListener(VQTIDftVPListener* listener) = 0;
};

VQT_BEGIN_FORWARDER(VQTIDftVPListenable)
    VQT_FORWARD(HRESULT, AddDftVPListener, (VQTIDftVPListener * listener), (listener))
    VQT_FORWARD(HRESULT, RemoveDftVPListener, (VQTIDftVPListener * listener), (listener))
VQT_END_FORWARDER

/// The visual properties of a view: global ones, and those that it may impose on its content. Every write goes
/// through the `...Internal` operation of the same name, which tells the listeners.
class VQTViewExtIVisPropertiesAdapter : public VQTExtIVisProperties {
    VQT_DECLARE_CLASS(VQTViewExtIVisPropertiesAdapter);

    HRESULT SetPropertiesAtt(const Values& values, Type type, Geometry geometry,
                             vqt::Redisplay redisplay = vqt::Redisplay::Yes) final;
    HRESULT ResetPropertiesAtt(Type type, Geometry geometry) final;
    HRESULT SetProperties(const Values& values, const VQTPathElement& path, Type type) final;
    HRESULT ResetProperties(const VQTPathElement& path, Type type) final;

    HRESULT IsGeomTypeDefined(Geometry geometry) override;
    /// A view has no symbol.
    HRESULT IsPropertyDefined(Geometry geometry, Type type) override;
    /// The user may not edit a locked view.
    bool IsEditableBy(vqt::PropertyEditor editor) override;

    virtual HRESULT AddDftVPListener(VQTIDftVPListener* listener);
    virtual HRESULT RemoveDftVPListener(VQTIDftVPListener* listener);

protected:
    virtual HRESULT SetPropertiesAttInternal(const Values& values, Type type, Geometry geometry,
                                             vqt::Redisplay redisplay);
    virtual HRESULT ResetPropertiesAttInternal(Type type, Geometry geometry);
    virtual HRESULT SetPropertiesInternal(const Values& values, const VQTPathElement& path, Type type);
    virtual HRESULT ResetPropertiesInternal(const VQTPathElement& path, Type type);

private:
    HRESULT TellListeners(HRESULT result, Type type);

    std::vector<vqt::Weak<VQTIDftVPListener>> listeners_;
};

namespace vqt {

/// The axis of a view's sketch, which the settings "ViewReferential", "ViewAxisSize" and "ViewRefZoom" shape. It can
/// be picked, but is never printed. Null for anything but a view.
VQTBaseUnknown* AxisOf(const IUnknown* view);

/// What an element shows of its own, such as a view's result and elements; empty for one that is not in the hierarchy.
VQTListValVQTBaseUnknown_var VisualizedChildrenOf(const IUnknown* element);

/// Has the make-up tell its view's content of a placement that has changed since it last looked, whether it is shown
/// or not. A rep built for the content at one placement is rebuilt at the next.
void FollowPlacementOf(const IUnknown* makeUp);

/// The scale of the view that an element lies in, or 1.
double ViewScaleOf(const IUnknown* element);

} // namespace vqt
