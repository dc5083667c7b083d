#pragma once

#include "PageFields.h"
#include "SelectedViews.h"

#include <array>

class VQTCkeParamEditor;
VQT_HANDLE(VQTIDftViewName);

/// The sections of the view page that edit names: a view's prefix, identifier, suffix and whole name, and the name of
/// a 2D component. The prefix editor also stands for the alias of a view whose name has no parts.
class ViewNamePart {
public:
    ViewNamePart(VQTDialog& page, const SelectedViews& views);

    void Clear();
    /// Notes whether the view's name lacks a formula.
    void CheckFormula(const VQTIView_var& view);
    void LoadName(const VQTIView_var& view, ViewKind kind, bool isFirstElement);
    void UpdateSensitivities();

    void Record();
    void Apply(const VQTIView_var& view, ViewKind kind, ApplyTally& tally);

private:
    ViewNamePart(VQTDialog& page, const SelectedViews& views, VQTDlgFrame& nameFrame);

    TextField& Prefix() { return parts_.front(); }

    void LoadViewName(const VQTIView_var& view, bool isFirstElement);
    void ShowNameFormulaEditor(const VQTIDftViewName& name);
    void RemoveNameFormulaEditor();
    void ResetNameFormulaEditor(VQTDlgFrame* content);

    void ApplyName(const VQTIView_var& view, ApplyTally& tally);
    void ApplyWholeName(ApplyTally& tally);

    const SelectedViews& views_;
    std::array<TextField, 3> parts_;
    VQTDlgFrame* formulaFrame_;
    /// The editor of the whole name, or a hidden placeholder that keeps its room.
    VQTDlgFrame* formulaContent_ = nullptr;
    VQTCkeParamEditor* formulaEditor_ = nullptr;
    TextField componentName_;
    VQTUnicodeString recordedFormula_;
    /// Once set it holds for the life of the page.
    bool noFormula_ = false;
};
