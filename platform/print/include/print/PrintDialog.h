#pragma once

#include "dialog/Lists.h"
#include "dialog/Windows.h"
#include "print/PrintParameters.h"

#include <functional>

class VQTViewer;

/// The base of the dialogs that print. OK prints on the default printer; OK and Cancel both ask for the window to be
/// closed, as its close box does.
class VQTPrintDialog : public VQTDlgDialog {
    VQT_RESOURCE_FILE("VQTPrintDialog", VQTDlgDialog);

    /// How many print dialogs there are, not counting those whose destruction has been requested.
    static int GetNInstance();

    /// The viewer that shows what is printed.
    VQTViewer* GetViewer() const { return viewer_.Get(); }
    void AttachViewer(VQTViewer* viewer);
    void DetachViewer() { AttachViewer(nullptr); }

    /// Asked for the chosen printable each time the dialog prints. Without it, the colours are those of the session's
    /// default parameters.
    void SetColourModeSource(std::function<VQTPrintParameters::ColourMode(const IUnknown* printable)> source)
    {
        colourModeSource_ = std::move(source);
    }

protected:
    VQTPrintDialog(VQTDialog* parent, VQTString name, VQTDlgStyle style);

private:
    virtual VQTBaseUnknown_var GetChosenPrintable() const = 0;
    void Print();

    vqt::Weak<VQTViewer> viewer_;
    std::function<VQTPrintParameters::ColourMode(const IUnknown* printable)> colourModeSource_;
};

/// Offers the sheets of a drawing and, after them, the current window.
class VQTPrintDraftingDialog final : public VQTPrintDialog {
public:
    /// `initialSheet` counts from 1. A window that shows a graph is chosen at first in place of that sheet.
    VQTPrintDraftingDialog(VQTDialog* parent, VQTString name, VQTListValVQTBaseUnknown_var sheets, int initialSheet,
                           const IUnknown* window, bool windowShowsGraph);

private:
    VQTBaseUnknown_var GetChosenPrintable() const override;

    std::vector<VQTBaseUnknown_WR> printables_;
    VQTDlgCombo* choice_;
};
