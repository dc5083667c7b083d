#include "frame/ParameterEditors.h"

#include "runtime/Dictionary.h"

namespace {

constexpr int kDecimals = 3;

class ParameterFrame final : public vqt::Implements<VQTICkeParamFrame> {
public:
    VQTCkeParamEditor* GetInPanelEditor(VQTDialog* parent, const VQTUnicodeString& title) override
    {
        return new VQTCkeParamEditor(parent, this, title);
    }
};

const vqt::ExtensionOf<ParameterFrame> kParameterFrame{vqt::kParameterType};

} // namespace

VQTCkeUnitFrame::VQTCkeUnitFrame(VQTDialog* parent, VQTString name, const VQTICkeMagnitude_var& magnitude)
    : VQTDlgEditor(parent, std::move(name), Real)
{
    if (magnitude == VQTParmDictionary::AngleType()) {
        SetControlUnitToCkeAngle(kDecimals);
    } else {
        SetControlUnitToCkeLength(kDecimals);
    }
    SetFloatValue(0.0);
}

VQTCkeParamEditor::VQTCkeParamEditor(VQTDialog* parent, VQTICkeParm_var parameter, VQTUnicodeString title)
    : VQTDlgFrame(parent, "ParameterEditor", NoBorder), parameter_(std::move(parameter)),
      value_(Add<VQTDlgEditor>("Value"))
{
    SetTitle(std::move(title));
    value_->SetText(parameter_->Show());
    On(value_, VQTDlgEditor::GetEditModifyNotification(), [this] { typed_ = true; });
}

HRESULT VQTCkeParamEditor::ApplyValue()
{
    const HRESULT result = std::exchange(typed_, false) ? parameter_->Valuate(value_->GetText()) : S_FALSE;
    value_->SetText(parameter_->Show());
    return result;
}
