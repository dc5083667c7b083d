#include "exchange/Catalog.h"
#include "export/ComponentPreview.h"
#include "export/Converter.h"
#include "model/Container.h"
#include "model/Persistency.h"
#include "model/Session.h"

namespace {

constexpr const char* kNameKeyword = "Name";

/// The main view and the background view come before it.
constexpr int kFirstComponentPosition = 3;

VQTICatalogChapter_var CreateChapter(VQTICatalogChapterFactory& factory, const VQTIAlias& namesake, ChapterKind kind)
{
    const VQTICatalogChapter_var chapter = factory.CreateChapter(namesake.GetAlias(), kind);
    if (chapter) chapter->AddKeyword(kNameKeyword, "String");
    return chapter;
}

void DescribeComponent(VQTICatalogDescription& description, const VQTISpecObject_var& view)
{
    description.SetObject(VQTILinkableObject_var(view));
    const VQTIAlias_var named = view;
    if (!named) return;

    description.SetName(named->GetAlias());
    if (const VQTIAlias_var alias = &description) alias->SetAlias(named->GetAlias());
    description.SetKeywordValue(kNameKeyword, named->GetAlias());

    const VQTIDocumentPreview_var previewable = view;
    if (const auto preview = previewable ? CatalogPreviewOf(*previewable) : std::nullopt)
        description.SetPreview(*preview);
}

void AddDetailSheet(VQTICatalogChapterFactory& factory, VQTICatalogChapter& mainChapter, const VQTISheet& sheet)
{
    const VQTListValVQTISpecObject_var views = sheet.GetViewList();
    const VQTIAlias_var name = &sheet;
    if (!sheet.IsDetail() || views.Size() < kFirstComponentPosition || !name) return;
    const VQTICatalogChapter_var chapter = CreateChapter(factory, *name, ChapterKind::OfComponents);
    if (!chapter) return;

    const VQTICatalogDescription_var entry = mainChapter.AddDescription();
    entry->SetObject(VQTILinkableObject_var(chapter));
    entry->SetKeywordValue(kNameKeyword, name->GetAlias());
    for (int position = kFirstComponentPosition; position <= views.Size(); ++position) {
        DescribeComponent(*chapter->AddDescription(), views[position]);
    }
}

void Fill(VQTDocument& catalog, const VQTIDrawing& drawing)
{
    const VQTInit_var init = &catalog;
    const VQTICatalogChapterFactory_var factory = init ? init->GetRootContainer(VQTIContainer::ClassName()) : nullptr;
    const VQTIAlias_var name = &drawing;
    const VQTICatalogChapter_var mainChapter =
        factory && name ? CreateChapter(*factory, *name, ChapterKind::OfChapters) : nullptr;
    if (!mainChapter) return;
    for (const VQTISheet* sheet : vqt::Select<VQTISheet>(drawing.GetSheetList()))
        AddDetailSheet(*factory, *mainChapter, *sheet);
}

/// Saves the drawing's 2D components as a catalogue, a chapter per detail sheet. It logs nothing.
class VQTDrwSaveAsCatalog final : public DrawingConverter {
    VQT_DECLARE_CLASS(VQTDrwSaveAsCatalog);

private:
    void ReportMissingArguments() const override {}

    void Write(const VQTIDrawing& drawing, const std::filesystem::path& path) override
    {
        VQTSession& session = *VQTSession::GetPtrSession();
        const VQTDocument_var catalog = session.New("catalog", path.filename());
        if (!catalog) return;
        Fill(*catalog, drawing);
        session.SaveAs(*catalog, path);
        session.Remove(*catalog);
    }
};

} // namespace

VQT_REGISTER_CONVERTER(VQTDrwSaveAsCatalog, "catalog");
