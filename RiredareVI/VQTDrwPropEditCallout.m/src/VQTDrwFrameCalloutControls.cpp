/*
 * Builds the controls of the callout frame and lays them out, with Build() as the entry and the
 * other member functions as its steps. One frame receives the section, detail and arrow parts,
 * another the preview. Each step adds controls to a parent frame and keeps some of them in fields,
 * so a frame held in a field must be set before the steps that use it as parent. Controls under
 * one vertical attachment share a row, those under one horizontal attachment share a column.
 */
#include "VQTDrwFrameCallout.h"

#include "drafting/GenerationTolerance.h"
#include "visualisation/Viewer.h"

using enum vqt::Attachment::Mode;

namespace {

// The group has no border and serves the layout only. The section, detail and arrow parts do not
// come from here: they call Add without this style.
VQTDlgFrame* AddGroup(VQTDialog& parent, const char* name)
{
    return parent.Add<VQTDlgFrame>(name, VQTDlgFrame::NoBorder);
}

/// A control under its label.
template <class Control>
struct Labelled {
    VQTDlgLabel* label;
    Control* control;
};

// Fits combos that offer GetCombo(), as VQTComboWeight and VQTComboDashed do. A plain VQTDlgCombo
// such as arrowPosition_ is set up by hand.
template <class Combo>
Labelled<Combo> AddCombo(VQTDialog& parent, const char* labelName, const char* name)
{
    // A braced list is evaluated from left to right, so the label is added to the parent before
    // its control.
    const Labelled<Combo> added{parent.Add<VQTDlgLabel>(labelName), parent.Add<Combo>(name)};
    added.control->GetCombo()->SetVisibleTextWidth(7);
    return added;
}

// Sets neither unit nor range. The caller has to, as AddLengthSpinner does for lengths and
// BuildArrowPart for the head angle.
Labelled<VQTDlgSpinner> AddSpinner(VQTDialog& parent, const char* labelName, const char* name, int width)
{
    const Labelled<VQTDlgSpinner> added{parent.Add<VQTDlgLabel>(labelName),
                                        parent.Add<VQTDlgSpinner>(name, VQTDlgSpinner::Entry | VQTDlgSpinner::Real)};
    added.control->SetVisibleTextWidth(width);
    return added;
}

Labelled<VQTDlgSpinner> AddLengthSpinner(VQTDialog& parent, const char* labelName, const char* name, int width)
{
    // Lower bound for the maximum, so that a small scale still leaves a usable range: if 1.0
    // scales to 0.005, the spinner goes up to 0.02, while a scaled value of 5.0 is taken as it is.
    // Minimum and step have no such bound.
    constexpr double kLeastMaximum = 0.02;
    const auto scaled = [](double metres) {
        return VQTDftGenEScaleServices::GetDftGenTolerance(VQTDftGenEScaleServices::Tolerance::Length, metres);
    };
    const Labelled<VQTDlgSpinner> added = AddSpinner(parent, labelName, name, width);
    added.control->SetControlUnitToCkeLength(3);
    added.control->SetMinMaxStep(scaled(1e-6), std::max(scaled(1.0), kLeastMaximum), scaled(0.0001));
    return added;
}

/// Push buttons named `stem` and their number, one for each icon.
std::vector<VQTDlgPushButton*> AddButtons(VQTDialog& parent, const std::string& stem,
                                          std::initializer_list<const char*> icons)
{
    std::vector<VQTDlgPushButton*> buttons;
    for (const char* icon : icons) {
        // The number is taken before the new button is stored, so counting starts at 1: four icons
        // with the stem _pushButton give _pushButton1 to _pushButton4. Names follow the place in
        // the list, not the digit in the icon name; in the arrow box _pushIcon1 shows I_Arrow3.
        buttons.push_back(parent.Add<VQTDlgPushButton>(stem + std::to_string(buttons.size() + 1)));
        buttons.back()->SetIconName(icon);
    }
    return buttons;
}

} // namespace

void VQTDrwFrameCallout::Build()
{
    VQTDlgFrame* const top = AddGroup(*this, "_frameHaut");
    BuildSectionPart(*top);
    BuildDetailPart(*top);
    BuildArrowPart(*top);
    top->SetHorizontalAttachment(1, TopOrLeft, {sectionPart_, detailPart_});
    // The section part has the first row to itself; the detail and arrow parts stand side by side
    // in the second.
    top->SetVerticalAttachment(1, TopOrLeft, {sectionPart_});
    top->SetVerticalAttachment(2, TopOrLeft, {detailPart_, arrowPart_});

    VQTDlgFrame* const bottom = BuildPreview();
    // Both frames are tied at their top and at their bottom edge, so they stand next to each other
    // with equal height, whatever their names suggest.
    SetVerticalAttachment(1, TopOrLeft, {top, bottom});
    SetVerticalAttachment(2, BottomOrRight, {top, bottom});
    // Comes last, when the controls exist and their fields are set.
    Subscribe();
}

