/*
 * Answers the questions that the symbol classes ask of a constraint: which geometry it ties, its
 * type, the ends of a curve, the text angle and the sketcher settings. It also draws the two
 * pieces they share, the marker of an inactive constraint and the fix symbol. Sketched and hybrid
 * constraints are both accepted, and the elements of a hybrid one are resolved through connectors.
 * The functions keep no state of their own.
 */
#include "VQTDrwCstUtilities.h"

#include "drafting/Connector.h"
#include "drafting/ModelToolboxes.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "sketcher/SketcherSettings.h"

namespace {

std::optional<double> CurveParameter(const VQTICst& constraint, int number, vqt::AttributeKey key)
{
    const IDMCurve2D_var curve = constraint.GetElement(number);
    // Lines and circles get no parameter, so FindTouch works out their contact from the geometry
    // instead.
    if (!curve || vqt::Answers<IDMLine2D>(curve) || vqt::Answers<IDMCircle2D>(curve)) return std::nullopt;
    try {
        return constraint.GetDouble(key);
    } catch (const VQTError&) {
        // An attribute that cannot be read is treated as absent, not as an error.
        return std::nullopt;
    }
}

void GetConstrainedCurveParameters(const VQTICst& constraint, ConstrainedGeometry& geometry)
{
    geometry.firstParameter = CurveParameter(constraint, 1, VQTCstAttr_Crv1Param);
    geometry.secondParameter = CurveParameter(constraint, 2, VQTCstAttr_Crv2Param);
}

VQTBaseUnknown_var Resolved(const VQTBaseUnknown_var& element)
{
    // Curves and points pass unchanged. A connector is replaced by the element behind it, and
    // anything else becomes empty.
    if (vqt::Answers<IDMCurve2D>(element) || vqt::Answers<IDMPoint2D>(element)) return element;
    const VQTIDrwConnector_var connector = element;
    return connector ? VQTCntrUtilities::GetIDMxxx2DElt(*connector) : nullptr;
}

HRESULT FindFixAnchor(const IUnknown* geometry, VQTMathPoint2D& anchor)
{
    if (const IDMCurve2D_var curve = geometry) {
        const vqt::Curve2D shape = curve->GetCurve();
        const auto range = vqt::RangeOf(shape);
        // The middle of the parameter range, which need not be the middle of the length: a range
        // from 0 to 10 is evaluated at 5. A curve without a range gives a failure.
        const auto middle = range ? vqt::Evaluate(shape, (range->low + range->high) / 2) : std::nullopt;
        if (!middle) return vqt::AssertionFailed(vqt::Assertion::BoolIsFalse);
        anchor = middle->point;
    } else if (const IDMPoint2D_var point = geometry) {
        anchor = point->GetPoint();
    } else if (geometry) {
        vqt::AssertionFailed("neither curve nor point");
        return E_FAIL;
    }
    return S_OK;
}

} // namespace

ConstrainedGeometry GetConstrainedGeometry(const VQTBaseUnknown_var& constraint)
{
    const VQTICst_var cst = constraint;
    if (!cst) return {};
    ConstrainedGeometry geometry{cst->GetElement(1), cst->GetElement(2), cst->GetElement(3)};
    const bool hybrid = vqt::Answers<VQTI2DHybConstraint>(cst);
    // CurveParameter asks the constraint for its elements itself, so it works on them as they were
    // before the resolution below.
    if (hybrid || vqt::Answers<VQTI2DConstraint>(cst)) GetConstrainedCurveParameters(*cst, geometry);
    if (hybrid) {
        for (VQTBaseUnknown_var* element : {&geometry.first, &geometry.second, &geometry.third})
            *element = Resolved(*element);
    }
    return geometry;
}

HRESULT GetFirstConstrainedGeometry(const VQTBaseUnknown_var& constraint, VQTBaseUnknown_var& geometry)
{
    const VQTICst_var cst = constraint;
    VQT_REQUIRE_HANDLER(cst);
    for (const int number : {1, 2, 3}) {
        // The cast leaves `geometry` empty for an element of another kind, and the search moves
        // on. If none of the three fits, it is empty on return with S_FALSE.
        geometry = VQTI2DWFGeometry_var(cst->GetElement(number));
        if (geometry) return S_OK;
    }
    return S_FALSE;
}

