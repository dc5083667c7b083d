/*
 * Gives scripts parameters and relations, and the collections that list them from a publisher.
 * Publish has to run before a collection is listed, because ListElements dereferences publisher_
 * unchecked.
 */
#include "automation/Knowledge.h"

#include "automation/Application.h"
#include "model/Knowledge.h"
#include "runtime/Dictionary.h"

namespace vqt {
namespace {

class Parameter final : public AutomationObject<OVRINParameter> {
public:
    HRESULT get_ValueAsString(BSTR& value) override
    {
        value = VQTICkeParm_var(this)->Show();
        return S_OK;
    }
};

class Relation final : public AutomationObject<OVRINRelation> {
public:
    HRESULT get_Activated(bool& activated) override
    {
        // The model keeps the opposite flag, hence the negation.
        activated = !VQTICkeRelation_var(this)->IsDeactivated();
        return S_OK;
    }
};

// These constants tie each class to its model type during static initialisation; nothing else here
// refers to them.
const ExtensionOf<Parameter> kParameter{kParameterType};
const ExtensionOf<Relation> kRelation{kRelationType};

} // namespace

void PublishedCollection::Publish(VQTIParmPublisher_var publisher, PublishedDepth depth)
{
    publisher_ = std::move(publisher);
    // The depth is kept as a flag and passed on with each listing, so elements are asked of the
    // publisher anew every time.
    atAnyDepth_ = depth == PublishedDepth::Any;
}

VQTDocument* PublishedCollection::ListedDocument() const
{
    return DocumentOf(publisher_);
}

HRESULT PublishedCollection::get_Parent(VQTBaseDispatch_var& parent)
{
    return HandOut(TheApplication(), parent);
}

} // namespace vqt

VQTListValVQTBaseUnknown_var OVRINParametersImpl::ListElements() const
{
    return vqt::Select<VQTBaseUnknown>(publisher_->ListParameters(atAnyDepth_));
}

VQTListValVQTBaseUnknown_var OVRINRelationsImpl::ListElements() const
{
    return vqt::Select<VQTBaseUnknown>(publisher_->ListRelations(atAnyDepth_));
}
