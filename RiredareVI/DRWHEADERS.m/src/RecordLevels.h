#pragma once

/// Above 0 in a record that was captured with the current toolbars and menus.
inline constexpr const char* kCurrentLayoutLevel = "DraftingWkbNew";

/// Not 0 in a record that expects a command for each underline, script and justification instead of the combined ones.
inline constexpr const char* kTextFormatsLevel = "NewDrwXTBCmd";
