/*
 * Stores filled regions and their patterns as attributes of features, and reads them back.
 * AddAreaFill puts a new element under a generated result or a view and flattens its contours into
 * one list of points with a count for each, which Shape cuts up again. The pattern is a child of
 * the shape: SetPattern replaces it through PatternWriter, and Pattern reads it by its stored
 * kind, so both must agree on the attributes that belong to a kind.
 */
#include "drafting/AreaFill.h"

#include "drafting/Generation.h"
#include "drafting/HlrContent.h"
#include "mechanical/Modeler.h"
#include "model/Feature.h"
#include "model/ModelEvents.h"
#include "sketcher/Detail.h"

#include <map>

namespace vqt {
namespace {

constexpr std::string_view kPatternType = "DrwPattern";
constexpr std::string_view kMotifPatternType = "DrwMotifPattern";
const LateTypes kShapesAndPatterns{kFeatureType, {kGeneratedShapeType, kPatternType}};
// An area fill is a generated shape as well, so Shape serves both and AddAreaFill can answer with
// VQTIDrawShape for either.
const LateTypes kAreaFills{kGeneratedShapeType, {kAreaFillType}};
// A motif pattern is still a pattern, so GetDescription works on it too.
const LateTypes kMotifPatterns{kPatternType, {kMotifPatternType}};

constexpr Attribute<std::vector<VQTMathPoint2D>> kPoints{"ContourPoints"};
constexpr Attribute<std::vector<int>> kPointCounts{"ContourSizes"};
constexpr ChildAttribute kPattern{"Pattern"};
constexpr LinkAttribute kSupports{"Supports"};

/// Of a view.
constexpr ChildAttribute kAreaFillsOfView{"AreaFills"};

// These numbers are what kKind stores. Renumbering them would make stored patterns read as another
// kind.
enum class PatternKind { Blank = 0, Hatching = 1, Dotting = 2, Colouring = 3, Material = 4 };

// Holds nothing but reals, as kAllReals states; the whole numbers of a family go to kFamilyLooks,
// in the same order of families.
struct FamilyGeometry {
    static constexpr bool kAllReals = true;

    double offset;
    double angle;
    double pitch;
};

constexpr Attribute<PatternKind> kKind{"Kind"};
constexpr Attribute<std::vector<FamilyGeometry>> kFamilies{"Families"};
/// Line type, thickness and colour of each family.
constexpr Attribute<std::vector<int>> kFamilyLooks{"FamilyLooks"};
// Two families take six numbers in kFamilyLooks: 0 to 2 belong to the first, 3 to 5 to the second.
constexpr std::size_t kLookSize = 3;
constexpr Attribute<double> kPitch{"Pitch"};
constexpr Attribute<ColourWord> kColour{"Colour"};
constexpr Attribute<bool> kStaggered{"Staggered"};
constexpr Attribute<std::string> kImage{"Image"};

// Writes just the attributes of the kind at hand and clears none, so it relies on SetPattern to
// pass a newly created feature.
struct PatternWriter {
    Feature& pattern;

    void operator()(const BlankPattern&) const { pattern.Set(kKind, PatternKind::Blank); }

    void operator()(const HatchingPattern& hatching) const
    {
        std::vector<FamilyGeometry> geometries;
        std::vector<int> looks;
        for (const HatchFamily& family : hatching.families) {
            geometries.push_back({family.offset, family.angle, family.pitch});
            looks.insert(looks.end(), {family.lineType, family.thickness, static_cast<int>(family.colour)});
        }
        pattern.Set(kKind, PatternKind::Hatching);
        pattern.Set(kFamilies, geometries);
        pattern.Set(kFamilyLooks, looks);
    }

    void operator()(const DottingPattern& dotting) const
    {
        pattern.Set(kKind, PatternKind::Dotting);
        pattern.Set(kPitch, dotting.pitch);
        pattern.Set(kColour, dotting.colour);
        pattern.Set(kStaggered, dotting.staggered);
    }

