/*
 * Plays a user who does random things to the populated drawing, and checks that the application
 * survives and that the drawing can still be saved and reopened unchanged. Play repeats one cycle:
 * Act draws an action by weight, pending work runs, the drawing is brought back if it was lost,
 * and the messages are checked and dropped. The choices come from one seeded generator, so a
 * failure is reported with its seed and step. A second test plays on files damaged at random, and
 * two small ones cover deletion and the page setup.
 */
#include "Damage.h"
#include "PopulatedDrawing.h"
#include "VQTDrwCreateDrwCmd.h"
#include "Widgets.h"
#include "dialog/Notify.h"
#include "frame/CommandAccess.h"
#include "frame/CommandSelector.h"
#include "frame/Edit.h"
#include "frame/StateCommand.h"
#include "frame/UndoEngine.h"
#include "runtime/Settings.h"

namespace {

constexpr const char* kSwitchSettings[] = {"HLRFilter",
                                           "CstVisu",
                                           "CstVisuHori",
                                           "DimDesignMode",
                                           "DimNotUpToDate",
                                           "DimFake",
                                           "NotPerpendicularCallout",
                                           "TreeParameters",
                                           "ViewReferential",
                                           "ViewRefZoom",
                                           "Drw_settings_DiagElts",
                                           "GraduatedColor",
                                           "GenDim",
                                           "DrwPreventGVS",
                                           "DrwPreventGVSUsage",
                                           "DrwGenerationModeVal",
                                           "DrwLockUserDefaults",
                                           "PreventViewGeomUpgrade",
                                           "VQTDrwAFAskForDelSupport"};
// ChangeSetting also writes extremes to these, from 0 to a million, while the switches above get 0
// or 1.
constexpr const char* kSizeSettings[] = {"CstRefSize", "ViewAxisSize"};

/// What most commands and pages are for.
constexpr const char* kFavouriteTypes[] = {"View",
                                           "View",
                                           "View",
                                           "View",
                                           "Sheet",
                                           "GenLine",
                                           "DrwDitto",
                                           "DrwDetailDefinition",
                                           "DrwSectionCallout",
                                           "DrwProjectionCallout",
                                           "DrwDetailCallout",
                                           "DrwBreakCallout",
                                           "2DLine"};
/// The commands that other modules have the headers of.
constexpr const char* kCommandsWithoutHeader[] = {"VQTDrwCalloutEndEdition", "VQTDrwCalloutEndEdition",
                                                  "VQTDuiDuplicateCmd", "VQTDrwResetGenProperties",
                                                  "VQTDrwCreateDrwCmd"};

// Goes down into submenus and appends to the caller's list, so the result is flat. The two casts
// are tried independently, and an item that answers to both is handled as both.
void CollectStarters(const VQTCmdContainer& menu, std::vector<VQTCmdStarter_var>& starters)
{
    for (VQTCmdAccess* item : menu.GetChildren()) {
        if (const auto* const subMenu = vqt::As<VQTCmdContainer>(item)) CollectStarters(*subMenu, starters);
        if (auto* const starter = vqt::As<VQTCmdStarter>(item)) starters.emplace_back(starter);
    }
}

/// Most headers start commands of other libraries, which do nothing here.
bool HasEffect(const VQTCommandHeader* header)
{
    // A null header has no effect. One without a command class counts as effective; one that names
    // a class needs a registered factory for it.
    return header && (header->GetCommandClass().empty() || vqt::FindCommandFactory(header->GetCommandClass()));
}

// Keeps an untouched copy of the drawing on disk, to which StartAgain returns and from which the
// damaged files are made.
class RandomUser : public PopulatedDrawing {
protected:
    RandomUser() { EXPECT_EQ(session.SaveAs(*document, original_), S_OK); }

    void Play(unsigned count)
    {
        // The first failure ends the play, since later actions would only bury its cause. The step
        // number runs on over several calls, so it stays unique within a test.
        for (; count > 0 && !HasFailure(); --count) {
            SCOPED_TRACE("Action " + std::to_string(++step_) + " of seed " + std::to_string(seed_));
            Trace("# " + std::to_string(step_));
            Act();
            // Pending work runs first, because it may still close the drawing or open another. The
            // messages come last, so that those from reopening are checked too.
            vqt::Idle();
            ReturnToTheDrawing();
            DismissMessages();
        }
    }

