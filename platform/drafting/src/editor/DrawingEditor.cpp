/*
 * Ties the drawing editor and its window to the drawing they show. Init gives a new editor an
 * active object and a workshop. The window compares the drawing's current sheet with the one it
 * last attached whenever its viewer is asked for, and swaps them if they differ. Extensions let a
 * drawing answer for its active sketch and workshop, and a view for the sketcher settings, which
 * come from the drafting options.
 */
#include "drafting/DrawingEditor.h"

#include "drafting/EditorToolboxes.h"
#include "drafting/Sheet.h"
#include "model/Document.h"
#include "runtime/SessionLocal.h"
#include "runtime/Settings.h"
#include "sketcher/Sketch.h"
#include "sketcher/SketcherSettings.h"
#include "sketcher/SktEditorToolbox.h"
#include "visualisation/Viewer.h"
#include "visualisation/VisManager.h"

VQT_DEFINE_PLATFORM_CLASS(VQTDfuFrmEditor, VQTFrmEditor);
VQT_DEFINE_PLATFORM_CLASS(VQTGraphAndDrwWindow, VQTFrmWindow);

namespace {

constexpr const char* kOptions = "DraftingOptions";

struct DraftingSketcherSettings : VQTSketcherSettings {
    DraftingSketcherSettings()
        : VQTSketcherSettings({.repository = kOptions,
                               .gridDisplay = "Drw_settings_GridDisplay",
                               .gridSnap = "Drw_settings_GridSnapPt",
                               .constraintCreation = "CstCreation",
                               .fixedColour = "FixedElementColor"})
    {}
};

class ActiveSketch final : public vqt::Implements<VQTISktActiveSketch> {
public:
    VQTISketch_var GetActiveSketch() const override { return sketch_.Get(); }
    void SetActiveSketch(VQTISketch* sketch) override { sketch_ = sketch; }

private:
    // Held weakly, so that being active does not keep a sketch alive.
    vqt::Weak<VQTISketch> sketch_;
};

class WorkedIn final : public vqt::Implements<VQTIUIActivate> {
public:
    VQTString GetWorkshop() const override
    {
        // The workshop belongs to the editor and is looked up on each call; a drawing without an
        // editor answers an empty name.
        const VQTFrmEditor* const editor = vqt::FindEditorOf(this);
        return editor ? editor->GetWorkshop() : VQTString();
    }
};

class SettingsOfView final : public vqt::Implements<VQTISketcherSettings> {
public:
    // Hands out the session's shared settings object, not a copy: the caller must not delete it,
    // and a change made through it reaches every view.
    HRESULT GetCurrentSettings(VQTSketcherSettings** settings) override
    {
        if (!settings) return E_INVALIDARG;
        *settings = VQTDrwSketcherSettings::GetSketcherSettings();
        return S_OK;
    }
};

const vqt::ExtensionOf<ActiveSketch> kActiveSketch(vqt::kDrawingTypes);
const vqt::ExtensionOf<WorkedIn> kWorkedIn(vqt::kDrawingTypes);
const vqt::ExtensionOf<SettingsOfView> kSettingsOfView(vqt::kViewTypes);

} // namespace

void VQTDfuFrmEditor::Init()
{
    VQTFrmEditor::Init();
    const VQTIDrawing_var drawing = GetEditedDrawing();
    // The drawing is only the fallback: an active object or a workshop that the base class has
    // already set is kept.
    if (!GetUIActiveObject().GetLeaf()) SetUIActiveObject(VQTPathElement(drawing));
    if (GetWorkshop().empty()) VQTDftEditorToolbox::LaunchUpdateWorkshopCmd(drawing, this);
}

VQTBaseUnknown_var VQTDfuFrmEditor::GetEditedDrawing() const
{
    return vqt::DrawingOf<VQTBaseUnknown>(GetDocument());
}

VQTGraphAndDrwWindow::VQTGraphAndDrwWindow(VQTFrmEditor* editor, VQTISpecObject* drawing, VQTString name)
    : VQTFrmWindow(std::move(name), editor), drawing_(drawing ? drawing->GetImpl() : nullptr)
{
    SetViewer(Add<VQTNavigation2DViewer>("Viewer"));
}

VQTViewer* VQTGraphAndDrwWindow::GetViewer()
{
    VQTViewer* const viewer = VQTFrmWindow::GetViewer();
    const VQTIDrawing_var drawing = drawing_.Get();
    const VQTISheet_var sheet = drawing ? drawing->GetCurrentSheet() : nullptr;
    // Also ends here when there is neither a current sheet nor a shown one, so repeated calls cost
    // no attaching.
    if (!viewer || sheet == shown_.GetLeaf()) return viewer;

    VQTVisManager& manager = *VQTVisManager::GetVisManager();
    // The old sheet is detached by the path it was attached with, so this has to come before
    // shown_ is overwritten. Without a new sheet, the viewer keeps its last background.
    if (shown_.GetLeaf()) manager.DetachFrom(shown_, viewer->GetMainViewpoint());
    shown_ = *VQTPathElement::To(sheet);
    if (sheet) {
        manager.AttachTo(shown_, viewer->GetMainViewpoint());
        UpdateWindowBackgroundColor(*sheet);
    }
    return viewer;
}

void VQTGraphAndDrwWindow::UpdateWindowBackgroundColor(const VQTISheet& sheet)
{
    // Takes the base class's getter, because the override may swap sheets and is itself one of the
    // callers.
    VQTViewer* const viewer = VQTFrmWindow::GetViewer();
    if (!viewer) return;
    const auto read = [&](const VQTString& key, int fallback) {
        // A detail sheet has its own set of keys, such as BackgroundColorRedDitto for the red
        // channel.
        return vqt::ReadSetting(kOptions, sheet.IsDetail() ? key + "Ditto" : key, fallback);
    };
    // Clamped before the cast: a stored 300 gives 255 and -5 gives 0, where the cast alone would
    // wrap them to 44 and 251.
    const auto channel = [&](const char* key) { return static_cast<std::uint8_t>(std::clamp(read(key, 255), 0, 255)); };
    viewer->SetBackgroundColor(
        {channel("BackgroundColorRed"), channel("BackgroundColorGreen"), channel("BackgroundColorBlue")},
        read("GraduatedColor", 0) != 0);
}

VQTSketcherSettings* VQTDrwSketcherSettings::GetSketcherSettings()
{
    return &vqt::SessionLocal<DraftingSketcherSettings>();
}
