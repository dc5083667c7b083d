/*
 * Gives section, detail and projection definitions one common access to their profile, and holds
 * helpers for a callout edition. CalloutDefinition::Of lets an object exist only if it has a
 * profile sketch, which is why the other methods use the sketch unchecked.
 */
#include "CalloutDefinition.h"

#include "frame/CommandHeader.h"
#include "sketcher/Sketch.h"

namespace {

constexpr int kVisibleTreeOffset = 100;
constexpr int kLowestPlainState = -80;

} // namespace

std::optional<CalloutDefinition> CalloutDefinition::Of(const IUnknown* feature)
{
    CalloutDefinition definition;
    if ((definition.section = feature)) {
        definition.any_ = definition.section.Get();
    } else if ((definition.detail = feature)) {
        definition.any_ = definition.detail.Get();
    } else if ((definition.projection = feature)) {
        definition.any_ = definition.projection.Get();
    }
    if (!definition.any_ || !definition->GetProfileSketch()) return std::nullopt;
    return definition;
}

VQTMathVector CalloutDefinition::GetDirection() const
{
    constexpr VQTMathVector kDefault{1, 0, 0};
    if (section) return section->GetDirection().value_or(kDefault);
    return projection ? projection->GetDirection().value_or(kDefault) : kDefault;
}

// Yields centre x, centre y and radius, but only if the profile is a single circle. The list
// counts from 1.
std::optional<VQTMathVector> CalloutDefinition::GetCircle() const
{
    const auto curves = any_->GetProfileSketch()->GetComponents<VQTI2DCurve>();
    const VQTI2DCircle_var circle = curves.Size() == 1 ? curves[1] : nullptr;
    if (!circle) return std::nullopt;
    const vqt::Arc2D arc = circle->GetCircle();
    return VQTMathVector{arc.centre.x, arc.centre.y, arc.radius};
}

int CalloutDefinition::UpdateProfile() const
{
    const VQTISketch_var profile = any_->GetProfileSketch();
    if (const VQTISpecObject_var feature = profile) feature->Update();
    return profile->GetModificationCount();
}

// Every caller shares this one snapshot, created at the first call.
ProfileSnapshot& SnapshotAtStart()
{
    static ProfileSnapshot snapshot;
    return snapshot;
}

// Packs type code and tree visibility into one number that is never positive: code 3 gives -3, or
// -103 with the tree visible. Decode turns -103 back into 3 and true. Codes must not exceed 80, or
// Decode takes them for a visible tree. The lower limit keeps the negation in Decode from
// overflowing.
int CalloutState::Encode() const
{
    const long encoded = -std::abs(long{typeCode}) - (treeWasVisible ? kVisibleTreeOffset : 0);
    return static_cast<int>(std::max<long>(encoded, -std::numeric_limits<int>::max()));
}

CalloutState CalloutState::Decode(int encoded)
{
    if (encoded < kLowestPlainState) return {-(encoded + kVisibleTreeOffset), true};
    return {-encoded, false};
}

void RaiseDraftingError(const VQTString& catalogue, const VQTString& name, VQTDrwError::Behaviour behaviour)
{
    VQTDrwError(catalogue + "." + name, catalogue, behaviour).Throw();
}

void SetHeaderAvailable(std::string_view id, bool available)
{
    VQTCommandHeader* const header = VQTCommandHeader::GetHeaderFromList(id);
    if (header) available ? header->BecomeAvailable() : header->BecomeUnavailable();
}

void SetSavingAvailable(bool available)
{
    for (const char* const id : {"FileSave", "FileSaveAs", "FileSaveAll", "FileSaveAllAs"}) {
        SetHeaderAvailable(id, available);
    }
}
