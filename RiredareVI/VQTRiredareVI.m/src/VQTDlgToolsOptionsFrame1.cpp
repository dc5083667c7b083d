/*
 * Builds a section from nested frames: a header, an icon beside the owner's options, and spacing.
 * `Build` makes all the parts and stacks them, and then `ApplyStyle` discards or hides what the
 * style does not want, so the icon and the style must be set before. A discarded frame leaves its
 * member null, which later calls test for. The collapse button hides and shows the inner frame
 * that holds the icon and the options.
 */
#include "VQTDlgToolsOptionsFrame1.h"

#include "runtime/Log.h"

namespace {

using Mode = vqt::Attachment::Mode;

constexpr VQTDlgStyle kBare = VQTDlgFrame::NoTitle | VQTDlgFrame::NoBorder;
constexpr const char* kExpandedIcon = "I_ChevronsUncollapsed";
constexpr const char* kCollapsedIcon = "I_ChevronsCollapsed";
constexpr const char* kGap = "  ";

template <class Widget>
Widget* AddTitled(VQTDialog& parent, const VQTString& name, VQTDlgStyle style = 0)
{
    Widget* const widget = parent.Add<Widget>(name, style);
    widget->SetTitle(name);
    return widget;
}

void LineUp(VQTDialog& parent)
{
    parent.SetHorizontalAttachment(0, Mode::TopOrLeft, parent.GetChildren());
}

/// Each child gets the full width.
void Stack(VQTDialog& parent)
{
    parent.SetVerticalAttachment(0, Mode::TopOrLeft, parent.GetChildren());
    parent.SetVerticalAttachment(1, Mode::BottomOrRight, parent.GetChildren());
}

// `frame` must not be null. The attachment is reset while the pointer is still at hand; the
// caller's member is then nulled through the reference, so that nothing reaches the dying frame by
// it.
void Discard(VQTDlgFrame*& frame, VQTDialog& attachedTo)
{
    attachedTo.ResetAttachment(frame);
    std::exchange(frame, nullptr)->RequestDelayedDestruction();
}

} // namespace

VQTDlgToolsOptionsFrame1::VQTDlgToolsOptionsFrame1(VQTDialog* parent, const VQTString& name)
    : VQTDlgFrame(parent, name, kBare)
{}

void VQTDlgToolsOptionsFrame1::Build()
{
    SetTitle("VQTDlgToolsOptionsFrame1");
    BuildHeader();
    BuildIconAndOptions();
    BuildSpacing();
    Stack(*this);
    ApplyStyle();
}

void VQTDlgToolsOptionsFrame1::BuildHeader()
{
    constexpr unsigned kFill = vqt::GridCell::FourSides | vqt::GridCell::FixedHeight;

    header_ = AddTitled<VQTDlgFrame>(*this, "HeaderFrame", kBare);
    auto* const title = AddTitled<VQTDlgFrame>(*header_, "HeaderTitleFrame", kBare | GridLayout);
    // The column decides the place, not the order of creation: `Global` is in 0, the gap in 1 and
    // the separator in 2, whose column takes the spare width.
    title->AddAt<VQTDlgLabel>({.column = 1, .justification = kFill}, "EmptyHeaderLabel")->SetTitle(kGap);
    title->AddAt<VQTDlgLabel>({.column = 0, .justification = kFill}, "Global");
    title->AddAt<VQTDlgSeparator>({.column = 2, .justification = kFill}, "HeaderSeparator");
    title->SetGridColumnResizable(2);

    collapseFrame_ = AddTitled<VQTDlgFrame>(*header_, "HeaderCollapseFrame", kBare);
    collapseButton_ = collapseFrame_->Add<VQTDlgPushButton>("pBtnCollapse", VQTDlgPushButton::NoBorder);
    collapseButton_->SetTitle(">>");
    collapseButton_->SetIconName(kExpandedIcon);
    On(collapseButton_, VQTDlgPushButton::GetPushBActivateNotification(), [this] { Action_CollapseSection(); });

    // The button's frame is listed before the title, though it was made after it.
    header_->SetHorizontalAttachment(0, Mode::TopOrLeft, {collapseFrame_, title});
}

