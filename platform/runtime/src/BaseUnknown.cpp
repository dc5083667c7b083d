/*
 * Lets one component stand for several C++ objects, namely itself, its extensions and short-lived
 * forwarders, which share its reference count and its facets. A request for an interface tries the
 * answers kept so far, then the component's own class, then an implementer from the registry,
 * which is created and adopted if need be. When the count reaches zero, the parts are destroyed
 * youngest first, then the component. Weak pointers learn of it through the lifeline, which may
 * outlive the component.
 */
#include "runtime/BaseUnknown.h"

#include "Registry.h"

#include <algorithm>
#include <limits>

namespace {

/// The count of a component that is being destroyed, so that handles taken meanwhile cannot destroy it again.
constexpr unsigned kDying = std::numeric_limits<unsigned>::max() / 2;

/// Most components that answer an interface through an extension answer a few.
constexpr std::size_t kUsualFacetCount = 4;

} // namespace

/// The objects that belong to a component, and the interfaces that it has answered so far.
struct VQTBaseUnknown::Facets {
    struct Part {
        const VQTMetaClass* meta;
        std::unique_ptr<VQTBaseUnknown> object;
    };
    struct Answer {
        IID iid;
        void* object;
    };

    Facets()
    {
        parts.reserve(kUsualFacetCount);
        answers.reserve(kUsualFacetCount);
    }

    Answer* FindAnswer(const IID& iid)
    {
        for (Answer& answer : answers) {
            if (answer.iid.low == iid.low && answer.iid.high == iid.high) return &answer;
        }
        return nullptr;
    }

    std::vector<Part> parts;
    std::vector<Answer> answers;
};

VQTBaseUnknown::VQTBaseUnknown() = default;

// A copy is a new component: it takes over neither the count nor the extensions and weak pointers
// of its source.
VQTBaseUnknown::VQTBaseUnknown(const VQTBaseUnknown&) : VQTBaseUnknown() {}

VQTBaseUnknown::~VQTBaseUnknown()
{
    // Also covers an object destroyed other than through Release, and parts that a derived
    // destructor has caused to be made.
    DestroyFacets();
    if (lifeline_) vqt::Drop(lifeline_);
}

VQTMetaClass* VQTBaseUnknown::MetaObject()
{
    static VQTMetaClass* const meta = fct_RetrieveMetaObject({.name = ClassName()});
    return meta;
}

const VQTMetaClass* VQTBaseUnknown::GetMetaObject() const
{
    return MetaObject();
}

void VQTBaseUnknown::Release() const noexcept
{
    // Read first, because DropTransient may destroy this object while the component's count is
    // still to be lowered.
    VQTBaseUnknown* const component = component_;
    // A transient has a count of its own besides the component's. With two handles on it, the
    // first Release leaves 1 and the second 0, which erases it even if the component lives on.
    if (transient_ && --references_ == 0) DropTransient();
    if (--component->references_ == 0) component->DestroyComponent();
}

void VQTBaseUnknown::DropTransient() const noexcept
{
    std::erase_if(component_->facets_->parts, [this](const Facets::Part& part) { return part.object.get() == this; });
}

void VQTBaseUnknown::DestroyComponent() noexcept
{
    // Extensions go first, while the component that they may still ask is whole.
    DestroyFacets();
    delete this;
}

void VQTBaseUnknown::DestroyFacets() noexcept
{
    references_ = kDying;
    if (lifeline_) lifeline_->alive = false;
    // A part leaves the list, and the answers are forgotten, before it is destroyed, so that a
    // request from its destructor is not given a pointer to it. Such a request may adopt new
    // parts, hence the loop.
    while (facets_ && !facets_->parts.empty()) {
        const std::unique_ptr<VQTBaseUnknown> youngest = std::move(facets_->parts.back().object);
        facets_->parts.pop_back();
        facets_->answers.clear();
    }
    facets_.reset();
}

VQTBaseUnknown::Facets& VQTBaseUnknown::GetFacets() const
{
    if (!component_->facets_) component_->facets_ = std::make_unique<Facets>();
    return *component_->facets_;
}

void* VQTBaseUnknown::FindOwnInterface(const IID&)
{
    return nullptr;
}

void* VQTBaseUnknown::FindInterface(const IID& iid) const
{
    // Kept answers come first, so what BindInterface sets wins even over an interface of the
    // component's own class.
    if (component_->facets_) {
        if (const Facets::Answer* const known = component_->facets_->FindAnswer(iid)) return known->object;
    }
    if (void* const own = component_->FindOwnInterface(iid)) return own;
    return iid == CLSID_VQTBaseUnknown ? component_ : component_->CreateInterface(iid);
}

