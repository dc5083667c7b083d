#pragma once

#include "runtime/Events.h"
#include "runtime/Forwarder.h"
#include "runtime/Text.h"

#include <optional>

class VQTDocument;
VQT_HANDLE(VQTILayersAndFilters);
VQT_HANDLE(VQTLayer);
VQT_HANDLE(VQTLayersFilter);

using VQTListPtrVQTLayer = vqt::List<VQTLayer_var>;
using VQTListPtrVQTLayersFilter = vqt::List<VQTLayersFilter_var>;

struct VQTLayerNumber {
    /// The layer of an element that lies on none.
    static constexpr int GetNoneLayerNumber() { return 1024; }
};

/// A layer. The static members are about the application's layers; a document can have others.
class VQTLayer final : public VQTBaseUnknown {
public:
    VQTLayer(int number, VQTUnicodeString name, VQTUnicodeString comment)
        : number_(number), name_(std::move(name)), comment_(std::move(comment))
    {}

    int GetNumber() const { return number_; }
    const VQTUnicodeString& GetName() const { return name_; }
    const VQTUnicodeString& GetComment() const { return comment_; }

    /// The first layer of that number, or null.
    static VQTLayer* GetLayerFromList(const VQTListPtrVQTLayer& layers, int number);

    static const VQTListPtrVQTLayer& GetLayers();
    static VQTLayer_var Add(int number, VQTUnicodeString name = {}, VQTUnicodeString comment = {});
    static void Remove(VQTLayer* layer);

    /// Null while the current number is that of no layer.
    static VQTLayer* GetCurrentLayer();
    static void SetCurrentLayer(int number);

private:
    int number_;
    VQTUnicodeString name_;
    VQTUnicodeString comment_;
};

/// Names the layers that are shown.
class VQTLayersFilter final : public VQTBaseUnknown {
public:
    /// `contents` lists layer numbers, such as "0,3,7".
    VQTLayersFilter(VQTUnicodeString name, VQTUnicodeString contents)
        : name_(std::move(name)), contents_(std::move(contents))
    {}

    const VQTUnicodeString& GetName() const { return name_; }
    const VQTUnicodeString& GetContents() const { return contents_; }

    /// A list of layers, once there is one, holds over the contents.
    const std::optional<VQTListPtrVQTLayer>& GetListOfLayers() const { return layers_; }
    void SetListOfLayers(VQTListPtrVQTLayer layers) { layers_ = std::move(layers); }
    bool Shows(int layerNumber) const;

    /// The first filter of that name, or null.
    static VQTLayersFilter* GetFilterFromList(const VQTListPtrVQTLayersFilter& filters, const VQTUnicodeString& name);

    /// The application's filter; null while everything is shown.
    static VQTLayersFilter* GetCurrentFilter();

private:
    VQTUnicodeString name_;
    VQTUnicodeString contents_;
    std::optional<VQTListPtrVQTLayer> layers_;
};

/// The application's layers in the setting repository "LayersAndFilters".
struct VQTLayerPersistence {
    /// Adds the stored layers that the application lacks.
    static void LoadListFromSettings();
    /// Stores the application's layers, and appends them to `written`.
    static void WriteListInSettings(VQTListPtrVQTLayer& written);
    static void WriteCurrentInSettings(int number);
};

struct VQTFilterPersistence {
    /// Adds the stored filters that the application lacks.
    static void LoadListFromSettings();
};

enum class VQTFilterChange { Switch = 0, Restore = 1 };

/// Raised by a document, under its class name, when a filter has been applied to it.
class VQTFilterAppliedNotif final : public VQTNotification {
    VQT_DECLARE_CLASS(VQTFilterAppliedNotif);

    explicit VQTFilterAppliedNotif(VQTFilterChange change) : change(change) {}

    const VQTFilterChange change;
};

/// Makes a filter the current one of the application and of the document. An empty name shows everything.
void VQTApplyFilter(const VQTUnicodeString& name, const VQTUnicodeString& contents, VQTDocument* document,
                    VQTFilterChange change);

