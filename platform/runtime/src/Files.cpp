#include "runtime/Files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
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

class FileRefusalCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file refusal"; }

    std::string message(int refusal) const override
    {
        switch (static_cast<FileRefusal>(refusal)) {
        case FileRefusal::ReadOnly: return "it is read-only";
        case FileRefusal::TooLarge: return "it is larger than the memory";
        }
        return "it is refused";
    }
};

/// The mode of a new file, before the umask.
constexpr mode_t kUsualMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

/// A new file, to be written; none, with the reason in `errno`, if a file is there already or it cannot be made.
std::FILE* MakeFile(const std::filesystem::path& path, mode_t mode)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) return nullptr;
    std::FILE* const file = fdopen(descriptor, "wb");
    if (!file) {
        const int reason = errno;
        close(descriptor);
        unlink(path.c_str());
        errno = reason;
    }
    return file;
}

/// Only a file that exists and that the process may not write, by its effective user and groups.
bool IsReadOnly(const std::filesystem::path& file)
{
    return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

/// The new file takes the place of `replaced`, and so its mode and, as far as the process may give them, its owner and
/// group: a user may give only a group of its own. The owner goes first, as changing it clears the set-id bits.
std::error_code TakeOwnerAndModeOf(std::FILE* file, const struct stat& replaced)
{
    const int descriptor = fileno(file);
    if (fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0 && fchown(descriptor, -1, replaced.st_gid) != 0) {
        // The file stays the process's own, as any file that it makes.
    }
    return fchmod(descriptor, replaced.st_mode & 07777) == 0 ? std::error_code() : LastSystemError();
}

/// A document is read whole, and what it holds takes more room again.
bool IsLargerThanMemory(std::uintmax_t size)
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return false;
    return size / static_cast<std::uintmax_t>(pageSize) >= static_cast<std::uintmax_t>(pages);
}

/// Writes `contents` in the place of the file that `path` leads to. The file written has the mode given, under the
/// umask, or else that of the file it replaces.
std::error_code WriteReplacing(const std::filesystem::path& path, std::string_view contents, std::optional<mode_t> mode)
{
    // Renaming over a link would replace the link, not the file that it leads to.
    std::error_code error;
    const std::filesystem::path target = FileLedTo(path, error);
    if (error) return error;

    std::error_code ignored;
    // Renaming would put a plain file in the place of a device or a pipe.
    if (std::filesystem::is_other(target, ignored)) return std::make_error_code(std::errc::operation_not_permitted);
    // The folder alone decides whether a file may be renamed over, but not whether it may be written.
    struct stat replaced {};
    const bool replaces = stat(target.c_str(), &replaced) == 0;
    if (replaces && IsReadOnly(target)) return FileRefusal::ReadOnly;

    const std::filesystem::path temporary = target.parent_path() / (".writing-" + std::to_string(getpid()));
    std::filesystem::remove(temporary, ignored);
    // Others could open a file of the usual mode before it takes the mode of the one that it replaces, and read what
    // is written to it afterwards; so it is made with the mode asked for, or else private and opened up only as far as
    // the file replaced was.
    const bool takesReplacedMode = replaces && !mode;
    std::FILE* const file = MakeFile(temporary, mode ? *mode : takesReplacedMode ? S_IRUSR | S_IWUSR : kUsualMode);
    if (!file) return LastSystemError();

    if (takesReplacedMode) error = TakeOwnerAndModeOf(file, replaced);
    if (error) {
        std::fclose(file);
    } else {
        error = WriteAndClose(file, contents);
    }
    if (!error) std::filesystem::rename(temporary, target, error);
    if (error) std::filesystem::remove(temporary, ignored);
    return error;
}

} // namespace

std::error_code make_error_code(FileRefusal refusal)
{
    static const FileRefusalCategory category;
    return {static_cast<int>(refusal), category};
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view contents)
{
    return WriteReplacing(path, contents, std::nullopt);
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                                    std::filesystem::perms mode)
{
    return WriteReplacing(path, contents, static_cast<mode_t>(mode & std::filesystem::perms::all));
}

std::filesystem::path FileWrittenAt(const std::filesystem::path& path)
{
    if (path.empty()) return path;
    std::error_code error;
    // Not normalised by its spelling, as a `..` after a link to a folder leads from where the link leads.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return path;
    const std::filesystem::path target = FileLedTo(absolute, error);
    if (error) return absolute;
    // The end of the chain is no link, and the folders on the way to it may be.
    const std::filesystem::path file = std::filesystem::weakly_canonical(target, error);
    return error ? absolute : file;
}

bool IsSameFile(const std::filesystem::path& one, const std::filesystem::path& other)
{
    return one == other || FileWrittenAt(one) == FileWrittenAt(other);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error)
{
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    if (IsLargerThanMemory(size)) {
        error = FileRefusal::TooLarge;
        return std::nullopt;
    }

    std::string contents;
    try {
        contents.resize(size);
    } catch (const std::bad_alloc&) {
        error = FileRefusal::TooLarge;
    } catch (const std::length_error&) {
        error = FileRefusal::TooLarge;
    }
    if (error) return std::nullopt;
    std::FILE* const file = std::fopen(path.c_str(), "rb");
    if (!file || std::fread(contents.data(), 1, size, file) != size) error = LastSystemError();
    if (file) std::fclose(file);
    if (error) return std::nullopt;
    return contents;
}

} // namespace vqt
