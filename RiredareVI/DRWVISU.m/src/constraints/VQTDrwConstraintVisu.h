#pragma once

#include "visualisation/Visu.h"

/// Draws the symbol of a geometric constraint, at one size on paper whatever the scale of its view.
class VQTDrwConstraintVisu final : public VQTExtIVisu {
    VQT_DECLARE_CLASS(VQTDrwConstraintVisu);

    /// The first one reads the settings for all.
    VQTDrwConstraintVisu();

    /// Reads the settings again. A symbol follows them when it is next built.
    static void ReadConstraintVisuSettings();

    VQTRep_var BuildRep() override;
    VQTRep* GiveRep() override;
    VQTRep* GetRep() override;
    /// An invalidated rep that several parents share is rebuilt once, when it is next asked for.
    vqt::RepState ModifyRep(const VQTNotification& notification) override;
    void SetLineGraphicAttribute(VQTRep* rep, VQTVisPropertyType type, VQTVisPropertiesValues& values) override;

    VQTRep_var BuildDittoRep(const VQT3x3Matrix* matrix);
    HRESULT EndDittoRep() { return S_OK; }

private:
    /// Never empty: a constraint that is not shown has an empty bag.
    VQTRep_var BuildConstraintRep(const VQT3x3Matrix* matrix);
    VQTRep_var BuildFixSymbol(double size);
    VQTRep_var BuildSymbol(double size);
    bool IsFixHybConstraint() const;

    bool rebuildPending_ = false;
};
