/*
 * Answers small questions about the selection, its views and the settings for the code that builds
 * menus. The view helpers ask an object for an interface and return an empty handle if it has
 * none, which lets them be chained, as LinksOf does with GenViewOf.
 */
#include "MenuHelpers.h"

#include "frame/Editor.h"
#include "runtime/Dictionary.h"
#include "runtime/Settings.h"

bool SelectionLiesIn(const VQTCSO& selection, const VQTIDrawing_var& drawing)
{
    // An empty selection gives true, so a caller that needs at least one element must check for
    // that itself.
    return std::ranges::all_of(selection.GetPaths(),
                               [&](const VQTPathElement* path) { return path->FindElement<VQTIDrawing>() == drawing; });
}

VQTCSO* CurrentSelection()
{
    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    return editor ? editor->GetCSO() : nullptr;
}

VQTIView_var ViewOfLeaf(const IUnknown* leaf)
{
    const VQTIDftViewMakeUp_var makeUp = leaf;
    // A leaf that is no make-up is asked for the view interface itself; the result is empty if it
    // is neither.
    return makeUp ? makeUp->GetView() : VQTIView_var(leaf);
}

VQTIDftGenView_var GenViewOf(const IUnknown* view)
{
    const VQTIDftView_var draftingView = view;
    return draftingView ? draftingView->GetGenView() : nullptr;
}

VQTIDftGenViewLinks_var LinksOf(const IUnknown* view)
{
    const VQTIDftGenView_var generated = GenViewOf(view);
    return generated ? generated->GetLinks() : nullptr;
}

VQTIDrwDraftingSettingAtt_var DraftingSettings()
{
    return VQTInstantiateComponent("VQTDrwDraftingSettingCtrl");
}

bool IsGeometryUpgradeOffered()
{
    // The default of 1 means "prevent", so an absent setting hides the item and only a stored 0
    // offers it.
    return vqt::ReadSetting("DraftingOptions", "PreventViewGeomUpgrade", 1) == 0;
}

std::vector<MenuItem> ReorderItemsFor(const VQTListValVQTBaseUnknown_var& views)
{
    std::vector<MenuItem> items;
    if (VQTCommandAvailabilityToolbox::VQTDbcReorderObjectCommandAvailable(views)) {
        items.emplace_back("VQTDrwReorderViewStr", "VQTDrwReorderObjectHdr");
    }
    if (VQTCommandAvailabilityToolbox::VQTDbcSortObjectCommandAvailable(views)) items.push_back(kSortItem);
    return items;
}