    void operator()(const ColouringPattern& colouring) const
    {
        pattern.Set(kKind, PatternKind::Colouring);
        pattern.Set(kColour, colouring.colour);
    }

    void operator()(const MaterialPattern& motif) const
    {
        pattern.Set(kKind, PatternKind::Material);
        // The kind is stored even so. MaterialOf then finds no image, and the pattern reads back
        // as a material pattern without a material.
        if (!motif.material) return;
        pattern.Set(kImage, motif.material->image);
        pattern.Set(kColour, ToColourWord(motif.material->meanColour));
    }
};

// The image decides whether there is a material. Its colour is written along with it, so it can be
// read without a test of its own.
std::optional<VQTGraphicMaterial> MaterialOf(const Feature& pattern)
{
    if (!pattern.Has(kImage.key)) return std::nullopt;
    return VQTGraphicMaterial{pattern.Get(kImage), ToRgb(pattern.Get(kColour))};
}

class Pattern final : public FeatureExtension<VQTIDrwPattern> {
public:
    std::optional<PatternDescription> GetDescription() const override
    {
        const Feature& self = Self();
        const std::optional<PatternKind> kind = self.Find(kKind);
        // A pattern to which no kind was written has no description, which differs from one that
        // was made blank.
        if (!kind) return std::nullopt;
        switch (*kind) {
        case PatternKind::Hatching: return ReadHatching();
        case PatternKind::Dotting: return DottingPattern{self.Get(kPitch), self.Get(kColour), self.Get(kStaggered)};
        case PatternKind::Colouring: return ColouringPattern{self.Get(kColour)};
        case PatternKind::Material: return MaterialPattern{MaterialOf(self)};
        default: return BlankPattern{};
        }
    }

private:
    std::optional<PatternDescription> ReadHatching() const
    {
        const std::vector<FamilyGeometry> geometries = Self().Get(kFamilies);
        const std::vector<int> looks = Self().Get(kFamilyLooks);
        // The loop below takes three looks for each family without looking at the end, so two
        // families with five looks must be turned away here.
        if (looks.size() != kLookSize * geometries.size()) return std::nullopt;

        HatchingPattern hatching;
        for (auto look = looks.begin(); const auto& [offset, angle, pitch] : geometries) {
            hatching.families.push_back({offset, angle, pitch, look[0], look[1], static_cast<ColourWord>(look[2])});
            look += kLookSize;
        }
        return hatching;
    }
};
const ExtensionOf<Pattern> kPatternExtension{kPatternType};

class MotifPattern final : public FeatureExtension<VQTIDrwMotifPattern> {
public:
    std::optional<VQTGraphicMaterial> GetGraphicMaterial() const override { return MaterialOf(Self()); }
};
const ExtensionOf<MotifPattern> kMotifPattern{kMotifPatternType};

class Shape final : public FeatureExtension<VQTIDrawShape, VQTIGraphicMaterial> {
public:
    std::vector<Contour> GetContours() const override
    {
        const std::vector<VQTMathPoint2D> points = Self().Get(kPoints);
        std::span rest(points);
        std::vector<Contour> contours;
        for (const int count : Self().Get(kPointCounts)) {
            // A count that does not fit ends the reading, and the contours found so far are kept.
            // With seven points and the counts 4 and 5, the first contour takes four points, three
            // remain, and the second is dropped.
            if (count < 0 || count > std::ssize(rest)) break;
            contours.emplace_back(rest.begin(), rest.begin() + count);
            rest = rest.subspan(count);
        }
        return contours;
    }

    VQTIDrwPattern_var GetPattern() const override { return Self().GetChild(kPattern); }

