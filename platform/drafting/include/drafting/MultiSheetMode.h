/*
 * Gives access to a drawing's one-byte mode through a setter and a getter, with a forwarder for
 * both calls.
 */
#pragma once

#include "runtime/Forwarder.h"

VQT_HANDLE(VQTIDftMultiSheetMode);

/// A drawing's mode for the session; it starts as 0, off.
class VQTIDftMultiSheetMode : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftMultiSheetMode);

    virtual HRESULT SetMultiSheetMode(unsigned char mode) = 0;
    // The result reports success or failure; the mode itself comes back through the reference.
    virtual HRESULT GetMultiSheetMode(unsigned char& mode) const = 0;
};

// Each entry repeats a signature from the interface, `const` included, so change both together.
VQT_BEGIN_FORWARDER(VQTIDftMultiSheetMode)
    VQT_FORWARD(HRESULT, SetMultiSheetMode, (unsigned char mode), (mode))
    VQT_FORWARD(HRESULT, GetMultiSheetMode, (unsigned char& mode) const, (mode))
VQT_END_FORWARDER
