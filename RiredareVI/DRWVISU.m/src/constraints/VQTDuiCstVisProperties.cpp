/*
 * Supplies the default colour, width and line type of constraint symbols. The first class holds
 * all the behaviour; the two extensions add none and only tie it to data: VQTIDrwVisProperties for
 * "ConstraintDYS" and "2DFixTogether", VQTIVisProperties for "ConstraintHYB".
 */
#include "Registration.h"
#include "runtime/Settings.h"
#include "sketcher/ConstraintDisplay.h"

/// A constraint's symbol is drawn thin and solid, by default in the colour that the drafting options give.
class VQTDuiCstVisProperties : public VQTMmuiCstVisProperties {
    VQT_DECLARE_CLASS(VQTDuiCstVisProperties);

    // Width and line type count as not defined, in step with GetDefaultCstProperties, which sets
    // both to fixed values; the geometry asked about makes no difference.
    HRESULT IsPropertyDefined(Geometry, Type type) override
    {
        return type == Type::LineType || type == Type::Width ? E_FAIL : S_OK;
    }

    HRESULT GetDefaultCstProperties(Values* values) override
    {
        if (!values) return E_FAIL;
        // Each colour component falls back on its own: with no settings at all the symbol is (0,
        // 0, 255), pure blue.
        const auto read = [](const char* key, int unset) { return vqt::ReadSetting("DraftingOptions", key, unset); };
        values->SetColor(vqt::ToRgb(read("CstColorR", 0), read("CstColorG", 0), read("CstColorB", 255)));
        values->SetWidth(vqt::kThinLine);
        values->SetLineType(vqt::kSolidLine);
        return S_OK;
    }

    bool UsesDefaultCstProperties() override { return true; }
};

VQT_DEFINE_CLASS(VQTDuiCstVisProperties, Implementation, VQTMmuiCstVisProperties);

class VQTDuiCstDysExtIDrwVisProperties final : public VQTDuiCstVisProperties {
    VQT_DECLARE_CLASS(VQTDuiCstDysExtIDrwVisProperties);
};

VQT_DEFINE_CLASS(VQTDuiCstDysExtIDrwVisProperties, DataExtension, VQTBaseUnknown, "ConstraintDYS", "2DFixTogether");
VQT_REGISTER_TIE(VQTIDrwVisProperties, VQTDuiCstDysExtIDrwVisProperties);

class VQTDuiCstHybExtIVisProperties final : public VQTDuiCstVisProperties {
    VQT_DECLARE_CLASS(VQTDuiCstHybExtIVisProperties);
};

VQT_DEFINE_CLASS(VQTDuiCstHybExtIVisProperties, DataExtension, VQTBaseUnknown, "ConstraintHYB");
VQT_REGISTER_TIE(VQTIVisProperties, VQTDuiCstHybExtIVisProperties);
