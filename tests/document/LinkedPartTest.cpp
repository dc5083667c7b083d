/*
 * Checks which file a drawing's link leads to after folders were copied, parts were saved
 * elsewhere or replaced, or files are reached through symbolic links or cannot be loaded. The
 * fixtures write a drawing and what it shows to a temporary folder and close the session, so each
 * test starts from files on disk. A test then rearranges the files, directly or through the
 * session, opens the drawing and forces its views to update, which loads the linked document. The
 * session remembers the moves made through it even after CloseSession, so the order of moving,
 * opening and closing decides the outcome.
 */
#include "VQTDftPDMContextMgr.h"
#include "exchange/PdmIntegration.h"
#include "mechanical/Product.h"
#include "model/AutoSave.h"
#include "model/SpecObject.h"
#include "runtime/Files.h"
#include "support/DrawingTest.h"

#include <regex>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

/// A drawing whose front view shows a part saved beside it, both in the folder "A".
class LinkedPart : public DrawingTest {
protected:
    // The part is saved before the drawing, so that the drawing's link can name its file. The
    // identifier is read before the session closes, while the part is still there to be asked.
    LinkedPart()
    {
        std::filesystem::create_directories(TemporaryPath("A"));
        session.SaveAs(*vqt::DocumentOf(Block()), TemporaryPath("A/bracket.VQTPart"));
        AddGeneratedView();
        session.SaveAs(*document, TemporaryPath("A/bracket.VQTDrawing"));
        identifier = vqt::DocumentOf(Block())->GetIdentifier();
        session.CloseSession();
    }

    /// Opens the drawing, brings its views up to date as they are shown, and answers the file of the part they draw.
    std::filesystem::path OpenAndUpdate(const std::filesystem::path& file)
    {
        // SUCCEEDED also accepts S_FALSE, the answer for a file that is already open, so this
        // works on a drawing left open by an earlier step.
        EXPECT_TRUE(SUCCEEDED(session.Open(file, document)));
        // The sheet of the fixture belongs to the document opened before and has to be taken anew.
        sheet = vqt::DrawingOf(document)->GetSheetList()[1];
        std::filesystem::path drawn;
        for (const VQTIDftView_var& generated : vqt::Select<VQTIDftView>(sheet->GetViewList())) {
            // Views without a generated side have no link to follow.
            if (!generated->GetGenView()) continue;
            // The update has to come first, since it is what loads the part; reading the link
            // before it could find nothing.
            generated->GetGenView()->GetGenerationManager()->ForceUpdate();
            const VQTDocument* const part = vqt::DocumentOf(generated->GetGenView()->GetLinks()->GetPointedObject());
            // An empty path tells the tests that the link led to no document.
            drawn = part ? part->GetPath() : std::filesystem::path();
        }
        return drawn;
    }

    /// Opens the file, saves it elsewhere and closes it.
    void MoveDocument(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        VQTDocument_var moving;
        ASSERT_EQ(session.Open(from, moving), S_OK);
        std::filesystem::create_directories(to.parent_path());
        // Saving the open document under a new path is what the session remembers as a move. The
        // old file stays on disk, so a drawing that follows the move has chosen it over a file
        // that still exists.
        ASSERT_EQ(session.SaveAs(*moving, to), S_OK);
        session.Remove(*moving);
    }

    /// The path that the drawing's file gives for its one link to another document.
    static std::string LinkPathIn(const std::filesystem::path& file)
    {
        // The raw string needs a delimiter of its own, because the pattern itself contains a
        // closing parenthesis followed by a quote.
        static const std::regex kPath(R"re(document="[^"]*" path="([^"]*)")re");
        // The match refers to this text, so it must stay alive until the path has been taken out.
        const std::string contents = Contents(file);
        std::smatch found;
        return std::regex_search(contents, found, kPath) ? found[1].str() : "";
    }

    // Names the part independently of its file: it survives a save elsewhere, and copies of the
    // file share it.
    VQTString identifier;
};

