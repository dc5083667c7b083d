#pragma once

#include "model/SpecObject.h"

// A drawing's features are each other's parts in this way:
//
//     drawing > sheet > view > make-up
//                            > result (the "HlrViewFeat") > draw items
//                            > definition (section, projection, detail) > profile sketch
//                            > links to 3D
//                            > callouts, sketched geometry, dittos, annotations
//
// On the screen, and so in a path, the make-up stands between the sheet and the view.

VQT_HANDLE(VQTIDbsViewsOfComponent);
VQT_HANDLE(VQTIDftDocumentServices);
VQT_HANDLE(VQTIDftDrawing);
VQT_HANDLE(VQTIDftViewMakeUp);
VQT_HANDLE(VQTIDrawing);
VQT_HANDLE(VQTIDrwCreateDraftingStructure);
VQT_HANDLE(VQTIDrwFactory);
VQT_HANDLE(VQTIPlanquet);
VQT_HANDLE(VQTISheet);
VQT_HANDLE(VQTIView);

enum class SheetKind { Ordinary, Detail };

/// A detail that is made for a user is loaded at once, ready to be worked in.
enum class DetailCreation { Interactive = 0, Batch = 1 };

/// The root of a drawing or of a 2D layout.
class VQTIDrawing : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrawing);

    virtual VQTListValVQTISpecObject_var GetSheetList() const = 0;

    /// Gives the sheet its name, its main view and its background view. The first sheet becomes the current one.
    virtual HRESULT AddSheet(VQTISheet* sheet, SheetKind kind = SheetKind::Ordinary) = 0;

    /// When the current sheet is removed, the first takes its place. Null leaves the drawing without one.
    virtual VQTISheet_var GetCurrentSheet() const = 0;
    virtual HRESULT SetCurrentSheet(VQTISheet* sheet) = 0;
};

class VQTIDftDrawing : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftDrawing);

    virtual vqt::List<VQTISheet_var> GetSheets() const = 0;
    /// The current view of the current sheet.
    virtual VQTIView_var GetActiveView() const = 0;
};

/// Marks the root of a 2D layout.
class VQTIPlanquet : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPlanquet);
};

/// The views of a drawing or a sheet; a view answers with itself.
class VQTIDbsViewsOfComponent : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDbsViewsOfComponent);

    virtual HRESULT GetViews(VQTListValVQTISpecObject_var& views) const = 0;
};

/// Answered by every document that can hold a drawing or a 2D layout.
class VQTIDftDocumentServices : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftDocumentServices);

    virtual VQTBaseUnknown_var GetDrawing() const = 0;
};

/// Answered by the container of a drawing or a 2D layout. What it makes belongs to nothing until it is added.
class VQTIDrwFactory : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwFactory);

    /// Empty if the container has a drawing already.
    virtual VQTIDrawing_var CreateDrawing(const VQTUnicodeString& standard) = 0;
    virtual VQTISheet_var CreateSheet() = 0;
    /// The make-up of a new view, or of the definition of a new 2D component.
    virtual VQTIDftViewMakeUp_var CreateView() = 0;
    virtual VQTIDftViewMakeUp_var CreateDetail(DetailCreation creation = DetailCreation::Batch) = 0;
};

/// Answered by a document's compound container.
class VQTIDrwCreateDraftingStructure : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwCreateDraftingStructure);

    /// Each makes the container, with its standard as the only feature, and initialises it. Empty if it exists.
    virtual VQTIContainer_var CreateDraftingStructure() = 0;
    virtual VQTIContainer_var CreateLayoutStructure() = 0;
};

namespace vqt {

inline constexpr std::string_view kDrawingContainerType = "VQTDrwCont";
inline constexpr std::string_view kLayoutContainerType = "VQTPLQCont";

// For extensions that serve drawings and 2D layouts alike.
inline const std::initializer_list<std::string_view> kDraftingContainerTypes{kDrawingContainerType,
                                                                             kLayoutContainerType};
inline const std::initializer_list<std::string_view> kDrawingTypes{"DrwDrawing", "LayoutPLQ"};
inline const std::initializer_list<std::string_view> kSheetTypes{"Sheet", "SheetPLQ"};
inline const std::initializer_list<std::string_view> kViewTypes{"View", "ViewPLQ", "DrwDetailDefinition"};
inline constexpr std::string_view kMakeUpType = "ViewMakeUp";

/// The drawing that a document's drafting services give, as `T`; empty if a step of the way is missing.
template <class T = VQTIDrawing>
Ref<T> DrawingOf(const IUnknown* document)
{
    const VQTIDftDocumentServices_var services = document;
    return services ? services->GetDrawing() : nullptr;
}

} // namespace vqt
