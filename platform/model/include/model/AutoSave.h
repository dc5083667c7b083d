#pragma once

#include <filesystem>

/// Keeps a copy of every changed document in a folder, from which the work can be taken up again after a crash.
class VQTOmbAutoSaveManager {
public:
    /// Null until `Start` has been called.
    static VQTOmbAutoSaveManager* GetAutoSaveManager();
    static VQTOmbAutoSaveManager& Start(std::filesystem::path folder);

    static bool VQTAutoSaveAndWarmStartSetting() { return GetAutoSaveManager() != nullptr; }

    /// Whether documents are being rebuilt after a crash. The host says when that begins and ends.
    static bool VQTWarmStartIsRunning();
    static void SetWarmStartRunning(bool running);

    explicit VQTOmbAutoSaveManager(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Marks the end of a piece of work: each changed document is copied to a file of its own in the folder.
    /// A copy that cannot be written is reported to the system log.
    void CommitTransaction();
    int GetCommitCount() const { return commitCount_; }

private:
    std::filesystem::path folder_;
    int commitCount_ = 0;
};
