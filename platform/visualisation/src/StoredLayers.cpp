/*
 * Carries a document's layers and filters into its file and back. `BeforeSave` writes them into a
 * container of their own, as attributes of named start-ups and as parallel lists with one entry
 * per layer or filter. `AfterLoad` reads them through `ReadStoredLayers` and hands them to the
 * document. Writing and reading share the same `StoredValue` and key constants, so changing one of
 * those strings cuts the code off from files already saved.
 */
#include "visualisation/StoredLayers.h"

#include "model/Container.h"
#include "model/ContainerServices.h"
#include "model/Document.h"
#include "model/Persistency.h"
#include "model/Undo.h"

namespace vqt {
namespace {

using Numbers = std::vector<int>;
using Texts = std::vector<std::string>;

constexpr std::string_view kLayersContainerType = "VQTLayersCont";

/// A value that is stored as an attribute of a start-up.
struct StoredValue {
    std::string_view startUp;
    AttributeKey attribute;

    VQTISpecAttrAccess_var HolderIn(const VQTIContainer& container) const { return FindStartUp(startUp, &container); }

    template <class T>
    std::optional<T> In(const VQTIContainer& container) const
    {
        const VQTISpecAttrAccess_var holder = HolderIn(container);
        return holder ? holder->FindValue<T>(attribute) : std::nullopt;
    }

    VQTISpecAttrAccess_var FeatureIn(const VQTIContainer& container) const
    {
        const VQTISpecAttrAccess_var holder = HolderIn(container);
        // Null both when the start-up is missing and when its attribute leads nowhere, so callers
        // have one test to make.
        return holder ? holder->GetSpecObject(attribute) : nullptr;
    }

    void Write(Container& container, AttributeValue value) const
    {
        StartUpIn(container, startUp).SetValue(attribute, std::move(value));
    }

    /// The feature that the attribute is made to lead to.
    Feature& LinkListsIn(Container& container) const
    {
        // The lists live in a second start-up, named for instance `LayersListLink.Lists`. It is
        // found again by that name at the next save, and the link is simply set anew.
        Feature& lists = StartUpIn(container, std::string(startUp) + ".Lists");
        StartUpIn(container, startUp).SetLink({attribute}, &lists);
        return lists;
    }

