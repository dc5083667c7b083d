/*
 * Models a workbench as a tree of plain items that can be edited before the real command objects
 * are made from it. Factory functions create the items, the Item methods change them by name, and
 * Build turns the result into containers, starters and separators. A lookup that finds nothing
 * throws std::out_of_range, so an edit that names a missing item fails at once. Background names
 * are derived during Build, which lets layouts use one set of names.
 */
#include "WorkbenchLayout.h"

#include <stdexcept>

namespace layout {
namespace {

// Searches depth first, so a container's descendants come before its next sibling and the first
// match wins. The parent itself is not tested.
Item* FindContainer(Item& parent, std::string_view name)
{
    for (Item& child : parent.children) {
        if (child.kind != Item::Kind::Container) continue;
        if (Item* const found = child.name == name ? &child : FindContainer(child, name)) return found;
    }
    return nullptr;
}

// Looks at direct children of any kind, unlike FindContainer, which goes down the tree.
Items::iterator FindChild(Item& parent, std::string_view name)
{
    const auto found = std::ranges::find(parent.children, name, &Item::name);
    if (found == parent.children.end()) throw std::out_of_range(VQTString(name));
    return found;
}

/// The name of a toolbar, of the menu bar or of the workbench itself.
VQTString NameIn(const Layout& layout, const VQTString& name)
{
    if (!layout.background) return name;
    if (name == "VQTDrwVisualizationTlb") return "VQTDrwVisualizationBckTlb";
    // In the background contTbSelect becomes contTbSelectBG, and VQTDrwMumericalPropertiesTlb
    // becomes VQTDrwMumericalPropertiesBGTlb.
    return name.ends_with("Tlb") ? VQTString(name).insert(name.rfind("Tlb"), "BG") : name + "BG";
}

// Declared ahead because it and BuildItem call each other for nested containers.
VQTCmdContainer_var BuildContainer(const VQTString& name, const Items& items);

VQTCmdAccess_var BuildItem(const Item& item)
{
    if (item.kind == Item::Kind::Container) return BuildContainer(item.name, item.children);
    if (item.kind == Item::Kind::Separator) return vqt::Make<VQTCmdSeparator>(item.name, VQTCmdAccess::Persistent);
    const auto starter = vqt::Make<VQTCmdStarter>(item.name, VQTCmdAccess::Persistent);
    starter->SetCommand(item.header);
    return starter;
}

VQTCmdContainer_var BuildContainer(const VQTString& name, const Items& items)
{
    auto container = vqt::Make<VQTCmdContainer>(name, VQTCmdAccess::Persistent);
    for (const Item& item : items) {
        const VQTCmdAccess_var access = BuildItem(item);
        access->SetAnchorName(item.anchor);
        container->AddChild(access);
    }
    return container;
}

} // namespace

Item::Item(Kind itemKind, VQTString itemName, const char* headerId, Items items)
    : kind(itemKind), name(std::move(itemName)), header(headerId), children(std::move(items))
{}

Item Item::Anchored(const char* anchorName) &&
{
    anchor = anchorName;
    return std::move(*this);
}

Item& Item::operator[](std::string_view containerName)
{
    Item* const found = FindContainer(*this, containerName);
    if (!found) throw std::out_of_range(VQTString(containerName));
    return *found;
}

void Item::Replace(std::string_view childName, const Items& replacement)
{
    // The erase returns the position behind the removed child, so the replacement takes its place
    // in the same order. It must not refer to this item's own children, which the erase moves or
    // destroys.
    children.insert(children.erase(FindChild(*this, childName)), replacement.begin(), replacement.end());
}

void Item::Remove(std::initializer_list<std::string_view> childNames)
{
    for (const std::string_view childName : childNames) children.erase(FindChild(*this, childName));
}

void Item::InsertAfter(std::string_view childName, Item item)
{
    children.insert(FindChild(*this, childName) + 1, std::move(item));
}

void Item::Append(const Items& items)
{
    children.insert(children.end(), items.begin(), items.end());
}

void Item::RemoveSeparators()
{
    std::erase_if(children, [](const Item& child) { return child.kind == Kind::Separator; });
}

void Item::Flatten(std::string_view childName)
{
    // The copy is needed because Replace erases the child that owns these items before inserting
    // them.
    Replace(childName, Items(FindChild(*this, childName)->children));
}

Item Starter(const char* name, const char* headerId)
{
    return {Item::Kind::Starter, name, headerId};
}

Item InMenu(const char* headerId)
{
    // InMenu("DrwDitto") is named DrwDittoMenu but starts DrwDitto, which keeps its name apart
    // from the toolbar starter.
    return {Item::Kind::Starter, VQTString(headerId) + "Menu", headerId};
}

Item Separator(const char* name)
{
    return {Item::Kind::Separator, name};
}

Item Group(const char* name, Items items)
{
    return {Item::Kind::Container, name, nullptr, std::move(items)};
}

Item Toolbar(const char* name, VQTCmdContainer::ComponentPosition position, Items items)
{
    Item toolbar = Group(name, std::move(items));
    toolbar.position = position;
    return toolbar;
}

Item HiddenToolbar(const char* name, Items items)
{
    Item toolbar = Toolbar(name, VQTCmdContainer::ComponentPosition::Floating, std::move(items));
    toolbar.display = VQTCmdContainer::Display::Hidden;
    return toolbar;
}

VQTCmdWorkbench_var Build(const Layout& layout)
{
    auto workbench = vqt::Make<VQTCmdWorkbench>(NameIn(layout, "Drw"), VQTCmdAccess::Persistent);
    const Items& toolbars = layout.toolbars.children;
    for (const Item& toolbar : toolbars) {
        workbench->AddChild(BuildContainer(NameIn(layout, toolbar.name), toolbar.children));
    }
    // Views follow this order, not that of the children; a toolbar absent from the list is built
    // but gets no view here.
    for (const char* name : layout.placementOrder) {
        const auto toolbar = std::ranges::find(toolbars, name, &Item::name);
        if (toolbar == toolbars.end()) continue;
        vqt::As<VQTCmdContainer>(workbench->Find(NameIn(layout, name)))->AddView(toolbar->display, toolbar->position);
    }
    workbench->SetMenu(BuildContainer(NameIn(layout, layout.menuBar.name), layout.menuBar.children));
    workbench->SetPriority(1);
    return workbench;
}

} // namespace layout
