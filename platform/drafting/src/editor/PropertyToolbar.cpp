/*
 * Keeps, for each drafting editor, the element types its property toolbars deal with, the graphic
 * values chosen and whether user defaults are used. A new context or a reload raises an event on
 * the same object once the state has changed, so that listeners read the new one; choosing values
 * raises none.
 */
#include "drafting/PropertyToolbar.h"

#include "runtime/Dictionary.h"

VQT_DEFINE_PLATFORM_CLASS(VQTDrwPropertiesHeader, VQTCommandHeader);

namespace {

class PropertyToolbars final : public vqt::Implements<VQTIDrwPropTBManager> {
public:
    const VQTListValVQTString& GetContext() const override { return context_; }

    void SetContext(VQTListValVQTString elementTypes) override
    {
        context_ = std::move(elementTypes);
        vqt::RaiseEvent(this, ContextEvent());
    }

    void ChooseGraphicProperties(const VQTVisPropertiesValues& values) override { chosen_.Take(values); }
    // A default-constructed value stands for no choice, so choosing values equal to it reads as
    // having chosen nothing.
    bool HasGraphicProperties() const override { return chosen_ != VQTVisPropertiesValues(); }

    HRESULT ApplyProperties(VQTIVisProperties& element, VQTVisGeomType geometry, VQTVisPropertyType type) override
    {
        return element.SetPropertiesAtt(chosen_, type, geometry);
    }

    bool UsesUserDefaults() const override { return usesUserDefaults_; }
    void SetUsesUserDefaults(bool uses) override { usesUserDefaults_ = uses; }

    void ReloadFromStandard() override
    {
        // Cleared before the event, so that listeners already find HasGraphicProperties false;
        // context and user defaults flag stay.
        chosen_ = {};
        vqt::RaiseEvent(this, ReloadEvent());
    }

private:
    VQTListValVQTString context_;
    VQTVisPropertiesValues chosen_;
    bool usesUserDefaults_ = true;
};

const vqt::ExtensionOf<PropertyToolbars> kPropertyToolbars{"VQTDfuFrmEditor"};

} // namespace

VQTDrwPropertiesHeader* VQTDrwPropTbServices::CreateWksPropHeader(const VQTString& name)
{
    return new VQTDrwPropertiesHeader(name, "");
}
