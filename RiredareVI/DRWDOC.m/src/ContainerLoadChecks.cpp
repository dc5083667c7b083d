#include "DrawingAccess.h"
#include "VQTExtInitDrwContAdapter.h"
#include "drafting/Generation.h"
#include "frame/OleSites.h"
#include "mechanical/Modeler.h"
#include "model/Knowledge.h"
#include "model/Reporter.h"
#include "model/Session.h"
#include "runtime/Log.h"

using vqt::Assertion;
using vqt::AssertionFailed;

namespace {

void Refresh(VQTISpecObject* feature)
{
    VQTDoVisuConnections(feature);
    if (const VQTIParmRestore_var parameter = feature) parameter->Restore();
    if (const VQTIDrawItem_var item = feature) item->Restore();

    const VQTIDftSheetFormat_var sheet = feature;
    if (sheet && !sheet->GetFormat() && ApplyDefaultFormat(*sheet) != DefaultFormat::Applied) {
        AssertionFailed(Assertion::BoolIsFalse);
    }
}

/// The site of a design table is brought up to date by its table.
bool IsSiteToUpdate(const VQTISpecObject& feature)
{
    if (!feature.GetImpl()->IsAKindOf("VQTOleSite") && !feature.GetImpl()->IsAKindOf("VQTDrwOleSite")) return false;
    const VQTISpecObject_var father = feature.GetFather();
    const VQTISpecObject_var grandfather = father ? father->GetFather() : nullptr;
    return !grandfather || !grandfather->GetImpl()->IsAKindOf("DesignTable");
}

} // namespace

HRESULT VQTExtInitDrwContAdapter::CheckModelerScale(VQTIContainer* container)
{
    if (!container) return AssertionFailed(Assertion::OnPointer);
    double scale = 1.0;
    const HRESULT check = VQTDrawingTolerances::GetAndCheckGMKScale(container, scale);
    if (FAILED(check)) {
        AssertionFailed("GetAndCheckGMKScale FAILED");
        return E_FAIL;
    }
    if (check != S_FALSE) return S_OK;

    VQTInternalError error("VQTDrwError.XcaleGMKNotCompatible", "VQTDrwError");
    error.SetNLSParameters(
        {vqt::FormatRounded(VQTDrawingTolerances::GetSessionScaleFactor()), vqt::FormatRounded(scale)});
    error.SetInformationOnErrorType(VQTErrorType::Information);
    ReportError(error);
    return E_FAIL;
}

HRESULT VQTExtInitDrwContAdapter::CheckStandardFonts(VQTIAnnotationStandard* standard)
{
    const VQTIDrwMappingTable_var table = standard;
    VQTListValVQTUnicodeString fonts;
    VQTUnicodeString substitute;
    const int count = table ? table->GetUnmappedFonts(fonts, substitute) : 0;
    if (count == 0) return S_OK;

    const int named = std::min(count, fonts.Size());
    VQTUnicodeString names;
    for (int position = 1; position <= named; ++position) names += (position > 1 ? ", " : "") + fonts[position];

    VQTInternalError error(named == 1 ? "VQTDrwError.DocReadOneFontWarning" : "VQTDrwError.DocReadNFontWarning",
                           "VQTDrwError");
    error.SetNLSParameters({substitute, names});
    error.SetInformationOnErrorType(VQTErrorType::Warning);
    ReportError(error);
    return E_FAIL;
}

HRESULT VQTExtInitDrwContAdapter::ReportError(const VQTInternalError& error)
{
    const VQTIReporter_var reporter = VQTSession::GetPtrSession();
    VQT_REQUIRE_HANDLER(reporter);
    return reporter->Report(error) ? S_OK : AssertionFailed(Assertion::OnPointer);
}

HRESULT VQTExtInitDrwContAdapter::RefreshLoadedMembers()
{
    const VQTIContainer_var container = this;
    VQT_REQUIRE_HANDLER(container);
    const VQTListValVQTISpecObject_var features = container->ListMembers<VQTISpecObject>();
    {
        const VQTGMKTransaction transaction;
        for (VQTISpecObject* feature : features) Refresh(feature);
    }

    VQTListValVQTISpecObject_var sites;
    for (const VQTISpecObject_var& feature : features) {
        if (IsSiteToUpdate(*feature)) sites.Append(feature);
    }
    if (!sites.IsEmpty()) VQTOleInsertionManager::Update(sites);
    return S_OK;
}
