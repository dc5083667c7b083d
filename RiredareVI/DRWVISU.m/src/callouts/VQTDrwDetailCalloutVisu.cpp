/*
 * Draws a detail callout: its profile of lines and circles, its text, and the leader or the two
 * arrows that go with it. VQTDrwDetailCalloutVisu checks that the parts it needs exist and hands
 * the curves to a DetailDrawing that serves for one drawing only. That object remembers the latest
 * circle, from which the places of the arrows and the shift of the text are derived, so the
 * profile has to be drawn before them. The visu class also tells when the callout no longer
 * matches the section that it was taken from.
 */
#include "Registration.h"
#include "VQTExtIVisuCallout.h"
#include "annotation/Text.h"
#include "drafting/ModelToolboxes.h"

using vqt::Arc2D;
using vqt::DataVersion;
using vqt::DetailKind;
using vqt::ToRadians;

namespace {

/// A circle with an opening for the text at its upper right.
Arc2D Opened(Arc2D circle)
{
    // Each edge steps back by the angle under which a chord of this length is seen from the centre.
    constexpr double kChord = 3.1;
    const double radius = circle.radius;
    // A chord c is seen under twice the arc sine of c / 2r, reached here through the cosine. For a
    // radius of 10 the root is about 0.988 and the angle about 17.8 degrees. Small circles get a
    // fixed angle, since for a radius below half the chord the root would be that of a negative
    // number.
    const double clearance =
        radius < kChord ? ToRadians(30) : 2 * std::acos(std::sqrt(1 - kChord * kChord / (4 * radius * radius)));
    // With those 17.8 degrees the arc starts at 72.8 and ends at 17.2. The end is smaller than the
    // start, so the arc goes the long way round and leaves about 55.6 degrees open.
    circle.startAngle = ToRadians(45 + 10) + clearance;
    circle.endAngle = ToRadians(45 - 10) - clearance;
    return circle;
}

Arc2D Between(Arc2D circle, const vqt::Segment2D& ends)
{
    const bool closed = ends.start.DistanceTo(ends.end) <= GetDrwTolerance(DrwTolerance::Length);
    circle.startAngle = (ends.start - circle.centre).Angle();
    // Ends that coincide stand for a full turn. Taken as they are, they would give equal angles
    // and an arc of no length.
    circle.endAngle = closed ? circle.startAngle + 2 * VQTPI : (ends.end - circle.centre).Angle();
    return circle;
}

VQTMathVector2D ShaftOf(const VQTIDrwMarkupArrow& arrow)
{
    return arrow.GetLength() * VQTMathVector2D::AtAngle(ToRadians(arrow.GetAngle()));
}

/// Draws the profile, the text and the leader or arrows of a detail callout.
class DetailDrawing {
public:
    DetailDrawing(const VQTIDrwDetailCallout& callout, const VQTIDetail& detail, CalloutTint tint, bool broken)
        : callout_(callout), view_(detail.GetCalloutView()), tint_(tint), version_(vqt::DataVersionOf(&detail)),
          broken_(broken)
    {}

    HRESULT Draw(const vqt::List<VQTI2DCurve_var>& profile, VQT2DBagRep& bag)
    {
        // The order of the curves matters, because a circle sets the remembered centre and a line
        // clears it. A curve of any other sort stops the drawing with a failure, and the pieces
        // added before it stay in the bag.
        for (const VQTI2DCurve_var& curve : profile) {
            if (vqt::Answers<VQTI2DLine>(curve)) {
                DrawLine(curve, bag);
            } else if (const VQTI2DCircle_var circle = curve) {
                DrawCircle(*circle, profile.Size() == 1, bag);
            } else {
                return E_FAIL;
            }
        }

        // The texts have a bag of their own because a break may move that bag as a whole, and the
        // profile and the arrows have already been placed in the broken view.
        const auto texts = vqt::Make<VQT2DBagRep>();
        const auto arrows = vqt::Make<VQT2DBagRep>();
        if (kind_ == DetailKind::kLeader) DrawTextWithLeader(*texts);
        if (IsOpen()) DrawTextInOpening(*texts);
        // The arrows sit on the edges of a circle, so there are none if the profile ends in a
        // line.
        if (kind_ == DetailKind::kOpenWithArrows && lastCentre_) {
            // From its start the arc runs towards growing angles, and from its end, seen inwards,
            // towards falling ones.
            DrawArrowAtEdge(callout_.GetFirstArrow(), arc_.startAngle, +1, *arrows);
            DrawArrowAtEdge(callout_.GetSecondArrow(), arc_.endAngle, -1, *arrows);
        }
        bag.AddChild(texts);
        bag.AddChild(arrows);
        return S_OK;
    }

private:
    bool IsOpen() const { return kind_ == DetailKind::kOpenWithArrows || kind_ == DetailKind::kOpen; }

