#pragma once

#include "frame/Editor.h"
#include "frame/Window.h"

class VQTISheet;
class VQTISpecObject;
class VQTSketcherSettings;

/// The base of the editors of drawings. It answers `VQTIDrwPropTBManager`.
class VQTDfuFrmEditor : public VQTFrmEditor {
    VQT_DECLARE_CLASS(VQTDfuFrmEditor);
    using VQTFrmEditor::VQTFrmEditor;

    /// Makes the drawing the UI-active object and enters its workshop, unless the editor has them already.
    void Init() override;

    /// Empty for a document that holds no drawing.
    VQTBaseUnknown_var GetEditedDrawing() const;
};

/// Shows the current sheet of a drawing beside its specification tree.
class VQTGraphAndDrwWindow final : public VQTFrmWindow {
    VQT_DECLARE_CLASS(VQTGraphAndDrwWindow);

    VQTGraphAndDrwWindow(VQTFrmEditor* editor, VQTISpecObject* drawing, VQTString name);

    /// The viewer shows the sheet that is current at the time of the call.
    VQTViewer* GetViewer() override;
    /// Takes the background that the settings name for that kind of sheet.
    void UpdateWindowBackgroundColor(const VQTISheet& sheet);

    bool IsSpecsTreeVisible() const { return treeVisible_; }
    void SetSpecsTreeVisible(bool visible) { treeVisible_ = visible; }

private:
    VQTBaseUnknown_WR drawing_;
    VQTPathElement shown_;
    bool treeVisible_ = true;
};

struct VQTDrwSketcherSettings {
    /// The sketcher's options within drawings, which are kept in "DraftingOptions".
    static VQTSketcherSettings* GetSketcherSettings();
};
