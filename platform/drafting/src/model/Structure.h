#pragma once

#include "drafting/View.h"
#include "model/Feature.h"

// The attributes that more than one file of the drafting model works on.

namespace vqt::structure {

inline constexpr std::string_view kLinksType = "GenViewLinks";

inline constexpr ChildAttribute kSheets{"Sheets"};
inline constexpr ChildAttribute kViews{"Views"};
inline constexpr Attribute<bool> kIsDetailSheet{"IsDetail"};

inline constexpr Attribute<DrwViewType> kViewType{"ViewType", DrwViewType::Untyped};
inline constexpr ChildAttribute kMakeUp{"MakeUp"};
/// Of a make-up, on the sheet.
inline constexpr Attribute<VQTMathPoint2D> kPosition{"Position"};
inline constexpr LinkAttribute kReferenceView{"ReferenceView"};
inline constexpr ChildAttribute kLinks{"Links"};
inline constexpr ChildAttribute kDefinition{"Definition"};
inline constexpr ChildAttribute kBreak{"Break"};
inline constexpr ChildAttribute kBreakout{"Breakout"};
inline constexpr ChildAttribute kClipping{"Clipping"};
inline constexpr ChildAttribute kResult{"Result"};
inline constexpr ChildAttribute kCallouts{"Callouts"};

/// Whether `child`, held by `attribute` of a view, is one of the elements that the view shows rather than a part of
/// the view itself.
bool IsViewElement(AttributeKey attribute, const Feature& child);

/// A new view of that late type, with its make-up.
Feature& CreateView(Container& container, std::string_view type);

} // namespace vqt::structure
