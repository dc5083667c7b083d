#pragma once

#include "dialog/Editors.h"
#include "dialog/Lists.h"

/// The heading of a section of a property page.
class VQTDrwPropertiesTitle final : public VQTDlgLabel {
public:
    static constexpr VQTDlgStyle SpaceAbove = 0x1;

    using VQTDlgLabel::VQTDlgLabel;
};

/// A check button that can show that the edited objects differ. Once it has, the user's clicks lead through all
/// three states, so that each object can be left as it was.
class VQTDfuDlg3StateCheckButton final : public VQTDlgCheckButton {
public:
    using VQTDlgCheckButton::VQTDlgCheckButton;

    void SetState(vqt::CheckState state, vqt::Notify notify = vqt::Notify::No) override;
    bool IsMixed() const { return GetState() == vqt::CheckState::Mixed; }
    void LeaveThreeStateMode() { threeStateMode_ = false; }

private:
    vqt::CheckState StateAfterClick() const override;

    bool threeStateMode_ = false;
};

/// A scale, shown as a ratio, or nothing.
class VQTDfuDlgFractionalEditors final : public VQTDlgControl {
public:
    static constexpr VQTDlgStyle WithLabel = 0x2;

    VQTDfuDlgFractionalEditors(VQTDialog* parent, VQTString name, VQTDlgStyle style = 0);

    std::optional<double> GetCurrentValue() const { return value_; }
    void SetCurrentValue(double value) { value_ = value; }
    void Clear() { value_.reset(); }

    VQTUnicodeString GetText() const;
    /// The user enters a positive number, a ratio such as "1:2" or "1/2", or nothing.
    bool Type(std::string_view text);

private:
    std::optional<double> value_;
};

struct VQTDfuFrameToolbox {
    /// The control then shows the user's unit, and still holds metres or radians.
    static void SetLengthUnitToDlgControl(VQTDlgField& control, int decimals);
    static void SetAngleUnitToDlgControl(VQTDlgField& control, int decimals);
};

namespace vqt {

/// Offers the entries of a graphic table by their indexes, which start at 1.
class IndexCombo : public VQTDlgFrame {
public:
    /// Sent by this widget, not by its inner combo.
    static constexpr std::string_view GetComboSelectNotification() { return VQTDlgCombo::GetComboSelectNotification(); }

    VQTDlgCombo* GetCombo() const { return combo_; }

    /// 0 while nothing is selected.
    int GetSelect() const { return combo_->GetSelect() + 1; }
    /// An index outside the table selects nothing.
    void SetSelect(int index);
    bool Choose(int index) { return index >= 1 && combo_->Choose(index - 1); }

protected:
    IndexCombo(VQTDialog* parent, VQTString name, std::string_view iconStem, int count);

private:
    VQTDlgCombo* combo_;
};

} // namespace vqt

class VQTComboWeight final : public vqt::IndexCombo {
public:
    VQTComboWeight(VQTDialog* parent, VQTString name);
};

class VQTComboDashed final : public vqt::IndexCombo {
public:
    VQTComboDashed(VQTDialog* parent, VQTString name);
};

class VQTComboSymbol final : public vqt::IndexCombo {
public:
    VQTComboSymbol(VQTDialog* parent, VQTString name);
};
