/*
 * Builds contextual menu entries for drawings and decides when their commands are available. Menu
 * helpers create starters, containers and separators, and a starter's availability is set on its
 * command header. The reorder and sort checks share one rule for which children of a drawing or
 * sheet can move. Two extensions complete this: one answers whether drafting settings are blocked,
 * the other turns a selection into a list of views without repeats.
 */
#include "drafting/ContextualMenu.h"

#include "drafting/GenerativeStyles.h"
#include "drafting/Sheet.h"
#include "drafting/View.h"
#include "frame/CommandHeader.h"
#include "frame/Selection.h"
#include "model/Feature.h"
#include "runtime/Settings.h"

#include <set>

namespace {

constexpr std::string_view kSettingController = "VQTDrwDraftingSettingCtrl";

void SetAvailability(const VQTCmdStarter& starter, bool available)
{
    // A starter without a header is left as it is.
    if (VQTCommandHeader* const header = starter.GetHeader()) header->SetAvailable(available);
}

VQTIView_var ViewAround(const IUnknown* element)
{
    const vqt::Feature* const feature = vqt::As<vqt::Feature>(element);
    return feature ? feature->FindUpwards<VQTIView>() : nullptr;
}

// The relation counts in both directions: the view has a reference view, or another view on its
// sheet uses it as reference. A view without a sheet can meet only the first condition.
bool HasRelatedView(const VQTIView_var& view)
{
    if (view->GetReferenceView()) return true;
    const VQTISheet_var sheet = view->GetSheet();
    return sheet && std::ranges::any_of(vqt::Select<VQTIView>(sheet->GetViewList()),
                                        [&](const VQTIView* other) { return other->GetReferenceView() == view; });
}

/// The children of a drawing or a sheet that can change places.
std::set<const VQTBaseUnknown*> ReorderableChildrenOf(const IUnknown* father)
{
    std::set<const VQTBaseUnknown*> children;
    if (const VQTIDrawing_var drawing = father) {
        for (const auto& sheet : drawing->GetSheetList()) children.insert(sheet.Identity());
    } else if (const VQTISheet_var sheet = father) {
        for (const auto& view : sheet->GetViewList()) children.insert(view.Identity());
        // The main and background views keep their places, so they are not candidates. A sheet
        // with these two and three more views yields three children.
        children.erase(sheet->GetMainView().Identity());
        children.erase(sheet->GetBackgroundView().Identity());
    }
    return children;
}

class SettingController final : public vqt::Implements<VQTICreateInstance, VQTIDrwDraftingSettingAtt> {
public:
    HRESULT CreateInstance(VQTBaseUnknown** instance) override
    {
        *instance = new VQTObject(kSettingController);
        return S_OK;
    }

    bool IsSetAsDefaultBlocked() const override
    {
        // The default of 0 means that defaults are not blocked unless the setting says so.
        return vqt::ReadSetting("DraftingOptions", "DrwLockUserDefaults", 0) != 0;
    }

    bool AreGenerativeStylesBlocked() const override { return vqt::AreViewStylesBlocked(); }
};

/// The views of the selected drawings and sheets, and those that the other selected elements are or lie in.
class ViewsOfSelection final : public vqt::Implements<VQTIDbsViewsOfComponent> {
public:
    HRESULT GetViews(VQTListValVQTISpecObject_var& views) const override
    {
        std::set<const VQTBaseUnknown*> listed;
        for (const VQTBaseUnknown* leaf : vqt::As<VQTSO>(GetImpl())->GetLeaves()) {
            VQTIDbsViewsOfComponent_var component = leaf;
            // A leaf that cannot list views itself is replaced by the view it is or lies in; a
            // leaf outside any view adds nothing.
            if (!component) component = ViewAround(leaf);
            VQTListValVQTISpecObject_var found;
            // One failing component ends the whole call, and views appended before it stay in the
            // caller's list.
            if (component && FAILED(component->GetViews(found))) return E_FAIL;
            for (const auto& view : found) {
                // Selecting a sheet and also a line in one of its views would find that view
                // twice; the set keeps the first and preserves the order of discovery.
                if (listed.insert(view.Identity()).second) views.Append(view);
            }
        }
        return S_OK;
    }
};

const vqt::ExtensionOf<SettingController> kController{kSettingController};
const vqt::ExtensionOf<ViewsOfSelection> kViewsOfSelection{"VQTSO"};

} // namespace

