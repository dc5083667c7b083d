#include "runtime/Files.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace vqt {
namespace {

/// As many links as the system itself follows before it gives up.
constexpr int kMostLinks = 40;

std::error_code LastSystemError()
{
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

std::error_code WriteAndClose(std::FILE* file, std::string_view contents)
{
    std::error_code error;
    if (!contents.empty() && std::fwrite(contents.data(), contents.size(), 1, file) != 1) error = LastSystemError();
    if (std::fclose(file) != 0 && !error) error = LastSystemError();
    return error;
}

/// The file that a chain of symbolic links leads to, which need not exist; the path itself when it is no link.
std::filesystem::path FileLedTo(std::filesystem::path path, std::error_code& error)
{
    std::error_code ignored;
    for (int links = 0; std::filesystem::is_symlink(std::filesystem::symlink_status(path, ignored)); ++links) {
        if (links == kMostLinks) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return {};
        }
        const std::filesystem::path leadsTo = std::filesystem::read_symlink(path, error);
        if (error) return {};
        path = path.parent_path() / leadsTo;
    }
    return path;
}

} // namespace

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view contents)
{
    // Renaming over a link would replace the link, not the file that it leads to.
    std::error_code error;
    const std::filesystem::path target = FileLedTo(path, error);
    if (error) return error;

    std::error_code ignored;
    // Renaming would put a plain file in the place of a device or a pipe.
    if (std::filesystem::is_other(target, ignored)) return std::make_error_code(std::errc::operation_not_permitted);

    const std::filesystem::path temporary = target.parent_path() / (".writing-" + std::to_string(getpid()));
    std::filesystem::remove(temporary, ignored);
    std::FILE* const file = std::fopen(temporary.c_str(), "wbx");
    if (!file) return LastSystemError();

    error = WriteAndClose(file, contents);
    if (!error) std::filesystem::rename(temporary, target, error);
    if (error) std::filesystem::remove(temporary, ignored);
    return error;
}

bool IsSameFile(const std::filesystem::path& one, const std::filesystem::path& other)
{
    if (one == other) return true;
    std::error_code error;
    const std::filesystem::path first = std::filesystem::weakly_canonical(one, error);
    if (error) return false;
    const std::filesystem::path second = std::filesystem::weakly_canonical(other, error);
    return !error && first == second;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error)
{
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string contents(size, '\0');
    std::FILE* const file = std::fopen(path.c_str(), "rb");
    if (!file || std::fread(contents.data(), 1, size, file) != size) error = LastSystemError();
    if (file) std::fclose(file);
    if (error) return std::nullopt;
    return contents;
}

} // namespace vqt
