#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/Messages.h"
#include "runtime/Settings.h"
#include "support/SessionTest.h"

namespace {

using Services = SessionTest;

TEST_F(Services, SettingsAnnounceWhatChangedAndReturnToWhatWasCommitted)
{
    VQTSettingRepository& settings = *VQTSettingRepository::GetRepository("Any");
    settings.WriteSettings({{"A", 1}, {"B", 2.0}});
    settings.Commit();
    std::vector<std::string> announced;
    vqt::AddCallback(&settings, &settings, VQTSettingRepository::Repository_Modified(), [&](const vqt::Event& event) {
        announced.push_back(vqt::As<VQTSettingNotif>(event.notification)->GetChangedNames());
    });

    settings.WriteSettings({{"A", 1}, {"B", 3.0}, {"C", 4}});
    settings.Lock("A");
    EXPECT_EQ(settings.WriteSettings({{"C", 5}, {"A", 6}}), E_FAIL);
    settings.Rollback();
    EXPECT_THAT(announced, testing::ElementsAre("B\tC\t", "B\tC\t"));
    EXPECT_EQ(settings.ReadSetting<double>("B"), 2.0);
    EXPECT_EQ(settings.ReadSetting<int>("B"), std::nullopt);
}

TEST_F(Services, MessagesTakeTheirParametersLiterallyAndAMissingOneIsLogged)
{
    EXPECT_EQ(VQTMsgCatalog::BuildMessage("VQTFMSaveLoadError", "CannotOpen", {"/p2", "why"}), "Cannot open /p2: why.");
    EXPECT_EQ(VQTMsgCatalog::BuildMessage("VQTRuntime", "Unheard", {}, "Default"), "Default");
    EXPECT_EQ(VQTMsgCatalog::BuildMessage("../messages/VQTRuntime", "NullHandle"), "NullHandle");
    ExpectLog({"has no text for NullHandle"});
}

TEST_F(Services, AnAssertionCutsItsDetailAndIsAnAbnormalEndInDevelopment)
{
    vqt::AssertionFailed(vqt::Assertion::OnPointer, std::string(50, 'x'));
    SetVariable("VQT_DEVELOPMENT_STAGE");
    vqt::NullHandler();

    const std::vector<vqt::LogEntry> log = vqt::TakeSystemLog();
    ASSERT_EQ(log.size(), 2U);
    EXPECT_THAT(log[0].text,
                testing::StartsWith(">> ASSERTION FAILED ON POINTER : " + std::string(40, 'x') + " [File: "));
    EXPECT_EQ(log[0].severity, vqt::LogEntry::Severity::Error);
    EXPECT_EQ(log[1].severity, vqt::LogEntry::Severity::AbnormalEnd);
}

TEST_F(Services, AFileThatCannotBeReplacedLeavesNothingBehind)
{
    std::filesystem::create_directory(TemporaryPath("folder"));
    EXPECT_TRUE(vqt::WriteFileAtomically(TemporaryPath("folder"), "text"));

    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TemporaryPath()), {}), 1);
}

} // namespace
