#include "model/AutoSave.h"

#include "DocumentFile.h"
#include "model/Session.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/SessionLocal.h"

namespace {

struct AutoSaveState {
    std::optional<VQTOmbAutoSaveManager> manager;
    bool warmStart = false;
};

/// The reason for a failure; empty on success.
std::string WriteCopy(const VQTDocument& document, const std::filesystem::path& folder)
{
    // The identifier may have come from a file, so it is never taken for a path. The copies of one file share it, and
    // each keeps a copy of its own by its own path.
    const std::string key = document.GetIdentifier() + '\n' + document.GetPath().string();
    const std::string name = std::to_string(vqt::HashText(key)) + '.' + document.IsA();
    try {
        const std::error_code error = vqt::WriteFileAtomically(folder / name, vqt::WriteDocument(document, folder));
        return error ? error.message() : "";
    } catch (const vqt::DocumentFileError& refusal) {
        return refusal.what();
    }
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
        const std::string failure = document->IsDirty() ? WriteCopy(*document, folder_) : "";
        if (!failure.empty()) VQTSysLogError("Cannot auto-save " + document->DisplayName() + ": " + failure + '\n');
    }
}
