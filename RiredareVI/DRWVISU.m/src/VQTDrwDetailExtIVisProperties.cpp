/*
 * Answers for the visual properties of a DrwDetail, which is either a pure detail or a ditto. Most
 * methods ask IsPureDetail and pass the call to Adapter for a pure detail or to Generic for a
 * ditto. The exceptions are the ditto's own standard values, its fixed choice of geometry, and its
 * 3D representation, which follows a successful change of the show attribute. Nothing is stored
 * here, so the kind is worked out afresh at each call.
 */
#include "DetailPreconditions.h"
#include "drafting/DetailServices.h"
#include "drafting/Generation.h"
#include "drafting/ShowManager.h"
#include "drafting/ViewVisu.h"
#include "runtime/Log.h"

/// A detail has the visual properties of a view; a ditto has the generic ones, with standard values of its own.
class VQTDrwDetailExtIVisProperties final : public VQTViewExtIVisPropertiesAdapter {
    VQT_DECLARE_CLASS(VQTDrwDetailExtIVisProperties);

    HRESULT GetStandardProperties(Values& values, Type type, Geometry geometry) override;
    HRESULT GetSubTypeFromPath(const VQTPathElement& path, Type type, Geometry& geometry) override;

    HRESULT IsGeomTypeDefined(Geometry geometry) override
    {
        if (IsPureDetail()) return Adapter::IsGeomTypeDefined(geometry);
        // These two are also the only geometries that GetSubTypeFromPath picks for a ditto.
        return geometry == Geometry::Assembly || geometry == Geometry::Global ? S_OK : E_FAIL;
    }

    HRESULT IsPropertyDefined(Geometry geometry, Type type) override
    {
        // Naming the base in the call bypasses the overrides of Adapter, which a ditto must not go
        // through.
        if (!IsPureDetail()) return Generic::IsPropertyDefined(geometry, type);
        // A pure detail has no layer at the Global geometry. SetPropertiesAttInternal refuses to
        // set one as well.
        return geometry == Geometry::Global && type == Type::Layer ? E_FAIL
                                                                   : Adapter::IsPropertyDefined(geometry, type);
    }

    bool IsEditableBy(vqt::PropertyEditor editor) override
    {
        return IsPureDetail() ? Adapter::IsEditableBy(editor) : Generic::IsEditableBy(editor);
    }

    HRESULT AddDftVPListener(VQTIDftVPListener* listener) override
    {
        // A ditto or a null listener is turned away here with E_UNEXPECTED, after TakesListener
        // has raised an assertion.
        return TakesListener(listener) ? Adapter::AddDftVPListener(listener) : E_UNEXPECTED;
    }

    HRESULT RemoveDftVPListener(VQTIDftVPListener* listener) override
    {
        return TakesListener(listener) ? Adapter::RemoveDftVPListener(listener) : E_UNEXPECTED;
    }

protected:
    HRESULT SetPropertiesAttInternal(const Values& values, Type type, Geometry geometry,
                                     vqt::Redisplay redisplay) override;

    HRESULT ResetPropertiesAttInternal(Type type, Geometry geometry) override
    {
        return IsPureDetail() ? Adapter::ResetPropertiesAttInternal(type, geometry)
                              : Generic::ResetPropertiesAtt(type, geometry);
    }

    HRESULT SetPropertiesInternal(const Values& values, const VQTPathElement& path, Type type) override
    {
        return IsPureDetail() ? Adapter::SetPropertiesInternal(values, path, type)
                              : Generic::SetProperties(values, path, type);
    }

    HRESULT ResetPropertiesInternal(const VQTPathElement& path, Type type) override
    {
        return IsPureDetail() ? Adapter::ResetPropertiesInternal(path, type) : Generic::ResetProperties(path, type);
    }

private:
    using Adapter = VQTViewExtIVisPropertiesAdapter;
    using Generic = VQTExtIVisProperties;

    bool IsPureDetail() const { return VQTDuiPureDetailPreCond(GetImpl()) != 0; }
    bool TakesListener(const VQTIDftVPListener* listener) const;
    void Show3DRepresentation(std::optional<VQTShowAttribut> show) const;
};

VQT_DEFINE_CLASS(VQTDrwDetailExtIVisProperties, DataExtension, VQTViewExtIVisPropertiesAdapter, "DrwDetail");
VQT_REGISTER_TIE(VQTIVisProperties, VQTDrwDetailExtIVisProperties);
VQT_REGISTER_TIE(VQTIDftVPListenable, VQTDrwDetailExtIVisProperties);