    // Replacing a pattern needs no room, so the bound is tested for a first pattern alone. On
    // E_FAIL nothing has changed.
    HRESULT SetPattern(const PatternDescription& description) override
    {
        // A pattern takes the place of the one before, and counts among what a component paints.
        if (!GetPattern() && !MayGrowBy(Self(), 1)) return E_FAIL;
        // Goes before the new child is created, so that the shape has one pattern and no attribute
        // of the former kind lives on.
        Self().Unset(kPattern.key);
        // A material pattern gets the type that also answers VQTIDrwMotifPattern, through which
        // its material can be asked for directly.
        const bool isMotif = std::holds_alternative<MaterialPattern>(description);
        std::visit(PatternWriter{Self().CreateChild(kPattern, isMotif ? kMotifPatternType : kPatternType)},
                   description);
        // Follows the writing, so that whoever reacts finds the new pattern complete.
        AnnounceModified(this);
        return S_OK;
    }

    std::optional<VQTGraphicMaterial> GetMaterial(const VQTString& name) const override
    {
        const auto found = materials_.find(name);
        return found == materials_.end() ? std::nullopt : std::optional(found->second);
    }

    void SetMaterial(const VQTGraphicMaterial& material, const VQTString& name) override
    {
        // A material already held under this name is replaced.
        materials_[name] = material;
    }
    void RemoveMaterial(const VQTString& name) override { materials_.erase(name); }

private:
    // Held by the extension and not among the attributes of the feature, unlike the contours and
    // the pattern.
    std::map<VQTString, VQTGraphicMaterial> materials_;
};
const ExtensionOf<Shape> kShape{kGeneratedShapeType};

class AreaFill final : public FeatureExtension<VQTIDrwAreaFill, VQTIIsolate> {
public:
    VQTListValVQTISpecObject_var GetSupportGeometry() const override
    {
        return Select<VQTISpecObject>(Self().GetLinks(kSupports));
    }

    // Moves the points in place. Their number and order stay the same, so kPointCounts still fits
    // them.
    void Transform(const VQTMathTransformation2D& transformation) override
    {
        std::vector<VQTMathPoint2D> points = Self().Get(kPoints);
        for (VQTMathPoint2D& point : points) point = transformation * point;
        Self().Set(kPoints, std::move(points));
    }

    void AddSupportGeometry(const IUnknown* curve) override { Self().AppendLink(kSupports, curve); }

    /// The contours are the fill's own, so it keeps its shape without its curves, and they stay.
    HRESULT Isolate() override
    {
        // Drops the links to the curves and nothing else; GetSupportGeometry has none to list
        // afterwards.
        Self().Unset(kSupports.key);
        AnnounceModified(this);
        return S_OK;
    }
};
const ExtensionOf<AreaFill> kAreaFill{kAreaFillType};

} // namespace

// Adds the fill to the further elements of a generated result, or to the area fills of a view.
// Another holder gets nullptr, and nothing is created.
VQTIDrawShape_var AddAreaFill(const IUnknown* holder, const std::vector<Contour>& contours)
{
    // Tested first, so a holder that answers both interfaces counts as a generated result.
    const bool generated = Answers<VQTIHlrView>(holder);
    if (!generated && !Answers<VQTIView>(holder)) return nullptr;
    Feature& owner = *As<Feature>(holder);
    return AddElementWithinBounds(owner, [&]() -> Feature& {
        Feature& shape = owner.CreateChild(generated ? kFurtherElements : kAreaFillsOfView,
                                           generated ? kGeneratedShapeType : kAreaFillType);
        std::vector<VQTMathPoint2D> points;
        std::vector<int> counts;
        // Contours of four and three points become seven points in a row with the counts 4 and 3.
        // An empty contour leaves a count of 0 and comes back empty, so the order of the contours
        // is kept.
        for (const Contour& contour : contours) {
            points.insert(points.end(), contour.begin(), contour.end());
            counts.push_back(static_cast<int>(contour.size()));
        }
        shape.Set(kPoints, points);
        shape.Set(kPointCounts, counts);
        return shape;
    });
}

} // namespace vqt

VQTListValVQTISpecObject_var VQTDrwAreaFillServices::GetListSupportGeometry(const IUnknown* areaFill)
{
    // An object that does not answer as an area fill gives a default list instead of an error.
    const VQTIDrwAreaFill_var fill = areaFill;
    return fill ? fill->GetSupportGeometry() : VQTListValVQTISpecObject_var();
}
