#pragma once

#include "frame/CommandAccess.h"

#include <span>

/// The plain description of a workbench, from which its access objects are built.
namespace layout {

struct Item;
using Items = std::vector<Item>;

struct Item {
    enum class Kind { Starter, Separator, Container };

    /// A starter that is named after its header.
    Item(const char* headerId) : Item(Kind::Starter, headerId, headerId) {}
    Item(Kind itemKind, VQTString itemName, const char* headerId = nullptr, Items items = {});

    Item Anchored(const char* anchorName) &&;

    /// The container of that name at any depth. It must be there.
    Item& operator[](std::string_view containerName);

    // These edit the direct children, which must be there.
    void Replace(std::string_view childName, const Items& replacement);
    void Remove(std::initializer_list<std::string_view> childNames);
    void InsertAfter(std::string_view childName, Item item);
    void Append(const Items& items);
    void RemoveSeparators();
    /// Puts the items of a child container in its place.
    void Flatten(std::string_view childName);

    Kind kind;
    VQTString name;
    const char* header;
    const char* anchor = "";
    Items children;
    /// For a toolbar.
    VQTCmdContainer::Display display = VQTCmdContainer::Display::Shown;
    VQTCmdContainer::ComponentPosition position = VQTCmdContainer::ComponentPosition::Top;
};

Item Starter(const char* name, const char* headerId);
/// A starter that is named after its header, with the ending "Menu".
Item InMenu(const char* headerId);
Item Separator(const char* name);
Item Group(const char* name, Items items);
Item Toolbar(const char* name, VQTCmdContainer::ComponentPosition position, Items items);
/// A floating toolbar that is not shown at first.
Item HiddenToolbar(const char* name, Items items);

/// Toolbars and menu bar bear the names of the working views until they are built.
struct Layout {
    bool background = false;
    Item toolbars;
    Item menuBar;
    /// May name toolbars that the layout lacks.
    std::span<const char* const> placementOrder;
};

Item WorkingViewsToolbars();
Item WorkingViewsMenuBar();
Layout CurrentLayout(bool background);

/// What a record made before the current layout expects to find.
Layout LegacyLayout(bool background, bool replaying, bool separateTextFormats);

VQTCmdWorkbench_var Build(const Layout& layout);

} // namespace layout
