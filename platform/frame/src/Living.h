#pragma once

#include "runtime/Ref.h"

namespace vqt {

/// The objects that are still there, in order.
template <class T>
std::vector<T*> Living(const std::vector<Weak<T>>& objects)
{
    std::vector<T*> living;
    for (const Weak<T>& object : objects) {
        if (object) living.push_back(object.Get());
    }
    return living;
}

} // namespace vqt
