/*
 * Links drafting elements to the standard of their document and reads values from it. An element
 * finds the standard as a feature of its own container, so elements of one container share it, and
 * without one they get null.
 */
#include "drafting/ElementStandard.h"

#include "drafting/Standards.h"
#include "model/Container.h"
#include "visualisation/GraphicAttributes.h"

namespace vqt {
namespace {

class ElementWithStandard final : public FeatureExtension<VQTIDftElementWithStandard> {
public:
    VQTISpecObject_var GetStandard() const override
    {
        const Container* const container = Self().GetContainer();
        return container ? container->FindFeature(kStandardType) : nullptr;
    }
};

class StandardValues final : public FeatureExtension<VQTIDftStandardValues> {
public:
    std::optional<double> GetValue(std::string_view table, int index) const override
    {
        const Standard* const standard = StandardOf(this);
        // Line widths are the one table answered here; another table or a position outside it
        // gives nullopt.
        if (!standard || table != "LineThickness.mm" || !standard->lineWidths.HasPosition(index)) return std::nullopt;
        return standard->lineWidths[index];
    }
};

const ExtensionOf<ElementWithStandard> kElementWithStandard{kFeatureType};
const ExtensionOf<StandardValues> kStandardValues{kStandardType};

} // namespace
} // namespace vqt

double VQTGetMMThickness(int thickness)
{
    // The pen comes from the thickness number alone, without any element's standard.
    VQTGraphicAttributeSet attributes;
    attributes.SetThickness(thickness);
    return vqt::PenOf(attributes).width;
}
