/*
 * Judges whether a sketch can serve as the profile of a section, projection or detail, relates a
 * detail's profile to the gap of a broken view, and turns a view's plane to suit its profile.
 * Sketches are first reduced to the end points of their curves, from which free ends and angles
 * are worked out. Both gap checks build on GapAt and ReachOf, and both view methods start from
 * DirectedDefinitionOf. Where a gap, a profile point or a direction is missing, they give an empty
 * answer or leave the view alone.
 */
#include "drafting/ProfileAnalysis.h"

#include "drafting/BrokenView.h"
#include "drafting/ModelToolboxes.h"
#include "model/Feature.h"
#include "sketcher/Sketch.h"

namespace {

using ProfilePlace = VQTDftGenModelToolbox::ProfilePlace;

constexpr vqt::LinkAttribute kConstructor{"TechnoCtor"};
constexpr vqt::Attribute<bool> kAligned{"Aligned"};
constexpr vqt::Attribute<bool> kSectionMode{"SectionMode"};
constexpr vqt::Attribute<bool> kProjectionMode{"ProjectionMode"};

// Holds no state of its own: the constructor is kept as a link on the extended feature.
class TechnoCtor final : public vqt::FeatureExtension<VQTIDftTechnoCtor> {
public:
    VQTBaseUnknown_var GetConstructor() const override { return Self().GetLink(kConstructor); }
    void SetConstructor(const IUnknown* constructor) override { Self().SetLink(kConstructor, constructor); }
};

const vqt::ExtensionOf<TechnoCtor> kTechnoCtor{"Section"};

const VQTIDirectedDefinition* DirectedDefinitionOf(const VQTIGenerSpec& view)
{
    // A section takes precedence over a projection. The result is null if the view has neither, so
    // callers test it before use.
    if (const VQTISection_var section = view.GetSection()) return section.Get();
    return view.GetProjection().Get();
}

bool Coincide(VQTMathPoint2D first, VQTMathPoint2D second)
{
    return first.DistanceTo(second) <= GetDrwTolerance(DrwTolerance::Length);
}

/// The start and the end of every curve; an empty list if a curve holds no geometry.
std::vector<vqt::Segment2D> ChordsOf(const VQTISketch& sketch)
{
    std::vector<vqt::Segment2D> chords;
    for (const IDMCurve2D* curve : sketch.GetComponents<IDMCurve2D>()) {
        const auto ends = curve->GetEndPoints();
        if (!ends) return {};
        chords.push_back(*ends);
    }
    return chords;
}

/// The number of ends that meet no other end.
int CountFreeEnds(const std::vector<vqt::Segment2D>& chords)
{
    std::vector<VQTMathPoint2D> ends;
    for (const auto& [start, end] : chords) ends.insert(ends.end(), {start, end});
    // Each end is compared with itself too, so a count of 1 means that it meets no other. Chords
    // (0,0)-(1,0) and (1,0)-(1,1) give two free ends, as (1,0) is counted twice. One closed curve
    // starts and ends at the same point and so has none.
    return static_cast<int>(std::ranges::count_if(ends, [&](VQTMathPoint2D end) {
        return std::ranges::count_if(ends, [&](VQTMathPoint2D other) { return Coincide(end, other); }) == 1;
    }));
}

bool AreSquare(const std::vector<vqt::Segment2D>& lines)
{
    const auto directionOf = [](const vqt::Segment2D& line) { return (line.end - line.start).Normalized(); };
    // The first line sets the reference direction, so the list must not be empty; AnalyzeSketch
    // has turned empty sketches away by then.
    const VQTMathVector2D first = directionOf(lines.front());
    return std::ranges::all_of(lines, [&](const vqt::Segment2D& line) {
        // Cosine times sine is near zero both for parallel and for perpendicular lines, so one
        // test covers the two. At 45 degrees the product is 0.5 and the line is refused.
        return std::abs(first.Dot(directionOf(line)) * first.Cross(directionOf(line))) <=
               GetDrwTolerance(DrwTolerance::Angle);
    });
}

/// The gap of the view that a detail is taken from, in the coordinates of that place.
std::optional<vqt::BreakGap> GapAt(const VQTIDetail& detail, ProfilePlace place)
{
    const VQTIDrwBreakView_var viewBreak = vqt::BreakOf(detail.GetCalloutView());
    const std::optional<vqt::BreakGap> gap = viewBreak ? viewBreak->GetGap() : std::nullopt;
    if (!gap || place == ProfilePlace::AsKept) return gap;
    // The bounds move by their offsets and the offsets change sign, so the new gap leads back to
    // the old one. With from 10, to 30 and offsets 0 and -15, the result runs from 10 to 15 with
    // offsets 0 and 15.
    return vqt::BreakGap{gap->direction, gap->from + gap->offsetBefore, gap->to + gap->offsetAfter, -gap->offsetBefore,
                         -gap->offsetAfter};
}

/// The two points of the profile that reach least and farthest along the break.
std::optional<vqt::Segment2D> ReachOf(const VQTIDetail& detail, const vqt::BreakGap& gap)
{
    std::vector<VQTMathPoint2D> points;
    for (const VQTMathPoint point : detail.GetProfilePoints()) {
        points.push_back(detail.GetProfileSketch()->GetPlane().Project(point));
    }
    if (points.empty()) return std::nullopt;
    // Ordering by distance along the break lets two points stand for the whole profile; a single
    // point is both least and farthest.
    const auto [least, farthest] =
        std::ranges::minmax(points, {}, [&](VQTMathPoint2D point) { return gap.DistanceOf(point); });
    return vqt::Segment2D{least, farthest};
}

} // namespace

