#include "SelectedViewErrors.h"

#include "drafting/Generation.h"
#include "frame/Selection.h"

bool SelectionHasViewError()
{
    return std::ranges::any_of(vqt::Select<VQTIView>(vqt::SelectedLeaves()), [](const VQTIDrwResult_var& view) {
        const VQTIHlrView_var result = view ? view->GetResult() : nullptr;
        return result && result->GetError();
    });
}
