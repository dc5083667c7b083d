#pragma once

#include "dialog/Notify.h"

/// The base of the dialogs that commands open within the application frame.
class VQTFrmDialog : public VQTDlgDialog {
    VQT_DECLARE_CLASS(VQTFrmDialog);
    VQT_RESOURCE_FILE("VQTFrmDialog", VQTDlgDialog);

    /// The dialog gets the MDI close notification when the editor that is current now is closed.
    VQTFrmDialog(VQTDialog* parent, VQTString name, VQTDlgStyle style = 0);
};

namespace vqt {

struct NotifyBox {
    VQTString name;
    VQTDlgStyle style = 0;
    VQTUnicodeString title;
    VQTUnicodeString text;
    /// The frame's main window, if null.
    VQTDialog* parent = nullptr;
};

/// Shows a box until it is answered. Without a parent and without a main window nothing is shown or answered.
std::optional<Answer> ShowNotifyBox(const NotifyBox& box);

} // namespace vqt
