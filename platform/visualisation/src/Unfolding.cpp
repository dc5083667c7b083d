#include "visualisation/Unfolding.h"

#include "model/Document.h"
#include "model/Feature.h"
#include "runtime/Log.h"
#include "runtime/SessionLocal.h"
#include "visualisation/Rep.h"

#include <algorithm>
#include <vector>

namespace vqt {
namespace {

/// The sheets that have said that they are not drawn in full. Each says so once while it lives.
struct ToldSheets {
    std::vector<Weak<Feature>> sheets;
    bool toldOfAnother = false;
};

/// The feature just below the drawing that holds `element`: the sheet on which it lies.
const Feature* SheetHolding(const VQTBaseUnknown* element)
{
    const Feature* sheet = element ? As<Feature>(element) : nullptr;
    while (sheet && sheet->GetParent() && sheet->GetParent()->GetParent()) sheet = sheet->GetParent();
    return sheet;
}

/// Whether the sheet has yet to say so, which it now has.
bool FirstTimeFor(const Feature* sheet)
{
    ToldSheets& told = SessionLocal<ToldSheets>();
    if (!sheet) return !std::exchange(told.toldOfAnother, true);
    std::erase_if(told.sheets, [](const Weak<Feature>& entry) { return !entry.Get(); });
    if (std::ranges::any_of(told.sheets, [&](const Weak<Feature>& entry) { return entry.Get() == sheet; }))
        return false;
    told.sheets.emplace_back(const_cast<Feature*>(sheet));
    return true;
}

} // namespace

bool UnfoldingBudget::Admits(const VQTRep& rep, bool withinInstance)
{
    if (!outermost_) outermost_ = rep.GetIdentificator().GetId();
    if (!withinInstance || rep.ShowsInstance() || rep.IsSharedByInstances()) return !(stopped_ && rep.ShowsInstance());
    if (unfolded_ < kMaxPaintedElements) {
        ++unfolded_;
        return true;
    }
    if (!stopped_) Stop();
    return false;
}

void UnfoldingBudget::Stop()
{
    stopped_ = true;
    const Feature* const sheet = SheetHolding(outermost_);
    if (!FirstTimeFor(sheet)) return;
    const std::string where = sheet ? sheet->Get(kAlias) + " of " + sheet->GetDocument()->DisplayName() : "A picture";
    VQTSysLogError(where + " shows 2D components that unfold to more than " + std::to_string(kMaxPaintedElements) +
                   " elements; what lies beyond is not drawn\n");
}

} // namespace vqt
