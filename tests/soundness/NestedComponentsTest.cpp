#include "model/Feature.h"
#include "support/DrawingTest.h"
#include "support/RecordingPainter.h"
#include "visualisation/Visu.h"

#include <pugixml.hpp>
#include <sstream>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Nest {
    int components;
    int instancesOfTheNext;
    /// 1 for the next component, 0 for the component itself.
    int shown = 1;
};

class NestedComponents : public DrawingTest {
protected:
    /// A drawing whose components lie on one detail sheet: the last holds a circle, each other holds instances of
    /// another, and the main view holds one instance of the first. The model refuses to nest beyond its bounds, so the
    /// drawing is made with instances of the last component only, and its file is then relinked by hand.
    std::filesystem::path Crafted(const Nest& nest)
    {
        const VQTISheet_var details = AddSheet(SheetKind::Detail);
        std::vector<VQTI2DDetail_var> components;
        for (int number = 0; number < nest.components; ++number) components.push_back(AddDetail(details));
        VQTISketch_var(components.back())->AddGeometry(vqt::Arc2D{{}, 1});

        std::vector<std::pair<int, int>> relinks;
        for (int number = 0; number + 1 < nest.components; ++number) {
            for (int count = 0; count < nest.instancesOfTheNext; ++count) {
                const VQTI2DDitto_var ditto = components.back()->Instantiate(components[number]);
                relinks.emplace_back(IdOf(ditto), IdOf(components[number + nest.shown]));
            }
        }
        components.front()->Instantiate(sheet->GetMainView());

        const std::filesystem::path file = TemporaryPath("Nested.VQTDrawing");
        EXPECT_EQ(session.SaveAs(*document, file), S_OK);
        session.Remove(*document);

        pugi::xml_document xml;
        xml.load_string(Contents(file).c_str());
        for (const auto& [ditto, shown] : relinks) {
            const std::string path = "//feature[@id='" + std::to_string(ditto) + "']/links[@name='Detail']/to";
            xml.select_node(path.c_str()).node().attribute("feature") = shown;
        }
        std::ostringstream written;
        xml.save(written, "");
        WriteFile(file, written.str());
        return file;
    }

    static int IdOf(const IUnknown* feature) { return vqt::Ref<vqt::Feature>(feature)->GetId(); }
};

TEST_F(NestedComponents, AFileIsRefusedInOneLineWhenAComponentNestsBeyondTheBounds)
{
    const std::string deep = "more than " + std::to_string(vqt::kMaxNestingDepth) + " levels deep";
    const std::string many = "more than " + std::to_string(vqt::kMaxNestedInstances) + " instances";
    for (const auto& [nest, reason] : std::vector<std::pair<Nest, std::string>>{
             {{vqt::kMaxNestingDepth + 2, 1}, deep},
             {{8, 4}, many}, // 4 + 16 + ... + 4^7 = 21,844 instances within the first
             {{2, 1, 0}, "holds an instance of itself"},
         }) {
        const std::filesystem::path file = Crafted(nest);
        EXPECT_EQ(session.Open(file, document), E_FAIL) << reason;
        EXPECT_TRUE(session.ListDocuments().IsEmpty());
        std::vector<std::string> messages;
        for (const VQTSaveLoadError& error : session.TakeErrors()) messages.push_back(error.GetNLSMessage());
        EXPECT_THAT(messages, ElementsAre(AllOf(HasSubstr(reason), Not(HasSubstr("\n")))));

        for (const VQTDocument_var& opened : vqt::List(session.ListDocuments())) session.Remove(*opened);
        document = session.New("VQTDrawing", "Drawing1.VQTDrawing");
        drawing = vqt::DrawingOf(document);
        sheet = drawing->GetCurrentSheet();
    }
}

TEST_F(NestedComponents, AFileWithinTheBoundsOpensAndShowsEveryNestedInstance)
{
    for (const auto& [nest, circles] : std::vector<std::pair<Nest, std::size_t>>{
             {{vqt::kMaxNestingDepth + 1, 1}, 1}, {{7, 4}, 4096}, // 5,460 instances within the first
         }) {
        ASSERT_EQ(session.Open(Crafted(nest), document), S_OK);
        drawing = vqt::DrawingOf(document);
        EXPECT_EQ(RecordingPainter(vqt::RepOf(drawing->GetSheetList()[1])).arcs.size(), circles);
        session.Remove(*document);

        document = session.New("VQTDrawing", "Drawing1.VQTDrawing");
        drawing = vqt::DrawingOf(document);
        sheet = drawing->GetCurrentSheet();
    }
}

} // namespace
