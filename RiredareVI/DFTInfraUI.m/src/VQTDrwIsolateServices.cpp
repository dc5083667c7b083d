#include "VQTDrwIsolateServices.h"

#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "frame/Dialogs.h"
#include "mechanical/Modeler.h"
#include "runtime/Log.h"
#include "runtime/Messages.h"

namespace {

HRESULT IsolateEach(const VQTListValVQTISpecObject_var& objects, HRESULT (*isolate)(IUnknown*))
{
    HRESULT combined = S_OK;
    for (VQTISpecObject* object : objects) {
        const HRESULT result = isolate(object);
        if (combined == S_OK || (combined == S_FALSE && result != S_OK)) combined = result;
    }
    return combined;
}

void Tell(std::string_view key)
{
    const auto answer = vqt::ShowNotifyBox({.name = "Information",
                                            .style = VQTDlgNotify::Information | VQTDlgNotify::Ok,
                                            .title = VQTMsgCatalog::BuildMessage("VQTDrwNotifyProblem", "Information"),
                                            .text = VQTMsgCatalog::BuildMessage("VQTDrwIsolate", key)});
    if (!answer) vqt::AssertionFailed(vqt::Assertion::OnPointer);
}

} // namespace

HRESULT VQTDrwIsolateServices::IsolateDrawing(IUnknown* root)
{
    const VQTIDrawing_var drawing = root;
    VQT_REQUIRE_HANDLER(drawing);
    return IsolateEach(drawing->GetSheetList(), IsolateSheet);
}

HRESULT VQTDrwIsolateServices::IsolateSheet(IUnknown* object)
{
    const VQTISheet_var sheet = object;
    VQT_REQUIRE_HANDLER(sheet);
    return IsolateEach(sheet->GetViewList(), IsolateView);
}

HRESULT VQTDrwIsolateServices::IsolateView(IUnknown* object)
{
    const VQTIView_var view = object;
    VQT_REQUIRE_HANDLER(view);
    const VQTIIsolate_var isolation = object;
    VQT_REQUIRE_HANDLER(isolation);

    if (view->IsIsolated()) return S_OK;
    if (VQTDfuDSVToolbox::GetLockStatus(view).value_or(false)) return S_FALSE;
    return isolation->Isolate();
}

void VQTDrwIsolateServices::IsolateFailed(const void*)
{
    Tell("IsolateFailed");
}

void VQTDrwIsolateServices::IsolateImpossible()
{
    Tell("IsolateImpossible");
}
