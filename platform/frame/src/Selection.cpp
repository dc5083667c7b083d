#include "frame/Selection.h"

#include "frame/Editor.h"

#include <ranges>

VQT_DEFINE_PLATFORM_CLASS(VQTSO, VQTBaseUnknown);

namespace {

/// What equal elements have in common.
const VQTBaseUnknown* KeyOf(const IUnknown* element)
{
    const auto* const path = vqt::As<VQTPathElement>(element);
    return path ? path->GetLeaf() : element->GetImpl();
}

bool AreEqual(const IUnknown* first, const IUnknown* second)
{
    const auto* const firstPath = vqt::As<VQTPathElement>(first);
    const auto* const secondPath = vqt::As<VQTPathElement>(second);
    return firstPath && secondPath ? *firstPath == *secondPath : first->IsEqual(second);
}

VQTBaseUnknown_var CopyOf(const IUnknown* element)
{
    if (const auto* const path = vqt::As<VQTPathElement>(element)) return vqt::Make<VQTPathElement>(*path);
    return element->GetImpl();
}

} // namespace

VQTBaseUnknown* VQTSO::GetElement(int position) const
{
    return elements_.HasPosition(position) ? elements_[position].Get() : nullptr;
}

VQTListValVQTBaseUnknown_var VQTSO::GetLeaves() const
{
    VQTListValVQTBaseUnknown_var leaves;
    for (const VQTBaseUnknown* element : elements_) {
        if (VQTBaseUnknown* const leaf = vqt::LeafOf(element)) leaves.Append(leaf);
    }
    return leaves;
}

bool VQTSO::AddElement(const IUnknown* element)
{
    if (!element || Contains(element)) return false;
    elements_.Append(CopyOf(element));
    return true;
}

void VQTSO::AddSO(const VQTSO& other)
{
    const bool wasEmpty = elements_.IsEmpty();
    for (const VQTBaseUnknown* element : other.elements_) {
        if (wasEmpty || !Contains(element)) elements_.Append(CopyOf(element));
    }
}

bool VQTSO::RemoveElement(const IUnknown* element)
{
    const VQTBaseUnknown_var held = Find(element);
    if (!held) return false;
    const auto [first, last] = byLeaf_.equal_range(KeyOf(held));
    byLeaf_.erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == held.Get(); }));
    elements_.RemovePosition(elements_.Locate(held));
    return true;
}

void VQTSO::RemoveIf(const std::function<bool(const IUnknown*)>& matches)
{
    VQTListValVQTBaseUnknown_var kept;
    for (const VQTBaseUnknown_var& element : elements_) {
        if (!matches(element)) kept.Append(element);
    }
    if (kept.Size() == elements_.Size()) return;
    byLeaf_.clear();
    elements_ = std::move(kept);
}

void VQTSO::Empty()
{
    byLeaf_.clear();
    elements_.RemoveAll();
}

const VQTBaseUnknown* VQTSO::Find(const IUnknown* element) const
{
    if (!element) return nullptr;
    for (const VQTBaseUnknown* held : elements_ | std::views::drop(byLeaf_.size())) byLeaf_.emplace(KeyOf(held), held);
    const auto [first, last] = byLeaf_.equal_range(KeyOf(element));
    const auto found = std::find_if(first, last, [&](const auto& entry) { return AreEqual(entry.second, element); });
    return found == last ? nullptr : found->second;
}

namespace vqt {

VQTBaseUnknown* LeafOf(const IUnknown* selected)
{
    const auto* const path = As<VQTPathElement>(selected);
    return path ? path->GetLeaf() : nullptr;
}

VQTListValVQTBaseUnknown_var SelectedLeaves()
{
    VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    return editor ? editor->GetCSO()->GetLeaves() : VQTListValVQTBaseUnknown_var();
}

} // namespace vqt
