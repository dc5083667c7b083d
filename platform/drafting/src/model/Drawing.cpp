/*
 * Builds and reads the tree of a drafting document: container, drawing, sheets and views.
 * DraftingStructure makes a container with its standard, Factory makes features in it, and Drawing
 * takes in sheets and keeps track of the current one. The late types come from FamilyOf, so
 * drawings and 2D layouts share the same code. A sheet from the factory belongs to no drawing
 * until it goes through AddSheet, which also names it and gives it its first views.
 * DocumentServices finds the drawing again from the document.
 */
#include "drafting/Drawing.h"

#include "Structure.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "drafting/Standards.h"
#include "model/Container.h"
#include "model/Document.h"
#include "model/Persistency.h"
#include "sketcher/Detail.h"

namespace vqt {
namespace {

using namespace structure;

constexpr LinkAttribute kCurrentSheet{"CurrentSheet"};

/// The late types of a drawing, or of a 2D layout.
struct Family {
    std::string_view drawing;
    std::string_view sheet;
    std::string_view view;
};

// Whatever is not a layout container gets the types of a drawing.
Family FamilyOf(const Container& container)
{
    if (container.IsAKindOf(kLayoutContainerType)) return {"LayoutPLQ", "SheetPLQ", "ViewPLQ"};
    return {"DrwDrawing", "Sheet", "View"};
}

// Limits the search for an unused alias to sheets, so that names of the drawing's other children
// do not count.
bool IsASheet(AttributeKey attribute, const Feature& /*child*/)
{
    return attribute == kSheets.key;
}

void AddStandingView(VQTISheet& sheet, Container& container, DrwViewType type)
{
    const VQTIView_var view = &CreateView(container, FamilyOf(container).view);
    view->SetViewType(type);
    sheet.AddView(view->GetMakeUp());
}

class Drawing final : public FeatureExtension<VQTIDrawing, VQTIDftDrawing, VQTIDbsViewsOfComponent> {
public:
    VQTListValVQTISpecObject_var GetSheetList() const override { return Select<VQTISpecObject>(GetSheets()); }
    List<VQTISheet_var> GetSheets() const override { return Select<VQTISheet>(Self().GetChildren(kSheets)); }

    HRESULT AddSheet(VQTISheet* sheet, SheetKind kind) override
    {
        Feature* const feature = As<Feature>(sheet);
        if (!feature || feature->GetParent()) return E_INVALIDARG;
        // Has to be read before the append, after which the drawing has a sheet in any case.
        const bool isFirst = !Self().GetChild(kSheets);
        if (const HRESULT result = Self().AppendChild(kSheets, *feature); FAILED(result)) return result;

        // A sheet that already carries a name keeps it.
        if (!feature->Has(kAlias.key)) feature->Set(kAlias, Self().UnusedChildAlias(IsASheet, "Sheet"));
        if (kind == SheetKind::Detail) feature->Set(kIsDetailSheet, true);
        // A sheet that brings its own main view is left as it is. Otherwise it gets a main and a
        // background view, and the main one becomes current.
        if (!sheet->GetMainView()) {
            AddStandingView(*sheet, *feature->GetContainer(), DrwViewType::Main);
            AddStandingView(*sheet, *feature->GetContainer(), DrwViewType::Background);
            sheet->SetCurrentView(sheet->GetMainView());
        }
        // Sheets added later do not change the current one. SetCurrentSheet accepts only a sheet
        // of this drawing, so this has to come after the append.
        return isFirst ? SetCurrentSheet(sheet) : S_OK;
    }

    VQTISheet_var GetCurrentSheet() const override
    {
        const VQTISheet_var current = Self().GetLink(kCurrentSheet);
        // If the attribute is present but leads to no sheet, the first sheet stands in. If the
        // attribute is absent, the answer is null even when there are sheets.
        return current || !Self().Has(kCurrentSheet.key) ? current : VQTISheet_var(Self().GetChild(kSheets));
    }

    HRESULT SetCurrentSheet(VQTISheet* sheet) override
    {
        // Null passes this check, so a caller can leave the drawing without a linked current
        // sheet.
        if (sheet && (sheet->GetDrawing() != this || As<Feature>(sheet)->IsNull())) return E_INVALIDARG;
        Self().SetLink(kCurrentSheet, sheet);
        return S_OK;
    }

    VQTIView_var GetActiveView() const override
    {
        const VQTISheet_var sheet = GetCurrentSheet();
        return sheet ? sheet->GetCurrentView() : nullptr;
    }

