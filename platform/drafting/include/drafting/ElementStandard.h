#pragma once

#include "model/SpecObject.h"

VQT_HANDLE(VQTIDftElementWithStandard);
VQT_HANDLE(VQTIDftStandardValues);

/// Every feature answers it.
class VQTIDftElementWithStandard : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftElementWithStandard);

    /// The feature that stands for the standard of the element's drawing; empty outside a drawing.
    virtual VQTISpecObject_var GetStandard() const = 0;
};

/// The numbered tables of a standard, such as "LineThickness.mm".
class VQTIDftStandardValues : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftStandardValues);

    /// `index` starts at 1. Nothing where the standard leaves the value to the platform.
    virtual std::optional<double> GetValue(std::string_view table, int index) const = 0;
};

/// The width in millimetres that the platform gives to a line thickness.
double VQTGetMMThickness(int thickness);
