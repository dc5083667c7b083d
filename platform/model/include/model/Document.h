#pragma once

#include "model/SpecObject.h"
#include "runtime/Dictionary.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

VQT_HANDLE(VQTDocument);
VQT_HANDLE(VQTIDocEvents);

namespace vqt {
class Container;
class Feature;
class UndoLog;

/// One structural change of one feature, as the document's structure version counts it.
struct StructureChange {
    Weak<Feature> feature;
    /// The attribute whose links or children changed, or that an undo or a redo set back; none where the feature was
    /// placed, moved to another father or removed.
    std::optional<AttributeKey> key;
    /// The structure version that the change moved the document on to.
    std::uint64_t version = 0;
};
} // namespace vqt

/// The events of a document, which it publishes itself.
class VQTIDocEvents : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDocEvents);

    /// The document's links to others have been changed.
    static constexpr std::string_view EditLinksEvent() { return "EditLinks"; }
    /// The document has been saved or loaded.
    static constexpr std::string_view SaveLoadEvent() { return "SaveLoad"; }
    /// A new container, which is the sender, is ready for use.
    static constexpr std::string_view NewContainerEvent() { return "NewContainer"; }
};

/// A document. Its late type, a kind of "VQTDocument", is also the extension of its files.
class VQTDocument final : public vqt::Implements<VQTIDocEvents> {
public:
    /// A new document in the session, not yet initialised; empty if `type` is no type of document.
    static VQTDocument_var Create(std::string_view type, VQTUnicodeString name);

    VQTDocument(const VQTMetaClass* type, VQTUnicodeString name, VQTString identifier);
    ~VQTDocument() override;

    const VQTMetaClass* GetMetaObject() const override { return type_; }

    /// The name given at creation; once there is a file, the name of that.
    const VQTUnicodeString& DisplayName() const { return name_; }
    /// Tells this document from all others, in this session and in later ones.
    const VQTString& GetIdentifier() const { return identifier_; }
    /// Empty until the document has been saved or opened.
    const std::filesystem::path& GetPath() const { return path_; }

    /// Whether there is a file, and nothing has changed since it was written or read.
    bool IsSaved() const { return !path_.empty() && !dirty_; }
    bool IsDirty() const { return dirty_; }
    void SetDirty(bool dirty) { dirty_ = dirty; }
    /// Whether the document has been closed. It lives on, empty, while it is referenced.
    bool IsNull() const { return closed_; }

    /// The document's own root container, asked for the interface of that name.
    VQTBaseUnknown_var GetRootContainer(std::string_view interfaceName) const;
    vqt::Container* GetRoot() const { return root_; }
    /// Empty if there is a root container already, or `type` is no type of container.
    VQTIContainer_var CreateRootContainer(std::string_view type, std::string_view kind = {});
    vqt::Container* GetCompoundContainer() const { return compound_; }
    /// Every container at any depth, each before its sub-containers.
    std::vector<vqt::Ref<vqt::Container>> ListContainers() const;

    /// Announces a container that was made while the user works. Undo covers its features from the start.
    void AddTransactionsOnNewContainers(VQTIContainer* container);

    vqt::Feature* FindFeature(int id) const;
    vqt::UndoLog& GetUndoLog() const { return *undoLog_.Get(); }

    /// Moves on whenever a feature is made, removed, moved or renamed, a link or a child changes, or a change is
    /// undone or redone: what is worked out from the links and names of the features alone holds while it stays.
    std::uint64_t GetStructureVersion() const { return structureVersion_; }
    /// The same but for the making of features, which lie nowhere yet, and for their names: what is worked out from
    /// where features lie and what they link to holds while it stays.
    std::uint64_t GetPlacementVersion() const { return placementVersion_; }
    /// The structural changes after `version`, a structure version read earlier, oldest first, undo and redo included.
    /// A feature made lies nowhere, and is listed once it is placed. None where the document no longer knows them all,
    /// since a container was removed or the changes go too far back: what was worked out from the structure is then
    /// made afresh.
    std::optional<std::span<const vqt::StructureChange>> GetStructureChangesSince(std::uint64_t version) const;

private:
    friend class VQTSession;
    friend class vqt::Container;
    friend class vqt::Feature;
    friend class vqt::UndoLog;

    void SetFile(const std::filesystem::path& path);
    void Close();

    const VQTMetaClass* type_;
    VQTUnicodeString name_;
    VQTString identifier_;
    std::filesystem::path path_;
    vqt::Ref<vqt::Container> root_;
    vqt::Ref<vqt::Container> compound_;
    vqt::Ref<vqt::UndoLog> undoLog_;
    int lastFeatureId_ = 0;
    /// Counts a structural change of `feature`: of the links or children of `key`, or else of where it lies.
    void NoteStructureChange(vqt::Feature& feature, std::optional<vqt::AttributeKey> key);
    /// Counts a change that is not listed feature by feature, such as a container removed.
    void NoteSweepingChange();

    std::uint64_t structureVersion_ = 0;
    /// Every structural change after `journalFrom_`, in order.
    std::vector<vqt::StructureChange> journal_;
    std::uint64_t journalFrom_ = 0;
    std::uint64_t placementVersion_ = 0;
    bool dirty_ = false;
    bool closed_ = false;
};

/// Gives a document its root container, and answers with that asked for the interface of the given name.
VQTBaseUnknown_var OVRINCreateRootContainer(VQTDocument* document, std::string_view type,
                                            std::string_view interfaceName, std::string_view kind);

namespace vqt {

/// What is worked out from the structure of a document alone, kept while that stays as it was, and made afresh at each
/// call where there is no document.
template <class T>
class KeptWhileStructureStays {
public:
    template <class Make>
    const T& Get(const VQTDocument* document, Make&& make)
    {
        const std::optional<std::uint64_t> version =
            document ? std::optional(document->GetStructureVersion()) : std::nullopt;
        if (!version || version != madeAt_) {
            value_ = std::forward<Make>(make)();
            madeAt_ = version;
        }
        return value_;
    }

private:
    T value_{};
    std::optional<std::uint64_t> madeAt_;
};

/// The base of the platform's extensions of documents.
template <class... Interfaces>
class DocumentExtension : public Implements<Interfaces...> {
protected:
    VQTDocument& Self() const { return *As<VQTDocument>(this->GetImpl()); }
};

} // namespace vqt
