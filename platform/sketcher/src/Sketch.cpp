/*
 * Stores a sketch and its elements as features and gives them their interfaces. An element's shape
 * is kept as a list of reals in one attribute; GeometryOf decodes it, and the readers and sketched
 * classes answer from that, so no shape is cached. Changes go through SetGeometry or
 * AddSketchElement, which also raise the sketch's modification count. The constants near the end
 * build the type tree and attach the extensions to it.
 */
#include "sketcher/Sketch.h"

#include "model/Feature.h"
#include "model/ModelEvents.h"
#include "sketcher/Detail.h"
#include "sketcher/GeometricToolbox.h"

namespace vqt {
namespace {

constexpr GeometryTypes kSketched{.point = "2DPoint", .curve = "2DCurve", .line = "2DLine", .circle = "2DCircle"};

constexpr ChildAttribute kElements{"SketchedGeometry"};
constexpr ChildAttribute kStartPoint{"StartPoint"};
constexpr ChildAttribute kEndPoint{"EndPoint"};
constexpr Attribute<unsigned> kModificationCount{"ModificationCount"};

// Gives a default Shape when the element has no geometry or holds another kind: asking a segment
// for an Arc2D yields Arc2D{}, not an error. Callers that must tell the difference should use
// GeometryOf.
template <class Shape>
Shape ShapeOf(const Feature& element)
{
    const std::optional<Curve2D> geometry = GeometryOf(element);
    return geometry && std::holds_alternative<Shape>(*geometry) ? std::get<Shape>(*geometry) : Shape{};
}

// The ends are the first and last tessellated points, so a closed outline such as an ellipse
// reports the same point twice.
std::optional<Segment2D> EndsOf(const Feature& element)
{
    const std::optional<Curve2D> geometry = GeometryOf(element);
    if (!geometry) return std::nullopt;
    const std::vector<VQTMathPoint2D> points = Tessellate(*geometry);
    return Segment2D{points.front(), points.back()};
}

void CountModification(Feature* sketch)
{
    if (sketch) sketch->Set(kModificationCount, sketch->Get(kModificationCount) + 1);
}

class PointReader final : public FeatureExtension<IDMPoint2D> {
public:
    VQTMathPoint2D GetPoint() const override { return ShapeOf<VQTMathPoint2D>(Self()); }
};

class CurveReader final : public FeatureExtension<IDMCurve2D> {
public:
    Curve2D GetCurve() const override { return GeometryOf(Self()).value_or(Polyline2D{}); }
    std::optional<Segment2D> GetEndPoints() const override { return EndsOf(Self()); }
};

class LineReader final : public FeatureExtension<IDMLine2D> {
public:
    VQTMathLine2D GetLine() const override
    {
        const auto segment = ShapeOf<Segment2D>(Self());
        return VQTMathLine2D::Through(segment.start, segment.end);
    }
};

class CircleReader final : public FeatureExtension<IDMCircle2D> {
public:
    Arc2D GetArc() const override { return ShapeOf<Arc2D>(Self()); }
};

class SketchedGeometry final : public FeatureExtension<VQTI2DWFGeometry> {
public:
    Curve2D GetGeometry() const override { return GeometryOf(Self()).value_or(Polyline2D{}); }

    HRESULT SetGeometry(const Curve2D& geometry) override
    {
        // An element keeps its kind for life: an arc offered to a line compares 2DCircle with
        // 2DLine and is refused before anything is written. An element with no geometry reads as
        // an empty polyline and so counts as a curve.
        if (kSketched.For(geometry) != kSketched.For(GetGeometry())) return E_INVALIDARG;
        Self().Set(kGeometry, ToReals(geometry));
        // End points that already exist follow the curve through their own SetGeometry. This comes
        // before the announcement below, so listeners find curve and points in agreement.
        if (const auto ends = EndsOf(Self())) {
            if (const VQTI2DWFGeometry_var start = Self().GetChild(kStartPoint)) start->SetGeometry(ends->start);
            if (const VQTI2DWFGeometry_var end = Self().GetChild(kEndPoint)) end->SetGeometry(ends->end);
        }
        // Outside a sketch the reference is null and nothing is counted. The end points count for
        // themselves as well, so moving a line that has both can raise the stored count by three.
        CountModification(Ref<Feature>(Self().FindUpwards<VQTISketch>()));
        AnnounceModified(this);
        return S_OK;
    }
};

class SketchedCurve final : public FeatureExtension<VQTI2DCurve> {
public:
    IDMPoint2D_var GetStartPoint() override { return PointAt(kStartPoint, &Segment2D::start); }
    IDMPoint2D_var GetEndPoint() override { return PointAt(kEndPoint, &Segment2D::end); }

private:
    // End points are made on first request and then reused. For a segment starting at (2, 3), the
    // first GetStartPoint creates a point there in the StartPoint slot, and the second returns
    // that same child. The member pointer selects which end supplies the position.
    IDMPoint2D_var PointAt(ChildAttribute slot, VQTMathPoint2D Segment2D::*end)
    {
        const auto ends = EndsOf(Self());
        if (!ends || Self().IsNull() || Self().GetChild(slot)) return Self().GetChild(slot);
        const auto make = [&]() -> Feature& {
            Feature& point = Self().CreateChild(slot, kSketched.point);
            // Written straight to the attribute, because SetGeometry would refuse a point on an
            // element that has no geometry yet.
            point.Set(kGeometry, ToReals((*ends).*end));
            return point;
        };
        // The point counts in the component that holds the curve, as an element added there does.
        const Ref<Feature> sketch = Self().FindUpwards<VQTISketch>();
        return sketch ? AddElementWithinBounds(*sketch, make) : &make();
    }
};

class SketchedLine final : public FeatureExtension<VQTI2DLine> {
public:
    Segment2D GetSegment() const override { return ShapeOf<Segment2D>(Self()); }
};

class SketchedCircle final : public FeatureExtension<VQTI2DCircle> {
public:
    Arc2D GetCircle() const override { return ShapeOf<Arc2D>(Self()); }
};

class Sketch final : public FeatureExtension<VQTISketch> {
public:
    VQTMathPlane GetPlane() const override { return Self().Get(kPlane); }