    void DrawLine(const IDMCurve2D_var& line, VQT2DBagRep& bag)
    {
        lastCentre_.reset();
        std::optional<vqt::Segment2D> ends = line ? line->GetEndPoints() : std::nullopt;
        if (!ends) return;
        if (broken_) ends = TranslateWithBroken(view_, *ends);
        tint_.AddPiece(bag, vqt::Make<VQT2DLineRep>(ends->start, ends->end), attributes_);
    }

    void DrawCircle(const VQTI2DCircle& circle, bool alone, VQT2DBagRep& bag)
    {
        const Arc2D sketched = circle.GetCircle();
        lastCentre_ = arc_.centre = sketched.centre;
        arc_.radius = sketched.radius;

        const IDMCurve2D_var curve = &circle;
        if (const std::optional<vqt::Segment2D> ends = curve ? curve->GetEndPoints() : std::nullopt) {
            // A circle among other curves is only the arc between its own ends. A lone one gets
            // the default angles of Arc2D if the callout has a leader, and an opening if its kind
            // calls for one.
            if (!alone) arc_ = Between(arc_, *ends);
            if (alone && kind_ == DetailKind::kLeader) arc_ = {arc_.centre, arc_.radius};
            if (alone && IsOpen()) arc_ = Opened(arc_);
        }
        if (broken_) arc_.centre = GetPointInBrokenView(view_, sketched.centre);
        // How far the break has moved the circle, zero in an unbroken view. The text in the
        // opening is moved by the same amount and so stays in its place.
        textOffset_ = arc_.centre - sketched.centre;

        const double trim = Trim();
        tint_.AddPiece(
            bag, vqt::Make<VQT2DArcCircleRep>(arc_.centre, arc_.radius, arc_.startAngle + trim, arc_.endAngle - trim),
            attributes_);
    }

    /// The angle at each end of the arc that is left to a head longer than the radius.
    double Trim() const
    {
        const VQTIDrwMarkupArrow_var arrow = callout_.GetFirstArrow();
        if (kind_ != DetailKind::kOpenWithArrows || version_ < DataVersion::kDetailArrowsFollowArc || !arrow) return 0;
        const double length = arrow->GetSymbolLength();
        // A head of length 6 on a radius of 4 takes 6 / 4 = 1.5 radians at each end. If the head
        // is no longer than the radius, the arc runs right up to the tip. The test for zero guards
        // the division.
        return length > arc_.radius && arc_.radius != 0 ? length / arc_.radius : 0;
    }

    void DrawTextWithLeader(VQT2DBagRep& bag) const
    {
        const VQTISpecObject_var text = callout_.GetFirstText();
        tint_.Add(bag, vqt::RepOf(text));

        // A simple text has no leader of its own: the first arrow points at the profile, the second is its shoulder.
        const VQTIDrwMarkupArrow_var pointer = callout_.GetFirstArrow();
        const VQTIDrwMarkupArrow_var shoulder = callout_.GetSecondArrow();
        if (vqt::Answers<VQTIDrwSimpleText>(text) && pointer && shoulder) {
            // The arrow's position is its tip, so the tail lies one shaft back: a pointer of
            // length 20 at 0 degrees with its tip at (50, 30) has its tail at (30, 30). The
            // shoulder goes on from there with its own length and angle.
            const VQTMathPoint2D tail = pointer->GetPosition() - ShaftOf(*pointer);
            tint_.Add(bag, vqt::Make<VQT2DLineRep>(tail, tail + ShaftOf(*shoulder)));
            if (const VQTI2DGeoVisu_var visu = pointer)
                tint_.Add(bag, visu->BuildRep(), VQTDftVisualObjectTypes::Callout);
        }
        // Text and pointer move together, by the shift that the break gives to one point of the
        // unbroken view: the circle's centre or, if the profile ends in a line, the tip of the
        // leader.
        if (broken_) TranslateBagRepWithPoint(bag, lastCentre_ ? *lastCentre_ : LeaderTip(), view_);
    }

