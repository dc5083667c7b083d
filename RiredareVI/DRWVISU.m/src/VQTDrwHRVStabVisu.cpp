/*
 * Displays the rep of an HRV stabiliser and makes its primitives selectable one by one.
 * DecodeGraphic turns a pick into a path that ends in the stabiliser or in an item below it, and
 * BuildHighlightLook later reads the leaf of such a path to choose what lights up.
 * CreateHRVDrwItem chooses the kind of item and SelectHRVDrwItem puts it in the path.
 */
#include "Registration.h"
#include "drafting/HlrContent.h"
#include "frame/Editor.h"
#include "visualisation/Visu.h"

/// Shows an approximate result, and turns a picked primitive of it into an item that can be selected.
class VQTDrwHRVStabVisu final : public VQTExtIVisu {
    VQT_DECLARE_CLASS(VQTDrwHRVStabVisu);

    VQTRep_var BuildRep() override
    {
        const VQTIDftHRVStabilizer_var stabiliser = GetImpl();
        return stabiliser ? stabiliser->GetRep() : nullptr;
    }

    HRESULT BuildHighlightLook(const VQTPathElement& path, VQTRepPath& look) override;
    HRESULT DecodeGraphic(const VQTPickPath& pick, VQTPathElement& path) override;
};

VQT_DEFINE_CLASS(VQTDrwHRVStabVisu, DataExtension, VQTExtIVisu, "VQTEarlyHRVStabilizer");
VQT_REGISTER_TIE(VQTI2DGeoVisu, VQTDrwHRVStabVisu);

namespace {

/// Empty for a primitive that no kind of item stands for.
VQTDrwItem_var CreateHRVDrwItem(const VQTIDftHRVStabilizer* stabiliser, const VQT2DCustomRep_var& rep, int index)
{
    // A null rep leaves the primitive null. Every cast below then gives null too, and the result
    // is empty.
    const std::shared_ptr<const VQTGraphicPrimitive> primitive = rep ? rep->GetGeomElement(index) : nullptr;
    const VQTGraphicPrimitive* const kind = primitive.get();
    if (dynamic_cast<const VQT2DMarkerGP*>(kind)) return vqt::Make<VQTDrwItemPoint>(primitive, index, stabiliser);
    if (dynamic_cast<const VQT2DArcCircleGP*>(kind)) return vqt::Make<VQTDrwItemCircle>(primitive, index, stabiliser);
    if (dynamic_cast<const VQT2DArcEllipseGP*>(kind)) return vqt::Make<VQTDrwItemEllipse>(primitive, index, stabiliser);

    const auto* const line = dynamic_cast<const VQT2DLineGP*>(kind);
    if (!line || line->GetPoints().size() < 2) return nullptr;
    // Two points make a line unless the mode is Curve. Three points or more make a curve in any
    // mode, and a single point makes no item.
    if (line->GetPoints().size() == 2 && line->GetMode() != VQT2DLineGP::Mode::Curve)
        return vqt::Make<VQTDrwItemLine>(primitive, index, stabiliser);
    return vqt::Make<VQTDrwItemCurve>(primitive, index, stabiliser);
}

/// An item that is selected already takes the place of its new twin.
void SelectHRVDrwItem(VQTCSO& selection, const VQTDrwItem& item, VQTPathElement& path)
{
    // Reusing the selected object keeps one item per primitive, so the path ends in the very
    // object that the selection holds.
    for (const VQTDrwItem_var& selected : vqt::Select<VQTDrwItem>(selection.GetLeaves())) {
        if (selected->IsEqual(item)) return path.AddChildElement(selected);
    }
    path.AddChildElement(&item);
    // Only in a trap is the new item added to the selection here. In other contexts the path is
    // all that the caller gets.
    if (path.GetInteractiveContext() != VQTPathElement::InteractiveContext::Trap) return;

    VQTSO trapped;
    if (trapped.AddElement(&path)) selection.AddSO(trapped);
}

} // namespace

HRESULT VQTDrwHRVStabVisu::BuildHighlightLook(const VQTPathElement& path, VQTRepPath& look)
{
    if (const VQTDrwItem_var item = path.GetLeaf()) {
        // An item without a highlight rep leaves the look as it came and still succeeds. With one,
        // the look is emptied first so that the item lights up alone.
        if (!item->GetHLRep()) return S_OK;
        look.Empty();
        look.AddRep(item->GetHLRep());
        return S_OK;
    }
    const VQTIDftHRVStabilizer_var stabiliser = path.GetLeaf();
    if (!stabiliser) return E_FAIL;
    look.AddRep(stabiliser->GetRep());
    return S_OK;
}

HRESULT VQTDrwHRVStabVisu::DecodeGraphic(const VQTPickPath& pick, VQTPathElement& path)
{
    const VQTIDftHRVStabilizer_var stabiliser = GetImpl();
    if (!stabiliser) return VQTExtIVisu::DecodeGraphic(pick, path);
    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    if (!editor) return E_FAIL;

    const int index = pick.GetCurrentSubElement();
    // A negative index names no single primitive, so the stabiliser as a whole is picked.
    if (index < 0) {
        path.AddChildElement(this);
        return S_OK;
    }

    // The walk to the leaf moves the position within the pick path, so it is done on a copy.
    VQTPickPath reps = pick;
    reps.InitToLeafRep();
    VQTRep* const leaf = reps.NextFatherRep();
    if (!leaf) return S_OK;
    // The stabiliser goes in before the item, which makes the item the leaf. If no item can be
    // made, the stabiliser remains the leaf.
    path.AddChildElement(this);
    if (const VQTDrwItem_var item = CreateHRVDrwItem(stabiliser, leaf, index))
        SelectHRVDrwItem(*editor->GetCSO(), *item, path);
    return S_OK;
}
