/*
 * Creates a drawing document for an import, then applies the requested standard and a default
 * paper format to its first sheet.
 */
#include "VQTDrwImportDocument.h"

#include "DrawingAccess.h"
#include "drafting/Standards.h"
#include "model/Document.h"
#include "model/Persistency.h"
#include "runtime/Log.h"

VQT_DEFINE_CLASS(VQTDrwImportDocument, DataExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TIE(VQTIDrwImportDocument, VQTDrwImportDocument);

VQTDocument_var VQTDrwImportDocument::CreateDraftingDocument(VQTUnicodeString standard)
{
    VQTDocument_var document = VQTDocument::Create("VQTDrawing", "VQTDrawingImportDocument");
    // Must come before the sheet lookup, because a new document gets its drawing and sheet in
    // Init.
    if (const VQTInit_var init = document) init->Init(true);
    const VQTISheet_var sheet = CurrentSheetOf(document);
    // The document is returned even so, without the standard and the format.
    if (!sheet) return document;

    const VQTISpecObject_var drawing = vqt::DrawingOf(document);
    if (const VQTIDftStandardManager_var manager = drawing ? drawing->GetFeatContainer() : nullptr)
        manager->ImportStandard(standard);

    const VQTIDftSheetFormat_var paper = sheet;
    // Only a refusal is logged; a sheet for which no default exists stays without a format.
    if (paper && ApplyDefaultFormat(*paper) == DefaultFormat::Refused) {
        VQTSysLogAbend("VQTDrwImportDocument::CreateDraftingDocument - Format valuation failed on sheet.\n");
    }
    return document;
}
