#pragma once

#include "drafting/ContextualMenu.h"
#include "drafting/Generation.h"
#include "frame/Selection.h"

/// Whether each selected path leads through `drawing`.
bool SelectionLiesIn(const VQTCSO& selection, const VQTIDrawing_var& drawing);

/// The current editor's selection; null without an editor.
VQTCSO* CurrentSelection();

/// The view that a selected leaf is, or is the make-up of.
VQTIView_var ViewOfLeaf(const IUnknown* leaf);

/// Each is empty for a view that is not generated.
VQTIDftGenView_var GenViewOf(const IUnknown* view);
VQTIDftGenViewLinks_var LinksOf(const IUnknown* view);

/// Empty when the component cannot be made.
VQTIDrwDraftingSettingAtt_var DraftingSettings();

/// A starter's name and its header.
struct MenuItem {
    /// For the many starters that are named as their header.
    constexpr MenuItem(const char* both) : name(both), header(both) {}
    constexpr MenuItem(const char* starterName, const char* headerId) : name(starterName), header(headerId) {}

    const char* name;
    const char* header;
};

inline constexpr MenuItem kGeometryUpgradeItem{"VQTDrwViewGeometryUpgradeStr", "VQTDrwViewGeometryUpgradeHdr"};
inline constexpr MenuItem kIsolateUseEdgeItem{"VQTPLQIsolateUseEdgeStr", "VQTPLQIsolateUseEdgeHdr"};
inline constexpr MenuItem kSortItem{"VQTDrwSortStr", "VQTDrwSortHdr"};

/// Only an explicit setting offers the upgrade of a view's geometry.
bool IsGeometryUpgradeOffered();

inline constexpr const char* kReorderSeparator = "VQTDrwReorderSep";

/// The items that follow `kReorderSeparator` in the sub-menu of views or details; none if neither command applies.
std::vector<MenuItem> ReorderItemsFor(const VQTListValVQTBaseUnknown_var& views);
