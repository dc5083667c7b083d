#pragma once

#include "GenerationControls.h"
#include "OptionPanels.h"
#include "SelectedViews.h"
#include "drafting/GenerativeStyles.h"

class AngleField;
VQT_HANDLE(OVRINDrawingView);
VQT_HANDLE(VQTIGenerSpec);

/// The half of the view page that edits how views are generated: style, mode, filters and dress-up.
///
/// While styles are in use, a dress-up value either follows the view's style or is overloaded, which a mark shows.
class GenerationPart {
public:
    /// Builds its controls in `page`. `updateSensitivities` goes over the whole page, this part included.
    GenerationPart(VQTDialog& page, const SelectedViews& views, AngleField& angle,
                   std::function<void()> updateSensitivities);
    GenerationPart(const GenerationPart&) = delete;

    // GenerationLoad.cpp

    /// Prepares for a fill.
    void Clear();
    void ResetThreeStateModes();
    /// Does nothing once styles have turned out not to be in use.
    void LoadStyle(const VQTIView_var& view);
    void LoadGeneration(const VQTIView_var& view);

    // GenerationSensitivities.cpp

    void UpdateGenerationSensitivities();
    void UpdatePointsSymbolSensitivity();

    // GenerationApply.cpp

    void StoreGenerationValues();
    /// Writes what has changed to one view, and tells whether that must be generated anew.
    bool ApplyGeneration(const VQTIView_var& view, const OVRINDrawingView_var& automation, ApplyTally& tally);
    /// Whether another style has been chosen, or the style removed, since the last recording.
    bool IsStyleChanged() const;
    /// A regenerated view can give the values that it could not before. True if any were missing.
    bool ExpectAllValues() { return !std::exchange(allValuesRead_, true); }

private:
    /// Where the values of one view are written.
    struct Target;

    /// What the controls showed at the last recording, where they do not remember it themselves.
    struct Recorded {
        ViewMode mode = ViewMode::Exact;
        vqt::FilletRepresentation fillets = vqt::FilletRepresentation::Boundaries;
        vqt::WireframeRepresentation wireframe = vqt::WireframeRepresentation::HiddenLinesRemoved;
        int pointSymbol = 1;
        double size = 0.0;
        RasterValues raster;
        int level = 0;
    };

    bool& Overloaded(vqt::DressUp dressUp) { return overloaded_.at(static_cast<std::size_t>(dressUp)); }
    void SetOverloaded(vqt::DressUp dressUp, bool overloaded);

    void AddGenerationCallbacks();
    void AddStyleCallbacks();
    void OnFilletChanged();
    void OnWireframeChanged();
    void WarnWireframeAndOcclusion();
    void ApplyStyleToControls();
    void SetControlFromStyle(vqt::DressUp dressUp, const VQTIDftGenParamAccess& access);
    void OnResetStyle();
    void OnRemoveStyle();
    void OnModeSelected();
    void CheckModeAgainstViews();
    void OnModeOptions();
    void OnOptionPanelClosed();
    void CloseOptionPanels();

    bool LoadButton(vqt::DressUp dressUp, const vqt::DressUpValue& stored);
    void LoadPoints(const vqt::DressUpValue& points, const vqt::DressUpValue& symbol);
    void LoadFillets(const VQTIView_var& view, const vqt::DressUpValue& stored);
    void LoadWireframe(const vqt::DressUpValue& stored);
    void LoadRestrictions(const VQTIGenerSpec_var& specification, vqt::GenerationMode mode);
    void LoadMode(const VQTIDftGenOptions& options);
    void LoadFiltersAndQualities(const VQTIDftGenOptions& options);

    bool IsBlocked() const;
    void OfferDifferingStyles();
    void UpdateModeChoice();
    void OfferExactModeOnly();
    void UpdateDressUpButtons(bool dress);
    void UpdateDependentControls(bool dress);
    void UpdateForInexactMode();
    void UpdateFilletRadioSensitivity();

    bool HasChosenStyle() const;
    bool IsChanged(vqt::DressUp dressUp);
    void ApplyStyle(Target& target);
    void FollowStyle(Target& target, vqt::DressUp dressUp);
    void ApplyFilters(Target& target);
    void ApplyMode(Target& target);
    void ApplyRaster(Target& target, bool qualitiesChanged) const;

    VQTDialog& page_;
    const SelectedViews& views_;
    AngleField& angle_;
    std::function<void()> updateSensitivities_;
    GenerationControls controls_;
    vqt::Weak<GDRasterOptionPanel> rasterPanel_;
    vqt::Weak<GDHRVOptionPanel> approximationPanel_;

    ViewMode mode_ = ViewMode::Exact;
    /// What a refused choice of mode goes back to.
    ViewMode previousMode_ = ViewMode::Exact;
    bool modeLoaded_ = false;
    RasterValues raster_;
    int level_ = 0;
    Recorded recorded_;

    /// What the loaded views allow. The last two hold for the life of the page.
    bool allValuesRead_ = true;
    bool exactOnly_ = false;
    bool restricted_ = false;
    bool unfolded_ = false;
    int lowestVersion_ = 0;

    bool usesStyles_ = true;
    bool styleRemoved_ = false;
    /// Of every loaded view that an apply would give the chosen style.
    std::vector<VQTIDftGenViewStyle_var> viewStyles_;
    VQTUnicodeString chosenStyle_;
    VQTUnicodeString loadedStyle_;
    vqt::FilletRepresentation filletsOfStyle_ = vqt::FilletRepresentation::None;
    std::array<bool, vqt::kDressUpCount> overloaded_{};
};
