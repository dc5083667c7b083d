/*
 * Finds or creates named repositories held for the session, and changes their settings in batches.
 * Writing and rolling back both collect the names whose values differ, each followed by a tab, and
 * hand them to one function that raises a single event. The values change before the event, so its
 * receivers read the new state.
 */
#include "runtime/Settings.h"

#include "runtime/SessionLocal.h"

VQT_DEFINE_PLATFORM_CLASS(VQTSettingNotif, VQTNotification);

namespace {

template <class Repository>
Repository* RepositoryNamed(std::string_view name)
{
    struct Repositories : std::map<VQTString, vqt::Ref<Repository>, std::less<>> {};
    auto& repositories = vqt::SessionLocal<Repositories>();
    const auto found = repositories.find(name);
    return found != repositories.end() ? found->second : repositories[VQTString(name)] = vqt::Make<Repository>();
}

void AnnounceChanges(const VQTSettingRepository* repository, VQTString changedNames)
{
    if (changedNames.empty()) return;
    VQTSettingNotif notification(std::move(changedNames));
    vqt::RaiseEvent(repository, VQTSettingRepository::Repository_Modified(), &notification);
}

} // namespace

VQTSettingRepository* VQTSettingRepository::GetRepository(std::string_view name)
{
    return RepositoryNamed<VQTSettingRepository>(name);
}

VQTSysPreferenceRepository* VQTSysPreferenceRepository::GetPreferenceRepository(std::string_view name)
{
    return RepositoryNamed<VQTSysPreferenceRepository>(name);
}

HRESULT VQTSettingRepository::WriteSetting(std::string_view key, Value value)
{
    return WriteSettings({{VQTString(key), std::move(value)}});
}

HRESULT VQTSettingRepository::WriteSettings(const std::vector<std::pair<VQTString, Value>>& settings)
{
    // Checked for the whole batch before anything is written, so one locked name leaves every
    // value as it was.
    if (std::ranges::any_of(settings, [this](const auto& setting) { return IsLocked(setting.first); })) return E_FAIL;

    VQTString changedNames;
    for (const auto& [key, value] : settings) {
        const auto [entry, isNew] = values_.try_emplace(key, value);
        // Over a stored A=1, writing A=1 and B=2 reports only B; a new key counts whatever its
        // value.
        if (isNew || std::exchange(entry->second, value) != value) changedNames += key + '\t';
    }
    AnnounceChanges(this, std::move(changedNames));
    return S_OK;
}

void VQTSettingRepository::SaveRepository()
{
    Commit();
    ++saveCount_;
}

void VQTSettingRepository::Rollback()
{
    VQTString changedNames;
    // The values are already restored when the loop starts; it walks the old ones. With A=1 saved,
    // A=2 and B=3 report both names.
    for (const auto& [key, value] : std::exchange(values_, saved_)) {
        const auto saved = saved_.find(key);
        if (saved == saved_.end() || saved->second != value) changedNames += key + '\t';
    }
    AnnounceChanges(this, std::move(changedNames));
}
