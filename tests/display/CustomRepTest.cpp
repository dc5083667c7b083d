/*
 * Draws a custom rep through several renders and reads back the letters of what was painted, L for
 * its line and A for its arc. Which of them appear depends on the render, on its options and on
 * the bags above the rep. The last test builds a tree that just reaches the limit on painted
 * elements.
 */
#include "VQTDrw2DCustomRep.h"
#include "support/RecordingPainter.h"
#include "support/SessionTest.h"
#include "visualisation/Render.h"
#include "visualisation/RepPath.h"
#include "visualisation/Reps2D.h"

namespace {

/// Holds a shown line and a hidden arc.
class DraftingCustomRep : public SessionTest {
protected:
    DraftingCustomRep()
    {
        VQTGraphicAttributeSet hidden;
        hidden.SetShowMode(vqt::ShowMode::Hidden);
        rep->AddGP(std::make_shared<VQT2DLineGP>(vqt::Contour{{0, 0}, {1, 1}}));
        rep->AddGP(std::make_shared<VQT2DArcCircleGP>(vqt::Arc2D{{}, 1}), hidden);
    }

    // The render's type is a parameter because the rep chooses its primitives by it, not by the
    // options alone.
    template <class Render = VQTRender>
    std::string Drawn(VQTRender::Options options = {.showsHidden = true}) const
    {
        RecordingPainter painter;
        Render render(painter, options);
        rep->Draw(&render);
        return painter.order;
    }

    static constexpr VQTRender::Options kPicking{.picking = true, .showsHidden = true};
    vqt::Ref<VQTDrw2DCustomRep> rep = vqt::Make<VQTDrw2DCustomRep>();
};

TEST_F(DraftingCustomRep, ChoosesItsPrimitivesByRenderAndAncestry)
{
    EXPECT_EQ(Drawn(), "LA");
    EXPECT_EQ(Drawn(kPicking), "LA");
    EXPECT_EQ(Drawn<VQTPickingInsidePolygonRender>(kPicking), "LA");
    EXPECT_EQ(Drawn<VQTPickingInsideRender>(kPicking), "L");

    std::vector<VQT2DBagRep_var> ancestors;
    // Each bag wraps the one before, so ancestors[0] holds the rep and ancestors[3] is the root.
    for (VQTRep* child = rep; ancestors.size() < 4; child = ancestors.back())
        ancestors.emplace_back(vqt::Make<VQT2DBagRep>())->AddChild(child);
    EXPECT_EQ(Drawn(kPicking), "L");
    for (const VQT2DBagRep_var& ancestor : ancestors) {
        ancestor->SetShowMode(vqt::ShowMode::Hidden);
        // One ancestor is hidden at a time. Hiding the first, second or fourth leaves just the
        // arc, and hiding the third changes nothing.
        EXPECT_EQ(Drawn(), ancestor == ancestors[2] ? "LA" : "A");
        ancestor->SetShowMode(vqt::ShowMode::Shown);
    }
}

TEST_F(DraftingCustomRep, SkipsItselfWhenFilteredOrUnpickable)
{
    rep->SetFiltered(true);
    // Filtering holds back both primitives, unless the render shows what is hidden.
    EXPECT_EQ(Drawn({}), "");
    EXPECT_EQ(Drawn(), "LA");
    rep->SetPickMode(vqt::PickMode::Unpickable);
    EXPECT_EQ(Drawn(kPicking), "");
    EXPECT_EQ(VQTDrw2DCustomRep::CreateItself(), nullptr);
}

TEST_F(DraftingCustomRep, ThatCannotBePickedCountsInAPickAsInThePaintOfAnInstance)
{
    // Shown 2,000 times, an instance of 1,999 lines and this rep fills what may be painted: what comes after it is
    // neither painted nor picked.
    rep->SetPickMode(vqt::PickMode::Unpickable);
    const auto line = [](double y) { return vqt::Make<VQT2DLineRep>(std::vector<VQTMathPoint2D>{{0, y}, {1, y}}); };
    const auto instance = vqt::Make<VQT2DBagRep>();
    instance->SetShowsInstance(true);
    for (int count = 0; count < 1'999; ++count) instance->AddChild(line(0));
    instance->AddChild(rep);
    const auto beyond = vqt::Make<VQT2DBagRep>();
    beyond->SetShowsInstance(true);
    beyond->AddChild(line(100));
    const auto sheet = vqt::Make<VQT2DBagRep>();
    // 2,000 times (1,999 + 1) makes 4,000,000. If the unpickable rep were left out of the count,
    // 3,998,000 would be used up and the line at y = 100 would be picked.
    for (int count = 0; count < 2'000; ++count) sheet->AddChild(instance);
    sheet->AddChild(beyond);

    EXPECT_FALSE(vqt::PickRep(*sheet, {0.5, 100}, 0.01));
    ExpectLog({"unfold to more than 4000000 elements; what lies beyond is not drawn"});
}

} // namespace
