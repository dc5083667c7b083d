#include "Registration.h"
#include "sketcher/ConstraintQuery.h"
#include "sketcher/GeometricToolbox.h"

namespace {

using Model = VQTSketchingAssistantModel;
using Manager = VQTSktConstraintManager;
using Found = std::optional<VQTSktConstraint>;
using Query = VQTSktConstraintQueryToolbox;
using Creation = VQTSktCstQueryModelToolbox;

/// The sketcher's services for one kind of geometry.
struct GeometryKind {
    IID iid;
    HRESULT (*getConstraint)(const IUnknown*, const Model&, const Manager&, Found&);
    HRESULT (*createConstraint)(const IUnknown*, const VQTSktConstraint&, VQTListValVQTBaseUnknown_var*);
};

template <class Geometry, auto kGet, auto kCreate>
constexpr GeometryKind kKind{Geometry::ClassId(),
                             [](const IUnknown* element, const Model& model, const Manager& manager, Found& found) {
                                 return kGet(vqt::Ref<Geometry>(element), model, manager, found);
                             },
                             kCreate};

/// The first that an element answers counts, so a circle is never taken for a plain curve.
constexpr GeometryKind kGeometryKinds[] = {
    kKind<IDMLine2D, Query::GetConstraintOnLine, Creation::CreateConstraintOnLine>,
    kKind<IDMCircle2D, Query::GetConstraintOnCircle, Creation::CreateConstraintOnCircle>,
    kKind<IDMEllipse2D, Query::GetConstraintOnEllipse, Creation::CreateConstraintOnEllipse>,
    kKind<IDMCurve2D, Query::GetConstraintOnCurve, Creation::CreateConstraintOnCurve>,
    kKind<IDMPoint2D, Query::GetConstraintOnPoint, Creation::CreateConstraintOnPoint>,
};

const GeometryKind* KindOf(const IUnknown& element)
{
    for (const GeometryKind& kind : kGeometryKinds) {
        if (element.FindInterface(kind.iid)) return &kind;
    }
    return nullptr;
}

/// What both queries answer alike.
class GeometryQuery : public VQTBaseUnknown {
public:
    HRESULT GetConstraint(const Model& model, const Manager& manager, Found& found) const
    {
        const GeometryKind* const kind = KindOf(*this);
        return kind ? kind->getConstraint(GetImpl(), model, manager, found) : E_FAIL;
    }
};

} // namespace

class VQTDrwConstraintQueryExt final : public GeometryQuery {
    VQT_DECLARE_CLASS(VQTDrwConstraintQueryExt);

    HRESULT CreateConstraint(const VQTSktConstraint& constraint, VQTListValVQTBaseUnknown_var* created) const
    {
        if (!GetImpl()->IsAKindOf("VQTEarlyGenItem") && !GetImpl()->IsAKindOf("VQTEarlyGenPoint")) return S_FALSE;
        const GeometryKind* const kind = KindOf(*this);
        return kind ? kind->createConstraint(GetImpl(), constraint, created) : E_FAIL;
    }
};

VQT_DEFINE_CLASS(VQTDrwConstraintQueryExt, CodeExtension, VQTBaseUnknown, "VQTEarlyGenItem", "VQTEarlyGenPoint");
VQT_REGISTER_TIE(VQTIDrwConstraintQuery, VQTDrwConstraintQueryExt);

/// The profile of a new view snaps to elements, but is not constrained to them.
class VQTDrwViewCreationQueryExt final : public GeometryQuery {
    VQT_DECLARE_CLASS(VQTDrwViewCreationQueryExt);

    HRESULT CreateConstraint(const VQTSktConstraint&, VQTListValVQTBaseUnknown_var*) const { return S_FALSE; }
};

VQT_DEFINE_CLASS(VQTDrwViewCreationQueryExt, CodeExtension, VQTBaseUnknown, "VQTEarlyGenItem", "VQTEarlyGenPoint",
                 "2DGeometry", "VQTPath2DLine");
VQT_REGISTER_TIE(VQTIDrwViewCreationQuery, VQTDrwViewCreationQueryExt);

class VQTCstParentGenItemExt final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTCstParentGenItemExt);
};

VQT_DEFINE_CLASS(VQTCstParentGenItemExt, CodeExtension, VQTBaseUnknown, "VQTEarlyGenItem");
VQT_REGISTER_TIE(VQTISktConstraintParent, VQTCstParentGenItemExt);

class VQTDrwConstraintParentExt final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwConstraintParentExt);
};

VQT_DEFINE_CLASS(VQTDrwConstraintParentExt, CodeExtension, VQTBaseUnknown, "VQTPathObject");
VQT_REGISTER_TIE(VQTISktConstraintParent, VQTDrwConstraintParentExt);
