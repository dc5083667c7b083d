#pragma once

#include "Registration.h"
#include "drafting/DittoServices.h"

/// The module's front for `VQTDfsDittoServices`, which says what each operation does.
class VQT_EXPORT VQTDittoServices {
public:
    static HRESULT BecomeModifiable(VQTBaseUnknown* object, int mode);
    /// The new instance is put on the current layer. Every failure is E_FAIL.
    static HRESULT CreateDitto(VQTISketch* sketch, VQTI2DDetail* detail, VQTI2DDitto_var* ditto);
    static HRESULT Explode(VQTI2DDitto* ditto, bool deep);
    static HRESULT ExplodeObject(VQTBaseUnknown* child, VQTI2DDitto* ditto, VQTBaseUnknown_var* result);
    static HRESULT Exposes(VQTI2DDetail* detail, const GUID& iid, VQTBaseUnknown_var* exposed, VQTISheet* sheet);
    static HRESULT Exposes(VQTI2DDetail* detail, VQTISheet* sheet);
    /// `matrix` receives six numbers: the two columns, then the translation.
    static HRESULT Get2DMatrix(double* matrix, double x, double y, double anchorX, double anchorY, double angle,
                               double scale, bool flipX, bool flipY);
    static HRESULT GetDittoChildrenList(VQTI2DDitto* ditto, VQTIUnknownList* children);
    static HRESULT GetTrueDittoChildrenList(VQTI2DDitto* ditto, VQTIUnknownList* children);
    static HRESULT IsDittoExposable(VQTI2DDitto* ditto);
    static HRESULT IsGeomCompatibleModel(IUnknown* first, IUnknown* second, bool& compatible);
    static bool IsInsideRefreshDittosVisu();
    static HRESULT IsModifiable(VQTBaseUnknown* object, bool& modifiable);
    static HRESULT IsolateFromExternalReference(IUnknown* object);
    static HRESULT RefreshDittosVisu(VQTI2DDetail* detail, int mode);
    /// Only this one instance changes its detail. It keeps its position, angle and scale.
    static HRESULT ReplaceDetail(IUnknown* ditto, IUnknown* replacement);
    static HRESULT SetPosition(VQTI2DDitto* ditto, double x, double y, double anchorX, double anchorY, double angle,
                               double scale, bool mirrored);
    static HRESULT VisitDittoChildren(VQTI2DDitto* ditto, VQTIVisitor* visitor);
    static HRESULT VisitTrueDittoChildren(VQTI2DDitto* ditto, VQTIVisitor* visitor);
};

/// A precondition on a selected object, which the platform finds by name: 1 for a detail that can be worked on.
extern "C" VQT_EXPORT int VQT2DLocalDetailPreCond(IUnknown* object);