VQT2DCstType GetConstraintType(const IUnknown* constraint)
{
    if (const VQTI2DConstraint_var sketched = constraint) return sketched->GetConstraintType();
    const VQTI2DHybConstraint_var hybrid = constraint;
    // A hybrid constraint without a type and an object that is no constraint both give None.
    return hybrid ? hybrid->GetConstraintType().value_or(VQT2DCstType::None) : VQT2DCstType::None;
}

std::optional<vqt::Segment2D> GetCurveEnds(const IDMCurve2D_var& curve)
{
    const std::optional<vqt::Segment2D> ends = curve ? curve->GetEndPoints() : std::nullopt;
    const VQTI2DDirection_var axis = curve;
    if (!ends || !axis) return ends;
    // An axis is represented by its origin, given twice, so that a search for the nearer end
    // always arrives there. The query for end points must have succeeded first, even though its
    // result is not used.
    return vqt::Segment2D{axis->GetDirection().origin, axis->GetDirection().origin};
}

double GetTextAngle(const VQTBaseUnknown_var& constraint)
{
    const VQTIDrwEltInView_var element = constraint;
    const VQTIDftViewMakeUp_var makeUp = element ? VQTDftModelToolbox::FindMakeup(element->GetView()) : nullptr;
    // Turns text back against the view, so that it reads level on paper: a view turned by 0.5
    // gives -0.5. Without a make-up the angle is 0.
    return makeUp ? -makeUp->GetAngle() : 0.0;
}

HRESULT AddInactiveMarker(VQT2DCustomRep* rep, VQTMathPoint2D position, const VQTBaseUnknown_var& constraint,
                          double size)
{
    if (!rep) return vqt::AssertionFailed(vqt::Assertion::OnPointer);
    const VQTIMechanicalProperties_var properties = constraint;
    VQT_REQUIRE_HANDLER(properties);
    // S_FALSE means that the constraint is active and needs no marker; it is not a failure.
    if (!properties->IsInactive()) return S_FALSE;
    VQT_REQUIRE_HANDLER(vqt::Answers<VQTIDrwEltInView>(constraint));

    const auto marker = std::make_shared<VQT2DGeometricTextGP>(position, "( )", size / 2, GetTextAngle(constraint),
                                                               VQT2DGeometricTextGP::Anchor::BaseCentre);
    rep->AddGP(marker);
    // The box of the rep has to grow with the text, which stands beside the figure.
    rep->AddBoundingElement(marker->GetBoundingBox());
    return S_OK;
}

HRESULT DrawFixSymbol(double size, const IUnknown* geometry, VQT2DBagRep& bag)
{
    VQTMathPoint2D anchor;
    // Nothing is built before the anchor is known, so a failure leaves the caller's bag untouched.
    if (const HRESULT found = FindFixAnchor(geometry, anchor); FAILED(found)) return found;

    // In hundredths of the size: an open triangle with a bar inside.
    const auto symbol = vqt::Make<VQT2DBagRep>();
    symbol->AddChild(vqt::Make<VQT2DLineRep>(std::vector<VQTMathPoint2D>{{0, 0}, {50, 100}, {100, 0}}));
    symbol->AddChild(vqt::Make<VQT2DLineRep>(VQTMathPoint2D{50, 20}, VQTMathPoint2D{50, 80}));
    // With size 4 the factor is 0.04, and the 100 units of height become 4. The corner at (0, 0)
    // lands on the anchor.
    symbol->SetMatrix(VQT3x3Matrix::Placement(anchor, 0, size / 100));
    symbol->SetPickMode(vqt::PickMode::Unpickable);
    symbol->SetLineType(vqt::kSolidLine);
    symbol->SetThickness(vqt::kThinLine);
    bag.AddChild(symbol);
    return S_OK;
}

VQTSketcherSettings* GetSketcherSettings(const VQTBaseUnknown_var& constraint)
{
    const VQTISpecObject_var feature = constraint;
    // The settings belong to the sketch, which is reached as the father of the constraint.
    const VQTISpecObject_var sketch = feature ? feature->GetFather() : nullptr;
    VQT_REQUIRE_HANDLER_OR(sketch, nullptr);

    const VQTISketcherSettings_var source = sketch;
    VQTSketcherSettings* settings = nullptr;
    // A father that does not offer the interface gives null without a log entry; a query that
    // fails is logged.
    if (!source || SUCCEEDED(source->GetCurrentSettings(&settings))) return settings;
    vqt::AssertionFailed("GetCurrentSettings FAILED");
    return nullptr;
}
