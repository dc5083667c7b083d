/*
 * Gives scripts parameters and relations, and for each of the two a collection that lists what a
 * publisher holds. A collection is made with its publisher and a depth, which its constructor
 * hands to `Publish`. Counting, lookup and enumeration come from `ListCollection`, which calls
 * back for the elements through `ListElements` and for their interface through `GetItemIID`.
 */
#pragma once

#include "automation/BaseObject.h"

VQT_HANDLE(OVRINParameter);
VQT_HANDLE(OVRINParameters);
VQT_HANDLE(OVRINRelation);
VQT_HANDLE(OVRINRelations);
VQT_HANDLE(VQTIParmPublisher);

// clang-format off

#define VQT_MEMBERS_OVRINParameter(M) \
    VQT_GETTER(M, ValueAsString, BSTR) \
    VQT_MEMBERS_OVRINBase(M)

// `Item` has index 1 and the six inherited members have 2 to 7. Even a line added directly after
// `Item` would move those six and break recorded scripts.
#define VQT_MEMBERS_OVRINParameters(M) \
    M(Item, (const VARIANT& index, OVRINParameter_var& parameter), (index, parameter)) \
    VQT_MEMBERS_OVRINCollection(M)

#define VQT_MEMBERS_OVRINRelation(M) \
    VQT_GETTER(M, Activated, bool) \
    VQT_MEMBERS_OVRINBase(M)

#define VQT_MEMBERS_OVRINRelations(M) \
    M(Item, (const VARIANT& index, OVRINRelation_var& relation), (index, relation)) \
    VQT_MEMBERS_OVRINCollection(M)

// clang-format on

VQT_AUTOMATION_INTERFACE(OVRINParameter, OVRINBase);
VQT_AUTOMATION_INTERFACE(OVRINParameters, OVRINCollection);
VQT_AUTOMATION_INTERFACE(OVRINRelation, OVRINBase);
VQT_AUTOMATION_INTERFACE(OVRINRelations, OVRINCollection);

namespace vqt {

/// Which of the features below a publisher a collection holds.
enum class PublishedDepth { Direct = 0, Any = 1 };

/// A collection that is a component of its own. Its parent is the application.
class PublishedCollection : public ListCollection {
public:
    void Publish(VQTIParmPublisher_var publisher, PublishedDepth depth);
    HRESULT get_Parent(VQTBaseDispatch_var& parent) override;

protected:
    // Takes the place of the base's answer, the document of the collection itself. The base hands
    // this document to its kept list whenever the elements are needed.
    VQTDocument* ListedDocument() const override;

    VQTIParmPublisher_var publisher_;
    bool atAnyDepth_ = false;
};

} // namespace vqt

class OVRINParametersImpl final : public vqt::AutomationCollection<OVRINParameters, vqt::PublishedCollection> {
public:
    OVRINParametersImpl(VQTIParmPublisher_var publisher, vqt::PublishedDepth depth) { Publish(publisher, depth); }

    HRESULT Item(const VARIANT& index, OVRINParameter_var& item) override { return DoHelper_Item(index, item); }

private:
    VQTListValVQTBaseUnknown_var ListElements() const override;
    // `GetItem` and the enumerator ask each element for this interface; one that lacks it gives
    // E_NOINTERFACE.
    IID GetItemIID() const override { return OVRINParameter::ClassId(); }
};

class OVRINRelationsImpl final : public vqt::AutomationCollection<OVRINRelations, vqt::PublishedCollection> {
public:
    OVRINRelationsImpl(VQTIParmPublisher_var publisher, vqt::PublishedDepth depth) { Publish(publisher, depth); }

    HRESULT Item(const VARIANT& index, OVRINRelation_var& item) override { return DoHelper_Item(index, item); }

private:
    VQTListValVQTBaseUnknown_var ListElements() const override;
    IID GetItemIID() const override { return OVRINRelation::ClassId(); }
};
