#pragma once

#include "visualisation/PathElement.h"

class VQTViewpoint;

/// Copies of callouts, shown in a viewpoint. They are real features beside their originals until they are cleared,
/// and are kept out of the undo log: whoever changes one does so under `vqt::UnrecordedChanges`.
class CalloutPreview {
public:
    CalloutPreview() = default;
    CalloutPreview(const CalloutPreview&) = delete;
    CalloutPreview& operator=(const CalloutPreview&) = delete;
    ~CalloutPreview() { Clear(); }

    /// The copy; empty for a callout that lies in no container.
    VQTBaseUnknown_var ShowCopyOf(const VQTBaseUnknown_var& callout, VQTViewpoint& viewpoint);
    const VQTListValVQTBaseUnknown_var& GetCopies() const { return copies_; }
    void Clear();

private:
    VQTListValVQTBaseUnknown_var copies_;
    vqt::Weak<VQTViewpoint> viewpoint_;
};
