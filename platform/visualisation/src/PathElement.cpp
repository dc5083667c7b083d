/*
 * Builds the chain from an element's topmost ancestor down to the element itself: `To` recurses to
 * the father first and appends on the way back.
 */
#include "visualisation/PathElement.h"

#include "model/SpecObject.h"

VQT_DEFINE_PLATFORM_CLASS(VQTPathElement, VQTBaseUnknown);

namespace {

VQTBaseUnknown_var ParentInPath(const IUnknown* element)
{
    if (const VQTIDisplayParent_var displayed = element) return displayed->GetDisplayParent();
    const VQTISpecObject_var feature = element;
    return feature ? feature->GetFather() : nullptr;
}

} // namespace

vqt::Ref<VQTPathElement> VQTPathElement::To(const IUnknown* element)
{
    const VQTBaseUnknown_var father = ParentInPath(element);
    auto path = father ? To(father) : vqt::Make<VQTPathElement>();
    path->AddChildElement(element);
    return path;
}

void VQTPathElement::AddChildElement(const IUnknown* element)
{
    if (element) elements_.Append(element->GetImpl());
}

void VQTPathElement::AddBrotherElement(const IUnknown* element)
{
    // Positions count from 1, so this drops the last element. A null brother leaves the path
    // unchanged.
    if (element && !elements_.IsEmpty()) elements_.RemovePosition(elements_.Size());
    AddChildElement(element);
}
