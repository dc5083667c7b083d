/*
 * Answers for the colour, line type and width of detail, projection and section callouts. One
 * template does the work for all three, and the overloads of WidthOf, SetWidth and ColourTexts,
 * chosen by the callout's interface, cover the points where they differ. Line type and width are
 * kept in the callout itself, while a colour stays with the platform and is also handed to the
 * callout's texts. What the template does not take on goes to the platform's base class, and a
 * write that it has handled ends with a modify event.
 */
#include "CalloutVisProperties.h"

#include "Registration.h"
#include "annotation/TextProperties.h"
#include "drafting/CalloutKinds.h"
#include "visualisation/Toolboxes.h"

namespace {

// The width of a section or a projection is that of its end pieces.

int WidthOf(const VQTIDrwProfileCallout& callout)
{
    return callout.GetEndThickness();
}

int WidthOf(const VQTIDrwDetailCallout& callout)
{
    return callout.GetThickness();
}

void SetWidth(VQTIDrwProfileCallout& callout, int width)
{
    callout.SetEndThickness(width);
}

void SetWidth(VQTIDrwDetailCallout& callout, int width)
{
    callout.SetThickness(width);
}

void ColourTexts(const VQTIDrwProfileCallout& callout, vqt::Rgb colour)
{
    // Either text may be missing and is then passed over. The colour is written together with full
    // opacity, so it replaces the text's alpha as well.
    for (const VQTIDrwTextProperties_var text : {callout.GetFirstText(), callout.GetSecondText()}) {
        if (text) text->SetFontRGBA({colour.red, colour.green, colour.blue, vqt::kOpaque});
    }
}

void ColourTexts(const VQTIDrwDetailCallout& callout, vqt::Rgb colour)
{
    const VQTIVisProperties_var text = callout.GetFirstText();
    VQTVisPropertiesValues values;
    // The text's values are read first and written back with only the colour replaced. A text that
    // is missing or cannot be read is left as it is.
    if (!text || FAILED(text->GetPropertiesAtt(values, VQTVisPropertyType::Colour, VQTVisGeomType::Line))) return;
    values.SetColor(colour);
    text->SetPropertiesAtt(values, VQTVisPropertyType::Colour, VQTVisGeomType::Line);
}

/// Maps line type and width onto the callout's own attributes, and passes a colour on to its texts.
template <class Callout>
class VisPropertiesOf : public CalloutVisProperties {
public:
    HRESULT GetStandardProperties(Values& values, Type type, Geometry geometry) override
    {
        return VQTSharedCalloutGetStandardProperties(values, type, geometry);
    }

    HRESULT GetPropertiesAtt(Values& values, Type type, Geometry geometry, vqt::Unset unset) override
    {
        if (FAILED(IsGeomTypeDefined(geometry))) return E_FAIL;
        const vqt::Ref<Callout> callout = this;
        // Covers also accepts All, so the second half needs to test Width only by itself. A Colour
        // or a Show goes straight to the platform.
        if (!callout || !(Covers(type, Type::LineType) || type == Type::Width))
            return VQTExtIVisProperties::GetPropertiesAtt(values, type, geometry, unset);

        // For All the platform fills in its values first, and the callout's line type and width
        // are then laid over them. In the other order the platform could overwrite the two that
        // the callout owns.
        if (type == Type::All) VQTExtIVisProperties::GetPropertiesAtt(values, type, geometry, unset);
        if (Covers(type, Type::LineType)) values.SetLineType(callout->GetLineType());
        if (Covers(type, Type::Width)) values.SetWidth(WidthOf(*callout));
        return S_OK;
    }

