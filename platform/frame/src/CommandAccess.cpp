/*
 * Holds menus and toolbars as trees of items, where a container knows its first child and the
 * siblings are chained through their next item. Walks over children go through `GetChain`, which
 * copies the chain into a vector. A starter refers to its command header by ID and looks it up at
 * each use, so a press without such a header yields null.
 */
#include "frame/CommandAccess.h"

#include "frame/CommandHeader.h"
#include "frame/CommandRep.h"
#include "runtime/SessionLocal.h"

VQT_DEFINE_PLATFORM_CLASS(VQTCmdAccess, VQTBaseUnknown);
VQT_DEFINE_PLATFORM_CLASS(VQTCmdSeparator, VQTCmdAccess);
VQT_DEFINE_PLATFORM_CLASS(VQTCmdStarter, VQTCmdAccess);
VQT_DEFINE_PLATFORM_CLASS(VQTCmdContainer, VQTCmdAccess);
VQT_DEFINE_PLATFORM_CLASS(VQTCmdWorkbench, VQTCmdContainer);

namespace {

struct PlacedToolbars {
    int count = 0;
};

} // namespace

std::vector<VQTCmdAccess*> VQTCmdAccess::GetChain()
{
    std::vector<VQTCmdAccess*> chain;
    for (VQTCmdAccess* item = this; item; item = item->GetNext()) chain.push_back(item);
    return chain;
}

void VQTCmdAccess::SetRep(VQTCmdRep* rep)
{
    rep_ = rep;
}

VQTCommandHeader* VQTCmdStarter::GetHeader() const
{
    return VQTCommandHeader::GetHeaderFromList(headerId_);
}

VQTCommand* VQTCmdStarter::Press() const
{
    VQTCommandHeader* const header = GetHeader();
    return header ? header->Press() : nullptr;
}

std::vector<VQTCmdAccess*> VQTCmdContainer::GetChildren() const
{
    return child_ ? child_->GetChain() : std::vector<VQTCmdAccess*>();
}

void VQTCmdContainer::AddChild(VQTCmdAccess* item)
{
    if (child_) {
        child_->GetLast()->SetNext(item);
    } else {
        child_ = item;
    }
}

bool VQTCmdContainer::RemoveChild(std::string_view name)
{
    VQTCmdAccess* previous = nullptr;
    for (const VQTCmdAccess_var item : GetChildren()) {
        if (item->GetName() == name) {
            // In a chain A, B, C, removing B links A to C, while removing A makes B the first
            // child. The removed item then drops its own link, so it no longer leads into the
            // chain.
            previous ? previous->SetNext(item->GetNext()) : SetChild(item->GetNext());
            item->SetNext(nullptr);
            return true;
        }
        previous = item;
    }
    return false;
}

VQTCmdAccess* VQTCmdContainer::Find(std::string_view name) const
{
    for (VQTCmdAccess* item : GetChildren()) {
        if (item->GetName() == name) return item;
        const auto* const container = vqt::As<VQTCmdContainer>(item);
        // The search goes depth first: what lies inside a container is found before the
        // container's next sibling.
        if (VQTCmdAccess* const found = container ? container->Find(name) : nullptr) return found;
    }
    return nullptr;
}

void VQTCmdContainer::AddView(Display display, ComponentPosition position)
{
    // The count is shared by the containers of the session, so the numbers follow the order of
    // placement: the first gets 1, the next 2.
    placement_ = {display, position, ++vqt::SessionLocal<PlacedToolbars>().count};
}
