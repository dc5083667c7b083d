#include "VQTDrwHeaders.h"
#include "VQTDrwWorkbenches.h"
#include "frame/CommandHeader.h"
#include "runtime/Record.h"
#include "support/SessionTest.h"

#include <set>

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Census {
    int containers = 0;
    int starters = 0;
    int separators = 0;
    std::set<VQTString> identifiers;
    std::set<VQTString> withoutHeader;

    explicit Census(const VQTCmdWorkbench& workbench)
    {
        for (VQTCmdAccess* toolbar : workbench.GetChildren()) Count(toolbar);
        Count(workbench.GetMenu());
    }

    int WithWorkbench() const { return containers + starters + separators + 1; }

    void Count(const VQTCmdAccess* item)
    {
        if (const auto* const container = vqt::As<VQTCmdContainer>(item)) {
            ++containers;
            for (const VQTCmdAccess* child : container->GetChildren()) Count(child);
        } else if (const auto* const starter = vqt::As<VQTCmdStarter>(item)) {
            ++starters;
            identifiers.insert(starter->GetCommand());
            if (!starter->GetHeader()) withoutHeader.insert(starter->GetCommand());
        } else {
            ++separators;
        }
    }
};

class Catalogue : public SessionTest {
protected:
    static std::size_t HeaderCount() { return VQTCommandHeader::ListHeaders().size(); }
    static VQTCommandHeader* Find(const char* id) { return VQTCommandHeader::GetHeaderFromList(id); }

    static VQTCmdContainer& Container(const VQTCmdWorkbench& workbench, const char* name)
    {
        VQTCmdAccess* const found = workbench.Find(name);
        return *VQTCmdContainer_var(found ? found : workbench.GetMenu()->Find(name));
    }

    static std::vector<VQTString> NamesIn(const VQTCmdWorkbench& workbench, const char* container)
    {
        std::vector<VQTString> names;
        for (const VQTCmdAccess* item : Container(workbench, container).GetChildren()) names.push_back(item->GetName());
        return names;
    }
};

TEST_F(Catalogue, GivesEachWorkbenchAllItsHeadersButThoseOfOtherModules)
{
    struct Case {
        int kind;
        const char* name;
        std::size_t headers, toolbars, identifiers;
        std::array<int, 3> items;
    };
    for (const Case& expected :
         {Case{0, "Drw", 318, 22, 200, {90, 339, 36}}, Case{-1, "DrwBG", 275, 19, 157, {68, 258, 28}}}) {
        for (VQTCommandHeader* earlier : VQTCommandHeader::ListHeaders()) earlier->Release();
        VQTDrwHeaders::CreateCommands(expected.kind);
        const VQTCmdWorkbench_var workbench = VQTDrwWorkbenches::CreateWorkbench(expected.kind);
        const Census census(*workbench);

        EXPECT_EQ(HeaderCount(), expected.headers);
        EXPECT_EQ(workbench->GetName(), expected.name);
        EXPECT_EQ(workbench->GetChildren().size(), expected.toolbars);
        EXPECT_EQ((std::array{census.containers, census.starters, census.separators}), expected.items);
        EXPECT_EQ(census.identifiers.size(), expected.identifiers);
        EXPECT_THAT(census.withoutHeader,
                    UnorderedElementsAre("SelectHeader", "SelectRotate", "ChangeLayer", "VQTDrwXLineHdr",
                                         "VQTDrwXScriptHdr", "VQTDrwJustificationHdr", "VQTDrwPointTypeHdr",
                                         "DrwDimSymbol"));
        EXPECT_EQ(workbench->GetPriority(), 1);
        EXPECT_THAT(workbench->GetRemovedToolbars(), ElementsAre("GraphicProperties"));
    }
}

TEST_F(Catalogue, NamesPlacesAndAnchorsTheBackgroundWorkbench)
{
    const VQTCmdWorkbench_var workbench = VQTDrwWorkbenches::CreateWorkbench(1);
    EXPECT_EQ(workbench->GetMenu()->GetName(), "contDraftingMenuBG");
    EXPECT_THAT(NamesIn(*workbench, "contTbDrawingBG"),
                ElementsAre("DrwCreateFrameAndTitleBlock", "VQTDrwBOMIcb", "DrwDitto"));
    EXPECT_EQ(NamesIn(*workbench, "EDIT").back(), "VQTDrwEditSheet");
    EXPECT_EQ(workbench->GetMenu()->Find("DrwPageSetup")->GetAnchorName(), "print");

    const auto placement = [&](const char* toolbar) { return Container(*workbench, toolbar).GetPlacement().value(); };
    EXPECT_EQ(placement("contTbPositionBG").display, VQTCmdContainer::Display::Hidden);
    EXPECT_EQ(placement("VQTDrwVisualizationBckTlb").position, VQTCmdContainer::ComponentPosition::Bottom);
    EXPECT_LT(placement("VQTDrwMumericalPropertiesBGTlb").rank, placement("contTbStyleBG").rank);
}

