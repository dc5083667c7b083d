#pragma once

#include "PageFields.h"
#include "VQTDrwGVSCombo.h"
#include "drafting/GenerationOptions.h"

#include <array>

/// The first three are generation modes of the specification too.
enum class ViewMode { Exact = 0, Tessellated = 1, Approximate = 2, Raster = 3, Mixed = 100 };

/// The widgets of the generation half of the view page, and what can be told or done with them alone.
struct GenerationControls {
    explicit GenerationControls(VQTDialog& page);

    /// Every dress-up value but the point symbol has a button.
    CheckField& Button(vqt::DressUp dressUp) { return buttons.at(static_cast<std::size_t>(dressUp)); }
    bool IsChecked(vqt::DressUp dressUp) const { return buttons.at(static_cast<std::size_t>(dressUp))->IsChecked(); }
    /// The point symbol shares the mark of the 3D points.
    void ShowMark(vqt::DressUp dressUp, bool shown);

    /// What the radio buttons say, whether or not their check button is checked.
    vqt::FilletRepresentation GetFilletChoice() const;
    vqt::WireframeRepresentation GetWireframeChoice() const;
    int GetPointSymbol() const;
    /// What the controls ask a view to store.
    int GetValue(vqt::DressUp dressUp) const;

    /// Anything without a radio button of its own checks the boundaries.
    void SetFilletChoice(vqt::FilletRepresentation representation);
    void SetPointSymbol(int symbol);

    void EnableFilletRadios(bool enabled);
    void EnableSymbolRadios(bool enabled);
    void EnableWireframeRadios(bool hiddenLinesRemoved, bool projected);

    ViewMode GetSelectedMode() const;
    /// A mode whose line has been removed leaves the selection as it is.
    void SelectMode(ViewMode mode);
    void RemoveMixedModeLine();
    /// Does nothing once the combo has lost the line of a real mode.
    void RemoveModeLines(std::initializer_list<ViewMode> modesFromLastToFirst);

    static constexpr std::size_t kButtonCount = vqt::kDressUpCount - 1;

    std::array<CheckField, kButtonCount> buttons;
    std::array<VQTDlgLabel*, kButtonCount> marks{};
    /// In the order of `vqt::FilletRepresentation`, from the boundaries on.
    std::array<VQTDlgRadioButton*, 4> filletRadios{};
    VQTDlgRadioButton* modelSymbol = nullptr;
    VQTDlgRadioButton* userSymbol = nullptr;
    VQTComboSymbol* symbol = nullptr;
    VQTDlgRadioButton* hiddenWireframe = nullptr;
    VQTDlgRadioButton* projectedWireframe = nullptr;

    CheckField sizeFilter;
    VQTDlgSpinner* size = nullptr;
    CheckField occlusion;
    VQTDlgCombo* mode = nullptr;
    VQTDlgPushButton* modeOptions = nullptr;

    VQTDlgFrame* styleFrame = nullptr;
    VQTDrwGVSCombo* style = nullptr;
    VQTDlgPushButton* resetStyle = nullptr;
    VQTDlgPushButton* removeStyle = nullptr;

private:
    void AddDressUp(VQTDialog& frame, vqt::DressUp dressUp, VQTString name, int row, int column);
    void BuildDressUpFrame(VQTDialog& page);
    void BuildFilletFrame(VQTDialog& page);
    void BuildPointsFrame(VQTDialog& page);
    void BuildGenerationModeFrame(VQTDialog& page);
    void BuildStyleFrame(VQTDialog& page);
};

/// The smallest change of the size filter that counts, and the step of its spinner.
double SizeFilterTolerance();