    static Feature& StartUpIn(Container& container, std::string_view name)
    {
        // An existing start-up is used again, so repeated saves do not pile up features of the
        // same name.
        if (Feature* const existing = As<Feature>(FindStartUp(name, &container).Get())) return *existing;
        Feature& created = container.CreateFeature(kStartUpType);
        created.Set(kAlias, std::string(name));
        return created;
    }
};

constexpr StoredValue kCurrentLayer{"CurrentLayer", "LayerNumber"};
constexpr StoredValue kCurrentFilter{"CurrentFilter", "FilterName"};
constexpr StoredValue kLayerList{"LayersListLink", "LinkToListOfLayers"};
constexpr StoredValue kFilterList{"FiltersListLink", "LinkToListOfFilters"};

constexpr AttributeKey kLayerNumbers = "ListOfLayerNumbers";
constexpr AttributeKey kLayerNames = "ListOfLayerNames";
constexpr AttributeKey kLayerComments = "ListOfLayerComments";
constexpr AttributeKey kFilterVisibility = "ListOfFilterVisibility";
constexpr AttributeKey kFilterNames = "ListOfFilterNames";
constexpr AttributeKey kFilterContents = "ListOfFilterContents";
constexpr ChildAttribute kFilterLayers{"ListOfFilterLayers"};
constexpr AttributeKey kShownNumbers = "LayersNumbers";

// Parallel lists of different lengths come from a damaged file. They are read as far as all of them go.

VQTListPtrVQTLayer ReadLayers(const VQTISpecAttrAccess& lists)
{
    const auto numbers = lists.FindValue<Numbers>(kLayerNumbers);
    const auto names = lists.FindValue<Texts>(kLayerNames);
    const auto comments = lists.FindValue<Texts>(kLayerComments);
    if (!numbers || !names || !comments) return {};

    VQTListPtrVQTLayer layers;
    // With 3 numbers, 2 names and 3 comments, two layers are read. A list that is missing
    // altogether gives none.
    for (std::size_t i = 0; i < std::min({numbers->size(), names->size(), comments->size()}); ++i) {
        layers.Append(vqt::Make<VQTLayer>((*numbers)[i], (*names)[i], (*comments)[i]));
    }
    return layers;
}

void ReadLayersOfFilter(const VQTISpecAttrAccess_var& stored, const VQTListPtrVQTLayer& layers, VQTLayersFilter& filter)
{
    const auto numbers = stored ? stored->FindValue<Numbers>(kShownNumbers) : std::nullopt;
    // A filter without a list of layers is stored with an empty one, so an empty list leaves the
    // filter as it was made.
    if (!numbers || numbers->empty()) return;

    VQTListPtrVQTLayer shown;
    for (const int number : *numbers) {
        // Numbers that no layer in the list has are passed over.
        if (VQTLayer* const layer = VQTLayer::GetLayerFromList(layers, number)) shown.Append(layer);
    }
    filter.SetListOfLayers(std::move(shown));
}

VQTListPtrVQTLayersFilter ReadFilters(const VQTISpecAttrAccess& lists, const VQTListPtrVQTLayer& layers)
{
    const auto names = lists.FindValue<Texts>(kFilterNames);
    const auto contents = lists.FindValue<Texts>(kFilterContents);
    if (!names || !contents) return {};

    // The visibility list only limits the count here; its values are not read.
    const int count = std::min({lists.GetListSize(kFilterVisibility), static_cast<int>(names->size()),
                                static_cast<int>(contents->size()), lists.GetListSize(kFilterLayers.key)});
    VQTListPtrVQTLayersFilter filters;
    for (int i = 0; i < count; ++i) {
        const auto filter = vqt::Make<VQTLayersFilter>((*names)[i], (*contents)[i]);
        // Stored lists count from 1, the vectors beside them from 0.
        ReadLayersOfFilter(lists.GetSpecObjectAt(kFilterLayers.key, i + 1), layers, *filter);
        filters.Append(filter);
    }
    return filters;
}

template <class Items, class Getter>
auto Column(const Items& items, Getter get)
{
    // The item is only named to find the getter's type and is never fetched, so an empty list is
    // fine. References are stripped, because the column holds values.
    std::vector<std::remove_cvref_t<decltype((items[1].Get()->*get)())>> column;
    for (const auto& item : items) column.push_back((item.Get()->*get)());
    return column;
}

void WriteLayers(Feature& lists, const VQTListPtrVQTLayer& layers)
{
    lists.SetValue(kLayerNumbers, Column(layers, &VQTLayer::GetNumber));
    lists.SetValue(kLayerNames, Column(layers, &VQTLayer::GetName));
    lists.SetValue(kLayerComments, Column(layers, &VQTLayer::GetComment));
}

void WriteFilters(Feature& lists, const VQTListPtrVQTLayersFilter& filters)
{
    // One entry of 1 for each filter. The list cannot be left out, since `ReadFilters` reads no
    // more filters than it has entries.
    lists.SetValue(kFilterVisibility, Numbers(filters.Size(), 1));
    lists.SetValue(kFilterNames, Column(filters, &VQTLayersFilter::GetName));
    lists.SetValue(kFilterContents, Column(filters, &VQTLayersFilter::GetContents));

    // The features of the last save are used again, so that an unchanged document gives an unchanged file.
    const FeatureList earlier = lists.GetChildren(kFilterLayers);
    // Features beyond the present number of filters go: with 5 from the last save and 3 filters
    // now, 4 and 5 are removed and 1 to 3 are filled anew.
    for (int position = filters.Size() + 1; position <= earlier.Size(); ++position) earlier[position]->Remove();
    for (int position = 1; position <= filters.Size(); ++position) {
        Feature& shown =
            earlier.HasPosition(position) ? *earlier[position] : lists.CreateChild(kFilterLayers, kStartUpType);
        // A filter without a list of layers is written as an empty list, which also clears what a
        // reused feature held before.
        const VQTListPtrVQTLayer layers = filters[position]->GetListOfLayers().value_or(VQTListPtrVQTLayer());
        shown.SetValue(kShownNumbers, Column(layers, &VQTLayer::GetNumber));
    }
}

/// Takes what a document's `VQTILayersAndFilters` holds into its file, and back.
class LayerStorage final : public DocumentExtension<VQTIDocPersistencyExits> {
public:
    HRESULT BeforeSave(IUnknown*) override
    {
        const VQTILayersAndFilters_var source = this;
        // A document that does not offer the layers interface has nothing to store, and its file
        // gets no container.
        if (!source) return S_FALSE;
        // The store is a copy that only a save writes and only opening reads; the layers themselves live outside the
        // features. Saving is no step of the user's, and must neither add to the undo log nor cost the redo.
        const UnrecordedChanges unrecorded(&Self());
        // The container is itself a change to the document, so the guard above has to exist before
        // this line and last until the lists are written.
        if (!FindStore()) Self().GetCompoundContainer()->CreateContainer(kLayersContainerType);
        Container& store = *FindStore();

        VQTUnicodeString filterName;
        source->GetCurrentFilter(filterName);
        kCurrentFilter.Write(store, filterName);
        kCurrentLayer.Write(store, source->GetCurrentLayer());
        WriteLayers(kLayerList.LinkListsIn(store), source->GetListOfLayers());
        WriteFilters(kFilterList.LinkListsIn(store), source->GetListOfFilters());
        return S_OK;
    }

