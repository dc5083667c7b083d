#include "print/PrintDevice.h"
#include "print/PrintableRep.h"
#include "visualisation/Paint.h"

namespace {

VQT2DBagRep_var EmptyTwinOf(const VQT2DBagRep& bag)
{
    const auto twin = vqt::Make<VQT2DBagRep>();
    twin->SetGraphicAttributeSet(bag.GetGraphicAttributeSet());
    twin->SetInheritanceMode(bag.GetInheritanceMode());
    twin->SetMatrix(bag.GetMatrix());
    return twin;
}

/// The display is left as it is: only the bags on the way to a printable element are copied, and the rest is shared.
VQTRep_var OnPaper(const VQTRep_var& shown)
{
    if (!shown || shown->IsHidden() || shown->IsFiltered() || shown->IsPickOnly()) return shown;
    if (const VQTIDrwPrintable_var element = shown->GetIdentificator().GetId()) return element->BuildPrintableRep();
    const VQT2DBagRep_var bag = shown->AsGroup() ? shown : nullptr;
    if (!bag) return shown;

    // A copy, since building a rep may bring the display up to date.
    std::vector<VQTRep_var> children = bag->GetChildren();
    std::ranges::transform(children, children.begin(), OnPaper);
    if (children == bag->GetChildren()) return shown;

    const VQT2DBagRep_var twin = EmptyTwinOf(*bag);
    for (const VQTRep_var& child : children) twin->AddChild(child);
    return twin;
}

} // namespace

VQTPrint2DRepImage::VQTPrint2DRepImage(const VQTRep_var& rep) : rep_(OnPaper(rep)) {}

void VQTPrint2DRepImage::Paint(vqt::Painter& painter) const
{
    if (rep_) vqt::Paint(*rep_, painter);
}
