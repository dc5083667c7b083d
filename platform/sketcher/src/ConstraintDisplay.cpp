/*
 * Answers queries for a constraint's standard display properties, laying the default constraint
 * properties over the inherited ones for lines when defaults are in use.
 */
#include "sketcher/ConstraintDisplay.h"

VQT_DEFINE_PLATFORM_CLASS(VQTMmuiCstVisProperties, VQTExtIVisProperties);

HRESULT VQTMmuiCstVisProperties::GetOneStandardProperty(Values& values, Type type, Geometry geometry)
{
    const HRESULT result = VQTExtIVisProperties::GetOneStandardProperty(values, type, geometry);
    Values defaults;
    if (geometry == Geometry::Line && UsesDefaultCstProperties() && SUCCEEDED(GetDefaultCstProperties(&defaults)))
        values.Take(defaults, type);
    return result;
}
