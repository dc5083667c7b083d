/*
 * Serves containers through free functions and a drafting service: it announces new ones, marks
 * clip sources, registers native formats, and finds and copies start-ups. Native formats and
 * shared start-ups belong to the session, while clip-source marks and trilogy associations are
 * extensions of the objects themselves. FindStartUp yields a prototype, which InstantiateStartUp
 * copies into a container that has a document.
 */
#include "model/ContainerServices.h"

#include "model/Container.h"
#include "model/Document.h"
#include "model/Undo.h"
#include "runtime/Error.h"
#include "runtime/SessionLocal.h"

#include <set>

namespace vqt {
namespace {

// Holds no data, since its presence is the mark: setting goes through GetExtension, while asking
// uses FindExtension and so leaves no mark behind.
class ClipSourceMark final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(ClipSourceMark);
};
VQT_DEFINE_PLATFORM_CLASS(ClipSourceMark, VQTBaseUnknown);

struct NativeFormats : std::set<std::string, std::less<>> {};

/// The shared start-ups lie in a document that the session does not list.
struct StartUpCatalogue {
    VQTDocument_var document = Make<VQTDocument>(fct_FindMetaObject("VQTDocument"), "", "");

    Feature* Find(std::string_view type) const
    {
        // CreateFeature throws for a name that is no type of feature; checking first turns that
        // into null.
        if (!FindKindOf(type, fct_FindMetaObject(kFeatureType))) return nullptr;
        Container& container = *document->GetCompoundContainer();
        for (Feature* startUp : container.GetFeatures()) {
            // The type must match exactly, so that a prototype of a derived type does not stand in
            // for its base.
            if (startUp->IsA() == type) return startUp;
        }
        return &container.CreateFeature(type);
    }
};

class Trilogy final : public ContainerExtension<VQTITriContRelatives> {
public:
    // Looks only among the holder's direct children. S_FALSE means that at least one of the two is
    // absent; calling again looks both up afresh.
    HRESULT AddTrilogyAssociation() override
    {
        geometry_ = Self().FindContainer(kGeometryContainerType);
        boundaries_ = Self().FindContainer(kBRepContainerType);
        return HasTrilogyAssociation() ? S_OK : S_FALSE;
    }

    // The references are weak, so this can turn false after a successful association, once either
    // container is gone.
    bool HasTrilogyAssociation() const override { return geometry_ && boundaries_; }

private:
    Weak<Container> geometry_;
    Weak<Container> boundaries_;
};

HRESULT FailOutsideDocument()
{
    return VQTError::VQTSetLastError(Make<VQTError>("OutsideDocument", "VQTRuntime"));
}

const LateTypes kStartUpTypes{kFeatureType, {kStartUpType}};
const LateTypes kGeometryTypes{kContainerType, {kGeometryContainerType, kBRepContainerType, "VQTGEO3D"}};
const ExtensionOf<Implements<VQTGeoFactory>> kGeoFactory{kGeometryContainerType};
const ExtensionOf<Trilogy> kTrilogy{kContainerType};

} // namespace
} // namespace vqt

void VQTOmbPerformAfterContainerCreation(VQTIContainer* container)
{
    if (VQTDocument* const document = vqt::DocumentOf(container)) {
        vqt::RaiseEvent(document, VQTIDocEvents::NewContainerEvent(), nullptr, container->GetImpl());
    }
}

bool VQTSpecIsClipSource(const IUnknown* container)
{
    return container && container->FindExtension(vqt::ClipSourceMark::MetaObject());
}

void VQTSpecSetClipSource(const IUnknown* container)
{
    if (container) container->GetExtension(vqt::ClipSourceMark::MetaObject());
}

void SpecBindNativeFormat(std::string_view containerType)
{
    vqt::SessionLocal<vqt::NativeFormats>().emplace(containerType);
}

bool SpecIsNativeFormat(std::string_view containerType)
{
    return vqt::SessionLocal<vqt::NativeFormats>().contains(containerType);
}

VQTISpecObject_var FindStartUp(std::string_view name, const VQTIContainer* container)
{
    const vqt::Container* const holder = vqt::As<vqt::Container>(container);
    if (!holder) return nullptr;
    const VQTMetaClass* const startUpType = fct_FindMetaObject(vqt::kStartUpType);
    for (vqt::Feature* feature : holder->GetFeatures()) {
        // A start-up in the container itself, matched by alias, goes before the shared one.
        if (feature->GetMetaObject() == startUpType && feature->Get(vqt::kAlias) == name) return feature;
    }
    // Here the name is taken as a type of feature, no longer as an alias.
    return vqt::SessionLocal<vqt::StartUpCatalogue>().Find(name);
}

VQTISpecObject_var InstantiateStartUp(const VQTISpecObject* startUp, const VQTUnicodeString& name,
                                      const VQTIContainer* container)
{
    const vqt::Feature* const prototype = vqt::As<vqt::Feature>(startUp);
    vqt::Container* const target = vqt::As<vqt::Container>(container);
    if (!prototype || !target || !target->GetDocument()) return nullptr;
    vqt::Feature& instance = prototype->CopyInto(*target);
    // Set on the copy, so the prototype keeps its own alias.
    instance.Set(vqt::kAlias, name);
    return &instance;
}

VQTDocument* VQTOmbClusterDraftingR14Service::GetClusterDocContext(const VQTIContainer* container)
{
    VQTDocument* const document = vqt::DocumentOf(container);
    if (!document) vqt::FailOutsideDocument();
    return document;
}

auto VQTOmbClusterDraftingR14Service::GetUndoRedoEvents(const VQTDocument& context) -> std::optional<UndoRedoEvents>
{
    if (context.IsNull()) {
        vqt::FailOutsideDocument();
        return std::nullopt;
    }
    return UndoRedoEvents{&context.GetUndoLog(), vqt::UndoLog::BeforeUndoEvent(), vqt::UndoLog::BeforeRedoEvent()};
}

HRESULT VQTOmbClusterDraftingR14Service::GetContainerFather(const VQTIContainer* container, VQTIContainer_var& father)
{
    const vqt::Container* const member = vqt::As<vqt::Container>(container);
    if (!member) return vqt::FailOutsideDocument();
    // A container without a parent gives a null father and still S_OK; failure is kept for objects
    // that are not containers.
    father = member->GetParent();
    return S_OK;
}
