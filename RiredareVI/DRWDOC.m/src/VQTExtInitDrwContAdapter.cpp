/*
 * Brings the container of a drawing or layout into working order, whether it has just been created
 * or was opened from a stored document. Init settles once whether the container is new, and that
 * answer steers preparation, set-up and migration. The virtual hooks supply what differs between
 * the two kinds of document. A failed preparation skips the initialisation of the sub-containers
 * and the migration, but not the closing hook. backgroundFlag_ carries one stored flag from
 * opening to the next save.
 */
#include "VQTExtInitDrwContAdapter.h"

#include "drafting/Standards.h"
#include "model/AutoSave.h"
#include "model/ContainerServices.h"
#include "model/Document.h"
#include "model/Knowledge.h"
#include "runtime/Environment.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "sketcher/MechanicalEvents.h"

VQT_DEFINE_CLASS(VQTExtInitDrwContAdapter, Implementation, VQTBaseUnknown);

using vqt::Assertion;
using vqt::AssertionFailed;

namespace {

// CreateStandardSubContainers makes these from top to bottom. An entry without a kind hands an
// empty one to the factory.
constexpr struct {
    std::string_view type;
    std::string_view kind = {};
} kStandardSubContainers[] = {
    {vqt::kAnnotationContainerType, "VQTFeatCont"},
    {vqt::kScratchContainerType},
    {vqt::kGeometryContainerType},
    {vqt::kBRepContainerType},
};

// RecordTrilogy tests these with IsAKindOf, so a document of a derived type qualifies as well.
constexpr std::string_view kDocumentsWithTrilogy[] = {"VQTDrawing", "VQTPart", "VQTProduct", "VQTShape",
                                                      "VQTPartDocContainer"};

bool HasSubContainers(const VQTIContainer& container)
{
    return !container.ListMembersHere(VQTIContainer::ClassId()).IsEmpty();
}

// A count of spec objects other than one means an opened container. With exactly one, it is new if
// a warm start is running, if it has no sub-containers yet, or if it is a clip source. So one spec
// object beside existing sub-containers, in an ordinary session and no clip source, still counts
// as opened.
bool IsNew(const VQTIContainer& container)
{
    if (container.ListMembersHere(VQTISpecObject::ClassId()).Size() != 1) return false;
    return VQTOmbAutoSaveManager::VQTWarmStartIsRunning() || !HasSubContainers(container) ||
           VQTSpecIsClipSource(&container);
}

// Skipping is no failure: a clip source gives S_OK, and a switched-off association, a missing
// document or an unlisted document type gives S_FALSE. Callers test with FAILED, so they log
// neither.
HRESULT RecordTrilogy(const VQTIContainer_var& container)
{
    VQT_REQUIRE_HANDLER(container);
    if (VQTSpecIsClipSource(container)) return S_OK;

    // Static, so the switch is read at the first call that gets here and holds for the rest of the
    // process.
    static const bool withoutAssociation = vqt::IsSwitchSet("DRWCONT_NO_ADDASSOCIATION");
    const VQTDocument* const document = vqt::DocumentOf(container);
    if (withoutAssociation || !document) return S_FALSE;
    if (std::ranges::none_of(kDocumentsWithTrilogy, [&](auto type) { return document->IsAKindOf(type); }))
        return S_FALSE;

    const VQTITriContRelatives_var relatives = container;
    if (!relatives) {
        AssertionFailed("No VQTITriContRelatives interface retrieved on VQTDrwCont.");
        return E_FAIL;
    }
    const HRESULT result = relatives->AddTrilogyAssociation();
    if (FAILED(result)) AssertionFailed("Impossible to add the container trilogy association.");
    return result;
}

// Finds the start-up mapping table from the drawing's container but instantiates it in the
// container of the standard. If any of these objects is missing, the fonts and the scale are left
// untouched.
HRESULT SetUpAnnotationStandard(const VQTIContainer& container, const VQTIDrwAccessContainer& access)
{
    const VQTIAnnotationStandard_var standard = access.GetAnnotationStandard();
    VQT_REQUIRE_HANDLER(standard);
    const VQTISpecObject_var startUp = FindStartUp(vqt::kMappingTableType, &container);
    VQT_REQUIRE_HANDLER(startUp);
    const VQTIContainer_var standardContainer = standard;
    VQT_REQUIRE_HANDLER(standardContainer);
    VQT_REQUIRE_HANDLER(InstantiateStartUp(startUp, "", standardContainer));

    // The substitute font and the modeler scale are set for a new container alone; SetUpOpened
    // repeats just the font mapping.
    standard->ChooseSubstituteFont();
    standard->MapFonts();
    standard->RecordModelerScale();
    return S_OK;
}

/// Asking for the names has the manager look for its standards now rather than in the middle of a command.
void LoadStandardNames(const VQTILinkableObject_var& container)
{
    VQT_REQUIRE_HANDLER_OR(container);
    const VQTIStandardManager_var manager = container->GetDocument();
    VQT_REQUIRE_HANDLER_OR(manager);
    manager->GetStandardNames();
}

void InitMirrorContainers(const VQTIContainer& container)
{
    VQTListValVQTBaseUnknown_var mirrors;
    if (FAILED(VQTDbiMirrorContToolbox::GetAllAssociatedMirrorConts(&container, mirrors))) {
        AssertionFailed(Assertion::BoolIsFalse, "Internal error");
    }
    // A mirror without VQTInit is logged and passed over, so that the ones after it are still
    // initialised.
    for (const VQTInit_var mirror : mirrors) {
        if (mirror) {
            mirror->Init(false);
        } else {
            AssertionFailed("VQTInit on a VQTDrwMirrorCont FAILED");
        }
    }
}

} // namespace

