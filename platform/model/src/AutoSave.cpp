#include "model/AutoSave.h"

#include "DocumentFile.h"
#include "model/Session.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/SessionLocal.h"

#include <optional>
#include <sys/stat.h>

namespace {

struct AutoSaveState {
    std::optional<VQTOmbAutoSaveManager> manager;
    bool warmStart = false;
};

/// Whether an open document was read from, or saved to, the file.
bool IsOpen(const std::filesystem::path& file)
{
    return VQTSession::GetPtrSession()->FindDocumentWithFile(file) != nullptr;
}

/// A name in the folder that no file has yet, nor any open document, whose file may have gone meanwhile.
std::filesystem::path NewCopyFile(const VQTDocument& document, const std::filesystem::path& folder)
{
    // The identifier may have come from a file, so it is never taken for a path.
    const std::string stem =
        std::to_string(vqt::HashText(document.GetIdentifier() + '\n' + document.GetPath().string()));
    std::error_code ignored;
    for (int other = 0;; ++other) {
        const std::filesystem::path name =
            folder / ((other == 0 ? stem : stem + '-' + std::to_string(other)) + '.' + document.IsA());
        // A link there is somebody's too, and would lead the copy out of the folder.
        if (std::filesystem::exists(std::filesystem::symlink_status(name, ignored))) continue;
        if (std::filesystem::path file = vqt::FileWrittenAt(name); !IsOpen(file)) return file;
    }
}

/// What tells a file, and each change of it, from any other; nothing if there is none.
std::optional<std::array<std::int64_t, 3>> StampOf(const std::filesystem::path& file)
{
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0) return std::nullopt;
    constexpr std::int64_t kNanoseconds = 1'000'000'000;
    return std::array<std::int64_t, 3>{static_cast<std::int64_t>(status.st_dev),
                                       static_cast<std::int64_t>(status.st_ino),
                                       status.st_ctim.tv_sec * kNanoseconds + status.st_ctim.tv_nsec};
}

/// A copy is open to no one who may not read the document's own file. Its user keeps reading and writing it, to write
/// it again at the next commit and to restore it. Nothing for a document without a file.
std::optional<std::filesystem::perms> ModeOfCopy(const VQTDocument& document)
{
    using std::filesystem::perms;
    if (document.GetPath().empty()) return std::nullopt;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(document.GetPath(), error);
    if (error) return std::nullopt;
    return status.permissions() | perms::owner_read | perms::owner_write;
}

} // namespace

VQTOmbAutoSaveManager* VQTOmbAutoSaveManager::GetAutoSaveManager()
{
    auto& manager = vqt::SessionLocal<AutoSaveState>().manager;
    return manager ? &*manager : nullptr;
}

VQTOmbAutoSaveManager& VQTOmbAutoSaveManager::Start(std::filesystem::path folder)
{
    return vqt::SessionLocal<AutoSaveState>().manager.emplace(std::move(folder));
}

bool VQTOmbAutoSaveManager::VQTWarmStartIsRunning()
{
    return vqt::SessionLocal<AutoSaveState>().warmStart;
}

void VQTOmbAutoSaveManager::SetWarmStartRunning(bool running)
{
    vqt::SessionLocal<AutoSaveState>().warmStart = running;
}

void VQTOmbAutoSaveManager::CommitTransaction()
{
    ++commitCount_;
    for (const VQTDocument* document : VQTSession::GetPtrSession()->ListDocuments()) {
        if (!document->IsDirty()) continue;
        // The user may have opened a copy, or saved a document onto one, since it was written.
        auto copy = copies_.find(document);
        if (copy == copies_.end() || IsOpen(copy->second.file) || !IsAsWritten(copy->second))
            copy = copies_.insert_or_assign(document, Copy{NewCopyFile(*document, folder_)}).first;
        const std::string failure = WriteCopy(*document, copy->second.file);
        if (failure.empty()) {
            copy->second.written = StampOf(copy->second.file);
        } else {
            VQTSysLogError("Cannot auto-save " + document->DisplayName() + ": " + failure + '\n');
        }
    }
}

std::string VQTOmbAutoSaveManager::WriteCopy(const VQTDocument& document, const std::filesystem::path& file) const
{
    try {
        const std::string contents = vqt::WriteDocument(document, folder_);
        const std::optional<std::filesystem::perms> mode = ModeOfCopy(document);
        const std::error_code error =
            mode ? vqt::WriteFileAtomically(file, contents, *mode) : vqt::WriteFileAtomically(file, contents);
        return error ? error.message() : "";
    } catch (const vqt::DocumentFileError& refusal) {
        return refusal.what();
    }
}

void VQTOmbAutoSaveManager::DocumentSaved(const VQTDocument& document)
{
    RemoveCopyOf(document);
}

void VQTOmbAutoSaveManager::DocumentClosing(const VQTDocument& document)
{
    if (document.IsDirty()) {
        copies_.erase(&document);
    } else {
        RemoveCopyOf(document);
    }
}

bool VQTOmbAutoSaveManager::IsAsWritten(const Copy& copy)
{
    const std::optional<std::array<std::int64_t, 3>> now = StampOf(copy.file);
    return !now || now == copy.written;
}

void VQTOmbAutoSaveManager::RemoveCopyOf(const VQTDocument& document)
{
    const auto copy = copies_.extract(&document);
    if (!copy || !IsAsWritten(copy.mapped()) || IsOpen(copy.mapped().file)) return;
    std::error_code error;
    std::filesystem::remove(copy.mapped().file, error);
    if (error) {
        VQTSysLogError("Cannot remove the auto-saved copy of " + document.DisplayName() + ": " + error.message() +
                       '\n');
    }
}
