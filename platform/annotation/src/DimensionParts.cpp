/*
 * Declares the feature types below a dimension, attaches to them the extensions that answer their
 * interfaces, and builds the tree of child features of a new dimension. `CreateDimensionParts`
 * first creates the value with its records, then the dimension line and the extension line. A
 * record is created under the same name that its `RecordType` constant declares, so the two agree
 * without a second list of names. The extensions keep their data in attributes of the feature they
 * extend.
 */
#include "DimensionModel.h"
#include "math/Finite.h"
#include "sketcher/Detail.h"

namespace vqt {
namespace {

constexpr std::string_view kStraightLineType = "DrwDimLineLinear";
constexpr std::string_view kLineType = "DrwDimLine";
constexpr std::string_view kStraightExtensionLineType = "DrwDimExtensionLineLinear";
constexpr std::string_view kExtensionLineType = "DrwDimExtensionLine";

/// Two points for each interruption.
constexpr std::array<Attribute<std::vector<VQTMathPoint2D>>, 2> kInterruptions{
    {{"Interruptions1"}, {"Interruptions2"}}};
constexpr Attribute<double> kSlant{"Slant"};
constexpr ChildAttribute kFunnel{"Funnel"};
constexpr double kRightAngle = 90;

/// Declares the type of a record, which is named after its interface.
template <class Interface, class... Further>
struct RecordType {
    // `sizeof` counts the terminating null, so 5 - 1 = 4 characters are cut: `VQTIDrwDimValue`
    // becomes `DrwDimValue`.
    static constexpr std::string_view kName = std::string_view(Interface::ClassName()).substr(sizeof "VQTI" - 1);

    LateTypes type{kFeatureType, {kName}};
    ExtensionOf<FeatureExtension<Interface, Further...>> extension{kName};
};

// The part's interface is deduced from the field, and the type name follows from it. Only the
// static name is used here; the type itself is declared by the matching constant further down, so
// a new kind of part needs such a constant too.
template <class Owner, class Part>
Feature& CreatePart(Feature& owner, const PartField<Owner, Part>& part)
{
    return owner.CreateChild(part, RecordType<Part>::kName);
}

class ExtensionLine final : public FeatureExtension<VQTIDrwDimExtensionLine> {
public:
    HRESULT AddInterruption(int line, VQTMathPoint2D from, VQTMathPoint2D to) override
    {
        // Lines are numbered 1 and 2. An interruption without length or with a coordinate that is
        // not finite is refused before anything is stored.
        if (!IsLine(line) || from == to || !AllFinite(from) || !AllFinite(to)) return E_INVALIDARG;
        std::vector<VQTMathPoint2D> points = Self().Get(kInterruptions[line - 1]);
        // Points are only ever appended in pairs, which `CountInterruptions` relies on when it
        // halves the size: four points are two interruptions.
        points.insert(points.end(), {from, to});
        Self().Set(kInterruptions[line - 1], std::move(points));
        return S_OK;
    }

    HRESULT RemoveInterruptions(int line) override
    {
        if (!IsLine(line)) return E_INVALIDARG;
        Self().Unset(kInterruptions[line - 1].key);
        return S_OK;
    }

    std::optional<int> CountInterruptions(int line) const override
    {
        if (!IsLine(line)) return std::nullopt;
        return static_cast<int>(Self().Get(kInterruptions[line - 1]).size() / 2);
    }

private:
    // Has to hold before `line - 1` is used as an index into `kInterruptions`.
    static bool IsLine(int line) { return line == 1 || line == 2; }
};

class StraightExtensionLine final : public FeatureExtension<VQTIDrwDimExtensionLineLinear> {
public:
    double GetSlant() const override { return Self().Get(kSlant); }

    HRESULT SetSlant(double degrees) override
    {
        // The comparison is negated so that NaN, for which every comparison is false, is refused
        // as well. 89.9 and -89.9 pass, 90 and -90 do not.
        if (!(std::abs(degrees) < kRightAngle)) return E_INVALIDARG;
        Self().Set(kSlant, degrees);
        return S_OK;
    }

    VQTIDrwDimFunnel_var GetFunnel() const override { return Self().GetChild(kFunnel); }

