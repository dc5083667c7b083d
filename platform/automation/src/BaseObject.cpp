/*
 * Holds the behaviour that automation objects share: how they name themselves, reach their parent
 * and application, and hand out items. Most objects leave through `HandOutAs`, which picks the
 * interface by identifier. A `ListCollection` answers its count, lookups and enumeration from one
 * kept list, which `GetListed` obtains and the subclass fills.
 */
#include "automation/BaseObject.h"

#include "automation/Application.h"
#include "model/SpecObject.h"
#include "runtime/Dictionary.h"

VQT_DEFINE_PLATFORM_CLASS(VQTBaseObject, VQTBaseUnknown);
VQT_DEFINE_PLATFORM_CLASS(VQTBaseCollection, VQTBaseUnknown);

HRESULT vqt::HandOutAs(const IID& iid, const IUnknown* object, VQTBaseDispatch_var& output)
{
    const VQTMetaClass* const interface = FindInterfaceMetaObject(iid);
    // An unknown identifier, a null object and an interface that the object lacks all end as null
    // here, and so as an emptied output with E_NOINTERFACE. The untyped answer must go back
    // through its own interface's class before the cast, which keeps the object that was meant
    // where a component stands for several.
    void* const answer = interface && object ? object->FindInterface(iid) : nullptr;
    return HandOut(answer ? dynamic_cast<VQTBaseDispatch*>(interface->FromInterface(answer)) : nullptr, output);
}

HRESULT VQTBaseAutomation::get_Application(OVRINApplication_var& application)
{
    application = vqt::TheApplication();
    return application ? S_OK : E_FAIL;
}

HRESULT VQTBaseAutomation::GetItem(const BSTR& name, VQTBaseDispatch_var& item)
{
    // The name is that of an interface, not of an element: the component is asked for another side
    // of itself. `ListCollection` overrides this to look among its elements.
    return FAILED(vqt::HandOutAs(GUID::OfName(name), this, item)) ? E_FAIL : S_OK;
}

HRESULT VQTBaseObject::get_Parent(VQTBaseDispatch_var& parent)
{
    parent = vqt::TheApplication();
    return parent ? S_OK : E_FAIL;
}

HRESULT VQTBaseObject::get_Name(BSTR& name)
{
    // Reading and writing must choose alike between the alias and `name_`, or a name once written
    // would not be read back.
    const VQTIAlias_var alias = this;
    name = alias ? alias->GetAlias() : name_;
    return S_OK;
}

HRESULT VQTBaseObject::put_Name(const BSTR& name)
{
    if (const VQTIAlias_var alias = this) {
        alias->SetAlias(name);
    } else {
        name_ = name;
    }
    return S_OK;
}

HRESULT VQTBaseCollection::get_Parent(VQTBaseDispatch_var& parent)
{
    // The parent is this same component, seen through another interface.
    return vqt::HandOutAs(GetParentIID(), this, parent);
}

HRESULT VQTEnumDisp::Next(VARIANT& element)
{
    if (!elements_.HasPosition(position_)) return S_FALSE;
    VQTBaseDispatch_var next;
    // The position moves on even if the element lacks the interface, so the next call continues
    // behind it. The caller then gets the error and a variant with an empty handle, for which
    // `IsEmpty` is false.
    const HRESULT result = vqt::HandOutAs(elementInterface_, elements_[position_++], next);
    element = next;
    return result;
}

namespace vqt {

HRESULT ListCollection::GetItem(const BSTR& name, VQTBaseDispatch_var& item)
{
    const VQTBaseUnknown_var element = FindElement(name);
    return element ? HandOutAs(GetItemIID(), element, item) : E_FAIL;
}

HRESULT ListCollection::get_Name(BSTR& name)
{
    const VQTIAlias_var alias = this;
    name = alias ? alias->GetAlias() : "";
    return S_OK;
}

HRESULT ListCollection::get_Count(int& count)
{
    count = Elements().Size();
    return S_OK;
}

HRESULT ListCollection::get__NewEnum(VQTBaseUnknown_var& enumerator)
{
    enumerator = Make<VQTEnumDisp>(Elements(), GetItemIID());
    return S_OK;
}

VQTDocument* ListCollection::ListedDocument() const
{
    return DocumentOf(this);
}

const ListCollection::Listed& ListCollection::GetListed() const
{
    // `firstByName` starts unset with each new list, so positions gathered from an earlier one are
    // not used for it.
    return listed_.Get(ListedDocument(), [this] { return Listed{.elements = ListElements()}; });
}

const VQTListValVQTBaseUnknown_var& ListCollection::Elements() const
{
    return GetListed().elements;
}

VQTBaseUnknown_var ListCollection::FindElement(const VARIANT& index) const
{
    // A name is an alias, which changes the structure: the names are kept with the list.
    const Listed& listed = GetListed();
    // Positions count from 1. An index of an unusable type gives no value and becomes 0, the same
    // as one that designates nothing, and both return an empty handle.
    const int position = GetSpecObjectByVariantIndex(listed.elements, index, listed.firstByName).value_or(0);
    return position > 0 ? listed.elements[position] : nullptr;
}

} // namespace vqt
