#include "PageTest.h"
#include "drafting/CalloutKinds.h"
#include "drafting/GenerationBoxes.h"
#include "drafting/GenerativeStyles.h"
#include "mechanical/Modeler.h"
#include "model/Container.h"
#include "runtime/Settings.h"
#include "visualisation/Manipulator.h"
#include "visualisation/Reps2D.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using vqt::DressUp;
using vqt::RasterMode;
using vqt::RasterQuality;

namespace {

class GenerationPage : public PageTest {
protected:
    VQTDlgCombo& Mode() const { return Combo("combViewMod"); }
    std::string ShownMode() const { return Mode().GetLine(Mode().GetSelect()); }
    VQTDlgDialog& Panel() const { return Control<VQTDlgDialog>("GenModOptPanel"); }

    static VQTISpecObject_var ResultOf(const VQTIView_var& view) { return VQTIDrwResult_var(view)->GetResult(); }

    static void ExpectWarning(const std::string& key)
    {
        EXPECT_THAT(VQTDrwError::TakeRaised(), ElementsAre(Field(&VQTDrwError::Raised::key, "VQTDrwError." + key)));
    }

    VQTIView_var a = AddView();
    VQTIView_var b = AddView();
};

TEST_F(GenerationPage, EachDressUpControlReachesItsOwnValue)
{
    struct Case {
        std::string control;
        DressUp dressUp;
        int value;
    };
    for (const auto& [control, dressUp, value] : std::vector<Case>{
             {"axisChkBtn", DressUp::AxisLines, 1},
             {"centerLinesChkBtn", DressUp::CenterLines, 1},
             {"3DColorsChkBtn", DressUp::Colors3D, 1},
             {"uncutSpecChkBtn", DressUp::Specification3D, 0},
             {"originaledgeFilletRdBtn", DressUp::Fillets, 3},
             {"projoriginaledgeFilletRdBtn", DressUp::Fillets, 4},
             {"boundFilletChkBtn", DressUp::Fillets, 0},
             {"3DWireframeChkBtn", DressUp::Wireframe, 1},
             {"3DWireframeProjectionRdBtn", DressUp::Wireframe, 2},
             {"3DPointsChkBtn", DressUp::Points3D, 1},
             {"UsrSymbolRdBtn", DressUp::PointSymbol, 1},
         }) {
        SCOPED_TRACE(control);
        Open({a});
        EXPECT_TRUE(Toggle(control).Click());
        Apply();
        EXPECT_EQ(ValueOf(a, dressUp), value);
        EXPECT_THAT(TakeGenerated(), ElementsAre(a));
    }

    Open({a, b});
    EXPECT_EQ(Toggle("axisChkBtn").GetState(), vqt::CheckState::Mixed);
    Apply();
    EXPECT_THAT(TakeGenerated(), IsEmpty());
}

TEST_F(GenerationPage, RasterOptionsReachTheViewAtTheNextApply)
{
    Open({a});
    EXPECT_THAT(Mode().GetLines(), ElementsAre("Exact", "Tessellated", "Approximate", "Raster"));
    Mode().Choose("Raster");
    Press("GenerationModeOption");
    EXPECT_FALSE(dialog->PressApply());
    Combo("RasterModeCombo").Choose(4);
    Combo("RasterVisuCombo").Choose(2);
    EXPECT_EQ(Spinner("GDSpin1").GetText(), "580.57");
    Panel().PressClose();
    Apply();
    EXPECT_EQ(Options(a)->GetRasterQualities(),
              (vqt::RasterQualities{RasterQuality::High, RasterQuality::Normal, 580, 145}));
    EXPECT_EQ(Options(a)->GetRasterRendering(), (vqt::RasterRendering{RasterMode::ShadingWithEdges, false}));
    EXPECT_THAT(TakeGenerated(), ElementsAre(a));

    Press("GenerationModeOption");
    Combo("RasterVisuCombo").Choose(0);
    Panel().PressCloseBox();
    Press("GenerationModeOption");
    Combo("RasterPrntCombo").Choose(3);
    Spinner("GDSpin2").Enter(5000);
    Panel().PressClose();
    Apply();
    EXPECT_EQ(Options(a)->GetRasterQualities(),
              (vqt::RasterQualities{RasterQuality::High, RasterQuality::Customized, 580, 1200}));
    EXPECT_THAT(TakeGenerated(), IsEmpty());
}

TEST_F(GenerationPage, ARasterViewKeepsItsRenderingWhenAnotherJoinsIt)
{
    const vqt::RasterRendering shaded{RasterMode::Shading, false};
    Options(a)->SetRasterRendering(shaded);
    Open({a, b});
    EXPECT_EQ(ShownMode(), " ");
    Mode().Choose("Raster");
    Apply();
    EXPECT_EQ(Options(a)->GetRasterRendering(), shaded);
    EXPECT_EQ(Options(b)->GetRasterRendering().mode, RasterMode::HiddenLinesRemoved);

    Open({a});
    EXPECT_FALSE(Control("angleEdt").IsSensitive());
    Mode().Choose("Tessellated");
    Apply();
    EXPECT_EQ(Options(a)->GetGenerationMode(), vqt::GenerationMode::Tessellated);
    EXPECT_EQ(Options(a)->GetRasterRendering(), vqt::RasterRendering{});
}

TEST_F(GenerationPage, TheCursorSnapsToALevel)
{
    Open({a});
    Mode().Choose("Approximate");
    Press("GenerationModeOption");
    VQT2DManipulator& cursor = Control<VQT2DManipulator>("GraphCursor");
    for (const auto& [x, level] : {std::pair{-20.0, 1}, {7.4, 1}, {72.5, 15}, {1e12, 15}, {37.0, 7}}) {
        cursor.DragTo({x, 0});
        EXPECT_EQ(Spinner("HRV_DetailSpinn").GetValue(), level);
        EXPECT_EQ(vqt::As<VQT2DPointRep>(cursor.GetRep())->GetPoint().x, 5 * level);
    }
    Spinner("HRV_DetailSpinn").Step(-4);
    EXPECT_EQ(cursor.GetPosition().x, 15);
    EXPECT_DOUBLE_EQ(cursor.GetPosition().y, 12.6);

    Panel().PressClose();
    Apply();
    EXPECT_EQ(Options(a)->GetApproximationLevel(), 3);
}

TEST_F(GenerationPage, SizeFilterIsInMetresAndOcclusionStartsNoUpdate)
{
    Options(a)->SetSizeFilter(25);
    Open({a});
    EXPECT_DOUBLE_EQ(Spinner("spinGenBox").GetValue(), 0.025);
    Tick("OcclusionCullingChkBtn");
    EXPECT_FALSE(Toggle("3DPointsChkBtn").TakesInput());
    Apply();
    EXPECT_TRUE(Options(a)->GetOcclusionCulling());
    EXPECT_THAT(TakeGenerated(), IsEmpty());

    Spinner("spinGenBox").Enter(0.03);
    Apply();
    EXPECT_EQ(Options(a)->GetSizeFilter(), 30.0);
    Tick("DrwGenerationForBox", false);
    Apply();
    EXPECT_EQ(Options(a)->GetSizeFilter(), 0.0);

    Tick("3DWireframeChkBtn");
    ExpectWarning("WireAndOccCullWarning");
}

TEST_F(GenerationPage, WarnsOfModesThatDoNotSuitTheView)
{
    Open({a});
    Mode().Choose("Tessellated");
    Editor("angleEdt").Type("30");
    Mode().Choose("Raster");
    ExpectWarning("IncompatibleRasterAndViewOrientation");
    EXPECT_EQ(ShownMode(), "Tessellated");

    vqt::As<vqt::Feature>(a.Get())->CreateChild({"Annotations"}, "DrwAxisLine");
    Mode().Choose("Raster");
    ExpectWarning("ChangeExactToTsr");
    EXPECT_EQ(ShownMode(), "Raster");
}

TEST_F(GenerationPage, CutBoxedAndUnfoldedViewsOfferFewerModes)
{
    const auto modesOf = [this](const VQTIView_var& view) {
        Open({view});
        return Mode().GetLines();
    };
    vqt::DefineView(b, vqt::DefinitionKind::Section, a);
    EXPECT_THAT(modesOf(b), ElementsAre("Exact", "Approximate"));
    vqt::DefineView(b, vqt::DefinitionKind::QuickDetail, a);
    EXPECT_EQ(modesOf(b).size(), 4);
    vqt::AddBox(b, VQTIDftGenBox3D::Kind::Clipping);
    EXPECT_THAT(modesOf(b), ElementsAre("Exact"));
    VQTISpecAttrAccess_var(a)->SetInteger("UnfoldedView", 1);
    EXPECT_THAT(modesOf(a), ElementsAre("Exact"));
    EXPECT_THAT(Enabled({"3DWireframeChkBtn", "3DPointsChkBtn"}), IsEmpty());
}

TEST_F(GenerationPage, AnExtremeSessionScaleFixesTheMode)
{
    VQTGMKSessionScale::SetSessionScale(1000);
    Open({a});
    EXPECT_FALSE(Mode().TakesInput());
}

TEST_F(GenerationPage, SwitchesLetClippedViewsAndExtremeScalesBeApproximate)
{
    if (!InFreshProcess({"DRW_3DCLIP_HRV=1", "DRW_EXTREME_SCALE_EXACT=1"})) return;
    vqt::AddBox(a, VQTIDftGenBox3D::Kind::Clipping);
    Open({a});
    EXPECT_THAT(Mode().GetLines(), ElementsAre("Exact", "Approximate"));

    VQTGMKSessionScale::SetSessionScale(1000);
    Open({b});
    EXPECT_FALSE(Mode().Choose("Raster"));
    EXPECT_TRUE(Mode().Choose("Approximate"));
}

TEST_F(GenerationPage, OnlyRecentApproximateViewsOfferWireframeAndPoints)
{
    Options(a)->SetGenerationMode(vqt::GenerationMode::Approximate);
    for (const auto& [version, offered] : {std::pair{5019999, false}, {5020000, true}}) {
        VQTIDftGenVersion_var(ResultOf(a))->SetVersion(version);
        Open({a});
        EXPECT_EQ(Toggle("3DWireframeChkBtn").TakesInput(), offered);
        EXPECT_THAT(Enabled({"hiddenLinesChkBtn", "threadChkBtn", "3DColorsChkBtn"}), ElementsAre("hiddenLinesChkBtn"));
    }
}

TEST_F(GenerationPage, AValueThatCannotBeReadDisablesItsControls)
{
    VQTISpecAttrAccess_var(a)->SetInteger(vqt::StorageOf(DressUp::PointSymbol).key, -3);
    Open({a});
    Tick("3DPointsChkBtn");
    EXPECT_THAT(Enabled({"3DColorsChkBtn", "UsrSymbolRdBtn", "comboSymbol", "gvscombo"}), IsEmpty());
    Apply();
    EXPECT_EQ(ValueOf(a, DressUp::Points3D), 1);
}

class StylePage : public GenerationPage {
protected:
    StylePage()
    {
        VQTSettingRepository::GetRepository("DraftingOptions")->WriteSetting("DrwPreventGVSUsage", 0);
        Style(a)->SetStyleName("DefaultGenerativeStyle.xml");
    }

