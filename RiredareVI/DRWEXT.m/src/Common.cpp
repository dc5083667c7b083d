/*
 * Helpers shared by the automation objects: refusing a member, finishing an isolation, reordering,
 * enumerating and recording a property access. They hold no state and report through their result
 * or an empty handle.
 */
#include "Common.h"

#include "VQTDrwIsolateServices.h"
#include "automation/BaseObject.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Ordering.h"
#include "frame/Journal.h"

namespace {

/// Nothing, after an assertion, for an array that is empty or holds anything but features.
std::optional<VQTListValVQTISpecObject_var> ToFeatures(const SAFEARRAY& array)
{
    if (array.empty()) {
        vqt::AssertionFailed(vqt::Assertion::BoolIsFalse);
        return std::nullopt;
    }
    VQTListValVQTISpecObject_var features;
    for (const VARIANT& element : array) {
        const VQTISpecObject_var feature = element.AsObject();
        // One bad element discards the whole list, so no caller ever works on a partial order.
        if (!feature) {
            vqt::AssertionFailed("Internal error");
            return std::nullopt;
        }
        features.Append(feature);
    }
    return features;
}

} // namespace

HRESULT RefuseInLayout(std::string_view member, std::string_view reason, std::source_location where)
{
    // `where` defaults at the call site, so the assertion points to the refusing member and not to
    // this helper.
    vqt::AssertionFailed(std::string(member).append(reason), where);
    return E_FAIL;
}

HRESULT ConcludeIsolation(HRESULT result, const IUnknown* display)
{
    if (FAILED(result)) {
        VQTDrwIsolateServices::IsolateFailed();
    } else if (display) {
        VQTDfsVisuEventsToolbox::DispatchModify(display->GetImpl());
    }
    return result;
}

HRESULT ApplyOrder(const IUnknown* owner, const SAFEARRAY& array)
{
    const auto order = ToFeatures(array);
    const VQTIDftOrdering_var ordering = owner;
    // The handles are tested before they are used, and Reorder runs only once CanReorder has
    // accepted the complete list.
    return order && ordering && ordering->CanReorder(*order) ? ordering->Reorder(*order) : E_FAIL;
}

HRESULT Enumerate(const VQTListValVQTBaseUnknown_var& elements, const IID& elementInterface,
                  VQTBaseUnknown_var& enumerator)
{
    VQTListValVQTBaseUnknown_var own;
    for (const VQTBaseUnknown_var& element : elements) {
        if (element && element->FindInterface(elementInterface)) own.Append(element->GetImpl());
    }
    // The output is overwritten even when nothing qualifies, so an enumerator passed in does not
    // survive a failure.
    enumerator = own.IsEmpty() ? nullptr : vqt::Make<VQTEnumDisp>(std::move(own), elementInterface);
    return enumerator ? S_OK : E_FAIL;
}

VQTICallTrac2_var TraceProperty(VQTBaseDispatch* owner, std::initializer_list<ChildProperty> properties,
                                VQTBaseDispatch* child)
{
    if (!owner || !child) return nullptr;
    // The first matching entry wins. For a child of several kinds, the order of the list therefore
    // decides which member is recorded.
    for (const auto& [childInterface, member] : properties) {
        if (!child->IsAKindOf(childInterface)) continue;
        VQTICallTrac2_var call = GenTrac();
        call->SetInterfaceName(owner->IsA());
        call->SetMethodName(member, VQTICallTrac2::MemberKind::PropertyGet);
        call->SetObject(owner);
        call->SetResult(child);
        return call;
    }
    return nullptr;
}
