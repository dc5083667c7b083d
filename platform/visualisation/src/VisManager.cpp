/*
 * Turns model events into rebuilt reps. An event marks the touched visus as out of date and puts
 * them in a waiting list, which Commit works off once no transaction is open. Besides parents and
 * children, the manager records which visu draws from which other element, in two maps that mirror
 * each other, so that a change in a source reaches its drawers. It also attaches reps to
 * viewpoints and turns a picked path of reps back into a path of elements.
 */
#include "visualisation/VisManager.h"

#include "model/Feature.h"
#include "runtime/ScopeExit.h"
#include "visualisation/PathElement.h"
#include "visualisation/Viewpoint.h"
#include "visualisation/Visu.h"
#include "visualisation/VisuEvents.h"

VQT_DEFINE_PLATFORM_CLASS(VQTModifyVisProperties, VQTModify);
VQT_DEFINE_PLATFORM_CLASS(VQTModifyAttribut, VQTModify);
VQT_DEFINE_PLATFORM_CLASS(VQTModifyShowAttribut, VQTModify);
VQT_DEFINE_PLATFORM_CLASS(VQTModifyPickAttribut, VQTModify);
VQT_DEFINE_PLATFORM_CLASS(VQTModifyLayerFilter, VQTModify);
VQT_DEFINE_PLATFORM_CLASS(VQTModifyInvalidate, VQTModify);
VQT_DEFINE_PLATFORM_CLASS(VQTModifyPositionMatrix, VQTModify);

namespace {

VQTBaseUnknown* FatherOf(const IUnknown* element)
{
    const vqt::Feature* const feature = vqt::As<vqt::Feature>(element);
    return feature ? feature->GetParent() : nullptr;
}

void DestroyRepOf(const IUnknown* element)
{
    const VQTI2DGeoVisu_var visu = element;
    if (!visu) return;
    // SetVisuRep takes the old rep out of its parents but also marks the visu as up to date, so
    // the mark has to be withdrawn afterwards.
    visu->SetVisuRep(nullptr);
    visu->SetRepNotUpToDate();
}

} // namespace

VQTVisManager* VQTVisManager::GetVisManager()
{
    return &vqt::SessionLocal<VQTVisManager>();
}

VQTVisManager::VQTVisManager()
{
    vqt::AddCallback(this, vqt::ModelEventPublisher(), vqt::kModelEvent, &VQTVisManager::OnModelEvent);
}

void VQTVisManager::OnModelEvent(const vqt::Event& event)
{
    if (const auto* const creation = dynamic_cast<const VQTCreate*>(event.notification)) {
        // The new element has no drawers yet, but its ancestors may have some that draw from all
        // below them.
        RebuildDrawnFromLater(creation->GetElement());
        RebuildHolderLater(creation->GetFather());
    } else if (const auto* const deletion = dynamic_cast<const VQTDelete*>(event.notification)) {
        // Drawers are queued for a deleted source as well, so that they are built again without
        // it.
        RebuildDrawnFromLater(deletion->GetElement());
        DestroyRepOf(deletion->GetElement());
    } else if (event.notification) {
        // How a source itself looks is none of what is drawn from it.
        if (!vqt::IsAnyOf<VQTModifyVisProperties, VQTModifyAttribut, VQTModifyShowAttribut, VQTModifyPickAttribut,
                          VQTModifyLayerFilter>(*event.notification))
            RebuildDrawnFromLater(event.sender);
        OnModified(*event.sender, *event.notification);
    }
}

void VQTVisManager::OnModified(VQTBaseUnknown& element, const VQTNotification& notification)
{
    const VQTI2DGeoVisu_var visu = &element;
    if (!visu) return;
    if (!visu->GiveRep()) {
        // An element that had nothing to draw has no place in a parent that a new rep could take.
        if (!visu->IsRepUpToDate()) return;
        // The visu was up to date with nothing to draw. It may have something now, and since no
        // parent holds a rep to be replaced, the holder must be built again.
        visu->SetRepNotUpToDate();
        return RebuildHolderLater(FatherOf(&element));
    }

    if (visu->ModifyRep(notification) == vqt::RepState::Rebuild) {
        RebuildLater(*visu);
        // Inside a transaction this does nothing, and the visu waits until the outermost one ends.
        Commit();
    } else if (!visu->GiveRep()) {
        // The change was applied in place but left no rep, so the holder has to be built without
        // it.
        RebuildHolderLater(FatherOf(&element));
    }
}

void VQTVisManager::RebuildLater(VQTI2DGeoVisu& visu)
{
    visu.SetRepNotUpToDate();
    // The same visu may be queued twice. The second turn finds it up to date and builds nothing.
    waiting_.emplace_back(visu.GetImpl());
}

// Climbs to the nearest ancestor with a rep, because a new rep can take the place of the old one
// in its parents there. Ancestors without a rep are queued on the way, as they may have something
// to draw now. The climb ends at one already out of date.
void VQTVisManager::RebuildHolderLater(const IUnknown* father)
{
    for (; father; father = FatherOf(father)) {
        const VQTI2DGeoVisu_var visu = father;
        if (!visu) continue;
        if (!visu->IsRepUpToDate()) return;
        RebuildLater(*visu);
        if (visu->GiveRep()) return;
    }
}