void VQTDlgToolsOptionsFrame1::BuildIconAndOptions()
{
    iconAndOptions_ = Add<VQTDlgFrame>("pIconAndOptionsFrame", kBare);
    // This inner frame is what collapses; the outer one keeps its place in the stack.
    collapsable_ = iconAndOptions_->Add<VQTDlgFrame>("pCollapsableFrame", kBare);
    iconAndOptions_->Attach4Sides(collapsable_);

    iconFrame_ = AddTitled<VQTDlgFrame>(*collapsable_, "IconFrame", kBare);
    iconFrame_->Add<VQTDlgLabel>("BeforeIconLabel")->SetTitle(kGap);
    iconLabel_ = AddTitled<VQTDlgLabel>(*iconFrame_, "IconLabel");
    iconLabel_->SetIconName("I_Empty");
    iconLabel_->SetIconName(iconName_);
    iconFrame_->Add<VQTDlgLabel>("AfterIconLabel")->SetTitle(kGap);
    LineUp(*iconFrame_);

    options_ = AddTitled<VQTDlgFrame>(*collapsable_, "OptionsFrame", kBare);
    LineUp(*collapsable_);
}

void VQTDlgToolsOptionsFrame1::BuildSpacing()
{
    spacing_ = AddTitled<VQTDlgFrame>(*this, "SpacingFrame", kBare);
    for (const char* name : {"InvisibleSeparator1", "InvisibleSeparator2"}) {
        AddTitled<VQTDlgSeparator>(*spacing_, name)->SetVisibility(vqt::Visibility::Hidden);
    }
    Stack(*spacing_);
}

void VQTDlgToolsOptionsFrame1::ApplyStyle()
{
    if (sectionStyle_ & NoIconArea) {
        Discard(iconFrame_, *iconAndOptions_);
        // The label sits in the discarded frame; null keeps the next test from touching it.
        iconLabel_ = nullptr;
    }
    if ((sectionStyle_ & HiddenIcon) && iconLabel_) iconLabel_->SetVisibility(vqt::Visibility::Hidden);
    if (!(sectionStyle_ & WithSpacing)) Discard(spacing_, *this);
    // `NoHeader` takes the button away too, and does so before the header goes, since `*header_`
    // is needed here. With `Collapsible | NoHeader`, 8 + 16 = 24, both are discarded; with 0, the
    // header stays without its button.
    if (!(sectionStyle_ & Collapsible) || (sectionStyle_ & NoHeader)) {
        Discard(collapseFrame_, *header_);
        collapseButton_ = nullptr;
    }
    if (sectionStyle_ & NoHeader) Discard(header_, *this);
}

void VQTDlgToolsOptionsFrame1::SetSensitivity(vqt::Sensitivity sensitivity)
{
    // `header_` is null under `NoHeader`, and both are null before `Build`.
    for (VQTDlgFrame* frame : {header_, iconAndOptions_}) {
        if (frame) frame->SetSensitivity(sensitivity);
    }
}

void VQTDlgToolsOptionsFrame1::Action_CollapseSection()
{
    if (!collapseButton_ || !iconAndOptions_ || !collapsable_ || !options_) {
        vqt::AssertionFailed(vqt::Assertion::OnPointer);
        return;
    }
    // The state is read from the frame itself, with no flag to keep in step. If it is shown,
    // `expand` is false: the button gets the collapsed icon, and the frame is hidden and loses its
    // attachment.
    const bool expand = !collapsable_->IsShown();
    collapseButton_->SetIconName(expand ? kExpandedIcon : kCollapsedIcon);
    collapsable_->SetVisibility(vqt::ShownIf(expand));
    if (expand) {
        // Restores the attachment that `BuildIconAndOptions` made and collapsing took away.
        iconAndOptions_->Attach4Sides(collapsable_);
    } else {
        iconAndOptions_->ResetAttachment(collapsable_);
    }
}
