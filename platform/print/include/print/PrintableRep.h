#pragma once

#include "runtime/Forwarder.h"
#include "visualisation/Rep.h"

VQT_HANDLE(VQTIDrwPrintable);

/// An element that looks different on paper. In an image, its printable rep takes the place of the displayed one.
class VQTIDrwPrintable : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwPrintable);

    virtual VQTRep_var BuildPrintableRep() = 0;
};

VQT_BEGIN_FORWARDER(VQTIDrwPrintable)
    VQT_FORWARD(VQTRep_var, BuildPrintableRep, (), ())
VQT_END_FORWARDER
