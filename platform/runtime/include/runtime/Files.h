#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vqt {

/// Writes a file beside its target and renames it, so that a failure never damages an earlier file. Through a symbolic
/// link it writes the file that the link leads to, and the link stays.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

/// Whether two paths name the file that writing either would replace: they are the same path, or lead to one through
/// symbolic links. Two hard links are two files here, as writing one gives it a file of its own.
bool IsSameFile(const std::filesystem::path& one, const std::filesystem::path& other);

/// The contents of a regular file; on failure nothing, with the reason in `error`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error);

} // namespace vqt
