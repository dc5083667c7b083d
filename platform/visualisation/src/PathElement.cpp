#include "visualisation/PathElement.h"

#include "model/SpecObject.h"

VQT_DEFINE_PLATFORM_CLASS(VQTPathElement, VQTBaseUnknown);

vqt::Ref<VQTPathElement> VQTPathElement::To(const IUnknown* element)
{
    const VQTISpecObject_var feature = element;
    const VQTISpecObject_var father = feature ? feature->GetFather() : nullptr;
    auto path = father ? To(father) : vqt::Make<VQTPathElement>();
    path->AddChildElement(element);
    return path;
}

void VQTPathElement::AddChildElement(const IUnknown* element)
{
    if (element) elements_.Append(element->GetImpl());
}
