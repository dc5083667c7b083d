#pragma once

#include "runtime/Text.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

/// The texts of `resources/messages/<catalogue>.txt`: lines of the form `key = text`, in which `\n` is a line break
/// and `/p1`, `/p2`... stand for the parameters.
class VQTMsgCatalog {
public:
    /// The text of a key. Without one the default text stands in; if that is empty too, the key does, and the gap is
    /// written to the system log.
    static VQTUnicodeString BuildMessage(std::string_view catalog, std::string_view key,
                                         const std::vector<VQTUnicodeString>& parameters = {},
                                         std::string_view defaultText = {});

    /// The text of a key that need not have one.
    static std::optional<VQTUnicodeString> FindMessage(std::string_view catalog, std::string_view key);
};

/// Like a message catalogue, for what is not translated, such as icon names: `resources/icons/<catalogue>.txt`.
class VQTRscCatalog {
public:
    static VQTString BuildResource(std::string_view catalog, std::string_view key, std::string_view defaultValue = {});
};

namespace vqt {

/// The folder `resources` of the installation.
const std::filesystem::path& ResourceDirectory();

} // namespace vqt
