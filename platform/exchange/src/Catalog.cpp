/*
 * Keeps a catalog as features of a document: a root container holds chapters, and each chapter
 * holds descriptions as its children. The classes are extensions without fields of their own; what
 * they set goes into attributes of the feature they extend. A new document gets its container in
 * `Init`, the container creates chapters, and a chapter creates descriptions. Keywords tie the
 * last two together, since a description takes a value only for a keyword that its chapter has.
 */
#include "exchange/Catalog.h"

#include "model/Container.h"
#include "model/Document.h"
#include "model/Persistency.h"

namespace vqt {
namespace {

constexpr std::string_view kCatalogContainerType = "CatalogContainer";
constexpr std::string_view kChapterType = "CatalogChapter";
constexpr std::string_view kDescriptionType = "CatalogDescription";

constexpr Attribute<ChapterKind> kChapterKind{"Kind"};
constexpr ChildAttribute kDescriptions{"Descriptions"};
constexpr Attribute<std::string> kName{"Name"};
constexpr LinkAttribute kObject{"Object"};
constexpr Attribute<std::vector<double>> kPreviewSize{"PreviewSize"};
constexpr Attribute<std::string> kPreviewPicture{"Preview"};

/// Holds the keyword's type on a chapter, and its value on a description.
Attribute<std::string> KeywordAttribute(std::string_view keyword)
{
    // The prefix keeps keywords apart from the fixed attributes: a keyword called "Name" is stored
    // as "Keyword.Name" and leaves `kName` alone.
    return {AttributeKey::Named(std::string("Keyword.").append(keyword))};
}

class Description final : public FeatureExtension<VQTICatalogDescription> {
public:
    VQTUnicodeString GetName() const override { return Self().Get(kName); }
    void SetName(const VQTUnicodeString& name) override { Self().Set(kName, name); }

    VQTILinkableObject_var GetObject() const override { return Self().GetLink(kObject); }
    void SetObject(VQTILinkableObject* object) override { Self().SetLink(kObject, object); }

    VQTUnicodeString GetKeywordValue(std::string_view keyword) const override
    {
        return Self().Get(KeywordAttribute(keyword));
    }

    HRESULT SetKeywordValue(std::string_view keyword, const VQTUnicodeString& value) override
    {
        // `AddKeyword` must have run on the parent chapter first. A description without a parent,
        // or an unknown keyword, gets E_INVALIDARG and nothing is stored.
        const Feature* const chapter = Self().GetParent();
        if (!chapter || !chapter->Has(KeywordAttribute(keyword).key)) return E_INVALIDARG;
        Self().Set(KeywordAttribute(keyword), value);
        return S_OK;
    }

    std::optional<Preview> GetPreview() const override
    {
        const std::vector<double> size = Self().Get(kPreviewSize);
        // The size tells whether there is a preview, so an empty picture with two numbers still
        // counts as one. Any other count of numbers gives nothing.
        if (size.size() != 2) return std::nullopt;
        return Preview{static_cast<float>(size[0]), static_cast<float>(size[1]), Self().Get(kPreviewPicture)};
    }

    void SetPreview(const Preview& preview) override
    {
        Self().Set(kPreviewSize, {preview.width, preview.height});
        Self().Set(kPreviewPicture, preview.svg);
    }
};

class Chapter final : public FeatureExtension<VQTICatalogChapter> {
public:
    void AddKeyword(const VQTUnicodeString& name, const VQTString& type) override
    {
        // Only the type is stored here, on the chapter; descriptions that exist already are not
        // touched.
        Self().Set(KeywordAttribute(name), type);
    }
    VQTICatalogDescription_var AddDescription() override
    {
        return &Self().CreateChild(kDescriptions, kDescriptionType);
    }

    List<VQTICatalogDescription_var> GetDescriptions() const override
    {
        return Select<VQTICatalogDescription>(Self().GetChildren(kDescriptions));
    }
};

class ChapterFactory final : public ContainerExtension<VQTICatalogChapterFactory> {
public:
    VQTICatalogChapter_var CreateChapter(const VQTUnicodeString& name, ChapterKind kind) override
    {
        Feature& chapter = Self().CreateFeature(kChapterType);
        // A chapter's name is its alias, whereas a description keeps its name in `kName`.
        chapter.Set(kAlias, name);
        chapter.Set(kChapterKind, kind);
        return &chapter;
    }

    // No chapter is marked as the main one; it is found by its type alone.
    VQTICatalogChapter_var GetMainChapter() const override { return Self().FindFeature(kChapterType); }
};

class CatalogDocument final : public DocumentExtension<VQTInit> {
public:
    void Init(bool isNew) override
    {
        // Only a new document is given a container, so that one which is not new does not receive
        // a second.
        if (isNew) Self().CreateRootContainer(kCatalogContainerType);
    }

    VQTBaseUnknown_var GetRootContainer(std::string_view interfaceName) override
    {
        return Self().GetRootContainer(interfaceName);
    }
};

const LateTypes kDocumentTypes{"VQTDocument", {"catalog"}};
const LateTypes kContainerTypes{"VQTFeatCont", {kCatalogContainerType}};
const LateTypes kFeatureTypes{kFeatureType, {kChapterType, kDescriptionType}};

const ExtensionOf<Description> kDescription{kDescriptionType};
const ExtensionOf<Chapter> kChapter{kChapterType};
const ExtensionOf<ChapterFactory> kChapterFactory{kCatalogContainerType};
// The name must stay equal to the document type declared in `kDocumentTypes`, or the extension no
// longer belongs to that type.
const ExtensionOf<CatalogDocument> kCatalogDocument{"catalog"};

} // namespace
} // namespace vqt
