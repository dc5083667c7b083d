/*
 * Keeps the lists of layers and filters for the session and for each document, and applies a
 * filter to a document. The session's lists are filled from the settings or by VQTLayer::Add. A
 * document takes them over when its own lists are first asked for, unless it has been given
 * others. VQTApplyFilter sets the current filter of both, then announces the features that have a
 * layer, so that their reps can follow.
 */
#include "visualisation/Layers.h"

#include "model/Container.h"
#include "model/Document.h"
#include "runtime/SessionLocal.h"
#include "runtime/Settings.h"
#include "visualisation/VisProperties.h"

VQT_DEFINE_PLATFORM_CLASS(VQTFilterAppliedNotif, VQTNotification);

namespace {

constexpr std::string_view kRepository = "LayersAndFilters";

struct ApplicationLayers {
    VQTListPtrVQTLayer layers;
    int currentLayer = VQTLayerNumber::GetNoneLayerNumber();
    VQTListPtrVQTLayersFilter filters;
    VQTLayersFilter_var currentFilter;
};

ApplicationLayers& Application()
{
    return vqt::SessionLocal<ApplicationLayers>();
}

/// Such as "LayerName2", for the second of the stored layers.
VQTString Key(const char* stem, int position)
{
    return stem + std::to_string(position);
}

VQTUnicodeString StoredText(const char* stem, int position)
{
    return vqt::ReadSetting<VQTUnicodeString>(kRepository, Key(stem, position), "");
}

VQTLayersFilter* FindFilter(const VQTUnicodeString& name)
{
    return VQTLayersFilter::GetFilterFromList(Application().filters, name);
}

template <class List>
HRESULT AppendTo(List* target, const List& items)
{
    // The items go behind whatever the caller's list already holds.
    if (!target) return E_INVALIDARG;
    target->AppendAll(items);
    return S_OK;
}

} // namespace

VQTLayer* VQTLayer::GetLayerFromList(const VQTListPtrVQTLayer& layers, int number)
{
    for (VQTLayer* layer : layers) {
        // The first match wins, so a later layer with the same number is not found.
        if (layer && layer->GetNumber() == number) return layer;
    }
    return nullptr;
}

const VQTListPtrVQTLayer& VQTLayer::GetLayers()
{
    return Application().layers;
}

VQTLayer_var VQTLayer::Add(int number, VQTUnicodeString name, VQTUnicodeString comment)
{
    // Duplicate numbers are not checked here; LoadListFromSettings looks for them before it calls
    // this.
    const auto layer = vqt::Make<VQTLayer>(number, std::move(name), std::move(comment));
    Application().layers.Append(layer);
    return layer;
}

void VQTLayer::Remove(VQTLayer* layer)
{
    Application().layers.RemoveValue(layer);
}

VQTLayer* VQTLayer::GetCurrentLayer()
{
    // Only the number is remembered, so this is null when no listed layer has it, for instance
    // after the layer was removed.
    return GetLayerFromList(GetLayers(), Application().currentLayer);
}

void VQTLayer::SetCurrentLayer(int number)
{
    Application().currentLayer = number;
}

bool VQTLayersFilter::Shows(int layerNumber) const
{
    if (layers_) return VQTLayer::GetLayerFromList(*layers_, layerNumber) != nullptr;
    // The commas on both sides make whole numbers match: in "1,12", 12 is found as ",12,", but 2
    // is not, as ",2," does not occur. The contents must therefore have no spaces around the
    // numbers.
    return (',' + contents_ + ',').find(',' + std::to_string(layerNumber) + ',') != std::string::npos;
}

VQTLayersFilter* VQTLayersFilter::GetFilterFromList(const VQTListPtrVQTLayersFilter& filters,
                                                    const VQTUnicodeString& name)
{
    for (VQTLayersFilter* filter : filters) {
        if (filter && filter->GetName() == name) return filter;
    }
    return nullptr;
}

VQTLayersFilter* VQTLayersFilter::GetCurrentFilter()
{
    return Application().currentFilter;
}

void VQTLayerPersistence::LoadListFromSettings()
{
    for (int position = 1; position <= vqt::ReadSetting(kRepository, "LayerCount", 0); ++position) {
        const int number = vqt::ReadSetting(kRepository, Key("LayerNumber", position), 0);
        // A number already listed is skipped, so loading again adds no duplicates and leaves the
        // present name and comment alone.
        if (VQTLayer::GetLayerFromList(VQTLayer::GetLayers(), number)) continue;
        VQTLayer::Add(number, StoredText("LayerName", position), StoredText("LayerComment", position));
    }
}

void VQTLayerPersistence::WriteListInSettings(VQTListPtrVQTLayer& written)
{
    const VQTListPtrVQTLayer& layers = VQTLayer::GetLayers();
    // Positions count from 1, as in the keys. The count limits what LoadListFromSettings reads
    // back, so entries beyond it are ignored.
    std::vector<std::pair<VQTString, VQTSettingRepository::Value>> settings{{"LayerCount", layers.Size()}};
    for (int position = 1; position <= layers.Size(); ++position) {
        settings.emplace_back(Key("LayerNumber", position), layers[position]->GetNumber());
        settings.emplace_back(Key("LayerName", position), layers[position]->GetName());
        settings.emplace_back(Key("LayerComment", position), layers[position]->GetComment());
    }
    VQTSettingRepository::GetRepository(kRepository)->WriteSettings(settings);
    written.AppendAll(layers);
}

