#pragma once

#include "visualisation/PathElement.h"

class VQTFrmEditor;
VQT_HANDLE(VQTISketch);
VQT_HANDLE(VQTISktActiveSketch);

/// A working form, such as a drawing, in which one sketch at a time receives the sketcher's commands. Which one is a
/// state of the session, and not saved.
class VQTISktActiveSketch : public virtual VQTBaseUnknown {
    VQT_INTERFACE_WITH_ID(VQTISktActiveSketch, VQTBaseUnknown, GUID::Parse("{F7FCFD20-086C-11D3-B7F2-0008C73F2691}"),
                          {});

    virtual VQTISketch_var GetActiveSketch() const = 0;
    virtual void SetActiveSketch(VQTISketch* sketch) = 0;
};

/// The selection and the active sketch of an editor; of the current one unless another is named.
struct VQTSktEditorToolbox {
    static void EmptySO();
    /// Adds the path of each element to the selection.
    static void PutElemsInSO(const VQTListValVQTBaseUnknown_var& elements);

    /// The path from the root of its document down to a feature; empty for a removed one, and for anything else.
    static vqt::Ref<VQTPathElement> BuildPath(const IUnknown* element);

    /// The active sketch of the editor's working form, if it has one.
    static VQTISketch_var GetEditorActiveSketchForm(const VQTFrmEditor* editor);
};
