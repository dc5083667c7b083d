/*
 * Checks the module's registrations against what can really be reached at run time: extensions
 * through QueryInterface, commands through their class names, and interfaces through their
 * identifiers. For the extensions, the registered rows themselves drive the test, and
 * ComponentsFor builds the objects on which each row is tried. ComponentOf picks the way of
 * creation that a type needs, since features and containers are made by the document's root.
 */
#include "frame/PropertyEditor.h"
#include "model/Container.h"
#include "runtime/Library.h"
#include "support/EditorTest.h"

#include <set>

namespace {

class Registration : public EditorTest {
protected:
    static bool IsExported(const std::string& name) { return vqt::FindFunction("VQTRiredareVI", name) != nullptr; }

    VQTBaseUnknown_var ComponentOf(const VQTMetaClass& type) const
    {
        if (type.IsAKindOf(vqt::kFeatureType)) return &document->GetRoot()->CreateFeature(type.IsA());
        if (type.IsAKindOf(vqt::kContainerType)) return document->GetRoot()->CreateContainer(type.IsA());
        if (type.IsAKindOf("VQTDocument")) return VQTDocument::Create(type.IsA(), "Other");
        return vqt::Make<VQTObject>(type.IsA());
    }

    /// A component of each type that the class is registered for.
    VQTListValVQTBaseUnknown_var ComponentsFor(const VQTMetaClass& implementer) const
    {
        // This class gets an existing header as its component, before the general ways of creation
        // are tried.
        if (implementer.IsAKindOf("VQTDrwSktLockHeader")) return {&Header("2DPoint")};
        if (!implementer.IsExtension()) {
            if (const VQTIEditProperties_var page = vqt::CreatePropertyEditor(implementer.IsA())) return {page};
            return {VQTBaseUnknown_var::Adopt(implementer.CreateInstance())};
        }
        // An extension cannot stand alone, so one component is made for each type that it extends.
        VQTListValVQTBaseUnknown_var components;
        for (const VQTMetaClass* type : implementer.GetExtendedTypes()) components.Append(ComponentOf(*type));
        return components;
    }
};

TEST_F(Registration, AnswersEveryInterfaceOnEveryTypeThroughAnExportedCreator)
{
    const std::vector<vqt::Implementation> rows = vqt::ListImplementations("RiredareVI");
    std::set<const VQTMetaClass*> classes;
    for (const auto& [implementer, interface, creator] : rows) {
        // The interface comes first: ICounter on Counter would need CreateTIEICounterCounter or
        // CreateBOAICounterCounter.
        const std::string pair = std::string(interface->IsA()) + implementer->IsA();
        SCOPED_TRACE(pair);
        classes.insert(implementer);
        EXPECT_TRUE(IsExported("CreateTIE" + pair) || IsExported("CreateBOA" + pair));
        for (const VQTBaseUnknown_var& component : ComponentsFor(*implementer)) {
            ASSERT_TRUE(component);
            const VQTBaseUnknown_var answer = component->QueryInterface(interface->IsA());
            ASSERT_TRUE(answer) << component->IsA();
            // An answer alone is not enough, as another class might give it for the same
            // interface.
            EXPECT_EQ(answer->GetImplementer()->GetMetaObject(), implementer) << component->IsA();
        }
    }
    // The loop sees only the rows that are listed, so a lost registration shows up only in these
    // totals. Both have to follow when one is added or removed; a class with several interfaces
    // counts once in the second.
    EXPECT_EQ(rows.size(), 127U);
    EXPECT_EQ(classes.size(), 110U);
}

TEST_F(Registration, StartsEveryCommandByItsClassName)
{
    for (const std::string name :
         {"VQTDrwCalloutEdition", "VQTDrwCalloutEndEdition", "VQTDrwViewReframeCmd", "VQTDuiDuplicateCmd",
          "VQTDuiDuplicateGenItemCmd", "VQTDuiMVAnalyseCmd", "VQTDuiResetDefaults", "VQTDrwViewErrorCmd",
          "VQTSelectiveUpdate", "VQTDrwLoadPDMContextCmd", "VQTDrwCCP_CutCom", "VQTDrwCCP_DeleteCom", "VQTDrwIsolate",
          "VQTDrwPageSetup", "VQTDrwPrint", "VQTDrwResetGenProperties", "VQTDrwCreateDrwCmd"}) {
        ASSERT_TRUE(IsExported("fctCreate" + name)) << name;
        EXPECT_TRUE(StartClass(name)) << name;
        vqt::Idle();
    }
}

TEST_F(Registration, PublishesTheModulesOwnInterfacesUnderTheirIdentifiers)
{
    for (const auto& [id, name] : {
             // The pair is spelled out in the first entry because the list's type is deduced from
             // it; the bare braces after it could not give one.
             std::pair{GUID::Parse("{814A99F9-484C-4CE7-B20B-29B1E4223A48}"), "VQTIDbcCCPCmdCheck"},
             {GUID::Parse("{8D431D81-4804-0000-0280-030BF0000000}"), "VQTIDrwEditorCalloutFactory"},
             {GUID::Parse("{1DDF107E-9C88-49CE-AD87-23A217FE8A0A}"), "VQTIDrwHdrAvailabilityListener"},
         }) {
        const VQTMetaClass* const meta = vqt::FindInterfaceMetaObject(id);
        ASSERT_TRUE(meta) << name;
        EXPECT_STREQ(meta->IsA(), name);
    }
}

} // namespace
