/*
 * Checks the auto-save manager by the files that it leaves in a folder of its own. The usual
 * sequence is to mark a document dirty, commit a transaction and list the folder; saving or
 * closing the document then decides whether the copy may stay. The manager is shared through one
 * pointer, which has to be fetched again with Start after the session is closed.
 */
#include "model/AutoSave.h"
#include "support/DrawingTest.h"

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class AutoSave : public DrawingTest {
protected:
    // `manager` is initialised before this body runs, so Start gets the path before the folder is
    // made here. Copies needs the folder, as a directory_iterator throws on a path that does not
    // exist.
    AutoSave() { fs::create_directories(TemporaryPath("saved")); }

    /// The files in the auto-save folder.
    std::vector<fs::path> Copies()
    {
        // A directory is listed in no particular order, so the tests compare the number of files,
        // or the path where there is at most one.
        std::vector<fs::path> copies;
        for (const fs::directory_entry& entry : fs::directory_iterator(TemporaryPath("saved")))
            copies.push_back(entry.path());
        return copies;
    }

    int SheetsIn(const fs::path& file)
    {
        VQTDocument_var read;
        EXPECT_EQ(session.Open(file, read), S_OK) << file;
        // A file that cannot be read gives 0 after the failed expectation, so the caller's
        // comparison fails as well and no null document is used.
        const int sheets = read ? vqt::DrawingOf(read)->GetSheetList().Size() : 0;
        if (read) session.Remove(*read);
        return sheets;
    }

    VQTOmbAutoSaveManager* manager = &VQTOmbAutoSaveManager::Start(TemporaryPath("saved"));
};

TEST_F(AutoSave, NeverWritesTheFileOfAnOpenDocumentNorAnotherRunsCopy)
{
    const fs::path original = TemporaryPath("Sheets.VQTDrawing");
    ASSERT_EQ(session.SaveAs(*document, original), S_OK);
    // Added after the save, so the copy holds a sheet that the original file lacks. That is how
    // the last check tells an untouched copy from one that was written over.
    AddSheet();
    document->SetDirty(true); // as by an edit
    manager->CommitTransaction();
    ASSERT_EQ(Copies().size(), 1U);
    const fs::path copy = Copies().front();

    // The program stops with the change unsaved, and starts again.
    session.CloseSession();
    manager = &VQTOmbAutoSaveManager::Start(TemporaryPath("saved"));
    VQTDocument_var restored;
    ASSERT_EQ(session.Open(copy, restored), S_OK);
    ASSERT_EQ(session.Open(original, document), S_OK);
    // In both rounds the folder holds the earlier run's copy and one of this run: the second
    // commit writes to its own file again, and does not take over the old copy once that is
    // closed.
    for (const bool copyOpen : {true, false}) {
        SCOPED_TRACE(copyOpen ? "the copy open" : "the copy closed");
        if (!copyOpen) session.Remove(*restored);
        document->SetDirty(true);
        manager->CommitTransaction();
        EXPECT_EQ(Copies().size(), 2U);
    }
    EXPECT_EQ(SheetsIn(copy), 2);
}

TEST_F(AutoSave, KeepsNoCopyOfWorkThatWasSavedOrClosedWithoutLoss)
{
    fs::path file = TemporaryPath("Round0.VQTDrawing");
    ASSERT_EQ(session.SaveAs(*document, file), S_OK);
    session.Remove(*document);
    // Each round opens the file of the round before and saves it under the next name: Round0 as
    // Round1, Round1 as Round2, then Round2 onto itself. So the copy has to go after a save under
    // a new name and after one under the same name.
    for (const char* const next : {"Round1.VQTDrawing", "Round2.VQTDrawing", "Round2.VQTDrawing"}) {
        SCOPED_TRACE(next);
        ASSERT_EQ(session.Open(file, document), S_OK);
        document->SetDirty(true);
        manager->CommitTransaction();
        EXPECT_EQ(Copies().size(), 1U);
        file = TemporaryPath(next);
        ASSERT_EQ(session.SaveAs(*document, file), S_OK);
        EXPECT_EQ(Copies(), std::vector<fs::path>());
        session.Remove(*document);
    }

    // A change closed unsaved is kept for the user to take up again.
    ASSERT_EQ(session.Open(file, document), S_OK);
    document->SetDirty(true);
    manager->CommitTransaction();
    session.Remove(*document);
    EXPECT_EQ(Copies().size(), 1U);
}

TEST_F(AutoSave, ACopyIsOpenToNoOneWhoMayNotReadTheDocumentsFile)
{
    // umask returns the old mask only by setting a new one, so it is set to 0 and put back at
    // once.
    const mode_t userMask = umask(0);
    umask(userMask);
    const auto modeOfCopy = [&] {
        document->SetDirty(true); // as by an edit
        manager->CommitTransaction();
        const std::vector<fs::path> copies = Copies();
        EXPECT_EQ(copies.size(), 1U);
        // front() on an empty vector is undefined, so without a copy the mode is 0, which the
        // caller's comparison then rejects.
        return copies.empty() ? mode_t{} : static_cast<mode_t>(fs::status(copies.front()).permissions());
    };
    EXPECT_EQ(modeOfCopy(), 0666 & ~userMask) << "A document without a file";

    // The user may change the file's mode between two commits, which write the same copy again.
    const fs::path file = TemporaryPath("Private.VQTDrawing");
    ASSERT_EQ(session.SaveAs(*document, file), S_OK);
    // The copy takes the file's permissions, always with write access for the owner (0444 becomes
    // 0644) and without the set-id bits (06755 becomes 0755). The user's mask is then applied:
    // with 022, a file of mode 0666 gives a copy of 0644.
    for (const auto& [mode, copyMode] : std::vector<std::pair<mode_t, mode_t>>{
             {0600, 0600}, {0640, 0640}, {0444, 0644}, {06755, 0755}, {0666, 0666}}) {
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        EXPECT_EQ(modeOfCopy(), copyMode & ~userMask) << std::oct << mode;
    }
}

TEST_F(AutoSave, LeavesAFileThatTheUserSavedWhereACopyWas)
{
    ASSERT_EQ(session.SaveAs(*document, TemporaryPath("Sheets.VQTDrawing")), S_OK);
    document->SetDirty(true);
    manager->CommitTransaction();
    ASSERT_EQ(Copies().size(), 1U);
    const fs::path copy = Copies().front();

    // Another document is saved over the copy, and closed.
    VQTDocument& part = *vqt::DocumentOf(Block());
    ASSERT_EQ(session.SaveAs(part, copy), S_OK);
    // Read after the user's save and before the next commit, to compare with the file after that
    // commit.
    const std::string saved = Contents(copy);
    session.Remove(part);

    document->SetDirty(true);
    manager->CommitTransaction();
    EXPECT_TRUE(Contents(copy) == saved) << "The copy was written over the user's file.";
    // Saving a document removes its copy, as shown above. Here the path of the first copy belongs
    // to another document's file, which has to survive, while a copy made elsewhere has to be
    // gone.
    ASSERT_EQ(session.SaveAs(*document, document->GetPath()), S_OK);
    EXPECT_TRUE(fs::exists(copy)) << "The user's file was removed with the copy.";
    EXPECT_EQ(Copies(), std::vector<fs::path>{copy});
}

} // namespace
