/*
 * Exercises what a save does to the open document, to the file on disk and to the names that lead
 * to that file. Most tests save a part or a drawing through the session, arrange modes, links or
 * owners with plain file calls, save again, and then read the result back from disk or from the
 * session's errors. A successful save must leave undo and redo alone and keep links, mode and
 * owner, while a refused one must leave the file as it was. Two tests do their last save in a
 * forked process, because what they change about the process cannot be taken back.
 */
#include "drafting/ViewProperties.h"
#include "model/Container.h"
#include "model/Knowledge.h"
#include "model/Undo.h"
#include "runtime/Files.h"
#include "support/EditorTest.h"
#include "support/RecordingPainter.h"
#include "visualisation/Layers.h"
#include "visualisation/Visu.h"

#include <cstddef>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

class Saving : public EditorTest {
protected:
    /// What a user sees of a drawing's history: the lines painted now, what can be undone and redone, and the lines
    /// painted after each undo that can be made, then after each redo.
    struct History {
        std::size_t lines;
        std::vector<VQTUnicodeString> undoTitles;
        bool canRedo;
        // Undo counts come first, redo counts after them. With two steps to undo and one to redo
        // there are five entries: two going back, then three going forth.
        std::vector<std::size_t> linesOnTheWayBackAndForth;

        // Compares member by member, so a field added here takes part in the comparison without
        // further work.
        bool operator==(const History&) const = default;
        // Lets a failed EXPECT_EQ print both histories in words; without it the test library would
        // show raw bytes.
        friend std::ostream& operator<<(std::ostream& out, const History& history)
        {
            return out << history.lines << " lines, undo " << testing::PrintToString(history.undoTitles) << ", redo "
                       << history.canRedo << ", then " << testing::PrintToString(history.linesOnTheWayBackAndForth);
        }
    };

    /// Plays a script on a new drawing with one line in a drawn view: 'D' duplicates what is selected, 'U' undoes,
    /// 'L' makes another layer the current one, 'S' saves.
    History Play(std::string_view script)
    {
        // Each run gets a drawing of its own and points the fixture's members at it, so two runs
        // can be compared without sharing any history.
        document = session.New("VQTDrawing", "Played.VQTDrawing");
        drawing = vqt::DrawingOf(document);
        sheet = drawing->GetCurrentSheet();
        const VQTBaseUnknown_var line = VQTISketch_var(AddDrawnView())->AddGeometry(vqt::Segment2D{{0, 0}, {9, 0}});
        editor = OpenEditor(document);
        Select({line});
        // Paints the sheet afresh at each call, so the count is what is visible at that moment and
        // not what the model holds.
        const auto lines = [this] { return RecordingPainter(vqt::RepOf(sheet)).lines.size(); };

        vqt::UndoLog& log = document->GetUndoLog();
        for (const char step : script) {
            if (step == 'D') StartClass("VQTDuiDuplicateCmd");
            if (step == 'U') log.Undo();
            if (step == 'L') VQTILayersAndFilters_var(document)->SetCurrentLayer(7);
            if (step == 'S') {
                EXPECT_EQ(session.SaveAs(*document, TemporaryPath("Played.VQTDrawing")), S_OK);
            }
        }
        // Braced initialisers are evaluated from left to right, and all of them before the loops
        // below start to undo. The loops end when the log reports nothing left, so the redo loop
        // also replays steps that the script itself had undone.
        History history{lines(), log.GetUndoTitles(), log.CanRedo(), {}};
        while (log.Undo()) history.linesOnTheWayBackAndForth.push_back(lines());
        while (log.Redo()) history.linesOnTheWayBackAndForth.push_back(lines());
        // The log belongs to the document, so nothing may use it from here on; the history holds
        // its own counts and titles.
        session.Remove(*document);
        return history;
    }

    std::vector<std::string> ErrorMessages()
    {
        std::vector<std::string> messages;
        for (const VQTSaveLoadError& error : session.TakeErrors()) messages.push_back(error.GetNLSMessage());
        return messages;
    }

    // Follows symbolic links, as stat does, so the mode and owner are those of the file that a
    // link leads to. The word `struct` is needed because the function of the same name hides the
    // type. When the call fails, the test is marked as failed and the caller gets zeros.
    static struct stat StatusOf(const std::filesystem::path& file)
    {
        struct stat status {};
        EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
        return status;
    }

