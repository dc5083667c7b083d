#pragma once

#include "dialog/Dialog.h"

/// Shares its area between two children.
class VQTDlgSplitter : public VQTDialog {
    VQT_DECLARE_CLASS(VQTDlgSplitter);

    static constexpr VQTDlgStyle Vertical = 0x80000;

    using VQTDialog::VQTDialog;
};

/// A titled section of an options page. The owner's controls go into its options frame.
class VQTDlgToolsOptionsFrame : public VQTDlgFrame {
    VQT_DECLARE_CLASS(VQTDlgToolsOptionsFrame);

    static constexpr VQTDlgStyle NoIcon = 0x1;
    static constexpr VQTDlgStyle SpaceBelow = 0x4;

    VQTDlgToolsOptionsFrame(VQTDialog* parent, VQTString name, VQTUnicodeString title, VQTDlgStyle style = 0);

    /// A grid.
    VQTDlgFrame* GetOptionsFrame() const { return options_; }

private:
    VQTDlgFrame* options_;
};