VQTCmdStarter_var vqt::MakeStarter(const VQTString& name, const VQTString& headerId)
{
    const auto starter = Make<VQTCmdStarter>(name, VQTCmdAccess::Volatile);
    starter->SetCommand(headerId);
    return starter;
}

VQTCmdAccess* VQTDrwDefaultContextualSubMenu::GetContextualSubMenu()
{
    // Cleared before building, so that a second call starts a new chain instead of appending to
    // the items of the previous one.
    head_ = nullptr;
    BuildSubMenu();
    return head_;
}

void VQTDrwDefaultContextualSubMenu::AppendToSubMenu(VQTCmdAccess* item)
{
    if (head_) {
        // Items form a chain through their next pointers, and only its head is stored, so the end
        // is looked up for each append.
        head_->GetLast()->SetNext(item);
    } else {
        head_ = item;
    }
}

void VQTDrwDefaultContextualSubMenu::TurnMenuAvailOrUnavai(const VQTCmdStarter& starter, bool available)
{
    SetAvailability(starter, available);
}

VQTCmdStarter* VQTDrwCtxMenuServices::AddStarterTo(VQTCmdContainer& menu, const VQTString& name,
                                                   const VQTString& headerId, bool available)
{
    const VQTCmdStarter_var starter = vqt::MakeStarter(name, headerId);
    menu.AddChild(starter);
    SetAvailability(*starter, available);
    return starter;
}

VQTCmdContainer* VQTDrwCtxMenuServices::AddContainerTo(VQTCmdContainer& menu, const VQTString& name)
{
    const auto container = vqt::Make<VQTCmdContainer>(name, VQTCmdAccess::Volatile);
    menu.AddChild(container);
    return container;
}

void VQTDrwCtxMenuServices::AddSeparatorTo(VQTCmdContainer& menu, const VQTString& name)
{
    menu.AddChild(vqt::Make<VQTCmdSeparator>(name, VQTCmdAccess::Volatile));
}

VQTCmdAccess_var VQTSubMenuMultiViewDefault::GetMenu(const IUnknown* element)
{
    const VQTIView_var view = ViewAround(element);
    // Null, meaning no entry, when the element lies in no view or its view has no relation to
    // another.
    return view && HasRelatedView(view) ? vqt::MakeStarter("DrwConstrLines", "DrwConstrLines") : nullptr;
}

bool VQTCommandAvailabilityToolbox::VQTDbcReorderObjectCommandAvailable(const VQTListValVQTBaseUnknown_var& objects)
{
    const VQTISpecObject_var first = objects.IsEmpty() ? nullptr : objects[1];
    if (!first) return false;
    // Siblings come from the father of the first object alone, so a selection spread over several
    // fathers fails the containment test below. A father that is neither drawing nor sheet gives
    // an empty set and thus false.
    const std::set<const VQTBaseUnknown*> siblings = ReorderableChildrenOf(first->GetFather());
    // At least one sibling must stay unselected, or there would be nothing to move the selection
    // against: with three sheets, two selected pass and all three do not.
    return siblings.size() > objects.size() &&
           std::ranges::all_of(objects, [&](const auto& object) { return siblings.contains(object.Identity()); });
}

bool VQTCommandAvailabilityToolbox::VQTDbcReorderViewCommandAvailable(const VQTListValVQTBaseUnknown_var& objects)
{
    // The first check guarantees that the list is not empty before its first object is read.
    // Testing that one object is enough, since all of them share a father and so are all sheets or
    // all views.
    return VQTDbcReorderObjectCommandAvailable(objects) && vqt::Answers<VQTIView>(objects[1]);
}

bool VQTCommandAvailabilityToolbox::VQTDbcSortObjectCommandAvailable(const VQTListValVQTBaseUnknown_var& objects)
{
    // The empty list is excluded explicitly because all_of is true for it. Each selected object
    // needs two or more movable children, so a sheet with one view besides its main and background
    // views cannot be sorted.
    return !objects.IsEmpty() &&
           std::ranges::all_of(objects, [](const auto& object) { return ReorderableChildrenOf(object).size() > 1; });
}
