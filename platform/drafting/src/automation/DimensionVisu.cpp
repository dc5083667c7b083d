/*
 * Builds the 2D figure of a dimension from its model: the dimension line, the visible extension
 * lines and the text of the main value. BuildRep ties the figure to the parts it draws, reads the
 * geometry, and has ValueText put the affixes around what MeasureText returns. The figure is laid
 * out in the view's own coordinates, so the view's make-up is used to correct the height and the
 * direction of the text for the scale and turn that the view adds.
 */
#include "annotation/Dimension.h"
#include "annotation/TextProperties.h"
#include "drafting/ModelToolboxes.h"
#include "visualisation/CustomRep.h"
#include "visualisation/VisManager.h"
#include "visualisation/Visu.h"

namespace vqt {
namespace {

using Dimension = VQTIDrwDimDimension;

/// Two decimals are shown, of millimetres or of degrees.
constexpr double kStepsPerUnit = 100;

std::string MeasureText(const Dimension& dimension, const VQTIDrwDimValue& value)
{
    // A fake value with a mode other than 0 replaces the measure by its first text, unrounded and
    // without a degree sign; ValueText still adds the affixes around it.
    const VQTIDrwDimFake_var fake = value.Get(VQTIDrwDimValue::kFake);
    if (fake && fake->Get(VQTIDrwDimFake::kMode) != 0) return fake->Get(VQTIDrwDimFake::kTexts[0]);

    // Slopes are stored as angles too, so both kinds go from radians to degrees before rounding.
    const VQTDrwDimType type = dimension.Get(Dimension::kType);
    const bool isAngle = type == VQTDrwDimType::Angle || type == VQTDrwDimType::Slope;
    const double measure = value.Get(VQTIDrwDimValue::kMeasure);
    // A length of 12.3456 becomes 1234.56, then 1235, then 12.35; an angle of 0.5236 radians
    // becomes 30 degrees.
    const double shown = std::round((isAngle ? ToDegrees(measure) : measure) * kStepsPerUnit) / kStepsPerUnit;
    return FormatNumber(shown) + (isAngle ? "°" : "");
}

std::string ValueText(const Dimension& dimension)
{
    // A dimension without a value gives an empty text, and its lines are still drawn.
    const VQTIDrwDimValue_var value = dimension.Get(Dimension::kValue);
    if (!value) return {};
    const std::string measure = MeasureText(dimension, *value);

    using Texts = VQTIDrwDimTexts;
    // The affixes come from the first part of the value; without them the bare measure is shown.
    const VQTIDrwDimTexts_var texts = Descend(value, VQTIDrwDimValue::kParts[0], VQTIDrwDimValuePart::kTexts);
    if (!texts) return measure;
    return texts->Get(Texts::kBefore) + texts->Get(Texts::kPrefix) + measure + texts->Get(Texts::kSuffix) +
           texts->Get(Texts::kAfter);
}

/// Draws the plain figure of a dimension: its line, its extension lines and its main value.
class DimensionVisu final : public VQTExtIVisu {
public:
    VQTRep_var BuildRep() override
    {
        const VQTIDrwDimDimension_var dimension = this;
        // Comes before the early return, so that a dimension that has no line yet is tied to its
        // parts as well.
        FollowParts(*dimension);
        const VQTIDrwDimDimensionLine_var line = dimension->Get(Dimension::kLine);
        const auto rep = Make<VQT2DCustomRep>();
        if (!line) return rep;

        const auto& points = VQTIDrwDimDimensionLine::kPoints;
        const std::vector ends{line->Get(points[0]), line->Get(points[1])};
        rep->AddGP(std::make_shared<VQT2DLineGP>(ends));

        using Lines = VQTIDrwDimExtensionLine;
        const VQTIDrwDimExtensionLine_var lines = dimension->Get(Dimension::kExtensionLine);
        for (std::size_t i = 0; lines && i < ends.size(); ++i) {
            // Visibility, start and line end share the index i, so hiding one extension line
            // leaves the other alone.
            if (lines->Get(Lines::kVisibilities[i]) == 0) continue;
            rep->AddGP(std::make_shared<VQT2DLineGP>(std::vector{lines->Get(Lines::kStarts[i]), ends[i]}));
        }

        const std::string text = ValueText(*dimension);
        const VQTIDftViewMakeUp_var makeUp = VQTDftModelToolbox::FindMakeup(this);
        const double height = TextHeight(makeUp);
        const VQTMathVector2D along = Readable(line->Get(VQTIDrwDimDimensionLine::kDirection), makeUp);
        // Centres the text on the third point and lifts it off the line: with a height of 3 and an
        // estimated width of 12, it starts 6 back along the line and 1 to the side.
        const VQTMathPoint2D start =
            line->Get(points[2]) - along * (EstimateTextWidth(text, height) / 2) + along.Perpendicular() * (height / 3);
        rep->AddGP(std::make_shared<VQT2DGeometricTextGP>(start, text, height, along.Angle()));
        return rep;
    }

private:
    /// The parts are drawn here, in the dimension's own rep.
    void FollowParts(const Dimension& dimension) const
    {
        VQTVisManager& manager = *VQTVisManager::GetVisManager();
        manager.DrawsFrom(*this, dimension.Get(Dimension::kLine));
        manager.DrawsFrom(*this, dimension.Get(Dimension::kExtensionLine));
        manager.DrawsFrom(*this, dimension.Get(Dimension::kValue));
    }

    /// A value is read upright on the sheet, whatever the view's turn.
    static VQTMathVector2D Readable(VQTMathVector2D along, const VQTIDftViewMakeUp_var& makeUp)
    {
        // The test uses the direction as turned by the view, but the result stays in view
        // coordinates, since the view will turn the figure itself.
        return ReadsUpright(makeUp ? makeUp->GetTransformation() * along : along) ? along : -along;
    }

    /// The value keeps its size on paper.
    double TextHeight(const VQTIDftViewMakeUp_var& makeUp) const
    {
        double height = 0;
        VQTIDrwTextProperties_var(this)->GetFontSize(height);
        // A height of 3.5 in a view of scale 0.5 gives 7, which the view shrinks back to 3.5. A
        // scale of 0 or less is ignored, which also avoids a division by zero.
        return makeUp && makeUp->GetScale() > 0 ? height / makeUp->GetScale() : height;
    }
};

const ExtensionOf<DimensionVisu> kDimensionVisu{kDimensionType};

} // namespace
} // namespace vqt