void VQTLayerPersistence::WriteCurrentInSettings(int number)
{
    VQTSettingRepository::GetRepository(kRepository)->WriteSetting("CurrentLayer", number);
}

void VQTFilterPersistence::LoadListFromSettings()
{
    for (int position = 1; position <= vqt::ReadSetting(kRepository, "FilterCount", 0); ++position) {
        const VQTUnicodeString name = StoredText("FilterName", position);
        // Filters are told apart by name alone; one already listed keeps its contents.
        if (FindFilter(name)) continue;
        Application().filters.Append(vqt::Make<VQTLayersFilter>(name, StoredText("FilterContents", position)));
    }
}

void VQTApplyFilter(const VQTUnicodeString& name, const VQTUnicodeString& contents, VQTDocument* document,
                    VQTFilterChange change)
{
    VQTLayersFilter_var filter = name.empty() ? nullptr : FindFilter(name);
    // A listed filter is used only if its contents agree. If "A" is listed with "1,2" and "1,3" is
    // asked for, a new filter becomes current, while the list keeps the old one. An empty name
    // leaves no filter at all.
    if (!name.empty() && (!filter || filter->GetContents() != contents)) {
        filter = vqt::Make<VQTLayersFilter>(name, contents);
    }
    Application().currentFilter = filter;
    // Without a document, just the session's current filter changes.
    if (!document) return;

    // The document must have its new filter before the features are announced, since whether they
    // show depends on it.
    if (const VQTILayersAndFilters_var layers = document) layers->SetCurrentFilter(filter);
    for (const vqt::Container* container : document->ListContainers()) {
        for (const vqt::Feature* feature : container->GetFeatures()) {
            // Features without a stored layer are passed over, as no filter hides them.
            if (vqt::StoredVisProperties(feature, VQTVisGeomType::Global).GetLayer())
                vqt::AnnounceVisProperty(feature, VQTVisPropertyType::Layer);
        }
    }
    // Raised last, when every announcement has been made.
    VQTFilterAppliedNotif applied(change);
    vqt::RaiseEvent(document, applied.IsA(), &applied);
}

bool VQTFecLayersAndFiltersImpl::IsLayerVisible(int number) const
{
    // Without a filter every layer is visible, and the none layer stays visible under any filter.
    return !currentFilter_ || number == VQTLayerNumber::GetNoneLayerNumber() || currentFilter_->Shows(number);
}

void VQTFecLayersAndFiltersImpl::SetCurrentLayer(int number)
{
    // std::exchange gives back the former number, so choosing the current layer again does not
    // mark the document as changed.
    if (std::exchange(currentLayer_, number) != number) NoteChange();
}

void VQTFecLayersAndFiltersImpl::SetListOfLayers(VQTListPtrVQTLayer layers)
{
    // Unlike the current layer, a list is not compared with the former one: setting it always
    // counts as a change.
    layers_ = std::move(layers);
    NoteChange();
}

void VQTFecLayersAndFiltersImpl::SetListOfFilters(VQTListPtrVQTLayersFilter filters)
{
    filters_ = std::move(filters);
    NoteChange();
}

void VQTFecLayersAndFiltersImpl::NoteChange() const
{
    if (const VQTDocument_var document = this) document->SetDirty(true);
}

HRESULT VQTFecLayersAndFiltersImpl::GetCurrentFilter(VQTUnicodeString& name) const
{
    // On failure `name` is left untouched.
    if (!currentFilter_) return E_FAIL;
    name = currentFilter_->GetName();
    return S_OK;
}

HRESULT VQTFecLayersAndFiltersImpl::GetListOfLayers(VQTListPtrVQTLayer* layers)
{
    return AppendTo(layers, GetListOfLayers());
}

const VQTListPtrVQTLayer& VQTFecLayersAndFiltersImpl::GetListOfLayers()
{
    // Must come first: the list may still be empty of any value, and value() needs one.
    UseStandard();
    return layers_.value();
}

HRESULT VQTFecLayersAndFiltersImpl::GetListOfFilters(VQTListPtrVQTLayersFilter* filters)
{
    return AppendTo(filters, GetListOfFilters());
}

const VQTListPtrVQTLayersFilter& VQTFecLayersAndFiltersImpl::GetListOfFilters()
{
    UseStandard();
    return filters_.value();
}

void VQTFecLayersAndFiltersImpl::UseStandard()
{
    // Each list is filled in separately and only once, so one that was set, even to no layers, is
    // kept. NoteChange is not called, because merely reading the lists must not make the document
    // dirty.
    if (!layers_) layers_ = Application().layers;
    if (!filters_) filters_ = Application().filters;
}
