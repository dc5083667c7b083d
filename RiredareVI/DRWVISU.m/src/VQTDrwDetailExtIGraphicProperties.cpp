/*
 * Reads and writes the colour, line type and thickness of a DrwDetail through its
 * VQTIVisProperties, always on the Assembly geometry. The getters go through Read and the setters
 * through Impose, which stores the value and then marks it as imposed. The class keeps no state of
 * its own.
 */
#include "Registration.h"
#include "visualisation/GraphicProperties.h"
#include "visualisation/VisProperties.h"

/// The lineic properties of a detail or a ditto are those that it imposes on its content.
class VQTDrwDetailExtIGraphicProperties final : public VQTExtILineicGraphicProperties {
    VQT_DECLARE_CLASS(VQTDrwDetailExtIGraphicProperties);

    std::optional<vqt::Rgb> GetColor() override { return Read(Type::Colour).GetColor(); }
    int GetLineType() override { return Read(Type::LineType).GetLineType().value_or(0); }
    int GetThickness() override { return Read(Type::Width).GetWidth().value_or(0); }

    void SetColor(vqt::Rgb colour) override { Impose(Type::Colour, &Values::SetColor, colour); }
    void SetLineType(int lineType) override { Impose(Type::LineType, &Values::SetLineType, lineType); }
    void SetThickness(int thickness) override { Impose(Type::Width, &Values::SetWidth, thickness); }

    /// Imposes only what differs.
    void SetValue(VQTILineicGraphicProperties& other) override
    {
        // A missing colour counts as black on both sides, so no colour against black imposes
        // nothing, while no colour against red imposes black.
        const vqt::Rgb colour = other.GetColor().value_or(vqt::kBlack);
        if (colour != GetColor().value_or(vqt::kBlack)) SetColor(colour);
        if (other.GetLineType() != GetLineType()) SetLineType(other.GetLineType());
        if (other.GetThickness() != GetThickness()) SetThickness(other.GetThickness());
        // The pick and show modes are passed on without a comparison.
        SetPickMode(other.GetPickMode());
        SetShowMode(other.GetShowMode());
    }

private:
    using Values = VQTVisPropertiesValues;
    using Type = VQTVisPropertyType;
    static constexpr VQTVisGeomType kGeometry = VQTVisGeomType::Assembly;

    Values Read(Type type) const
    {
        const VQTIVisProperties_var properties = GetImpl();
        Values values;
        const bool read =
            properties && SUCCEEDED(properties->GetPropertiesAtt(values, type, kGeometry, vqt::Unset::Standard));
        // After a failed read the caller gets fresh values, not whatever the call may have left in
        // the others.
        return read ? values : Values();
    }

    template <class Value>
    void Impose(Type type, void (Values::*set)(Value), Value value) const
    {
        const VQTIVisProperties_var properties = GetImpl();
        if (!properties) return;
        Values values;
        // The inheritance flags are read first because the last write stores them together. If the
        // colour is already imposed and a width is now set, the colour's flag is read here and
        // written back along with the new one for the width.
        properties->GetPropertiesAtt(values, Type::Inheritance, kGeometry);
        (values.*set)(value);
        properties->SetPropertiesAtt(values, type, kGeometry);
        values.SetInheritance(type, true);
        properties->SetPropertiesAtt(values, Type::Inheritance, kGeometry);
    }
};

VQT_DEFINE_CLASS(VQTDrwDetailExtIGraphicProperties, DataExtension, VQTBaseUnknown, "DrwDetail");
VQT_REGISTER_TIE(VQTILineicGraphicProperties, VQTDrwDetailExtIGraphicProperties);
