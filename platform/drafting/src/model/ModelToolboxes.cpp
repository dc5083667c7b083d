/*
 * Serves drawings, sheets and views with lookups, deletion, lock and update status, activation and
 * model events. State sits in two places: an Activation extension reached through the view or
 * sheet itself, and one DraftingSession per session, holding the raised errors, the record of lock
 * panels shown and the VQTDrwSession object. Sheet and drawing status are both worked out from the
 * status of the single views. Deletion first gathers everything that has to go, asks leave for the
 * whole set, and only then removes anything.
 */
#include "drafting/ModelToolboxes.h"

#include "dialog/Notify.h"
#include "drafting/Callout.h"
#include "drafting/Sheet.h"
#include "frame/Dialogs.h"
#include "frame/Editor.h"
#include "model/Container.h"
#include "model/Document.h"
#include "model/ModelEvents.h"
#include "runtime/Messages.h"
#include "runtime/SessionLocal.h"
#include "runtime/Settings.h"
#include "sketcher/Detail.h"
#include "visualisation/VisuEvents.h"

#include <set>
#include <unordered_set>

using vqt::Feature;

VQT_DEFINE_PLATFORM_CLASS(VQTDrwError, VQTError);

namespace {

/// What a view or a sheet is at present to the user.
class Activation final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(Activation);

    // Hands out a mutable record even for a const element, so the getters and setters below share
    // one access path.
    static Activation& Of(const IUnknown& element)
    {
        return *static_cast<Activation*>(element.GetExtension(MetaObject()));
    }

    ActivationState state = ActivationState::Inactive;
    SheetPickMode pickMode = SheetPickMode::AllViews;
};

VQT_DEFINE_PLATFORM_CLASS(Activation, VQTBaseUnknown);

// The session member is engaged from the start because of std::in_place, so GetSession works
// without any set-up until Dismiss empties it.
struct DraftingSession {
    std::optional<VQTDrwSession> session{std::in_place};
    std::vector<VQTDrwError::Raised> errors;
    /// How many `VQTDfuOneLockPanel` live, and the actions whose panel has been shown since the outermost began.
    int lockPanelScopes = 0;
    std::set<LockedAction> lockPanelsShown;
};

VQTIView_var ActiveView()
{
    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    const VQTIDftDrawing_var drawing = vqt::DrawingOf(editor ? editor->GetDocument() : nullptr);
    return drawing ? drawing->GetActiveView() : nullptr;
}

// Gives nothing when the holder is null or cannot list its views. An empty list counts as up to
// date, and one stale view among many is enough to make the whole out of date.
std::optional<UpdateStatus> StatusOfViewsIn(const VQTIDbsViewsOfComponent_var& holder)
{
    VQTListValVQTISpecObject_var views;
    if (!holder || FAILED(holder->GetViews(views))) return std::nullopt;
    // A view whose part is not at hand may have changed since it was drawn: only its update can tell.
    const bool anyStale = std::ranges::any_of(views, [](const VQTISpecObject* view) {
        const std::optional<UpdateStatus> status = VQTDfuDSVToolbox::GetViewUpdateStatus(view);
        return status && status != UpdateStatus::UpToDate;
    });
    return anyStale ? UpdateStatus::OutOfDate : UpdateStatus::UpToDate;
}

// The callouts lie in another view than the one being deleted, so they are looked up through each
// view definition below the doomed view.
void RemoveDefiningCallouts(const Feature& doomed)
{
    for (const VQTIViewDefinition* definition : vqt::Select<VQTIViewDefinition>(doomed.GetChildren())) {
        const VQTIView_var holder = definition->GetCalloutView();
        if (!holder) continue;
        for (const VQTIDrwCallout_var& callout : holder->GetCallouts()) {
            // The holder may carry callouts of other definitions too; only those that point back
            // to this definition go.
            if (callout->GetDefinition() == definition) LifeCycleObject_var(callout)->Remove();
        }
    }
}

