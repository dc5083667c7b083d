/*
 * Refreshes parts of a drawing when its settings change, and separately holds a multi-sheet mode
 * for it. SubscribeSettings registers OnSettingNotification with the setting repositories. Each
 * setting notification then brings a text of changed names, which ParseNames splits and
 * OnSettingsChanged matches against kSettingGroups, calling the refresh function of each group
 * that holds one of them. The subscriber's only state is its two callback ids, where 0 stands for
 * no subscription. The multi-sheet extension shares nothing with this path but the component types
 * it extends.
 */
#include "Registration.h"
#include "SettingRefresh.h"
#include "drafting/MultiSheetMode.h"
#include "drafting/Subscriber.h"
#include "runtime/Settings.h"

/// Keeps the display of a drawing in step with the drafting settings.
class VQTDrawingForEvent final : public VQTEventSubscriber {
    VQT_DECLARE_CLASS(VQTDrawingForEvent);

    HRESULT SubscribeSettings();
    HRESULT UnsubscribeSettings();
    // True as soon as one id is set, so it also holds for a drawing that listens to the drafting
    // options alone.
    bool IsSubscribed() const { return draftingCallback_ != 0 || layoutCallback_ != 0; }
    void OnSettingNotification(const vqt::Event& event);

private:
    void Subscribe(std::string_view repository, vqt::CallbackId& callback);
    void OnSettingsChanged(const vqt::List<VQTString>& names) const;

    vqt::CallbackId draftingCallback_ = 0;
    vqt::CallbackId layoutCallback_ = 0;
};

VQT_DEFINE_CLASS(VQTDrawingForEvent, DataExtension, VQTBaseUnknown, "DrwDrawing", "LayoutPLQ");
VQT_REGISTER_TIE(VQTIDrwSubscriber, VQTDrawingForEvent);

namespace {

constexpr std::string_view kDraftingOptions = "DraftingOptions";
constexpr std::string_view kLayoutOptions = "VQTPLQToolsOptions";

// Ties a refresh function to the names that call for it. The names in kSettingGroups are views of
// string literals, which last as long as the program.
struct SettingGroup {
    void (*refresh)(const IUnknown* drawing);
    std::vector<std::string_view> names;
    /// Each of these also stands for itself followed by "R", "G" or "B".
    std::vector<std::string_view> colouredNames = {};

    bool Holds(std::string_view name) const
    {
        // With "DimFake" among the coloured names, "DimFake", "DimFakeR" and "DimFakeB" all match,
        // while "DimFakeX" does not. A name in the plain list must match in full, which is why
        // "CstColorR", "CstColorG" and "CstColorB" are spelled out there.
        const bool endsInComponent = name.ends_with('R') || name.ends_with('G') || name.ends_with('B');
        return std::ranges::count(names, name) > 0 || std::ranges::count(colouredNames, name) > 0 ||
               (endsInComponent && std::ranges::count(colouredNames, name.substr(0, name.size() - 1)) > 0);
    }
};

/// In the order in which they are refreshed.
const SettingGroup kSettingGroups[] = {
    {RefreshHlrFilter, {"HLRFilter"}},
    {RefreshConstraints,
     {"CstVisu", "CstRefSize", "CstVisuHori", "CstVisuVerti", "CstVisuPara", "CstVisuPerpen", "CstVisuConcen",
      "CstVisuCoinci", "CstVisuTangen", "CstVisuSym", "CstColorR", "CstColorG", "CstColorB"}},
    {RefreshDimensionColors,
     {"DimDesignMode"},
     {"DimNotUpToDate", "DimNonAssociative", "DimBroken", "DimDriving", "DimTrue", "VQTDrwIsolatedDim", "Dim3DCst",
      "DimNotUpToDate3DCst", "DrwDimOnNonVisGeom", "DrwTechFeatDim", "VQTDrwClippedDim"}},
    {RefreshCalloutColors, {"NotPerpendicularCallout", "NotPerpendicularCalloutColor"}},
    {RefreshFakeDimensions, {"DimDesignMode"}, {"DimFake"}},
    {RefreshSpecsTree, {"TreeParameters", "TreeFormulas"}},
    {RefreshDiagnosticColors,
     {"Drw_settings_DiagElts", "Drw_settings_ColorDiagOverDefinedElts", "Drw_settings_ColorDiagNotConsistentElts",
      "Drw_settings_ColorDiagNotChangedElts", "Drw_settings_ColorDiagWellDefinedElts"}},
    {RefreshElementColors,
     {"Drw_settings_ColorConstructElts", "Drw_settings_ColorIsolatedElts", "Drw_settings_ColorProtectedElts"}},
    {RefreshViewAxes, {"ViewReferential", "ViewRefZoom", "ViewAxisSize"}},
    {RefreshBackground, {"BackgroundColorRed", "BackgroundColorGreen", "BackgroundColorBlue", "GraduatedColor"}},
    {RefreshBackground,
     {"BackgroundColorRedDitto", "BackgroundColorGreenDitto", "BackgroundColorBlueDitto", "GraduatedColorDitto"}},
    {UpdateForceGVSStyleHeader, {"DrwPreventGVS"}},
};

/// Only a name that a TAB closes counts, and an empty one ends the list.
vqt::List<VQTString> ParseNames(std::string_view text)
{
    vqt::List<VQTString> names;
    // "HLRFilter\tDimFake\tTree" gives HLRFilter and DimFake, as no TAB closes the last part.
    // "HLRFilter\t\tDimFake\t" gives HLRFilter alone, because the second search finds a TAB at
    // position 0.
    for (std::size_t tab = text.find('\t'); tab != 0 && tab != text.npos; tab = text.find('\t')) {
        names.Append(VQTString(text.substr(0, tab)));
        text.remove_prefix(tab + 1);
    }
    return names;
}

void Unsubscribe(std::string_view repository, vqt::CallbackId& callback)
{
    // The exchange clears the id before RemoveCallback runs, so a second call finds 0 and does
    // nothing.
    if (callback != 0) vqt::RemoveCallback(VQTSettingRepository::GetRepository(repository), std::exchange(callback, 0));
}

} // namespace