    VQTMathPoint2D LeaderTip() const
    {
        // In data older than this version, the first arrow takes the part of the leader. If the
        // arrow or the leader is missing, a default point is used.
        if (version_ < DataVersion::kDetailsHaveLeaders) {
            const VQTIDrwMarkupArrow_var arrow = callout_.GetFirstArrow();
            return arrow ? arrow->GetPosition() : VQTMathPoint2D();
        }
        const VQTIDrwEltWithLeader_var text = callout_.GetFirstText();
        const VQTIDrwLeader_var leader = text ? text->GetLeader(1) : nullptr;
        return leader ? leader->GetTip() : VQTMathPoint2D();
    }

    void DrawTextInOpening(VQT2DBagRep& bag) const
    {
        const VQTISpecObject_var text = callout_.GetFirstText();
        tint_.Add(bag, vqt::RepOf(text));
        if (text && broken_) bag.SetMatrix(VQT3x3Matrix::Translation(textOffset_));
    }

    /// `inwards` is the sense, +1 or -1, in which the arc leaves the edge.
    void DrawArrowAtEdge(const VQTIDrwMarkupArrow_var& arrow, double edge, int inwards, VQT2DBagRep& bag) const
    {
        if (!arrow) return;
        const VQTMathPoint2D tip = arc_.PointAt(edge);
        const double length = arrow->GetSymbolLength();
        const vqt::ArrowSymbol symbol = arrow->GetSymbolType();

        // This direction is the tangent at the edge. It stands for older data and for a radius of
        // 0, by which the next step would divide.
        VQTMathVector2D direction = -inwards * VQTMathVector2D::AtAngle(edge).Perpendicular();
        if (version_ >= DataVersion::kDetailArrowsFollowArc && arc_.radius != 0) {
            // The head is laid along a chord whose other end is one head length further along the
            // arc: a length of 2 on a radius of 10 steps 0.2 radians inwards.
            const VQTMathPoint2D back = arc_.PointAt(edge + inwards * length / arc_.radius);
            direction = tip - back;
            const bool showsShaft = symbol == vqt::ArrowSymbol::Open || symbol == vqt::ArrowSymbol::Closed;
            // Under this condition on the length, Trim has cut the arc back by the same angle. For
            // these two symbols a straight shaft fills the gap.
            if (showsShaft && length > arc_.radius) bag.AddChild(vqt::Make<VQT2DLineRep>(tip, back));
        }
        const VQT2DArrowSymbolRep::Head head{tip, direction, length, ToRadians(arrow->GetSymbolAngle()), symbol};
        tint_.Add(bag, vqt::Make<VQT2DArrowSymbolRep>(head), VQTDftVisualObjectTypes::Callout);
    }

    // Members are initialised in the order of their declaration, so callout_ has to stay ahead of
    // kind_ and attributes_, which read from it.
    const VQTIDrwDetailCallout& callout_;
    const VQTIView_var view_;
    const CalloutTint tint_;
    const int version_;
    const bool broken_;
    const int kind_ = callout_.GetTypeCode();
    const VQTGraphicAttributeSet attributes_ = CalloutAttributes(callout_.GetThickness(), callout_.GetLineType());

