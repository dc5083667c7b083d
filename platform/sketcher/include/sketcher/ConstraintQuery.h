#pragma once

#include "runtime/Forwarder.h"
#include "sketcher/Constraint.h"
#include "sketcher/Sketch.h"

#include <set>

class IDMEllipse2D;
VQT_HANDLE(VQTIDrwConstraintQuery);
VQT_HANDLE(VQTIDrwViewCreationQuery);
VQT_HANDLE(VQTISktConstraintParent);

/// What the user is about to sketch.
struct VQTSketchingAssistantModel {
    VQTMathPoint2D cursor;
    /// How near to an element the cursor snaps.
    double snapDistance = 1;
    /// Where the line that is being sketched starts, if one is.
    std::optional<VQTMathPoint2D> lineStart;
};

/// Says which constraints the sketching assistant may propose.
struct VQTSktConstraintManager {
    std::set<VQT2DCstType> proposed{VQT2DCstType::Coincidence, VQT2DCstType::Concentricity, VQT2DCstType::On,
                                    VQT2DCstType::Parallelism};
};

/// A constraint that the assistant proposes between an element and what is being sketched.
struct VQTSktConstraint {
    VQT2DCstType type = VQT2DCstType::None;
    /// What would be sketched, snapped so that the constraint holds.
    vqt::Curve2D geometry;
};

/// Each finds the constraint that an element offers where the cursor is; S_FALSE, and none, if it offers none there.
struct VQTSktConstraintQueryToolbox {
    using Model = VQTSketchingAssistantModel;
    using Manager = VQTSktConstraintManager;
    using Found = std::optional<VQTSktConstraint>;

    static HRESULT GetConstraintOnLine(const IDMLine2D* line, const Model& model, const Manager& manager, Found& found);
    static HRESULT GetConstraintOnCircle(const IDMCircle2D* circle, const Model& model, const Manager& manager,
                                         Found& found);
    static HRESULT GetConstraintOnEllipse(const IDMEllipse2D* ellipse, const Model& model, const Manager& manager,
                                          Found& found);
    static HRESULT GetConstraintOnCurve(const IDMCurve2D* curve, const Model& model, const Manager& manager,
                                        Found& found);
    static HRESULT GetConstraintOnPoint(const IDMPoint2D* point, const Model& model, const Manager& manager,
                                        Found& found);
};

/// Each sketches the proposed geometry in the sketch that the element lies in, constrains it to the element, and
/// appends both to `created`, if that is given. E_INVALIDARG for a constraint that such an element cannot have.
struct VQTSktCstQueryModelToolbox {
    using Created = VQTListValVQTBaseUnknown_var;

    static HRESULT CreateConstraintOnLine(const IUnknown* line, const VQTSktConstraint& constraint, Created* created);
    static HRESULT CreateConstraintOnCircle(const IUnknown* circle, const VQTSktConstraint& constraint,
                                            Created* created);
    static HRESULT CreateConstraintOnEllipse(const IUnknown* ellipse, const VQTSktConstraint& constraint,
                                             Created* created);
    static HRESULT CreateConstraintOnCurve(const IUnknown* curve, const VQTSktConstraint& constraint, Created* created);
    static HRESULT CreateConstraintOnPoint(const IUnknown* point, const VQTSktConstraint& constraint, Created* created);
};

/// Marks what sketched elements may be constrained to, although it is not sketched itself.
class VQTISktConstraintParent : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTISktConstraintParent);
};

VQT_BEGIN_FORWARDER(VQTISktConstraintParent)
VQT_END_FORWARDER

/// What an element offers the sketching assistant.
class VQTIDrwConstraintQuery : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwConstraintQuery);

    virtual HRESULT GetConstraint(const VQTSketchingAssistantModel& model, const VQTSktConstraintManager& manager,
                                  std::optional<VQTSktConstraint>& found) = 0;
    virtual HRESULT CreateConstraint(const VQTSktConstraint& constraint, VQTListValVQTBaseUnknown_var* created) = 0;
};

/// The same while the profile of a new view is sketched.
class VQTIDrwViewCreationQuery : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwViewCreationQuery);

    virtual HRESULT GetConstraint(const VQTSketchingAssistantModel& model, const VQTSktConstraintManager& manager,
                                  std::optional<VQTSktConstraint>& found) = 0;
    virtual HRESULT CreateConstraint(const VQTSktConstraint& constraint, VQTListValVQTBaseUnknown_var* created) = 0;
};

#define VQT_FORWARD_CONSTRAINT_QUERY                                                                                   \
    VQT_FORWARD(HRESULT, GetConstraint,                                                                                \
                (const VQTSketchingAssistantModel& model, const VQTSktConstraintManager& manager,                      \
                 std::optional<VQTSktConstraint>& found),                                                              \
                (model, manager, found))                                                                               \
    VQT_FORWARD(HRESULT, CreateConstraint,                                                                             \
                (const VQTSktConstraint& constraint, VQTListValVQTBaseUnknown_var* created), (constraint, created))

VQT_BEGIN_FORWARDER(VQTIDrwConstraintQuery)
    VQT_FORWARD_CONSTRAINT_QUERY
VQT_END_FORWARDER

VQT_BEGIN_FORWARDER(VQTIDrwViewCreationQuery)
    VQT_FORWARD_CONSTRAINT_QUERY
VQT_END_FORWARDER
