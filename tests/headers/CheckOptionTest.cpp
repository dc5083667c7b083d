#include "VQTDrwCheckOptionHeader.h"
#include "frame/CommandRep.h"
#include "runtime/Settings.h"
#include "support/EditorTest.h"
#include "support/EventRecorder.h"

namespace {

class CheckOption : public EditorTest {
protected:
    static VQTDlgToggle& WidgetOf(const VQTCmdRep* rep) { return *vqt::As<VQTDlgToggle>(rep->GetDialog()); }

    static VQTDlgToggle& InMenu(VQTCommandHeader& header)
    {
        return WidgetOf(header.CreateMenuRep(nullptr, vqt::GetMainWindow()));
    }

    static VQTDlgToggle& InToolbar(VQTCommandHeader& header)
    {
        return WidgetOf(header.CreateToolbarRep(nullptr, vqt::GetMainWindow()));
    }

    VQTSettingRepository& options = *VQTSettingRepository::GetRepository("DraftingOptions");
};

/// Counts its hook, and lets the state be set from outside.
class CountingOption final : public VQTDrwCheckOptionHeader {
public:
    using VQTDrwCheckOptionHeader::SetState;
    using VQTDrwCheckOptionHeader::VQTDrwCheckOptionHeader;

    int posts = 0;

protected:
    void DoPostSetState() override { ++posts; }
};

TEST_F(CheckOption, WidgetsAndSettingFollowEachOther)
{
    VQTDlgToggle& item = InMenu(Header("DrwHLRFilter"));
    VQTDlgToggle& button = InToolbar(Header("DrwHLRFilter"));
    for (const VQTDlgToggle* widget : {&item, &button}) {
        EXPECT_EQ(widget->GetName(), "widgetDrwHLRFilter");
        EXPECT_EQ(widget->GetIconName(), "I_DrwHLRFilter");
        EXPECT_EQ(widget->GetTitle(), "Filter Generated Elements");
        EXPECT_FALSE(widget->IsChecked());
    }

    const int saves = options.GetSaveCount();
    item.Tick();
    EXPECT_TRUE(button.IsChecked());
    EXPECT_EQ(options.ReadSetting<int>("HLRFilter"), 1);
    EXPECT_EQ(options.GetSaveCount(), saves + 1);

    const EventRecorder writes(&options, VQTSettingRepository::Repository_Modified());
    options.WriteSetting("HLRFilter", 0);
    EXPECT_FALSE(item.IsChecked() || button.IsChecked());
    EXPECT_EQ(writes.Count(), 1);
    EXPECT_EQ(options.GetSaveCount(), saves + 1);
}

TEST_F(CheckOption, StateSetByTheHeaderIsNotTakenForATick)
{
    options.WriteSetting("HLRFilter", 0);
    auto* const header = new CountingOption("DrwHLRFilter", "I_DrwHLRFilter", "HLRFilter", "DraftingOptions", 0, 0);
    VQTDlgToggle& item = InMenu(*header);
    VQTDlgToggle& button = InToolbar(*header);
    const EventRecorder writes(&options, VQTSettingRepository::Repository_Modified());
    const int saves = options.GetSaveCount();

    header->SetState(vqt::CheckState::Checked, vqt::Notify::Yes);
    EXPECT_TRUE(item.IsChecked() && button.IsChecked());
    EXPECT_EQ(header->GetState(), vqt::CheckState::Checked);
    EXPECT_EQ(header->posts, 1);
    EXPECT_EQ(writes.Count(), 0);
    EXPECT_EQ(options.GetSaveCount(), saves);
    EXPECT_EQ(options.ReadSetting<int>("HLRFilter"), 0);

    button.Click();
    item.Click();
    EXPECT_TRUE(item.IsChecked() && button.IsChecked());
    EXPECT_EQ(header->posts, 5) << "A tick runs the hook once for each widget that it sets.";
    EXPECT_EQ(writes.Count(), 1) << "The first tick wrote the value that the repository already had.";
    EXPECT_EQ(options.GetSaveCount(), saves + 2);
    EXPECT_EQ(options.ReadSetting<int>("HLRFilter"), 1);
}

TEST_F(CheckOption, EveryOptionHasItsTextsAndOutlastsALaterChangeOfItsRepository)
{
    const auto settings = &VQTSettingRepository::GetRepository;
    for (const auto& [id, repository, key] : std::vector<std::tuple<const char*, VQTSettingRepository*, const char*>>{
             {"DisplayGrid", &options, "Drw_settings_GridDisplay"},
             {"SnapGrid", &options, "Drw_settings_GridSnapPt"},
             {"DrwCstCreation", &options, "CstCreation"},
             {"VQTDrwGMECreationHdr", &options, "DrwGMECreation"},
             {"DrwDimDesignMode", &options, "DimDesignMode"},
             {"DrwShowCst", &options, "CstVisu"},
             {"VQTDrwDimSystemSelectModHdr", VQTSysPreferenceRepository::GetPreferenceRepository("DraftingSession"),
              "DrwPrefDimSystemSel"},
             {"VQTDrwDisplayViewFrameHdr", settings("VQTDrwCheckOptionHeader"), "VQTDisplayViewFrame"},
         }) {
        SCOPED_TRACE(id);
        VQTDlgToggle& button = InToolbar(Header(id));
        const bool ticked = !button.IsChecked();
        button.Tick(ticked);
        repository->WriteSetting("Unrelated", id);
        EXPECT_EQ(repository->ReadSetting<int>(key), ticked);
        EXPECT_EQ(button.IsChecked(), ticked);
        EXPECT_THAT(button.GetLongHelpId(), testing::EndsWith(id));
    }
    EXPECT_EQ(InToolbar(Header("SnapGrid")).GetName(), "checkSnapGrid");
}

TEST_F(CheckOption, GridWithoutAnEditorIsLoggedAndNotWritten)
{
    const auto before = options.ReadSetting<int>("Drw_settings_GridDisplay");
    editor->Deactivate();
    InMenu(Header("DisplayGrid")).Click();
    ExpectLog({"ON POINTER"});
    EXPECT_EQ(options.ReadSetting<int>("Drw_settings_GridDisplay"), before);
}

TEST_F(CheckOption, LockedKeyAndOddValueAreReadAtConstruction)
{
    options.WriteSetting("Odd", 2);
    options.Lock("Odd");
    auto* const header = new VQTDrwCheckOptionHeader("DrwHLRFilter", "I_Odd", "Odd", "DraftingOptions", 0, 0);
    EXPECT_FALSE(header->IsAvailable());
    EXPECT_EQ(header->GetSensitivity(), vqt::Sensitivity::Disabled) << "It has no widget yet.";
    EXPECT_TRUE(InMenu(*header).IsChecked());
    EXPECT_EQ(header->GetState(), vqt::CheckState::Unchecked);
}

TEST_F(CheckOption, WidgetEndsWithItsRepAndMayOutliveItsHeader)
{
    VQTCommandHeader* const clone = Header("DrwHLRFilter").Clone();
    const auto starter = vqt::Make<VQTCmdStarter>("Filter", VQTCmdAccess::Volatile);
    const vqt::Weak<VQTDialog> removed = clone->CreateCtxMenuRep(starter, vqt::GetMainWindow())->GetDialog();
    clone->DestroyCtxMenuRep(starter);
    vqt::Idle();
    EXPECT_FALSE(removed || starter->GetRep());

    VQTDlgToggle& orphan = InMenu(*clone);
    clone->Release();
    orphan.Tick();
    EXPECT_NE(options.ReadSetting<int>("HLRFilter"), 1);
}

} // namespace
