/*
 * Exports a drawing to an XML file, parses that file again and checks what arrived in it. The
 * product is the first element below the root: its edges stand directly under it, and the
 * drawing's tree sits encoded in its last child, so a test reads the file with `Exported()` and
 * passes the result to `DrawingTreeOf()` for the views. Other tests check what surrounds the
 * export: the process locale, the result codes and log, and the documents that the session has
 * open before and after.
 */
#include "exchange/LiteScene.h"
#include "mechanical/Product.h"
#include "support/DrawingTest.h"

#include <clocale>

namespace {

class LiteScene : public DrawingTest {
protected:
    // The export depends on this folder: one test points the variable at a folder that doesn't
    // exist to make the export fail.
    LiteScene() { SetVariable("VQTTemp", TemporaryPath()); }

    // Looks the name up in a temporary map, so the element stays unchanged and the value has to be
    // returned by copy. An absent attribute gives an empty string, the same as one that is present
    // but empty.
    static std::string Attribute(const VQTLightXmlElement& element, const std::string& name)
    {
        return std::map(element.attributes.begin(), element.attributes.end())[name];
    }

    /// The drawing's own tree, which the product carries encoded.
    static VQTLightXmlElement DrawingTreeOf(const VQTLightXmlElement& product)
    {
        const VQTLightXmlElement& representation = product.children.back();
        EXPECT_EQ(Attribute(representation, "format"), "DRAWING");
        const std::string& data = representation.children.at(0).children.at(0).value;
        return VQTLightXmlParser::Parse(
                   VQTBinaryXmlCodec::Decode(data, "http://example.org/xsd/LITESCENE/Drawing").value())
            .value();
    }

    /// A front view of a new frame that places the rod, moved by (0, 5, 0). The rod is given an edge of length 1.
    VQTIProduct_var AddViewOfAFrame(const VQTIPrtPart_var& rod)
    {
        // The edge runs along x from the origin, so after the move its ends are (0, 5, 0) and (1,
        // 5, 0), which the tests expect as the points "0 5 0 1 5 0".
        rod->GetMainBody()->AddEdge(vqt::Segment3D{{0, 0, 0}, {1, 0, 0}});
        const VQTIProduct_var assembly = vqt::RootProductOf(session.New("VQTProduct", "Frame.VQTProduct"));
        VQTIMovable_var(assembly->AddProduct("Rod", rod))->SetPosition(VQTMathTransformation::Translation({0, 5, 0}));
        vqt::AddGeneratedView(sheet, assembly, DrwViewType::Front, {}, {});
        return assembly;
    }

    // Reads the target anew on each call, so it shows the latest export that wrote there.
    VQTLightXmlElement Exported() const { return VQTLightXmlParser::Parse(Contents(target)).value().children.at(0); }

