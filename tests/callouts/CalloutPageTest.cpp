/*
 * Opens the callout property page on a selection, works its controls by name and checks what
 * reaches the drawing and when. Opening the page makes copies of the selected callouts; presets
 * change these copies and the preview, and `CommitEditor` is what writes to the callouts
 * themselves. `paths` carries the filtered selection from `Open` on to commit and cancel. The
 * later tests need no page of their own: they use a callout as the source of a format painter, as
 * one handle on its two texts, and through the whole dialog with undo.
 */
#include "CalloutFixture.h"
#include "drafting/PainterProperties.h"
#include "drafting/PropertyControls.h"
#include "frame/OpenProperty.h"
#include "frame/Selection.h"
#include "model/Container.h"
#include "model/Undo.h"
#include "support/EditorTest.h"
#include "visualisation/Toolboxes.h"
#include "visualisation/Viewer.h"

namespace {

using vqt::DetailKind;
using enum vqt::Sensitivity;

class CalloutPage : public CalloutFixture {
protected:
    void Open(const VQTListValVQTBaseUnknown_var& elements)
    {
        VQTListValVQTBaseUnknown_var selection;
        for (const VQTBaseUnknown_var& element : elements) selection.Append(VQTPathElement::To(element));
        // Fills `paths` with what the page accepts, so filling and the later commit see the
        // filtered list: in the first test four elements go in and two paths come out.
        page->FilterSelection(paths, selection);
        page->BuildEditor(tab);
        page->FillEditor(paths);
    }

    template <class Widget = VQTDialog>
    Widget& Control(std::string_view name)
    {
        return *vqt::Ref<Widget>(tab->Find<Widget>(name));
    }

    void Press(std::string_view name) { EXPECT_TRUE(Control<VQTDlgPushButton>(name).Press()); }

    /// The callouts that lie in no view.
    vqt::List<VQTIDrwStyledCallout_var> Copies() const
    {
        vqt::List<VQTIDrwStyledCallout_var> copies;
        for (const auto& callout : VQTISpecObject_var(view)->GetFeatContainer()->ListMembers<VQTIDrwStyledCallout>()) {
            if (!VQTISpecObject_var(callout)->GetFather()) copies.Append(callout);
        }
        return copies;
    }

    static auto LookOf(const VQTIDrwProfileCallout_var& callout)
    {
        // Expected tuples read in this order: (4, 1, 4, 0x11) is line type 4, thickness 1, end
        // thickness 4 and type code 0x11.
        return std::tuple(callout->GetLineType(), callout->GetThickness(), callout->GetEndThickness(),
                          callout->GetTypeCode());
    }

    VQTIDrwSectionCallout_var AddSectionOfThickness(int thickness, VQTIView* in = nullptr)
    {
        const auto section = AddSection({{0, 0}, {100, 0}}, in);
        section->SetThickness(thickness);
        // Fixing the line type and the end thickness gives sections that differ in thickness
        // alone.
        section->SetLineType(1);
        section->SetEndThickness(1);
        return section;
    }