    // Gives the part something new to save: a diagonal edge that adds one to its edge count.
    static void AddEdgeTo(VQTDocument& part)
    {
        VQTIPrtContainer_var(part.GetRoot())->GetPart()->GetMainBody()->AddEdge(vqt::Segment3D{{0, 0, 0}, {50, 30, 0}});
    }
};

/// The user that a test running as root becomes to be refused what root may do.
constexpr uid_t kOrdinaryUser = 65534;

TEST_F(Saving, ADrawingWhoseViewNameFeedsItselfOpensTheSameEachTime)
{
    constexpr vqt::LinkAttribute output{"Output"};
    constexpr vqt::LinkAttribute relation{"Relation"};
    // The list counts from one, so its size is the index of the last view. The view is looked up
    // at each call, because reopening replaces the objects.
    const auto lastView = [this] {
        const VQTListValVQTISpecObject_var views = sheet->GetViewList();
        return VQTIView_var(views[views.Size()]);
    };
    // The view's alias comes first, then the shown text of each part in the order of the keys. A
    // change in either the whole or one part therefore makes two results differ.
    const auto partsOf = [](const VQTIView_var& view) {
        std::vector<VQTUnicodeString> parts{AliasOf(view)};
        for (const vqt::AttributeKey key : VQTIDftViewName::kPartKeys)
            parts.push_back(vqt::NameFeatureOf(view)->GetPart(key)->Show());
        return parts;
    };
    struct Damage {
        const char* name;
        /// Damages the feature that builds a view's name, as a file may come damaged.
        std::function<void(vqt::Feature& name)> make;
        std::vector<std::string> loggedAtEachOpening;
    };
    for (const auto& [damage, make, logged] : std::vector<Damage>{
             {"the formula that joins the parts into the name writes into the suffix",
              [&](vqt::Feature& name) {
                  // The suffix is an input of this formula, so making it the output as well closes
                  // a loop of one formula.
                  name.GetChild({VQTIDftViewName::kFormulaKey})
                      ->SetLink(output, name.GetChild({VQTIDftViewName::kPartKeys[2]}));
              },
              {"is among its own inputs"}},
             {"a second formula writes the name into the suffix, and neither result names the formula that writes it",
              [&](vqt::Feature& name) {
                  // Here the loop takes two formulas: the parts make the whole name, and Echo
                  // copies the whole name back into the suffix, which is one of the parts.
                  vqt::Feature& whole = *vqt::Ref<vqt::Feature>(VQTIDftViewName_var(&name)->GetNameParameter());
                  vqt::Feature& suffix = *name.GetChild({VQTIDftViewName::kPartKeys[2]});
                  vqt::CreateFormula(name, {"Echo"}, suffix, {&whole});
                  // The loop is logged as soon as Echo is made, before any opening, so it is
                  // expected here and left out of the messages listed for the openings.
                  ExpectLog({"is among its own inputs"});
                  // Both results lose the link to the formula that writes them, hence two messages
                  // at each opening, one for each result.
                  whole.SetLink(relation, nullptr);
                  suffix.SetLink(relation, nullptr);
              },
              {"does not name it as its relation", "does not name it as its relation"}},
         }) {
        document = session.New("VQTDrawing", "Damaged.VQTDrawing");
        drawing = vqt::DrawingOf(document);
        sheet = drawing->GetCurrentSheet();
        AddDrawnView();
        make(*vqt::Ref<vqt::Feature>(vqt::NameFeatureOf(lastView())));
        // Taken after the damage and before the first save. All three openings are compared with
        // this one value, not with the opening before, so a name that grew a little each time, say
        // by repeating its suffix, would be caught.
        const std::vector<VQTUnicodeString> saved = partsOf(lastView());

        for (int opening = 1; opening <= 3; ++opening) {
            SaveAndReopen();
            EXPECT_EQ(partsOf(lastView()), saved) << damage << ", opening " << opening;
            ExpectLog(logged);
        }
        session.Remove(*document);
    }
}