/// The layers and filters that a document works with.
class VQTILayersAndFilters : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTILayersAndFilters);

    virtual bool IsLayerVisible(int number) = 0;
    virtual void SetCurrentFilter(VQTLayersFilter* filter) = 0;
    virtual void SetCurrentLayer(int number) = 0;
    virtual void SetListOfLayers(VQTListPtrVQTLayer layers) = 0;
    virtual void SetListOfFilters(VQTListPtrVQTLayersFilter filters) = 0;

    /// The name of the current filter; fails while there is none.
    virtual HRESULT GetCurrentFilter(VQTUnicodeString& name) = 0;
    virtual VQTLayersFilter* GetCurrentFilter() = 0;
    virtual int GetCurrentLayer() = 0;
    /// The forms with an argument append to it.
    virtual HRESULT GetListOfLayers(VQTListPtrVQTLayer* layers) = 0;
    virtual const VQTListPtrVQTLayer& GetListOfLayers() = 0;
    virtual HRESULT GetListOfFilters(VQTListPtrVQTLayersFilter* filters) = 0;
    virtual const VQTListPtrVQTLayersFilter& GetListOfFilters() = 0;
};

VQT_BEGIN_FORWARDER(VQTILayersAndFilters)
    VQT_FORWARD(bool, IsLayerVisible, (int number), (number))
    VQT_FORWARD(void, SetCurrentFilter, (VQTLayersFilter * filter), (filter))
    VQT_FORWARD(void, SetCurrentLayer, (int number), (number))
    VQT_FORWARD(void, SetListOfLayers, (VQTListPtrVQTLayer layers), (std::move(layers)))
    VQT_FORWARD(void, SetListOfFilters, (VQTListPtrVQTLayersFilter filters), (std::move(filters)))
    VQT_FORWARD(HRESULT, GetCurrentFilter, (VQTUnicodeString & name), (name))
    VQT_FORWARD(VQTLayersFilter*, GetCurrentFilter, (), ())
    VQT_FORWARD(int, GetCurrentLayer, (), ())
    VQT_FORWARD(HRESULT, GetListOfLayers, (VQTListPtrVQTLayer * layers), (layers))
    VQT_FORWARD(const VQTListPtrVQTLayer&, GetListOfLayers, (), ())
    VQT_FORWARD(HRESULT, GetListOfFilters, (VQTListPtrVQTLayersFilter * filters), (filters))
    VQT_FORWARD(const VQTListPtrVQTLayersFilter&, GetListOfFilters, (), ())
VQT_END_FORWARDER

/// The operations of `VQTILayersAndFilters`, for a document's extension to derive from. What they hold is saved with
/// the document. To look through another filter does not count as a change of it.
class VQTFecLayersAndFiltersImpl : public VQTBaseUnknown {
public:
    bool IsLayerVisible(int number) const;
    void SetCurrentFilter(VQTLayersFilter* filter) { currentFilter_ = filter; }
    void SetCurrentLayer(int number);
    void SetListOfLayers(VQTListPtrVQTLayer layers);
    void SetListOfFilters(VQTListPtrVQTLayersFilter filters);

    HRESULT GetCurrentFilter(VQTUnicodeString& name) const;
    VQTLayersFilter* GetCurrentFilter() const { return currentFilter_; }
    int GetCurrentLayer() const { return currentLayer_; }
    HRESULT GetListOfLayers(VQTListPtrVQTLayer* layers);
    const VQTListPtrVQTLayer& GetListOfLayers();
    HRESULT GetListOfFilters(VQTListPtrVQTLayersFilter* filters);
    const VQTListPtrVQTLayersFilter& GetListOfFilters();

protected:
    /// Gives the document the application's lists in place of those that nobody has set.
    virtual void UseStandard();

private:
    void NoteChange() const;

    std::optional<VQTListPtrVQTLayer> layers_;
    std::optional<VQTListPtrVQTLayersFilter> filters_;
    VQTLayersFilter_var currentFilter_;
    int currentLayer_ = VQTLayerNumber::GetNoneLayerNumber();
};
