#pragma once

#include "CalloutPreview.h"
#include "CalloutValues.h"
#include "drafting/PropertyControls.h"

class VQTNavigation2DViewer;

/// The content of the "Callout" tab. The controls edit a set of values, which the preview shows on copies of the
/// selected callouts; the callouts themselves change only on `ApplyToCallout`.
class VQTDrwFrameCallout final : public VQTDlgFrame {
    VQT_RESOURCE_FILE("VQTDrwFrameCallout", VQTDialog);

    VQTDrwFrameCallout(VQTDialog* parent, VQTString name) : VQTDlgFrame(parent, std::move(name), NoBorder) {}

    void Build();

    /// Anything but a section, projection or detail callout is passed over.
    void LoadCallouts(const VQTListValVQTBaseUnknown_var& callouts);
    /// False for something that is no callout.
    bool ApplyToCallout(const VQTBaseUnknown_var& object) const;
    void ReleasePreview() { preview_.Clear(); }

private:
    struct SectionPreset {
        struct Middle {
            int lineType;
            int thickness;
        };

        /// Nothing for a preset that draws no middle pieces.
        std::optional<Middle> middle;
        int cornerThickness;
        int layout;
    };

    /// The page converts angles with this value, so that the ends of the spinner's range are whole and half degrees.
    static constexpr double kPi = 3.14159265358;

    void BuildSectionPart(VQTDlgFrame& top);
    VQTDlgFrame* BuildSectionLines();
    VQTDlgFrame* BuildAnchoring();
    void BuildDetailPart(VQTDlgFrame& top);
    void BuildArrowPart(VQTDlgFrame& top);
    VQTDlgFrame* BuildPreview();
    void Subscribe();

    /// Has a change of `control` end its undetermined state, run `reaction` and refresh the preview.
    void OnChange(VQTDialog* control, std::string_view notification, std::function<void()> reaction);
    void OnSectionStyle(const SectionPreset& preset);
    void OnDetailStyle(int kind);
    void OnLineAttributeModified();
    void OnArrowSymbolSelected();
    void OnScaleLinkModified();

    void UpdateControls();
    void MarkUndetermined();
    void RefreshPreview();
    void EnableArrowControls(const ArrowUse& use, bool hasProfiles);

    VQTDlgFrame* sectionPart_ = nullptr;
    std::vector<VQTDlgPushButton*> sectionPresets_;
    VQTComboWeight* sectionThickness_ = nullptr;
    VQTComboDashed* sectionLineType_ = nullptr;
    VQTComboWeight* cornerThickness_ = nullptr;
    VQTDlgSpinner* cornerLength_ = nullptr;
    VQTDlgFrame* anchors_ = nullptr;
    VQTDlgRadioButton* isoAnchor_ = nullptr;
    VQTDlgRadioButton* ansiAnchor_ = nullptr;
    VQTDlgCombo* arrowPosition_ = nullptr;
    VQTDlgCheckButton* scaleLink_ = nullptr;

    VQTDlgFrame* detailPart_ = nullptr;
    std::vector<VQTDlgPushButton*> detailPresets_;
    VQTComboWeight* detailThickness_ = nullptr;
    VQTComboDashed* detailLineType_ = nullptr;

    VQTDlgFrame* arrowPart_ = nullptr;
    VQTDlgFrame* arrowShaft_ = nullptr;
    VQTDlgSpinner* arrowLength_ = nullptr;
    VQTComboWeight* arrowThickness_ = nullptr;
    VQTDlgIconBox* arrowSymbol_ = nullptr;
    VQTDlgSpinner* headLength_ = nullptr;
    VQTDlgSpinner* headAngle_ = nullptr;

    VQTNavigation2DViewer* viewer_ = nullptr;

    CalloutValues values_;
    CalloutPreview preview_;
};
