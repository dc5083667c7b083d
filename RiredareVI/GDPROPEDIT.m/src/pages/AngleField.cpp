#include "AngleField.h"

#include "math/Geometry2D.h"

namespace {

constexpr double kSameAngleTolerance = 1e-6;
/// A larger value is taken for 0.
constexpr double kLargestValue = 360.0;

double WithinOneTurn(double angle)
{
    constexpr double kTurn = 2 * VQTPI;
    return std::abs(angle) > kTurn ? std::fmod(angle, kTurn) : angle;
}

} // namespace

AngleField::AngleField(VQTDialog& parent, const vqt::GridCell& cell, VQTString name)
    : control_(parent.AddAt<VQTCkeUnitFrame>(cell, std::move(name), VQTParmDictionary::AngleType()))
{
    control_->SetVisibleTextWidth(5);
    control_->On(control_, VQTDlgEditor::GetEditModifyNotification(), [this] { edited_ = true; });
}

std::optional<double> AngleField::GetAngleValue() const
{
    if (control_->IsEmpty()) return std::nullopt;
    const double value = control_->GetFloatValue();
    return std::abs(value) > kLargestValue ? 0.0 : value;
}

void AngleField::Clear()
{
    control_->Clear();
    loaded_ = false;
}

void AngleField::Load(double angle)
{
    // Views a whole turn apart differ, so the views' own angles are compared, and the lowest of them is shown
    // whatever the order in which they come.
    if (!std::exchange(loaded_, true)) {
        lowest_ = highest_ = angle;
    } else {
        lowest_ = std::min(lowest_, angle);
        highest_ = std::max(highest_, angle);
    }
    if (highest_ - lowest_ > kSameAngleTolerance) {
        control_->Clear();
    } else {
        control_->SetFloatValue(WithinOneTurn(lowest_));
    }
}

void AngleField::Record()
{
    recorded_ = GetAngleValue();
    edited_ = false;
}
