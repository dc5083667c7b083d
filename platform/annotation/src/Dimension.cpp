/*
 * Keeps dimensions, their status and their systems in feature attributes, and answers the service
 * functions from the same data. Placing a dimension moves the annotation, then the dimension line
 * and extension lines, and at last the offset of the value, because later steps read what earlier
 * ones wrote. Line, extension lines and value are separate parts that may be absent, so the
 * methods test for each before using it. Membership of a system is a link stored on the dimension.
 */
#include "DimensionModel.h"
#include "annotation/Annotation.h"
#include "math/Finite.h"

VQT_DEFINE_PLATFORM_CLASS(VQTDrwDimModifyNotif, VQTModify);
VQT_DEFINE_PLATFORM_CLASS(VQTDrwDimColorStatusNotif, VQTModify);

namespace vqt {
namespace {

constexpr Attribute<int> kDualDisplay{"DualDisplay"};
constexpr Attribute<int> kValuePlacement{"ValuePlacement"};
constexpr Attribute<int> kAngleSector{"AngleSector", 1};
constexpr Attribute<VQTMathPoint2D> kInitialPosition{"InitialPosition"};
constexpr Attribute<VQTMathPoint2D> kClipPoint{"ClipPoint"};
constexpr Attribute<int> kClipSide{"ClipSide"};
constexpr Attribute<bool> kGenerated{"Generated"};
constexpr Attribute<int> kVersion{"Version"};
constexpr LinkAttribute kSystem{"System"};

class Dimension final : public FeatureExtension<VQTIDrwDimDimension, VQTIDrwAnnotationComponent> {
public:
    int GetDualDisplay() const override { return Self().Get(kDualDisplay); }
    HRESULT SetDualDisplay(int display) override { return SetCode(kDualDisplay, display); }
    int GetValuePlacement() const override { return Self().Get(kValuePlacement); }
    HRESULT SetValuePlacement(int placement) override { return SetCode(kValuePlacement, placement); }

    int GetAngleSector() const override { return Self().Get(kAngleSector); }

    void SetAngleSector(int sector) override
    {
        // A change to the complementary sector turns the measure into the rest of the full circle:
        // going from sector 1 to 3 makes pi/2 into 3 pi/2, and going back restores it. Other
        // changes leave the measure alone.
        const VQTIDrwDimValue_var value = Get(kValue);
        if (value && sector == VQTDrwDimServices::GetComplementaryAngleSector(GetAngleSector())) {
            value->Set(VQTIDrwDimValue::kMeasure, 2 * VQTPI - value->Get(VQTIDrwDimValue::kMeasure));
        }
        // Stored last, because the test above compares with the sector that was valid until now.
        Self().Set(kAngleSector, sector);
    }

    VQTMathPoint2D GetPosition(Position which) const override
    {
        // The current position is not kept separately: it is that of the annotation, so moving the
        // annotation moves the dimension's position too.
        return which == Position::Initial ? Self().Get(kInitialPosition) : Annotation()->GetPosition();
    }

    HRESULT SetPosition(VQTMathPoint2D position, bool withLine, bool asInitial) override
    {
        // Checked before the first write, so a position with NaN or infinity leaves the dimension
        // as it was.
        if (!AllFinite(position)) return E_INVALIDARG;
        Annotation()->SetPosition(position);
        if (asInitial) Self().Set(kInitialPosition, position);
        // The first two points are the ends of the line and the third follows the position, even
        // when the line itself stays where it is. The line must be moved before the offset is
        // computed, since the offset is measured from the middle of the ends.
        if (const VQTIDrwDimDimensionLine_var line = Get(kLine)) {
            if (withLine) LeadThrough(*line, position);
            line->Set(VQTIDrwDimDimensionLine::kPoints[2], position);
            UpdateValueOffset(*line, position);
        }
        return S_OK;
    }

    std::optional<Clip> GetClip() const override
    {
        // Find tells an unset point from a stored one, so the point alone decides whether there is
        // a clip. The side is read only if there is.
        const auto point = Self().Find(kClipPoint);
        return point ? std::optional(Clip{*point, Self().Get(kClipSide)}) : std::nullopt;
    }