TEST_F(Catalogue, SecondCallRepeatsAllButThePropertyHeaders)
{
    VQTDrwHeaders::CreateCommands(0);
    const VQTCommandHeader* const first = Find("DrwText");
    VQTDrwHeaders::CreateCommands(0);
    EXPECT_EQ(HeaderCount(), 2 * 318 - 25);
    EXPECT_EQ(Find("DrwText"), first);
}

TEST_F(Catalogue, AppliesStyleWords)
{
    VQTDrwHeaders::CreateCommands(0);
    const auto modes = [](const VQTCommandHeader* header) {
        const auto available = [&](auto mode) { return header->GetAvailability(mode) == VQTFrmState::Available; };
        return std::array{header->IsVisible(), header->IsRepeatable(),
                          available(VQTFrmAvailabilityMode::ReadOnlyDocument),
                          available(VQTFrmAvailabilityMode::VisualisationOnly)};
    };
    EXPECT_THAT(modes(Find("DrwImport")), ElementsAre(true, true, false, false));
    EXPECT_THAT(modes(Find("Print")), ElementsAre(true, false, true, true));
    EXPECT_THAT(modes(Find("DrwIsolate")), ElementsAre(false, true, true, true));
    for (const char* id : {"Cut", "DrwBold"}) EXPECT_THAT(modes(Find(id)), ElementsAre(true, true, true, true));
}

TEST_F(Catalogue, SwitchesAddAndSwapRows)
{
    if (!InFreshProcess({"DRW_OLD_GDT=", "DRW_OLD_BALLOON=", "DRW_ACTIVE_UPGRADE_POS=", "DRW_TOOLPART_TS_TMC="}))
        return;
    for (const char* name :
         {"DRW_GEN_APPLYBROKEN", "EXPORT_2DCOMPONENT", "VQT_AVUE_LA", "VQT_TDE_LA", "DRWReroutOnUpPrdInst"})
        SetVariable(name);
    VQTDrwHeaders::CreateCommands(0);

    EXPECT_EQ(HeaderCount(), 278 + 52);
    EXPECT_EQ(Find("DrwGeoTol")->GetLibrary(), "VQTDiaGDT");
    EXPECT_EQ(Find("DrwBalloon")->GetCommandClass(), "VQTBalloonCmd");
    EXPECT_EQ(Find("VQTDrwAlignViewsEltHdr")->GetCommandClass(), "VQTDrwAlignViewsUsingEltCmd");
    EXPECT_EQ(Find("VQTDrwDimChangeOrientationAutoHdr")->GetCommandClass(), "VQTDrwDimChangeMeasureModeCmd");
}

TEST_F(Catalogue, OldRecordGetsTheHeadersAndTheLayoutOfItsTime)
{
    if (!InFreshProcess({"QWD_QRT_IN=1"})) return;
    const auto sizes = [] {
        return std::array{Census(*VQTDrwWorkbenches::CreateWorkbench(0)).WithWorkbench(),
                          Census(*VQTDrwWorkbenches::CreateWorkbench(1)).WithWorkbench()};
    };
    EXPECT_THAT(sizes(), ElementsAre(426, 337)) << "without a recorder";
    VQTRecord& record = VQTRecord::Start(VQTRecord::Mode::Replay);
    EXPECT_THAT(sizes(), ElementsAre(436, 347));
    record.SetSoftwareRecordLevel("NewDrwXTBCmd", 1);
    EXPECT_THAT(sizes(), ElementsAre(440, 351));

    VQTDrwHeaders::CreateCommands(0);
    EXPECT_EQ(HeaderCount(), 322);
    EXPECT_TRUE(Find("DrwUnderline") && !Find("DrwXLine"));
    VQTDrwHeaders::CreateCommands(0);
    EXPECT_TRUE(Find("DrwXLine")) << "Only the first call asks the recorder.";

    const VQTCmdWorkbench_var legacy = VQTDrwWorkbenches::CreateWorkbench(0);
    EXPECT_THAT(NamesIn(*legacy, "contTbGeneration"), ElementsAre("contGenDim"));
    EXPECT_THAT(NamesIn(*legacy, "contTbGeometryEdition"), ElementsAre("contRelimit", "contTransfor", "DrwConstraint",
                                                                       "2DConstraintPanel", "2DContactConstraint"));
    EXPECT_TRUE(Container(*legacy, "VQTDrwNewGraphicPropertiesTlb").GetPlacement());
    EXPECT_TRUE(legacy->GetRemovedToolbars().IsEmpty());

    record.SetSoftwareRecordLevel("DraftingWkbNew", 1);
    EXPECT_THAT(sizes(), ElementsAre(466, 355));

    const VQTRecord& captured = VQTRecord::Start(VQTRecord::Mode::Capture);
    EXPECT_THAT(sizes(), ElementsAre(466, 355));
    EXPECT_EQ(captured.GetSoftwareRecordLevel("DraftingWkbNew"), 1);
}

} // namespace