    void OpenDamagedDrawing()
    {
        const std::filesystem::path file = TemporaryPath("Damaged.VQTDrawing");
        CloseDrawings();
        damaged_ = true;
        do {
            // Each round damages the original afresh, not the file refused before. The generator
            // has moved on, so the next attempt differs; the loop ends with the first file that
            // opens as a drawing.
            WriteFile(file, Damaged(Contents(original_), chance_));
        } while (!Open(file));
    }

    void SaveCloseAndReopen()
    {
        // Opening mends some damage, so such a drawing need not stay the same.
        if (damaged_) return void(session.SaveAs(*document, TemporaryPath("Saved.VQTDrawing")));

        // The main view stands in for a current view that was deleted. Opening only writes that down.
        for (VQTISheet* each : vqt::Select<VQTISheet>(drawing->GetSheetList()))
            each->SetCurrentView(each->GetCurrentView());

        const std::filesystem::path file = TemporaryPath("Saved.VQTDrawing");
        // Taken before the drawing is closed, for the comparison at the end.
        const std::vector<std::string> painted = Painted();
        ASSERT_EQ(session.SaveAs(*document, file), S_OK) << session.TakeErrors().at(0).GetNLSMessage();
        const std::string saved = Contents(file);
        CloseDrawings();

        // Opened without an editor and saved straight back over the same file. The bytes must
        // equal those of the first save, which shows that reading loses nothing and that writing
        // is repeatable.
        VQTDocument_var reopened;
        ASSERT_EQ(session.Open(file, reopened), S_OK) << session.TakeErrors().at(0).GetNLSMessage();
        ASSERT_EQ(session.SaveAs(*reopened, file), S_OK);
        ASSERT_EQ(Contents(file), saved);
        ASSERT_TRUE(Open(file));
        // A setting written behind the back of the options is shown once they refresh the drawing.
        if (!std::exchange(settingWritten_, false)) {
            // The flag is reset even when the comparison is skipped, so one written setting
            // excuses one reopening and not the later ones.
            EXPECT_EQ(Differences(painted, Painted()), "");
        }
    }

private:
    void Act()
    {
        // A new action needs just a row in the table: the total is summed from the weights, which
        // are shares and not percentages.
        struct Action {
            const char* name;
            int weight;
            void (RandomUser::*perform)();
        };
        static constexpr Action kActions[] = {
            {"select", 30, &RandomUser::SelectAnything},
            {"contextual menu", 40, &RandomUser::UseContextualMenu},
            {"header", 30, &RandomUser::PressAnyHeader},
            {"command", 14, &RandomUser::StartAnyCommand},
            {"create a drawing", 3, &RandomUser::CreateDrawingOfBlock},
            {"properties", 14, &RandomUser::OpenProperties},
            {"double click", 20, &RandomUser::DoubleClick},
            {"pick", 16, &RandomUser::PickOrPoint},
            {"delete", 8, &RandomUser::Delete},
            {"undo", 16, &RandomUser::Undo},
            {"redo", 8, &RandomUser::Redo},
            {"setting", 8, &RandomUser::ChangeSetting},
            {"answer", 8, &RandomUser::PrepareAnswer},
            {"display", 6, &RandomUser::DisplayAnySheet},
            {"change the part", 2, &RandomUser::ChangePart},
            {"export", 1, &RandomUser::ExportAnyFormat},
            {"reopen", 2, &RandomUser::SaveCloseAndReopen},
            {"start again", 1, &RandomUser::StartAgain},
        };

        // An open dialog has most of the user's attention, but not all of it.
        if (VQTDlgDialog* const dialog = chance_.Among(OpenDialogs()); dialog && !chance_.OneIn(6)) {
            // Dialog actions replace the draw from the table for this step. With no dialog open,
            // the table is used.
            return chance_.OneIn(5) ? PressAnyButton(*dialog, chance_) : UseAnyControl(*dialog, chance_);
        }
        int total = 0;
        for (const Action& action : kActions) total += action.weight;
        int drawn = chance_.Below(static_cast<std::size_t>(total));
        // Each row takes its weight off the drawn number, and the row that brings it below zero
        // wins. The weights add up to 227. A draw of 75 falls to 45 after "select" and to 5 after
        // "contextual menu", then "header" takes it to -25 and is performed. Since the draw is
        // less than the total, some row is found.
        const Action& action =
            *std::ranges::find_if(kActions, [&](const Action& a) { return (drawn -= a.weight) < 0; });
        Trace(action.name);
        (this->*action.perform)();
    }

