/*
 * Changes the graphic properties of views through the base class, and adds a lock and listeners to
 * it. The public calls pass straight on to their Internal counterparts. Those that take a geometry
 * report a success to the listeners and do not look at the lock. Those that take a path refuse a
 * locked view and tell no listener themselves.
 */
#include "drafting/AreaFill.h"
#include "drafting/View.h"
#include "drafting/ViewVisu.h"
#include "model/Feature.h"

VQT_DEFINE_PLATFORM_CLASS(VQTViewExtIVisPropertiesAdapter, VQTExtIVisProperties);

namespace {

using Adapter = VQTViewExtIVisPropertiesAdapter;

const vqt::LateTypes kFoldingLines{"2DLine", {"VQTDrwConstructLine"}};

const vqt::ExtensionOf<Adapter> kViewProperties{"View", "ViewPLQ"};
const vqt::ExtensionOf<vqt::PlainVisProperties<VQTVisGeomType::Line>> kLineProperties{"VQTEarlyGenItem",
                                                                                      vqt::kGeneratedShapeType};
const vqt::ExtensionOf<vqt::PlainVisProperties<VQTVisGeomType::Point>> kPointProperties{"VQTEarlyGenPoint"};

} // namespace

HRESULT Adapter::SetPropertiesAtt(const Values& values, Type type, Geometry geometry, vqt::Redisplay redisplay)
{
    return SetPropertiesAttInternal(values, type, geometry, redisplay);
}

HRESULT Adapter::ResetPropertiesAtt(Type type, Geometry geometry)
{
    return ResetPropertiesAttInternal(type, geometry);
}

HRESULT Adapter::SetProperties(const Values& values, const VQTPathElement& path, Type type)
{
    return SetPropertiesInternal(values, path, type);
}

HRESULT Adapter::ResetProperties(const VQTPathElement& path, Type type)
{
    return ResetPropertiesInternal(path, type);
}

HRESULT Adapter::SetPropertiesAttInternal(const Values& values, Type type, Geometry geometry, vqt::Redisplay redisplay)
{
    return TellListeners(VQTExtIVisProperties::SetPropertiesAtt(values, type, geometry, redisplay), type);
}

HRESULT Adapter::ResetPropertiesAttInternal(Type type, Geometry geometry)
{
    return TellListeners(VQTExtIVisProperties::ResetPropertiesAtt(type, geometry), type);
}

HRESULT Adapter::SetPropertiesInternal(const Values& values, const VQTPathElement& path, Type type)
{
    return IsEditableBy(vqt::PropertyEditor::User) ? VQTExtIVisProperties::SetProperties(values, path, type) : E_FAIL;
}

HRESULT Adapter::ResetPropertiesInternal(const VQTPathElement& path, Type type)
{
    return IsEditableBy(vqt::PropertyEditor::User) ? VQTExtIVisProperties::ResetProperties(path, type) : E_FAIL;
}

HRESULT Adapter::IsGeomTypeDefined(Geometry geometry)
{
    return geometry == Geometry::Global || geometry == Geometry::Assembly ? S_OK : E_FAIL;
}

HRESULT Adapter::IsPropertyDefined(Geometry geometry, Type type)
{
    // Symbol is refused for whatever geometry is given, before the base class is asked.
    return type == Type::Symbol ? E_FAIL : VQTExtIVisProperties::IsPropertyDefined(geometry, type);
}

bool Adapter::IsEditableBy(vqt::PropertyEditor editor)
{
    const VQTIDrwLock_var lock = GetImpl();
    // The lock binds the User editor alone, and an object that does not answer VQTIDrwLock counts
    // as unlocked.
    return editor != vqt::PropertyEditor::User || !lock || !lock->IsLocked();
}

HRESULT Adapter::AddDftVPListener(VQTIDftVPListener* listener)
{
    // A listener that is already registered is not added again, so one change is told to it once.
    if (std::ranges::count(listeners_, listener, &vqt::Weak<VQTIDftVPListener>::Get) > 0) return S_FALSE;
    listeners_.emplace_back(listener);
    return S_OK;
}

HRESULT Adapter::RemoveDftVPListener(VQTIDftVPListener* listener)
{
    return std::erase(listeners_, listener) > 0 ? S_OK : S_FALSE;
}

HRESULT Adapter::TellListeners(HRESULT result, Type type)
{
    // S_FALSE is not a failure, so the listeners hear of that result too.
    if (FAILED(result)) return result;
    // A copy, since a listener may leave.
    for (const auto& entry : std::vector(listeners_)) {
        // The entries are weak: one whose listener has gone gives null here and is passed over.
        if (const VQTIDftVPListener_var listener = entry.Get()) listener->OnVisPropertiesChanged(GetImpl(), type);
    }
    return result;
}