HRESULT VQTDrwDetailExtIVisProperties::GetStandardProperties(Values& values, Type type, Geometry geometry)
{
    using enum Type;
    // Only these types have standard values of the ditto's own, and only on the Assembly geometry.
    // Opacity, for instance, goes to Generic.
    const bool hasOwn = type == Colour || type == LineType || type == Width || type == Inheritance || type == All;
    if (IsPureDetail() || geometry != Geometry::Assembly || !hasOwn)
        return Generic::GetStandardProperties(values, type, geometry);

    // For All the generic values go in first, so that those with no standard here are filled too.
    // The ditto's own values then overwrite theirs.
    if (type == All) Generic::GetStandardProperties(values, type, geometry);
    Values standard;
    standard.SetColor(vqt::kBlack);
    standard.SetLineType(vqt::kSolidLine);
    standard.SetWidth(vqt::kMediumLine);
    values.Take(standard, type);
    // By default a ditto imposes nothing on its content. A request for Width clears the flag of
    // the width alone, while Inheritance or All clears all three. This comes after Take so that
    // Take cannot overwrite the flags.
    for (const Type imposable : {Colour, LineType, Width}) {
        if (type == imposable || type == Inheritance || type == All) values.SetInheritance(imposable, false);
    }
    return vqt::S_OWN_STANDARD;
}

HRESULT VQTDrwDetailExtIVisProperties::GetSubTypeFromPath(const VQTPathElement& path, Type type, Geometry& geometry)
{
    if (IsPureDetail()) return Adapter::GetSubTypeFromPath(path, type, geometry);
    // For a ditto the path plays no part, as the type alone decides: Width gives Assembly and Show
    // gives Global. Other types, All among them, fail and leave the geometry as it was.
    switch (type) {
    case Type::Colour:
    case Type::Opacity:
    case Type::LineType:
    case Type::Width:
    case Type::Inheritance: geometry = Geometry::Assembly; return S_OK;
    case Type::Layer:
    case Type::Show:
    case Type::Pick: geometry = Geometry::Global; return S_OK;
    default: return E_FAIL;
    }
}

HRESULT VQTDrwDetailExtIVisProperties::SetPropertiesAttInternal(const Values& values, Type type, Geometry geometry,
                                                                vqt::Redisplay redisplay)
{
    if (IsPureDetail())
        return type == Type::Layer ? E_FAIL : Adapter::SetPropertiesAttInternal(values, type, geometry, redisplay);

    const HRESULT result = Generic::SetPropertiesAtt(values, type, geometry, redisplay);
    // The 3D representation follows only once the ditto itself has taken the change, so a failed
    // call leaves both as they were.
    if (SUCCEEDED(result) && type == Type::Show) Show3DRepresentation(values.GetShowAttr());
    return result;
}

void VQTDrwDetailExtIVisProperties::Show3DRepresentation(std::optional<VQTShowAttribut> show) const
{
    // The representation comes from the ditto itself, but its manager is reached through the view
    // that holds the ditto and that view's result. Each step may give null, and then nothing is
    // shown or hidden.
    const VQTIDftGen3DRepresentation_var generated = GetImpl();
    const VQTBaseUnknown_var representation = generated ? generated->Get3DRepresentation() : nullptr;
    const VQTIDrwEltInView_var element = GetImpl();
    const VQTIDrwResult_var view = element ? element->GetView() : nullptr;
    const VQTIHlrView_var result = view ? view->GetResult() : nullptr;
    const VQTIDftGenSRMgr_var manager = result;
    if (!representation || !manager) return;

    // An empty show attribute equals neither value, so the representation keeps its state.
    if (show == VQTShowAttribut::NoShow) manager->Hide(representation);
    if (show == VQTShowAttribut::Show) manager->Show(representation);
}

bool VQTDrwDetailExtIVisProperties::TakesListener(const VQTIDftVPListener* listener) const
{
    if (listener && IsPureDetail()) return true;
    // The pointer is judged first, so a null listener is reported as such even on a ditto.
    vqt::AssertionFailed(listener ? vqt::Assertion::BoolIsFalse : vqt::Assertion::OnPointer);
    return false;
}
