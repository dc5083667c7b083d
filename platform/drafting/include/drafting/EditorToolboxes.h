#pragma once

#include "frame/Editor.h"

class VQTIDrawing;
class VQTViewer;
VQT_HANDLE(VQTISheet);
VQT_HANDLE(VQTIView);

namespace vqt {

inline constexpr const char* kViewsWorkshop = "DRWFRAME";
inline constexpr const char* kBackgroundWorkshop = "DRWBGFRAME";
/// In which the profile of a callout is edited.
inline constexpr const char* kCalloutWorkshop = "DRWCalloutFRAME";
inline constexpr const char* kCalloutWorkbench = "DrwCalloutWB";

} // namespace vqt

/// What the current editor works on. Without one the queries give empty handles.
struct VQTDftEditorToolbox {
    /// Raised by an editor after `LaunchUpdateWorkshopCmd`.
    static constexpr std::string_view WorkshopUpdatedEvent() { return "WorkshopUpdated"; }

    /// The object that the user works in, as a `T`: the drawing, or what is active in place within it.
    template <class T>
    static vqt::Ref<T> GetUIActiveObject()
    {
        return GetUIActivePath().GetLeaf();
    }

    /// The drawing or 2D layout in which that object lies, as a `T`.
    template <class T = VQTIDrawing>
    static vqt::Ref<T> GetActiveWorkingForm()
    {
        return FindWorkingForm();
    }

    /// The current view of its current sheet.
    static VQTIView_var GetActiveWorkingView();

    static HRESULT SetCurrentWorkshop(const VQTString& workshop);
    /// Gives the editor the workshop that goes with the drawing's current view, unless a callout is being edited.
    static HRESULT LaunchUpdateWorkshopCmd(VQTIDrawing* drawing, VQTFrmEditor* editor);

    /// Empties the log of `context`, an editor or anything in a document; for null or anything else, the current one's.
    static HRESULT EmptyUndoLog(const IUnknown* context = nullptr);

private:
    static VQTPathElement GetUIActivePath();
    static VQTBaseUnknown_var FindWorkingForm();
};

struct VQTDfuWindowToolbox {
    enum class SheetSensitivity { Sensitive = 0, Insensitive = 1 };

    /// A window on the object's document: the current one if that is such a window. Null if there is none.
    static VQTFrmWindow* GetWindowFromLinkable(const IUnknown* object);

    /// Of the current window. Without a drafting window the tree is not visible, and cannot be made so.
    static bool GetSpecsTreeVisibility();
    static void SetSpecsTreeVisibility(bool visible);

    /// Whether the user can turn to a sheet by its tab. It is a state of the session, and not saved.
    static SheetSensitivity GetSheetSensitivity(const IUnknown* sheet);
    static void SetSheetSensitivity(const IUnknown* sheet, SheetSensitivity sensitivity);

    /// In the order of their tabs: the detail sheets come last.
    static vqt::List<VQTISheet_var> GetSheetsAsDisplayed(VQTIDrawing* drawing);
};

struct VQTDfuViewerToolbox {
    /// That of the current window, or null.
    static VQTViewer* GetCurrentViewer();

    /// Gives the windows that show the sheet its background from the settings.
    static void ApplyBackgroundColorOnViewer(VQTISheet* sheet);

    /// Has the drawing's windows draw it anew with the line widths of its standard.
    static void ApplyThicknessAndLinetypesOnDrawing(const VQTIDrawing* drawing, const vqt::List<double>& lineWidths);

    /// Has the window of the object's document show it as large as it can, with a margin in pixels.
    static HRESULT ReframeOnObject(const IUnknown* object, int margin);
};

struct VQTDfuSpecsTreeToolbox {
    /// Raised by the layout. The sender is the object that is redrawn, or the layout itself for the whole tree.
    static constexpr std::string_view RedrawEvent() { return "SpecsTreeRedraw"; }

    static void RedrawSpecsTreeFromObjectToLeaf(const IUnknown* object = nullptr);
};

struct VQTDfuHeadersAvailabilityMgr {
    /// Raised by the editor, for those who keep the availability of their headers in step with its drawing.
    static constexpr std::string_view RefreshEvent() { return "HeadersAvailabilityRefresh"; }

    static void StartIconMgr(VQTFrmEditor* editor) { vqt::RaiseEvent(editor, RefreshEvent()); }
};
