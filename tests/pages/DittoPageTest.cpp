#include "PageTest.h"
#include "drafting/DittoServices.h"

using testing::ElementsAre;
using testing::Field;

namespace {

class DittoPage : public PageTest {
protected:
    void OpenOn(const VQTMathTransformation2D& matrix)
    {
        ditto->SetMatrix(matrix);
        Open({ditto});
    }

    void ExpectMatrix(const VQTMathTransformation2D& expected) const
    {
        EXPECT_THAT(std::bit_cast<vqt::RealsOf<VQTMathTransformation2D>>(ditto->GetMatrix()),
                    testing::Pointwise(testing::DoubleNear(1e-9),
                                       std::bit_cast<vqt::RealsOf<VQTMathTransformation2D>>(expected)));
    }

    VQTI2DDetail_var detail = AddDetail();
    VQTIView_var view = AddDrawnView();
    VQTI2DDitto_var ditto = detail->Instantiate(view);
};

TEST_F(DittoPage, ShowsAndRewritesThePlacement)
{
    OpenOn({{0, 2}, {-2, 0}, {100, 50}});
    EXPECT_DOUBLE_EQ(Editor("AngleEditor").GetFloatValue(), VQTPI / 2);
    EXPECT_EQ(Scale("ScaleEditor").GetCurrentValue(), 2.0);
    EXPECT_DOUBLE_EQ(Editor("XEditor").GetFloatValue(), 0.1);
    EXPECT_EQ(Editor("YEditor").GetText(), "50mm");
    EXPECT_EQ(Control("_sheetName").GetTitle(), "This drawing");
    EXPECT_EQ(Control("_detailName").GetTitle(), AliasOf(VQTIView_var(detail)->GetSheet()) + "/" + AliasOf(detail));

    Scale("ScaleEditor").Type("3");
    Editor("AngleEditor").Type("0");
    Apply();
    ExpectMatrix({{3, 0}, {0, 3}, {100, 50}});
}

TEST_F(DittoPage, RefusesAScaleOutOfRange)
{
    OpenOn({});
    for (const auto& [text, accepted] :
         {std::pair{"10001", false}, {"0.009", false}, {"", false}, {"10000", true}, {"1:100", true}}) {
        const VQTMathTransformation2D before = ditto->GetMatrix();
        Scale("ScaleEditor").Type(text);
        Apply();
        EXPECT_EQ(ditto->GetMatrix() != before, accepted) << text;
        const auto boxes = vqt::TakeShownBoxes();
        if (accepted) continue;
        EXPECT_THAT(boxes, ElementsAre(Field(&vqt::ShownBox::text, "The scale must lie between 0.01 and 10000.")));
    }
}

TEST_F(DittoPage, AnEmptiedPlacementFieldKeepsTheInstancesOwnValue)
{
    const VQTMathTransformation2D placed{{0, 2}, {-2, 0}, {100, 50}};
    for (const char* field : {"XEditor", "YEditor", "AngleEditor"}) {
        OpenOn(placed);
        EXPECT_TRUE(Editor(field).Type("")) << field;
        Apply();
        ExpectMatrix(placed);
        EXPECT_THAT(vqt::TakeShownBoxes(), testing::IsEmpty()) << field;
    }
}

TEST_F(DittoPage, KeepsAMirrorAndSurvivesAFlatMatrix)
{
    const VQTMathTransformation2D mirrored{{0, 2}, {2, 0}, {1, 2}};
    OpenOn(mirrored);
    EXPECT_DOUBLE_EQ(Editor("AngleEditor").GetFloatValue(), 1.5 * VQTPI);
    Apply();
    ExpectMatrix(mirrored);

    OpenOn({{0, 0}, {0, 0}, {}});
    EXPECT_EQ(Editor("AngleEditor").GetFloatValue(), 0.0);
}

TEST_F(DittoPage, NamesTheDocumentOfABorrowedComponent)
{
    const VQTDocument_var library = session.New("VQTDrawing", "Library.VQTDrawing");
    const VQTIDrwFactory_var factory = VQTISpecObject_var(vqt::DrawingOf(library))->GetFeatContainer();
    const VQTIDftViewMakeUp_var original = factory->CreateDetail();
    VQTDfsDittoServices::CreateDitto(VQTISketch_var(view), VQTI2DDetail_var(original->GetView()), ditto);
    Open({ditto});
    EXPECT_EQ(Control("_sheetName").GetTitle(), "Not found");

    const VQTISheet_var shelf = factory->CreateSheet();
    vqt::DrawingOf(library)->AddSheet(shelf, SheetKind::Detail);
    shelf->AddView(original);
    Open({ditto});
    EXPECT_EQ(Control("_sheetName").GetTitle(), "Library.VQTDrawing");
}

TEST_F(DittoPage, IsNotOfferedForTwoDittos)
{
    Open({ditto, detail->Instantiate(view)});
    EXPECT_THAT(dialog->GetChildren(), testing::IsEmpty());
}

} // namespace