    HRESULT GetViews(VQTListValVQTISpecObject_var& views) const override
    {
        // Adds to what the caller's list already holds; the list is not cleared first.
        for (const VQTISheet* sheet : GetSheets()) views.AppendAll(sheet->GetViewList());
        return S_OK;
    }
};

class Factory final : public ContainerExtension<VQTIDrwFactory> {
public:
    VQTIDrawing_var CreateDrawing(const VQTUnicodeString& standard) override
    {
        const std::string_view type = FamilyOf(Self()).drawing;
        // A container takes one drawing of its family. A second request gives null and leaves
        // before the standard is imported.
        if (Self().FindFeature(type)) return nullptr;
        VQTIDftStandardManager_var(this)->ImportStandard(standard);
        Feature& drawing = Self().CreateFeature(type);
        // The drawing is named after its document, without the last extension: "Plan.2.abc" gives
        // "Plan.2".
        drawing.Set(kAlias, std::filesystem::path(Self().GetDocument()->DisplayName()).stem());
        return &drawing;
    }

    VQTISheet_var CreateSheet() override { return &Self().CreateFeature(FamilyOf(Self()).sheet); }
    VQTIDftViewMakeUp_var CreateView() override { return MakeUpOfNew(FamilyOf(Self()).view); }

    VQTIDftViewMakeUp_var CreateDetail(DetailCreation creation) override
    {
        const VQTIDftViewMakeUp_var makeUp = MakeUpOfNew(kDetailType);
        // Other ways of creating a detail leave the activation state of the new view untouched.
        if (creation == DetailCreation::Interactive) {
            VQTDfsViewActivationToolbox::SetActivationState(makeUp->GetView(), ActivationMode::Additive,
                                                            ActivationState::Loaded);
        }
        return makeUp;
    }

private:
    VQTIDftViewMakeUp_var MakeUpOfNew(std::string_view type)
    {
        return structure::CreateView(Self(), type).GetChild(kMakeUp);
    }
};

class DraftingStructure final : public ContainerExtension<VQTIDrwCreateDraftingStructure> {
public:
    VQTIContainer_var CreateDraftingStructure() override { return Create(kDrawingContainerType); }
    VQTIContainer_var CreateLayoutStructure() override { return Create(kLayoutContainerType); }

private:
    VQTIContainer_var Create(std::string_view type)
    {
        // Null also comes back when a container of this type already exists, so a caller must not
        // take it to mean that there is none.
        const Ref<Container> container = Self().FindContainer(type) ? nullptr : Self().CreateContainer(type);
        if (!container) return nullptr;
        // The standard is created before Init runs, so initialization already finds it in the
        // container.
        container->CreateFeature(kStandardType);
        if (const VQTInit_var init = container) init->Init(true);
        return container;
    }
};

class DocumentServices final : public DocumentExtension<VQTIDftDocumentServices> {
public:
    VQTBaseUnknown_var GetDrawing() const override
    {
        // Older documents keep the drawing in their root container.
        for (const std::string_view type : kDraftingContainerTypes) {
            const Container* container = Self().GetCompoundContainer()->FindContainer(type);
            if (!container && Self().GetRoot() && Self().GetRoot()->IsAKindOf(type)) container = Self().GetRoot();
            // The first type with a container decides. If that container holds no drawing, the
            // answer is null and the remaining types are not tried.
            if (container) return container->FindFeature(FamilyOf(*container).drawing);
        }
        return nullptr;
    }
};

const LateTypes kDocumentTypes{"VQTDocument", {"VQTDrawing"}};
const LateTypes kContainerTypes{"VQTFeatCont", {kDrawingContainerType, kLayoutContainerType, "VQTAppliDrwCont"}};
const LateTypes kDefaultContainerType{kDrawingContainerType, {"VQTDrwDefaultCont"}};
const LateTypes kTypes{kFeatureType, kDrawingTypes};

const ExtensionOf<Drawing> kDrawing(kDrawingTypes);
const ExtensionOf<FeatureExtension<VQTIPlanquet>> kLayout{"LayoutPLQ"};
const ExtensionOf<Factory> kFactory(kDraftingContainerTypes);
const ExtensionOf<DraftingStructure> kDraftingStructure{kCompoundContainerType};
// Parts and products are registered too, so the drawing or layout in them is found by the same
// query.
const ExtensionOf<DocumentServices> kDocumentServices{"VQTDrawing", "VQTPart", "VQTProduct"};

} // namespace
} // namespace vqt
