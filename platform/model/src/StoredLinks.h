#pragma once

#include "model/Attribute.h"

namespace vqt {

/// The links of a value that holds `Links` or `Children`, else null. They are as const as the value.
template <class Value>
auto* LinksIn(Value& value)
{
    if (auto* const links = std::get_if<Links>(&value)) return &links->links;
    auto* const children = std::get_if<Children>(&value);
    return children ? &children->links : nullptr;
}

} // namespace vqt
