#pragma once

#include "runtime/Forwarder.h"
#include "runtime/Text.h"

class VQTCommand;
class VQTDlgFrame;
class VQTPathElement;
VQT_HANDLE(VQTIEdit);

/// What happens when the user edits an element, by a double click or through its menu.
class VQTIEdit : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIEdit);

    /// The command that edits the element at the end of `path`, which may be running already; null if there is none.
    virtual VQTCommand* Activate(VQTPathElement* path) = 0;
    /// The frame that edits the element inside another dialog, or null.
    virtual VQTDlgFrame* GetInPanelEditor() = 0;
    /// The name under which such a dialog lists the element.
    virtual VQTUnicodeString GetPanelItem() = 0;
};

VQT_BEGIN_FORWARDER(VQTIEdit)
    VQT_FORWARD(VQTCommand*, Activate, (VQTPathElement * path), (path))
    VQT_FORWARD(VQTDlgFrame*, GetInPanelEditor, (), ())
    VQT_FORWARD(VQTUnicodeString, GetPanelItem, (), ())
VQT_END_FORWARDER

/// The base of the extensions that implement `VQTIEdit`.
class VQTExtIEdit : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTExtIEdit);

    virtual VQTCommand* Activate(VQTPathElement* path) = 0;
    virtual VQTDlgFrame* GetInPanelEditor() { return nullptr; }
    /// The element's alias.
    virtual VQTUnicodeString GetPanelItem();
};

namespace vqt {

/// What a double click does: runs the command that edits the last element of `path` which can be edited, and returns
/// that command or null.
VQTCommand* EditElement(VQTPathElement& path);

} // namespace vqt
