#pragma once

#include "Registration.h"
#include "visualisation/Layers.h"

VQT_HANDLE(VQTIDftPrivateLayersAndFilters);

/// The layers and filters that are stored in a drawing's data. They are read once; the drawing keeps what it hands out.
class VQT_EXPORT VQTIDftPrivateLayersAndFilters : public virtual IUnknown {
    VQT_MODULE_INTERFACE(VQTIDftPrivateLayersAndFilters, IUnknown, "{574DA4B0-401F-11D6-BEAB-0003479EC467}");

    /// The first filter that has the stored current name, or "ALL" if none is stored; else null.
    virtual VQTLayersFilter* GetStoredCurrentFilter() = 0;
    virtual int GetStoredCurrentLayer() = 0;
    virtual VQTListPtrVQTLayer* GetStoredLayers() = 0;
    virtual VQTListPtrVQTLayersFilter* GetStoredFilters() = 0;

    /// Empties both lists for good.
    virtual HRESULT ReleaseStoredLists() = 0;
};

extern "C" VQT_EXPORT const IID IID_VQTIDftPrivateLayersAndFilters;

VQT_BEGIN_FORWARDER(VQTIDftPrivateLayersAndFilters)
    VQT_FORWARD(VQTLayersFilter*, GetStoredCurrentFilter, (), ())
    VQT_FORWARD(int, GetStoredCurrentLayer, (), ())
    VQT_FORWARD(VQTListPtrVQTLayer*, GetStoredLayers, (), ())
    VQT_FORWARD(VQTListPtrVQTLayersFilter*, GetStoredFilters, (), ())
    VQT_FORWARD(HRESULT, ReleaseStoredLists, (), ())
VQT_END_FORWARDER
