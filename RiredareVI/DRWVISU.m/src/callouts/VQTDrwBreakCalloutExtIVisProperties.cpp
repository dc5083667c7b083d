/*
 * Gives the callout of a broken view its visual properties, which are held by the platform, by the
 * callout itself and by the generative style of the view. Standard values come from the style if
 * it gives all that is asked, and otherwise from the callout, with black as the colour. A read
 * copies what the platform holds into the callout and falls back on the callout for what is
 * missing. A write goes to the platform, then to the callout and the curves of the break, and ends
 * with a modify event.
 */
#include "CalloutVisProperties.h"
#include "Registration.h"
#include "drafting/BrokenView.h"
#include "drafting/Generation.h"
#include "drafting/GenerativeStyles.h"
#include "visualisation/Toolboxes.h"

namespace {

using Values = VQTVisPropertiesValues;
using Type = VQTVisPropertyType;

/// Styles and visual properties give the zigzag this number; to a callout it is `vqt::kZigzagLine`.
constexpr int kStoredZigzag = 8;

template <class T, class Write>
bool ReadInto(std::string_view key, const VQTIDftGenParamAccess& style, Write write)
{
    // An attribute that the style lacks leaves the target untouched, and the result tells the
    // caller so.
    const std::optional<T> value = VQTDftGVSToolbox::GetGVSAttribute<T>(key, style);
    if (value) write(*value);
    return value.has_value();
}

/// False if the style does not give the property.
bool ReadStyle(const VQTIDftGenParamAccess& style, Type type, Values& values)
{
    switch (type) {
    case Type::LineType:
        return ReadInto<int>("ViewDressup.Operators.Break.Linetype", style,
                             [&](int lineType) { values.SetLineType(lineType); });
    case Type::Width:
        return ReadInto<int>("ViewDressup.Operators.Break.Thickness", style,
                             [&](int width) { values.SetWidth(width); });
    case Type::Colour:
        return ReadInto<std::array<int, 3>>("ViewDressup.Operators.Break.Color", style, [&](std::array<int, 3> rgb) {
            values.SetColor(vqt::ToRgb(rgb[0], rgb[1], rgb[2]));
        });
    case Type::Show:
        return ReadInto<VQTUnicodeString>("ViewDressup.Operators.Break.Visible", style, [&](const auto& visible) {
            // Any text other than exactly this one hides the callout.
            values.SetShowAttr(visible == "Yes" ? VQTShowAttribut::Show : VQTShowAttribut::NoShow);
        });
    case Type::All: {
        bool complete = true;
        // ReadStyle stands before the && so that it runs for each of the four types. The other way
        // round, the first gap would end the reading: with no line type in the style, the width,
        // colour and show mode would not be read either.
        for (const Type single : {Type::LineType, Type::Width, Type::Colour, Type::Show})
            complete = ReadStyle(style, single, values) && complete;
        return complete;
    }
    default: return false;
    }
}

VQTISpecObject_var FatherOf(const VQTISpecObject_var& feature)
{
    // Null in gives null out, so two steps up can be nested without a check between them.
    return feature ? feature->GetFather() : nullptr;
}

/// Empty unless the broken view uses a generative style.
VQTIDftGenParamAccess_var StyleOf(const VQTIDrwBreakViewCallout& callout)
{
    // The father of the definition is the break, and the father of the break is the view.
    const VQTIView_var view = FatherOf(FatherOf(callout.GetDefinition()));
    const VQTIDrwResult_var result = view && VQTDftGVSToolbox::GetUseGVSSetting(view) ? view : nullptr;
    const VQTIHlrView_var hlr = result ? result->GetResult() : nullptr;
    const VQTIDftGenParamAccess_var access = hlr;
    if (!access) return nullptr;
    const VQTIDftGenViewStyle_var style = hlr;
    const VQTUnicodeString name = style ? style->GetStyleName() : VQTUnicodeString();
    // The style is selected on the same access that is returned, so the attributes read through it
    // afterwards are those of this style. A view without a style name gets the default.
    access->SelectStyle(name.empty() ? vqt::kDefaultStyleName : name);
    return access;
}

// To the platform, a line type or a width of 0 is none.

std::optional<int> LineTypeIn(const Values& values)
{
    const int lineType = values.GetLineType().value_or(0);
    if (lineType == 0) return std::nullopt;
    return lineType == kStoredZigzag ? vqt::kZigzagLine : lineType;
}

std::optional<int> WidthIn(const Values& values)
{
    // An empty value does not compare equal to 0, so it takes the second branch and stays empty.
    return values.GetWidth() == 0 ? std::nullopt : values.GetWidth();
}

} // namespace

class VQTDrwBreakCalloutExtIVisProperties final : public CalloutVisProperties {
    VQT_DECLARE_CLASS(VQTDrwBreakCalloutExtIVisProperties);

    HRESULT GetStandardProperties(Values& values, Type type, Geometry geometry) override
    {
        // A geometry that callouts do not have is refused before the style is asked. After that,
        // one property and All take the same path.
        return SUCCEEDED(IsGeomTypeDefined(geometry)) ? GetOneStandardProperty(values, type, geometry) : E_FAIL;
    }

