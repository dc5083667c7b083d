#pragma once

#include "PageFields.h"
#include "dialog/Windows.h"
#include "drafting/GenerationOptions.h"

class VQT2DManipulator;
class VQT2DViewer;
VQT_HANDLE(VQT2DBagRep);
VQT_HANDLE(VQT2DPointRep);
VQT_HANDLE(VQTIView);

/// The modal dialog with the options of one generation mode. It is shown at once.
class GenerationOptionPanel : public VQTDlgDialog {
    VQT_RESOURCE_FILE("GDGenerationModeOptionPanel", VQTDlgDialog);

protected:
    GenerationOptionPanel(VQTDialog* parent, VQTString name)
        : VQTDlgDialog(parent, std::move(name), CloseButton | NoHelpButton | AutoResize | Modal | GridLayout)
    {
        SetVisibility(vqt::Visibility::Shown);
    }

    VQTDlgFrame& AddTitledFrame(VQTString titleName, VQTString frameName)
    {
        AddAt<VQTDrwPropertiesTitle>({0, 0}, std::move(titleName));
        return *AddAt<VQTDlgFrame>({1, 0}, std::move(frameName), kSectionStyle);
    }
};

/// The level of detail of an approximate view, set on a spinner or by dragging a cursor along the curve of its cost.
class GDHRVOptionPanel final : public GenerationOptionPanel {
public:
    GDHRVOptionPanel(VQTDialog* parent, VQTString name);
    ~GDHRVOptionPanel() override;

    /// Ignores a level outside 1 to 15.
    void SetLevel(int level);
    int GetLevel() const { return static_cast<int>(level_->GetValue()); }

private:
    void BuildGraph();
    void OnLevelChanged();
    void OnCursorMoved();
    void ShowCursorAtLevel();

    VQTDlgSpinner* level_ = nullptr;
    VQT2DViewer* viewer_ = nullptr;
    VQT2DBagRep_var graph_;
    VQT2DPointRep_var cursor_;
    VQT2DManipulator* manipulator_ = nullptr;
};

/// A damaged view or standard can lead to any number.
inline int WholeResolution(double resolution)
{
    return resolution > 0 ? static_cast<int>(std::min<double>(resolution, std::numeric_limits<int>::max())) : 0;
}

/// The raster options as the page edits them: with whole resolutions.
struct RasterValues {
    struct Output {
        vqt::RasterQuality quality = vqt::RasterQuality::Normal;
        int resolution = 0;

        /// The resolution counts only where the user sets it.
        bool DiffersFrom(const Output& other) const
        {
            return quality != other.quality ||
                   (quality == vqt::RasterQuality::Customized && resolution != other.resolution);
        }
    };

    vqt::RasterRendering rendering;
    Output display;
    Output print;
};

/// The rendering of a raster view, and its quality on screen and in print.
class GDRasterOptionPanel final : public GenerationOptionPanel {
public:
    /// The standard of `view`, which may be empty, gives the resolutions of the preset qualities.
    GDRasterOptionPanel(VQTDialog* parent, VQTString name, const VQTIView_var& view);

    void SetRasterValues(const RasterValues& values);
    /// Leaves what the selected rendering, or the lack of one, does not decide.
    void GetRasterValues(RasterValues& values) const;

private:
    struct OutputControls {
        VQTDlgCombo* quality = nullptr;
        VQTDlgSpinner* resolution = nullptr;
        int customResolution = 1;
    };

    struct OutputNames {
        const char* label;
        const char* quality;
        const char* resolution;
    };

    void BuildOutput(VQTDialog& frame, int row, const OutputNames& names, OutputControls& output);
    void RefreshRasterPanel();
    void RefreshOutput(const OutputControls& output) const;

    VQTDlgCombo* rendering_ = nullptr;
    VQTDlgLabel* icon_ = nullptr;
    OutputControls display_;
    OutputControls print_;
    double baseResolution_;
};
