#pragma once

#include "drafting/Drawing.h"
#include "math/Geometry3D.h"

VQT_HANDLE(VQTIDftGenView);
VQT_HANDLE(VQTIDftView);
VQT_HANDLE(VQTIDrwCallout);
VQT_HANDLE(VQTIDrwEltInView);
VQT_HANDLE(VQTIDrwLock);
VQT_HANDLE(VQTIGenerSpec);
VQT_HANDLE(VQTIOwner);
VQT_HANDLE(VQTIPLQView);

enum class DrwViewType {
    Background = 0,
    Front = 1,
    Left = 2,
    Right = 3,
    Top = 4,
    Bottom = 5,
    Rear = 6,
    Auxiliary = 7,
    Isometric = 8,
    Section = 9,
    SectionCut = 10,
    Detail = 11,
    Untyped = 12, ///< Like `Sketched`, never generated.
    Main = 13,
    Sketched = 14,
    Unfolded = 15,
};

/// A view, the view of a 2D layout, or the definition of a 2D component. Each also answers `VQTISketch`.
class VQTIView : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIView);

    virtual DrwViewType GetViewType() const = 0;
    virtual void SetViewType(DrwViewType type) = 0;

    virtual VQTISheet_var GetSheet() const = 0;
    virtual VQTIDftViewMakeUp_var GetMakeUp() const = 0;

    /// True for a view that is not generated: one that was drawn, or has been isolated.
    virtual bool IsIsolated() const = 0;
    virtual VQTIGenerSpec_var GetGenerSpec() const = 0;

    /// What lies in the view: callouts, sketched geometry, dittos, annotations. Not its make-up, links, definition
    /// and result.
    virtual VQTListValVQTISpecObject_var GetElements() const = 0;
    virtual vqt::List<VQTIDrwCallout_var> GetCallouts() const = 0;

    /// The view that this one was projected from, or is placed against.
    virtual VQTIView_var GetReferenceView() const = 0;
    /// Fails if the view would then, however indirectly, refer to itself.
    virtual HRESULT SetReferenceView(VQTIView* reference) = 0;
};

class VQTIDftView : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftView);

    /// Empty for a view that is not generated.
    virtual VQTIDftGenView_var GetGenView() const = 0;
};

/// Places a view on its sheet. Its setters announce nothing.
class VQTIDftViewMakeUp : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftViewMakeUp);

    virtual VQTIView_var GetView() const = 0;

    /// Where the view's origin lies on the sheet is the position plus the offset.
    virtual VQTMathPoint2D GetPosition() const = 0;
    /// The views aligned with this one, down their chains, move as far. Moved off its own line of alignment, the view
    /// is no longer aligned.
    virtual HRESULT SetPosition(VQTMathPoint2D position) = 0;
    virtual VQTMathVector2D GetOffset() const = 0;
    virtual HRESULT SetOffset(VQTMathVector2D offset) = 0;

    /// Must be positive.
    virtual double GetScale() const = 0;
    virtual HRESULT SetScale(double scale) = 0;
    /// In radians.
    virtual double GetAngle() const = 0;
    virtual HRESULT SetAngle(double angle) = 0;

    virtual bool IsFrameVisible() const = 0;
    virtual void SetFrameVisible(bool visible) = 0;

    /// From the view's coordinates to the sheet's.
    virtual VQTMathTransformation2D GetTransformation() const = 0;
};

/// The one lock state of a view. It is for commands to respect: the model's setters do not ask it.
class VQTIDrwLock : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwLock);

    virtual bool IsLocked() const = 0;
    virtual void SetLocked(bool locked) = 0;
};

/// The application that made a view and manages it, if not drafting itself.
class VQTIOwner : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIOwner);

    /// The owner of the views that are made from 3D annotation views.
    static constexpr std::string_view kAnnotationViewOwner = "ViewFromTPSView";

    virtual VQTUnicodeString GetOwnerName() const = 0;
    virtual void SetOwnerName(const VQTUnicodeString& name) = 0;
};

/// Every feature answers it.
class VQTIDrwEltInView : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwEltInView);

    /// The nearest view among the feature's ancestors; empty for what lies in none, such as a view itself.
    virtual VQTIView_var GetView() const = 0;
};

/// Marks the views of a 2D layout.
class VQTIPLQView : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPLQView);
};

/// Converts among the coordinates of a sheet, of one of its views, and of space, as they are at its construction.
class VQTDrwCoordConverter {
public:
    explicit VQTDrwCoordConverter(const VQTIView* view);

    VQTMathPoint2D SpaceToView(VQTMathPoint point) const { return plane_.Project(point); }
    VQTMathVector2D SpaceToView(VQTMathVector vector) const { return plane_.Project(vector); }
    VQTMathPoint ViewToSpace(VQTMathPoint2D point) const { return plane_.EvalPoint(point); }
    VQTMathPoint2D ViewToSheet(VQTMathPoint2D point) const { return toSheet_ * point; }
    VQTMathVector2D ViewToSheet(VQTMathVector2D vector) const { return toSheet_ * vector; }
    VQTMathPoint2D SheetToView(VQTMathPoint2D point) const { return toView_ * point; }

private:
    VQTMathPlane plane_;
    VQTMathTransformation2D toSheet_;
    VQTMathTransformation2D toView_;
};

/// The attributes that other modules read through `VQTISpecAttrAccess`.
struct VQTKeySetDraftCatalog {
    /// Of a make-up: the parameters that stand for its scale and its angle.
    static constexpr vqt::AttributeKey GetKeyViewMakeUpScale() { return "ScaleParameter"; }
    static constexpr vqt::AttributeKey GetKeyViewMakeUpAngle() { return "AngleParameter"; }
    /// Of a view.
    static constexpr vqt::AttributeKey GetKeyViewWFMode() { return "WireframeMode"; }
    /// Of a view's links object: what the view is generated from.
    static constexpr vqt::AttributeKey GetKeyPositiveLinks() { return "PositiveLinks"; }
};
