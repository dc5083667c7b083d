#pragma once

#include "math/Geometry2D.h"
#include "model/SpecObject.h"

// What menus and commands ask of an element before they offer or do something.

VQT_HANDLE(VQTI2DDatumCurve);
VQT_HANDLE(VQTIDbsContextSpecific);
VQT_HANDLE(VQTIDft2DPrintArea);
VQT_HANDLE(VQTIDftContextualMenuInfos);
VQT_HANDLE(VQTIDftDelegatedDelete);
VQT_HANDLE(VQTIDftReorderableObject);
VQT_HANDLE(VQTIDftStyleManager);
VQT_HANDLE(VQTIDftViewCommandTest);
VQT_HANDLE(VQTIDftViewEditor);
VQT_HANDLE(VQTIDftViewPositioning);
VQT_HANDLE(VQTIPLQChangeViewSupport);

/// How a view is tied to the view that it is placed against. Each `Mixed` stands for several views that differ.
struct VQTDftViewLinkPositioningInfos {
    enum class Behavior {
        Projection = 0, ///< The link comes with the view's projection, and can only be switched on and off.
        Free = 1,       ///< The user makes, changes and deletes the link.
    };
    enum class ActivationStatus { Mixed = 0, Inactive = 1, Active = 2 };
    enum class AlignmentStatus { Mixed = 0, AlongProjection = 1, Superposed = 2, Free = 3 };
    enum class OrientStatus { Mixed = 0, LikeReference = 1, Free = 2 };

    Behavior behavior = Behavior::Projection;
    bool linked = false;
    ActivationStatus activation = ActivationStatus::Inactive;
    AlignmentStatus alignment = AlignmentStatus::AlongProjection;
    OrientStatus orient = OrientStatus::LikeReference;
    VQTUnicodeString referenceViewName;
};

/// Answered by views and their make-ups.
class VQTIDftContextualMenuInfos : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftContextualMenuInfos);

    /// Whether the view is one of a 2D layout that is not displayed at present.
    virtual bool CanDisplayView() const = 0;

    virtual bool IsExcludedFromPositioning() const = 0;
    /// Nothing for a view that has no link and cannot be given one.
    virtual std::optional<VQTDftViewLinkPositioningInfos> GetLinkPositioningInfos() const = 0;

    /// The display area of a 2D component is the part of it that catalogues show.
    virtual bool CanCaptureDisplayArea() const = 0;
    virtual bool CanEditDisplayArea() const = 0;
    virtual bool CanRemoveDisplayArea() const = 0;
};

/// Marks what can be moved about on a sheet as a view can.
class VQTIDftViewPositioning : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftViewPositioning);
};

/// Marks what the user can give another place among its siblings.
class VQTIDftReorderableObject : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftReorderableObject);
};

class VQTIDbsContextSpecific : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDbsContextSpecific);

    /// The features among which the element stands: for a view, all those of its sheet.
    virtual VQTListValVQTISpecObject_var GetContextFeatures() const = 0;
};

class VQTIPLQChangeViewSupport : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPLQChangeViewSupport);

    /// Whether the view of a 2D layout can be put on another plane.
    virtual bool CanChangeSupport() const = 0;
};

/// Implemented by an application that manages views of its own, and keeps some commands away from them.
class VQTIDftViewEditor : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftViewEditor);

    /// Names the interface of the editor that decides: `VQTIDftViewCommandTest`, or one derived from it.
    virtual IID GetCommandTestId() const = 0;
};

class VQTIDftViewCommandTest : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftViewCommandTest);

    virtual bool Allows(std::string_view command) const = 0;
};

/// The part of a sheet that is printed in place of the whole, while it is active.
class VQTIDft2DPrintArea : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDft2DPrintArea);

    /// Nothing until one has been set.
    virtual std::optional<VQTMathBox2D> GetArea() const = 0;
    virtual void SetArea(const VQTMathBox2D& area) = 0;

    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
};

/// Answered by the standard of a drawing.
class VQTIDftStyleManager : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftStyleManager);

    /// Whether new elements must take the standard's styles, and not the user's defaults.
    virtual bool AreStylesEnforced() const = 0;
    virtual void SetStylesEnforced(bool enforced) = 0;
};

/// An element that is not simply removed when the user deletes it.
class VQTIDftDelegatedDelete : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftDelegatedDelete);

    virtual void Delete() = 0;
};

/// Marks a sketched curve that stands for geometry of the 3D model. Its late type is "2DDatumCurve".
class VQTI2DDatumCurve : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI2DDatumCurve);
};

namespace vqt {

/// Of a 2D component: two opposite corners, where it has a display area.
inline constexpr Attribute<std::vector<VQTMathPoint2D>> kDisplayArea{"DisplayArea"};

/// True unless the view has an editor that forbids the command.
bool ViewAllows(const IUnknown* view, std::string_view command);

} // namespace vqt
