#include "glue/Workshop.h"

#include "VQTDrwHeaders.h"
#include "VQTDrwWorkbenches.h"
#include "drafting/EditorToolboxes.h"
#include "frame/ApplicationFrame.h"
#include "frame/CommandHeader.h"
#include "frame/OpenProperty.h"
#include "runtime/SessionLocal.h"

#include <map>

namespace host {
namespace {

// Their commands lie in libraries that this host does not have, so starting one does nothing.
constexpr const char* kForeignHeaders[] = {
    // The application's own.
    "FileSave", "FileSaveAs", "FileSaveAll", "FileSaveAllAs",
    // The callout workshop's.
    "VQTDrwCalloutInvert", "VQTDrwCalloutModification",
    // The contextual menus of views and of 2D layouts.
    "VQTDrwDisplayViewHdr", "VQTPLQViewChangeViewSupportHdr", "VQTDrwCreateViewPosLinkHdr",
    "VQTDrwReplaceViewPosLinkHdr", "VQTDrwDeleteViewPosLinkHdr", "VQTDrwReorderViewHdr", "VQTDrwCaptureDisplayAreaHdr",
    "VQTDrwEditDisplayAreaHdr", "VQTDrwRemoveDisplayAreaHdr", "VQTPLQIsolateUseEdgeHdr"};
constexpr const char* kForeignRadioHeaders[] = {"VQTDrwAlignViewPosLinkRadioHdr", "VQTDrwOrientViewPosLinkRadioHdr"};

/// The command that has the input when no other does. Starting it is how the user leaves a command.
constexpr const char* kSelectCommand = "SelectCommand";
const VQTFillDictionary kSelectFactory(kSelectCommand,
                                       [](void*) { return new VQTCommand(kSelectCommand, VQTCommandMode::Exclusive); });

VQTCmdWorkbench_var CreateWorkbench(const VQTString& workshop)
{
    if (workshop == vqt::kCalloutWorkshop) {
        return vqt::Make<VQTCmdWorkbench>(vqt::kCalloutWorkbench, VQTCmdAccess::Persistent);
    }
    if (workshop != vqt::kViewsWorkshop && workshop != vqt::kBackgroundWorkshop) return nullptr;
    const int kind = workshop == vqt::kViewsWorkshop ? 0 : 1;
    VQTDrwHeaders::CreateCommands(kind);
    return VQTDrwWorkbenches::CreateWorkbench(kind);
}

class Workshops final : public VQTBaseUnknown {
public:
    Workshops()
    {
        for (const char* id : kForeignHeaders) new VQTCommandHeader(id, "");
        for (const char* id : kForeignRadioHeaders) new VQTRadioHeader(id, "");
        new VQTCommandHeader("SelectHeader", "", kSelectCommand, nullptr);
        OpenProperty::GetHeader();

        vqt::AddCallback(this, VQTApplicationFrame::GetFrame(), VQTApplicationFrame::WorkshopChanged(),
                         [this](const vqt::Event&) { ShowWorkbench(); });
        ShowWorkbench();
    }

private:
    void ShowWorkbench()
    {
        VQTApplicationFrame* const frame = VQTApplicationFrame::GetFrame();
        if (!frame) return;
        VQTCmdWorkbench_var& workbench = workbenches_[frame->GetCurrentWorkshop()];
        if (!workbench) workbench = CreateWorkbench(frame->GetCurrentWorkshop());
        frame->SetWorkbench(workbench);
    }

    std::map<VQTString, VQTCmdWorkbench_var> workbenches_;
};

} // namespace

void InstallDraftingWorkshops()
{
    vqt::SessionLocal<Workshops>();
}

} // namespace host
