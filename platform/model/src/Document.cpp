#include "model/Document.h"

#include "model/Container.h"
#include "model/ContainerServices.h"
#include "model/Feature.h"
#include "model/Session.h"
#include "model/Undo.h"

#include <algorithm>
#include <random>

namespace {

VQTString NewIdentifier()
{
    constexpr int digitCount = 32;
    static std::random_device entropy;
    std::seed_seq seed{entropy(), entropy(), entropy(), entropy()};
    std::mt19937 random(seed);
    VQTString identifier;
    for (int digit = 0; digit < digitCount; ++digit) identifier += "0123456789abcdef"[random() % 16];
    return identifier;
}

void CollectContainers(vqt::Container* container, std::vector<vqt::Ref<vqt::Container>>& found)
{
    if (!container) return;
    found.emplace_back(container);
    for (vqt::Container* member : container->GetContainers()) CollectContainers(member, found);
}

} // namespace

VQTDocument_var VQTDocument::Create(std::string_view type, VQTUnicodeString name)
{
    const VQTMetaClass* const meta = vqt::FindKindOf(type, fct_FindMetaObject("VQTDocument"));
    if (!meta) return nullptr;
    const auto document = vqt::Make<VQTDocument>(meta, std::move(name), NewIdentifier());
    VQTSession::GetPtrSession()->documents_.Append(document);
    return document;
}

VQTDocument::VQTDocument(const VQTMetaClass* type, VQTUnicodeString name, VQTString identifier)
    : type_(type), name_(std::move(name)), identifier_(std::move(identifier)),
      compound_(vqt::Make<vqt::Container>(fct_FindMetaObject(vqt::kCompoundContainerType), *this, nullptr)),
      undoLog_(vqt::Make<vqt::UndoLog>())
{}

VQTDocument::~VQTDocument() = default;

void VQTDocument::NoteStructureChange(vqt::Feature& feature, std::optional<vqt::AttributeKey> key)
{
    // Long enough for what a reader works out between two questions; one that asks less often works afresh.
    constexpr std::size_t kJournalLength = std::size_t{1} << 16;
    ++structureVersion_;
    if (journal_.size() >= 2 * kJournalLength) {
        journalFrom_ = journal_[kJournalLength - 1].version;
        journal_.erase(journal_.begin(), journal_.begin() + kJournalLength);
    }
    journal_.push_back({.feature = &feature, .key = key, .version = structureVersion_});
}

void VQTDocument::NoteSweepingChange()
{
    ++structureVersion_;
    ++placementVersion_;
    journal_.clear();
    journalFrom_ = structureVersion_;
}

std::optional<std::span<const vqt::StructureChange>> VQTDocument::GetStructureChangesSince(std::uint64_t version) const
{
    if (version < journalFrom_) return std::nullopt;
    const auto after = std::ranges::upper_bound(journal_, version, {}, &vqt::StructureChange::version);
    return std::span(after, journal_.end());
}

VQTBaseUnknown_var VQTDocument::GetRootContainer(std::string_view interfaceName) const
{
    return root_ ? root_->QueryInterface(interfaceName) : nullptr;
}

VQTIContainer_var VQTDocument::CreateRootContainer(std::string_view type, std::string_view kind)
{
    const VQTMetaClass* const meta = vqt::Container::DeclareType(type, kind);
    if (root_ || !meta) return nullptr;
    return root_ = vqt::Make<vqt::Container>(meta, *this, nullptr);
}

std::vector<vqt::Ref<vqt::Container>> VQTDocument::ListContainers() const
{
    std::vector<vqt::Ref<vqt::Container>> containers;
    CollectContainers(root_, containers);
    CollectContainers(compound_, containers);
    return containers;
}

void VQTDocument::AddTransactionsOnNewContainers(VQTIContainer* container)
{
    if (vqt::DocumentOf(container) == this) VQTOmbPerformAfterContainerCreation(container);
}

vqt::Feature* VQTDocument::FindFeature(int id) const
{
    for (const vqt::Container* container : ListContainers()) {
        for (vqt::Feature* feature : container->GetFeatures()) {
            if (feature->GetId() == id) return feature;
        }
    }
    return nullptr;
}

void VQTDocument::SetFile(const std::filesystem::path& path)
{
    path_ = path;
    name_ = path.filename();
    dirty_ = false;
}

void VQTDocument::Close()
{
    compound_->Remove();
    if (root_) root_->Remove();
    root_ = nullptr;
    closed_ = true;
}

VQTBaseUnknown_var OVRINCreateRootContainer(VQTDocument* document, std::string_view type,
                                            std::string_view interfaceName, std::string_view kind)
{
    return document && document->CreateRootContainer(type, kind) ? document->GetRootContainer(interfaceName) : nullptr;
}
