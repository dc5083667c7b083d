/*
 * Damages one saved drawing in many ways and works with whatever still opens. The fixture saves
 * the populated drawing once and keeps its bytes in `sound`; each round damages those bytes
 * afresh, writes them to the same path and opens the result. One Chance made from the round's
 * number drives first the damage and then the work. A file may be refused or may open: both
 * outcomes pass.
 */
#include "Damage.h"
#include "PopulatedDrawing.h"
#include "VQTUpdateProcess.h"
#include "Widgets.h"
#include "dialog/Windows.h"

#include <unistd.h>

namespace {

class DamagedFile : public PopulatedDrawing {
protected:
    DamagedFile()
    {
        EXPECT_EQ(session.SaveAs(*document, file_), S_OK);
        sound = Contents(file_);
        CloseDrawings();
    }

    /// Tells whether the file opened.
    bool Try(const std::string& contents, Chance& chance)
    {
        // A hang ends the process too.
        constexpr unsigned secondsAllowed = 60;
        alarm(secondsAllowed);
        WriteFile(file_, contents);
        const bool opened = Open(file_);
        if (opened) WorkWithDrawing(chance);
        CloseDrawings();
        DismissMessages();
        // Cancels the alarm, which would otherwise go on running after the last file.
        alarm(0);
        return opened;
    }

    std::string sound;

private:
    void WorkWithDrawing(Chance& chance)
    {
        for (const VQTBaseUnknown* shown : drawing->GetSheetList()) Display(shown);
        Export(TemporaryPath("Exported.svg"));
        if (chance.OneIn(4)) Export(TemporaryPath("Exported").replace_extension(chance.Among({"cgm", "gl2", "pdf"})));

        const vqt::Ref<VQTUpdateProcess> update =
            vqt::Make<VQTUpdateProcess>(VQTListValVQTISpecObject_var{drawing}, VQTIDrwUpdateProcess::kForceMode, false,
                                        VQTIDrwUpdateProcess::kDefaultProcessName);
        update->StartUpdateProcess();
        Display(drawing->GetCurrentSheet());

        const auto features = Features();
        VQTListValVQTBaseUnknown_var all;
        for (const auto& feature : features) all.Append(feature);
        for (int count = 0; count < 6; ++count) OpenMenu({chance.Among(features)});
        OpenMenu(all);
        if (!chance.OneIn(3)) OpenMenu({chance.Among(vqt::Select<VQTIView>(all))});
        Start("OpenProperty");
        for (VQTDlgDialog* dialog : OpenDialogs()) dialog->PressOk();
        vqt::Idle();

        // Overwrites the damaged file, which the next round replaces from `sound` anyway.
        session.SaveAs(*document, file_);
    }

    void OpenMenu(const VQTListValVQTBaseUnknown_var& selection) const
    {
        Select(selection);
        editor->GetContextualMenu();
    }

    const std::filesystem::path file_ = TemporaryPath("Damaged.VQTDrawing");
};

TEST_F(DamagedFile, IsRefusedOrUsable)
{
    const unsigned first = NumberFromEnvironment("SOUNDNESS_SEED", 1);
    const unsigned count = NumberFromEnvironment("SOUNDNESS_COUNT", 60);
    // With the defaults 1 and 60 this tries files 1 to 60; a start of 17 and a count of 1 tries
    // file 17 alone.
    for (unsigned number = first; number < first + count; ++number) {
        SCOPED_TRACE("File " + std::to_string(number));
        // Traced before the file is tried, so that the last number traced tells which file ended
        // the process.
        Trace("# " + std::to_string(number));
        Chance chance(number);
        Trace(Try(Damaged(sound, chance), chance) ? "opened" : "refused");
    }
}

} // namespace