    /// A command may have opened another drawing, or closed this one.
    void ReturnToTheDrawing()
    {
        // The null test comes first, so that no editor is looked for on behalf of a document that
        // is gone.
        if (document->IsNull() || !vqt::FindEditorOf(document)) return StartAgain();
        // With a dialog open, the other editor stays current, so that the dialog can be used in
        // later steps.
        if (VQTFrmEditor::GetCurrentEditor() != editor && OpenDialogs().empty()) editor->Activate();
    }

    /// A type is no more likely for having many features.
    vqt::Ref<vqt::Feature> AnyFeature()
    {
        // Grouping by type first gives a drawing with one sheet and a hundred lines the same
        // chance for a sheet as for a line.
        std::map<std::string_view, std::vector<vqt::Ref<vqt::Feature>>> byType;
        for (const auto& feature : Features()) byType[feature->IsA()].push_back(feature);
        const std::string_view type =
            chance_.OneIn(2) ? chance_.Among(kFavouriteTypes) : chance_.Among(std::views::keys(byType));
        // A favourite type may have no features in this drawing. The lookup then makes an empty
        // group and the result is null, so callers must allow for that.
        const vqt::Ref<vqt::Feature> feature = chance_.Among(byType[type]);
        if (feature) Trace("  " + std::string(type) + ' ' + std::to_string(feature->GetId()));
        return feature;
    }

    void SelectAnything()
    {
        VQTListValVQTBaseUnknown_var elements;
        // One feature is drawn in five cases of nine, and none in one case, which empties the
        // selection. The draws are independent, so a feature can come up twice.
        for (int count = chance_.Among({0, 1, 1, 1, 1, 1, 2, 2, 5}); count > 0; --count) {
            if (const auto feature = AnyFeature()) elements.Append(feature);
        }
        Select(elements);
    }

    // Accepts null, so callers can pass on a draw that found nothing. Unavailable headers are
    // pressed as well and are merely marked in the trace.
    static void Press(VQTCommandHeader* header)
    {
        if (!header) return;
        Trace("  " + header->GetID() + (header->IsAvailable() ? "" : " (unavailable)"));
        header->Press();
    }

    void UseContextualMenu()
    {
        // Otherwise the menu is used on whatever the earlier actions left selected.
        if (!chance_.OneIn(4)) SelectAnything();
        std::vector<VQTCmdStarter_var> starters;
        CollectStarters(*editor->GetContextualMenu(), starters);
        std::erase_if(starters, [](const VQTCmdStarter* starter) { return !HasEffect(starter->GetHeader()); });
        if (const VQTCmdStarter_var starter = chance_.Among(starters)) Press(starter->GetHeader());
    }

    void PressAnyHeader()
    {
        std::vector<VQTCommandHeader*> headers = VQTCommandHeader::ListHeaders();
        // Headers with a command class and those without are drawn from separately, half the time
        // each, so neither group crowds out the other. If true, the headers with an empty class
        // name are erased; if false, those with a class name.
        const bool withCommand = chance_.OneIn(2);
        std::erase_if(headers, [=](const VQTCommandHeader* header) {
            return !HasEffect(header) || header->GetCommandClass().empty() == withCommand;
        });
        Press(chance_.Among(headers));
    }

    void StartAnyCommand()
    {
        // The first name is listed twice and so comes up in two draws of five.
        const char* const name = chance_.Among(kCommandsWithoutHeader);
        Trace(std::string("  ") + name);
        StartClass(name);
    }

    void CreateDrawingOfBlock() { vqt::StartCommand(new VQTDrwCreateDrwCmd(Block(), nullptr, chance_.OneIn(2))); }

    void OpenProperties()
    {
        // The selection is made first, because the command works on what is selected.
        SelectAnything();
        Start("OpenProperty");
    }

    void DoubleClick() { vqt::EditElement(*VQTPathElement::To(AnyFeature())); }

