#include "sketcher/SktEditorToolbox.h"

#include "frame/Editor.h"
#include "sketcher/Sketch.h"

void VQTSktEditorToolbox::EmptySO()
{
    if (const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor()) editor->GetCSO()->Empty();
}

void VQTSktEditorToolbox::PutElemsInSO(const VQTListValVQTBaseUnknown_var& elements)
{
    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    if (!editor) return;
    for (const VQTBaseUnknown* element : elements) editor->GetCSO()->AddElement(BuildPath(element));
}

vqt::Ref<VQTPathElement> VQTSktEditorToolbox::BuildPath(const IUnknown* element)
{
    const VQTISpecObject_var feature = element;
    return feature && !feature->IsNull() ? VQTPathElement::To(feature) : nullptr;
}

VQTISketch_var VQTSktEditorToolbox::GetEditorActiveSketchForm(const VQTFrmEditor* editor)
{
    const VQTISktActiveSketch_var form =
        editor ? editor->GetUIActiveObject().FindElement<VQTISktActiveSketch>() : nullptr;
    return form ? form->GetActiveSketch() : nullptr;
}