VQTDftGenModelToolbox::ProfileType VQTDftGenModelToolbox::GetSectionProfileType(const VQTISection& section)
{
    const vqt::Feature* const feature = vqt::As<vqt::Feature>(&section);
    return feature && feature->Get(kAligned) ? ProfileType::AlignedSection : ProfileType::OffsetSection;
}

bool VQTDftGenModelToolbox::AnalyzeSketch(const VQTISketch& sketch, ProfileType type)
{
    const std::vector<vqt::Segment2D> chords = ChordsOf(sketch);
    // One curve without end points empties the whole list, so the sketch fails rather than being
    // judged on its other curves.
    if (chords.empty()) return false;
    if (type == ProfileType::Detail) return CountFreeEnds(chords) == 0;

    // Only straight lines pass from here on, and exactly two ends may be free, as in an open
    // chain.
    if (sketch.GetComponents<VQTI2DLine>().size() != chords.size() || CountFreeEnds(chords) != 2) return false;
    if (type == ProfileType::Projection) return chords.size() == 1;
    return type == ProfileType::AlignedSection || AreSquare(chords);
}

VQTDftGenModelToolbox::BrokenPlacement VQTDftGenModelToolbox::CheckDetailProfileBesidesBroken(const VQTIDetail& detail,
                                                                                              ProfilePlace place)
{
    const auto gap = GapAt(detail, place);
    const auto reach = gap ? ReachOf(detail, *gap) : std::nullopt;
    if (!reach) return {};
    // The shift is taken halfway between the two extreme points: a reach from 12 to 18 is moved by
    // what applies at 15.
    return {gap->Contains(reach->start) && gap->Contains(reach->end),
            VQTMathTransformation2D::Translation(gap->ShiftAt(reach->start.MidpointTo(reach->end)))};
}

std::optional<int> VQTDftGenModelToolbox::DetailProfileIntersectsBroken(const VQTIDetail& detail, ProfilePlace place)
{
    const auto gap = GapAt(detail, place);
    const auto reach = gap ? ReachOf(detail, *gap) : std::nullopt;
    if (!reach) return std::nullopt;
    const auto crosses = [&](double line) {
        // Both comparisons are strict, so a profile that merely touches a gap line does not cross
        // it. With a gap from 10 to 30, a reach from 5 to 20 gives 1 and a reach from 5 to 40
        // gives 2.
        return gap->DistanceOf(reach->start) < line && line < gap->DistanceOf(reach->end);
    };
    return crosses(gap->from) + crosses(gap->to);
}

bool VQTDftGenModelToolbox::IsOrientedByProfile(const VQTIDirectedDefinition& definition)
{
    const vqt::Feature* const feature = vqt::As<vqt::Feature>(&definition);
    return feature && feature->Get(vqt::Answers<VQTISection>(feature) ? kSectionMode : kProjectionMode);
}

void VQTDftGenModelToolbox::FaceProfile(VQTIGenerSpec& definedView)
{
    const VQTIDirectedDefinition* const definition = DirectedDefinitionOf(definedView);
    const auto sight = definition ? definition->GetDirection() : std::nullopt;
    const VQTMathPlane present = definedView.GetProjectionPlane();
    // A view that already looks along the sight keeps its plane, including the way its axes are
    // turned. The test for a sight also covers a null definition, which is dereferenced below.
    if (!sight || present.GetNormal().GetAngleTo(-*sight) <= GetDrwTolerance(DrwTolerance::Angle)) return;

    const VQTMathPlane profile = definition->GetProfileSketch()->GetPlane();
    const VQTMathVector up = profile.GetNormal();
    // Here the profile's normal becomes the second axis. With sight along x and that normal along
    // z, the axes are -y and z; the fold further down would give z and y for a profile plane with
    // axes x and y.
    if (IsOrientedByProfile(*definition)) return definedView.SetProjectionPlane({present.origin, sight->Cross(up), up});

    // The profile's plane is folded about the profile, so that what runs along that stays as it is on the sheet.
    const auto fold = [&](VQTMathVector axis) { return axis + axis.Dot(*sight) * (up - *sight); };
    // Only the part of an axis along the sight is exchanged for the normal. With sight along y,
    // the x axis stays and the y axis becomes z.
    definedView.SetProjectionPlane({present.origin, fold(profile.first), fold(profile.second)});
}

std::optional<double> VQTDftGenModelToolbox::GetOrientationAccordingToProfile(const VQTIView& definedView)
{
    const VQTIGenerSpec_var generation = definedView.GetGenerSpec();
    const VQTIDirectedDefinition* const definition = generation ? DirectedDefinitionOf(*generation) : nullptr;
    const auto sight = definition ? definition->GetDirection() : std::nullopt;
    if (!sight) return std::nullopt;
    // The angle is that of the line at right angles to the sight, measured in the profile's own
    // plane.
    return (-definition->GetProfileSketch()->GetPlane().Project(*sight).Perpendicular()).Angle();
}