// Looks for drawers of the element and of its ancestors. If a view draws from a part with
// Reach::ItselfAndBelow, a change to a feature in that part queues the view; with Reach::Itself
// only a change to the part does.
void VQTVisManager::RebuildDrawnFromLater(const IUnknown* element)
{
    if (drawersOf_.empty()) return;
    for (const IUnknown* each = element; each; each = FatherOf(each)) {
        const auto found = drawersOf_.find(each->GetImpl());
        if (found == drawersOf_.end()) continue;
        // The key is a bare address. If the weak reference no longer yields it, the source has
        // died and the entry must not be applied to a newcomer at that address.
        if (found->second.source.Get() != found->first) {
            drawersOf_.erase(found);
            continue;
        }
        std::vector<Drawer>& visus = found->second.visus;
        std::erase_if(visus, [](const Drawer& drawer) { return !drawer.IsAlive(); });
        // The loop runs over a copy, so it does not depend on the list staying unchanged while
        // visus are marked.
        for (const Drawer& drawer : std::vector(visus)) {
            if (drawer.reach == Reach::Itself && each != element) continue;
            const VQTI2DGeoVisu_var visu = drawer.object.Get();
            if (visu && visu->GiveRep()) RebuildLater(*visu);
        }
    }
}

// Records that the visu must be rebuilt when the source changes. Drawing from itself or from
// nothing is not recorded.
void VQTVisManager::DrawsFrom(const VQTI2DGeoVisu& visu, const IUnknown* source, Reach reach)
{
    VQTBaseUnknown* const drawer = visu.GetImpl();
    VQTBaseUnknown* const from = source ? source->GetImpl() : nullptr;
    if (!from || from == drawer) return;

    Drawers& drawers = drawersOf_[from];
    // The address may be that of a source that has died since.
    if (drawers.source.Get() != from) drawers = {from, {}};
    const auto known = std::ranges::find(drawers.visus, drawer, &Drawer::address);
    if (known != drawers.visus.end()) {
        // The reach is widened but not narrowed: one use that looks below the source is enough to
        // need the wider one.
        if (reach == Reach::ItselfAndBelow) known->reach = reach;
        return;
    }
    drawers.visus.push_back({{drawer, drawer}, reach});
    // Reached for new pairs only, which keeps both maps in step.
    sourcesOf_[drawer].push_back(from);
}

// Drops the links of the former build, so that the next one can record its own. GetRep calls it
// just before BuildRep.
void VQTVisManager::ForgetSources(const VQTI2DGeoVisu& visu)
{
    const auto found = sourcesOf_.find(visu.GetImpl());
    if (found == sourcesOf_.end()) return;
    // A removed source no longer shows among what the visu draws from, but an undo may bring it back.
    std::vector<const VQTBaseUnknown*> removed;
    for (const VQTBaseUnknown* const source : found->second) {
        const auto drawers = drawersOf_.find(source);
        if (drawers == drawersOf_.end()) continue;
        const auto* const feature = vqt::As<vqt::Feature>(drawers->second.source.Get());
        if (feature && feature->IsNull()) {
            removed.push_back(source);
            continue;
        }
        // Compared by address, which works for drawers that have died too.
        std::erase_if(drawers->second.visus, [&](const Drawer& each) { return each.address == found->first; });
        if (drawers->second.visus.empty()) drawersOf_.erase(drawers);
    }
    if (removed.empty()) return void(sourcesOf_.erase(found));
    // Links to removed sources stay in both maps, so the source's return still finds this drawer.
    found->second = std::move(removed);
}

void VQTVisManager::EndTransaction()
{
    // Transactions nest: with two open, the first end leaves the count at 1 and Commit returns at
    // once.
    --transactions_;
    Commit();
}

void VQTVisManager::Commit()
{
    if (transactions_ > 0 || waiting_.empty()) return;
    // The count stands at 1 during the loop, so the Commit that GetRep makes returns at once
    // instead of starting a second pass.
    const auto committing = vqt::ScopedValue(transactions_, 1);
    // A rebuild may queue further visus. The list is emptied before each pass, and the passes go
    // on until nothing new has come in.
    while (!waiting_.empty()) {
        for (const VQTBaseUnknown_WR& waiting : std::exchange(waiting_, {})) {
            const VQTISpecObject_var feature = waiting.Get();
            // RepOf is called for its effect, which is to build what is out of date. Removed
            // features are passed over.
            if (!feature || !feature->IsNull()) vqt::RepOf(waiting.Get());
        }
    }
}

HRESULT VQTVisManager::AttachTo(const VQTPathElement& path, VQTViewpoint& viewpoint)
{
    const VQTI2DGeoVisu_var visu = path.GetLeaf();
    if (!visu) return E_FAIL;
    vqt::RepGroup& content = viewpoint.GetContent();
    VQTRep* const rep = visu->GetRep();
    // Removed first, so that attaching a rep again does not list it twice.
    content.RemoveChild(rep);
    content.AddChild(rep);
    return S_OK;
}

void VQTVisManager::DetachFrom(const VQTPathElement& path, VQTViewpoint& viewpoint)
{
    vqt::RepGroup& content = viewpoint.GetContent();
    // GiveRep does not build, so no rep is made merely to be taken out.
    if (const VQTI2DGeoVisu_var visu = path.GetLeaf()) content.RemoveChild(visu->GiveRep());
}

// Walks down the picked reps to the first one whose element has a visu other than the path's leaf
// and hands it the rest. VQTExtIVisu::DecodeGraphic adds itself to the path and calls back here,
// so the two descend in turns until no child rep is left.
HRESULT VQTVisManager::DecodeNextGraphicElement(const VQTPickPath& pick, VQTPathElement& path)
{
    VQTPickPath rest = pick;
    while (const VQTRep* const rep = rest.NextChildRep()) {
        const VQTI2DGeoVisu_var visu = rep->GetIdentificator().GetId();
        if (visu && !visu->IsEqual(path.GetLeaf())) return visu->DecodeGraphic(rest, path);
    }
    return S_OK;
}

VQT2DBagRep& VQT2DViewpoint::GetContent()
{
    // Callers thus get the content with its waiting rebuilds done, unless a transaction is open.
    VQTVisManager::GetVisManager()->Commit();
    return *content_;
}