VQTBaseUnknown_var RootContainerThrough(VQTDocument& document, std::string_view interfaceName)
{
    const VQTInit_var init = &document;
    return init ? init->GetRootContainer(interfaceName) : nullptr;
}

// initFlag goes to MigrateContainerData and nowhere else; the sub-containers and mirrors are
// initialised with false.
void VQTExtInitDrwContAdapter::Init(bool initFlag)
{
    const VQTIContainer_var container = this;
    VQT_REQUIRE_HANDLER_OR(container);
    // Must be asked before Prepare: CompleteInit adds sub-containers, after which a new container
    // could be taken for an opened one.
    const bool isNew = IsNew(*container);
    const HRESULT preparation = Prepare(*container, isNew);

    // Listed after Prepare, so that the sub-containers CompleteInit has just made are among them.
    // If there are none, Init ends here without the closing hook.
    const auto subContainers = container->ListMembers<VQTIContainer>();
    if (subContainers.IsEmpty()) {
        AssertionFailed(Assertion::BoolIsFalse);
        return;
    }
    if (SUCCEEDED(preparation)) {
        for (VQTInit* member : vqt::Select<VQTInit>(subContainers)) member->Init(false);
        // Migration comes before the mirror containers are initialised, and its result does not
        // hold them back.
        if (!isNew && !VQTSpecIsClipSource(container)) {
            MigrateContainerData(initFlag);
            InitMirrorContainers(*container);
        }
    }
    InitContainerSpecifics(isNew);
}

HRESULT VQTExtInitDrwContAdapter::Prepare(VQTIContainer& container, bool isNew)
{
    if (!isNew) {
        VQTListValVQTUnicodeString flags;
        if (const VQTIStoredProjectFlag_var stored = this) {
            stored->GetStoredFlags(flags);
        } else {
            vqt::NullHandler();
            AssertionFailed(Assertion::BoolIsFalse, "Internal error");
        }
        // ListFlagsToWrite writes the flag out again, so the mark survives opening and saving.
        if (flags.Contains(kBackgroundFlag)) backgroundFlag_ = true;
    }
    CheckDocumentBeforeInit(isNew);
    // During a warm start, or for a clip source, a new container may already have its
    // sub-containers, and CompleteInit would add a second set.
    if (isNew && !HasSubContainers(container)) CompleteInit();
    return SetUp(container, isNew);
}

// There are four cases. A new clip source stops after the creation steps, while any other new
// container gets its annotation standard and the subscriptions. An opened clip source goes through
// SetUpOpened without subscribing; any other opened container does both.
HRESULT VQTExtInitDrwContAdapter::SetUp(VQTIContainer& container, bool isNew)
{
    if (isNew) {
        if (FAILED(RecordTrilogy(this))) AssertionFailed(Assertion::BoolIsFalse, "could not record trilogy");
        VQTOmbPerformAfterContainerCreation(&container);
    }
    VQTCkeValueServices::ForceDictionaryInit();
    const VQTIDrwAccessContainer_var access = this;
    VQT_REQUIRE_HANDLER(access);

    const bool isClipSource = VQTSpecIsClipSource(&container);
    if (isNew && isClipSource) return S_OK;
    const HRESULT result = isNew ? SetUpAnnotationStandard(container, *access) : SetUpOpened(*access);
    // The condition groups as (FAILED(result) || isClipSource), so Subscribe runs after a success
    // and for a container that is no clip source.
    return FAILED(result) || isClipSource ? result : Subscribe(container);
}