    void SetPlane(const VQTMathPlane& plane) override
    {
        Self().Set(kPlane, plane);
        CountModification(&Self());
    }

    VQTI2DWFGeometry_var AddGeometry(const Curve2D& geometry) override
    {
        return AddSketchElement(this, kSketched.For(geometry), geometry);
    }

    VQTListValVQTISpecObject_var GetComponents(const IID& iid) const override
    {
        return VQTIDescendants_var(this)->GetDirectChildren(iid);
    }

    void Transform(const VQTMathTransformation2D& transformation) override
    {
        // Only the sketch's own elements are visited. End points are children of their curves and
        // are moved by the curve's SetGeometry, so transforming them here too would move them
        // twice.
        for (VQTI2DWFGeometry* element : Select<VQTI2DWFGeometry>(Self().GetChildren(kElements))) {
            element->SetGeometry(Transformed(element->GetGeometry(), transformation));
        }
    }

    // A removal changes nothing in the sketch itself, but shortens its list.
    int GetModificationCount() const override
    {
        const auto count = Self().Get(kModificationCount);
        // Doubling the stored count makes each kind of change raise the result. Three additions
        // give 2 * 3 - 3 = 3; removing one element then gives 6 - 2 = 4, and changing another that
        // has no end points gives 8 - 2 = 6. With the plain difference an addition would cancel
        // itself out.
        return static_cast<int>(2 * count - static_cast<unsigned>(Self().GetChildren(kElements).Size()));
    }

    // The state is a flag, not a depth: one CloseEdition ends the edition however often it was
    // opened. It lives in this object and is not written to the feature's attributes.
    void OpenEdition() override { inEdition_ = true; }
    void CloseEdition() override { inEdition_ = false; }
    bool IsInEdition() const override { return inEdition_; }

private:
    bool inEdition_ = false;
};

class GeometricOperators final : public FeatureExtension<VQTI2DGeometricOperators> {
public:
    std::optional<Approach> GetMinimumDistance(const IDMCurve2D& first, const IDMCurve2D& second) const override
    {
        return ClosestApproach(first.GetCurve(), second.GetCurve());
    }
};

// These three build the tree from the general type down: points and curves below sketch geometry,
// lines and circles below curves. An extension attached to a type also serves those beneath it, so
// a line answers both as a curve and as a line.
const LateTypes kTypes{kFeatureType, {kSketchType, kSketchGeometryType}};
const LateTypes kGeometryKinds{kSketchGeometryType, {kSketched.point, kSketched.curve}};
const LateTypes kCurveKinds{kSketched.curve, {kSketched.line, kSketched.circle}};

const GeometryExtensions kReaders{kSketched};
const ExtensionOf<SketchedGeometry> kSketchedGeometry{kSketchGeometryType};
const ExtensionOf<SketchedCurve> kSketchedCurve{kSketched.curve};
const ExtensionOf<SketchedLine> kSketchedLine{kSketched.line};
const ExtensionOf<SketchedCircle> kSketchedCircle{kSketched.circle};
const SketchExtension kSketch{kSketchType};

} // namespace

// The sketch must not be null, since its feature is dereferenced at once. The type is passed apart
// from the shape because the shape alone can be too general: an ellipse is a polyline, which For
// would name a plain curve.
VQTI2DWFGeometry_var AddSketchElement(VQTISketch* sketch, std::string_view type, const Curve2D& geometry)
{
    const Ref<Feature> owner = sketch;
    return AddElementWithinBounds(*owner, [&]() -> Feature& {
        Feature& element = owner->CreateChild(kElements, type);
        // The shape is stored before the count rises and the element is handed back, so it is
        // never returned without geometry.
        element.Set(kGeometry, ToReals(geometry));
        CountModification(owner);
        return element;
    });
}

// An attribute that is unset or holds something other than reals gives no curve, and callers
// choose their own fallback.
std::optional<Curve2D> GeometryOf(const Feature& element)
{
    const auto* const reals = std::get_if<std::vector<double>>(&element.GetValue(kGeometry.key));
    return reals ? CurveFromReals(*reals) : std::nullopt;
}

// Whatever is not a point, segment or arc falls through to the curve type, polylines included.
std::string_view GeometryTypes::For(const Curve2D& geometry) const
{
    if (std::holds_alternative<VQTMathPoint2D>(geometry)) return point;
    if (std::holds_alternative<Segment2D>(geometry)) return line;
    return std::holds_alternative<Arc2D>(geometry) ? circle : curve;
}

// The type names are a parameter so that another family of types can share the same readers. The
// locals act through their constructors alone and are gone when the body ends.
GeometryExtensions::GeometryExtensions(const GeometryTypes& types)
{
    const ExtensionOf<PointReader> points{types.point};
    const ExtensionOf<CurveReader> curves{types.curve};
    const ExtensionOf<LineReader> lines{types.line};
    const ExtensionOf<CircleReader> circles{types.circle};
}

// Each given type receives both the sketch behaviour and the distance operator, so one handle can
// be queried for either.
SketchExtension::SketchExtension(std::initializer_list<std::string_view> types)
{
    const ExtensionOf<Sketch> sketches(types);
    const ExtensionOf<GeometricOperators> operators(types);
}

} // namespace vqt
