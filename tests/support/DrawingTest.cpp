/*
 * Builds what the drafting tests start from: sheets, drawn and generated views, details, and a
 * block to show. New sheets and views come from the drawing's own factory, and a null target sheet
 * means the fixture's `sheet`, except for a detail, which gets a new detail sheet. Failures are
 * reported by expectations inside these helpers, so callers need not check results.
 */
#include "support/DrawingTest.h"

void DrawingTest::GiveFormat(VQTISheet* of)
{
    EXPECT_EQ(VQTIDftSheetFormat_var(of)->SetFormat({"A3 ISO", {420, 297}, SheetOrientation::Landscape}), S_OK);
}

VQTIPrtPart_var DrawingTest::NewBlock(const VQTUnicodeString& name)
{
    const VQTIPrtPart_var part = vqt::NewPart(name);
    const std::array<VQTMathVector, 3> sides{{{100, 0, 0}, {0, 60, 0}, {0, 0, 40}}};
    // Draws the four parallel edges along one axis per pass, twelve in all. For axis 0 they run
    // 100 along x from (0,0,0), (0,60,0), (0,0,40) and (0,60,40).
    for (std::size_t axis = 0; axis < sides.size(); ++axis) {
        const VQTMathVector a = sides[(axis + 1) % 3];
        const VQTMathVector b = sides[(axis + 2) % 3];
        for (const VQTMathVector corner : {VQTMathVector{}, a, b, a + b}) {
            part->GetMainBody()->AddEdge(
                vqt::Segment3D{VQTMathPoint{} + corner, VQTMathPoint{} + corner + sides[axis]});
        }
    }
    return part;
}

VQTIPrtPart_var DrawingTest::Block()
{
    if (!block_) block_ = NewBlock();
    return block_;
}

VQTIDrwFactory_var DrawingTest::Factory() const
{
    return VQTISpecObject_var(drawing)->GetFeatContainer();
}

VQTISheet_var DrawingTest::AddSheet(SheetKind kind)
{
    const VQTISheet_var added = Factory()->CreateSheet();
    EXPECT_EQ(drawing->AddSheet(added, kind), S_OK);
    return added;
}

VQTIView_var DrawingTest::AddDrawnView(VQTISheet* to, DrwViewType type)
{
    const VQTIDftViewMakeUp_var makeUp = Factory()->CreateView();
    makeUp->GetView()->SetViewType(type);
    EXPECT_EQ((to ? to : sheet.Get())->AddView(makeUp), S_OK);
    return makeUp->GetView();
}

VQTIView_var DrawingTest::AddGeneratedView(VQTISheet* to, DrwViewType type)
{
    const VQTIView_var view =
        vqt::AddGeneratedView(to ? to : sheet.Get(), Block(), type, vqt::StandardViewPlane(type), {});
    EXPECT_EQ(VQTIDftGenManager_var(view)->Update(), S_OK);
    return view;
}

VQTI2DDetail_var DrawingTest::AddDetail(VQTISheet* to)
{
    const VQTIDftViewMakeUp_var makeUp = Factory()->CreateDetail();
    EXPECT_EQ((to ? VQTISheet_var(to) : AddSheet(SheetKind::Detail))->AddView(makeUp), S_OK);
    return makeUp->GetView();
}

void DrawingTest::SaveAndReopen()
{
    const std::filesystem::path file = TemporaryPath(document->DisplayName());
    // A failed assertion leaves just this method. The caller goes on, with `drawing` and `sheet`
    // still those from before.
    ASSERT_EQ(session.SaveAs(*document, file), S_OK);
    session.Remove(*document);
    ASSERT_EQ(session.Open(file, document), S_OK);
    drawing = vqt::DrawingOf(document);
    sheet = drawing->GetSheetList()[1];
}
