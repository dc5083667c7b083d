#pragma once

#include "model/Document.h"
#include "runtime/Error.h"

#include <map>
#include <optional>

VQT_HANDLE(VQTISaveLoadError);

/// Something that went wrong while a document was saved or opened.
class VQTSaveLoadError : public VQTError {
    VQT_DECLARE_CLASS(VQTSaveLoadError);

    VQTSaveLoadError(int code, VQTString key, VQTString catalog) : VQTError(std::move(key), std::move(catalog), code) {}
};

/// The session's list of save and load errors, which the host reports.
class VQTISaveLoadError : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTISaveLoadError);

    virtual void AddError(VQTSaveLoadError error) = 0;
    virtual std::vector<VQTSaveLoadError> TakeErrors() = 0;
};

/// Holds the documents that are open. A failure to open or save one leaves its reason in the save/load error list.
class VQTSession final : public vqt::Implements<VQTISaveLoadError> {
    VQT_DECLARE_CLASS(VQTSession);

    /// Raised, with the document as sender, just before it is closed.
    static constexpr std::string_view DocumentRemovalEvent() { return "DocumentRemoval"; }

    static VQTSession* GetPtrSession();

    const vqt::List<VQTDocument_var>& ListDocuments() const { return documents_; }
    VQTDocument* FindDocument(std::string_view identifier) const;

    /// A new document, initialised through its `VQTInit`; empty if `type` is no type of document.
    VQTDocument_var New(std::string_view type, VQTUnicodeString name);
    /// Reads and initialises a document. S_FALSE when the file is open already.
    HRESULT Open(const std::filesystem::path& path, VQTDocument_var& document);
    HRESULT SaveAs(VQTDocument& document, const std::filesystem::path& path);
    /// Why nothing may be written to `file`: an open document has it, by this path or another that leads to it. Only
    /// `saved`, a document that is being saved, may write its own file. Nothing if the file may be written.
    std::optional<std::string> RefusalToWrite(const std::filesystem::path& file,
                                              const VQTDocument* saved = nullptr) const;
    /// The open document other than `other` that was read from, or saved to, the file that `path` leads to.
    VQTDocument* FindDocumentWithFile(const std::filesystem::path& path, const VQTDocument* other = nullptr) const;
    /// Closes a document. Fails for one that is not in the session.
    HRESULT Remove(VQTDocument& document);

    void AddError(VQTSaveLoadError error) override { errors_.push_back(std::move(error)); }
    std::vector<VQTSaveLoadError> TakeErrors() override { return std::exchange(errors_, {}); }

    /// Whether a 2D layout of a kind that is no longer supported has been met in this session.
    bool HasMetOldLayout() const { return metOldLayout_; }
    void NoteOldLayout() { metOldLayout_ = true; }

    void CloseSession();

private:
    friend class VQTDocument;

    using Files = std::multimap<std::filesystem::path, VQTDocument*>;

    HRESULT Report(const VQTString& key, const std::filesystem::path& path, const std::string& reason);
    HRESULT InitialiseOpened(VQTDocument& document);
    /// The document's file from now on, which is all that changes it.
    void GiveFile(VQTDocument& document, const std::filesystem::path& file);
    void ForgetFileOf(const VQTDocument& document);

    vqt::List<VQTDocument_var> documents_;
    /// The open documents that have a file, by the path without links that it had when it was read or saved, so that
    /// finding the document of a file costs no more with more documents open.
    Files byFile_;
    std::map<const VQTDocument*, Files::iterator> fileOf_;
    std::vector<VQTSaveLoadError> errors_;
    bool metOldLayout_ = false;
};