    HRESULT SetPropertiesAtt(const Values& values, Type type, Geometry geometry, vqt::Redisplay redisplay) override
    {
        if (FAILED(IsGeomTypeDefined(geometry))) return E_FAIL;
        const vqt::Ref<Callout> callout = this;
        // A write that Handle turns down is made by the platform, whose result is returned, and no
        // event is sent from here.
        if (!callout || !Handle(*callout, values, type, geometry, redisplay))
            return VQTExtIVisProperties::SetPropertiesAtt(values, type, geometry, redisplay);
        VQTDftVisuToolbox::DispatchModify(GetImpl(), CLSID_VQTBaseUnknown);
        return S_OK;
    }

private:
    HRESULT VQTSharedCalloutGetStandardProperties(Values& values, Type type, Geometry geometry)
    {
        constexpr int kStandardWidth = 3;
        if (FAILED(IsGeomTypeDefined(geometry))) return E_FAIL;
        Values standard;
        standard.SetColor(vqt::kBlack);
        standard.SetLineType(vqt::kDottedLine);
        standard.SetWidth(kStandardWidth);
        // The standard set holds just these three properties. A type that it lacks is left to the
        // platform.
        if (!standard.Has(type)) return VQTExtIVisProperties::GetStandardProperties(values, type, geometry);

        if (type == Type::All) VQTExtIVisProperties::GetStandardProperties(values, type, geometry);
        values.Take(standard, type);
        return S_OK;
    }

    /// False if the write is left to the platform.
    bool Handle(Callout& callout, const Values& values, Type type, Geometry geometry, vqt::Redisplay redisplay)
    {
        if (type == Type::Colour) {
            // The texts are coloured before the platform is asked. Any answer but S_OK counts as
            // not handled, so the caller then returns the platform's own result.
            if (const auto colour = values.GetColor()) ColourTexts(callout, *colour);
            return VQTExtIVisProperties::SetPropertiesAtt(values, type, geometry, redisplay) == S_OK;
        }
        if (type == Type::All) VQTExtIVisProperties::SetPropertiesAtt(values, type, geometry, redisplay);
        // A write of Width alone leaves lineType empty, so the callout's line type is not touched,
        // and the other way round.
        const std::optional<int> lineType = Covers(type, Type::LineType) ? values.GetLineType() : std::nullopt;
        const std::optional<int> width = Covers(type, Type::Width) ? values.GetWidth() : std::nullopt;
        if (lineType) callout.SetLineType(*lineType);
        if (width) SetWidth(callout, *width);
        // A single line type or width that has a value is stored in the callout alone, without a
        // call to the platform. If the values hold none, or the type is another one such as Show,
        // the result is false.
        return type == Type::All || lineType || width;
    }
};

} // namespace

class VQTDrwDetailCalloutExtIVisProperties final : public VisPropertiesOf<VQTIDrwDetailCallout> {
    VQT_DECLARE_CLASS(VQTDrwDetailCalloutExtIVisProperties);
};

VQT_DEFINE_CLASS(VQTDrwDetailCalloutExtIVisProperties, DataExtension, VQTBaseUnknown, "DrwDetailCallout");
VQT_REGISTER_TIE(VQTIVisProperties, VQTDrwDetailCalloutExtIVisProperties);

class VQTDrwProjectionCalloutExtIVisProperties final : public VisPropertiesOf<VQTIDrwProjectionCallout> {
    VQT_DECLARE_CLASS(VQTDrwProjectionCalloutExtIVisProperties);
};

VQT_DEFINE_CLASS(VQTDrwProjectionCalloutExtIVisProperties, DataExtension, VQTBaseUnknown, "DrwProjectionCallout");
VQT_REGISTER_TIE(VQTIVisProperties, VQTDrwProjectionCalloutExtIVisProperties);

class VQTDrwSectionCalloutExtIVisProperties final : public VisPropertiesOf<VQTIDrwSectionCallout> {
    VQT_DECLARE_CLASS(VQTDrwSectionCalloutExtIVisProperties);
};

VQT_DEFINE_CLASS(VQTDrwSectionCalloutExtIVisProperties, DataExtension, VQTBaseUnknown, "DrwSectionCallout");
VQT_REGISTER_TIE(VQTIVisProperties, VQTDrwSectionCalloutExtIVisProperties);
