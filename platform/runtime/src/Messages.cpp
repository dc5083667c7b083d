/*
 * Looks up messages and resource values in catalogues, text files with a key and a value on each
 * line. LookUp reads a catalogue when it is first asked for and keeps it, so later changes to the
 * file go unnoticed. BuildMessage falls back to the default text, and then to the key with an
 * entry in the log; BuildResource falls back to its default without one.
 */
#include "runtime/Messages.h"

#include "Installation.h"
#include "runtime/Log.h"

#include <fstream>
#include <map>

namespace {

using Catalog = std::map<std::string, std::string, std::less<>>;

std::string Unescape(std::string_view escaped)
{
    std::string text(escaped);
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, 1, '\n');
    return text;
}

Catalog ReadCatalog(const std::filesystem::path& path)
{
    Catalog catalog;
    std::ifstream file(path);
    for (std::string text; std::getline(file, text);) {
        const std::string_view line = text;
        // The first equals sign separates, so a value may hold more of them: "Rule=a=b" gives
        // "a=b" for "Rule".
        const std::size_t separator = line.find('=');
        if (line.starts_with('#') || separator == std::string_view::npos) continue;
        // The first of several equal keys stays. Trimming comes before unescaping, so an escaped
        // line break at the end of a value is kept.
        catalog.emplace(vqt::Trim(line.substr(0, separator)), Unescape(vqt::Trim(line.substr(separator + 1))));
    }
    return catalog;
}

std::optional<std::string> LookUp(std::string_view folder, std::string_view catalogName, std::string_view key)
{
    // Catalogue names can come from a document, and must not lead out of the folder.
    if (catalogName.find('/') != std::string_view::npos) return std::nullopt;

    static std::map<std::string, Catalog> catalogs;
    const auto [entry, isNew] =
        catalogs.try_emplace(std::string(folder).append("/").append(catalogName).append(".txt"));
    // A file that cannot be read leaves an empty catalogue, which is kept like any other.
    if (isNew) entry->second = ReadCatalog(vqt::ResourceDirectory() / entry->first);
    const auto found = entry->second.find(key);
    return found == entry->second.end() ? std::nullopt : std::optional(found->second);
}

std::string Substitute(std::string_view pattern, const std::vector<VQTUnicodeString>& parameters)
{
    std::string text;
    while (!pattern.empty()) {
        const bool isPlaceholder = pattern.size() > 2 && pattern.starts_with("/p");
        // "/p1" stands for the first parameter, at index 0. For "/p0" the subtraction gives -1,
        // which wraps to a huge index, so it is copied as plain text, as is a placeholder without
        // a parameter.
        const std::size_t index = isPlaceholder ? static_cast<std::size_t>(pattern[2] - '1') : parameters.size();
        if (index < parameters.size()) {
            // Goes straight to the result, so a "/p1" within a parameter is not replaced in turn.
            text += parameters[index];
            pattern.remove_prefix(3);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

} // namespace

std::optional<VQTUnicodeString> VQTMsgCatalog::FindMessage(std::string_view catalog, std::string_view key)
{
    return LookUp("messages", catalog, key);
}

VQTUnicodeString VQTMsgCatalog::BuildMessage(std::string_view catalog, std::string_view key,
                                             const std::vector<VQTUnicodeString>& parameters,
                                             std::string_view defaultText)
{
    if (const auto text = FindMessage(catalog, key)) return Substitute(*text, parameters);
    if (!defaultText.empty()) return Substitute(defaultText, parameters);
    VQTSysLogError(std::string("The catalogue ").append(catalog).append(" has no text for ").append(key));
    return VQTUnicodeString(key);
}

VQTString VQTRscCatalog::BuildResource(std::string_view catalog, std::string_view key, std::string_view defaultValue)
{
    return LookUp("icons", catalog, key).value_or(VQTString(defaultValue));
}

const std::filesystem::path& vqt::ResourceDirectory()
{
    // Beside the library's folder, not in it: a library in "/opt/lib" has its resources in
    // "/opt/resources".
    static const std::filesystem::path directory = LibraryDirectory().parent_path() / "resources";
    return directory;
}
