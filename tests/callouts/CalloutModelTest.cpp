/*
 * Checks callouts, texts and breaks through their model interfaces, reading the outcome from
 * recorded painting, label strings or the generated view's box. Changes to a section's direction,
 * a view's identifier or a break are followed by an update of the dependent object before the
 * result is read.
 */
#include "CalloutFixture.h"
#include "drafting/ViewProperties.h"
#include "model/Feature.h"
#include "model/Knowledge.h"

namespace {

using testing::ElementsAre;
using testing::Field;

using CalloutModel = CalloutFixture;

TEST_F(CalloutModel, ArrowsPointAtTheProfileOrAwayFromItAndKeepTheirLengthOnPaper)
{
    view->GetMakeUp()->SetScale(2);
    const auto section = AddSection();
    // Lines are recorded in the view's units, so at scale 2 a length of 5 is 10 on paper. Both
    // arrows point to the left of the profile's direction: up from its first leg along x, and
    // towards smaller x from its last leg along y.
    EXPECT_THAT(RecordingPainter(vqt::RepOf(section->GetFirstArrow())).lines[0], RunsBetween(0, -5, 0, 0));
    EXPECT_THAT(RecordingPainter(vqt::RepOf(section->GetSecondArrow())).lines[0], RunsBetween(105, 50, 100, 50));

    section->SetAnchor(vqt::CalloutAnchor::Ansi);
    // The direction stays the same, but the arrow now starts on the profile, so its text has to
    // lie beyond y = 5.
    EXPECT_THAT(RecordingPainter(vqt::RepOf(section->GetFirstArrow())).lines[0], RunsBetween(0, 0, 0, 5));
    EXPECT_GT(VQTIDrwAnnotation_var(section->GetFirstText())->GetPosition().y, 5);

    VQTISection_var(section->GetDefinition())->Invert();
    VQTISpecObject_var(section)->Update();
    EXPECT_THAT(RecordingPainter(vqt::RepOf(section->GetFirstArrow())).lines[0], RunsBetween(0, 0, 0, -5));
}

TEST_F(CalloutModel, ALabelTakesTheIdentifierOfItsViewAtItsUpdate)
{
    const auto section = AddSection();
    section->GetFirstText()->Update();
    EXPECT_EQ(vqt::StringOf(section->GetFirstText()), "A");
    vqt::NameFeatureOf(section->GetDefinition()->GetFather())->GetPart("Ident")->Valuate("K");
    section->GetFirstText()->Update();
    EXPECT_EQ(vqt::StringOf(section->GetFirstText()), "K");
}

TEST_F(CalloutModel, EveryLabelOfEveryKindOfCalloutFollowsItsViewsIdentifier)
{
    const VQTIDrwCallout_var section = AddSection();
    const VQTIDrwCallout_var detail = AddCircleDetail(vqt::DetailKind::kLeader);
    for (const auto& [callout, identifier] :
         std::vector<std::pair<VQTIDrwCallout_var, std::string>>{{section, "K"}, {detail, "L"}}) {
        vqt::NameFeatureOf(callout->GetDefinition()->GetFather())->GetPart("Ident")->Valuate(identifier);
        for (const VQTISpecObject_var& label : {callout->GetFirstText(), callout->GetSecondText()}) {
            // A callout may have no second text.
            if (!label) continue;
            label->Update();
            EXPECT_EQ(vqt::StringOf(label), identifier);
        }
    }
}

TEST_F(CalloutModel, ATextShowsItsParametersAndStandsUprightAtItsSizeOnPaper)
{
    view->GetMakeUp()->SetScale(2);
    view->GetMakeUp()->SetAngle(1);
    const VQTIDrwText_var text = vqt::CreateText(view, {"Texts"}, "Ø: mm\nfine", {});
    const VQTICkeParm_var size =
        &vqt::CreateParameter(*vqt::Ref<vqt::Feature>(view), {"Sizes"}, "Size", vqt::ParameterType::Real);
    size->Valuate(12.0);
    // The value goes in after the three characters "Ø: ", with %s replaced by 12. The refused call
    // below must leave both the text and the link count as they are.
    EXPECT_EQ(text->InsertParameter(4, size, "(%s)"), S_OK);
    EXPECT_EQ(text->InsertParameter(0, size, ""), E_INVALIDARG);

    using Text = RecordingPainter::Text;
    const RecordingPainter shown(vqt::RepOf(text));
    EXPECT_THAT(shown.texts, ElementsAre(Field(&Text::text, "Ø: (12)mm"), Field(&Text::text, "fine")));
    // In the view's units the text is 3.5 / 2 high and turned by -1 radian, which cancels the
    // view's scale and angle on paper.
    EXPECT_NEAR(shown.texts[0].height, 1.75, 1e-9);
    EXPECT_NEAR(shown.texts[0].angle, -1, 1e-9);
    EXPECT_EQ(text->GetLinkCount(), 1);
}

TEST_F(CalloutModel, ABreakCutsTheGeneratedEdgesAndClosesTheGapUntilItIsRemoved)
{
    const VQTIView_var generated = AddGeneratedView();
    const auto updatedBox = [&] {
        VQTIDftGenManager_var(generated)->Update();
        return VQTIHlrView_var(VQTIDrwResult_var(generated)->GetResult())->GetBox();
    };
    AddBreak(generated);
    EXPECT_THAT(updatedBox().high, IsAt(95, 40));

    const vqt::BreakGap gap = *vqt::BreakOf(generated)->GetGap();
    // The diagonal is cut at x = 50 and x = 60. The part from (60, 60) to (100, 100) then moves by
    // -5 in x alone, which leaves a gap 5 wide.
    EXPECT_THAT(
        gap.Break(vqt::Segment2D{{0, 0}, {100, 100}}),
        ElementsAre(vqt::Curve2D(vqt::Segment2D{{0, 0}, {50, 50}}), vqt::Curve2D(vqt::Segment2D{{55, 60}, {95, 100}})));
    // The circle spans x from 53 to 57, wholly inside the part left out, so nothing remains of it.
    EXPECT_THAT(gap.Break(vqt::Arc2D{{55, 0}, 2}), testing::IsEmpty());

    EXPECT_EQ(vqt::RemoveBreak(generated), S_OK);
    EXPECT_THAT(updatedBox().high, IsAt(100, 40));
    EXPECT_TRUE(generated->GetCallouts().IsEmpty());
}

} // namespace