void VQTDrwFrameCallout::BuildSectionPart(VQTDlgFrame& top)
{
    // BuildSectionLines() and BuildAnchoring() take this field as their parent, so it has to be
    // set before they are called.
    sectionPart_ = top.Add<VQTDlgFrame>("_frameProjection");
    VQTDlgFrame* const presets = AddGroup(*sectionPart_, "_frame0");
    sectionPresets_ = AddButtons(*presets, "_pushButton",
                                 {"I_CalloutSection1", "I_CalloutSection2", "I_CalloutSection3", "I_CalloutSection4"});
    // GetChildren() is read at this moment, so the buttons must already have been added; one added
    // later would stay out of the column.
    presets->SetHorizontalAttachment(2, TopOrLeft, presets->GetChildren());

    VQTDlgFrame* const lines = BuildSectionLines();
    VQTDlgFrame* const anchoring = BuildAnchoring();
    VQTDlgFrame* const scale = AddGroup(*sectionPart_, "_frameScaleLink");
    scaleLink_ = scale->Add<VQTDlgCheckButton>("_checkButtonZoomable");

    sectionPart_->SetVerticalAttachment(1, TopOrLeft, {presets, lines, anchoring, scale});
    // The scale group is left out here: it is held at the top only, while the other three also
    // share their bottom edge.
    sectionPart_->SetVerticalAttachment(2, BottomOrRight, {presets, lines, anchoring});
}

// Lays out a grid of two rows: line and corner thickness in the first, line type and corner length
// in the second. Labels and controls have separate columns, so they stay aligned whatever the
// length of a label.
VQTDlgFrame* VQTDrwFrameCallout::BuildSectionLines()
{
    VQTDlgFrame* const frame = AddGroup(*sectionPart_, "_frame1");
    const auto thickness = AddCombo<VQTComboWeight>(*frame, "_labelThickness2", "_comboThickness2");
    const auto lineType = AddCombo<VQTComboDashed>(*frame, "_labelLineType2", "_comboLineType2");
    const auto corner = AddCombo<VQTComboWeight>(*frame, "_labelThickness", "_cornerThickness");
    const auto length = AddLengthSpinner(*frame, "_labelX", "_editorX", 6);
    sectionThickness_ = thickness.control;
    sectionLineType_ = lineType.control;
    cornerThickness_ = corner.control;
    cornerLength_ = length.control;

    frame->SetVerticalAttachment(1, TopOrLeft, {thickness.label, thickness.control, corner.label, corner.control});
    frame->SetVerticalAttachment(2, TopOrLeft, {lineType.label, lineType.control, length.label, length.control});
    frame->SetHorizontalAttachment(2, TopOrLeft, {thickness.label, lineType.label});
    frame->SetHorizontalAttachment(3, TopOrLeft, {thickness.control, lineType.control});
    frame->SetHorizontalAttachment(6, TopOrLeft, {corner.label, length.label});
    frame->SetHorizontalAttachment(7, TopOrLeft, {corner.control, length.control});
    return frame;
}

VQTDlgFrame* VQTDrwFrameCallout::BuildAnchoring()
{
    VQTDlgFrame* const frame = AddGroup(*sectionPart_, "_frame2");
    auto* const heading = frame->Add<VQTDlgLabel>("_labelLine3");

    anchors_ = AddGroup(*frame, "_anchorFrame");
    isoAnchor_ = anchors_->Add<VQTDlgRadioButton>("_ArrowAnchor1");
    auto* const iso = anchors_->Add<VQTDlgLabel>("_labelAnchor1");
    ansiAnchor_ = anchors_->Add<VQTDlgRadioButton>("_ArrowAnchor2");
    auto* const ansi = anchors_->Add<VQTDlgLabel>("_labelAnchor2");
    iso->SetIconName("I_ISO");
    ansi->SetIconName("I_ANSI");
    // The pictures stand in labels of their own, in the row above the radio buttons, each centred
    // on its button.
    anchors_->SetVerticalAttachment(1, Center, {iso, ansi});
    anchors_->SetVerticalAttachment(2, TopOrLeft, {isoAnchor_, ansiAnchor_});
    anchors_->SetHorizontalAttachment(1, Center, {iso, isoAnchor_});
    anchors_->SetHorizontalAttachment(2, Center, {ansi, ansiAnchor_});

    VQTDlgFrame* const position = AddGroup(*frame, "_frameArrowPosition");
    position->Add<VQTDlgLabel>("_labelPositionFleches");
    arrowPosition_ =
        position->Add<VQTDlgCombo>("_comboPositionFleches", VQTDlgCombo::DropDown | VQTDlgCombo::WithIcons);
    arrowPosition_->SetVisibleTextWidth(7);
    // Start is the first line and middle the second; code that works with line numbers of this
    // combo has to keep to that order.
    arrowPosition_->AppendLine(GetResourceValueFromKey("ARROW_POSITION_START"), "I_GDCalloutArrowStart");
    arrowPosition_->AppendLine(GetResourceValueFromKey("ARROW_POSITION_MIDDLE"), "I_GDCalloutArrowMiddle");
    position->SetVerticalAttachment(1, Center, position->GetChildren());

    frame->SetVerticalAttachment(1, TopOrLeft, {heading, anchors_});
    frame->SetVerticalAttachment(2, TopOrLeft, {position});
    frame->SetHorizontalAttachment(1, TopOrLeft, {heading, position});
    return frame;
}

