#include "sketcher/SketcherSettings.h"

#include "runtime/SessionLocal.h"
#include "runtime/Settings.h"

VQT_DEFINE_PLATFORM_CLASS(DYSCommandHeader, VQTCommandHeader);

namespace {

struct Installed {
    vqt::Weak<VQTSketcherSettings> settings;
};

} // namespace

VQTSketcherSettings* VQTSketcherSettings::GetSketcherSettings()
{
    return vqt::SessionLocal<Installed>().settings.Get();
}

void VQTSketcherSettings::SetSketcherSettings(VQTSketcherSettings* settings)
{
    vqt::SessionLocal<Installed>().settings = settings;
}

void VQTSketcherSettings::SetGridDisplay(bool on)
{
    Repository().WriteSetting(keys_.gridDisplay, int{on});
}

void VQTSketcherSettings::SetGridSnap(bool on)
{
    Repository().WriteSetting(keys_.gridSnap, int{on});
}

void VQTSketcherSettings::SetConstraintCreation(bool on)
{
    Repository().WriteSetting(keys_.constraintCreation, int{on});
}

void VQTSketcherSettings::Save()
{
    Repository().SaveRepository();
}

std::optional<vqt::Rgb> VQTSketcherSettings::GetFixedColour() const
{
    const std::optional<int> packed = Repository().ReadSetting<int>(keys_.fixedColour);
    if (!packed) return std::nullopt;
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(*packed >> shift); };
    return vqt::Rgb{channel(16), channel(8), channel(0)};
}

VQTSettingRepository& VQTSketcherSettings::Repository() const
{
    return *VQTSettingRepository::GetRepository(keys_.repository);
}

VQTString DYSCommandHeader::GetResourceFile(int level) const
{
    return level <= 0 ? ClassName() : VQTCommandHeader::GetResourceFile(level - 1);
}
