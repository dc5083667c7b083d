#include "model/Feature.h"
#include "model/ModelEvents.h"
#include "runtime/Settings.h"
#include "sketcher/ElementProperties.h"
#include "sketcher/Sketch.h"
#include "visualisation/Visu.h"

namespace vqt {
namespace {

using Values = VQTVisPropertiesValues;
using Type = VQTVisPropertyType;

const ExtensionOf<PlainVisProperties<VQTVisGeomType::Line>> kLineProperties{"2DCurve", kSketchType};
const ExtensionOf<PlainVisProperties<VQTVisGeomType::Point>> kPointProperties{"2DPoint"};

class ElementProperties final : public FeatureExtension<VQTI2DProperties, VQTI2DCstDiagnostic> {
public:
    HRESULT GetTypeFlags(unsigned char& flags) const override
    {
        flags = Self().Get(kTypeFlags);
        return S_OK;
    }

    HRESULT GetUse(ElementUse& use) const override
    {
        use = Self().Get(kElementUse);
        return S_OK;
    }

    HRESULT ResetToStandard() override
    {
        Self().Unset(kTypeFlags.key);
        Self().Unset(kElementUse.key);
        AnnounceModified(this);
        return S_OK;
    }

    std::optional<ConstraintDiagnostic> GetDiagnostic() const override { return Self().Find(kDiagnostic); }
};
const ExtensionOf<ElementProperties> kElementProperties{kSketchGeometryType};

/// The drafting option that holds the colour word for an element in a special state; empty for any other.
std::string_view ColourSettingOf(const Feature& element)
{
    const std::optional<ConstraintDiagnostic> diagnostic = element.Find(kDiagnostic);
    if (diagnostic && ReadSetting("DraftingOptions", "Drw_settings_DiagElts", 0) != 0) {
        switch (*diagnostic) {
        case ConstraintDiagnostic::WellDefined: return "Drw_settings_ColorDiagWellDefinedElts";
        case ConstraintDiagnostic::OverDefined: return "Drw_settings_ColorDiagOverDefinedElts";
        case ConstraintDiagnostic::NotConsistent: return "Drw_settings_ColorDiagNotConsistentElts";
        case ConstraintDiagnostic::NotChanged: return "Drw_settings_ColorDiagNotChangedElts";
        }
    }
    if ((element.Get(kTypeFlags) & EltType_ISOLATED) != 0) return "Drw_settings_ColorIsolatedElts";
    if ((element.Get(kTypeFlags) & EltType_NOMODIFY) != 0) return "Drw_settings_ColorProtectedElts";
    return element.Get(kElementUse) == ElementUse::Construction ? "Drw_settings_ColorConstructElts" : "";
}

class GeometryVisu final : public VQTExtIVisu {
public:
    VQTRep_var BuildRep() override
    {
        const std::optional<Curve2D> geometry = GeometryOf(*As<Feature>(GetImpl()));
        return geometry ? MakeCurveRep(*geometry) : nullptr;
    }

    void SetLineGraphicAttribute(VQTRep* rep, Type type, Values& values) override
    {
        VQTExtIVisu::SetLineGraphicAttribute(rep, type, WithColourOfState(values));
    }

    void SetPointGraphicAttribute(VQTRep* rep, Type type, Values& values) override
    {
        VQTExtIVisu::SetPointGraphicAttribute(rep, type, WithColourOfState(values));
    }

private:
    Values& WithColourOfState(Values& values) const
    {
        const std::string_view key = ColourSettingOf(*As<Feature>(GetImpl()));
        if (key.empty()) return values;
        if (const auto word = VQTSettingRepository::GetRepository("DraftingOptions")->ReadSetting<int>(key))
            values.SetColor(ToRgb(static_cast<ColourWord>(*word)));
        return values;
    }
};
const ExtensionOf<GeometryVisu> kGeometryVisu{kSketchGeometryType};

class SketchVisu final : public VQTExtIVisu {
public:
    VQTRep_var BuildRep() override
    {
        const auto bag = Make<VQT2DBagRep>();
        for (const VQTI2DGeoVisu_var& element : VQTISketch_var(GetImpl())->GetComponents<VQTI2DGeoVisu>())
            bag->AddChild(element->GetRep());
        return bag;
    }

    /// A sketch that has been given a colour shows all its elements in it.
    void SetLineGraphicAttribute(VQTRep* rep, Type type, Values& values) override
    {
        const bool coloured = StoredVisProperties(this, VQTVisGeomType::Line).Has(Type::Colour);
        if (rep) rep->SetInheritanceMode(coloured ? Inheritance::Colour : Inheritance::None);
        VQTExtIVisu::SetLineGraphicAttribute(rep, type, values);
    }
};
const ExtensionOf<SketchVisu> kSketchVisu{kSketchType};

} // namespace
} // namespace vqt
