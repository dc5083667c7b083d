/*
 * Gives drawings the platform's layers and filters, and beside them access to layers and filters
 * that were stored in the document. The stored ones are read at the first request of any getter
 * and kept in stored_, which all getters share. Callers may empty the lists once they are done
 * with them.
 */
#include "VQTIDftPrivateLayersAndFilters.h"
#include "model/Container.h"
#include "model/Document.h"
#include "visualisation/StoredLayers.h"

const IID IID_VQTIDftPrivateLayersAndFilters = VQTIDftPrivateLayersAndFilters::ClassId();

/// Gives a drawing the platform's layers and filters.
class VQTDrawingLayersAndFilters final : public VQTFecLayersAndFiltersImpl {
    VQT_DECLARE_CLASS(VQTDrawingLayersAndFilters);
};

VQT_DEFINE_CLASS(VQTDrawingLayersAndFilters, DataExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TIE(VQTILayersAndFilters, VQTDrawingLayersAndFilters);

class VQTLayersAndFiltersExtension final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTLayersAndFiltersExtension);

    // An empty name is replaced by "ALL" in stored_ itself, so later calls find it there. The
    // filter is looked up in the stored list, so this must be called before ReleaseStoredLists.
    VQTLayersFilter* GetStoredCurrentFilter()
    {
        ReadStoredLayersAndFilters();
        if (stored_.currentFilterName.empty()) stored_.currentFilterName = "ALL";
        return VQTLayersFilter::GetFilterFromList(stored_.filters, stored_.currentFilterName);
    }

    int GetStoredCurrentLayer()
    {
        ReadStoredLayersAndFilters();
        return stored_.currentLayer;
    }

    // Points into this object, so the list stays owned here, and ReleaseStoredLists empties it
    // under the caller.
    VQTListPtrVQTLayer* GetStoredLayers()
    {
        ReadStoredLayersAndFilters();
        return &stored_.layers;
    }

    VQTListPtrVQTLayersFilter* GetStoredFilters()
    {
        ReadStoredLayersAndFilters();
        return &stored_.filters;
    }

    // read_ stays set, so getters called afterwards return empty lists instead of reading the
    // document again. The current layer and the filter name are kept.
    HRESULT ReleaseStoredLists()
    {
        stored_.filters.RemoveAll();
        stored_.layers.RemoveAll();
        return S_OK;
    }

private:
    void ReadStoredLayersAndFilters()
    {
        // Set before the search, so a document without stored layers is searched just once and
        // keeps the default values.
        if (std::exchange(read_, true)) return;
        const auto members = VQTDocument_var(this)->GetCompoundContainer()->ListMembers<VQTIContainer>();
        const auto holder =
            std::ranges::find_if(members, [](const auto& member) { return vqt::HoldsStoredLayers(*member); });
        if (holder != members.end()) stored_ = vqt::ReadStoredLayers(**holder);
    }

    bool read_ = false;
    vqt::StoredLayers stored_;
};

VQT_DEFINE_CLASS(VQTLayersAndFiltersExtension, DataExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TRANSIENT_TIE(VQTIDftPrivateLayersAndFilters, VQTLayersAndFiltersExtension);