/// From now on, changing the mode of an open file does nothing and tells of no failure, so that a file keeps the mode
/// that it was made with.
bool IgnoreChangesOfMode()
{
    // Loads the number of the system call and compares it with fchmod. On a match the jump skips 0
    // instructions and reaches the ERRNO return, where error 0 makes the call return success
    // without being run. Otherwise it skips 1 and reaches ALLOW. Only fchmod is caught, so a
    // change of mode by path still works.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fchmod, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{.len = std::size(filter), .filter = filter};
    // The order matters: without the first setting, the kernel refuses a filter from a process
    // that lacks the privilege to install one. An installed filter stays until the process ends,
    // so call this only in a forked process.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST_F(Saving, LeavesUndoAndRedoAsTheyWere)
{
    // The first save of a drawing stores more than a later one, so it comes at each place of the user's work.
    for (const std::string script : {"DDUS", "DDSUS", "SDDUS", "SDDULS", "DDS", "DSDSU"}) {
        // The same work without its saves is the yardstick: "DDSUS" is compared with "DDU", and
        // "SDDULS" with "DDUL".
        std::string unsaved = script;
        std::erase(unsaved, 'S');
        EXPECT_EQ(Play(script), Play(unsaved)) << script;
    }
}

TEST_F(Saving, ThroughASymbolicLinkWritesTheFileThatItLeadsToAndKeepsTheLink)
{
    namespace fs = std::filesystem;
    fs::create_directories(TemporaryPath("shared"));
    fs::create_directories(TemporaryPath("project"));
    ASSERT_EQ(session.SaveAs(*vqt::DocumentOf(Block()), TemporaryPath("shared/bracket.VQTPart")), S_OK);
    session.Remove(*vqt::DocumentOf(Block()));
    // A relative target is resolved from the link's own folder, so this one goes from project up
    // and into shared.
    fs::create_symlink("../shared/bracket.VQTPart", TemporaryPath("project/bracket.VQTPart"));

    VQTDocument_var part;
    ASSERT_EQ(session.Open(TemporaryPath("project/bracket.VQTPart"), part), S_OK);
    VQTIPrtContainer_var(part->GetRoot())->GetPart()->GetMainBody()->AddEdge(vqt::Segment3D{{0, 0, 0}, {50, 30, 0}});
    ASSERT_EQ(session.SaveAs(*part, part->GetPath()), S_OK);
    session.Remove(*part);

    // Had the save put a new file in place of the link, this would be an ordinary file and the
    // shared one would lack the new edge.
    EXPECT_TRUE(fs::is_symlink(TemporaryPath("project/bracket.VQTPart")));
    ASSERT_EQ(session.Open(TemporaryPath("shared/bracket.VQTPart"), part), S_OK);
    // Twelve edges of the block and the one added through the link.
    EXPECT_EQ(VQTIShape3D_var(VQTIPrtContainer_var(part->GetRoot())->GetPart())->GetEdges().Size(), 13);
}

TEST_F(Saving, EachHardLinkOfAFileIsADocumentOfItsOwnThatSavesToItsOwnName)
{
    namespace fs = std::filesystem;
    ASSERT_EQ(session.SaveAs(*vqt::DocumentOf(Block()), TemporaryPath("a.VQTPart")), S_OK);
    session.Remove(*vqt::DocumentOf(Block()));
    fs::create_hard_link(TemporaryPath("a.VQTPart"), TemporaryPath("b.VQTPart"));

    // A save replaces the name that it writes, and so parts the two names.
    VQTDocument_var a;
    VQTDocument_var b;
    ASSERT_EQ(session.Open(TemporaryPath("a.VQTPart"), a), S_OK);
    ASSERT_EQ(session.Open(TemporaryPath("b.VQTPart"), b), S_OK);
    VQTIPrtContainer_var(b->GetRoot())->GetPart()->GetMainBody()->AddEdge(vqt::Segment3D{{0, 0, 0}, {50, 30, 0}});
    // The changed document is saved first and the unchanged one last. If saves wrote in place,
    // both names would still share one file, the second save would overwrite the first, and the
    // contents would be equal.
    EXPECT_EQ(session.SaveAs(*b, b->GetPath()), S_OK);
    EXPECT_EQ(session.SaveAs(*a, a->GetPath()), S_OK);
    EXPECT_FALSE(Contents(TemporaryPath("a.VQTPart")) == Contents(TemporaryPath("b.VQTPart")));
}

TEST_F(Saving, OntoTheFileOfAnotherOpenDocumentIsRefusedAndWritesNothing)
{
    namespace fs = std::filesystem;
    VQTDocument& part = *vqt::DocumentOf(Block());
    ASSERT_EQ(session.SaveAs(part, TemporaryPath("bracket.VQTPart")), S_OK);
    const std::string saved = Contents(TemporaryPath("bracket.VQTPart"));
    fs::create_symlink("bracket.VQTPart", TemporaryPath("link.VQTPart"));

    // Three spellings of one file: its plain name, a path with a redundant dot, and a symbolic
    // link. Comparing paths as text would catch the first alone.
    for (const char* const onto : {"bracket.VQTPart", "./bracket.VQTPart", "link.VQTPart"}) {
        EXPECT_EQ(session.SaveAs(*document, TemporaryPath(onto)), E_FAIL) << onto;
        std::vector<std::string> messages;
        for (const VQTSaveLoadError& error : session.TakeErrors()) messages.push_back(error.GetNLSMessage());
        // The message gives the path as the caller spelled it, but names the other document by its
        // own file. Exactly one message is expected on each pass, so those of earlier passes must
        // be gone by then.
        EXPECT_THAT(messages, testing::ElementsAre("Cannot save " + TemporaryPath(onto).string() +
                                                   ": another open document, bracket.VQTPart, has this file."));
    }
    EXPECT_TRUE(Contents(TemporaryPath("bracket.VQTPart")) == saved) << "The part's file was written.";
    EXPECT_TRUE(fs::is_symlink(TemporaryPath("link.VQTPart")));
    EXPECT_EQ(part.GetPath(), TemporaryPath("bracket.VQTPart"));
    EXPECT_EQ(document->GetPath(), fs::path());
}

TEST_F(Saving, KeepsTheModeAndOwnerOfTheFileThatItReplaces)
{
    const std::filesystem::path file = TemporaryPath("Kept.VQTDrawing");
    // The mask can be read only by setting it, so it is set to zero for a moment and put back at
    // once.
    const mode_t userMask = umask(0);
    umask(userMask);
    ASSERT_EQ(session.SaveAs(*document, file), S_OK);
    // With a mask of 022 this is 0644. The 07777 drops the bits that hold the file's type.
    EXPECT_EQ(StatusOf(file).st_mode & 07777, 0666 & ~userMask) << "A new file takes the usual mode.";

    for (const mode_t mode : {0600, 0640, 0664, 0755, 0444}) {
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        EXPECT_EQ(session.SaveAs(*document, file), S_OK);
        EXPECT_EQ(StatusOf(file).st_mode & 07777, mode) << std::oct << mode;
    }
    // Giving a file to another user takes root's rights, so the check of the owner ends here for
    // anyone else.
    if (geteuid() != 0) return;
    ASSERT_EQ(chown(file.c_str(), kOrdinaryUser, kOrdinaryUser), 0);
    EXPECT_EQ(session.SaveAs(*document, file), S_OK);
    EXPECT_EQ(std::pair(StatusOf(file).st_uid, StatusOf(file).st_gid), std::pair(kOrdinaryUser, kOrdinaryUser));
}

TEST_F(Saving, WritesWhatReplacesAPrivateFileWhereNoOtherUserMayOpenIt)
{
    VQTDocument& part = *vqt::DocumentOf(Block());
    const std::filesystem::path file = TemporaryPath("bracket.VQTPart");
    ASSERT_EQ(session.SaveAs(part, file), S_OK);
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);

    // Whatever mode the new file is given later, others could open it while it has the one it was made with.
    InForkedProcess([&] {
        // With fchmod doing nothing, the mode read after the save is the one that the new file was
        // created with. A file created as 0644 would leave 044 under the mask 0077 and fail the
        // check.
        ASSERT_TRUE(IgnoreChangesOfMode());
        AddEdgeTo(part);
        EXPECT_EQ(session.SaveAs(part, file), S_OK);
        EXPECT_EQ(StatusOf(file).st_mode & 0077, 0) << std::oct << StatusOf(file).st_mode;
    });
}

