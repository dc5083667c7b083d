/*
 * Holds a document's features and nested containers, and creates, finds and removes them.
 * CreateFeature checks the type, then AddFeature puts the feature in the last slot and indexes
 * that slot by type, so that queries by kind need not pass over all features. The index stores
 * positions, so slots must keep their places; an emptied one stays as null, which the lookups
 * skip. Remove takes down nested containers before the container's own features.
 */
#include "model/Container.h"

#include "model/Document.h"
#include "model/Persistency.h"
#include "model/Undo.h"

#include <algorithm>
#include <stdexcept>

namespace vqt {
namespace {

const LateTypes kContainerTypes{kContainerType, {kCompoundContainerType, "VQTFeatCont"}};

class Compound final : public ContainerExtension<VQTICompoundContainer> {
public:
    VQTIContainer_var GetContainer(std::string_view name) const override { return Self().FindContainer(name); }
    VQTListValVQTBaseUnknown_var ListMembersHere(const IID& iid) const override { return Self().ListMembersHere(iid); }
};

class StoredFlags final : public ContainerExtension<VQTIStoredProjectFlag> {
public:
    HRESULT GetStoredFlags(VQTListValVQTUnicodeString& flags) const override
    {
        flags = Self().GetStoredFlags();
        return S_OK;
    }
};

const ExtensionOf<Compound> kCompound{kCompoundContainerType};
const ExtensionOf<StoredFlags> kStoredFlags{kContainerType};

} // namespace

Container::Container(const VQTMetaClass* type, VQTDocument& document, Container* parent)
    : type_(type), document_(&document), parent_(parent)
{}

Container::~Container() = default;

const VQTMetaClass* Container::DeclareType(std::string_view type, std::string_view kind)
{
    // A kind that is unknown, or is no container, gives way to kContainerType. The lookup must
    // follow the declaration, which is what makes a new type known.
    const VQTMetaClass* const anyContainer = fct_FindMetaObject(kContainerType);
    const LateTypes declared(FindKindOf(kind, anyContainer) ? kind : kContainerType, {type});
    return FindKindOf(type, anyContainer);
}

VQTDocument* Container::GetDocument() const
{
    return document_.Get();
}

Feature& Container::CreateFeature(std::string_view type)
{
    static const VQTMetaClass* const anyFeature = fct_FindMetaObject(kFeatureType);
    const VQTMetaClass* const meta = FindKindOf(type, anyFeature);
    if (!meta) throw std::invalid_argument(std::string(type) + " is not a type of feature");

    const VQTDocument_var document = GetDocument();
    // AddFeature keeps lastFeatureId_ at the highest number seen, so one more is unused in this
    // document: after features 4 and 9, the next gets 10.
    Feature& feature = AddFeature(meta, document->lastFeatureId_ + 1);
    // The state before creation is recorded as "removed", so that undoing swaps it in and redoing
    // swaps the live placement back.
    document->GetUndoLog().RecordPlacement(feature, {.removed = true});
    document->SetDirty(true);
    return feature;
}

// Neither records the change for undo nor marks the document dirty; a caller that needs these does
// them itself, as CreateFeature does.
Feature& Container::AddFeature(const VQTMetaClass* type, int id)
{
    VQTDocument& document = *GetDocument();
    document.lastFeatureId_ = std::max(document.lastFeatureId_, id);
    ++document.structureVersion_;
    Feature& feature = *features_.emplace_back(Make<Feature>(type, *this, id));
    feature.position_ = static_cast<int>(features_.size()) - 1;
    // New positions are the highest yet, so each type's list stays ascending, as the binary search
    // in GetFeaturesOfKindSince requires.
    positionsByType_[type].push_back(feature.position_);
    return feature;
}

FeatureList Container::GetFeatures() const
{
    return Select<Feature>(features_);
}

Feature* Container::FindFeature(std::string_view type) const
{
    const auto found = std::ranges::find_if(features_, [&](const Feature* f) { return f && f->IsAKindOf(type); });
    return found == features_.end() ? nullptr : found->Get();
}

FeatureList Container::GetFeaturesOfKind(std::string_view type) const
{
    std::size_t made = 0;
    return GetFeaturesOfKindSince(type, made);
}

// `made` is a slot position, not a count of matches. With `made` at 3, eight slots and matches at
// 1, 3 and 6, the result holds those at 3 and 6, and `made` becomes 8 for the next call.
FeatureList Container::GetFeaturesOfKindSince(std::string_view type, std::size_t& made) const
{
    std::vector<int> positions;
    int kinds = 0;
    for (const auto& [meta, ofType] : positionsByType_) {
        if (!meta->IsAKindOf(type)) continue;
        positions.insert(positions.end(), std::ranges::lower_bound(ofType, static_cast<int>(made)), ofType.end());
        ++kinds;
    }
    made = features_.size();
    // One type's positions are in order already; those of several types follow one another and
    // must be merged into slot order.
    if (kinds > 1) std::ranges::sort(positions);
    std::vector<Ref<Feature>> features;
    features.reserve(positions.size());
    for (const int position : positions) {
        if (features_[position]) features.push_back(features_[position]);
    }
    return FeatureList(std::move(features));
}

VQTIContainer_var Container::CreateContainer(std::string_view type, std::string_view kind)
{
    const VQTMetaClass* const meta = DeclareType(type, kind);
    VQTDocument* const document = GetDocument();
    if (!meta || !document) return nullptr;
    document->SetDirty(true);
    return containers_.emplace_back(Make<Container>(meta, *document, this));
}

Container* Container::FindContainer(std::string_view type) const
{
    const auto found = std::ranges::find_if(containers_, [&](const Container* c) { return c->IsA() == type; });
    return found == containers_.end() ? nullptr : found->Get();
}

VQTListValVQTBaseUnknown_var Container::ListMembersHere(const IID& iid) const
{
    VQTListValVQTBaseUnknown_var members;
    const auto consider = [&](const IUnknown* member) {
        if (member && member->FindInterface(iid)) members.Append(member);
    };
    // Containers come before features, and the members of nested containers are not looked into.
    for (const Container* container : containers_) consider(container);
    for (const Feature* feature : features_) consider(feature);
    return members;
}

void Container::Remove()
{
    // The parent's list may hold the last other reference, and its entry is erased at the end.
    const Ref<Container> self = this;
    RaiseEvent(this, VQTSpecContStream::EvtRemoveContainer());
    // Taking down a container is not recorded as a change, so earlier steps, which may concern its
    // features, are forgotten with the rest of the log.
    if (VQTDocument* const document = GetDocument()) document->GetUndoLog().Empty();

    while (!containers_.empty()) containers_.back()->Remove();
    if (VQTDocument* const document = GetDocument()) {
        document->NoteSweepingChange();
    }
    for (Feature* feature : features_) {
        if (!feature) continue;
        feature->placement_.removed = true;
        feature->NoteChange();
        feature->NoteLeft(feature->GetParent());
    }
    Feature::CountRemoval();
    // Taken out first, so that whatever a dying feature's extensions ask finds the container empty.
    positionsByType_.clear();
    std::exchange(features_, {});
    if (Container* const parent = std::exchange(parent_, {}).Get()) std::erase(parent->containers_, self);
}

} // namespace vqt

VQTISpecObject_var InstanciateForCopy(const VQTISpecObject_var& feature, const VQTIContainer_var& container)
{
    const vqt::Ref<vqt::Feature> original = feature;
    const vqt::Ref<vqt::Container> target = container;
    return original && target ? &original->CopyInto(*target) : nullptr;
}
