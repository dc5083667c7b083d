#pragma once

#include "runtime/Events.h"
#include "runtime/SessionLocal.h"

class VQTI2DGeoVisu;
class VQTPathElement;
class VQTPickPath;
class VQTViewpoint;

/// Keeps the reps in step with the model, by passing the session's model events to the visus.
///
/// A modified element's rep is rebuilt at once, if its visu asks for that. A removed element's rep is destroyed. An
/// element that has gained a child is rebuilt when a rep is next asked for, since the child is not complete yet and
/// many more may follow.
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

private:
    friend VQTVisManager& vqt::SessionLocal<VQTVisManager>();

    VQTVisManager();

    void OnModelEvent(const vqt::Event& event);
    void OnModified(VQTBaseUnknown& element, const VQTNotification& notification);
    void RebuildLater(VQTI2DGeoVisu& visu);
    void RebuildHolderLater(const IUnknown* father);

    std::vector<VQTBaseUnknown_WR> waiting_;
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
