#include "model/Knowledge.h"

#include "model/Container.h"
#include "model/Session.h"
#include "support/SessionTest.h"

#include <numbers>

namespace {

using namespace vqt;

const LateTypes kDocuments{"VQTDocument", {"Labels"}};
const LateTypes kFeatures{kFeatureType, {"Label"}};

class Knowledge : public SessionTest {
protected:
    Feature& NewParameter(ParameterType type) { return CreateParameter(label, {"Parameters"}, "P", type); }

    VQTDocument_var document = VQTSession::GetPtrSession()->New("Labels", "labels");
    Feature& label = Ref<Container>(document->CreateRootContainer("VQTFeatCont"))->CreateFeature("Label");
};

TEST_F(Knowledge, AFormulaFollowsItsInputsUntilItsResultIsTypedOver)
{
    Feature& prefix = NewParameter(ParameterType::Text);
    Feature& suffix = NewParameter(ParameterType::Text);
    Feature& name = NewParameter(ParameterType::Text);
    BindParameter(name, label, kAlias.key);
    const VQTICkeRelation_var formula = &CreateFormula(label, {"Formula"}, name, {&prefix, &suffix}, " ");

    As<VQTICkeParm>(&prefix)->Valuate("Section");
    EXPECT_EQ(label.Get(kAlias), "Section");
    As<VQTICkeParm>(&name)->Valuate("Mine");
    As<VQTICkeParm>(&suffix)->Valuate("A-A");
    EXPECT_EQ(label.Get(kAlias), "Mine");
    formula->Activate();
    EXPECT_EQ(label.Get(kAlias), "Section A-A");
    EXPECT_EQ(VQTIParmPublisher_var(&label)->ListParameters(false).Size(), 3);
}

TEST_F(Knowledge, AFormulaWhoseResultIsAmongItsInputsAtAnyDepthIsRefusedAndChangesNothing)
{
    /// Each gives `owner` a formula of `result` that `given` feeds.
    using Loop = std::function<void(Feature & owner, Feature & result, Feature & given)>;
    const auto parameterOf = [](Feature& owner, std::string_view name) -> Feature& {
        return CreateParameter(owner, {"Parameters"}, name, ParameterType::Text);
    };
    for (const auto& [loop, make] : std::vector<std::pair<std::string, Loop>>{
             {"its result among its inputs",
              [](Feature&owner, Feature&result, Feature&given) {
                  CreateFormula(owner, {"Formula"}, result, {&given, &result});
              }},
             {"an input that reads the attribute holding its result",
              [&](Feature&owner, Feature&result, Feature&given) {
                  Feature& alias = parameterOf(owner, "Alias");
                  BindParameter(alias, owner, kAlias.key);
                  CreateFormula(owner, {"Formula"}, result, {&given, &alias});
              }},
             {"an input computed from its result by another formula",
              [&](Feature&owner, Feature&result, Feature&given) {
                  Feature& between = parameterOf(owner, "Between");
                  CreateFormula(owner, {"Formula"}, between, {&result});
                  CreateFormula(owner, {"Formula"}, result, {&between, &given});
              }},
         }) {
        Feature& owner = label.GetContainer()->CreateFeature("Label");
        Feature& result = parameterOf(owner, "Result");
        Feature& given = parameterOf(owner, "Given");
        BindParameter(result, owner, kAlias.key);
        owner.Set(kAlias, "Kept");
        make(owner, result, given);
        As<VQTICkeParm>(&given)->Valuate("Given");
        EXPECT_EQ(owner.Get(kAlias), "Kept") << loop;
        // Once when it is made, once when its input changes.
        ExpectLog({"is among its own inputs", "is among its own inputs"});
    }
}

TEST_F(Knowledge, ABoundParameterShowsItsHoldersValueInTheDisplayUnit)
{
    constexpr Attribute<double> angle{"Angle"};
    Feature& feature = NewParameter(ParameterType::Angle);
    BindParameter(feature, label, angle.key);
    const VQTICkeParm_var parameter = &feature;

    label.Set(angle, std::numbers::pi / 6);
    EXPECT_EQ(parameter->Show(), "30deg");
    EXPECT_EQ(parameter->Valuate("text"), E_INVALIDARG);
    EXPECT_EQ(VQTParmDictionary::LengthType()->DisplayUnit()->Display(0.0125), "12.5mm");
}

} // namespace
