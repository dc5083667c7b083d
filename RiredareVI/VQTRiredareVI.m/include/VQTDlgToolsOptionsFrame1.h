#pragma once

#include "Registration.h"
#include "dialog/Controls.h"

/// A section of an options page: a header, an icon, and an area for the owner's controls.
///
/// Set the icon and the style, then call `Build` once.
class VQT_EXPORT VQTDlgToolsOptionsFrame1 : public VQTDlgFrame {
public:
    enum Style : int {
        NoIconArea = 1,
        HiddenIcon = 2,
        WithSpacing = 4,
        Collapsible = 8,
        NoHeader = 16,
    };

    VQTDlgToolsOptionsFrame1(VQTDialog* parent, const VQTString& name);

    void SetIconName(const VQTString& name) { iconName_ = name; }
    void SetStyle(int style) { sectionStyle_ = style; }
    void Build();

    /// Null before `Build`.
    VQTDlgFrame* GetOptionsFrame() const { return options_; }
    void SetSensitivity(vqt::Sensitivity sensitivity);

private:
    void BuildHeader();
    void BuildIconAndOptions();
    void BuildSpacing();
    void ApplyStyle();
    void Action_CollapseSection();

    VQTString iconName_;
    int sectionStyle_ = 0;

    // Each is null before `Build`, and once the style has done away with it.
    VQTDlgFrame* header_ = nullptr;
    VQTDlgFrame* collapseFrame_ = nullptr;
    VQTDlgPushButton* collapseButton_ = nullptr;
    VQTDlgFrame* iconAndOptions_ = nullptr;
    VQTDlgFrame* collapsable_ = nullptr;
    VQTDlgFrame* iconFrame_ = nullptr;
    VQTDlgLabel* iconLabel_ = nullptr;
    VQTDlgFrame* options_ = nullptr;
    VQTDlgFrame* spacing_ = nullptr;
};
