/*
 * Keeps the user's choice of first views in the settings, as the number of its enumerator.
 */
#include "ViewConfiguration.h"

#include "runtime/Settings.h"

namespace {

constexpr std::string_view kRepository = "DraftingSession";
constexpr std::string_view kKey = "DrawingConfiguration";

} // namespace

ViewConfiguration ReadViewConfiguration()
{
    const int stored = vqt::ReadSetting(kRepository, kKey, 0);
    // FactsOf indexes the table without a check, so a stored 4 or -1 must not get through and is
    // read as Empty.
    const bool known = stored >= 0 && stored < std::ssize(kViewConfigurations);
    return known ? static_cast<ViewConfiguration>(stored) : ViewConfiguration::Empty;
}

void StoreViewConfiguration(ViewConfiguration configuration)
{
    VQTSettingRepository* const repository = VQTSettingRepository::GetRepository(kRepository);
    repository->WriteSetting(kKey, static_cast<int>(configuration));
    repository->SaveRepository();
}