    HRESULT SetClip(Clip clip) override
    {
        // Only sides 1 and 2 are accepted. Both parts are checked before either is stored, so a
        // refused clip changes nothing.
        if (!AllFinite(clip.point) || (clip.side != 1 && clip.side != 2)) return E_INVALIDARG;
        Self().Set(kClipPoint, clip.point);
        Self().Set(kClipSide, clip.side);
        return S_OK;
    }

    HRESULT RemoveClip() override
    {
        // Removing a clip that does not exist is reported as a failure, not as a success without
        // effect.
        if (!GetClip()) return E_FAIL;
        Self().Unset(kClipPoint.key);
        Self().Unset(kClipSide.key);
        return S_OK;
    }

    std::array<VQTMathPoint2D, 4> GetBoxPoints() const override
    {
        VQTMathBox2D box;
        // The position is added in any case, so a dimension without lines still gives a box,
        // shrunk to that point.
        box.Add(GetPosition(Position::Current));
        if (const VQTIDrwDimDimensionLine_var line = Get(kLine)) {
            for (const auto& point : VQTIDrwDimDimensionLine::kPoints) box.Add(line->Get(point));
        }
        if (const VQTIDrwDimExtensionLine_var lines = Get(kExtensionLine)) {
            for (const auto& start : VQTIDrwDimExtensionLine::kStarts) box.Add(lines->Get(start));
        }
        // The corners run round the box from the low one: a box from (0, 0) to (4, 2) gives (0,
        // 0), (4, 0), (4, 2), (0, 2).
        return {{box.low, {box.high.x, box.low.y}, box.high, {box.low.x, box.high.y}}};
    }

private:
    // The same feature seen through its annotation interface, which it has because the dimension
    // type is based on the annotation type.
    VQTIDrwAnnotation_var Annotation() const { return &Self(); }

    HRESULT SetCode(const Attribute<int>& attribute, int code)
    {
        // A negative code is refused and the stored one remains.
        if (code < 0) return E_INVALIDARG;
        Self().Set(attribute, code);
        return S_OK;
    }

    /// Shifts the line sideways until it runs through `position`.
    void LeadThrough(VQTIDrwDimDimensionLine& line, VQTMathPoint2D position)
    {
        // Each point is projected onto a parallel line through the position, so direction and
        // spacing along the line are kept. With direction (1, 0) and position (5, 10), an end at
        // (0, 0) moves to (0, 10).
        const VQTMathLine2D track{position, line.Get(VQTIDrwDimDimensionLine::kDirection)};
        for (const auto& end : VQTIDrwDimDimensionLine::kPoints) line.Set(end, track.Project(line.Get(end)));
        if (const VQTIDrwDimExtensionLine_var lines = Get(kExtensionLine)) {
            lines->Set(VQTIDrwDimExtensionLine::kEnd, position);
        }
    }

    void UpdateValueOffset(const VQTIDrwDimDimensionLine& line, VQTMathPoint2D position)
    {
        const VQTIDrwDimValue_var value = Get(kValue);
        if (!value) return;
        const auto& points = VQTIDrwDimDimensionLine::kPoints;
        // The offset runs from the middle of the two ends to the position and is stored in the
        // line's own axes, along it and across it. Ends (0, 10) and (8, 10), direction (1, 0) and
        // position (5, 12) give (1, 2).
        const VQTMathVector2D offset = position - line.Get(points[0]).MidpointTo(line.Get(points[1]));
        const VQTMathVector2D along = line.Get(VQTIDrwDimDimensionLine::kDirection);
        value->Set(VQTIDrwDimValue::kOffset, {along.Dot(offset), along.Cross(offset)});
    }
};

class DimensionStatus final : public FeatureExtension<VQTIDrwDimDimensionMdl, VQTIDftDimCumulate, VQTIDftDimChamfer> {
public:
    void NotifyModified(Change change) override
    {
        // The notice lives on the stack, so a receiver may use it only while the dispatch runs.
        VQTDrwDimModifyNotif notice(&Self(), change);
        DispatchModelEvent(&Self(), notice);
    }

    bool IsGenerated() const override { return Self().Get(kGenerated); }
    void SetGenerated(bool generated) override { Self().Set(kGenerated, generated); }

