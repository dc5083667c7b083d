/*
 * Implements the operations on a drawing root as free functions that take the root as a handle and
 * keep no state. Each converts the handle to the interface it needs and fails if that gives
 * nothing.
 */
#include "DrawingRoot.h"

#include "Common.h"
#include "VQTDrwIsolateServices.h"
#include "automation/Knowledge.h"
#include "drafting/DrawingServices.h"
#include "drafting/Sheet.h"
#include "drafting/automation/Sheet.h"
#include "model/Knowledge.h"

namespace drawing_root {
namespace {

// Read in both directions, from code to name in NameOf and from name to code in GetStandard, so
// one entry serves both.
constexpr std::pair<VqtDrawingStandard, const char*> kStandards[] = {
    {VqtDrawingStandard::ANSI, "ANSI"},
    {VqtDrawingStandard::ISO, "ISO"},
    {VqtDrawingStandard::JIS, "JIS"},
};

template <class Collection, class Interface>
HRESULT Publish(const VQTIParmPublisher_var& publisher, vqt::Ref<Interface>& collection)
{
    return publisher ? vqt::HandOut(vqt::Make<Collection>(publisher, vqt::PublishedDepth::Any), collection) : E_FAIL;
}

} // namespace

const char* NameOf(VqtDrawingStandard standard)
{
    for (const auto& [code, name] : kStandards) {
        if (code == standard) return name;
    }
    return nullptr;
}

// E_NOINTERFACE means a root without drawing services; E_FAIL means an empty root or a name that
// is not in the table. In each of these cases `standard` keeps its value.
HRESULT GetStandard(const VQTBaseUnknown_var& root, VqtDrawingStandard& standard)
{
    if (!root) return E_FAIL;
    const VQTIDrawingServices_var services = root;
    if (!services) return E_NOINTERFACE;

    for (const auto& [code, name] : kStandards) {
        if (services->GetStandardName() != name) continue;
        standard = code;
        return S_OK;
    }
    return E_FAIL;
}

HRESULT GetParameters(const VQTBaseUnknown_var& root, OVRINParameters_var& parameters)
{
    return Publish<OVRINParametersImpl>(root, parameters);
}

HRESULT GetRelations(const VQTBaseUnknown_var& root, OVRINRelations_var& relations)
{
    return Publish<OVRINRelationsImpl>(root, relations);
}

HRESULT UpdateSheets(const VQTIDrawing_var& drawing)
{
    if (!drawing) return E_FAIL;
    // Stands until a sheet has been updated. Empty entries and features that are no drawing sheets
    // leave the result as it was.
    HRESULT result = E_FAIL;
    for (const VQTISpecObject_var& feature : drawing->GetSheetList()) {
        if (!feature) {
            VQTSysLogAbend(
                ">> ASSERTION FAILED in VQTDrawingDocument::Update, VQTIDrawing::GetSheetList should be safe.\n");
        } else if (const OVRINDrawingSheet_var sheet = feature) {
            result = sheet->Update();
            if (FAILED(result)) break;
        }
    }
    return result;
}

HRESULT Isolate(const VQTIDrawing_var& drawing)
{
    if (!drawing) return E_FAIL;
    // The current sheet is what gets drawn anew if the isolation succeeds.
    return ConcludeIsolation(VQTDrwIsolateServices::IsolateDrawing(drawing), drawing->GetCurrentSheet());
}

} // namespace drawing_root
