#include "model/Feature.h"

#include "ChildAliases.h"
#include "StoredLinks.h"
#include "model/Container.h"
#include "model/Document.h"
#include "model/ModelEvents.h"
#include "model/SpecEvents.h"
#include "model/Undo.h"

#include <set>
#include <unordered_map>

namespace vqt {
namespace {

/// Appends to the links that `value` holds, or is made to hold. Dead links are swept out before the list grows.
void AppendTo(AttributeValue& value, Link link)
{
    if (!std::holds_alternative<Links>(value)) value = Links{};
    std::vector<Link>& links = std::get<Links>(value).links;
    if (links.size() == links.capacity()) std::erase_if(links, [](const Link& entry) { return entry.IsDead(); });
    links.push_back(std::move(link));
}

using Copies = std::unordered_map<const Feature*, Feature*>;

/// The last change of any feature: stamps need only differ from one change to the next.
std::uint64_t lastChange = 0;

Feature& CopyTree(const Feature& original, Container& container, Copies& copies)
{
    Feature& copy = container.CreateFeature(original.IsA());
    copies[&original] = &copy;
    for (const auto& [key, value] : original.GetSlots()) {
        if (!LinksIn(value)) copy.SetValue(key, value);
        if (!std::holds_alternative<Children>(value)) continue;
        for (const Feature* child : original.GetFeatures(key))
            copy.AppendChild({key}, CopyTree(*child, container, copies));
    }
    return copy;
}

} // namespace

Feature::Feature(const VQTMetaClass* type, Container& container, int id) : type_(type), container_(&container), id_(id)
{}

Feature::~Feature() = default;

void* Feature::FindOwnInterface(const IID& iid)
{
    constexpr IID own = ClassId();
    return iid == own ? this : Implements::FindOwnInterface(iid);
}

VQTDocument* Feature::GetDocument() const
{
    return container_ ? container_.Get()->GetDocument() : nullptr;
}

VQTIContainer_var Feature::GetFeatContainer() const
{
    return GetContainer();
}

void Feature::Update()
{
    if (VQTIBuild* const build = As<VQTIBuild>(this)) build->Build();
    AnnounceModified(this);
    RaiseEvent(this, VQTISpecEvents::Updated());
}

const AttributeValue& Feature::GetValue(AttributeKey key) const
{
    static const AttributeValue unset;
    for (const Slot& slot : slots_) {
        if (slot.key == key) return slot.value;
    }
    return unset;
}

AttributeValue& Feature::SlotOf(AttributeKey key)
{
    const auto found = std::ranges::find(slots_, key, &Slot::key);
    return found != slots_.end() ? found->value : slots_.emplace_back(Slot{key, {}}).value;
}

AttributeValue& Feature::Edit(AttributeKey key, bool structural)
{
    if (VQTDocument* const document = GetDocument()) document->GetUndoLog().RecordAttribute(*this, key);
    return EditUnrecorded(key, structural);
}

AttributeValue& Feature::EditUnrecorded(AttributeKey key, bool structural)
{
    if (VQTDocument* const document = GetDocument()) {
        document->SetDirty(true);
        if (structural) document->NoteStructureChange(*this, key);
        document->placementVersion_ += structural && key != kAlias.key;
    }
    NoteChange();
    return SlotOf(key);
}

Children& Feature::EditChildren(AttributeKey key)
{
    if (!std::holds_alternative<Children>(GetValue(key))) return std::get<Children>(Edit(key) = Children{});
    return std::get<Children>(EditUnrecorded(key));
}

void Feature::SweepChildren(AttributeKey key, Children& children)
{
    std::vector<std::size_t> dead;
    for (std::size_t position = 0; position < children.links.size(); ++position) {
        if (children.links[position].IsDead()) dead.push_back(position);
    }
    if (dead.empty() && children.vacated == 0) return;
    if (VQTDocument* const document = GetDocument())
        document->GetUndoLog().RecordChildStep(*this, key, UndoLog::Swept{dead, children.vacated});
    std::erase_if(children.links, [](const Link& entry) { return entry.IsDead(); });
    children.vacated = 0;
    NotePositions(children.links);
}

void Feature::SetValue(AttributeKey key, AttributeValue value)
{
    const auto isPresentValue = [&]<class T>(const T& present) {
        if constexpr (std::equality_comparable<T>) {
            return std::holds_alternative<T>(value) && std::get<T>(value) == present;
        } else {
            return false;
        }
    };
    const AttributeValue& present = GetValue(key);
    if (std::visit(isPresentValue, present)) return;
    const bool renames = key == kAlias.key && GetParent() && GetParent()->childAliases_;
    const std::string before = renames ? Get(kAlias) : std::string();
    if (std::holds_alternative<Children>(present) || std::holds_alternative<Children>(value)) ForgetChildAliases();
    Edit(key, key == kAlias.key || LinksIn(present) || LinksIn(value)) = std::move(value);
    if (renames) NoteRenamed(before);
}

bool Feature::Has(AttributeKey key) const
{
    return !std::holds_alternative<std::monostate>(GetValue(key));
}

void Feature::Unset(AttributeKey key)
{
    if (std::holds_alternative<Children>(GetValue(key))) {
        for (Feature* child : GetFeatures(key)) child->Remove();
    }
    SetValue(key, {});
}

FeatureList Feature::GetFeatures(AttributeKey key) const
{
    const auto* const links = LinksIn(GetValue(key));
    if (!links) return {};

    std::vector<Ref<Feature>> features;
    features.reserve(links->size());
    for (const Link& link : *links) {
        if (Feature* const feature = link.Resolve()) features.emplace_back(feature);
    }
    return FeatureList(std::move(features));
}

Feature* Feature::GetFeature(AttributeKey key) const
{
    if (const auto* const links = LinksIn(GetValue(key))) {
        for (const Link& link : *links) {
            if (Feature* const feature = link.Resolve()) return feature;
        }
    }
    return nullptr;
}

std::vector<Link> Feature::GetRawLinks(LinkAttribute attribute) const
{
    const auto* const links = LinksIn(GetValue(attribute.key));
    return links ? *links : std::vector<Link>();
}

Link Feature::LinkTo(Feature& target) const
{
    const VQTDocument* const document = target.GetDocument();
    if (!document || document == GetDocument()) return Link(&target);
    return Link({document->GetIdentifier(), document->GetPath(), target.GetId()}, &target);
}

void Feature::SetLink(LinkAttribute attribute, const IUnknown* target)
{
    Feature* const feature = As<Feature>(target);
    if (!feature) return Unset(attribute.key);
    const FeatureList present = GetLinks(attribute);
    if (present.Size() != 1 || present[1] != feature) Edit(attribute.key) = Links{{LinkTo(*feature)}};
}

void Feature::AppendLink(LinkAttribute attribute, const IUnknown* target)
{
    if (Feature* const feature = As<Feature>(target)) AppendTo(Edit(attribute.key), LinkTo(*feature));
}

FeatureList Feature::GetChildren() const
{
    FeatureList children;
    for (const Slot& slot : slots_) {
        if (std::holds_alternative<Children>(slot.value)) children.AppendAll(GetFeatures(slot.key));
    }
    return children;
}

Feature& Feature::CreateChild(ChildAttribute attribute, std::string_view type)
{
    Feature& child = Ref<Container>(GetContainer())->CreateFeature(type);
    AppendChild(attribute, child);
    return child;
}

HRESULT Feature::AppendChild(ChildAttribute attribute, Feature& child)
{
    if (IsNull() || child.IsNull() || child.GetDocument() != GetDocument()) return E_INVALIDARG;
    for (const Feature* ancestor = this; ancestor; ancestor = ancestor->GetParent()) {
        if (ancestor == &child) return E_INVALIDARG;
    }

    child.LeaveParent();
    // The list is swept of dead links before it grows.
    Children& children = EditChildren(attribute.key);
    if (children.links.size() == children.links.capacity()) SweepChildren(attribute.key, children);
    child.linkPosition_ = children.links.size();
    children.links.emplace_back(&child);
    if (VQTDocument* const document = GetDocument())
        document->GetUndoLog().RecordChildStep(*this, attribute.key, UndoLog::Appended{child.linkPosition_});
    child.Place({.parent = this});
    child.NoteJoined(attribute.key);
    VQTCreate creation(&child, this);
    DispatchModelEvent(this, creation);
    return S_OK;
}

void Feature::LeaveParent()
{
    Feature* const parent = GetParent();
    if (!parent) return;

    // A feature is a child once. Its link is looked for where it was put; only where the list has changed in other
    // ways since is the list passed, which notes again where each child lies.
    const auto holdsThis = [this](const std::vector<Link>& links) {
        return linkPosition_ < links.size() && links[linkPosition_].Resolve() == this;
    };
    const Slot* holding = nullptr;
    for (const Slot& slot : parent->slots_) {
        const auto* const children = std::get_if<Children>(&slot.value);
        if (children && holdsThis(children->links)) holding = &slot;
    }
    for (auto slot = parent->slots_.begin(); !holding && slot != parent->slots_.end(); ++slot) {
        const auto* const children = std::get_if<Children>(&slot->value);
        if (!children) continue;
        NotePositions(children->links);
        if (holdsThis(children->links)) holding = &*slot;
    }
    if (holding) {
        // Left dead in its place, the link shifts none after it; the dead go together once they are half the list.
        const AttributeKey key = holding->key;
        Children& children = parent->EditChildren(key);
        Link left = std::exchange(children.links[linkPosition_], Link());
        ++children.vacated;
        if (VQTDocument* const document = GetDocument())
            document->GetUndoLog().RecordChildStep(*parent, key, UndoLog::Vacated{linkPosition_, std::move(left)});
        if (children.vacated * 2 > children.links.size()) parent->SweepChildren(key, children);
    }
    VQTDelete deletion(this, parent);
    DispatchModelEvent(this, deletion);
}

void Feature::NotePositions(const std::vector<Link>& links)
{
    for (std::size_t position = 0; position < links.size(); ++position) {
        if (Feature* const child = links[position].Resolve()) child->linkPosition_ = position;
    }
}

void Feature::Remove()
{
    if (IsNull()) return;
    const FeatureList along = CompanionsOf(*this);
    VQTDelete deletion(this, GetParent());
    RemoveWithChildren();
    DispatchModelEvent(this, deletion);
    for (Feature* companion : along) companion->Remove();
}

void Feature::RemoveWithChildren()
{
    for (Feature* child : GetChildren()) child->RemoveWithChildren();
    Place({.parent = GetParent(), .removed = true});
}

void Feature::Place(Placement placement)
{
    if (VQTDocument* const document = GetDocument()) {
        document->GetUndoLog().RecordPlacement(*this, placement_);
        document->SetDirty(true);
        document->NoteStructureChange(*this, std::nullopt);
        ++document->placementVersion_;
        for (const auto& [key, value] : slots_) {
            if (LinksIn(value)) document->NoteStructureChange(*this, key);
        }
    }
    SwapPlacement(placement);
}

namespace {

/// Only ever compared with an earlier value of its own.
std::uint64_t removals = 0;

} // namespace

std::uint64_t Feature::GetLatestChange()
{
    return lastChange;
}

std::uint64_t Feature::GetRemovalCount()
{
    return removals;
}

void Feature::CountRemoval()
{
    ++removals;
}

void Feature::NoteChange()
{
    const std::uint64_t change = ++lastChange;
    for (Feature* feature = this; feature; feature = feature->GetParent()) feature->lastChange_ = change;
}

void Feature::SwapPlacement(Placement& other)
{
    // Both fathers, the one that the feature leaves and the one that it joins, change.
    NoteChange();
    std::swap(placement_, other);
    if (!other.removed && (placement_.removed || placement_.parent.Get() != other.parent.Get()))
        NoteLeft(other.parent.Get());
    if (IsNull()) CountRemoval();
    NoteChange();
    Container* const container = GetContainer();
    if (container && position_ < std::ssize(container->features_))
        container->features_[position_] = IsNull() ? nullptr : this;
}

Feature& Feature::CopyInto(Container& container) const
{
    Copies copies;
    Feature& root = CopyTree(*this, container, copies);
    for (const auto& [original, copy] : copies) {
        for (const auto& [key, value] : original->slots_) {
            if (!std::holds_alternative<Links>(value)) continue;
            for (const Link& link : *LinksIn(value)) {
                Feature* const target = link.Resolve();
                if (target) {
                    copy->AppendLink({key}, copies.contains(target) ? copies.at(target) : target);
                } else if (link.GetAddress()) {
                    AppendTo(copy->Edit(key), link);
                }
            }
        }
    }
    return root;
}

std::string Feature::UnusedChildAlias(SiblingRule rule, std::string_view stem) const
{
    return KeptAliases().Unused(*this, rule, stem);
}

bool Feature::HasChildAlias(SiblingRule rule, std::string_view alias) const
{
    return KeptAliases().Has(*this, rule, alias);
}

ChildAliases& Feature::KeptAliases() const
{
    if (!childAliases_) childAliases_ = std::make_unique<ChildAliases>();
    return *childAliases_;
}

void Feature::NoteJoined(AttributeKey key)
{
    if (Feature* const parent = GetParent(); parent && parent->childAliases_) parent->childAliases_->Joined(key, *this);
}

void Feature::NoteRenamed(const std::string& before)
{
    if (Feature* const parent = GetParent(); parent && parent->childAliases_)
        parent->childAliases_->Renamed(*this, before);
}

void Feature::NoteLeft(Feature* parent)
{
    if (parent && parent->childAliases_) parent->childAliases_->Left(*this);
}

void Feature::ForgetChildAliases()
{
    childAliases_.reset();
}

std::string UnusedAlias(std::string_view stem, const FeatureList& siblings)
{
    std::set<std::string> used;
    for (const Feature* sibling : siblings) used.insert(sibling->Get(kAlias));
    for (int number = 1;; ++number) {
        std::string alias = std::string(stem) + '.' + std::to_string(number);
        if (!used.contains(alias)) return alias;
    }
}

} // namespace vqt
