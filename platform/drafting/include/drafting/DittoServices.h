#pragma once

#include "sketcher/Detail.h"

class VQTIUnknownList;
class VQTIVisitor;
class VQTISheet;
class VQTISketch;
VQT_HANDLE(VQTIStandard);

/// The tie of a detail to the one in another document that it is a copy of. Every detail answers it.
class VQTIStandard : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIStandard);

    /// S_OK for a copy, whether or not its original can be reached; S_FALSE for a detail of the drawing's own.
    /// Fails for a detail that has been removed.
    virtual HRESULT GetLinkState() const = 0;

    /// The original, while its document is in the session.
    virtual VQTI2DDetail_var GetReference() const = 0;
    /// The original; its document is opened if it has to be.
    virtual VQTI2DDetail_var LoadReference() = 0;
    /// The file of the original's document: where it is open, else the one that the link leads to; empty where that
    /// file is missing or holds another document.
    virtual VQTUnicodeString GetReferenceName() const = 0;
};

/// Where an instance lies: the detail's point `anchor` comes to lie at `position`.
struct DittoPlacement {
    VQTMathPoint2D position;
    VQTMathPoint2D anchor;
    double angle = 0;
    double scale = 1;
    bool flipX = false; ///< Negates the detail's x.
    bool flipY = false;
};

struct ReplaceDetailOptions {
    bool keepPosition;
    bool allInstances; ///< Every instance of the same detail in the drawing, not only the given one.
    bool keepAngleAndScale;
    bool keepOwnElements;
};

/// What can be done with details and their instances. A missing argument gives E_INVALIDARG.
///
/// An instance shows the elements of its detail. Of those that are modifiable it has copies of its own.
struct VQTDfsDittoServices {
    /// A detail of another document is copied into the sketch's first; see `VQTIStandard`.
    static HRESULT CreateDitto(VQTISketch* sketch, VQTI2DDetail* detail, VQTI2DDitto_var& ditto);
    /// Fails for a placement that is not finite, or whose scale is not positive.
    static HRESULT Get2DMatrix(VQTMathTransformation2D& matrix, const DittoPlacement& placement);
    static HRESULT SetPosition(VQTI2DDitto* ditto, const DittoPlacement& placement);
    /// `replacement` is a detail, or an instance of one.
    static HRESULT ReplaceDetail(IUnknown* ditto, IUnknown* replacement, ReplaceDetailOptions options);

    /// The "true" children are those that are no instances themselves. All fail while the detail cannot be reached.
    static HRESULT GetDittoChildrenList(VQTI2DDitto* ditto, VQTIUnknownList* children);
    static HRESULT GetTrueDittoChildrenList(VQTI2DDitto* ditto, VQTIUnknownList* children);
    static HRESULT VisitDittoChildren(VQTI2DDitto* ditto, VQTIVisitor* visitor);
    static HRESULT VisitTrueDittoChildren(VQTI2DDitto* ditto, VQTIVisitor* visitor);

    /// Fails for what is no element of a detail. Unless `mode` is 0, the instances that exist get their copies too.
    static HRESULT BecomeModifiable(IUnknown* element, int mode);
    static HRESULT IsModifiable(IUnknown* element, bool& modifiable);

    /// Puts copies of what the instance shows in its place. With `deep`, nested instances are exploded too.
    static HRESULT Explode(VQTI2DDitto* ditto, bool deep, VQTIUnknownList* results);
    /// Copies one child of the instance to where the instance shows it. The instance stays.
    static HRESULT ExplodeObject(IUnknown* child, VQTI2DDitto* ditto, VQTBaseUnknown_var& result);

    /// S_OK if the instance's detail lies on no sheet of the instance's drawing, else S_FALSE.
    static HRESULT IsDittoExposable(VQTI2DDitto* ditto);
    /// Puts the detail on a detail sheet, as the drawing's own. `exposed` is that detail, which must answer `iid`.
    static HRESULT Exposes(VQTI2DDetail* detail, const IID& iid, VQTBaseUnknown_var& exposed, VQTISheet* sheet);
    /// Has a copied detail, or the one of an instance, forget its original. S_FALSE if it has none.
    static HRESULT IsolateFromExternalReference(IUnknown* object);
    /// Whether the geometry of both objects' drawings is at the same modeler scale.
    static HRESULT IsGeomCompatibleModel(IUnknown* first, IUnknown* second, bool& compatible);

    /// The modes of `RefreshDittosVisu`. After a synchronisation, instances also get the copies that they lack.
    static constexpr int kAfterEdition = 1;
    static constexpr int kBeforeSynchronisation = 2;
    static constexpr int kAfterSynchronisation = 3;

    /// Has every instance that shows the detail, however deeply nested, displayed anew.
    static HRESULT RefreshDittosVisu(VQTI2DDetail* detail, int mode);
    static bool IsInsideRefreshDittosVisu();
};

namespace vqt {

/// From a copied detail to its original.
inline constexpr LinkAttribute kDetailReference{"Reference"};

} // namespace vqt
