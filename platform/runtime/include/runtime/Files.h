#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vqt {

/// What this program refuses of a file that the system would allow.
enum class FileRefusal {
    /// Its user may not write it, though the folder would let it be replaced.
    ReadOnly = 1,
    /// It cannot be held in memory.
    TooLarge,
};

std::error_code make_error_code(FileRefusal refusal);

/// Writes a file beside its target and renames it, so that a failure never damages an earlier file. Through a symbolic
/// link it writes the file that the link leads to, and the link stays. The file replaced keeps its mode, and its owner
/// and group as far as the process may set them; a new file has the usual mode under the umask. A file that its user
/// may not write is refused with `FileRefusal::ReadOnly`.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

/// The same, but the file written, new or replacing another, has the permission bits of `mode` as far as the umask lets
/// a new file have them, and no set-id or sticky bit. It has no other mode at any moment, so that a file made as
/// private as another is never open to more users than that one.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                                                  std::filesystem::perms mode);

/// The file that writing `path` would replace, by a path without links, `.` or `..`: the end of a chain of symbolic
/// links, even one that leads to nothing yet. The path itself, made absolute, where that cannot be told.
std::filesystem::path FileWrittenAt(const std::filesystem::path& path);

/// Whether two paths name the file that writing either would replace: they are the same path, or lead to one through
/// symbolic links. Two hard links are two files here, as writing one gives it a file of its own.
bool IsSameFile(const std::filesystem::path& one, const std::filesystem::path& other);

/// The contents of a regular file; on failure nothing, with the reason in `error`. A file larger than the memory, or
/// one for which no room can be had, is refused with `FileRefusal::TooLarge`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error);

} // namespace vqt

template <>
struct std::is_error_code_enum<vqt::FileRefusal> : std::true_type {};
