#pragma once

#include "drafting/Connector.h"
#include "drafting/Provenance.h"

#include <set>

/// Calls `visit` for an object and for all that it is attached to, however indirectly: once each, the object last.
template <class Visit>
void VisitWithRelated(const IUnknown* object, const Visit& visit, std::set<const IUnknown*>& seen)
{
    if (!object || !seen.insert(object->GetImpl()).second) return;
    const VQTIDrwElement_var element = object;
    if (element && !vqt::Answers<VQTIDrawItem>(object) && !vqt::Answers<VQTIDrwConnector>(object)) {
        for (const VQTBaseUnknown* related : element->GetRelatedObjects()) VisitWithRelated(related, visit, seen);
    }
    visit(object);
}

template <class Visit>
void VisitWithRelated(const IUnknown* object, const Visit& visit)
{
    std::set<const IUnknown*> seen;
    VisitWithRelated(object, visit, seen);
}
