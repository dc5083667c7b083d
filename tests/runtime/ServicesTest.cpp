/*
 * Tries the runtime's services one by one: settings with commit and rollback, message texts,
 * assertions, and the atomic writing of files. The file tests compare the whole content of the
 * temporary folder before and after, so that a leftover helper file is noticed as well.
 * WriteFileAtomically gives a result that is true on failure, which is why success is expected to
 * be false.
 */
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/Messages.h"
#include "runtime/Settings.h"
#include "support/SessionTest.h"

#include <set>

namespace {

using Services = SessionTest;

TEST_F(Services, SettingsAnnounceWhatChangedAndReturnToWhatWasCommitted)
{
    VQTSettingRepository& settings = *VQTSettingRepository::GetRepository("Any");
    settings.WriteSettings({{"A", 1}, {"B", 2.0}});
    settings.Commit();
    std::vector<std::string> announced;
    // Added after the commit, so the first values are not announced.
    vqt::AddCallback(&settings, &settings, VQTSettingRepository::Repository_Modified(), [&](const vqt::Event& event) {
        announced.push_back(vqt::As<VQTSettingNotif>(event.notification)->GetChangedNames());
    });

    // A keeps its value and is left out of the announcement, which names B and C.
    settings.WriteSettings({{"A", 1}, {"B", 3.0}, {"C", 4}});
    settings.Lock("A");
    // One locked name refuses the whole call: C is not written either, or a third announcement
    // would follow.
    EXPECT_EQ(settings.WriteSettings({{"C", 5}, {"A", 6}}), E_FAIL);
    settings.Rollback();
    // The second entry comes from the rollback, which takes B back to 2.0 and removes C.
    EXPECT_THAT(announced, testing::ElementsAre("B\tC\t", "B\tC\t"));
    EXPECT_EQ(settings.ReadSetting<double>("B"), 2.0);
    EXPECT_EQ(settings.ReadSetting<int>("B"), std::nullopt);
}

TEST_F(Services, MessagesTakeTheirParametersLiterallyAndAMissingOneIsLogged)
{
    // A parameter goes in as it stands: "/p2" is not taken for the place of the second one.
    EXPECT_EQ(VQTMsgCatalog::BuildMessage("VQTFMSaveLoadError", "CannotOpen", {"/p2", "why"}), "Cannot open /p2: why.");
    EXPECT_EQ(VQTMsgCatalog::BuildMessage("VQTRuntime", "Unheard", {}, "Default"), "Default");
    // A catalogue name with a path in it finds no text, so the key itself comes back and the lack
    // is logged.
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
    // Of the 50 characters only 40 are kept.
    EXPECT_THAT(log[0].text,
                testing::StartsWith(">> ASSERTION FAILED ON POINTER : " + std::string(40, 'x') + " [File: "));
    EXPECT_EQ(log[0].severity, vqt::LogEntry::Severity::Error);
    EXPECT_EQ(log[1].severity, vqt::LogEntry::Severity::AbnormalEnd);
}

TEST_F(Services, AFileThatCannotBeReplacedLeavesNothingBehind)
{
    std::filesystem::create_directory(TemporaryPath("folder"));
    // A folder stands at the target's place, so the write has to fail.
    EXPECT_TRUE(vqt::WriteFileAtomically(TemporaryPath("folder"), "text"));

    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TemporaryPath()), {}), 1);
}

TEST_F(Services, AFileWrittenThroughASymbolicLinkIsTheOneThatItLeadsTo)
{
    namespace fs = std::filesystem;
    const auto everything = [&] {
        std::set<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(TemporaryPath()))
            found.insert(entry.path().lexically_relative(TemporaryPath()));
        return found;
    };
    struct Case {
        std::string leadsTo; // from the link's folder; "@" stands for the test's folder
        std::string target;  // the file that ends with the new text
    };
    for (const auto& [leadsTo, target] : std::vector<Case>{
             {"../shared/part", "shared/part"},
             {"@/shared/part", "shared/part"},
             {"chain", "shared/part"},          // a link to a link
             {"../shared/gone", "shared/gone"}, // nothing there yet
         }) {
        SCOPED_TRACE(leadsTo);
        // Each case starts from an empty folder, as the one before has changed the files.
        fs::remove_all(TemporaryPath());
        fs::create_directories(TemporaryPath("project"));
        fs::create_directories(TemporaryPath("shared"));
        WriteFile(TemporaryPath("shared/part"), "old");
        fs::create_symlink("../shared/part", TemporaryPath("project/chain"));
        const std::string link = leadsTo[0] == '@' ? TemporaryPath().string() + leadsTo.substr(1) : leadsTo;
        fs::create_symlink(link, TemporaryPath("project/part"));
        std::set<std::string> expected = everything();
        // Changes the set only for "shared/gone", which the write creates; in the other cases the
        // target is already in it.
        expected.insert(target);

        EXPECT_FALSE(vqt::WriteFileAtomically(TemporaryPath("project/part"), "new"));
        const fs::path written = TemporaryPath("project/part");
        // The link must still be there with its text unchanged. Had it been replaced, the words "a
        // plain file" would show up in the failure.
        EXPECT_EQ(fs::is_symlink(written) ? fs::read_symlink(written) : "a plain file", link);
        EXPECT_EQ(Contents(TemporaryPath(target)), "new");
        EXPECT_EQ(everything(), expected);
    }
}

TEST_F(Services, AFileThatCannotBeWrittenThroughASymbolicLinkKeepsTheLink)
{
    namespace fs = std::filesystem;
    fs::create_directory(TemporaryPath("folder"));
    fs::create_symlink("folder", TemporaryPath("to-folder"));
    // This link leads to itself, so following it never comes to a file.
    fs::create_symlink("loop", TemporaryPath("loop"));
    for (const char* const link : {"to-folder", "loop"}) {
        EXPECT_TRUE(vqt::WriteFileAtomically(TemporaryPath(link), "text")) << link;
        EXPECT_TRUE(fs::is_symlink(TemporaryPath(link))) << link;
    }
    EXPECT_TRUE(fs::is_empty(TemporaryPath("folder")));
    // The folder and the two links, and no helper file beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(TemporaryPath()), {}), 3);
}

} // namespace
