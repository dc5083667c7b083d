#pragma once

#include "math/Transformation3D.h"
#include "runtime/Ref.h"
#include "runtime/Text.h"

VQT_HANDLE(VQTIMovable);
VQT_HANDLE(VQTIProduct);
class VQTDocument;

/// A node of an assembly. A part has one too, which stands for it as a whole.
class VQTIProduct : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIProduct);

    /// Empty for the root of a document.
    virtual VQTIProduct_var GetFatherProduct() const = 0;
    virtual vqt::List<VQTIProduct_var> GetChildren() const = 0;
    /// A new node below this one, which places `shape`, a part or a body, if one is given.
    virtual VQTIProduct_var AddProduct(const VQTUnicodeString& name, const IUnknown* shape) = 0;
    /// Empty for a node that only groups others, and while the shape's document is not in the session.
    virtual VQTBaseUnknown_var GetShape() const = 0;
};

/// Something that has a position within its father.
class VQTIMovable : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIMovable);

    virtual VQTMathTransformation GetPosition() const = 0;
    virtual void SetPosition(const VQTMathTransformation& position) = 0;
};

namespace vqt {

inline constexpr std::string_view kProductType = "Product";

/// The root of a document of type "VQTProduct", which a new document has from the start; empty for other documents.
VQTIProduct_var RootProductOf(const VQTDocument* document);

/// The product that stands for a part's feature. A part that has none yet gets one.
VQTIProduct_var ProductOfPart(const IUnknown* part);

/// Where a product lies within the root of its assembly.
VQTMathTransformation AbsolutePositionOf(const VQTIProduct* product);

} // namespace vqt
