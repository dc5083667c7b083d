#pragma once

#include "frame/ParameterEditors.h"

/// The angle of the selected views, in radians.
class AngleField {
public:
    AngleField(VQTDialog& parent, const vqt::GridCell& cell, VQTString name);
    AngleField(const AngleField&) = delete;

    /// Nothing while the control is empty, as it is for views whose angles differ.
    std::optional<double> GetAngleValue() const;
    void Enable(bool enabled) { control_->SetSensitivity(vqt::EnabledIf(enabled)); }

    void Clear();
    void Load(double angle);

    void Record();
    /// An angle that the user has edited counts as changed even if it is back at its value. An emptied control leaves
    /// each view its own angle.
    bool IsChanged() const
    {
        const std::optional<double> angle = GetAngleValue();
        return angle && (edited_ || angle != recorded_);
    }

private:
    VQTCkeUnitFrame* control_;
    std::optional<double> recorded_;
    /// The range of the angles loaded since the control was cleared.
    double lowest_ = 0.0;
    double highest_ = 0.0;
    bool loaded_ = false;
    bool edited_ = false;
};
