/*
 * Provides the controls for editing properties: a check button that can gain a third state, an
 * editor for scales written as ratios, and combos that offer numbered icons. The scale editor
 * parses typed text to a single number and writes that number back as a ratio. The combos share
 * IndexCombo, which counts from 1 towards its users and from 0 towards the inner list.
 */
#include "drafting/PropertyControls.h"

#include <cmath>

using vqt::CheckState;

namespace {

constexpr int kThicknessCount = 63;
constexpr int kLineTypeCount = 63;
constexpr int kPointSymbolCount = 15;
constexpr int kScaleDecimals = 6;

std::optional<double> ParseScale(std::string_view text)
{
    // Without a separator the whole text is the numerator and the denominator is 1, so "2" gives
    // 2, "1:2" gives 0.5 and "3/4" gives 0.75.
    const std::size_t separator = text.find_first_of(":/");
    const auto numerator = vqt::ParseQuantity(text.substr(0, separator), vqt::ControlUnit::None);
    const auto denominator = separator == std::string_view::npos
                                 ? 1.0
                                 : vqt::ParseQuantity(text.substr(separator + 1), vqt::ControlUnit::None);
    // An empty optional compares as less than a number, so this one test turns away unreadable
    // terms as well as zero and negative ones.
    if (!(numerator > 0.0 && denominator > 0.0)) return std::nullopt;

    const double scale = *numerator / *denominator;
    // Two valid terms can still overflow to infinity or sink to zero or a subnormal number when
    // divided; such results are refused.
    return std::isnormal(scale) ? std::optional(scale) : std::nullopt;
}

} // namespace

void VQTDfuDlg3StateCheckButton::SetState(CheckState state, vqt::Notify notify)
{
    // Showing the mixed state once switches the third state on for later clicks, and setting
    // another state does not switch it off.
    if (state == CheckState::Mixed) threeStateMode_ = true;
    VQTDlgCheckButton::SetState(state, notify);
}

CheckState VQTDfuDlg3StateCheckButton::StateAfterClick() const
{
    if (threeStateMode_ && GetState() == CheckState::Unchecked) return CheckState::Mixed;
    return VQTDlgCheckButton::StateAfterClick();
}

VQTDfuDlgFractionalEditors::VQTDfuDlgFractionalEditors(VQTDialog* parent, VQTString name, VQTDlgStyle style)
    : VQTDlgControl(parent, std::move(name), style), value_(1.0)
{}

VQTUnicodeString VQTDfuDlgFractionalEditors::GetText() const
{
    if (!value_) return {};
    const auto format = [](double term) { return vqt::FormatQuantity(term, vqt::ControlUnit::None, kScaleDecimals); };
    // Scales below 1 are written as 1 to n: 0.5 as one to two, and 0.75 as one to 1.333333. The
    // text is rounded, but the stored value is not.
    return *value_ > 0.0 && *value_ < 1.0 ? "1:" + format(1.0 / *value_) : format(*value_) + ":1";
}

bool VQTDfuDlgFractionalEditors::Type(std::string_view text)
{
    const std::optional<double> scale = ParseScale(text);
    // Empty text is accepted and clears the value, while text that is no scale is refused and
    // leaves the old value in place.
    if (!TakesInput() || (!scale && !text.empty())) return false;
    value_ = scale;
    return true;
}

void VQTDfuFrameToolbox::SetLengthUnitToDlgControl(VQTDlgField& control, int decimals)
{
    control.SetControlUnitToCkeLength(decimals);
}

void VQTDfuFrameToolbox::SetAngleUnitToDlgControl(VQTDlgField& control, int decimals)
{
    control.SetControlUnitToCkeAngle(decimals);
}

vqt::IndexCombo::IndexCombo(VQTDialog* parent, VQTString name, std::string_view iconStem, int count)
    : VQTDlgFrame(parent, std::move(name), NoBorder),
      combo_(Add<VQTDlgCombo>("Combo", VQTDlgCombo::DropDown | VQTDlgCombo::WithIcons))
{
    for (int index = 1; index <= count; ++index) {
        // The icon name is the stem followed by the index, as in I_LineType3.
        combo_->AppendLine(std::to_string(index), VQTString(iconStem) + std::to_string(index));
    }
    // The frame passes the inner combo's notification on as its own, so users can listen to the
    // frame.
    On(combo_, GetComboSelectNotification(), [this] { Send(GetComboSelectNotification()); });
}

void vqt::IndexCombo::SetSelect(int index)
{
    if (index < 1 || !combo_->SetSelect(index - 1)) combo_->ClearSelect();
}

VQTComboWeight::VQTComboWeight(VQTDialog* parent, VQTString name)
    : IndexCombo(parent, std::move(name), "I_Thickness", kThicknessCount)
{}

VQTComboDashed::VQTComboDashed(VQTDialog* parent, VQTString name)
    : IndexCombo(parent, std::move(name), "I_LineType", kLineTypeCount)
{}

VQTComboSymbol::VQTComboSymbol(VQTDialog* parent, VQTString name)
    : IndexCombo(parent, std::move(name), "I_PointSymbol", kPointSymbolCount)
{}
