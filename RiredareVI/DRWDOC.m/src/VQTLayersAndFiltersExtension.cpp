#include "VQTIDftPrivateLayersAndFilters.h"
#include "model/Container.h"
#include "model/ContainerServices.h"
#include "model/Document.h"

const IID IID_VQTIDftPrivateLayersAndFilters = VQTIDftPrivateLayersAndFilters::ClassId();

namespace {

using Numbers = std::vector<int>;
using Texts = std::vector<std::string>;

/// A value that is stored as an attribute of a start-up.
struct StoredValue {
    std::string_view startUp;
    vqt::AttributeKey attribute;

    VQTISpecAttrAccess_var HolderIn(const VQTIContainer* container) const { return FindStartUp(startUp, container); }

    template <class T>
    std::optional<T> In(const VQTIContainer* container) const
    {
        const VQTISpecAttrAccess_var holder = HolderIn(container);
        return holder ? holder->FindValue<T>(attribute) : std::nullopt;
    }

    VQTISpecAttrAccess_var FeatureIn(const VQTIContainer* container) const
    {
        const VQTISpecAttrAccess_var holder = HolderIn(container);
        return holder ? holder->GetSpecObject(attribute) : nullptr;
    }
};

constexpr StoredValue kCurrentLayer{"CurrentLayer", "LayerNumber"};
constexpr StoredValue kCurrentFilter{"CurrentFilter", "FilterName"};
constexpr StoredValue kLayerList{"LayersListLink", "LinkToListOfLayers"};
constexpr StoredValue kFilterList{"FiltersListLink", "LinkToListOfFilters"};

constexpr vqt::AttributeKey kFilterVisibility = "ListOfFilterVisibility";
constexpr vqt::AttributeKey kFilterLayers = "ListOfFilterLayers";

VQTIContainer_var FindStartUpContainer(const VQTDocument& document)
{
    for (VQTIContainer* member : document.GetCompoundContainer()->ListMembers<VQTIContainer>()) {
        for (const StoredValue& value : {kCurrentLayer, kCurrentFilter, kLayerList, kFilterList}) {
            if (value.HolderIn(member)) return member;
        }
    }
    return nullptr;
}

// Parallel lists of different lengths come from a damaged file. They are read as far as all of them go.

VQTListPtrVQTLayer ReadLayers(const VQTISpecAttrAccess& lists)
{
    const auto numbers = lists.FindValue<Numbers>("ListOfLayerNumbers");
    const auto names = lists.FindValue<Texts>("ListOfLayerNames");
    const auto comments = lists.FindValue<Texts>("ListOfLayerComments");
    if (!numbers || !names || !comments) return {};

    VQTListPtrVQTLayer layers;
    for (std::size_t i = 0; i < std::min({numbers->size(), names->size(), comments->size()}); ++i) {
        layers.Append(vqt::Make<VQTLayer>((*numbers)[i], (*names)[i], (*comments)[i]));
    }
    return layers;
}

void ReadLayersOfFilter(const VQTISpecAttrAccess_var& stored, const VQTListPtrVQTLayer& layers, VQTLayersFilter& filter)
{
    const auto numbers = stored ? stored->FindValue<Numbers>("LayersNumbers") : std::nullopt;
    if (!numbers || numbers->empty()) return;

    VQTListPtrVQTLayer shown;
    for (const int number : *numbers) {
        if (VQTLayer* const layer = VQTLayer::GetLayerFromList(layers, number)) shown.Append(layer);
    }
    filter.SetListOfLayers(std::move(shown));
}

VQTListPtrVQTLayersFilter ReadFilters(const VQTISpecAttrAccess& lists, const VQTListPtrVQTLayer& layers)
{
    const auto names = lists.FindValue<Texts>("ListOfFilterNames");
    const auto contents = lists.FindValue<Texts>("ListOfFilterContents");
    if (!names || !contents) return {};

    const int count = std::min({lists.GetListSize(kFilterVisibility), static_cast<int>(names->size()),
                                static_cast<int>(contents->size()), lists.GetListSize(kFilterLayers)});
    VQTListPtrVQTLayersFilter filters;
    for (int i = 0; i < count; ++i) {
        const auto filter = vqt::Make<VQTLayersFilter>((*names)[i], (*contents)[i]);
        ReadLayersOfFilter(lists.GetSpecObjectAt(kFilterLayers, i + 1), layers, *filter);
        filters.Append(filter);
    }
    return filters;
}

} // namespace

/// Gives a drawing the platform's layers and filters.
class VQTDrawingLayersAndFilters final : public VQTFecLayersAndFiltersImpl {
    VQT_DECLARE_CLASS(VQTDrawingLayersAndFilters);
};

VQT_DEFINE_CLASS(VQTDrawingLayersAndFilters, DataExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TIE(VQTILayersAndFilters, VQTDrawingLayersAndFilters);

class VQTLayersAndFiltersExtension final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTLayersAndFiltersExtension);

    VQTLayersFilter* GetStoredCurrentFilter()
    {
        ReadStoredLayersAndFilters();
        if (currentFilterName_.empty()) currentFilterName_ = "ALL";
        for (VQTLayersFilter* filter : filters_) {
            if (filter && filter->GetName() == currentFilterName_) return filter;
        }
        return nullptr;
    }

    int GetStoredCurrentLayer()
    {
        ReadStoredLayersAndFilters();
        return currentLayer_;
    }

    VQTListPtrVQTLayer* GetStoredLayers()
    {
        ReadStoredLayersAndFilters();
        return &layers_;
    }

    VQTListPtrVQTLayersFilter* GetStoredFilters()
    {
        ReadStoredLayersAndFilters();
        return &filters_;
    }

    HRESULT ReleaseStoredLists()
    {
        filters_.RemoveAll();
        layers_.RemoveAll();
        return S_OK;
    }

private:
    void ReadStoredLayersAndFilters()
    {
        if (std::exchange(read_, true)) return;
        const VQTIContainer_var container = FindStartUpContainer(*VQTDocument_var(this));
        if (!container) return;

        currentLayer_ = kCurrentLayer.In<int>(container).value_or(currentLayer_);
        currentFilterName_ = kCurrentFilter.In<std::string>(container).value_or("");
        if (const VQTISpecAttrAccess_var lists = kLayerList.FeatureIn(container)) layers_ = ReadLayers(*lists);
        if (const VQTISpecAttrAccess_var lists = kFilterList.FeatureIn(container))
            filters_ = ReadFilters(*lists, layers_);
    }

    VQTUnicodeString currentFilterName_;
    int currentLayer_ = VQTLayerNumber::GetNoneLayerNumber();
    bool read_ = false;
    VQTListPtrVQTLayer layers_;
    VQTListPtrVQTLayersFilter filters_;
};

VQT_DEFINE_CLASS(VQTLayersAndFiltersExtension, DataExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TRANSIENT_TIE(VQTIDftPrivateLayersAndFilters, VQTLayersAndFiltersExtension);