    bool IsCumulate() const override
    {
        // Without a link, or with one to a system that is not stacked, this is null and the answer
        // is false.
        const VQTIDrwStackedDimSystem_var system = Self().GetLink(kSystem);
        return system && system->Get(VQTIDrwStackedDimSystem::kType) == VQTIDrwStackedDimSystem::Type::Cumulate;
    }
};

class DimensionSystem final : public FeatureExtension<VQTIDrwDimSystem> {
public:
    // The dimension stores the link, so DimensionInASystem and IsCumulate can find the system from
    // the dimension alone.
    void AddDimension(VQTIDrwDimDimension& dimension) override { As<Feature>(&dimension)->SetLink(kSystem, &Self()); }
};

const LateTypes kDimensionTypes{kAnnotationType, {kDimensionType}};
// The system type is declared before the stacked one, which names it as its base.
const LateTypes kSystemTypes{kFeatureType, {kDimSystemType}};
const LateTypes kStackedSystemTypes{kDimSystemType, {kStackedDimSystemType}};
const ExtensionOf<Dimension> kDimension{kDimensionType};
const ExtensionOf<DimensionStatus> kDimensionStatus{kDimensionType};
const ExtensionOf<DimensionSystem> kDimensionSystem{kDimSystemType};
const ExtensionOf<FeatureExtension<VQTIDrwStackedDimSystem>> kStackedSystem{kStackedDimSystemType};

} // namespace
} // namespace vqt

VQTIDrwDimSystem_var VQTDrwDimServices::DimensionInASystem(const IUnknown* dimension)
{
    const vqt::Feature* const feature = vqt::As<vqt::Feature>(dimension);
    return feature ? feature->GetLink(vqt::kSystem) : nullptr;
}

int VQTDrwDimServices::GetComplementaryAngleSector(int sector)
{
    // Pairs 1 with 3 and 2 with 4, so applying it twice to a sector from 1 to 4 gives that sector
    // again.
    return sector > 2 ? sector - 2 : sector + 2;
}

// No result means that the object is not a dimension or has no value. An empty list means a
// dimension to which none of the findings applies. Several findings can apply at once.
std::optional<std::vector<VQTDrwDimAnalysis>> VQTAnnServices::GetAnalysisType(const IUnknown* object)
{
    const VQTIDrwDimDimension_var dimension = object;
    const VQTIDrwDimValue_var value = vqt::Descend(dimension, VQTIDrwDimDimension::kValue);
    if (!value) return std::nullopt;

    std::vector<VQTDrwDimAnalysis> findings;
    const VQTIDrwDimFake_var fake = value->Get(VQTIDrwDimValue::kFake);
    if (fake && fake->Get(VQTIDrwDimFake::kMode) != 0) findings.push_back(VQTDrwDimAnalysis::Fake);

    const VQTIDrwDimDimensionLine_var line = dimension->Get(VQTIDrwDimDimension::kLine);
    if (line && line->Get(VQTIDrwDimDimensionLine::kOrientation) == VQTDrwDimOrientation::TrueDim) {
        findings.push_back(VQTDrwDimAnalysis::TrueDimension);
    }

    // The raw links are needed here because they include those that no longer resolve. One such
    // link is enough for the finding; a dimension with no measured elements does not get it.
    const std::vector<vqt::Link> elements = vqt::As<vqt::Feature>(object)->GetRawLinks(vqt::kMeasuredElements);
    if (!std::ranges::all_of(elements, [](const vqt::Link& link) { return link.Resolve() != nullptr; })) {
        findings.push_back(VQTDrwDimAnalysis::NotUpToDate);
    }
    return findings;
}

int VQTDrwAnnComponentServices::GetVersionNumber(const IUnknown* annotation)
{
    // An object that is not a feature has version 0, and setting a version on it does nothing.
    const vqt::Feature* const feature = vqt::As<vqt::Feature>(annotation);
    return feature ? feature->Get(vqt::kVersion) : 0;
}

void VQTDrwAnnComponentServices::SetVersionNumber(const IUnknown* annotation, int version)
{
    if (vqt::Feature* const feature = vqt::As<vqt::Feature>(annotation)) feature->Set(vqt::kVersion, version);
}
