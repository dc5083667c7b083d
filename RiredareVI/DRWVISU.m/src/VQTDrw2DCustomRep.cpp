#include "VQTDrw2DCustomRep.h"

#include "visualisation/Render.h"

VQT_DEFINE_CLASS(VQTDrw2DCustomRep, Implementation, VQT2DCustomRep);

namespace {

bool HasHiddenAncestorAt(const VQTRep& rep, int level)
{
    if (level == 0) return rep.IsHidden();
    return std::ranges::any_of(rep.GetParentListCopy(),
                               [level](const VQTRep_var& parent) { return HasHiddenAncestorAt(*parent, level - 1); });
}

} // namespace

void VQTDrw2DCustomRep::Draw(VQTRender* render) const
{
    if (!render || (IsFiltered() && !render->ShowsHidden())) return;
    // In a pick, the render walks what cannot be picked as the paint does, and draws nothing of it.
    if (IsPickOnly() && GetGraphicAttributeSet().GetPickMode() == vqt::PickMode::Unpickable) return;
    VQT2DCustomRep::Draw(render);
}

void VQTDrw2DCustomRep::DrawShading(VQTRender& render) const
{
    if (!OkToDraw(render)) return;
    const Choice choice = ChoosePrimitives(render);
    for (int index = 0; const auto& [primitive, attributes] : GetEntries()) {
        const bool chosen = choice == Choice::All || attributes.IsHidden() == (choice == Choice::Hidden);
        if (render.IsDrawable(attributes, index++) && chosen) primitive->Draw(render);
    }
}

VQTDrw2DCustomRep::Choice VQTDrw2DCustomRep::ChoosePrimitives(const VQTRender& render) const
{
    if (render.IsAKindOf("VQTPickingInsideRender") && !render.IsAKindOf("VQTPickingInsidePolygonRender"))
        return render.IsPicking() ? Choice::Shown : Choice::All;
    if (GetNbParents() == 0) return Choice::All;
    if (render.IsPicking()) return Choice::Shown;

    // Only this level counts: a hidden rep nearer or further up does not.
    constexpr int kDecidingLevel = 3;
    return HasHiddenAncestorAt(*this, kDecidingLevel) ? Choice::All : Choice::Hidden;
}