TEST_F(LinkedPart, ACopiedFolderKeepsToItsOwnPart)
{
    // Both folders now hold a part with the same identifier, so the identifier alone cannot tell
    // which one a drawing means.
    std::filesystem::copy(TemporaryPath("A"), TemporaryPath("B"));
    EXPECT_EQ(OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing")), TemporaryPath("A/bracket.VQTPart"));
    session.CloseSession();

    EXPECT_EQ(OpenAndUpdate(TemporaryPath("B/bracket.VQTDrawing")), TemporaryPath("B/bracket.VQTPart"));
    ASSERT_EQ(session.SaveAs(*document, TemporaryPath("B/bracket.VQTDrawing")), S_OK);
    session.CloseSession();
    // The link is stored relative to the drawing's folder, which keeps a copied folder together.
    EXPECT_EQ(LinkPathIn(TemporaryPath("B/bracket.VQTDrawing")), "bracket.VQTPart");

    // The other way round: B's drawing is open while A's part is loaded and closed.
    VQTDocument_var copy;
    ASSERT_EQ(session.Open(TemporaryPath("B/bracket.VQTDrawing"), copy), S_OK);
    // This makes document the drawing of A, while copy keeps the one of B open; the two removals
    // then close A's files only.
    OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing"));
    session.Remove(*document);
    session.Remove(*session.FindDocument(identifier));
    EXPECT_EQ(OpenAndUpdate(TemporaryPath("B/bracket.VQTDrawing")), TemporaryPath("B/bracket.VQTPart"));
}

TEST_F(LinkedPart, APartFoundByItsNoteOnlyWhereItsOwnFileIsMissingOrAnother)
{
    std::filesystem::copy(TemporaryPath("A"), TemporaryPath("B"));
    // Loading the part from A leaves the session a note of where it lies, which survives the
    // closing.
    OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing"));
    session.CloseSession();

    // First case: the file beside the drawing is missing, so the note leads back to A.
    std::filesystem::remove(TemporaryPath("B/bracket.VQTPart"));
    EXPECT_EQ(OpenAndUpdate(TemporaryPath("B/bracket.VQTDrawing")), TemporaryPath("A/bracket.VQTPart"));
    session.CloseSession();

    // Second case: a file of the right name is there but holds another part, so the name alone
    // must not be enough.
    const VQTIPrtPart_var other = NewBlock("Other");
    session.SaveAs(*vqt::DocumentOf(other), TemporaryPath("B/bracket.VQTPart"));
    session.Remove(*vqt::DocumentOf(other));
    EXPECT_EQ(OpenAndUpdate(TemporaryPath("B/bracket.VQTDrawing")), TemporaryPath("A/bracket.VQTPart"));
}

TEST_F(LinkedPart, APartSavedElsewhereAndClosedIsFoundThereByTheDrawingStillOpen)
{
    OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing"));
    std::filesystem::create_directories(TemporaryPath("C"));
    ASSERT_EQ(session.SaveAs(*session.FindDocument(identifier), TemporaryPath("C/bracket.VQTPart")), S_OK);
    // Only the part is closed. The drawing stays open and has to load it again, and must go to C
    // although the old file in A still exists.
    session.Remove(*session.FindDocument(identifier));

    EXPECT_EQ(OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing")), TemporaryPath("C/bracket.VQTPart"));
}

TEST_F(LinkedPart, APartSavedAwayIsFollowedWhateverCopiesOfItWereClosedMeanwhile)
{
    std::filesystem::copy(TemporaryPath("A"), TemporaryPath("B"));
    // Each round loads and closes a part with the same identifier from B. If the latest place seen
    // for an identifier were taken, the drawing in A would be led to B.
    const auto openAndCloseTheCopy = [&] {
        EXPECT_EQ(OpenAndUpdate(TemporaryPath("B/bracket.VQTDrawing")), TemporaryPath("B/bracket.VQTPart"));
        session.CloseSession();
    };
    MoveDocument(TemporaryPath("A/bracket.VQTPart"), TemporaryPath("moved/bracket.VQTPart"));
    openAndCloseTheCopy();
    // The second move starts where the first one ended, so the drawing in A has to follow both
    // steps, from A to moved and on to further.
    MoveDocument(TemporaryPath("moved/bracket.VQTPart"), TemporaryPath("further/bracket.VQTPart"));
    openAndCloseTheCopy();

    EXPECT_EQ(OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing")), TemporaryPath("further/bracket.VQTPart"));
    ASSERT_EQ(session.SaveAs(*document, TemporaryPath("A/bracket.VQTDrawing")), S_OK);
    // Saving writes the place that was found, again relative to the drawing's folder.
    EXPECT_EQ(LinkPathIn(TemporaryPath("A/bracket.VQTDrawing")), "../further/bracket.VQTPart");
}

TEST_F(LinkedPart, APartSavedAwayIsLoadedFromWhereItWentThoughACopyOfItIsOpen)
{
    std::filesystem::copy(TemporaryPath("A"), TemporaryPath("copy"));
    MoveDocument(TemporaryPath("A/bracket.VQTPart"), TemporaryPath("moved/bracket.VQTPart"));
    // The session is not closed afterwards, so a part with the same identifier is open when A's
    // drawing looks for its own.
    EXPECT_EQ(OpenAndUpdate(TemporaryPath("copy/bracket.VQTDrawing")), TemporaryPath("copy/bracket.VQTPart"));

    EXPECT_EQ(OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing")), TemporaryPath("moved/bracket.VQTPart"));
    ASSERT_EQ(session.SaveAs(*document, TemporaryPath("A/bracket.VQTDrawing")), S_OK);
    EXPECT_EQ(LinkPathIn(TemporaryPath("A/bracket.VQTDrawing")), "../moved/bracket.VQTPart");
}

TEST_F(LinkedPart, APartSavedAwayFromASymbolicLinkIsFollowedFromTheFileThatItLeadsTo)
{
    // Each road has a folder of its own, as the session remembers every move.
    for (const bool throughTheLink : {true, false}) {
        const std::string road = throughTheLink ? "link" : "own";
        SCOPED_TRACE(road);
        const std::filesystem::path shared = TemporaryPath("shared-" + road);
        std::filesystem::copy(TemporaryPath("A"), shared);
        std::filesystem::create_directories(TemporaryPath("project-" + road));
        const std::filesystem::path link = TemporaryPath("project-" + road) / "bracket.VQTPart";
        // The target of a symbolic link is relative to the folder of the link, hence the step up
        // out of the project folder.
        std::filesystem::create_symlink("../shared-" + road + "/bracket.VQTPart", link);

        const std::filesystem::path moved = TemporaryPath("moved-" + road) / "bracket.VQTPart";
        // One pass opens the part by the link and the other by its own path. The drawing lies
        // beside the real file, so a move noted only for the link's path would not be found in the
        // first pass.
        MoveDocument(throughTheLink ? link : shared / "bracket.VQTPart", moved);
        EXPECT_EQ(OpenAndUpdate(shared / "bracket.VQTDrawing"), moved);
        session.CloseSession();
    }
}

TEST_F(LinkedPart, APartSavedThroughALinkThatNowLeadsBackIsStillFound)
{
    namespace fs = std::filesystem;
    fs::create_directories(TemporaryPath("elsewhere"));
    const fs::path link = TemporaryPath("link.VQTPart");
    // The link points to a file that does not exist yet; saving through it creates that file.
    fs::create_symlink("elsewhere/bracket.VQTPart", link);
    MoveDocument(TemporaryPath("A/bracket.VQTPart"), link);
    fs::remove(link);
    // Now the move from A to the link leads back to A itself, so following it must neither go
    // round in circles nor lose the part.
    fs::create_symlink("A/bracket.VQTPart", link);

    // The same file can be named by its own path or by the link, so the files are compared and not
    // the paths.
    EXPECT_TRUE(
        vqt::IsSameFile(OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing")), TemporaryPath("A/bracket.VQTPart")));
}

TEST_F(LinkedPart, TwoCopiesOfAFolderOpenAtOnceEachDrawFromTheirOwnPart)
{
    std::filesystem::copy(TemporaryPath("A"), TemporaryPath("B"));
    EXPECT_EQ(OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing")), TemporaryPath("A/bracket.VQTPart"));
    EXPECT_EQ(OpenAndUpdate(TemporaryPath("B/bracket.VQTDrawing")), TemporaryPath("B/bracket.VQTPart"));
    // Two drawings and two parts: neither drawing borrowed the part that the other had already
    // loaded.
    EXPECT_EQ(session.ListDocuments().Size(), 4);

    ASSERT_EQ(session.SaveAs(*document, TemporaryPath("B/bracket.VQTDrawing")), S_OK);
    EXPECT_EQ(LinkPathIn(TemporaryPath("B/bracket.VQTDrawing")), "bracket.VQTPart");
}

TEST_F(LinkedPart, ALinkToAFileTooLargeForMemoryIsSavedAsItWasAndRefusedOnOpening)
{
    // The part's own head, and then a terabyte that takes no room on the disk.
    std::filesystem::resize_file(TemporaryPath("A/bracket.VQTPart"), std::uintmax_t{1} << 40);
    // Opening and saving the drawing does not need the part, so both succeed and the link is
    // written back unchanged.
    ASSERT_EQ(session.Open(TemporaryPath("A/bracket.VQTDrawing"), document), S_OK);
    EXPECT_EQ(session.SaveAs(*document, TemporaryPath("A/bracket.VQTDrawing")), S_OK);
    EXPECT_EQ(LinkPathIn(TemporaryPath("A/bracket.VQTDrawing")), "bracket.VQTPart");

    EXPECT_EQ(OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing")), std::filesystem::path());
    const std::vector<VQTSaveLoadError> errors = session.TakeErrors();
    // One error in all, from the update: the opening and saving before it must not have added any.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].GetNLSMessage(),
              "Cannot open " + TemporaryPath("A/bracket.VQTPart").string() + ": it is larger than the memory.");
}

TEST_F(LinkedPart, AFileLargerThanTheProgramCanHoldIsRefusedOnOpening)
{
    // The sanitizers reserve more address space than any limit that would leave room for the test.
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The address space cannot be limited under the address sanitizer.";
#endif
    // The file is 8 GiB and the limit below 3 GiB, so it can never fit into the address space,
    // however much memory the machine has.
    std::filesystem::resize_file(TemporaryPath("A/bracket.VQTPart"), std::uintmax_t{8} << 30);
    // A lowered hard limit cannot be raised again by an ordinary process, so it is set in a child
    // and the remaining tests keep theirs.
    InForkedProcess([&] {
        const rlimit addressSpace{.rlim_cur = std::uintmax_t{3} << 30, .rlim_max = std::uintmax_t{3} << 30};
        ASSERT_EQ(setrlimit(RLIMIT_AS, &addressSpace), 0);
        VQTDocument_var part;
        EXPECT_EQ(session.Open(TemporaryPath("A/bracket.VQTPart"), part), E_FAIL);
        const std::vector<VQTSaveLoadError> errors = session.TakeErrors();
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_EQ(errors[0].GetNLSMessage(),
                  "Cannot open " + TemporaryPath("A/bracket.VQTPart").string() + ": it is larger than the memory.");
    });
}

TEST_F(LinkedPart, AFileThatHoldsAnotherPartIsABrokenLinkForThePdmSideToo)
{
    // The other part takes over the file's name, so the path in the link exists but leads to a
    // different identifier.
    const VQTIPrtPart_var other = NewBlock("Other");
    ASSERT_EQ(session.SaveAs(*vqt::DocumentOf(other), TemporaryPath("A/bracket.VQTPart")), S_OK);
    session.Remove(*vqt::DocumentOf(other));
    // Asked once before the views are updated and once after, as a failed attempt to load must not
    // change the answers.
    const auto pdmAnswers = [&] {
        int count = 0;
        return std::pair(VQTDftPDMContextMgr::LoadPDMData(document),
                         VQTIPDMDocumentIntegration1_var(document)->GetPointedDocumentCount(count));
    };

    ASSERT_EQ(session.Open(TemporaryPath("A/bracket.VQTDrawing"), document), S_OK);
    EXPECT_EQ(pdmAnswers(), std::pair(E_FAIL, E_UNEXPECTED));
    EXPECT_EQ(OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing")), std::filesystem::path());
    EXPECT_EQ(pdmAnswers(), std::pair(E_FAIL, E_UNEXPECTED));
    // Only the drawing is left: the wrong part must not stay open after it was found not to match.
    EXPECT_EQ(session.ListDocuments().Size(), 1);
}

TEST_F(LinkedPart, APartOpenThroughASymbolicLinkIsTheOneThatItsDrawingDrawsAndItSaves)
{
    const std::filesystem::path link = TemporaryPath("project/bracket.VQTPart");
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::create_symlink("../A/bracket.VQTPart", link);

    for (const bool partFirst : {true, false}) {
        SCOPED_TRACE(partFirst ? "the part opened first" : "the drawing opened first");
        // Each pass starts with nothing open, since the order of opening is what is being varied.
        session.CloseSession();
        VQTDocument_var part;
        if (partFirst) session.Open(link, part);
        const std::filesystem::path drawn = OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing"));
        // S_FALSE means that the file was already open, here by whichever path came first, and
        // part then receives that document.
        EXPECT_EQ(session.Open(link, part), S_FALSE) << "The part's file was opened again.";
        ASSERT_TRUE(part);
        // Compared with the open document's own path, because which of the two names it carries
        // may depend on what was opened first.
        EXPECT_EQ(drawn, part->GetPath());
        EXPECT_EQ(session.ListDocuments().Size(), 2);
        EXPECT_EQ(session.SaveAs(*part, link), S_OK);
    }
}

TEST_F(LinkedPart, APipeIsRefusedOnOpeningWithoutWaitingForWhatItWouldBring)
{
    // Opening a pipe for reading normally blocks until something opens it for writing. Nothing
    // does so here, so a session that tried would hang the test.
    ASSERT_EQ(mkfifo(TemporaryPath("pipe.VQTPart").c_str(), 0600), 0);
    ASSERT_EQ(session.Open(TemporaryPath("A/bracket.VQTDrawing"), document), S_OK);
    VQTDocument_var piped;
    EXPECT_EQ(session.Open(TemporaryPath("pipe.VQTPart"), piped), E_FAIL);
    EXPECT_EQ(session.TakeErrors().size(), 1U);
}

TEST_F(LinkedPart, TwoCopiesOfAFolderOpenAtOnceAreEachAutoSavedToAFileOfTheirOwn)
{
    std::filesystem::copy(TemporaryPath("A"), TemporaryPath("B"));
    std::filesystem::create_directories(TemporaryPath("saved"));
    VQTOmbAutoSaveManager& autoSave = VQTOmbAutoSaveManager::Start(TemporaryPath("saved"));
    // Both drawings have the same file name, so auto-save files named by that alone would
    // overwrite each other.
    for (const char* folder : {"A", "B"}) {
        ASSERT_EQ(session.Open(TemporaryPath(folder) / "bracket.VQTDrawing", document), S_OK);
        // The drawings were only opened, so they are marked as changed to give the commit
        // something to save.
        document->SetDirty(true); // as by an edit
    }
    autoSave.CommitTransaction();
    // A default directory iterator marks the end, so the distance is the number of files in the
    // folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TemporaryPath("saved")), {}), 2);
}

/// A drawing of a product whose part lies in a subfolder, all in the folder "P", and a copy of that folder, "Q".
class LinkedProduct : public DrawingTest {
protected:
    // Saved from the bottom up, part, product, then drawing, so that each file can name the place
    // of the one it links to.
    LinkedProduct()
    {
        std::filesystem::create_directories(TemporaryPath("P/sub"));
        const VQTIPrtPart_var rod = vqt::NewPart("Rod");
        rod->GetMainBody()->AddEdge(vqt::Segment3D{{0, 0, 0}, {1, 0, 0}});
        session.SaveAs(*vqt::DocumentOf(rod), TemporaryPath("P/sub/rod.VQTPart"));
        const VQTIProduct_var assembly = vqt::RootProductOf(session.New("VQTProduct", "frame.VQTProduct"));
        assembly->AddProduct("Rod", rod);
        session.SaveAs(*vqt::DocumentOf(assembly), TemporaryPath("P/frame.VQTProduct"));
        VQTIDftGenManager_var(vqt::AddGeneratedView(sheet, assembly, DrwViewType::Front, {}, {}))->Update();
        session.SaveAs(*document, TemporaryPath("P/frame.VQTDrawing"));
        session.CloseSession();
        // The copy has to be recursive, or the part in the subfolder would be left out and Q would
        // have no rod of its own.
        std::filesystem::copy(TemporaryPath("P"), TemporaryPath("Q"), std::filesystem::copy_options::recursive);
    }

    /// The files of the documents in the session, within the test's folder.
    std::vector<std::string> OpenFiles()
    {
        std::vector<std::string> files;
        for (const VQTDocument* open : session.ListDocuments())
            files.push_back(open->GetPath().lexically_relative(TemporaryPath()).string());
        return files;
    }
};

TEST_F(LinkedProduct, EachCopyOpenAtOnceLoadsItsOwnProductAndParts)
{
    // The session stays open between the passes, so Q is loaded while the documents of P, with the
    // same names and identifiers, are still there.
    for (const char* folder : {"P", "Q"}) {
        ASSERT_EQ(session.Open(TemporaryPath(folder) / "frame.VQTDrawing", document), S_OK);
        // The view list counts from 1, and the generated view is its third entry.
        const VQTIDftGenView_var view = vqt::DrawingOf(document)->GetCurrentSheet()->GetViewList()[3];
        EXPECT_EQ(view->GetGenerationManager()->ForceUpdate(), S_OK);
    }
    // All six files are expected, three from each folder; a product or part shared between the
    // copies would leave one out. The order of loading does not matter.
    EXPECT_THAT(OpenFiles(),
                testing::UnorderedElementsAre("P/frame.VQTDrawing", "P/frame.VQTProduct", "P/sub/rod.VQTPart",
                                              "Q/frame.VQTDrawing", "Q/frame.VQTProduct", "Q/sub/rod.VQTPart"));
}

} // namespace
