/*
 * Lets line type and thickness be read and written in one way for every kind of callout that it
 * knows. Get and Set receive a pointer to the member to call, and AsItsKind finds the interface to
 * call it on.
 */
#include "Registration.h"
#include "drafting/CalloutKinds.h"
#include "drafting/ModelToolboxes.h"
#include "visualisation/GraphicProperties.h"

/// Passes line type and thickness on to a callout of any kind.
class VQTDrwCalloutGraphicProp final : public VQTExtILineicGraphicProperties {
    VQT_DECLARE_CLASS(VQTDrwCalloutGraphicProp);

    int GetLineType() override { return Get(&VQTIDrwStyledCallout::GetLineType); }
    int GetThickness() override { return Get(&VQTIDrwStyledCallout::GetThickness); }
    void SetLineType(int lineType) override { Set(&VQTIDrwStyledCallout::SetLineType, lineType); }
    void SetThickness(int thickness) override { Set(&VQTIDrwStyledCallout::SetThickness, thickness); }

private:
    /// The callout as the first of these kinds that it answers.
    template <class... Kinds>
    VQTIDrwStyledCallout_var AsFirstOf() const
    {
        // The fold stops at the first kind that gives a callout, so the order of Kinds decides if
        // several would. If none does, found ends as null.
        VQTIDrwStyledCallout_var found;
        (void)((found = vqt::Ref<Kinds>(this)) || ...);
        return found;
    }

    VQTIDrwStyledCallout_var AsItsKind() const
    {
        if (!vqt::Answers<VQTIDrwCallout>(this)) return nullptr;
        return AsFirstOf<VQTIDrwSectionCallout, VQTIDrwProjectionCallout, VQTIDrwDetailCallout,
                         VQTIDrwBreakViewCallout>();
    }

    int Get(int (VQTIDrwStyledCallout::*getter)() const) const
    {
        const VQTIDrwStyledCallout_var callout = AsItsKind();
        // An object that is none of the four kinds reports 1, for line type and thickness alike.
        return callout ? (*callout.*getter)() : 1;
    }

    void Set(void (VQTIDrwStyledCallout::*setter)(int), int value)
    {
        if (const VQTIDrwStyledCallout_var callout = AsItsKind()) (*callout.*setter)(value);
        // The event depends only on the object being a callout, so it is sent even if no kind has
        // taken the value.
        if (vqt::Answers<VQTIDrwCallout>(this))
            VQTDfsVisuEventsToolbox::DispatchModify(GetImpl(), CLSID_VQTBaseUnknown);
    }
};

VQT_DEFINE_CLASS(VQTDrwCalloutGraphicProp, DataExtension, VQTExtILineicGraphicProperties, "DrwCallout");
VQT_REGISTER_TIE(VQTILineicGraphicProperties, VQTDrwCalloutGraphicProp);
