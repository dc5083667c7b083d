#pragma once

#include "drafting/View.h"

VQT_HANDLE(VQTIDetail);
VQT_HANDLE(VQTIProjection);
VQT_HANDLE(VQTISection);
VQT_HANDLE(VQTISketch);
VQT_HANDLE(VQTIViewDefinition);

/// Defines a view by a profile drawn in another. Its father is the view that it defines.
class VQTIViewDefinition : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIViewDefinition);

    virtual VQTISketch_var GetProfileSketch() const = 0;
    /// The view in which the profile and its callout lie.
    virtual VQTIView_var GetCalloutView() const = 0;
    virtual VQTIView_var GetDefinedView() const = 0;

    /// The corners of the profile, in space.
    virtual std::vector<VQTMathPoint> GetProfilePoints() const = 0;
};

/// A definition whose profile is looked at from one side.
class VQTIDirectedDefinition : public VQTIViewDefinition {
    VQT_INTERFACE(VQTIDirectedDefinition, VQTIViewDefinition);

    /// The line of sight: of unit length, in the profile's plane and to the left of its first line, unless inverted.
    /// Nothing while the profile has no line.
    virtual std::optional<VQTMathVector> GetDirection() const = 0;
    virtual void Invert() = 0;
};

class VQTISection : public VQTIDirectedDefinition {
    VQT_INTERFACE(VQTISection, VQTIDirectedDefinition);
};

class VQTIProjection : public VQTIDirectedDefinition {
    VQT_INTERFACE(VQTIProjection, VQTIDirectedDefinition);
};

class VQTIDetail : public VQTIViewDefinition {
    VQT_INTERFACE(VQTIDetail, VQTIViewDefinition);

    /// False for the clipping of a view.
    virtual bool DefinesDetailView() const = 0;
};

/// Shows, in the view that it lies in, how another view is defined.
class VQTIDrwCallout : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwCallout);

    /// The style in which the callout is drawn. 0 draws nothing; it is negative while the profile is being edited.
    virtual int GetTypeCode() const = 0;
    virtual void SetTypeCode(int code) = 0;

    virtual VQTISpecObject_var GetDefinition() const = 0;

    /// Either may be missing; a detail has no second text.
    virtual VQTISpecObject_var GetFirstText() const = 0;
    virtual VQTISpecObject_var GetSecondText() const = 0;
};

namespace vqt {

enum class DefinitionKind { Section, Projection, Detail, QuickDetail };

/// The base of "DrwSectionCallout", "DrwProjectionCallout", "DrwDetailCallout" and "DrwBreakCallout".
inline constexpr std::string_view kCalloutType = "DrwCallout";

/// Gives `definedView` its definition, with an empty profile on the plane of `calloutView`.
VQTIViewDefinition_var DefineView(VQTIView* definedView, DefinitionKind kind, VQTIView* calloutView);

/// Each gives a view an empty profile on its own plane, in place of any earlier one of that sort.
VQTIViewDefinition_var AddBreakout(VQTIView* view);
VQTIDetail_var AddClipping(VQTIView* view, DefinitionKind kind = DefinitionKind::Detail);
/// Gives a view a copy of another's breakout.
HRESULT CopyBreakout(VQTIView* from, VQTIView* to);

/// A new callout of that late type in a view, without arrows and texts.
VQTIDrwCallout_var AddCallout(VQTIView* view, std::string_view type, const IUnknown* definition);

} // namespace vqt