    static VQTIDftGenViewStyle_var Style(const VQTIView_var& view) { return ResultOf(view); }

    /// Whether the mark to the left of a button is shown.
    bool IsMarked(std::string_view button) const
    {
        vqt::GridCell cell = *Control(button).GetGridConstraints();
        --cell.column;
        return std::ranges::any_of(Control(button).GetParent()->GetChildren(), [&cell](const VQTDialog* widget) {
            return widget->GetName() == "* " && widget->GetGridConstraints() == cell && widget->IsShown();
        });
    }

    static bool IsOutOfDate(const VQTIView_var& view)
    {
        return VQTDfuDSVToolbox::GetViewUpdateStatus(view) == UpdateStatus::OutOfDate;
    }
};

TEST_F(StylePage, AChosenStyleFillsWhatIsNotOverloaded)
{
    Options(a)->SetDressUp(DressUp::Threads, 0);
    Open({a});
    EXPECT_TRUE(IsMarked("threadChkBtn"));
    Combo("gvscombo").Choose("Machining");
    EXPECT_TRUE(Toggle("hiddenLinesChkBtn").IsChecked() && Toggle("ficFilletRdBtn").IsChecked());
    EXPECT_FALSE(Toggle("threadChkBtn").IsChecked());
    EXPECT_EQ(Control<VQTComboSymbol>("comboSymbol").GetSelect(), 4);
    EXPECT_EQ(Style(a)->GetStyleName(), "DefaultGenerativeStyle.xml");

    Apply();
    EXPECT_EQ(Style(a)->GetStyleName(), "Machining.xml");
    for (const DressUp dressUp : {DressUp::HiddenLines, DressUp::Points3D}) {
        EXPECT_EQ(ValueOf(a, dressUp), 1);
        EXPECT_FALSE(Options(a)->GetDressUp(dressUp)->overloaded);
    }
    EXPECT_EQ(ValueOf(a, DressUp::Threads), 0);

    Apply();
    EXPECT_FALSE(IsOutOfDate(a));
}

TEST_F(StylePage, MarksFollowTheUsersChangesUntilTheStyleIsReset)
{
    Open({a});
    Tick("axisChkBtn");
    Tick("ficFilletRdBtn");
    EXPECT_TRUE(IsMarked("axisChkBtn") && IsMarked("boundFilletChkBtn"));
    Tick("boundaryRdBtn");
    EXPECT_FALSE(IsMarked("boundFilletChkBtn"));
    Apply();
    EXPECT_TRUE(Options(a)->GetDressUp(DressUp::AxisLines)->overloaded);

    Press("buttonResetStyle");
    EXPECT_FALSE(IsMarked("axisChkBtn") || Toggle("axisChkBtn").IsChecked());
    Apply();
    EXPECT_FALSE(Options(a)->GetDressUp(DressUp::AxisLines)->overloaded);
}

TEST_F(StylePage, DifferingStylesSurviveAnUntouchedOk)
{
    Style(b)->SetStyleName("Machining.xml");
    Open({a, b});
    EXPECT_THAT(Combo("gvscombo").GetLines(), ElementsAre("", "DefaultGenerativeStyle", "Machining"));
    dialog->PressOk();
    EXPECT_EQ(Style(a)->GetStyleName(), "DefaultGenerativeStyle.xml");
    EXPECT_EQ(Style(b)->GetStyleName(), "Machining.xml");
}

TEST_F(StylePage, AViewOfAnAnnotationViewKeepsItsOwnStyleToo)
{
    VQTIOwner_var(b)->SetOwnerName(VQTUnicodeString(VQTIOwner::kAnnotationViewOwner));
    Style(b)->SetStyleName("Machining.xml");
    Open({a, b});
    dialog->PressOk();
    EXPECT_EQ(Style(a)->GetStyleName(), "DefaultGenerativeStyle.xml");
}

TEST_F(StylePage, AViewThatLosesItsStyleIsOutOfDateWhereverItIsInTheSelection)
{
    Open({a, b});
    Press("buttonRemoveStyle");
    Apply();
    EXPECT_TRUE(IsOutOfDate(a));
    EXPECT_FALSE(IsOutOfDate(b));
}

TEST_F(StylePage, TheLockHoldsBackARemovalUntilItIsLifted)
{
    Open({a});
    Press("buttonRemoveStyle");
    Tick("viewLockChkBtn");
    Apply();
    EXPECT_EQ(vqt::TakeShownBoxes().size(), 1);
    EXPECT_EQ(Style(a)->GetStyleName(), "DefaultGenerativeStyle.xml");
    EXPECT_FALSE(IsOutOfDate(a));

    Tick("viewLockChkBtn", false);
    Apply();
    EXPECT_EQ(Style(a)->GetStyleName(), "");
    EXPECT_TRUE(IsOutOfDate(a));
}

TEST_F(StylePage, TheLockHoldsBackAChosenStyleAndARasterOption)
{
    Options(a)->SetRasterRendering({RasterMode::Shading, true});
    const auto expectRefusal = [this] {
        Tick("viewLockChkBtn");
        Apply();
        EXPECT_EQ(vqt::TakeShownBoxes().size(), 1);
        VQTIDrwLock_var(a)->SetLocked(false);
    };
    Open({a});
    Press("GenerationModeOption");
    Combo("RasterModeCombo").Choose(0);
    Panel().PressClose();
    expectRefusal();
    EXPECT_EQ(Options(a)->GetRasterRendering().mode, RasterMode::Shading);

    Open({a});
    Combo("gvscombo").Choose("Machining");
    expectRefusal();
    EXPECT_EQ(Style(a)->GetStyleName(), "DefaultGenerativeStyle.xml");
}

} // namespace