// A feature that does not answer the interface simply yields an empty list.
VQTListValVQTISpecObject_var ViewsWithin(const Feature& feature)
{
    VQTListValVQTISpecObject_var views;
    if (const VQTIDbsViewsOfComponent_var holder = &feature) holder->GetViews(views);
    return views;
}

/// The instances of the components among `views`, which cannot stand without them.
vqt::FeatureList InstancesOf(const VQTListValVQTISpecObject_var& views)
{
    vqt::FeatureList instances;
    for (const VQTI2DDetail* detail : vqt::Select<VQTI2DDetail>(views)) {
        for (const VQTI2DDitto_var& instance : detail->GetDittos()) instances.Append(vqt::Ref<Feature>(instance).Get());
    }
    return instances;
}

/// Deleting a sheet or a view takes along the instances of the components that it holds, wherever they lie: they are
/// removed together with it.
bool MayGoWithTheirInstances(const vqt::FeatureList& removed)
{
    // Filled only once a first instance turns up, so removing features without components costs no
    // set. For example, take a sheet S removed together with instance i1, where a component on S
    // has the instances i1 and i2: the set starts as S and i1, i1 is skipped as known, and only i2
    // is added.
    std::unordered_set<const Feature*> listed;
    vqt::FeatureList all;
    for (Feature* feature : removed) {
        for (Feature* instance : InstancesOf(ViewsWithin(*feature))) {
            if (listed.empty()) listed.insert(removed.begin(), removed.end());
            if (listed.insert(instance).second) all.Append(instance);
        }
    }
    // Every instance is already in the caller's list, or there is none, so this rule has nothing
    // further to ask. This also ends the matter when the widened list built below is checked by
    // the same rule again.
    if (all.IsEmpty()) return true;
    all.AppendAll(removed);
    return vqt::MayRemove(all);
}

const vqt::RemovalRule kInstancesGoAlong{&MayGoWithTheirInstances};

// True for a drawing, and for the main or background view that its sheet really uses. A sheet is
// not indispensable, nor is a view of one of those types that has no sheet.
bool IsIndispensable(const Feature& feature)
{
    const VQTIView_var view = &feature;
    if (!view) return vqt::Answers<VQTIDrawing>(&feature);
    // Only a view of one of these types can stand as its sheet's; asking the sheet would pass all its views.
    const DrwViewType type = view->GetViewType();
    if (type != DrwViewType::Main && type != DrwViewType::Background) return false;
    const VQTISheet_var sheet = view->GetSheet();
    return sheet && (sheet->GetMainView() == view || sheet->GetBackgroundView() == view);
}

// Null both when the document has no drawing and when the drawing has no container of this type;
// callers must test for it.
vqt::Container* SubContainerOfDrawing(const VQTDocument* document, std::string_view type)
{
    const vqt::Ref<Feature> drawing = vqt::DrawingOf(document);
    return drawing ? drawing->GetContainer()->FindContainer(type) : nullptr;
}

} // namespace

// Tries the nearest source first: a drawing above the feature, then a drawing held directly by the
// container, then the drawing of the object's document. A feature with no drawing above it falls
// through to the later steps.
VQTBaseUnknown_var VQTDftModelToolbox::FindDrawing(const IUnknown* object)
{
    if (const Feature* const feature = vqt::As<Feature>(object)) {
        if (const VQTIDrawing_var drawing = feature->FindUpwards<VQTIDrawing>()) return drawing.Identity();
    }
    if (const vqt::Container* const container = vqt::As<vqt::Container>(object)) {
        for (const std::string_view type : vqt::kDrawingTypes) {
            if (const Feature* const drawing = container->FindFeature(type)) return drawing;
        }
    }
    return vqt::DrawingOf<VQTBaseUnknown>(vqt::DocumentOf(object));
}

