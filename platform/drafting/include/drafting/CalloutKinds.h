#pragma once

#include "annotation/Annotation.h"
#include "drafting/Callout.h"
#include "math/Curve2D.h"

VQT_HANDLE(VQTIDftGenVersion);
VQT_HANDLE(VQTIDrwBreakViewCallout);
VQT_HANDLE(VQTIDrwDetailCallout);
VQT_HANDLE(VQTIDrwProfileCallout);
VQT_HANDLE(VQTIDrwProjectionCallout);
VQT_HANDLE(VQTIDrwSectionCallout);
VQT_HANDLE(VQTIDrwStyledCallout);
VQT_HANDLE(VQTITechnoLink);

namespace vqt {

inline constexpr std::string_view kSectionCalloutType = "DrwSectionCallout";
inline constexpr std::string_view kProjectionCalloutType = "DrwProjectionCallout";
inline constexpr std::string_view kDetailCalloutType = "DrwDetailCallout";
inline constexpr std::string_view kBreakCalloutType = "DrwBreakCallout";

/// The parts of the type code of a section or a projection callout.
struct ProfileStyle {
    static constexpr int kEndsAndMiddles = 1;
    static constexpr int kEndsOnly = 2;
    static constexpr int kFirstEndOnly = 3;
    static constexpr int kLayoutMask = 0xFF0F;

    /// Any bit of the mask makes the callout keep its size on paper, whatever the scale of its view.
    static constexpr int kScaleLink = 0x10;
    static constexpr int kScaleMask = 0xF0;
};

/// The type codes of a detail callout.
struct DetailKind {
    static constexpr int kLeader = 1;
    static constexpr int kOpenWithArrows = 2;
    static constexpr int kOpen = 3;
};

/// Which end of the arrows touches the profile: the tail, or the tip.
enum class CalloutAnchor { Ansi = 0, Iso = 1 };

/// Where the arrows meet the end pieces of the profile, in percent of their length.
enum class ArrowPosition { Start = 0, Middle = 50 };

/// The releases of the data that changed how callouts are drawn.
struct DataVersion {
    static constexpr int kHidesArrows = 5016003;
    static constexpr int kDetailsHaveLeaders = 5017000;
    static constexpr int kDetailArrowsFollowArc = 5020000;
    static constexpr int kEndsFollowProjectionLine = 5020003;
    static constexpr int kCurrent = 5021000;
};

} // namespace vqt

/// The release of the data that a view's definition or its result was made with.
class VQTIDftGenVersion : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftGenVersion);

    virtual int GetVersion() const = 0;
    virtual void SetVersion(int version) = 0;
};

/// What the four kinds of callout share. Setters do not redraw; `VQTISpecObject::Update` also puts arrows and texts
/// back beside the profile.
class VQTIDrwStyledCallout : public VQTIDrwCallout {
    VQT_INTERFACE(VQTIDrwStyledCallout, VQTIDrwCallout);

    /// Those of the profile; for a section or a projection, those of its middle pieces.
    virtual int GetThickness() const = 0;
    virtual void SetThickness(int thickness) = 0;
    virtual int GetLineType() const = 0;
    virtual void SetLineType(int lineType) = 0;

    /// Either may be missing.
    virtual VQTIDrwMarkupArrow_var GetFirstArrow() const = 0;
    virtual VQTIDrwMarkupArrow_var GetSecondArrow() const = 0;
};

/// A section or a projection callout: a line whose segments each have two end pieces and a middle piece.
class VQTIDrwProfileCallout : public VQTIDrwStyledCallout {
    VQT_INTERFACE(VQTIDrwProfileCallout, VQTIDrwStyledCallout);

    virtual int GetEndThickness() const = 0;
    virtual void SetEndThickness(int thickness) = 0;
    virtual int GetEndLineType() const = 0;
    virtual void SetEndLineType(int lineType) = 0;
    /// In millimetres.
    virtual double GetEndLength() const = 0;
    virtual void SetEndLength(double length) = 0;

    virtual vqt::CalloutAnchor GetAnchor() const = 0;
    /// Moves arrows and texts accordingly.
    virtual void SetAnchor(vqt::CalloutAnchor anchor) = 0;
    virtual vqt::ArrowPosition GetArrowPosition() const = 0;
    virtual void SetArrowPosition(vqt::ArrowPosition position) = 0;
};

class VQTIDrwSectionCallout : public VQTIDrwProfileCallout {
    VQT_INTERFACE(VQTIDrwSectionCallout, VQTIDrwProfileCallout);
};

class VQTIDrwProjectionCallout : public VQTIDrwProfileCallout {
    VQT_INTERFACE(VQTIDrwProjectionCallout, VQTIDrwProfileCallout);
};

class VQTIDrwDetailCallout : public VQTIDrwStyledCallout {
    VQT_INTERFACE(VQTIDrwDetailCallout, VQTIDrwStyledCallout);

    /// Gives the text a leader that points at the profile.
    virtual void CreateLeader() = 0;
};

/// The two lines at which a view is broken. Its definition answers `VQTIDrwBrokenLines`.
class VQTIDrwBreakViewCallout : public VQTIDrwStyledCallout {
    VQT_INTERFACE(VQTIDrwBreakViewCallout, VQTIDrwStyledCallout);
};

/// Names the parts of an element that others may refer to: for a section callout, "1" is its first segment.
class VQTITechnoLink : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTITechnoLink);

    virtual VQTBaseUnknown_var GetObjectNamed(std::string_view name) const = 0;
};

namespace vqt {

/// 0 for something that has no version.
int DataVersionOf(const IUnknown* object);

/// The type code of a callout without its sign.
int KindWordOf(const VQTIDrwCallout& callout);

inline constexpr ChildAttribute kFirstCalloutText{"FirstText"};
inline constexpr ChildAttribute kSecondCalloutText{"SecondText"};

/// The attribute of a definition that leads to its callout.
inline constexpr AttributeKey kCalloutViewDef = "CalloutViewDef";

/// How a view cuts its shape: as its section is now or, for a detail, as that of its parent was at its last update.
struct ProfileRecord {
    enum class Kind {
        Offset = 0, ///< The profile ends in the direction that it starts in.
        Aligned = 1,
    };

    std::vector<VQTMathPoint> points;
    Kind kind = Kind::Offset;
    VQTMathVector direction{1, 0, 0};
};

ProfileRecord ProfileRecordOf(const VQTIGenerSpec& view);

/// Has a detail view remember the present record of its parent. Does nothing for another view.
void RecordParentProfile(const VQTIGenerSpec& view);

// Each of the following defines `definedView` by a profile in the coordinates of `view`, and draws the callout there,
// with its arrows and with `label` as its texts; empty where a 2D component among the two views may paint no more.

VQTIDrwSectionCallout_var CreateSectionCallout(VQTIView* view, VQTIView* definedView,
                                               const std::vector<VQTMathPoint2D>& profile,
                                               const VQTUnicodeString& label);
VQTIDrwProjectionCallout_var CreateProjectionCallout(VQTIView* view, VQTIView* definedView, Segment2D line,
                                                     const VQTUnicodeString& label);
/// The profile is one circle, or a contour of lines and arcs.
VQTIDrwDetailCallout_var CreateDetailCallout(VQTIView* view, VQTIView* definedView, const std::vector<Curve2D>& profile,
                                             const VQTUnicodeString& label, int kind = DetailKind::kLeader);

} // namespace vqt