    VQTIEditProperties_var page = vqt::CreatePropertyEditor("VQTDrwEditorCallout");
    VQTDlgFrame* tab = new VQTDlgFrame(nullptr, "Tab");
    VQTListValVQTBaseUnknown_var paths;
};

TEST_F(CalloutPage, APresetChangesTheCopiesAndOnlyACommitTheCallouts)
{
    const auto first = AddSectionOfThickness(2);
    const auto second = AddSectionOfThickness(3);
    // The break callout and the view drop out, while the second section is found through its first
    // text.
    Open({first, AddBreak(), view, second->GetFirstText()});
    EXPECT_EQ(page->GetEditorTitle(), "Callout");
    EXPECT_EQ(paths.Size(), 2);
    ASSERT_EQ(Copies().Size(), 2);
    const auto& thickness = Control<VQTComboWeight>("_comboThickness2");
    // The sections hold 2 and 3: the combo shows the value of the last one but is marked
    // undetermined. Both have line type 1, so that combo stays enabled.
    EXPECT_EQ(thickness.GetSelect(), 3);
    EXPECT_EQ(thickness.GetCombo()->GetSensitivity(), Undetermined);
    EXPECT_EQ(Control<VQTComboDashed>("_comboLineType2").GetCombo()->GetSensitivity(), Enabled);
    EXPECT_EQ(Control("_frameDet").GetSensitivity(), Disabled);
    EXPECT_TRUE(Control<VQTDlgCheckButton>("_checkButtonZoomable").IsChecked());

    Press("_pushButton2");
    EXPECT_EQ(LookOf(Copies()[1]), std::tuple(4, 1, 4, 0x11));
    EXPECT_EQ(LookOf(first), std::tuple(1, 2, 1, 0x11));
    // Held by reference so that the last check can look into the same bag after
    // `CancelModification` has emptied it.
    VQT2DBagRep& preview = Control<VQT2DViewer>("_viewer").GetMainViewpoint().GetContent();
    EXPECT_FALSE(RecordingPainter(&preview).lines.at(2).pen.dashes.empty());

    page->CommitEditor(paths);
    for (const auto& section : {first, second}) EXPECT_EQ(LookOf(section), std::tuple(4, 1, 4, 0x11));
    page->CancelModification(paths);
    EXPECT_TRUE(Copies().IsEmpty());
    EXPECT_EQ(preview.GetNbChildren(), 0);
}

TEST_F(CalloutPage, EveryControlIsWrittenButTheStyleWordOnlyOnceChosen)
{
    const auto first = AddSectionOfThickness(2);
    const auto last = AddSectionOfThickness(3);
    last->SetTypeCode(2);
    Open({first, last});
    Control<VQTComboWeight>("_cornerThickness").Choose(5);
    Control<VQTComboWeight>("_comboThicknessFleches").Choose(2);
    // Spinners take metres while the callout counts in millimetres: 0.004 is displayed as 4mm and
    // read back as an end length of 4.
    Control<VQTDlgSpinner>("_editorX").Enter(0.004);
    Control<VQTDlgSpinner>("_editorLong").Enter(0.02);
    Control<VQTDlgSpinner>("_editorLTete").Enter(0.005);
    Control<VQTDlgSpinner>("_editorATete").Enter(2);
    Control<VQTDlgIconBox>("_IconBox1").Choose(2);
    Control<VQTDlgCombo>("_comboPositionFleches").Choose(1);
    Control<VQTDlgRadioButton>("_ArrowAnchor2").Click();
    EXPECT_EQ(Control("_editorX").GetShortHelp(), "4mm");
    page->CommitEditor(paths);

    // Thickness 3 was never chosen: it is the value of `last`, which the commit writes to `first`
    // too. The type codes differ as well, yet `first` keeps its 0x11.
    EXPECT_EQ(LookOf(first), std::tuple(1, 3, 5, 0x11));
    EXPECT_DOUBLE_EQ(first->GetEndLength(), 4);
    EXPECT_EQ(first->GetArrowPosition(), vqt::ArrowPosition::Middle);
    const auto arrow = first->GetSecondArrow();
    EXPECT_THAT(arrow->GetPosition(), IsAt(100, 20));
    EXPECT_EQ(std::pair(static_cast<int>(arrow->GetSymbolType()), arrow->GetThickness()), std::pair(15, 2));
    EXPECT_DOUBLE_EQ(arrow->GetSymbolLength(), 5);
    EXPECT_DOUBLE_EQ(arrow->GetSymbolAngle(), 89.5);

    Control<VQTDlgCheckButton>("_checkButtonZoomable").Tick();
    page->CommitEditor(paths);
    // The 2 is the type code of `last` and the 0x10 comes from the tick: together 0x12, now
    // written to `first` as well.
    EXPECT_EQ(first->GetTypeCode(), 0x12);
}

TEST_F(CalloutPage, DetailPresetsEnableTheArrowControlsThatApplyAndFitTheLeader)
{
    const auto detail = AddCircleDetail(DetailKind::kLeader);
    const VQTIDrwEltWithLeader_var text = detail->GetFirstText();
    Open({detail, AddSectionOfThickness(1)->GetDefinition()});
    EXPECT_EQ(Control("_frameProjection").GetSensitivity(), Disabled);
    EXPECT_EQ(Control("_frameFleches").GetSensitivity(), Disabled);

    Press("_pushButtondet2");
    EXPECT_TRUE(Control("_editorLTete").TakesInput());
    EXPECT_FALSE(Control("_editorLong").TakesInput());
    Press("_pushButtondet3");
    EXPECT_EQ(Control("_frameFleches").GetSensitivity(), Disabled);
    // The preset has changed only the copy, so the text keeps its leader until the commit below
    // takes it away.
    EXPECT_EQ(text->GetLeaderCount(), 1);
    page->CommitEditor(paths);
    EXPECT_EQ(std::pair(detail->GetTypeCode(), text->GetLeaderCount()), std::pair(3, 0));

    Press("_pushButtondet1");
    page->CommitEditor(paths);
    // The leader is back with its tip at 45 degrees and 10 from the origin, since 50 + 50 is 10
    // squared.
    EXPECT_THAT(text->GetLeader(1)->GetTip(), IsAt(std::sqrt(50), std::sqrt(50)));
}

TEST_F(CalloutPage, TheArrowLengthComesBackAfterThePresetThatHasNoUseForIt)
{
    const auto detail = AddCircleDetail(DetailKind::kLeader);
    LifeCycleObject_var(detail->GetFirstText())->Remove();
    vqt::CreateText(detail, vqt::kFirstCalloutText, "B", {}, vqt::kSimpleTextType);
    Open({detail});
    Press("_pushButtondet2");
    Press("_pushButtondet1");
    EXPECT_TRUE(Control("_editorLong").TakesInput());
}

TEST_F(CalloutPage, APageWithoutFrameDoesNothingAndAClosedOneLeavesNoCopy)
{
    const auto section = AddSectionOfThickness(2);
    // Set by hand because `Open` would also call `BuildEditor`, and the page must have no frame
    // here.
    paths = {VQTPathElement::To(section)};
    page->FillEditor(paths);
    page->CommitEditor(paths);
    page->CancelModification(paths);
    EXPECT_EQ(section->GetThickness(), 2);

    const auto edited = AddSectionOfThickness(1);
    edited->SetTypeCode(-1);
    Open({edited, section});
    // Two callouts are open but there is one copy: the type code of -1 sets `edited` apart.
    EXPECT_EQ(Copies().Size(), 1);
    tab->RequestDelayedDestruction();
    // The request alone only queues the frame; the copies are gone once the queue has run. The
    // commit at the end then has to manage without controls.
    vqt::RunDelayedDestructions();
    EXPECT_TRUE(Copies().IsEmpty());
    page->CommitEditor(paths);
}

TEST_F(CalloutPage, ThePainterCopiesTheLookAndDropsTheTargetsThatItCannotPaint)
{
    const auto source = AddSection();
    source->GetFirstArrow()->SetLength(15);
    VQTIDrwTextProperties_var(source)->SetFontSize(7);
    VQTVisPropertiesValues values;
    values.SetColor(vqt::kRed);
    VQTIVisProperties_var(source)->SetPropertiesAtt(values, VQTVisPropertyType::Colour, VQTVisGeomType::Line);

    const VQTIView_var locked = AddDrawnView();
    const auto section = AddSectionOfThickness(2);
    const auto refused = AddSectionOfThickness(2, locked);
    const auto detail = AddCircleDetail(DetailKind::kOpen);
    VQTIDrwLock_var(locked)->SetLocked(true);
    VQTSO targets;
    for (const VQTBaseUnknown_var& target : VQTListValVQTBaseUnknown_var{section, refused, detail, sheet})
        targets.AddElement(VQTPathElement::To(target));

    const VQTIDrwPainterProperties_var painter = source;
    EXPECT_EQ(painter->ApplyToTargets(&targets), S_OK);
    // `ApplyToTargets` edits the list it is given: the callout in the locked view and the sheet
    // are taken out, and the two that were painted stay.
    EXPECT_EQ(targets.GetLeaves(), (VQTListValVQTBaseUnknown_var{section, detail}));
    EXPECT_EQ(LookOf(section), LookOf(source));
    EXPECT_EQ(section->GetSecondArrow()->GetLength(), 15);
    EXPECT_EQ(VQTDftVisPropertiesToolbox::GetColor(section), vqt::kRed);
    EXPECT_EQ(Redrawn(section).texts.at(1).height, 7);
    EXPECT_EQ(detail->GetTypeCode(), DetailKind::kLeader);
    EXPECT_EQ(refused->GetThickness(), 2);

    EXPECT_EQ(painter->ApplyToTargets(nullptr), E_UNEXPECTED);
    ExpectLog({"ON POINTER"});
}

TEST_F(CalloutPage, TheTwoTextsAreStyledAsOneAndReportWhenTheyDiffer)
{
    const auto section = AddSection();
    const VQTIDrwTextProperties_var both = section;
    bool bold = false;
    EXPECT_EQ(both->SetBold(true), S_OK);
    EXPECT_EQ(both->GetBold(bold), S_OK);
    VQTIDrwTextProperties_var(section->GetSecondText())->SetBold(false);
    // A success code, as its top bit is clear, so a check for failure alone does not notice that
    // the texts differ. The value handed out is that of the first text.
    EXPECT_EQ(both->GetBold(bold), 0x00040202);
    EXPECT_TRUE(bold);

    unsigned packed = 0;
    both->SetFontColor(0x102030FF);
    VQTIDrwTextProperties_var(section->GetSecondText())->GetFontColor(packed);
    EXPECT_EQ(packed, 0x102030FF);

    LifeCycleObject_var(section->GetFirstText())->Remove();
    vqt::TextColor colour{1, 1, 1, 1};
    EXPECT_EQ(both->GetFontRGBA(colour), S_TEXTS_DIFFER);
    // With one text gone the pair counts as different, and the 1s put in beforehand show that the
    // colour is reset, not left alone.
    EXPECT_EQ(colour, vqt::TextColor());
    EXPECT_EQ(both->CopyPropertiesFrom(section->GetSecondText()), E_NOTIMPL);

    int count = 0;
    std::unique_ptr<vqt::TextOrientation[]> orientations;
    EXPECT_EQ(both->GetSupportedOrientations(count, &orientations), 0x00040201);
    EXPECT_EQ(static_cast<int>(orientations[count - 1]), 20);
    // The pointer still holds the array of the call before, and filling it a second time is
    // refused.
    EXPECT_EQ(both->GetSupportedOrientations(count, &orientations), E_FAIL);
}

using CalloutInPropertiesDialog = EditorTest;

TEST_F(CalloutInPropertiesDialog, OkIsOneUndoStepThatBringsBackNoCopy)
{
    const auto section = vqt::CreateSectionCallout(AddDrawnView(), AddDrawnView(), {{0, 0}, {100, 0}}, "A");
    const auto shaft = [&] { return RecordingPainter(vqt::RepOf(section)).lines.at(3); };
    Select({section});
    OpenProperty::GetHeader()->Press();
    auto* const dialog = frame.GetMainWindow()->Find<VQTPropertiesDialog>("Properties");
    dialog->Find<VQTDlgSpinner>("_editorLong")->Enter(0.02);
    EXPECT_THAT(shaft(), RunsBetween(0, -10, 0, 0));
    dialog->PressOk();
    vqt::RunDelayedDestructions();
    EXPECT_THAT(shaft(), RunsBetween(0, -20, 0, 0));

    EXPECT_TRUE(document->GetUndoLog().Undo());
    EXPECT_THAT(shaft(), RunsBetween(0, -10, 0, 0));
    EXPECT_TRUE(document->GetUndoLog().Redo());
    // Counts callouts inside and outside views alike, so a copy revived by undo or redo would
    // raise the number above 1.
    EXPECT_EQ(VQTISpecObject_var(section)->GetFeatContainer()->ListMembers<VQTIDrwCallout>().Size(), 1);
}

} // namespace
