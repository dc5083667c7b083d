#pragma once

#include "runtime/Events.h"
#include "visualisation/RepPath.h"
#include "visualisation/VisProperties.h"

VQT_HANDLE(VQTI2DGeoVisu);

namespace vqt {

/// What a visu answers to a modification.
enum class RepState { Rebuild = 0, UpToDate = 1 };

} // namespace vqt

/// Displays an element in a drawing.
class VQTI2DGeoVisu : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI2DGeoVisu);

    /// A new rep from the model, without the element's visual properties; empty when there is nothing to draw.
    virtual VQTRep_var BuildRep() = 0;
    /// The current rep, or null. Builds nothing.
    virtual VQTRep* GiveRep() = 0;
    /// The current rep, if the element is the leaf of `path`.
    virtual VQTRep* GiveContextualRep(const VQTPathElement& path) = 0;
    virtual vqt::RepState ModifyRep(const VQTNotification& notification) = 0;
    /// Lets go of the current rep, which stays in its parents.
    virtual void UnreferenceRep() = 0;
    /// Adds the current rep to `reps`; E_FAIL without one.
    virtual HRESULT BuildRepPath(VQTRepPath& reps) = 0;
    virtual HRESULT BuildHighlightLook(const VQTPathElement& path, VQTRepPath& look) = 0;
    /// Adds to `path` what the pick means, from this element downwards.
    virtual HRESULT DecodeGraphic(const VQTPickPath& pick, VQTPathElement& path) = 0;
    /// The current rep, built first if there is none or it is out of date. Null when there is nothing to draw.
    virtual VQTRep* GetRep() = 0;
    /// Whether a highlight built earlier still shows the current rep.
    virtual bool IsHighlightValid(const VQTRepPath& look) = 0;
    /// Makes `rep` the current rep, in the place of the former in all its parents.
    virtual void SetVisuRep(VQTRep* rep) = 0;
    virtual void SetRepNotUpToDate() = 0;
    virtual bool IsRepUpToDate() = 0;
};

VQT_BEGIN_FORWARDER(VQTI2DGeoVisu)
    VQT_FORWARD(VQTRep_var, BuildRep, (), ())
    VQT_FORWARD(VQTRep*, GiveRep, (), ())
    VQT_FORWARD(VQTRep*, GiveContextualRep, (const VQTPathElement& path), (path))
    VQT_FORWARD(vqt::RepState, ModifyRep, (const VQTNotification& notification), (notification))
    VQT_FORWARD(void, UnreferenceRep, (), ())
    VQT_FORWARD(HRESULT, BuildRepPath, (VQTRepPath & reps), (reps))
    VQT_FORWARD(HRESULT, BuildHighlightLook, (const VQTPathElement& path, VQTRepPath& look), (path, look))
    VQT_FORWARD(HRESULT, DecodeGraphic, (const VQTPickPath& pick, VQTPathElement& path), (pick, path))
    VQT_FORWARD(VQTRep*, GetRep, (), ())
    VQT_FORWARD(bool, IsHighlightValid, (const VQTRepPath& look), (look))
    VQT_FORWARD(void, SetVisuRep, (VQTRep * rep), (rep))
    VQT_FORWARD(void, SetRepNotUpToDate, (), ())
    VQT_FORWARD(bool, IsRepUpToDate, (), ())
VQT_END_FORWARDER

/// The base of every visu: a subclass writes `BuildRep`. `GetRep` keeps the rep, gives it the element's identity
/// unless it has one, and applies the element's visual properties to it.
class VQTExtIVisu : public vqt::Implements<VQTI2DGeoVisu> {
    VQT_DECLARE_CLASS(VQTExtIVisu);

    VQTRep* GiveRep() override;
    VQTRep* GiveContextualRep(const VQTPathElement& path) override;
    /// Applies changes of visual properties, show, pick and layer; anything else asks for a rebuild.
    vqt::RepState ModifyRep(const VQTNotification& notification) override;
    void UnreferenceRep() override;
    HRESULT BuildRepPath(VQTRepPath& reps) override;
    HRESULT BuildHighlightLook(const VQTPathElement& path, VQTRepPath& look) override;
    HRESULT DecodeGraphic(const VQTPickPath& pick, VQTPathElement& path) override;
    VQTRep* GetRep() override;
    bool IsHighlightValid(const VQTRepPath& look) override;
    void SetVisuRep(VQTRep* rep) override;
    void SetRepNotUpToDate() override { upToDate_ = false; }
    bool IsRepUpToDate() override;

    // Each applies the values of that type which are present.
    virtual void SetGlobalGraphicAttribute(VQTRep* rep, VQTVisPropertyType type, VQTVisPropertiesValues& values);
    virtual void SetLineGraphicAttribute(VQTRep* rep, VQTVisPropertyType type, VQTVisPropertiesValues& values);
    virtual void SetPointGraphicAttribute(VQTRep* rep, VQTVisPropertyType type, VQTVisPropertiesValues& values);

protected:
    /// The rep that the visu holds, even if it has been destroyed or a subclass withholds it.
    VQTRep* CurrentRep() const { return rep_; }

    // All of the element's properties for one geometry, with standard values for those that are not set.
    VQTVisPropertiesValues GetGlobalGraphicAttribute() const { return GetGraphicAttribute(VQTVisGeomType::Global); }
    VQTVisPropertiesValues GetLineGraphicAttribute() const { return GetGraphicAttribute(VQTVisGeomType::Line); }
    VQTVisPropertiesValues GetPointGraphicAttribute() const { return GetGraphicAttribute(VQTVisGeomType::Point); }

private:
    VQTVisPropertiesValues GetGraphicAttribute(VQTVisGeomType geometry) const;
    void ApplyVisProperties(VQTRep& rep);

    VQTRep_var rep_;
    bool upToDate_ = false;
    bool building_ = false;
};

namespace vqt {

/// The rep of an element, built if need be; null when it has no visu or nothing to draw.
VQTRep* RepOf(const IUnknown* element);
/// Whether what the element stores lets its rep show: it is not hidden, and the layer filter shows its layer.
bool IsShownByItsProperties(const IUnknown* element);

} // namespace vqt