VQTIDftViewMakeUp_var VQTDftModelToolbox::FindMakeup(const IUnknown* element)
{
    const Feature* const feature = vqt::As<Feature>(element);
    const VQTIView_var view = feature ? feature->FindUpwards<VQTIView>() : nullptr;
    return view ? view->GetMakeUp() : nullptr;
}

// Works in a fixed order: collect the views and instances, ask leave, remove the callouts, remove
// the feature, then remove what is left of the instances. Every refusal comes before the first
// removal, so E_FAIL leaves the model untouched.
HRESULT VQTDftModelToolbox::DeleteSpec(const IUnknown* element)
{
    const VQTIDftViewMakeUp_var makeUp = element;
    // A make-up stands for its view, so it is the view that gets deleted.
    const vqt::Ref<Feature> feature = makeUp ? makeUp->GetView().Get() : element;
    const LifeCycleObject_var lifeCycle = feature;
    if (!lifeCycle || feature->IsNull() || IsIndispensable(*feature)) return E_FAIL;

    const VQTListValVQTISpecObject_var views = ViewsWithin(*feature);
    // Taken before the removal, which leaves a detail unable to find its instances.
    const vqt::FeatureList instances = InstancesOf(views);
    // The feature and its instances are asked about as one set: if a single one of them may not
    // go, none does.
    vqt::FeatureList removed = instances;
    removed.Append(feature.Get());
    if (!vqt::MayRemove(removed)) return E_FAIL;
    // Must come before the removal, since the callouts are found through the definitions that are
    // children of these views.
    for (const Feature* view : vqt::Select<Feature>(views)) RemoveDefiningCallouts(*view);
    vqt::RemoveMeasured(*feature, [&] { lifeCycle->Remove(); });
    for (const vqt::Ref<Feature>& instance : instances) {
        // An instance that lay on the deleted sheet may already have gone with it, hence the test
        // before removing.
        if (!instance->IsNull()) LifeCycleObject_var(instance)->Remove();
    }
    return S_OK;
}

// A null view means the active view of the current editor. No value means that there is no view to
// ask or that it has no lock, which differs from being unlocked.
std::optional<bool> VQTDfuDSVToolbox::GetLockStatus(const IUnknown* view)
{
    const VQTIDrwLock_var lock = view ? view : ActiveView().Get();
    return lock ? std::optional(lock->IsLocked()) : std::nullopt;
}

void VQTDfuDSVToolbox::ShowLockPanel(LockedAction action)
{
    DraftingSession& state = vqt::SessionLocal<DraftingSession>();
    // The set is consulted only inside a scope; outside one, every call shows the panel. With a
    // scope open, two refused updates show one box, and a refused edit after them still shows its
    // own.
    if (state.lockPanelScopes > 0 && !state.lockPanelsShown.insert(action).second) return;
    constexpr std::string_view catalog = "VQTDrwLock";
    vqt::ShowNotifyBox(
        {.name = "LockPanel",
         .style = VQTDlgNotify::Information | VQTDlgNotify::Ok,
         .title = VQTMsgCatalog::BuildMessage(catalog, "Title"),
         .text = VQTMsgCatalog::BuildMessage(catalog, action == LockedAction::Update ? "NotUpdated" : "NotEdited")});
}

VQTDfuOneLockPanel::VQTDfuOneLockPanel()
{
    ++vqt::SessionLocal<DraftingSession>().lockPanelScopes;
}

VQTDfuOneLockPanel::~VQTDfuOneLockPanel()
{
    DraftingSession& state = vqt::SessionLocal<DraftingSession>();
    // Only the outermost scope forgets what was shown. With two nested scopes the count goes from
    // 2 to 1 and the set stays, then from 1 to 0 and it is cleared.
    if (--state.lockPanelScopes == 0) state.lockPanelsShown.clear();
}

