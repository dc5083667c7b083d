#include "model/SpecObject.h"
#include "support/DrawingTest.h"

#include <regex>

namespace {

/// A drawing whose front view shows a part saved beside it, both in the folder "A".
class LinkedPart : public DrawingTest {
protected:
    LinkedPart()
    {
        std::filesystem::create_directories(TemporaryPath("A"));
        session.SaveAs(*vqt::DocumentOf(Block()), TemporaryPath("A/bracket.VQTPart"));
        AddGeneratedView();
        session.SaveAs(*document, TemporaryPath("A/bracket.VQTDrawing"));
        identifier = vqt::DocumentOf(Block())->GetIdentifier();
        session.CloseSession();
    }

    /// Opens the drawing, brings its views up to date as they are shown, and answers the file of the part.
    std::filesystem::path OpenAndUpdate(const std::filesystem::path& file)
    {
        EXPECT_TRUE(SUCCEEDED(session.Open(file, document)));
        sheet = vqt::DrawingOf(document)->GetSheetList()[1];
        for (const VQTIDftView_var& generated : vqt::Select<VQTIDftView>(sheet->GetViewList())) {
            if (generated->GetGenView()) generated->GetGenView()->GetGenerationManager()->ForceUpdate();
        }
        const VQTDocument* const part = session.FindDocument(identifier);
        return part ? part->GetPath() : std::filesystem::path();
    }

    /// The path that the drawing's file gives for its one link to another document.
    static std::string LinkPathIn(const std::filesystem::path& file)
    {
        static const std::regex kPath(R"re(document="[^"]*" path="([^"]*)")re");
        const std::string contents = Contents(file);
        std::smatch found;
        return std::regex_search(contents, found, kPath) ? found[1].str() : "";
    }

    VQTString identifier;
};

TEST_F(LinkedPart, ACopiedFolderKeepsToItsOwnPart)
{
    std::filesystem::copy(TemporaryPath("A"), TemporaryPath("B"));
    EXPECT_EQ(OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing")), TemporaryPath("A/bracket.VQTPart"));
    session.CloseSession();

    EXPECT_EQ(OpenAndUpdate(TemporaryPath("B/bracket.VQTDrawing")), TemporaryPath("B/bracket.VQTPart"));
    ASSERT_EQ(session.SaveAs(*document, TemporaryPath("B/bracket.VQTDrawing")), S_OK);
    session.CloseSession();
    EXPECT_EQ(LinkPathIn(TemporaryPath("B/bracket.VQTDrawing")), "bracket.VQTPart");

    // The other way round: B's drawing is open while A's part is loaded and closed.
    VQTDocument_var copy;
    ASSERT_EQ(session.Open(TemporaryPath("B/bracket.VQTDrawing"), copy), S_OK);
    OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing"));
    session.Remove(*document);
    session.Remove(*session.FindDocument(identifier));
    EXPECT_EQ(OpenAndUpdate(TemporaryPath("B/bracket.VQTDrawing")), TemporaryPath("B/bracket.VQTPart"));
}

TEST_F(LinkedPart, APartFoundByItsNoteOnlyWhereItsOwnFileIsMissingOrAnother)
{
    std::filesystem::copy(TemporaryPath("A"), TemporaryPath("B"));
    OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing"));
    session.CloseSession();

    std::filesystem::remove(TemporaryPath("B/bracket.VQTPart"));
    EXPECT_EQ(OpenAndUpdate(TemporaryPath("B/bracket.VQTDrawing")), TemporaryPath("A/bracket.VQTPart"));
    session.CloseSession();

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
    session.Remove(*session.FindDocument(identifier));

    EXPECT_EQ(OpenAndUpdate(TemporaryPath("A/bracket.VQTDrawing")), TemporaryPath("C/bracket.VQTPart"));
}

} // namespace
