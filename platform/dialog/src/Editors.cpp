#include "dialog/Editors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

VQT_DEFINE_PLATFORM_CLASS(VQTDlgField, VQTDlgControl);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgEditor, VQTDlgField);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgSpinner, VQTDlgField);

using vqt::ControlUnit;
using vqt::Notify;

namespace {

struct DisplayUnit {
    std::string_view symbol;
    double perStoredUnit;
};

DisplayUnit DisplayUnitOf(ControlUnit unit)
{
    switch (unit) {
    case ControlUnit::Length: return {"mm", vqt::kMillimetresPerMetre};
    case ControlUnit::Angle: return {"deg", 180.0 / std::numbers::pi};
    case ControlUnit::None: break;
    }
    return {"", 1.0};
}

std::string FixedText(double value, int decimals)
{
    using Limits = std::numeric_limits<double>;
    std::array<char, Limits::max_exponent10 + Limits::max_digits10 + 4> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                       std::clamp(decimals, 0, Limits::max_digits10));
    return {buffer.data(), written.ptr};
}

} // namespace

VQTUnicodeString vqt::FormatQuantity(double value, ControlUnit unit, int decimals)
{
    const DisplayUnit display = DisplayUnitOf(unit);
    std::string text = FixedText(value * display.perStoredUnit, decimals);
    if (text.find('.') != std::string::npos) text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text.append(display.symbol);
}

std::optional<double> vqt::ParseQuantity(std::string_view text, ControlUnit unit)
{
    const DisplayUnit display = DisplayUnitOf(unit);
    text = Trim(text);
    if (text.ends_with(display.symbol)) text = Trim(text.substr(0, text.size() - display.symbol.size()));

    double shown = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(shown)) return std::nullopt;
    return shown / display.perStoredUnit;
}

void VQTDlgField::SetUnit(ControlUnit unit, int decimals)
{
    unit_ = unit;
    decimals_ = decimals;
}

void VQTDlgEditor::SetText(VQTUnicodeString text, Notify notify)
{
    number_.reset();
    text_ = std::move(text);
    Send(GetEditModifyNotification(), notify);
}

void VQTDlgEditor::SetFloatValue(double value, Notify notify)
{
    number_ = value;
    Send(GetEditModifyNotification(), notify);
}

bool VQTDlgEditor::Type(const VQTUnicodeString& text)
{
    if (!TakesInput() || (GetStyle() & ReadOnly)) return false;
    if (!(GetStyle() & Real) || text.empty()) {
        SetText(text, Notify::Yes);
        return true;
    }
    const std::optional<double> number = vqt::ParseQuantity(text, GetUnit());
    if (number) SetFloatValue(*number, Notify::Yes);
    return number.has_value();
}

void VQTDlgSpinner::SetValue(double value, Notify notify)
{
    value_ = value;
    Send(GetSpinnerModifyNotification(), notify);
}

VQTUnicodeString VQTDlgSpinner::GetText() const
{
    if (!format_) return Format(value_);
    const std::string text = FixedText(value_, format_->decimals);
    return std::string(std::max(format_->width - static_cast<int>(text.size()), 0), ' ') + text;
}

bool VQTDlgSpinner::Enter(double value)
{
    if (!TakesInput() || std::isnan(value)) return false;
    SetValue(std::max(range_.minimum, std::min(value, range_.maximum)), Notify::Yes);
    return true;
}
