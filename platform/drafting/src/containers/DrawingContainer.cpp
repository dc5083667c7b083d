/*
 * Gives drawing containers access to their geometry, scratch and annotation containers, and keeps
 * the font mapping and modeler scale that go with a drawing. The constants at the end of the inner
 * namespace tie the extensions to their container types. The toolboxes below them check the
 * recorded scale against the session's and find or create mirror containers. A mirror is tied to
 * its source by a user id holding the source's type name, which creation and search must agree on.
 */
#include "drafting/DrawingContainer.h"

#include "annotation/TextProperties.h"
#include "drafting/ContainerUndo.h"
#include "mechanical/Modeler.h"
#include "model/Container.h"
#include "model/ContainerServices.h"
#include "model/Document.h"
#include "model/DocumentServices.h"
#include "model/Knowledge.h"
#include "model/ModelEvents.h"
#include "model/Persistency.h"

namespace vqt {
namespace {

constexpr std::string_view kModelerScaleType = "GMKScale";
constexpr Attribute<double> kModelerScale{"Scale", 1.0};
constexpr Attribute<std::string> kSubstituteFont{"SubstituteFont"};

/// The families that every installation has; the first stands in for all others.
constexpr std::array<std::string_view, 3> kInstalledFonts{"Sans", "Serif", "Monospace"};

class Access final : public ContainerExtension<VQTIDrwAccessContainer> {
public:
    VQTIContainer_var GetGeometryContainer() const override { return Self().FindContainer(kGeometryContainerType); }
    VQTIContainer_var GetScratchContainer() const override { return Self().FindContainer(kScratchContainerType); }
    VQTIContainer_var GetDefaultContainer() const override { return Self().FindContainer("VQTDrwDefaultCont"); }

    VQTIAnnotationStandard_var GetAnnotationStandard() const override
    {
        return Self().FindContainer(kAnnotationContainerType);
    }
};

// The substitute font lives in the mapping table feature, while the unmapped fonts are held by
// this object and are filled by MapFonts.
class AnnotationStandard final : public ContainerExtension<VQTIAnnotationStandard, VQTIDrwMappingTable> {
public:
    void ChooseSubstituteFont() override
    {
        if (Feature* const table = Table()) table->Set(kSubstituteFont, std::string(kInstalledFonts.front()));
    }

    void MapFonts() override
    {
        // Emptied before the parent is looked up, so a repeated run does not keep old names and a
        // container without a parent ends with an empty list.
        unmapped_.RemoveAll();
        const Container* const drawing = Self().GetParent();
        if (!drawing) return;
        for (const VQTIDrwTextProperties* text : drawing->ListMembers<VQTIDrwTextProperties>()) {
            VQTUnicodeString font;
            if (FAILED(text->GetFontName(font)) || std::ranges::count(kInstalledFonts, font) != 0) continue;
            // A font is listed once however many texts use it: texts in Foo, Foo and Serif leave
            // just Foo.
            if (!unmapped_.Contains(font)) unmapped_.Append(font);
        }
    }

    void RecordModelerScale() override
    {
        // The geometry container is a sibling, so it is sought through the parent and not below
        // this container.
        Container* const geometry =
            Self().GetParent() ? Self().GetParent()->FindContainer(kGeometryContainerType) : nullptr;
        // An existing record is left untouched, so the scale first written stays even if the
        // session's scale differs later.
        if (!geometry || geometry->FindFeature(kModelerScaleType)) return;
        geometry->CreateFeature(kModelerScaleType).Set(kModelerScale, VQTDrawingTolerances::GetSessionScaleFactor());
    }

    int GetUnmappedFonts(VQTListValVQTUnicodeString& names, VQTUnicodeString& substitute) const override
    {
        // Hands out what the last MapFonts found and does not scan the texts itself, so MapFonts
        // has to run first.
        names = unmapped_;
        substitute = Table() ? Table()->Get(kSubstituteFont) : "";
        return unmapped_.Size();
    }

private:
    Feature* Table() const { return Self().FindFeature(kMappingTableType); }

