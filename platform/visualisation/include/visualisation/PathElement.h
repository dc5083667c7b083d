#pragma once

#include "runtime/Ref.h"

VQT_HANDLE(VQTIDisplayParent);

/// Answered by an element that is displayed inside another than its father.
class VQTIDisplayParent : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDisplayParent);

    virtual VQTBaseUnknown_var GetDisplayParent() const = 0;
};

/// The chain of components from a root down to an element, such as drawing, sheet, make-up, view and line.
class VQTPathElement final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTPathElement);

    VQTPathElement() = default;
    explicit VQTPathElement(const IUnknown* root) { AddChildElement(root); }

    /// The path from a feature's topmost ancestor down to it. Anything else is a path by itself.
    static vqt::Ref<VQTPathElement> To(const IUnknown* element);

    /// Appends the element's component. Null is ignored.
    void AddChildElement(const IUnknown* element);
    /// Puts the element in the place of the leaf. Null is ignored.
    void AddBrotherElement(const IUnknown* element);

    /// From the root to the leaf.
    const VQTListValVQTBaseUnknown_var& GetElements() const { return elements_; }
    int GetSize() const { return elements_.Size(); }
    /// Null for an empty path.
    VQTBaseUnknown* GetLeaf() const { return elements_.IsEmpty() ? nullptr : elements_[GetSize()].Get(); }

    /// The element nearest to the leaf that answers `T`.
    template <class T>
    vqt::Ref<T> FindElement() const
    {
        for (int position = GetSize(); position >= 1; --position) {
            if (vqt::Ref<T> found = elements_[position]) return found;
        }
        return nullptr;
    }

    /// How the user is pointing while a pick is decoded into this path. A trap selects all that it decodes.
    enum class InteractiveContext { Click = 0, Trap = 3 };
    InteractiveContext GetInteractiveContext() const { return context_; }
    void SetInteractiveContext(InteractiveContext context) { context_ = context; }

    bool operator==(const VQTPathElement& other) const { return elements_ == other.elements_; }

private:
    VQTListValVQTBaseUnknown_var elements_;
    InteractiveContext context_ = InteractiveContext::Click;
};
