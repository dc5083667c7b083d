#include "VQTDittoServices.h"

#include "visualisation/Toolboxes.h"

HRESULT VQTDittoServices::CreateDitto(VQTISketch* sketch, VQTI2DDetail* detail, VQTI2DDitto_var* ditto)
{
    if (!ditto || FAILED(VQTDfsDittoServices::CreateDitto(sketch, detail, *ditto)) || !*ditto) return E_FAIL;
    VQTDftVisPropertiesToolbox::SetLayer(*ditto);
    return S_OK;
}

HRESULT VQTDittoServices::ExplodeObject(VQTBaseUnknown* child, VQTI2DDitto* ditto, VQTBaseUnknown_var* result)
{
    return result ? VQTDfsDittoServices::ExplodeObject(child, ditto, *result) : E_INVALIDARG;
}

HRESULT VQTDittoServices::Exposes(VQTI2DDetail* detail, const GUID& iid, VQTBaseUnknown_var* exposed, VQTISheet* sheet)
{
    return exposed ? VQTDfsDittoServices::Exposes(detail, iid, *exposed, sheet) : E_INVALIDARG;
}

HRESULT VQTDittoServices::Exposes(VQTI2DDetail* detail, VQTISheet* sheet)
{
    VQTBaseUnknown_var exposed;
    return VQTDfsDittoServices::Exposes(detail, IUnknown::ClassId(), exposed, sheet);
}

HRESULT VQTDittoServices::Get2DMatrix(double* matrix, double x, double y, double anchorX, double anchorY, double angle,
                                      double scale, bool flipX, bool flipY)
{
    if (!matrix) return E_INVALIDARG;
    VQTMathTransformation2D computed;
    const HRESULT result =
        VQTDfsDittoServices::Get2DMatrix(computed, {{x, y}, {anchorX, anchorY}, angle, scale, flipX, flipY});
    if (SUCCEEDED(result)) std::ranges::copy(std::bit_cast<vqt::RealsOf<VQTMathTransformation2D>>(computed), matrix);
    return result;
}

HRESULT VQTDittoServices::BecomeModifiable(VQTBaseUnknown* object, int mode)
{
    return VQTDfsDittoServices::BecomeModifiable(object, mode);
}

HRESULT VQTDittoServices::Explode(VQTI2DDitto* ditto, bool deep)
{
    return VQTDfsDittoServices::Explode(ditto, deep, nullptr);
}

HRESULT VQTDittoServices::GetDittoChildrenList(VQTI2DDitto* ditto, VQTIUnknownList* children)
{
    return VQTDfsDittoServices::GetDittoChildrenList(ditto, children);
}

HRESULT VQTDittoServices::GetTrueDittoChildrenList(VQTI2DDitto* ditto, VQTIUnknownList* children)
{
    return VQTDfsDittoServices::GetTrueDittoChildrenList(ditto, children);
}

HRESULT VQTDittoServices::IsDittoExposable(VQTI2DDitto* ditto)
{
    return VQTDfsDittoServices::IsDittoExposable(ditto);
}

HRESULT VQTDittoServices::IsGeomCompatibleModel(IUnknown* first, IUnknown* second, bool& compatible)
{
    return VQTDfsDittoServices::IsGeomCompatibleModel(first, second, compatible);
}

bool VQTDittoServices::IsInsideRefreshDittosVisu()
{
    return VQTDfsDittoServices::IsInsideRefreshDittosVisu();
}

HRESULT VQTDittoServices::IsModifiable(VQTBaseUnknown* object, bool& modifiable)
{
    return VQTDfsDittoServices::IsModifiable(object, modifiable);
}

HRESULT VQTDittoServices::IsolateFromExternalReference(IUnknown* object)
{
    return VQTDfsDittoServices::IsolateFromExternalReference(object);
}

HRESULT VQTDittoServices::RefreshDittosVisu(VQTI2DDetail* detail, int mode)
{
    return VQTDfsDittoServices::RefreshDittosVisu(detail, mode);
}

HRESULT VQTDittoServices::ReplaceDetail(IUnknown* ditto, IUnknown* replacement)
{
    return VQTDfsDittoServices::ReplaceDetail(
        ditto, replacement,
        {.keepPosition = true, .allInstances = false, .keepAngleAndScale = true, .keepOwnElements = false});
}

HRESULT VQTDittoServices::SetPosition(VQTI2DDitto* ditto, double x, double y, double anchorX, double anchorY,
                                      double angle, double scale, bool mirrored)
{
    return VQTDfsDittoServices::SetPosition(ditto, {{x, y}, {anchorX, anchorY}, angle, scale, false, mirrored});
}

HRESULT VQTDittoServices::VisitDittoChildren(VQTI2DDitto* ditto, VQTIVisitor* visitor)
{
    return VQTDfsDittoServices::VisitDittoChildren(ditto, visitor);
}

HRESULT VQTDittoServices::VisitTrueDittoChildren(VQTI2DDitto* ditto, VQTIVisitor* visitor)
{
    return VQTDfsDittoServices::VisitTrueDittoChildren(ditto, visitor);
}

int VQT2DLocalDetailPreCond(IUnknown* object)
{
    const VQTIStandard_var standard = VQTI2DDetail_var(object);
    return standard && SUCCEEDED(standard->GetLinkState()) ? 1 : 0;
}