bool VQTDfuDSVToolbox::IsKeptOutOfDateByLock(const IUnknown* view)
{
    if (!GetLockStatus(view).value_or(false)) return false;
    const VQTIDftGenView_var generated = view;
    // The linked documents are loaded before the status is read, because a view whose part is not
    // at hand cannot tell whether it is stale.
    if (const VQTIDftGenViewLinks_var links = generated ? generated->GetLinks() : nullptr) links->LoadLinkedDocuments();
    return GetViewUpdateStatus(view) != UpdateStatus::UpToDate;
}

// No value means that the element is not a view. A view without a generation manager has nothing
// to regenerate and therefore counts as up to date.
std::optional<UpdateStatus> VQTDfuDSVToolbox::GetViewUpdateStatus(const IUnknown* view)
{
    if (!vqt::Answers<VQTIView>(view)) return std::nullopt;
    const VQTIDftGenManager_var manager = view;
    return manager ? manager->GetUpdateStatus() : UpdateStatus::UpToDate;
}

std::optional<UpdateStatus> VQTDfuDSVToolbox::GetSheetUpdateStatus(const IUnknown* sheet)
{
    // The conversion to a sheet filters the argument: anything else becomes null and gives no
    // value, even if it could list views.
    return StatusOfViewsIn(VQTISheet_var(sheet));
}

std::optional<UpdateStatus> VQTDfuDSVToolbox::GetDrawingUpdateStatus(const IUnknown* drawing)
{
    return StatusOfViewsIn(VQTIDrawing_var(drawing));
}

// The exclusive mode also makes the view current on its sheet and deactivates the others; any
// other mode touches the state of this view alone. If the sheet refuses the view, no state has
// changed yet.
HRESULT VQTDfsViewActivationToolbox::SetActivationState(const IUnknown* view, ActivationMode mode,
                                                        ActivationState state)
{
    const VQTIView_var activated = view;
    if (!activated) return E_INVALIDARG;
    if (mode == ActivationMode::Exclusive) {
        const VQTISheet_var sheet = activated->GetSheet();
        if (!sheet || FAILED(sheet->SetCurrentView(activated))) return E_FAIL;
        for (const VQTISpecObject* other : sheet->GetViewList())
            Activation::Of(*other).state = ActivationState::Inactive;
    }
    // Has to follow the loop, which resets every view of the sheet including this one. With A
    // active, activating B exclusively first makes both inactive and then B active.
    Activation::Of(*view).state = state;
    return S_OK;
}

// A null view, like one whose state was never set, reads as inactive.
ActivationState VQTDfsViewActivationToolbox::GetActivationState(const IUnknown* view)
{
    return view ? Activation::Of(*view).state : ActivationState::Inactive;
}

void VQTDfsViewActivationToolbox::SetPickMode(const IUnknown* sheet, SheetPickMode mode)
{
    if (sheet) Activation::Of(*sheet).pickMode = mode;
}

SheetPickMode VQTDfsViewActivationToolbox::GetPickMode(const IUnknown* sheet)
{
    return sheet ? Activation::Of(*sheet).pickMode : SheetPickMode::AllViews;
}

void VQTDfsVisuEventsToolbox::DispatchModify(const IUnknown* element, const IID& iid)
{
    VQTModify modification(element, iid);
    DispatchNotification(element, modification);
}

void VQTDfsVisuEventsToolbox::DispatchCreate(const IUnknown* element, const IUnknown* father)
{
    VQTCreate creation(element, father);
    // Sent to the father, not to the new element, unlike a modification, which is sent to the
    // element itself.
    DispatchNotification(father, creation);
}

void VQTDfsVisuEventsToolbox::DispatchModifyVisProperties(const IUnknown* element)
{
    vqt::Announce<VQTModifyVisProperties>(element);
}

void VQTDfsVisuEventsToolbox::DispatchModifyPositionMatrix(const IUnknown* element, VQTModifyPositionMatrix::Kind kind)
{
    vqt::Announce<VQTModifyPositionMatrix>(element, kind);
}

