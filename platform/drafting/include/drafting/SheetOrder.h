#pragma once

#include "drafting/Drawing.h"

struct VQTDftReorderToolbox {
    /// Fills `sheets` in the order of their tabs: the ordinary sheets, then the detail sheets. Returns their number.
    static int GetSortedSheetsList(const VQTIDrawing& drawing, VQTListValVQTISpecObject_var& sheets);
};
