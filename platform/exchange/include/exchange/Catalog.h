#pragma once

#include "exchange/ViewImages.h"
#include "model/SpecObject.h"

VQT_HANDLE(VQTICatalogChapter);
VQT_HANDLE(VQTICatalogChapterFactory);
VQT_HANDLE(VQTICatalogDescription);

/// An entry of a chapter: a component of some document, or a further chapter.
class VQTICatalogDescription : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTICatalogDescription);

    virtual VQTUnicodeString GetName() const = 0;
    virtual void SetName(const VQTUnicodeString& name) = 0;

    virtual VQTILinkableObject_var GetObject() const = 0;
    virtual void SetObject(VQTILinkableObject* object) = 0;

    virtual VQTUnicodeString GetKeywordValue(std::string_view keyword) const = 0;
    /// Fails for a keyword that the chapter does not have.
    virtual HRESULT SetKeywordValue(std::string_view keyword, const VQTUnicodeString& value) = 0;

    virtual std::optional<Preview> GetPreview() const = 0;
    virtual void SetPreview(const Preview& preview) = 0;
};

/// Its name is its alias.
class VQTICatalogChapter : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTICatalogChapter);

    virtual void AddKeyword(const VQTUnicodeString& name, const VQTString& type) = 0;
    virtual VQTICatalogDescription_var AddDescription() = 0;
    virtual vqt::List<VQTICatalogDescription_var> GetDescriptions() const = 0;
};

enum class ChapterKind {
    OfChapters = 0,
    OfComponents = 1,
};

/// The root container of a "catalog" document.
class VQTICatalogChapterFactory : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTICatalogChapterFactory);

    virtual VQTICatalogChapter_var CreateChapter(const VQTUnicodeString& name, ChapterKind kind) = 0;
    /// The chapter that was created first.
    virtual VQTICatalogChapter_var GetMainChapter() const = 0;
};