    VQTIExportTypeManager_var exporter = vqt::Make<VQTObject>("VQTDrawing_litescene");
    std::string target = TemporaryPath("out.xml");
};

TEST_F(LiteScene, CarriesTheDrawingAsARepresentationOfTheProduct)
{
    const VQTIView_var front = AddGeneratedView();
    front->GetMakeUp()->SetScale(0.5);
    // Quotes, angle brackets and the ampersand need escaping in an attribute, and é takes two
    // bytes in UTF-8; the comparison with `AliasOf(front)` below holds only if all of them survive
    // the round trip.
    VQTIAlias_var(front)->SetAlias("<\"Vorderansicht\" & é>");
    AddDrawnView(sheet, DrwViewType::Sketched);
    AddDetail();
    ASSERT_EQ(exporter->ExportData(document.Get(), target), S_OK);

    const VQTLightXmlElement product = Exported();
    EXPECT_EQ(Attribute(product, "name"), "Block.VQTPart");
    const VQTLightXmlElement tree = DrawingTreeOf(product);

    ASSERT_EQ(tree.children.size(), 1U);
    // The sketched view and the component add nothing here: the tree has one child, and the
    // generated view is the last of its three.
    ASSERT_EQ(tree.children[0].children.size(), 3U);
    const VQTLightXmlElement& view = tree.children[0].children[2];
    EXPECT_EQ(view.attributes, (decltype(view.attributes){
                                   {"name", AliasOf(front)}, {"scale", "0.5"}, {"angle", "0"}, {"viewType", "FRONT"}}));
    ASSERT_EQ(view.children.size(), 3U);
    EXPECT_EQ(view.children[0].children.size(), 8U);
    EXPECT_EQ(view.children[1].name, "drwg:Plane");
    EXPECT_EQ(view.children[2].name, "drwg:Position");
}

TEST(LightXml, WritesOnlyWhatXmlCanHold)
{
    // XML 1.0 has no way to write the control character 0x01, which comes back as a space. The
    // byte 0xff never occurs in UTF-8 and 0xc3 lacks its second byte, so each comes back as a
    // question mark. The markup characters and the line break return unchanged.
    const std::string xml = VQTLightXmlParser::GetXml({.name = "a", .value = "<ö>\n\x01\xff&\xc3"}).value();
    EXPECT_EQ(VQTLightXmlParser::Parse(xml).value().value, "<ö>\n ?&?");
}

TEST_F(LiteScene, PutsThePartsOfAnAssemblyInTheirPlaces)
{
    AddViewOfAFrame(vqt::NewPart("Rod"));
    ASSERT_EQ(exporter->ExportData(document.Get(), target), S_OK);

    EXPECT_EQ(Attribute(Exported().children.at(0), "points"), "0 5 0 1 5 0");
}

TEST_F(LiteScene, WritesADecimalPointUnderADecimalCommaAndLeavesTheLocaleAsItWas)
{
    const VQTIView_var front = AddGeneratedView();
    front->GetMakeUp()->SetScale(0.5);
    front->GetMakeUp()->SetAngle(0.25);
    // The comma has to be in force before the export, or the points expected in "0.5" and "0.25"
    // would prove nothing.
    UseDecimalComma();
    EXPECT_EQ(exporter->ExportData(document.Get(), target), S_OK);
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");

    const VQTLightXmlElement view = DrawingTreeOf(Exported()).children.at(0).children.back();
    EXPECT_EQ(Attribute(view, "name"), AliasOf(front));
    EXPECT_EQ(Attribute(view, "scale"), "0.5");
    EXPECT_EQ(Attribute(view, "angle"), "0.25");

    // Makes the export fail, to check that the locale is also left as it was on the way out of an
    // error.
    SetVariable("VQTTemp", TemporaryPath("missing"));
    EXPECT_EQ(exporter->ExportData(document.Get(), target), E_FAIL);
    ExpectLog({"internal error"});
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

TEST_F(LiteScene, ClosesOnlyTheDocumentThatItOpenedAndReportsFailures)
{
    const std::string source = TemporaryPath("source.VQTDrawing");
    // Saving leaves the document open under this path, so the export by path meets a drawing that
    // is already open and must leave it so.
    session.SaveAs(*document, source);
    EXPECT_EQ(exporter->ExportData(source, target), S_OK);
    EXPECT_FALSE(document->IsNull());

    // With the drawing gone from the session, the export has to open the file itself; the empty
    // list below shows that it closes it even though writing fails.
    session.Remove(*document);
    EXPECT_EQ(exporter->ExportData(source, TemporaryPath("missing/out.xml")), E_FAIL);
    ExpectLog({"internal error", "Export failed"});
    EXPECT_TRUE(session.ListDocuments().IsEmpty());

    EXPECT_EQ(exporter->ExportData(source + "x", target), E_UNEXPECTED);
    ExpectLog({"BOOL IS FALSE"});
}

TEST_F(LiteScene, LoadsThePartThatTheViewsShowAndClosesWhatItOpened)
{
    using Files = std::vector<std::filesystem::path>;
    AddGeneratedView();
    const std::filesystem::path part = TemporaryPath("bracket.VQTPart");
    const std::filesystem::path drawn = TemporaryPath("bracket.VQTDrawing");
    ASSERT_EQ(session.SaveAs(*vqt::DocumentOf(Block()), part), S_OK);
    ASSERT_EQ(session.SaveAs(*document, drawn), S_OK);
    // Lists paths in the session's order, so the comparison at the end of each round also fails on
    // an extra document or a changed order.
    const auto openFiles = [&] {
        Files files;
        for (const VQTDocument* each : session.ListDocuments()) files.push_back(each->GetPath());
        return files;
    };

    // The drawing open or not, exported from its file or as a document, and the part open or not.
    for (const Files& open : {Files{}, Files{drawn}, Files{part}, Files{part, drawn}}) {
        SCOPED_TRACE(testing::PrintToString(open));
        session.CloseSession();
        VQTDocument_var opened;
        // `opened` ends up as the last file of the list. The drawing comes last in each list that
        // has it, so `opened` is the drawing whenever `drawingOpen` is true.
        for (const std::filesystem::path& file : open) ASSERT_EQ(session.Open(file, opened), S_OK);
        const bool drawingOpen = std::ranges::find(open, drawn) != open.end();
        EXPECT_EQ(drawingOpen ? exporter->ExportData(opened.Get(), target) : exporter->ExportData(drawn, target), S_OK);

        const VQTLightXmlElement product = Exported();
        EXPECT_EQ(Attribute(product, "name"), "bracket.VQTPart");
        // A block has 12 edges, and they are there even when the part was not open beforehand, so
        // the export must have loaded it.
        EXPECT_EQ(std::ranges::count(product.children, "Edge", &VQTLightXmlElement::name), 12);
        EXPECT_EQ(openFiles(), open);
    }
}

TEST_F(LiteScene, LoadsAnAssemblyWithItsPartsInAFolderBelowAndClosesThemAll)
{
    const VQTIPrtPart_var rod = vqt::NewPart("Rod");
    const VQTIProduct_var assembly = AddViewOfAFrame(rod);
    std::filesystem::create_directory(TemporaryPath("parts"));
    ASSERT_EQ(session.SaveAs(*vqt::DocumentOf(rod), TemporaryPath("parts/Rod.VQTPart")), S_OK);
    ASSERT_EQ(session.SaveAs(*vqt::DocumentOf(assembly), TemporaryPath("Frame.VQTProduct")), S_OK);
    ASSERT_EQ(session.SaveAs(*document, TemporaryPath("Frame.VQTDrawing")), S_OK);
    // Nothing stays in memory, so the edge's position can only come from the three saved files,
    // with the rod one folder below the assembly.
    session.CloseSession();

    EXPECT_EQ(exporter->ExportData(TemporaryPath("Frame.VQTDrawing"), target), S_OK);
    EXPECT_EQ(Attribute(Exported().children.at(0), "points"), "0 5 0 1 5 0");
    EXPECT_THAT(session.ListDocuments(), testing::IsEmpty());
}

TEST_F(LiteScene, ADrawingWhoseViewsComeFromNoPartExportsAProductWithoutASource)
{
    AddDrawnView();
    const std::string source = TemporaryPath("sketch.VQTDrawing");
    ASSERT_EQ(session.SaveAs(*document, source), S_OK);
    session.CloseSession();

    EXPECT_EQ(exporter->ExportData(source, target), S_OK);
    const VQTLightXmlElement product = Exported();
    // `Attribute()` would give the same for a missing name, so this accepts either form.
    EXPECT_EQ(Attribute(product, "name"), "");
    EXPECT_EQ(product.children.size(), 1U); // the drawing's own representation
    EXPECT_THAT(session.ListDocuments(), testing::IsEmpty());
}

} // namespace