TEST_F(Saving, AFileThatItsUserMayNotWriteIsRefusedAndLeftAsItWas)
{
    VQTDocument& part = *vqt::DocumentOf(Block());
    const std::filesystem::path file = TemporaryPath("bracket.VQTPart");
    ASSERT_EQ(session.SaveAs(part, file), S_OK);
    const std::string saved = Contents(file);
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    // The user owns the file and its folder, so only the file's own mode stands in the way.
    const bool asRoot = geteuid() == 0;
    // The folder changes hands too: otherwise the save could fail because the folder may not be
    // written, and the test would not show that the file's mode was respected.
    for (const std::filesystem::path& owned : {TemporaryPath(), file}) {
        if (asRoot) {
            ASSERT_EQ(chown(owned.c_str(), kOrdinaryUser, kOrdinaryUser), 0);
        }
    }

    InForkedProcess([&] {
        if (asRoot) {
            // Groups go first and the user last, since after setuid the process no longer has the
            // right to change its groups. The step cannot be undone, which is why it is taken in
            // the forked process.
            ASSERT_EQ(setgroups(0, nullptr), 0);
            ASSERT_EQ(setgid(kOrdinaryUser), 0);
            ASSERT_EQ(setuid(kOrdinaryUser), 0);
        }
        AddEdgeTo(part);
        // Replacing a file needs write permission on its folder only, which this user has, so the
        // refusal has to come from a look at the file's own mode.
        EXPECT_EQ(session.SaveAs(part, file), E_FAIL);
        EXPECT_THAT(ErrorMessages(), testing::ElementsAre("Cannot save " + file.string() + ": it is read-only."));
        EXPECT_TRUE(Contents(file) == saved) << "The file was written.";
        EXPECT_EQ(StatusOf(file).st_mode & 07777, 0444);
    });
}