HRESULT VQTExtInitDrwContAdapter::SetUpOpened(const VQTIDrwAccessContainer& access)
{
    const VQTIContainer_var geometry = access.GetGeometryContainer();
    VQT_REQUIRE_HANDLER(geometry);
    // Checked first, so that a container with an unacceptable scale is left before anything in it
    // is removed or migrated.
    if (FAILED(CheckModelerScale(geometry))) return E_FAIL;

    const VQTIContainer_var scratch = access.GetScratchContainer();
    VQT_REQUIRE_HANDLER(scratch);
    // What was stored in the scratch container is not carried into the new session.
    for (LifeCycleObject* leftOver : scratch->ListMembers<LifeCycleObject>()) leftOver->Remove();

    const VQTIStoredProjectFlag_var stored = this;
    VQT_REQUIRE_HANDLER(stored);
    VQTListValVQTUnicodeString flags;
    stored->GetStoredFlags(flags);
    if (!flags.IsEmpty()) MigrateReleases(flags);

    LoadStandardNames(this);
    if (FAILED(RefreshLoadedMembers())) return AssertionFailed(Assertion::BoolIsFalse);

    const VQTIAnnotationStandard_var standard = access.GetAnnotationStandard();
    VQT_REQUIRE_HANDLER(standard);
    standard->MapFonts();
    return S_OK;
}

HRESULT VQTExtInitDrwContAdapter::Subscribe(VQTIContainer& container)
{
    const VQTDocument* const context = VQTOmbClusterDraftingR14Service::GetClusterDocContext(&container);
    // A container without cluster context is accepted: the pending error is cleared and S_OK
    // returned, and it gets no undo, removal or constraint callbacks.
    if (!context) {
        AssertionFailed("GetClusterDocContext Failed");
        VQTError::VQTCleanLastError();
        return S_OK;
    }
    const auto undo = VQTOmbClusterDraftingR14Service::GetUndoRedoEvents(*context);
    if (!undo) return AssertionFailed(Assertion::BoolIsFalse);
    VQT_REQUIRE_HANDLER(undo->publisher);
    vqt::AddCallback(this, undo->publisher, undo->beforeUndo, &VQTExtInitDrwContAdapter::_OnBeforeUndo);
    // The handler is static and registered on the container itself, whereas the undo handler above
    // is a member and needs this object.
    vqt::AddCallback(&container, &container, VQTSpecContStream::EvtRemoveContainer(), &_OnRemoveContainer);

    const VQTIMechanicalEvents_var events = this;
    VQT_REQUIRE_HANDLER(events);
    events->AddSubscription(events->GetPublisher(), VQTIMechanicalEvents::CstCreated(),
                            VQTIMechanicalMethods::ClassName(), &VQTIMechanicalMethods::WhenCstCreated);
    events->AddSubscription(events->GetPublisher(), VQTIMechanicalEvents::CstDeleted(),
                            VQTIMechanicalMethods::ClassName(), &VQTIMechanicalMethods::WhenCstDeleted);
    return S_OK;
}

// Covers containers that were opened rather than created, since SetUp records the association for
// new ones only. A failure is logged but not returned, so it does not reach the caller that saves.
HRESULT VQTExtInitDrwContAdapter::BeforeSave(IUnknown*)
{
    if (FAILED(RecordTrilogy(this))) AssertionFailed("could not record trilogy");
    return S_OK;
}

// A layout with the background flag set gives "DFT_VQTBack" and "Planquet RLX16"; without it, just
// the second.
VQTListValVQTUnicodeString VQTExtInitDrwContAdapter::ListFlagsToWrite()
{
    VQTListValVQTUnicodeString flags;
    if (backgroundFlag_) flags.Append(kBackgroundFlag);
    if (FAILED(GetProjectFlagsToWrite(flags))) AssertionFailed(Assertion::BoolIsFalse, "Internal error");
    return flags;
}

// The background flag is listed here whether or not this container carries it.
VQTListValVQTUnicodeString VQTExtInitDrwContAdapter::ListKnownFlags()
{
    VQTListValVQTUnicodeString flags{kBackgroundFlag};
    if (FAILED(GetKnownProjectFlags(flags))) AssertionFailed(Assertion::BoolIsFalse, "Internal error");
    return flags;
}

// Stops at the first failure and undoes nothing: if the scratch container cannot be made, the
// annotation container stays and the last two are not tried.
HRESULT VQTExtInitDrwContAdapter::CreateStandardSubContainers()
{
    for (const auto& [type, kind] : kStandardSubContainers) {
        if (const HRESULT result = CreateSubContainer(type, kind); FAILED(result)) return result;
    }
    return S_OK;
}

HRESULT VQTExtInitDrwContAdapter::CreateSubContainer(std::string_view type, std::string_view kind)
{
    const VQTIFactoryOfContainers_var factory = this;
    VQT_REQUIRE_HANDLER(factory);
    const VQTIContainer_var created = factory->CreateContainer(type, kind);
    VQT_REQUIRE_HANDLER(created);
    VQTOmbPerformAfterContainerCreation(created);
    return S_OK;
}
