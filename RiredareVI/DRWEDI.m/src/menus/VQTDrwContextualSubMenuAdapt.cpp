/*
 * Holds a sub-menu as a chain of items that starts at head_ and is built anew on each request.
 * GetContextualSubMenu drops the old chain, checks editor, drawing and selection, and lets
 * BuildSubMenu fill the new one. The Append methods create an item, hang it in through
 * AddOnVQTCmdAccess and return it, so that the caller can set its availability or add children.
 */
#include "VQTDrwContextualSubMenuAdapt.h"

#include "MenuHelpers.h"
#include "drafting/ModelToolboxes.h"
#include "frame/CommandHeader.h"
#include "frame/Editor.h"
#include "runtime/Log.h"

using vqt::Assertion;

namespace {

bool CanIsolateEdgesOf(const VQTIView_var& view)
{
    using enum DrwViewType;
    constexpr std::array kExcludedTypes{Background, Isometric, Untyped, Main, Sketched};

    VQT_REQUIRE_HANDLER_OR(view, false);
    const std::optional<bool> locked = VQTDfuDSVToolbox::GetLockStatus(view);
    if (!locked) vqt::AssertionFailed(Assertion::BoolIsFalse);
    // An empty status equals neither true nor false, so a view whose lock status could not be read
    // is refused like a locked one.
    return locked == false && std::ranges::count(kExcludedTypes, view->GetViewType()) == 0;
}

} // namespace

VQTDrwContextualSubMenuAdapt::~VQTDrwContextualSubMenuAdapt()
{
    CleanSubMenu();
}

VQTCmdAccess* VQTDrwContextualSubMenuAdapt::GetContextualSubMenu()
{
    CleanSubMenu();
    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    if (!editor) {
        vqt::AssertionFailed(Assertion::OnPointer);
        return nullptr;
    }
    const VQTIDrawing_var drawing = editor->GetUIActiveObject().GetLeaf();
    if (!drawing || editor->GetCSO()->GetSize() == 0 || !SelectionLiesIn(*editor->GetCSO(), drawing)) return nullptr;

    BuildSubMenu(drawing);
    // Null if BuildSubMenu placed nothing, since the old chain was dropped above.
    return head_;
}

void VQTDrwContextualSubMenuAdapt::CleanSubMenu()
{
    // Whoever still holds an item must not keep the rest of the chain alive through it.
    for (VQTCmdAccess_var item = std::exchange(head_, nullptr); item;) {
        const VQTCmdAccess_var next = item->GetNext();
        // The exchange moves on to the next item first and then cuts the link of the old one,
        // which the temporary keeps alive until the statement ends. The next item has to be
        // fetched beforehand, or the rest of the chain would be lost.
        std::exchange(item, next)->SetNext(nullptr);
    }
}

void VQTDrwContextualSubMenuAdapt::AddOnVQTCmdAccess(VQTCmdAccess* where, VQTCmdAccess* what)
{
    // No place given means the head, whose kind then decides: after a starter the item goes to the
    // end of the chain, into a container it goes as a child. In an empty chain it becomes the
    // head.
    if (!where) where = head_;

    if (!what) {
        vqt::AssertionFailed(Assertion::OnPointer);
    } else if (!where) {
        head_ = what;
    } else if (vqt::Answers<VQTCmdStarter>(where)) {
        where->GetLast()->SetNext(what);
    } else if (auto* const container = vqt::As<VQTCmdContainer>(where)) {
        container->AddChild(what);
    } else {
        vqt::AssertionFailed("Case not yet supported!!");
    }
}

template <class Item>
Item* VQTDrwContextualSubMenuAdapt::Place(VQTCmdAccess* where, vqt::Ref<Item> item)
{
    // Our own reference is given up before the weak one is read. What is returned is thus null if
    // the item was not hung in anywhere, rather than a pointer to a destroyed item.
    const vqt::Weak<Item> placed = item;
    AddOnVQTCmdAccess(where, item);
    item = nullptr;
    return placed.Get();
}

VQTCmdContainer* VQTDrwContextualSubMenuAdapt::AppendContainerToSubMenu(VQTCmdAccess* where, const VQTString& name)
{
    return Place(where, vqt::Make<VQTCmdContainer>(name, VQTCmdAccess::Volatile));
}

VQTCmdSeparator* VQTDrwContextualSubMenuAdapt::AppendSeparatorToSubMenu(VQTCmdAccess* where, const VQTString& name)
{
    return Place(where, vqt::Make<VQTCmdSeparator>(name, VQTCmdAccess::Volatile));
}

VQTCmdStarter* VQTDrwContextualSubMenuAdapt::AppendStarterToSubMenu(VQTCmdAccess* where, const VQTString& name,
                                                                    const VQTString& headerId)
{
    VQTCmdStarter_var starter = vqt::MakeStarter(name, headerId);
    // Items start out available; a caller that wants otherwise says so afterwards with
    // TurnStrAvailOrUnavai.
    if (VQTCommandHeader* const header = starter->GetHeader()) header->BecomeAvailable();
    return Place(where, std::move(starter));
}

void VQTDrwContextualSubMenuAdapt::TurnStrAvailOrUnavai(const VQTCmdStarter* starter, bool available) const
{
    if (!starter) {
        vqt::AssertionFailed(Assertion::OnPointer);
    } else if (VQTCommandHeader* const header = starter->GetHeader()) {
        header->SetAvailable(available);
    } else {
        vqt::AssertionFailed("No VQTCommandHeader on starter");
    }
}

bool VQTDrwContextualSubMenuAdapt::IsCSOValidForIsolateUseEdge()
{
    if (!CurrentSelection()) {
        vqt::AssertionFailed(Assertion::OnPointer);
        return false;
    }
    const VQTIDbsViewsOfComponent_var selection = CurrentSelection();
    VQT_REQUIRE_HANDLER_OR(selection, false);

    VQTListValVQTISpecObject_var views;
    if (FAILED(selection->GetViews(views))) {
        vqt::AssertionFailed(Assertion::BoolIsFalse);
        return false;
    }
    // One view that qualifies is enough, and an empty list gives false.
    return std::ranges::any_of(views, [](const auto& view) { return CanIsolateEdgesOf(view); });
}
