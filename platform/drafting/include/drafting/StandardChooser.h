#pragma once

#include "dialog/Lists.h"
#include "drafting/Standards.h"

/// Lets the user choose a standard, one of its sheet styles, and an orientation. Choosing a standard brings its default
/// style, and choosing a style that style's orientation.
class VQTDbuDlgStdAndSheetStyleChooser : public VQTDlgFrame {
    VQT_RESOURCE_FILE("VQTDbuDlgStdAndSheetStyleChooser", VQTDlgFrame);

    VQTDbuDlgStdAndSheetStyleChooser(VQTDialog* parent, VQTString name);

    /// Fails for a standard that is not available. An unknown style, and no orientation, stand for the defaults.
    HRESULT ShowChoice(std::string_view standard, std::string_view style, std::optional<SheetOrientation> orientation);

    // Each gives nothing until a standard has been chosen.

    const vqt::SheetStyle* GetCurrentSheetStyle() const;
    std::optional<VQTUnicodeString> GetDrawingStandard() const;
    std::optional<VQTUnicodeString> GetSheetStyle() const;
    std::optional<SheetOrientation> GetSheetOrientation() const;
    std::optional<VQTUnicodeString> GetFormatNameForCurrentSheetStyle() const;
    std::optional<double> GetScaleForCurrentSheetStyle() const;

protected:
    VQTDlgCombo* standards_;
    VQTDlgCombo* styles_;

private:
    const vqt::Standard* GetCurrentStandard() const;
    void ShowStyles();
    void ShowOrientation(SheetOrientation orientation);

    VQTDlgRadioButton* portrait_;
    VQTDlgRadioButton* landscape_;
};
