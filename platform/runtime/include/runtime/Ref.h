#pragma once

#include "runtime/BaseUnknown.h"
#include "runtime/List.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace vqt {

/// Throws the `VQTError` that stands for the use of an empty handle.
[[noreturn]] void ThrowNullHandle();

/// `object` as a `T`, or null: an interface is asked of the component, a class is looked for behind the object.
template <class T, class From>
T* As(From* object)
{
    auto* source = const_cast<std::remove_const_t<From>*>(object);
    if constexpr (std::is_convertible_v<decltype(source), T*>) {
        return source;
    } else if constexpr (Interface<T>) {
        constexpr IID iid = T::ClassId();
        return source ? static_cast<T*>(source->FindInterface(iid)) : nullptr;
    } else {
        if (!source) return nullptr;
        T* const component = dynamic_cast<T*>(source->GetImpl());
        return component ? component : dynamic_cast<T*>(source->GetImplementer());
    }
}

/// The counted pointer behind every `<Interface>_var`. Making one from an object or a handle of another type asks
/// that object for `T`, and gives an empty handle if it does not answer. Handles compare by component.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class From>
    Ref(From* object) : pointer_(As<T>(object)), counted_(pointer_)
    {
        if (counted_) counted_->AddRef();
    }

    template <class From>
    Ref(const Ref<From>& other) : Ref(other.template SourceFor<T>())
    {}

    Ref(const Ref& other) : pointer_(other.pointer_), counted_(other.counted_)
    {
        if (counted_) counted_->AddRef();
    }

    Ref(Ref&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), counted_(std::exchange(other.counted_, nullptr))
    {}

    Ref& operator=(Ref other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    ~Ref()
    {
        if (counted_) counted_->Release();
    }

    /// Takes over the reference that came with `object`.
    static Ref Adopt(T* object)
    {
        Ref adopted;
        adopted.pointer_ = object;
        adopted.counted_ = object;
        return adopted;
    }

    /// Hands the reference over to the caller.
    [[nodiscard]] T* Detach()
    {
        counted_ = nullptr;
        return std::exchange(pointer_, nullptr);
    }

    T* Get() const { return pointer_; }
    operator T*() const { return pointer_; }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!pointer_) ThrowNullHandle();
        return pointer_;
    }

    /// The component behind the handle, or null.
    VQTBaseUnknown* Identity() const { return counted_ ? counted_->GetImpl() : nullptr; }

    template <class Other>
    bool operator==(const Ref<Other>& other) const
    {
        return Identity() == other.Identity();
    }

    template <class Other>
    bool operator==(Other* other) const
    {
        return Identity() == (other ? other->GetImpl() : nullptr);
    }

    bool operator==(std::nullptr_t) const { return !pointer_; }

private:
    template <class>
    friend class Ref;

    template <class Target>
    auto* SourceFor() const
    {
        if constexpr (!std::is_same_v<Target, VQTBaseUnknown> && std::is_convertible_v<T*, Target*>) {
            return pointer_;
        } else {
            return counted_;
        }
    }

    T* pointer_ = nullptr;
    // The same object again, so that a handle can be copied and destroyed where `T` is incomplete.
    VQTBaseUnknown* counted_ = nullptr;
};

template <class T, class... Arguments>
Ref<T> Make(Arguments&&... arguments)
{
    return Ref<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Whether `object`, a pointer or a handle, answers `T`.
template <class T, class Object>
bool Answers(const Object& object)
{
    return Ref<T>(object) != nullptr;
}

/// The elements of `objects` that answer `T`, in order.
template <class T, class Range>
List<Ref<T>> Select(const Range& objects)
{
    List<Ref<T>> selected;
    for (const auto& object : objects) {
        if (Ref<T> answer = object) selected.Append(std::move(answer));
    }
    return selected;
}

/// Lets go of a lifeline, and frees it if nobody else holds it.
void Drop(Lifeline* lifeline) noexcept;

/// A pointer that holds no reference and turns null when the component goes.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : pointer_(object), lifeline_(object ? object->HoldLifeline() : nullptr) {}
    Weak(const Ref<T>& object) : Weak(object.Get()) {}

    Weak(const Weak& other) : pointer_(other.pointer_), lifeline_(other.lifeline_)
    {
        if (lifeline_) ++lifeline_->holders;
    }

    Weak(Weak&& other) noexcept : pointer_(other.pointer_), lifeline_(std::exchange(other.lifeline_, nullptr)) {}

    Weak& operator=(Weak other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        std::swap(lifeline_, other.lifeline_);
        return *this;
    }

    ~Weak()
    {
        if (lifeline_) Drop(lifeline_);
    }

    T* Get() const { return lifeline_ && lifeline_->alive ? pointer_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }

private:
    T* pointer_ = nullptr;
    Lifeline* lifeline_ = nullptr;
};

} // namespace vqt

using VQTBaseUnknown_var = vqt::Ref<VQTBaseUnknown>;
using VQTBaseUnknown_WR = vqt::Weak<VQTBaseUnknown>;
using VQTListValVQTBaseUnknown_var = vqt::List<VQTBaseUnknown_var>;