void* VQTBaseUnknown::CreateInterface(const IID& iid)
{
    const vqt::Implementation* const implementation = vqt::ResolveImplementation(GetMetaObject(), iid);
    if (!implementation) return nullptr;

    const VQTMetaClass* const implementerClass = implementation->implementer;
    VQTBaseUnknown* const implementer = implementerClass->IsExtension() ? GetExtension(implementerClass) : this;
    VQTBaseUnknown* const answer = implementer ? implementation->creator(implementer) : nullptr;
    if (!answer) return nullptr;

    // The implementation may be of a derived interface. If B derives from A and A is asked for,
    // the walk steps from B to A. It relies on the id being in that chain.
    const VQTMetaClass* interface = implementation->interface;
    while (interface->GetClassId() != iid) interface = interface->GetBase();
    void* const object = interface->ToInterface(answer);
    // A transient answer is not kept, because its last handle destroys it and the entry would
    // dangle.
    if (!answer->transient_) GetFacets().answers.push_back({iid, object});
    return object;
}

HRESULT VQTBaseUnknown::QueryInterface(const IID& iid, void** result) const
{
    if (!result) return E_INVALIDARG;
    *result = FindInterface(iid);
    if (!*result) return E_NOINTERFACE;

    // Only a registered interface can be transient, and so have a count of its own to keep.
    const VQTMetaClass* const interface = vqt::FindInterfaceMetaObject(iid);
    (interface ? interface->FromInterface(*result) : component_)->AddRef();
    return S_OK;
}

VQTBaseUnknown_var VQTBaseUnknown::QueryInterface(std::string_view name) const
{
    const VQTMetaClass* const meta = vqt::FindExistingMetaObject(name);
    if (meta && meta->GetKind() == vqt::ClassKind::Interface) {
        void* const object = FindInterface(meta->GetClassId());
        return object ? meta->FromInterface(object) : nullptr;
    }
    // An interface that the component's class derives from may have no meta-object yet.
    return FindInterface(GUID::OfName(name)) || component_->IsAKindOf(name) ? component_ : nullptr;
}

VQTBaseUnknown* VQTBaseUnknown::FindExtension(const VQTMetaClass* extensionClass) const
{
    if (!component_->facets_) return nullptr;
    const auto& parts = component_->facets_->parts;
    const auto found = std::ranges::find(parts, extensionClass, &Facets::Part::meta);
    return found == parts.end() ? nullptr : found->object.get();
}

VQTBaseUnknown* VQTBaseUnknown::GetExtension(const VQTMetaClass* extensionClass) const
{
    if (VQTBaseUnknown* const existing = FindExtension(extensionClass)) return existing;
    VQTBaseUnknown* const extension = extensionClass->CreateInstance();
    if (extension) AdoptExtension(std::unique_ptr<VQTBaseUnknown>(extension), extensionClass);
    return extension;
}

void VQTBaseUnknown::AdoptExtension(std::unique_ptr<VQTBaseUnknown> extension, const VQTMetaClass* extensionClass) const
{
    // From here on, requests and releases through the extension go to the component. The
    // extension's constructor ran before this link existed.
    extension->component_ = component_;
    GetFacets().parts.push_back({extensionClass, std::move(extension)});
}

void VQTBaseUnknown::AdoptTransient(std::unique_ptr<VQTBaseUnknown> forwarder) const
{
    forwarder->transient_ = true;
    // The parts own the forwarder, so its count starts at 0 and stands for handles alone.
    forwarder->references_ = 0;
    AdoptExtension(std::move(forwarder));
}

void VQTBaseUnknown::BindInterface(const IID& iid, void* object) const
{
    if (Facets::Answer* const known = GetFacets().FindAnswer(iid)) {
        known->object = object;
    } else {
        GetFacets().answers.push_back({iid, object});
    }
}

vqt::Lifeline* VQTBaseUnknown::HoldLifeline() const
{
    vqt::Lifeline*& lifeline = component_->lifeline_;
    // A lifeline first asked for during destruction is born dead, since the count then stands near
    // kDying.
    if (!lifeline) lifeline = new vqt::Lifeline{.alive = component_->references_ < kDying / 2};
    ++lifeline->holders;
    return lifeline;
}

namespace vqt {

void Drop(Lifeline* lifeline) noexcept
{
    if (--lifeline->holders == 0) delete lifeline;
}

VQTBaseUnknown* Tie_Link(VQTBaseUnknown& target, const VQTMetaClass* interfaceMeta)
{
    // The search covers the whole component, so it may find a forwarder made for another of its
    // objects, which is no link to the target.
    VQTBaseUnknown* const forwarder = target.FindExtension(interfaceMeta);
    return forwarder && forwarder->GetImplementer() == &target ? forwarder : nullptr;
}

} // namespace vqt
