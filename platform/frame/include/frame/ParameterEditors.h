#pragma once

#include "dialog/Editors.h"
#include "model/Knowledge.h"

/// Holds a length in metres or an angle in radians, or nothing.
class VQTCkeUnitFrame final : public VQTDlgEditor {
public:
    /// What an empty control reads.
    static constexpr double kNoValue = 1e30;

    VQTCkeUnitFrame(VQTDialog* parent, VQTString name, const VQTICkeMagnitude_var& magnitude);

    double GetCurrentValue() const { return IsEmpty() ? kNoValue : GetFloatValue(); }
};

/// Shows a text parameter in its child "Value", and holds back what the user types there until it is applied.
class VQTCkeParamEditor final : public VQTDlgFrame {
public:
    VQTCkeParamEditor(VQTDialog* parent, VQTICkeParm_var parameter, VQTUnicodeString title);

    /// What the user has typed, or else the parameter's own text.
    VQTUnicodeString GetEditedText() const { return typed_ ? value_->GetText() : parameter_->Show(); }
    HRESULT ApplyValue();

private:
    VQTICkeParm_var parameter_;
    VQTDlgEditor* value_;
    bool typed_ = false;
};

VQT_HANDLE(VQTICkeParamFrame);

/// Every parameter answers it.
class VQTICkeParamFrame : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTICkeParamFrame);

    /// A new child of `parent` that edits the parameter under that title.
    virtual VQTCkeParamEditor* GetInPanelEditor(VQTDialog* parent, const VQTUnicodeString& title) = 0;
};
