#include "print/PrintDevice.h"
#include "print/PrintableRep.h"
#include "visualisation/Paint.h"

#include <unordered_map>

namespace {

/// A twin stands for the same element, and unfolds as the bag does.
VQT2DBagRep_var EmptyTwinOf(const VQT2DBagRep& bag)
{
    const auto twin = vqt::Make<VQT2DBagRep>();
    twin->SetGraphicAttributeSet(bag.GetGraphicAttributeSet());
    twin->SetInheritanceMode(bag.GetInheritanceMode());
    twin->SetMatrix(bag.GetMatrix());
    twin->SetNewId(bag.GetIdentificator());
    twin->SetShowsInstance(bag.ShowsInstance());
    twin->SetSharedByInstances(bag.IsSharedByInstances());
    return twin;
}

/// The display is left as it is: only the bags on the way to a printable element are copied, and the rest is shared.
/// A rep reached again, as the rep of an instance is wherever its component is shown, gives what it gave before, so
/// that the copy takes as long as the display holds reps and not as long as it unfolds.
class PaperCopy {
public:
    VQTRep_var OnPaper(const VQTRep_var& shown)
    {
        if (!shown || shown->IsHidden() || shown->IsFiltered() || shown->IsPickOnly()) return shown;
        const auto [known, fresh] = copied_.try_emplace(shown.Get());
        if (fresh) known->second = {shown, Copied(shown)};
        return known->second.copy;
    }

private:
    VQTRep_var Copied(const VQTRep_var& shown)
    {
        if (const VQTIDrwPrintable_var element = shown->GetIdentificator().GetId()) return element->BuildPrintableRep();
        const VQT2DBagRep_var bag = shown->AsGroup() ? shown : nullptr;
        if (!bag) return shown;

        // A copy, since building a rep may bring the display up to date.
        std::vector<VQTRep_var> children = bag->GetChildren();
        for (VQTRep_var& child : children) child = OnPaper(child);
        if (children == bag->GetChildren()) return shown;

        const VQT2DBagRep_var twin = EmptyTwinOf(*bag);
        for (const VQTRep_var& child : children) twin->AddChild(child);
        return twin;
    }

    /// The shown rep is held too, so that no rep made while copying takes its address.
    struct Copy {
        VQTRep_var shown;
        VQTRep_var copy;
    };
    std::unordered_map<const VQTRep*, Copy> copied_;
};

} // namespace

VQTPrint2DRepImage::VQTPrint2DRepImage(const VQTRep_var& rep) : rep_(PaperCopy().OnPaper(rep)) {}

void VQTPrint2DRepImage::Paint(vqt::Painter& painter) const
{
    if (rep_) vqt::Paint(*rep_, painter);
}
