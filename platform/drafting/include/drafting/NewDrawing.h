#pragma once

#include "automation/Paper.h"
#include "drafting/Sheet.h"
#include "frame/Dialogs.h"

class VQTDbuDlgStdAndSheetStyleChooser;
class VQTPathElement;
enum class VqtDrawingStandard;
VQT_HANDLE(VQTIViewWizard);

/// The base of the panels in which the user chooses standard, sheet style and orientation for a new drawing.
class VQTDbuBaseNewDrawing : public VQTFrmDialog {
    VQT_DECLARE_CLASS(VQTDbuBaseNewDrawing);

    /// The user's last choice is kept in the preferences `preferences`. If an administrator has set
    /// "DrwNewDrawingStandard" in the repository `settings`, the panel starts with that standard instead.
    VQTDbuBaseNewDrawing(VQTDialog* parent, VQTString name, VQTString preferences, VQTString settings);

    /// Builds the panel, and starts it on the last choice, or else on the embedded standard.
    virtual HRESULT InitializePanel();

    // Each gives nothing, or fails, before the panel is built.

    std::optional<VQTUnicodeString> GetDrawingStandard() const;
    std::optional<VQTUnicodeString> GetCurrentStyleDescription() const;
    std::optional<ProjectionMethod> GetProjectionMethodForCurrentSheetStyle() const;
    std::optional<SheetOrientation> GetSheetOrientation() const;

    HRESULT StoreState();
    /// Goes back to the choice that `StoreState` found.
    HRESULT RestoreState();
    HRESULT SavePreferences();

protected:
    virtual void OnPanelOk() = 0;
    /// Also when the window is closed.
    virtual void OnPanelCancel() = 0;
    /// The standard that the new drawing holds already.
    virtual HRESULT GetEmbeddedStandard(VQTUnicodeString& standard) = 0;
    virtual void BuildPanel();

    /// Null before the panel is built.
    VQTDbuDlgStdAndSheetStyleChooser* GetChooser() const { return chooser_; }

private:
    struct Choice {
        VQTUnicodeString standard;
        VQTUnicodeString style;
        std::optional<SheetOrientation> orientation;
    };

    std::optional<Choice> GetChoice() const;
    Choice LastChoice(const VQTUnicodeString& embeddedStandard) const;
    HRESULT Show(const Choice& choice);

    VQTString preferences_;
    VQTString settings_;
    VQTDbuDlgStdAndSheetStyleChooser* chooser_ = nullptr;
    std::optional<Choice> stored_;
};

/// Gives a sheet its first views.
class VQTIViewWizard : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIViewWizard);

    /// Generates views of the shape that `reference` is or belongs to, or else of one in `path`, which may be null.
    /// They are arranged by the sheet's projection method, at a scale at which they fit on it.
    ///
    /// "Predef2" gives the front, top and left views, "Predef4" the front, bottom and right ones, and "Predef5" all
    /// six and the isometric one.
    virtual HRESULT CreateViews(VQTILinkableObject* reference, const VQTPathElement* path,
                                std::string_view configuration) = 0;
};

/// The codes by which scripts know standards and formats.
struct VQTDftFormatToolbox {
    /// Nothing for a standard that has no code.
    static std::optional<VqtDrawingStandard> GetStdFromStdName(std::string_view name);
    /// The user's own size for a name that begins with that of no usual format.
    static VqtPaperSize GetPaperSizeFromFormatName(std::string_view name);
};
