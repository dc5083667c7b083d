#pragma once

#include "visualisation/VisProperties.h"

/// The visual properties of a constraint's symbol. The application that embeds the sketcher supplies the defaults.
class VQTMmuiCstVisProperties : public vqt::PlainVisProperties<VQTVisGeomType::Line> {
    VQT_DECLARE_CLASS(VQTMmuiCstVisProperties);

    HRESULT GetOneStandardProperty(Values& values, Type type, Geometry geometry) override;

    virtual HRESULT GetDefaultCstProperties(Values* values) = 0;
    /// Whether those defaults replace the platform's standard values.
    virtual bool UsesDefaultCstProperties() = 0;
};
