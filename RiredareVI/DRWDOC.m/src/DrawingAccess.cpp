/*
 * Gives the rest of the program one way to get from a document to its drawing, current sheet and
 * active view, and to give a sheet its default format. Missing steps are reported through an
 * HRESULT, an empty pointer, an enum value or an assertion.
 */
#include "DrawingAccess.h"

#include "drafting/ModelToolboxes.h"
#include "drafting/Standards.h"
#include "runtime/Log.h"

HRESULT ReachDrawing(const IUnknown* document, VQTIDrawing_var& drawing)
{
    if (!vqt::Answers<VQTIDftDocumentServices>(document)) return E_NOINTERFACE;
    drawing = vqt::DrawingOf(document);
    return drawing ? S_OK : E_FAIL;
}

VQTISheet_var CurrentSheetOf(const IUnknown* document)
{
    const VQTIDrawing_var drawing = vqt::DrawingOf(document);
    return drawing ? drawing->GetCurrentSheet() : nullptr;
}

// A missing view is logged with its own fixed message; `failureDetail` is used only when
// activation itself fails.
void ActivateActiveView(const VQTIDftDrawing& drawing, std::string_view failureDetail)
{
    const VQTIView_var view = drawing.GetActiveView();
    if (!view) {
        vqt::AssertionFailed("Impossible to retrieve active view");
    } else if (FAILED(VQTDfsViewActivationToolbox::SetActivationState(view, ActivationMode::Exclusive,
                                                                      ActivationState::Active))) {
        vqt::AssertionFailed(failureDetail);
    }
}

DefaultFormat ApplyDefaultFormat(VQTIDftSheetFormat& sheet)
{
    // NotFound leaves the sheet as it was, since SetFormat is reached only with a format in hand.
    const auto format = VQTDfsFormatManagementToolbox::GetDefaultFormatForSheet(&sheet);
    if (!format) return DefaultFormat::NotFound;
    return SUCCEEDED(sheet.SetFormat(*format)) ? DefaultFormat::Applied : DefaultFormat::Refused;
}