void VQTDrawingForEvent::Subscribe(std::string_view repository, vqt::CallbackId& callback)
{
    // A second subscription would overwrite the id of the first, which could then no longer be
    // removed.
    if (callback != 0) return;
    callback =
        vqt::AddCallback(this, VQTSettingRepository::GetRepository(repository),
                         VQTSettingRepository::Repository_Modified(), &VQTDrawingForEvent::OnSettingNotification);
}

HRESULT VQTDrawingForEvent::SubscribeSettings()
{
    Subscribe(kDraftingOptions, draftingCallback_);
    // Only a component that answers VQTIPlanquet listens to the layout options too.
    // UnsubscribeSettings need not ask again, since an id that was never set is 0 and is skipped.
    if (vqt::Answers<VQTIPlanquet>(this)) Subscribe(kLayoutOptions, layoutCallback_);
    return S_OK;
}

HRESULT VQTDrawingForEvent::UnsubscribeSettings()
{
    Unsubscribe(kDraftingOptions, draftingCallback_);
    Unsubscribe(kLayoutOptions, layoutCallback_);
    return S_OK;
}

void VQTDrawingForEvent::OnSettingNotification(const vqt::Event& event)
{
    // The cast gives null for a null notification or one of another type, and both are ignored.
    if (const auto* const change = dynamic_cast<const VQTSettingNotif*>(event.notification))
        OnSettingsChanged(ParseNames(change->GetChangedNames()));
}

void VQTDrawingForEvent::OnSettingsChanged(const vqt::List<VQTString>& names) const
{
    // A group is refreshed once per notification however many of its names changed. A name held by
    // two groups, such as DimDesignMode, sets off both.
    for (const SettingGroup& group : kSettingGroups) {
        if (std::ranges::any_of(names, [&](const VQTString& name) { return group.Holds(name); }))
            group.refresh(GetImpl());
    }
}

/// The mode lives in memory only.
class VQTDuiDrawingMultiSheetExt final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDuiDrawingMultiSheetExt);

    HRESULT SetMultiSheetMode(unsigned char mode)
    {
        mode_ = mode;
        return S_OK;
    }

    HRESULT GetMultiSheetMode(unsigned char& mode) const
    {
        mode = mode_;
        return S_OK;
    }

private:
    // Stays 0 until SetMultiSheetMode is called, which takes any value without checking it.
    unsigned char mode_ = 0;
};

VQT_DEFINE_CLASS(VQTDuiDrawingMultiSheetExt, DataExtension, VQTBaseUnknown, "DrwDrawing", "LayoutPLQ");
VQT_REGISTER_TRANSIENT_TIE(VQTIDftMultiSheetMode, VQTDuiDrawingMultiSheetExt);