void VQTDrwFrameCallout::BuildDetailPart(VQTDlgFrame& top)
{
    detailPart_ = top.Add<VQTDlgFrame>("_frameDet");
    VQTDlgFrame* const presets = AddGroup(*detailPart_, "_framedet0");
    detailPresets_ =
        AddButtons(*presets, "_pushButtondet", {"I_CalloutDetail1", "I_CalloutDetail2", "I_CalloutDetail3"});
    presets->SetHorizontalAttachment(2, TopOrLeft, presets->GetChildren());

    VQTDlgFrame* const lines = AddGroup(*detailPart_, "_framedet1");
    const auto thickness = AddCombo<VQTComboWeight>(*lines, "_labelThicknessdet", "_comboThicknessdet");
    const auto lineType = AddCombo<VQTComboDashed>(*lines, "_labelLineTypedet", "_comboLineTypedet");
    detailThickness_ = thickness.control;
    detailLineType_ = lineType.control;
    lines->SetVerticalAttachment(1, TopOrLeft, {thickness.label, thickness.control});
    lines->SetVerticalAttachment(2, TopOrLeft, {lineType.label, lineType.control});
    lines->SetHorizontalAttachment(1, TopOrLeft, {thickness.label, lineType.label});
    lines->SetHorizontalAttachment(2, TopOrLeft, {thickness.control, lineType.control});

    detailPart_->SetVerticalAttachment(1, TopOrLeft, {presets, lines});
}

void VQTDrwFrameCallout::BuildArrowPart(VQTDlgFrame& top)
{
    // The angle spinner is given radians: one degree is about 0.01745. Its range ends at 89.5
    // degrees, which keeps the head angle below a right angle; in steps of one degree from the
    // minimum, 89 is the last whole value.
    constexpr double kOneDegree = kPi / 180;
    constexpr double kWidestHead = 89.5 * kOneDegree;

    arrowPart_ = top.Add<VQTDlgFrame>("_frameFleches");
    arrowShaft_ = AddGroup(*arrowPart_, "_frameFlechesOnly");
    const auto length = AddLengthSpinner(*arrowShaft_, "_labelLong", "_editorLong", 5);
    const auto thickness = AddCombo<VQTComboWeight>(*arrowShaft_, "_labelThicknessFleches", "_comboThicknessFleches");
    arrowLength_ = length.control;
    arrowThickness_ = thickness.control;
    arrowShaft_->SetVerticalAttachment(1, TopOrLeft, {length.label, length.control});
    arrowShaft_->SetVerticalAttachment(2, TopOrLeft, {thickness.label, thickness.control});
    arrowShaft_->SetHorizontalAttachment(1, TopOrLeft, {length.label, thickness.label});

    VQTDlgFrame* const head = AddGroup(*arrowPart_, "_frameFlechesTete");
    auto* const symbolLabel = head->Add<VQTDlgLabel>("_labelIconBox");
    arrowSymbol_ = head->Add<VQTDlgIconBox>("_IconBox1", VQTDlgIconBox::DropDown);
    // The returned pointers are dropped: the icon box is the parent of the buttons, and
    // arrowSymbol_ is what the class keeps.
    AddButtons(*arrowSymbol_, "_pushIcon", {"I_Arrow3", "I_Arrow2", "I_Arrow4", "I_Arrow1"});
    const auto headLength = AddLengthSpinner(*head, "_labelLTete", "_editorLTete", 7);
    const auto headAngle = AddSpinner(*head, "_labelATete", "_editorATete", 6);
    headLength_ = headLength.control;
    headAngle_ = headAngle.control;
    headAngle_->SetControlUnitToCkeAngle(3);
    headAngle_->SetMinMaxStep(kOneDegree, kWidestHead, kOneDegree);
    head->SetVerticalAttachment(1, TopOrLeft, {symbolLabel, arrowSymbol_});
    head->SetVerticalAttachment(2, TopOrLeft, {headLength.label, headLength.control});
    head->SetVerticalAttachment(3, TopOrLeft, {headAngle.label, headAngle.control});
    head->SetHorizontalAttachment(1, TopOrLeft, {symbolLabel, headLength.label, headAngle.label});

    arrowPart_->SetVerticalAttachment(1, TopOrLeft, {arrowShaft_, head});
}

VQTDlgFrame* VQTDrwFrameCallout::BuildPreview()
{
    VQTDlgFrame* const bottom = AddGroup(*this, "_frameBas");
    auto* const preview = bottom->Add<VQTDlgFrame>("Preview");
    constexpr int kWidth = 375;
    constexpr int kHeight = 175;
    viewer_ = preview->Add<VQTNavigation2DViewer>("_viewer", NoTitle, kWidth, kHeight);
    preview->SetVerticalAttachment(1, BottomOrRight, {viewer_});
    return bottom;
}