    HRESULT GetOneStandardProperty(Values& values, Type type, Geometry geometry) override
    {
        const VQTIDrwBreakViewCallout_var callout = this;
        if (!callout) return VQTExtIVisProperties::GetOneStandardProperty(values, type, geometry);
        // For All, a single property missing from the style sends the call on to the callout's own
        // values, although values may by then hold some that the style gave.
        if (const auto style = StyleOf(*callout); style && ReadStyle(*style, type, values)) return S_OK;

        Values own;
        own.SetLineType(callout->GetLineType());
        own.SetWidth(callout->GetThickness());
        own.SetColor(vqt::kBlack);
        if (FAILED(IsGeomTypeDefined(geometry)) || !own.Has(type))
            return VQTExtIVisProperties::GetOneStandardProperty(values, type, geometry);
        // The platform goes first here too, so that Take can put the callout's three values on
        // top.
        if (type == Type::All) VQTExtIVisProperties::GetOneStandardProperty(values, type, geometry);
        values.Take(own, type);
        return S_OK;
    }

    HRESULT GetPropertiesAtt(Values& values, Type type, Geometry geometry, vqt::Unset unset) override
    {
        if (FAILED(IsGeomTypeDefined(geometry))) return E_FAIL;
        const VQTIDrwBreakViewCallout_var callout = this;
        const bool isShow = type == Type::Show && geometry == Geometry::Global;
        // A show mode is taken on only for the callout as a whole. Asked of its lines, it goes to
        // the platform, as a colour does.
        if (!callout || !(Covers(type, Type::LineType) || type == Type::Width || isShow))
            return VQTExtIVisProperties::GetPropertiesAtt(values, type, geometry, unset);

        // What the platform holds is written into the callout. A standard value is not: displaying changes nothing.
        Values read;
        // The caller's choice for unset properties is left out of this read. Passed on, it could
        // return a standard value, which the next lines would then store in the callout.
        VQTExtIVisProperties::GetPropertiesAtt(read, type, geometry);
        if (const std::optional<int> lineType = LineTypeIn(read)) callout->SetLineType(*lineType);
        if (const std::optional<int> width = WidthIn(read)) callout->SetThickness(*width);

        // The second read honours that choice, and its values are the ones returned.
        VQTExtIVisProperties::GetPropertiesAtt(read, type, geometry, unset);
        values.Take(read, type);
        // Replaces what Take has just copied, because the stored number for a zigzag has to be
        // translated and a 0 has to give way to the callout's own line type.
        if (Covers(type, Type::LineType)) values.SetLineType(LineTypeIn(read).value_or(callout->GetLineType()));
        if (Covers(type, Type::Width)) values.SetWidth(WidthIn(read).value_or(callout->GetThickness()));
        return S_OK;
    }

    HRESULT SetPropertiesAtt(const Values& values, Type type, Geometry geometry, vqt::Redisplay redisplay) override
    {
        const VQTIDrwBreakViewCallout_var callout = this;
        if (FAILED(IsGeomTypeDefined(geometry)) || !callout) return E_FAIL;

        // No rebuild may read the properties while the platform and the callout disagree on them.
        const vqt::VisuTransaction transaction;
        HRESULT result = VQTExtIVisProperties::SetPropertiesAtt(values, type, geometry, redisplay);
        const std::optional<int> lineType = Covers(type, Type::LineType) ? values.GetLineType() : std::nullopt;
        const std::optional<int> width = Covers(type, Type::Width) ? values.GetWidth() : std::nullopt;
        if (lineType) callout->SetLineType(*lineType);
        if (width) callout->SetThickness(*width);
        // A value that has reached the callout makes the write a success even if the platform
        // refused it, and so does a show mode for the callout as a whole.
        if (lineType || width || (Covers(type, Type::Show) && geometry == Geometry::Global)) result = S_OK;
        if (FAILED(result)) return result;

        // S_FALSE passes the check above but does not count here: the curves are then left alone,
        // while the event is still sent.
        if (const VQTIDrwBrokenLines_var lines = result == S_OK ? callout->GetDefinition() : nullptr) {
            for (const VQTListValVQTISpecObject_var& curves : lines->GetCurves()) {
                // These lists count from 1, so this is the first curve, and an empty list is
                // skipped before it is indexed.
                if (const VQTIVisProperties_var first = curves.IsEmpty() ? nullptr : curves[1])
                    first->SetPropertiesAtt(values, type, geometry, redisplay);
            }
        }
        VQTDftVisuToolbox::DispatchModify(GetImpl(), CLSID_VQTBaseUnknown);
        return result;
    }
};

VQT_DEFINE_CLASS(VQTDrwBreakCalloutExtIVisProperties, DataExtension, VQTBaseUnknown, "DrwBreakCallout");
VQT_REGISTER_TIE(VQTIVisProperties, VQTDrwBreakCalloutExtIVisProperties);