    void PickOrPoint()
    {
        // x runs from -50 to 149 and y from -25 to 74, so some points miss the geometry. The point
        // is drawn even if a pick is sent instead.
        const VQTMathPoint2D point{chance_.Below(200) - 50.0, chance_.Below(100) - 25.0};
        vqt::SendInput(chance_.OneIn(2) ? vqt::UserInput{.picked = {VQTPathElement::To(AnyFeature())}}
                                        : vqt::UserInput{.point = point, .clicked = chance_.OneIn(2)});
    }

    void Delete() { Press(&Header(chance_.Among({"Cut", "Delete"}))); }
    void Undo() { editor->GetNoEngine()->Undo(); }
    void Redo() { editor->GetNoEngine()->Redo(); }

    void ChangeSetting()
    {
        // Writes to the repository directly, past the options that would refresh the drawing. The
        // flag tells SaveCloseAndReopen that the painting may change for that reason.
        VQTSettingRepository& options = *VQTSettingRepository::GetRepository("DraftingOptions");
        const char* const key = chance_.Among(kSwitchSettings);
        options.WriteSetting(key, chance_.Below(2));
        const char* const size = chance_.Among(kSizeSettings);
        options.WriteSetting(size, chance_.Among({0.0, 2.0, 10.0, 1e6}));
        settingWritten_ = true;
    }

    void PrepareAnswer()
    {
        using enum vqt::Answer;
        // Queued ahead of the question: a box shown by some later action takes it. Consent is
        // weighted, with four draws of six.
        vqt::QueueAnswer(chance_.Among({Ok, Ok, Yes, Yes, No, Cancel}));
    }

    void DisplayAnySheet() { Display(chance_.Among(drawing->GetSheetList())); }

    void ChangePart() { Block()->GetMainBody()->AddEdge(vqt::Segment3D{{}, {1.0 + chance_.Below(100), 60, 40}}); }

    void ExportAnyFormat()
    {
        // The name is the same each time, so a second export to a format meets the file of the
        // first.
        Export(
            TemporaryPath("Exported").replace_extension(chance_.Among({"svg", "pdf", "ps", "cgm", "gl2", "catalog"})));
    }

    /// Deleting wears the drawing down.
    void StartAgain()
    {
        CloseDrawings();
        // The drawing is opened anew with the settings as they now stand, so later paintings can
        // be compared again. The mark for a damaged drawing stays.
        settingWritten_ = false;
        ASSERT_TRUE(Open(original_));
    }

    const unsigned seed_ = NumberFromEnvironment("SOUNDNESS_SEED", 1);
    // Must be declared after the seed, since members are initialised in the order of their
    // declaration.
    Chance chance_{seed_};
    unsigned step_ = 0;
    bool damaged_ = false;
    bool settingWritten_ = false;
    const std::filesystem::path original_ = TemporaryPath("Original.VQTDrawing");
};

TEST_F(PopulatedDrawing, NeitherTheStandardNorAViewsParameterCanBeDeleted)
{
    for (const auto& feature : Features()) {
        if (!feature->IsAKindOf("DrwStandard") && !feature->IsAKindOf("CkeParameter")) continue;
        Select({feature});
        Start("Delete");
        // The command has to finish before the feature is asked, or the check would pass too
        // early.
        vqt::Idle();
        EXPECT_FALSE(feature->IsNull()) << feature->IsA();
    }
}

TEST_F(PopulatedDrawing, ThePageSetupClosesWithItsDrawing)
{
    Start("DrwPageSetup");
    ASSERT_EQ(OpenDialogs().size(), 1U);
    CloseDrawings();
    EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
}

TEST_F(RandomUser, NeverBreaksTheApplicationOrTheDrawing)
{
    // After a failure the play stops, but the drawing is still saved and reopened below, whether
    // or not the play ever drew that action.
    Play(NumberFromEnvironment("SOUNDNESS_COUNT", 3000));
    SaveCloseAndReopen();
    DismissMessages();
}

TEST_F(RandomUser, CanWorkOnDamagedDrawings)
{
    constexpr unsigned actionsPerFile = 50;
    // Whole files only: the default of 1000 gives 20 files of 50 actions, and a count of 120 gives
    // 2. A count below 50 plays nothing.
    for (unsigned files = NumberFromEnvironment("SOUNDNESS_COUNT", 1000) / actionsPerFile; files > 0; --files) {
        OpenDamagedDrawing();
        Play(actionsPerFile);
    }
}

} // namespace
