#include "exchange/LiteScene.h"
#include "mechanical/Product.h"
#include "runtime/ScopeExit.h"
#include "support/DrawingTest.h"

#include <clocale>

namespace {

class LiteScene : public DrawingTest {
protected:
    LiteScene() { SetVariable("VQTTemp", TemporaryPath()); }

    static std::string Attribute(const VQTLightXmlElement& element, const std::string& name)
    {
        return std::map(element.attributes.begin(), element.attributes.end())[name];
    }

    VQTIExportTypeManager_var exporter = vqt::Make<VQTObject>("VQTDrawing_litescene");
    std::string target = TemporaryPath("out.xml");
};

TEST_F(LiteScene, CarriesTheDrawingAsARepresentationOfTheProduct)
{
    const VQTIView_var front = AddGeneratedView();
    front->GetMakeUp()->SetScale(0.5);
    VQTIAlias_var(front)->SetAlias("<\"Vorderansicht\" & é>");
    AddDrawnView(sheet, DrwViewType::Sketched);
    AddDetail();
    ASSERT_EQ(exporter->ExportData(document.Get(), target), S_OK);

    const VQTLightXmlElement product = VQTLightXmlParser::Parse(Contents(target)).value().children.at(0);
    EXPECT_EQ(Attribute(product, "name"), "Block.VQTPart");
    const VQTLightXmlElement& representation = product.children.back();
    EXPECT_EQ(Attribute(representation, "format"), "DRAWING");
    const std::string& data = representation.children.at(0).children.at(0).value;
    const VQTLightXmlElement tree =
        VQTLightXmlParser::Parse(VQTBinaryXmlCodec::Decode(data, "http://example.org/xsd/LITESCENE/Drawing").value())
            .value();

    ASSERT_EQ(tree.children.size(), 1U);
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
    const std::string xml = VQTLightXmlParser::GetXml({.name = "a", .value = "<ö>\n\x01\xff&\xc3"}).value();
    EXPECT_EQ(VQTLightXmlParser::Parse(xml).value().value, "<ö>\n ?&?");
}

TEST_F(LiteScene, PutsThePartsOfAnAssemblyInTheirPlaces)
{
    const VQTIPrtPart_var rod = vqt::NewPart("Rod");
    rod->GetMainBody()->AddEdge(vqt::Segment3D{{0, 0, 0}, {1, 0, 0}});
    const VQTIProduct_var assembly = vqt::RootProductOf(session.New("VQTProduct", "Frame.VQTProduct"));
    VQTIMovable_var(assembly->AddProduct("Rod", rod))->SetPosition(VQTMathTransformation::Translation({0, 5, 0}));
    vqt::AddGeneratedView(sheet, assembly, DrwViewType::Front, {}, {});
    ASSERT_EQ(exporter->ExportData(document.Get(), target), S_OK);

    const VQTLightXmlElement product = VQTLightXmlParser::Parse(Contents(target)).value().children.at(0);
    EXPECT_EQ(Attribute(product.children.at(0), "points"), "0 5 0 1 5 0");
}

TEST_F(LiteScene, LeavesTheLocaleAsItWasWhateverTheOutcome)
{
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    const vqt::ScopeExit restore([] { std::setlocale(LC_ALL, "C"); });
    EXPECT_EQ(exporter->ExportData(document.Get(), target), S_OK);
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C.UTF-8");

    SetVariable("VQTTemp", TemporaryPath("missing"));
    EXPECT_EQ(exporter->ExportData(document.Get(), target), E_FAIL);
    ExpectLog({"internal error"});
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C.UTF-8");
}

TEST_F(LiteScene, ClosesOnlyTheDocumentThatItOpenedAndReportsFailures)
{
    const std::string source = TemporaryPath("source.VQTDrawing");
    session.SaveAs(*document, source);
    EXPECT_EQ(exporter->ExportData(source, target), S_OK);
    EXPECT_FALSE(document->IsNull());

    session.Remove(*document);
    EXPECT_EQ(exporter->ExportData(source, TemporaryPath("missing/out.xml")), E_FAIL);
    ExpectLog({"internal error", "Export failed"});
    EXPECT_TRUE(session.ListDocuments().IsEmpty());

    EXPECT_EQ(exporter->ExportData(source + "x", target), E_UNEXPECTED);
    ExpectLog({"BOOL IS FALSE"});
}

} // namespace
