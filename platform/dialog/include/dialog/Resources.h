#pragma once

#include "runtime/Text.h"

#include <optional>
#include <string_view>

namespace vqt {

/// A dialog or a command whose texts come from message catalogues: its own class's first, then those of its bases.
class ResourceOwner {
public:
    /// The catalogue of the class that is `level` steps up the chain; empty beyond its end. See `VQT_RESOURCE_FILE`.
    virtual VQTString GetResourceFilename(int level) const;

    /// The text of `key` in the first catalogue of the chain that has one.
    std::optional<VQTUnicodeString> FindResourceValue(std::string_view key) const;
    /// The same, with the fallback of `VQTMsgCatalog::BuildMessage`.
    VQTUnicodeString GetResourceValueFromKey(std::string_view key, std::string_view defaultText = {}) const;

protected:
    ~ResourceOwner() = default;
};

} // namespace vqt

/// Puts a catalogue in front of those of `Base`, in a class that is a `vqt::ResourceOwner`.
#define VQT_RESOURCE_FILE(fileName, Base)                                                                              \
public:                                                                                                                \
    VQTString GetResourceFilename(int level) const override                                                            \
    {                                                                                                                  \
        return level <= 0 ? VQTString(fileName) : Base::GetResourceFilename(level - 1);                                \
    }                                                                                                                  \
    static_assert(true)
