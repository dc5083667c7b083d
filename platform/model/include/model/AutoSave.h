#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

class VQTDocument;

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
    /// A copy that cannot be written is reported to the system log. A copy takes a name that no file has, and keeps it
    /// while no open document has that file and nothing else was put there: what else is in the folder is the user's,
    /// or another run's work that may yet be taken up.
    void CommitTransaction();
    int GetCommitCount() const { return commitCount_; }

    /// The document's work is in its user's file: its copy goes.
    void DocumentSaved(const VQTDocument& document);
    /// A document closed unchanged takes its copy along; one closed with its changes unsaved leaves it, to be taken up
    /// again.
    void DocumentClosing(const VQTDocument& document);

private:
    /// The file that holds a document's copy, and what that file was when the copy was last written to it. A file put
    /// there since, or changed since, is somebody else's.
    struct Copy {
        std::filesystem::path file;
        /// The file's device, its number there and the time of its last change; nothing while none was written.
        std::optional<std::array<std::int64_t, 3>> written;
    };

    std::string WriteCopy(const VQTDocument& document, const std::filesystem::path& file) const;
    void RemoveCopyOf(const VQTDocument& document);
    /// Whether a copy's file is as it was left: none, or the one that was written, unchanged.
    static bool IsAsWritten(const Copy& copy);

    std::filesystem::path folder_;
    int commitCount_ = 0;
    /// The file in the folder that holds each document's copy, by the path that it has without links.
    std::map<const VQTDocument*, Copy> copies_;
};