void VQTDfsVisuEventsToolbox::DispatchModifyViewFrameStatus(const IUnknown* makeUp)
{
    vqt::Announce<VQTModifyViewFrameStatus>(makeUp);
}

void VQTDfsVisuEventsToolbox::DispatchModifyFramingDefinition(const IUnknown* view,
                                                              VQTModifyFramingDefinition::Kind kind)
{
    vqt::Announce<VQTModifyFramingDefinition>(view, kind);
}

// Creations and modifications pass through here. The callers build the notification on their
// stack, so it lives only until this call returns.
void VQTDfsVisuEventsToolbox::DispatchNotification(const IUnknown* element, VQTNotification& notification)
{
    vqt::DispatchModelEvent(element, notification);
}

double GetDrwTolerance(DrwTolerance kind)
{
    // There is no default case, so that a compiler can warn when a kind is added without a value.
    // Unit vectors and scales share the value after the switch.
    switch (kind) {
    case DrwTolerance::ModelExtent: return 1e6;
    case DrwTolerance::Length: return 1e-3;
    case DrwTolerance::Angle: return 1e-6;
    case DrwTolerance::UnitVector:
    case DrwTolerance::Scale: break;
    }
    return 1e-9;
}

// Despite its name this raises no C++ exception: it appends a record to the session's list and
// returns, so the caller carries on and must leave by itself if it has to.
void VQTDrwError::Throw() const
{
    vqt::SessionLocal<DraftingSession>().errors.push_back({GetMsgId(), behaviour_, GetNLSMessage()});
}

std::vector<VQTDrwError::Raised> VQTDrwError::TakeRaised()
{
    // The exchange empties the list as it is read, so each error is handed out once.
    return std::exchange(vqt::SessionLocal<DraftingSession>().errors, {});
}

// The pointer leads into the session's own storage: it must not be deleted, and it dangles after
// Dismiss. Null means that the session was dismissed.
VQTDrwSession* VQTDrwSession::GetSession()
{
    std::optional<VQTDrwSession>& session = vqt::SessionLocal<DraftingSession>().session;
    return session ? &*session : nullptr;
}

void VQTDrwSession::Dismiss()
{
    vqt::SessionLocal<DraftingSession>().session.reset();
}

void VQTDrwSession::Init(VQTDocument* document)
{
    document_ = document;
}

VQTDocument* VQTDrwSession::GetDocument() const
{
    return vqt::As<VQTDocument>(document_.Get());
}

VQTIContainer_var VQTDrwSession::GetMk1ElementsContainer() const
{
    return SubContainerOfDrawing(GetDocument(), "Mk1AnndCont");
}

// Removes the features but keeps the container itself. Without a drawing or without that container
// nothing happens.
void VQTDrwSession::FlushTmpContainer()
{
    if (const vqt::Container* const scratch = SubContainerOfDrawing(GetDocument(), "VQTGEO3D")) {
        for (Feature* leftover : scratch->GetFeatures()) leftover->Remove();
    }
}

void VQTDrwOptionsServices::InitOptionsOnDisk()
{
    constexpr std::pair<std::string_view, int> defaults[] = {
        {"GenDim", 0}, {"HLRFilter", 0}, {"VQTDrwAFAskForDelSupport", 0}};

    VQTSettingRepository& options = *VQTSettingRepository::GetRepository("DraftingOptions");
    std::vector<std::pair<VQTString, VQTSettingRepository::Value>> missing;
    for (const auto& [key, value] : defaults) {
        // A value that is already stored is kept, and a locked key is left alone. If GenDim is
        // stored as 1 and HLRFilter is absent but locked, only the third key is written.
        if (!options.ReadSetting<int>(key) && !options.IsLocked(key)) missing.emplace_back(key, value);
    }
    // Leaves the repository unsaved when there is nothing to add, so repeated calls cost no disk
    // write.
    if (missing.empty()) return;
    options.WriteSettings(missing);
    options.SaveRepository();
}
