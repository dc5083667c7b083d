#pragma once

#include "runtime/Forwarder.h"
#include "visualisation/GraphicAttributes.h"

VQT_HANDLE(VQTIGraphicProperties);
VQT_HANDLE(VQTILineicGraphicProperties);

// The older, simpler way to an element's visual properties.

class VQTIGraphicProperties : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIGraphicProperties);

    virtual void SetShowMode(vqt::ShowMode mode) = 0;
    virtual vqt::ShowMode GetShowMode() = 0;
    virtual void SetPickMode(vqt::PickMode mode) = 0;
    virtual vqt::PickMode GetPickMode() = 0;
};

class VQTILineicGraphicProperties : public VQTIGraphicProperties {
    VQT_INTERFACE(VQTILineicGraphicProperties, VQTIGraphicProperties);

    virtual void SetColor(vqt::Rgb colour) = 0;
    virtual std::optional<vqt::Rgb> GetColor() = 0;
    virtual void SetLineType(int lineType) = 0;
    /// 0 when it cannot be read; likewise the thickness.
    virtual int GetLineType() = 0;
    virtual void SetThickness(int thickness) = 0;
    virtual int GetThickness() = 0;

    /// Takes over all properties of `other`.
    virtual void SetValue(VQTILineicGraphicProperties& other) = 0;
    /// Stores what the getters answer as the element's visual properties.
    virtual void MigrateToVisProperties() = 0;
};

#define VQT_FORWARD_GRAPHIC_PROPERTIES                                                                                 \
    VQT_FORWARD(void, SetShowMode, (vqt::ShowMode mode), (mode))                                                       \
    VQT_FORWARD(vqt::ShowMode, GetShowMode, (), ())                                                                    \
    VQT_FORWARD(void, SetPickMode, (vqt::PickMode mode), (mode))                                                       \
    VQT_FORWARD(vqt::PickMode, GetPickMode, (), ())

VQT_BEGIN_FORWARDER(VQTIGraphicProperties)
    VQT_FORWARD_GRAPHIC_PROPERTIES
VQT_END_FORWARDER

VQT_BEGIN_FORWARDER(VQTILineicGraphicProperties)
    VQT_FORWARD_GRAPHIC_PROPERTIES
    VQT_FORWARD(void, SetColor, (vqt::Rgb colour), (colour))
    VQT_FORWARD(std::optional<vqt::Rgb>, GetColor, (), ())
    VQT_FORWARD(void, SetLineType, (int lineType), (lineType))
    VQT_FORWARD(int, GetLineType, (), ())
    VQT_FORWARD(void, SetThickness, (int thickness), (thickness))
    VQT_FORWARD(int, GetThickness, (), ())
    VQT_FORWARD(void, SetValue, (VQTILineicGraphicProperties & other), (other))
    VQT_FORWARD(void, MigrateToVisProperties, (), ())
VQT_END_FORWARDER

/// The show and pick modes of any feature.
class VQTElementGraphicProperties : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTElementGraphicProperties);

    virtual void SetShowMode(vqt::ShowMode mode);
    virtual vqt::ShowMode GetShowMode();
    virtual void SetPickMode(vqt::PickMode mode);
    virtual vqt::PickMode GetPickMode();
};

/// Reads and writes the line properties of the element's `VQTIVisProperties`.
class VQTExtILineicGraphicProperties : public VQTElementGraphicProperties {
    VQT_DECLARE_CLASS(VQTExtILineicGraphicProperties);

    virtual void SetColor(vqt::Rgb colour);
    virtual std::optional<vqt::Rgb> GetColor();
    virtual void SetLineType(int lineType);
    virtual int GetLineType();
    virtual void SetThickness(int thickness);
    virtual int GetThickness();
    virtual void SetValue(VQTILineicGraphicProperties& other);
    virtual void MigrateToVisProperties();
};
