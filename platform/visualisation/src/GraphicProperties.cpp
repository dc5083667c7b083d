/*
 * Gives access to an element's show mode, pick mode, colour, line type and thickness by way of its
 * visual properties, and keeps no values of its own. Show and pick are written by WriteGlobal,
 * which falls back on the stored attributes when the element does not answer VQTIVisProperties.
 * The line values pass through ReadLine and WriteLine, which have no such fallback: without the
 * interface a read gives absent values and a write does nothing.
 */
#include "visualisation/GraphicProperties.h"

#include "visualisation/VisProperties.h"
#include "visualisation/VisuEvents.h"

VQT_DEFINE_PLATFORM_CLASS(VQTElementGraphicProperties, VQTBaseUnknown);
VQT_DEFINE_PLATFORM_CLASS(VQTExtILineicGraphicProperties, VQTElementGraphicProperties);

namespace {

using Values = VQTVisPropertiesValues;
using Type = VQTVisPropertyType;
using Geometry = VQTVisGeomType;

void WriteGlobal(const IUnknown* element, const Values& values, Type type)
{
    if (const VQTIVisProperties_var properties = element) {
        properties->SetPropertiesAtt(values, type, Geometry::Global);
        return;
    }
    // The whole stored set is read first and just the values of `type` are replaced, so a change
    // of pick keeps show and layer. Storing tells nobody, hence the announcement once it has
    // succeeded.
    Values stored = vqt::StoredVisProperties(element, Geometry::Global);
    stored.Take(values, type);
    if (SUCCEEDED(vqt::StoreVisProperties(element, Geometry::Global, stored))) vqt::AnnounceVisProperty(element, type);
}

Values ReadLine(const IUnknown* element, Type type)
{
    Values values;
    if (const VQTIVisProperties_var properties = element)
        properties->GetPropertiesAtt(values, type, Geometry::Line, vqt::Unset::Standard);
    return values;
}

void WriteLine(const IUnknown* element, const Values& values, Type type)
{
    const VQTIVisProperties_var properties = element;
    // The write itself stays silent, since VQTModifyAttribut is announced in its stead, and only
    // after a success.
    if (properties && SUCCEEDED(properties->SetPropertiesAtt(values, type, Geometry::Line, vqt::Redisplay::No)))
        vqt::Announce<VQTModifyAttribut>(element);
}

} // namespace

void VQTElementGraphicProperties::SetShowMode(vqt::ShowMode mode)
{
    Values values;
    values.SetShowAttr(mode == vqt::ShowMode::Hidden ? VQTShowAttribut::NoShow : VQTShowAttribut::Show);
    WriteGlobal(this, values, Type::Show);
}

vqt::ShowMode VQTElementGraphicProperties::GetShowMode()
{
    // An absent show attribute counts as shown.
    return vqt::StoredVisProperties(this, Geometry::Global).IsHidden() ? vqt::ShowMode::Hidden : vqt::ShowMode::Shown;
}

void VQTElementGraphicProperties::SetPickMode(vqt::PickMode mode)
{
    Values values;
    values.SetPickAttr(mode);
    WriteGlobal(this, values, Type::Pick);
}

vqt::PickMode VQTElementGraphicProperties::GetPickMode()
{
    return vqt::StoredVisProperties(this, Geometry::Global).GetPickAttr().value_or(vqt::PickMode::Pickable);
}

void VQTExtILineicGraphicProperties::SetColor(vqt::Rgb colour)
{
    Values values;
    values.SetColor(colour);
    WriteLine(this, values, Type::Colour);
}

std::optional<vqt::Rgb> VQTExtILineicGraphicProperties::GetColor()
{
    return ReadLine(this, Type::Colour).GetColor();
}

void VQTExtILineicGraphicProperties::SetLineType(int lineType)
{
    Values values;
    values.SetLineType(lineType);
    WriteLine(this, values, Type::LineType);
}

int VQTExtILineicGraphicProperties::GetLineType()
{
    return ReadLine(this, Type::LineType).GetLineType().value_or(0);
}

void VQTExtILineicGraphicProperties::SetThickness(int thickness)
{
    Values values;
    values.SetWidth(thickness);
    WriteLine(this, values, Type::Width);
}

int VQTExtILineicGraphicProperties::GetThickness()
{
    return ReadLine(this, Type::Width).GetWidth().value_or(0);
}

void VQTExtILineicGraphicProperties::SetValue(VQTILineicGraphicProperties& other)
{
    // Each setter writes and announces by itself. A missing colour leaves this element's colour as
    // it was.
    if (const std::optional<vqt::Rgb> colour = other.GetColor()) SetColor(*colour);
    SetLineType(other.GetLineType());
    SetThickness(other.GetThickness());
    SetPickMode(other.GetPickMode());
    SetShowMode(other.GetShowMode());
}

void VQTExtILineicGraphicProperties::MigrateToVisProperties()
{
    // The getters fill in standard values, so this turns them into set ones. Writing with
    // Type::All makes a single announcement and allows the colour to be absent.
    Values values;
    if (const std::optional<vqt::Rgb> colour = GetColor()) values.SetColor(*colour);
    values.SetLineType(GetLineType());
    values.SetWidth(GetThickness());
    WriteLine(this, values, Type::All);
}
