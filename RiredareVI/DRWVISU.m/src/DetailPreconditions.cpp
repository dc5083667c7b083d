/*
 * Answers by interface whether an object is a detail or ditto, and checks coordinates against the
 * drawing's extent.
 */
#include "DetailPreconditions.h"

#include "drafting/ModelToolboxes.h"
#include "sketcher/Detail.h"

int VQTDuiDetailPreCond(const IUnknown* object)
{
    return vqt::Answers<VQTI2DDetail>(object);
}

int VQTDuiPureDetailPreCond(const IUnknown* object)
{
    return VQTDuiDetailPreCond(object) && !VQTDuiDittoPreCond(object);
}

int VQTDuiDittoPreCond(const IUnknown* object)
{
    return vqt::Answers<VQTI2DDitto>(object);
}

bool IsOutsideDrwTolerance(double x, double y)
{
    static const double kExtent = GetDrwTolerance(DrwTolerance::ModelExtent);
    // Negating the inside test matters: NaN fails both comparisons and so counts as outside.
    return !(std::abs(x) <= kExtent && std::abs(y) <= kExtent);
}
