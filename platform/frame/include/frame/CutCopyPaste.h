#pragma once

#include "model/Feature.h"

class VQTFrmEditor;
VQT_HANDLE(VQTICutAndPastable);

/// A feature for which a cut means more, or less, than its plain removal.
class VQTICutAndPastable : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTICutAndPastable);

    virtual void Cut() = 0;
    /// Whether it is gone as the user sees it, even if the model keeps it.
    virtual bool IsCut() const = 0;
};

/// Cuts, copies and deletes what is selected in the current editor.
///
/// Its steps are taken in the order in which they stand here. Each answers whether the next may follow.
class VQTCCP_Actor {
public:
    /// What the running command does with the selection. Both hold for all actors.
    enum class DeleteType { Cut = 0, Delete = 1 };
    enum class CCPType { Copy = 2, CutAndCopy = 3 };

    static DeleteType GetDeleteType();
    static void SetDeleteType(DeleteType type);
    static void SetCCPType(CCPType type);

    bool Initialization();
    /// Takes the selected features. One that lies within another selected one goes with that.
    bool ReadCSO();
    bool CanCut();
    bool CanCopy();
    /// Replaces the contents of the clipboard.
    bool Copy();
    /// Removes the features from the model.
    bool Cut();

    /// Drops from the current editor's selection what has been cut, or is no longer in the model.
    void UpgradeCSO();

private:
    vqt::Weak<VQTFrmEditor> editor_;
    vqt::FeatureList features_;
};

namespace vqt {

struct ClipboardContents {
    /// Copies, which outlast their originals.
    FeatureList features;
    VQTCCP_Actor::CCPType origin;
};

ClipboardContents ReadClipboard();

/// Whether a selected element, or any element on its path, is gone as the user sees it: removed from the model, or cut.
bool HoldsRemoved(const IUnknown* selected);

} // namespace vqt
