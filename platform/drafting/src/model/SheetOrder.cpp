/*
 * Lists a drawing's sheets with the detail sheets moved to the end, each group keeping its order.
 */
#include "drafting/SheetOrder.h"

#include "drafting/Sheet.h"

int VQTDftReorderToolbox::GetSortedSheetsList(const VQTIDrawing& drawing, VQTListValVQTISpecObject_var& sheets)
{
    sheets = drawing.GetSheetList();
    std::ranges::stable_partition(sheets, [](const VQTISheet_var& sheet) { return !sheet || !sheet->IsDetail(); });
    return sheets.Size();
}