    HRESULT AfterLoad(IUnknown*) override
    {
        const VQTILayersAndFilters_var target = this;
        if (!target || !FindStore()) return S_FALSE;

        StoredLayers stored = ReadStoredLayers(*FindStore());
        target->SetCurrentLayer(stored.currentLayer);
        // The current filter is stored by name and must be looked up before `stored.filters` is
        // moved away below. Searching that same list makes the current filter one of the filters
        // the document receives.
        target->SetCurrentFilter(VQTLayersFilter::GetFilterFromList(stored.filters, stored.currentFilterName));
        target->SetListOfLayers(std::move(stored.layers));
        target->SetListOfFilters(std::move(stored.filters));
        return S_OK;
    }

    HRESULT AfterSave(IUnknown*) override { return S_OK; }
    HRESULT BeforeClose(IUnknown*) override { return S_OK; }

private:
    Container* FindStore() const { return Self().GetCompoundContainer()->FindContainer(kLayersContainerType); }
};

const LateTypes kTypes{kContainerType, {kLayersContainerType}};
const ExtensionOf<LayerStorage> kLayerStorage{"VQTDocument"};

} // namespace

bool HoldsStoredLayers(const VQTIContainer& container)
{
    // One of the four start-ups is enough, even if its attribute has no value.
    return std::ranges::any_of(std::array{kCurrentLayer, kCurrentFilter, kLayerList, kFilterList},
                               [&](const StoredValue& value) { return value.HolderIn(container) != nullptr; });
}

StoredLayers ReadStoredLayers(const VQTIContainer& container)
{
    StoredLayers stored;
    // A missing value keeps the default that `StoredLayers` starts with.
    stored.currentLayer = kCurrentLayer.In<int>(container).value_or(stored.currentLayer);
    stored.currentFilterName = kCurrentFilter.In<std::string>(container).value_or("");
    if (const VQTISpecAttrAccess_var lists = kLayerList.FeatureIn(container)) stored.layers = ReadLayers(*lists);
    if (const VQTISpecAttrAccess_var lists = kFilterList.FeatureIn(container)) {
        // Filters refer to layers by number, so the layers must have been read by now. Without a
        // layer list, the filters are still read but find no layers to show.
        stored.filters = ReadFilters(*lists, stored.layers);
    }
    return stored;
}

} // namespace vqt
