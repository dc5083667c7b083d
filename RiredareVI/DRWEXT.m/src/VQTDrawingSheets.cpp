/*
 * Lets scripts create ordinary and detail sheets in a drawing. The two entry points differ only in
 * the sheet kind they pass to one shared routine, which makes the sheet in the container of the
 * drawing's feature, adds it to the drawing and then empties the undo log, even if the factory
 * gave no sheet.
 */
#include "Common.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/automation/SheetAdapters.h"
#include "frame/Journal.h"

class VQTDrawingSheets final : public VQTDrawingSheetsAdapter {
    VQT_DECLARE_CLASS(VQTDrawingSheets);

private:
    HRESULT DoCreateSheet(VQTISheet_var& sheet) override { return CreateSheet(SheetKind::Ordinary, sheet); }
    HRESULT DoCreateDetailSheet(VQTISheet_var& sheet) override { return CreateSheet(SheetKind::Detail, sheet); }

    HRESULT CreateSheet(SheetKind kind, VQTISheet_var& sheet)
    {
        const VQTIDrawing_var drawing = this;
        VQT_REQUIRE_HANDLER(drawing);
        const VQTISpecObject_var root = this;
        // An empty root also leaves the factory empty, so the next check covers both cases.
        const VQTIDrwFactory_var factory = root ? root->GetFeatContainer() : nullptr;
        VQT_REQUIRE_HANDLER(factory);

        sheet = factory->CreateSheet();
        if (sheet) drawing->AddSheet(sheet, kind);
        // A script's creation of a sheet cannot be undone, and neither can what a failed one may have left.
        VQTDftEditorToolbox::EmptyUndoLog(this);
        return sheet ? S_OK : E_FAIL;
    }
};

VQT_DEFINE_CLASS(VQTDrawingSheets, CodeExtension, VQTDrawingSheetsAdapter, "DrwDrawing");
VQT_AUTOMATION_FORWARDER(OVRINDrawingSheets);
VQT_REGISTER_TIE(OVRINDrawingSheets, VQTDrawingSheets);
VQT_REGISTER_TIE(VQTIGenTrac, VQTDrawingSheets);