    /// The latest circle as it is shown, untrimmed.
    Arc2D arc_{.endAngle = 0};
    /// Its centre in the unbroken view, unless a line has come after it.
    std::optional<VQTMathPoint2D> lastCentre_;
    VQTMathVector2D textOffset_;
};

bool ArePointArraysEqual(const std::vector<VQTMathPoint>& first, const std::vector<VQTMathPoint>& second)
{
    const double tolerance = GetDrwTolerance(DrwTolerance::Length);
    // Points are compared pair by pair in their order, so the same corners listed backwards count
    // as different.
    return std::ranges::equal(first, second,
                              [&](VQTMathPoint a, VQTMathPoint b) { return a.SquareDistanceTo(b) <= tolerance; });
}

bool AreSame(const vqt::ProfileRecord& first, const vqt::ProfileRecord& second)
{
    const VQTMathVector turn = first.direction - second.direction;
    // The directions differ as soon as one component is off by more than the tolerance. Points are
    // compared only between records of equal size and kind.
    if (first.points.size() != second.points.size() || first.kind != second.kind ||
        std::max({std::abs(turn.x), std::abs(turn.y), std::abs(turn.z)}) > GetDrwTolerance(DrwTolerance::Length))
        return false;
    // An aligned profile is compared by its segments, of which a single point has none.
    if (first.kind == vqt::ProfileRecord::Kind::Aligned && first.points.size() < 2) return true;
    return ArePointArraysEqual(first.points, second.points);
}

} // namespace

class VQTDrwDetailCalloutVisu final : public CalloutVisuOf<VQTIDetail> {
    VQT_DECLARE_CLASS(VQTDrwDetailCalloutVisu);

    /// The callout is highlighted as a whole.
    HRESULT BuildHighlightLook(const VQTPathElement& path, VQTRepPath& look) override
    {
        // Without a current representation there is nothing to add to the look, so the platform's
        // own answer is used.
        if (!CurrentRep()) return VQTExtIVisu::BuildHighlightLook(path, look);
        look.AddRep(CurrentRep());
        return S_OK;
    }

protected:
    HRESULT BuildCalloutRep(const VQTISpecObject_var& definition, const VQTMathPlane& viewPlane,
                            const VQTIDrwBreakView_var& viewBreak, VQT2DBagRep& bag) override
    {
        const VQTIDrwDetailCallout_var callout = this;
        const VQTIDetail_var detail = definition;
        const VQTISketch_var sketch = detail ? detail->GetProfileSketch() : nullptr;
        // A callout that lacks one of its parts is drawn as nothing and still succeeds, whereas a
        // sketch without any curve is reported as a failure.
        if (!callout || !sketch || !detail->GetCalloutView()) return S_OK;

        const auto profile = sketch->GetComponents<VQTI2DCurve>();
        if (profile.IsEmpty()) return E_FAIL;
        if (callout->GetTypeCode() < 1) return S_OK;
        // The drawing refers to the callout without holding it, so it is made and used up within
        // this one statement.
        return DetailDrawing(*callout, *detail, GetTint(viewPlane), viewBreak != nullptr).Draw(profile, bag);
    }

    /// The detail of a section view is also out of date once that section has been redefined.
    bool IsCalloutOutOfDate(const VQTMathPlane& viewPlane) const override
    {
        if (VQTExtIVisuCallout::IsCalloutOutOfDate(viewPlane)) return true;
        const VQTIGenerSpec_var parent = GetGenerativeData();
        const vqt::ProfileRecord present = parent ? vqt::ProfileRecordOf(*parent) : vqt::ProfileRecord();
        // No points means that there is no parent view or that it has no profile, and then there
        // is nothing to compare.
        if (present.points.empty()) return false;
        const VQTIGenerSpec_var detailView = VQTISpecObject_var(GetDefinition())->GetFather();
        // The detail view carries a profile record of its own. If it differs from the parent's
        // present one beyond the tolerance, the callout is out of date.
        return detailView && !AreSame(present, vqt::ProfileRecordOf(*detailView));
    }
};

VQT_DEFINE_CLASS(VQTDrwDetailCalloutVisu, DataExtension, vqt::NoBase, "DrwDetailCallout");
VQT_REGISTER_TIE(VQTI2DGeoVisu, VQTDrwDetailCalloutVisu);
