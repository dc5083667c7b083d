#pragma once

#include <array>
#include <string_view>

/// The views that a new drawing starts with. The numbers are stored in the settings.
enum class ViewConfiguration { Empty = 0, AllViews = 1, FrontBottomRight = 2, FrontTopLeft = 3 };

struct ViewConfigurationFacts {
    ViewConfiguration configuration;
    /// What the view wizard calls it; empty when there are no views to make.
    std::string_view wizardName;
    const char* control;
    /// What the names of the icons share.
    const char* firstAngleIcon;
    const char* thirdAngleIcon;
};

/// In the order of their numbers.
inline constexpr std::array<ViewConfigurationFacts, 4> kViewConfigurations{{
    {ViewConfiguration::Empty, "", "radioEmpty", "Drw_Empty", "Drw_Empty"},
    {ViewConfiguration::AllViews, "Predef5", "radioAll", "Drw_All_ISO", "Drw_All_ANSI"},
    {ViewConfiguration::FrontBottomRight, "Predef4", "radioFDL", "DrwWBFrontBottomRight_1stA",
     "DrwWBFrontBottomRight_3rdA"},
    {ViewConfiguration::FrontTopLeft, "Predef2", "radioFUR", "DrwWBFrontTopLeft_1stA", "DrwWBFrontTopLeft_3rdA"},
}};

constexpr const ViewConfigurationFacts& FactsOf(ViewConfiguration configuration)
{
    return kViewConfigurations[static_cast<std::size_t>(configuration)];
}

/// The user's last choice; the empty configuration if none, or no known one, is stored.
ViewConfiguration ReadViewConfiguration();
void StoreViewConfiguration(ViewConfiguration configuration);
