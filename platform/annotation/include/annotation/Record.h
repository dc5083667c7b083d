#pragma once

#include "model/Feature.h"

#include <cmath>

namespace vqt {

/// A value that a record of type `Owner` holds.
template <class Owner, class T>
struct Field : Attribute<T> {
    consteval Field(AttributeKey key, typename Attribute<T>::Fallback fallback = {}) : Attribute<T>{key, fallback} {}
};

/// A record that is a part of one of type `Owner`.
template <class Owner, class Part>
struct PartField : ChildAttribute {
    consteval PartField(AttributeKey key) : ChildAttribute{key} {}
};

/// The base of an interface that is nothing but values which may be set freely. It lists them as its fields:
///
///     value->Set(VQTIDrwDimValue::kAngle, 30.0);
template <class Self>
class Record : public virtual VQTBaseUnknown {
public:
    template <class T>
    T Get(const vqt::Field<Self, T>& field) const
    {
        return As<Feature>(GetImpl())->Get(field);
    }

    /// A number that is not finite, which no file could store, is ignored.
    template <class T>
    void Set(const vqt::Field<Self, T>& field, std::type_identity_t<T> value)
    {
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) return;
        }
        As<Feature>(GetImpl())->Set(field, std::move(value));
    }

    /// Empty once that part has been removed.
    template <class Part>
    Ref<Part> Get(const vqt::PartField<Self, Part>& part) const
    {
        return As<Feature>(GetImpl())->GetChild(part);
    }

protected:
    template <class T>
    using Field = vqt::Field<Self, T>;
    template <class Part>
    using PartField = vqt::PartField<Self, Part>;
};

/// The part at the end of a path of parts; empty if any of them is missing.
template <class Owner, class Part, class... Rest>
auto Descend(const Ref<Owner>& owner, const PartField<Owner, Part>& first, const Rest&... rest)
{
    const Ref<Part> part = owner ? owner->Get(first) : nullptr;
    if constexpr (sizeof...(rest) == 0) {
        return part;
    } else {
        return Descend(part, rest...);
    }
}

} // namespace vqt