    void SwitchFunnelOn() override
    {
        // A second call keeps the funnel that is there, with whatever was set on it.
        if (GetFunnel()) return;
        AddElementWithinBounds(
            Self(), [this]() -> Feature& { return Self().CreateChild(kFunnel, RecordType<VQTIDrwDimFunnel>::kName); });
    }
};

class Blocks final : public FeatureExtension<VQTIEarlySpec> {
public:
    std::uint8_t GetBlockState(const VQTDrwAttributeBlock& block) const override
    {
        // The kind test also holds for the straight line type, which is declared beneath
        // `kLineType`. A line answers only for the block of its own kind; for another block the
        // state is 0.
        const VQTDrwAttributeBlock& own = Self().IsAKindOf(kLineType) ? DimensionLineBlock : ExtensionLineBlock;
        return block.name == own.name ? static_cast<std::uint8_t>(Self().Get(Attribute<int>{block.stateKey})) : 0;
    }
};

const RecordType<VQTIDrwDimValue> kValue;
const RecordType<VQTIDrwDimFake> kFake;
const RecordType<VQTIDrwDimValuePart> kValuePart;
const RecordType<VQTIDrwDimFormat> kFormat;
const RecordType<VQTIDrwDimTexts> kTexts;
const RecordType<VQTIDrwDimTextLayout> kTextLayout;
const RecordType<VQTIDrwDimTextFrame> kTextFrame;
const RecordType<VQTIDrwDimFrame> kFrame;
const RecordType<VQTIDrwDimFrameStyle> kFrameStyle;
// One extension answers all three tolerance interfaces. The record is named after the first, which
// is the name `CreatePart` arrives at from the field's interface alone.
const RecordType<VQTIDrwDimTolerance, VQTIDrwDimToleranceNum, VQTIDrwDimToleranceAlphaNum> kTolerance;
const RecordType<VQTIDrwDimFunnel> kFunnelRecord;

const LateTypes kLineTypes{kFeatureType, {kLineType, kExtensionLineType}};
// The straight types have the general ones as their base, so they are declared after `kLineTypes`;
// constants in one file are initialised from top to bottom.
const LateTypes kStraightLineTypes{kLineType, {kStraightLineType}};
const LateTypes kStraightExtensionLineTypes{kExtensionLineType, {kStraightExtensionLineType}};
const ExtensionOf<FeatureExtension<VQTIDrwDimDimensionLine>> kLine{kLineType};
const ExtensionOf<FeatureExtension<VQTIDrwDimDimensionLineLinear>> kStraightLine{kStraightLineType};
const ExtensionOf<ExtensionLine> kExtensionLine{kExtensionLineType};
const ExtensionOf<StraightExtensionLine> kStraightExtensionLine{kStraightExtensionLineType};
const ExtensionOf<Blocks> kBlocks{kLineType, kExtensionLineType};

// Creates 13 of the `kDimensionParts` features: the value and its fake, eight for the main part,
// three for the dual part. Adding or dropping a record here means changing that constant as well.
void CreateValue(Feature& dimension)
{
    Feature& value = CreatePart(dimension, VQTIDrwDimDimension::kValue);
    CreatePart(value, VQTIDrwDimValue::kFake);

    Feature& main = CreatePart(value, VQTIDrwDimValue::kParts[0]);
    CreatePart(main, VQTIDrwDimValuePart::kFormat);
    CreatePart(main, VQTIDrwDimValuePart::kTolerance);
    CreatePart(CreatePart(main, VQTIDrwDimValuePart::kFrame), VQTIDrwDimFrame::kStyle);
    Feature& texts = CreatePart(main, VQTIDrwDimValuePart::kTexts);
    CreatePart(CreatePart(texts, VQTIDrwDimTexts::kLayout), VQTIDrwDimTextLayout::kFrame);

    // The dual part gets a format and texts only: no tolerance, frame or text layout.
    Feature& dual = CreatePart(value, VQTIDrwDimValue::kParts[1]);
    CreatePart(dual, VQTIDrwDimValuePart::kFormat);
    CreatePart(dual, VQTIDrwDimValuePart::kTexts);
}

} // namespace

void CreateDimensionParts(Feature& dimension, bool straight)
{
    CreateValue(dimension);
    // Stored under the state key of each line's block, where `Blocks::GetBlockState` reads it
    // back: 0 for straight, 1 otherwise. The two lines complete the count, 13 + 2 = 15.
    const int shape = straight ? 0 : 1;
    dimension.CreateChild(VQTIDrwDimDimension::kLine, straight ? kStraightLineType : kLineType)
        .SetValue(DimensionLineBlock.stateKey, shape);
    dimension
        .CreateChild(VQTIDrwDimDimension::kExtensionLine, straight ? kStraightExtensionLineType : kExtensionLineType)
        .SetValue(ExtensionLineBlock.stateKey, shape);
}

} // namespace vqt
