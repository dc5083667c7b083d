#pragma once

#include "runtime/Events.h"
#include "runtime/Text.h"

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <variant>

/// Tells which settings of a repository have changed.
class VQTSettingNotif final : public VQTNotification {
    VQT_DECLARE_CLASS(VQTSettingNotif);

    explicit VQTSettingNotif(VQTString changedNames) : changedNames_(std::move(changedNames)) {}

    /// The names, each followed by a TAB.
    const VQTString& GetChangedNames() const { return changedNames_; }

private:
    VQTString changedNames_;
};

/// A named set of settings, which lasts for the session.
class VQTSettingRepository : public VQTBaseUnknown {
public:
    using Value = std::variant<int, double, VQTUnicodeString>;

    /// Never null: a repository exists from the first request for it.
    static VQTSettingRepository* GetRepository(std::string_view name);

    /// The event, with a `VQTSettingNotif`, that follows every write which changed something.
    static constexpr std::string_view Repository_Modified() { return "Repository_Modified"; }

    /// The value, unless the key is absent or holds another type.
    template <class T>
    std::optional<T> ReadSetting(std::string_view key) const
    {
        const auto found = values_.find(key);
        const T* const value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    /// Fails, and changes nothing, if the key is locked.
    HRESULT WriteSetting(std::string_view key, Value value);
    /// Writes several settings with one notification. Fails, and changes nothing, if one of the keys is locked.
    HRESULT WriteSettings(const std::vector<std::pair<VQTString, Value>>& settings);

    /// What an administrator does to keep users from changing a setting.
    void Lock(std::string_view key) { locked_.emplace(key); }
    bool IsLocked(std::string_view key) const { return locked_.contains(key); }

    /// Makes the present values the ones that `Rollback` returns to.
    void Commit() { saved_ = values_; }
    /// Commits them, as the user's lasting choice.
    void SaveRepository();
    void Rollback();
    int GetSaveCount() const { return saveCount_; }

private:
    using Values = std::map<VQTString, Value, std::less<>>;

    Values values_;
    Values saved_;
    std::set<VQTString, std::less<>> locked_;
    int saveCount_ = 0;
};

/// What the user last chose in dialogs. Preferences are kept apart from the settings of the same name.
class VQTSysPreferenceRepository final : public VQTSettingRepository {
public:
    static VQTSysPreferenceRepository* GetPreferenceRepository(std::string_view name);
};

namespace vqt {

template <class T>
T ReadSetting(std::string_view repository, std::string_view key, T fallback)
{
    return VQTSettingRepository::GetRepository(repository)->ReadSetting<T>(key).value_or(fallback);
}

} // namespace vqt
