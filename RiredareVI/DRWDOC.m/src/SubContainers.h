/*
 * Searches the direct members of a container by type, either for all matches or for the first one.
 */
#pragma once

#include "model/Container.h"

/// The sub-containers that are a kind of `type`, in member order.
inline vqt::List<VQTIContainer_var> SubContainersOfKind(const VQTIContainer& container, std::string_view type)
{
    vqt::List<VQTIContainer_var> found;
    for (VQTIContainer* member : container.ListMembers<VQTIContainer>()) {
        if (member->GetImpl()->IsAKindOf(type)) found.Append(member);
    }
    return found;
}

inline VQTIContainer_var FirstSubContainerOfKind(const VQTIContainer& container, std::string_view type)
{
    const auto found = SubContainersOfKind(container, type);
    // These lists count from 1, so found[1] is the first match; an empty list gives null.
    return found.IsEmpty() ? nullptr : found[1];
}
