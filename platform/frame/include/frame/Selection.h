#pragma once

#include "visualisation/PathElement.h"

#include <functional>
#include <unordered_map>

/// An ordered set of selected objects, usually paths. It holds a copy of each path, and never two equal ones.
class VQTSO : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTSO);

    int GetSize() const { return elements_.Size(); }
    /// Positions start at 1. Null for one outside the set.
    VQTBaseUnknown* GetElement(int position) const;
    const VQTListValVQTBaseUnknown_var& GetElements() const { return elements_; }
    bool Contains(const IUnknown* element) const { return Find(element) != nullptr; }

    /// The elements that are paths, and the leaves of those. Both are snapshots, so the set may change meanwhile.
    vqt::List<vqt::Ref<VQTPathElement>> GetPaths() const { return vqt::Select<VQTPathElement>(elements_); }
    VQTListValVQTBaseUnknown_var GetLeaves() const;

    /// False for null, and for what the set holds already.
    bool AddElement(const IUnknown* element);
    void AddSO(const VQTSO& other);
    /// False for what the set does not hold.
    bool RemoveElement(const IUnknown* element);
    /// Takes no longer for many elements than for one.
    void RemoveIf(const std::function<bool(const IUnknown*)>& matches);
    void Empty();

private:
    const VQTBaseUnknown* Find(const IUnknown* element) const;

    VQTListValVQTBaseUnknown_var elements_;
    /// Covers the first so many elements; `Find` adds the rest. A set that is only walked never pays for it.
    mutable std::unordered_multimap<const VQTBaseUnknown*, const VQTBaseUnknown*> byLeaf_;
};

/// An editor's current selection, its highlighted set and its preselected set.
using VQTCSO = VQTSO;
using VQTHSO = VQTSO;
using VQTPSO = VQTSO;

namespace vqt {

/// The leaf of a selected element; null if that is no path.
VQTBaseUnknown* LeafOf(const IUnknown* selected);

/// The leaves of the current editor's selection; empty without an editor.
VQTListValVQTBaseUnknown_var SelectedLeaves();

} // namespace vqt