TEST_F(Saving, ThroughADanglingLinkToTheFileOfAnotherOpenDocumentIsRefused)
{
    namespace fs = std::filesystem;
    VQTDocument& part = *vqt::DocumentOf(Block());
    ASSERT_EQ(session.SaveAs(part, TemporaryPath("Sheets.VQTPart")), S_OK);
    fs::remove(TemporaryPath("Sheets.VQTPart")); // as by another program
    fs::create_directories(TemporaryPath("project"));
    const fs::path link = TemporaryPath("project/Sheets.VQTPart");
    fs::create_symlink("../Sheets.VQTPart", link);

    // The file is gone, so there is nothing on disk to compare. The clash can be found only by
    // following the link to the path that the open part still holds.
    EXPECT_EQ(session.SaveAs(*document, link), E_FAIL);
    EXPECT_THAT(ErrorMessages(), testing::ElementsAre("Cannot save " + link.string() +
                                                      ": another open document, Sheets.VQTPart, has this file."));
    EXPECT_FALSE(fs::exists(TemporaryPath("Sheets.VQTPart")));
    // The refusal binds the other document only; the part may write its missing file again.
    EXPECT_EQ(session.SaveAs(part, part.GetPath()), S_OK);
}

TEST_F(Saving, AndOpeningGoUpFromWhereALinkToAFolderLeads)
{
    namespace fs = std::filesystem;
    fs::create_directories(TemporaryPath("real/sub"));
    fs::create_symlink(TemporaryPath("real/sub"), TemporaryPath("project"));
    // The system enters real/sub through the link and then goes up to real. Shortening the text of
    // the path first would drop "project/.." and end beside the link instead.
    const fs::path path = TemporaryPath("project/../Sheets.VQTDrawing");
    const fs::path file = TemporaryPath("real/Sheets.VQTDrawing");
    // Beside the link, where its spelling alone would lead, is another document's file.
    ASSERT_EQ(session.SaveAs(*vqt::DocumentOf(Block()), TemporaryPath("Sheets.VQTDrawing")), S_OK);

    ASSERT_EQ(session.SaveAs(*document, path), S_OK);
    EXPECT_TRUE(fs::exists(file));
    // Compares the files and not the spellings, as the document may keep either form of the path.
    EXPECT_TRUE(vqt::IsSameFile(document->GetPath(), file)) << document->GetPath();
    session.Remove(*document);

    VQTDocument_var opened;
    ASSERT_EQ(session.Open(path, opened), S_OK);
    // Both files have the same name, but the one beside the link holds a part, so the type tells
    // which of them was opened.
    EXPECT_STREQ(opened->IsA(), "VQTDrawing");
    EXPECT_TRUE(vqt::IsSameFile(opened->GetPath(), file)) << opened->GetPath();
}

} // namespace