    VQTListValVQTUnicodeString unmapped_;
};

class MirrorInit final : public ContainerExtension<VQTInit> {
public:
    void Init(bool) override
    {
        // Members are restored whatever the flag says; it is not read.
        for (VQTIParmRestore* member : Self().ListMembers<VQTIParmRestore>()) member->Restore();
    }

    VQTBaseUnknown_var GetRootContainer(std::string_view interfaceName) override
    {
        const VQTDocument* const document = Self().GetDocument();
        return document ? document->GetRootContainer(interfaceName) : nullptr;
    }
};

// Objects at namespace scope are constructed from top to bottom within a file, so these types come
// before the extensions that refer to them.
const LateTypes kContainerTypes{"VQTFeatCont", {kAnnotationContainerType, kMirrorContainerType}};
const LateTypes kFeatureTypes{kFeatureType, {kMappingTableType, kModelerScaleType}};
const ExtensionOf<Access> kAccess(kDraftingContainerTypes);
const ExtensionOf<VQTDrwContInfraUIAppUndoExt> kUndo(kDraftingContainerTypes);
const ExtensionOf<AnnotationStandard> kAnnotationStandard{kAnnotationContainerType};
const ExtensionOf<MirrorInit> kMirrorInit{kMirrorContainerType};

} // namespace
} // namespace vqt

double VQTDrawingTolerances::GetSessionScaleFactor()
{
    return VQTGMKSessionScale::GetSessionScale();
}

// The scale is both input and output: without a record in the container, the value passed in is
// the one checked, so callers must set it beforehand.
HRESULT VQTDrawingTolerances::GetAndCheckGMKScale(const VQTIContainer* container, double& scale)
{
    const vqt::Container* const geometry = vqt::As<vqt::Container>(container);
    if (!geometry) return E_INVALIDARG;
    if (const vqt::Feature* const record = geometry->FindFeature(vqt::kModelerScaleType)) {
        scale = record->Get(vqt::kModelerScale);
    }
    if (scale <= 0) return E_FAIL;
    // The comparison is exact. A mismatch gives S_FALSE, which SUCCEEDED accepts, so callers that
    // care must compare with S_OK.
    return scale == GetSessionScaleFactor() ? S_OK : S_FALSE;
}

HRESULT VQTDbiMirrorContToolbox::GetAllAssociatedMirrorConts(const VQTIContainer* container,
                                                             VQTListValVQTBaseUnknown_var& mirrors)
{
    const VQTDocument* const document = vqt::DocumentOf(container);
    if (!document) return E_INVALIDARG;
    for (const vqt::Container* member : document->ListContainers()) {
        const bool isMirror = member->IsAKindOf(vqt::kMirrorContainerType);
        // The match is by type name and not by identity, so containers of one type in a document
        // share their mirrors. Finds are appended to what the list already holds, and finding none
        // still gives S_OK.
        if (isMirror && member->GetUserId() == container->GetImpl()->IsA()) mirrors.Append(member);
    }
    return S_OK;
}

VQTIContainer_var VQTDbiMirrorContToolbox::CreateMirrorCont(const VQTIContainer* container)
{
    const VQTILocalReferenceServices_var services = vqt::DocumentOf(container);
    VQTIContainer_var references;
    int created = 0;
    if (!services || FAILED(services->GetLocalReferencesCont(&references, &created))) return nullptr;
    // The id is set on each call, whether or not the references container was just created.
    VQTIUserId_var(references)->SetUserId(VQTUnicodeString(vqt::kLocalReferencesType));

    const VQTIUserId_var mirror =
        VQTIFactoryOfContainers_var(references)->CreateContainer(services->GetMirrorContType(), "VQTFeatCont");
    // Without this id GetAllAssociatedMirrorConts would not find the new mirror.
    if (mirror) mirror->SetUserId(container->GetImpl()->IsA());
    return mirror;
}

void VQTDoVisuConnections(const VQTISpecObject* feature)
{
    const VQTIModelEvents_var father = feature ? feature->GetFather() : nullptr;
    // A null feature, or a father that is missing or has no model events, makes this a silent
    // no-op.
    if (father) father->ConnectTo(feature->GetImpl());
}
