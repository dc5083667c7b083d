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
