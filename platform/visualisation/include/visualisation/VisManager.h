#pragma once

#include "runtime/Events.h"
#include "runtime/SessionLocal.h"

#include <unordered_map>

class VQTI2DGeoVisu;
class VQTPathElement;
class VQTPickPath;
class VQTViewpoint;

/// Keeps the reps in step with the model, by passing the session's model events to the visus.
///
/// A modified element's rep is rebuilt at once, if its visu asks for that. A removed element's rep is destroyed. An
/// element that has gained a child is rebuilt when a rep is next asked for, since the child is not complete yet and
/// many more may follow. So is every rep drawn from an element that was created, changed or removed, or from one of
/// its ancestors: see `DrawsFrom`.
class VQTVisManager final : public VQTBaseUnknown {
public:
    static VQTVisManager* GetVisManager();

    /// Shows the leaf of `path` in the viewpoint. E_FAIL when it has no visu.
    HRESULT AttachTo(const VQTPathElement& path, VQTViewpoint& viewpoint);
    void DetachFrom(const VQTPathElement& path, VQTViewpoint& viewpoint);

    /// Has the next element below the pick's cursor decode the rest of the pick.
    HRESULT DecodeNextGraphicElement(const VQTPickPath& pick, VQTPathElement& path);

    /// Rebuilds wait until the outermost transaction ends; see `vqt::VisuTransaction`.
    void BeginTransaction() { ++transactions_; }
    void EndTransaction();

    /// Rebuilds what has been waiting, unless a transaction is open.
    void Commit();

    /// How much of a source a visu draws from.
    enum class Reach { ItselfAndBelow, Itself };

    /// Has the rep of `visu` built again when a rep is next asked for, once `source` (or, unless `reach` says
    /// otherwise, anything below it) is created, changed or removed, by whatever road, undo and redo included. A visu
    /// names what it draws from, other than its own element and what it shows as reps of their own, each time it builds
    /// its rep. `GetRep` forgets the sources of the build before, but for those that are removed: an undo may bring
    /// them back.
    void DrawsFrom(const VQTI2DGeoVisu& visu, const IUnknown* source, Reach reach = Reach::ItselfAndBelow);
    void ForgetSources(const VQTI2DGeoVisu& visu);

private:
    friend VQTVisManager& vqt::SessionLocal<VQTVisManager>();

    VQTVisManager();

    void OnModelEvent(const vqt::Event& event);
    void OnModified(VQTBaseUnknown& element, const VQTNotification& notification);
    void RebuildLater(VQTI2DGeoVisu& visu);
    void RebuildHolderLater(const IUnknown* father);
    /// Asks for the reps drawn from the element or from one of its ancestors.
    void RebuildDrawnFromLater(const IUnknown* element);

    /// An object by its address, which a later object may take once it has died.
    struct Known {
        const VQTBaseUnknown* address = nullptr;
        VQTBaseUnknown_WR object;

        bool IsAlive() const { return object.Get() == address; }
    };
    struct Drawer : Known {
        Reach reach = Reach::ItselfAndBelow;
    };
    struct Drawers {
        VQTBaseUnknown_WR source;
        std::vector<Drawer> visus;
    };

    std::vector<VQTBaseUnknown_WR> waiting_;
    /// The visus that draw from each source, and the sources of each visu, by address.
    std::unordered_map<const VQTBaseUnknown*, Drawers> drawersOf_;
    std::unordered_map<const VQTBaseUnknown*, std::vector<const VQTBaseUnknown*>> sourcesOf_;
    int transactions_ = 0;
};

namespace vqt {

class VisuTransaction {
public:
    VisuTransaction() { manager_.BeginTransaction(); }
    VisuTransaction(const VisuTransaction&) = delete;
    VisuTransaction& operator=(const VisuTransaction&) = delete;
    ~VisuTransaction() { manager_.EndTransaction(); }

private:
    VQTVisManager& manager_ = *VQTVisManager::GetVisManager();
};

} // namespace vqt
