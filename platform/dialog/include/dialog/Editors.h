#pragma once

#include "dialog/Controls.h"

#include <limits>

namespace vqt {

/// What a numeric control holds. Values are in metres and radians; the user reads millimetres and degrees.
enum class ControlUnit { None, Length, Angle };

inline constexpr double kMillimetresPerMetre = 1000.0;

/// A value as the user reads it, with its unit's symbol and at most `decimals` decimals: "12.5mm", "45deg".
VQTUnicodeString FormatQuantity(double value, ControlUnit unit, int decimals);

/// The way back. The symbol may be left out; anything else but a finite number gives nothing.
std::optional<double> ParseQuantity(std::string_view text, ControlUnit unit);

} // namespace vqt

/// What editors and spinners share.
class VQTDlgField : public VQTDlgControl {
    VQT_DECLARE_CLASS(VQTDlgField);

    static constexpr VQTDlgStyle Real = 0x20000; ///< Holds a real number.

    using VQTDlgControl::VQTDlgControl;

    void SetControlUnitToCkeLength(int decimals) { SetUnit(vqt::ControlUnit::Length, decimals); }
    void SetControlUnitToCkeAngle(int decimals) { SetUnit(vqt::ControlUnit::Angle, decimals); }
    vqt::ControlUnit GetUnit() const { return unit_; }

protected:
    VQTUnicodeString Format(double value) const { return vqt::FormatQuantity(value, unit_, decimals_); }

private:
    void SetUnit(vqt::ControlUnit unit, int decimals);

    vqt::ControlUnit unit_ = vqt::ControlUnit::None;
    int decimals_ = 6;
};

/// Holds a text or, with the style `Real`, a number or nothing.
class VQTDlgEditor : public VQTDlgField {
    VQT_DECLARE_CLASS(VQTDlgEditor);

    static constexpr VQTDlgStyle Multiline = 0x80000;
    static constexpr VQTDlgStyle WordWrap = 0x100000;
    static constexpr VQTDlgStyle ReadOnly = 0x4000000;

    using VQTDlgField::VQTDlgField;

    static constexpr std::string_view GetEditModifyNotification() { return "VQTDlgEditModifyNotification"; }

    VQTUnicodeString GetText() const { return number_ ? Format(*number_) : text_; }
    void SetText(VQTUnicodeString text, vqt::Notify notify = vqt::Notify::No);
    void Clear() { SetText({}); }
    bool IsEmpty() const { return !number_ && text_.empty(); }

    /// The number as it was set, not as it is shown; 0 when there is none.
    double GetFloatValue() const { return number_.value_or(0.0); }
    void SetFloatValue(double value, vqt::Notify notify = vqt::Notify::No);

    /// The user replaces the contents. A `Real` editor takes only a number, in the unit that it shows, or nothing.
    bool Type(const VQTUnicodeString& text);

    void SetVisibleTextHeight(int lines) { textHeight_ = lines; }
    int GetVisibleTextHeight() const { return textHeight_; }

private:
    VQTUnicodeString text_;
    std::optional<double> number_;
    int textHeight_ = 1;
};

/// Holds a number. The range binds the user, not the program.
class VQTDlgSpinner : public VQTDlgField {
    VQT_DECLARE_CLASS(VQTDlgSpinner);

    static constexpr VQTDlgStyle Entry = 0x40000; ///< The user may type, not only step.

    struct Range {
        double minimum = std::numeric_limits<double>::lowest();
        double maximum = std::numeric_limits<double>::max();
        double step = 1.0;
    };

    /// Like the C format "%<width>.<decimals>f".
    struct FixedFormat {
        int width;
        int decimals;
    };

    using VQTDlgField::VQTDlgField;

    static constexpr std::string_view GetSpinnerModifyNotification() { return "VQTDlgSpinnerModifyNotification"; }

    void SetMinMaxStep(double minimum, double maximum, double step) { range_ = {minimum, maximum, step}; }
    const Range& GetRange() const { return range_; }

    double GetValue() const { return value_; }
    void SetValue(double value, vqt::Notify notify = vqt::Notify::No);

    /// Without a format the value is shown with its unit and no trailing zeros.
    void SetFormat(FixedFormat format) { format_ = format; }
    VQTUnicodeString GetText() const;

    /// The user enters a value, given here in metres or radians.
    bool Enter(double value);
    /// The user clicks an arrow; a negative count steps down.
    bool Step(int count) { return Enter(value_ + count * range_.step); }

private:
    Range range_;
    double value_ = 0.0;
    std::optional<FixedFormat> format_;
};
