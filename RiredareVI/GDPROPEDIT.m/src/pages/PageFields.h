#pragma once

#include "drafting/PropertyControls.h"

// Controls that edit several objects at once. The first object loaded sets the control; a later one that differs makes
// it mixed, or empty. An apply writes only what differs from the last recording.

class CheckField {
public:
    CheckField() = default;
    CheckField(VQTDialog& parent, const vqt::GridCell& cell, VQTString name)
        : button_(parent.AddAt<VQTDfuDlg3StateCheckButton>(cell, std::move(name)))
    {}

    VQTDfuDlg3StateCheckButton* Get() const { return button_; }
    VQTDfuDlg3StateCheckButton* operator->() const { return button_; }

    void Set(bool checked) { button_->SetState(vqt::CheckedIf(checked)); }
    void Enable(bool enabled) { button_->SetSensitivity(vqt::EnabledIf(enabled)); }

    void Clear()
    {
        Set(false);
        loaded_ = false;
    }

    /// True for the first object.
    bool Load(bool checked)
    {
        const bool first = !std::exchange(loaded_, true);
        if (first) Set(checked);
        if (button_->GetState() != vqt::CheckedIf(checked)) button_->SetState(vqt::CheckState::Mixed);
        return first;
    }

    void ResetThreeStateMode()
    {
        if (!button_->IsMixed()) button_->LeaveThreeStateMode();
    }

    void Record() { recorded_ = button_->GetState(); }
    bool IsChanged() const { return button_->GetState() != recorded_; }

private:
    VQTDfuDlg3StateCheckButton* button_ = nullptr;
    vqt::CheckState recorded_ = vqt::CheckState::Unchecked;
    bool loaded_ = false;
};

class TextField {
public:
    TextField(VQTDialog& parent, const vqt::GridCell& cell, VQTString name)
        : editor_(parent.AddAt<VQTDlgEditor>(cell, std::move(name)))
    {
        editor_->SetVisibleTextWidth(kWidth);
    }

    VQTUnicodeString GetText() const { return editor_->GetText(); }
    bool IsLoaded() const { return loaded_; }
    void Enable(bool enabled) { editor_->SetSensitivity(vqt::EnabledIf(enabled)); }

    void Clear()
    {
        editor_->Clear();
        loaded_ = false;
    }

    void Load(const VQTUnicodeString& text)
    {
        if (!std::exchange(loaded_, true)) editor_->SetText(text);
        if (GetText() != text) editor_->Clear();
    }

    void Record() { recorded_ = GetText(); }
    bool IsChanged() const { return GetText() != recorded_; }

private:
    static constexpr int kWidth = 10;

    VQTDlgEditor* editor_;
    VQTUnicodeString recorded_;
    bool loaded_ = false;
};

/// The style of the frames that hold a section's controls.
inline constexpr VQTDlgStyle kSectionStyle = VQTDlgFrame::NoBorder | VQTDlgFrame::GridLayout;

/// A row of the view page, which is two columns wide.
constexpr vqt::GridCell PageRow(int row)
{
    return {.row = row, .columnSpan = 2};
}

/// Adds a section's title in `row` of the page, and its frame in the row below.
inline VQTDlgFrame& AddSection(VQTDialog& page, int row, VQTString titleName, VQTString frameName)
{
    auto* const frame = page.AddAt<VQTDlgFrame>(PageRow(row + 1), std::move(frameName), kSectionStyle);
    page.AddAt<VQTDrwPropertiesTitle>(PageRow(row), std::move(titleName), VQTDrwPropertiesTitle::SpaceAbove);
    return *frame;
}
