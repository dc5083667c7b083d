/*
 * Runs the dialog that picks the standard, sheet style and orientation of a new drawing, and maps
 * standard and paper names to their codes. InitializePanel has to come first, since it creates the
 * chooser that the queries read; until then they answer with nothing and Show fails. The panel
 * opens on the choice last saved in the preferences, as far as the settings and available
 * standards allow. SavePreferences writes the same keys that LastChoice reads, and StoreState and
 * RestoreState keep a choice in memory only.
 */
#include "drafting/NewDrawing.h"

#include "drafting/StandardChooser.h"
#include "drafting/Standards.h"
#include "drafting/automation/Drawing.h"
#include "runtime/Messages.h"
#include "runtime/Settings.h"

VQT_DEFINE_PLATFORM_CLASS(VQTDbuBaseNewDrawing, VQTFrmDialog);

namespace {

constexpr const char* kStandardKey = "Standard";
constexpr const char* kStyleKey = "SheetStyle";
constexpr const char* kOrientationKey = "Orientation";

const vqt::SheetStyle* StyleChosenIn(const VQTDbuDlgStdAndSheetStyleChooser* chooser)
{
    return chooser ? chooser->GetCurrentSheetStyle() : nullptr;
}

} // namespace

VQTDbuBaseNewDrawing::VQTDbuBaseNewDrawing(VQTDialog* parent, VQTString name, VQTString preferences, VQTString settings)
    : VQTFrmDialog(parent, std::move(name), Modal | OkButton | CancelButton | AutoResize),
      preferences_(std::move(preferences)), settings_(std::move(settings))
{}

HRESULT VQTDbuBaseNewDrawing::InitializePanel()
{
    // The panel is built before the embedded standard is asked for, so a failure there leaves a
    // chooser in place with no choice shown.
    BuildPanel();
    VQTUnicodeString embedded;
    if (FAILED(GetEmbeddedStandard(embedded))) return E_FAIL;
    return Show(LastChoice(embedded));
}

void VQTDbuBaseNewDrawing::BuildPanel()
{
    chooser_ = Add<VQTDbuDlgStdAndSheetStyleChooser>("stdAndStyleChooser");
    On(this, GetDiaOKNotification(), [this] { OnPanelOk(); });
    // Closing the window counts as cancelling.
    for (const auto dismissal : {GetDiaCANCELNotification(), GetWindCloseNotification()}) {
        On(this, dismissal, [this] { OnPanelCancel(); });
    }
}

auto VQTDbuBaseNewDrawing::LastChoice(const VQTUnicodeString& embeddedStandard) const -> Choice
{
    const VQTSettingRepository& last = *VQTSysPreferenceRepository::GetPreferenceRepository(preferences_);
    // The embedded standard steps in when none has been saved.
    const VQTUnicodeString lastStandard = last.ReadSetting<VQTUnicodeString>(kStandardKey).value_or(embeddedStandard);
    // The setting overrides the saved standard, which serves only as its default.
    const VQTUnicodeString wanted = vqt::ReadSetting(settings_, "DrwNewDrawingStandard", lastStandard);

    Choice choice{VQTDftStandardToolbox::GetBestAvailableStandard(wanted, embeddedStandard).value_or("")};
    // The saved style and orientation belong to the saved standard. If ISO was saved but ANSI is
    // settled on, only the standard is returned and the ISO style is not carried over.
    if (choice.standard != lastStandard) return choice;
    choice.style = last.ReadSetting<VQTUnicodeString>(kStyleKey).value_or("");
    if (const auto orientation = last.ReadSetting<int>(kOrientationKey)) {
        // Zero is read as portrait and any other number as landscape.
        choice.orientation = *orientation == 0 ? SheetOrientation::Portrait : SheetOrientation::Landscape;
    }
    return choice;
}

HRESULT VQTDbuBaseNewDrawing::Show(const Choice& choice)
{
    return chooser_ ? chooser_->ShowChoice(choice.standard, choice.style, choice.orientation) : E_FAIL;
}

auto VQTDbuBaseNewDrawing::GetChoice() const -> std::optional<Choice>
{
    const vqt::SheetStyle* const style = StyleChosenIn(chooser_);
    // Without a style there is no choice at all, whereas a missing orientation is passed on as
    // empty.
    if (!style) return std::nullopt;
    return Choice{*GetDrawingStandard(), style->name, GetSheetOrientation()};
}

std::optional<VQTUnicodeString> VQTDbuBaseNewDrawing::GetDrawingStandard() const
{
    return chooser_ ? chooser_->GetDrawingStandard() : std::nullopt;
}

std::optional<VQTUnicodeString> VQTDbuBaseNewDrawing::GetCurrentStyleDescription() const
{
    const vqt::SheetStyle* const style = StyleChosenIn(chooser_);
    if (!style) return std::nullopt;
    const auto [width, height] = style->format.size;
    return VQTMsgCatalog::BuildMessage("VQTDbuBaseNewDrawing", "StyleDescription",
                                       {style->name, vqt::FormatNumber(width), vqt::FormatNumber(height)});
}

std::optional<ProjectionMethod> VQTDbuBaseNewDrawing::GetProjectionMethodForCurrentSheetStyle() const
{
    const vqt::SheetStyle* const style = StyleChosenIn(chooser_);
    return style ? std::optional(style->projectionMethod) : std::nullopt;
}

std::optional<SheetOrientation> VQTDbuBaseNewDrawing::GetSheetOrientation() const
{
    return chooser_ ? chooser_->GetSheetOrientation() : std::nullopt;
}

HRESULT VQTDbuBaseNewDrawing::StoreState()
{
    // Overwrites the earlier state even if nothing is chosen now, in which case RestoreState fails
    // until a later call succeeds.
    stored_ = GetChoice();
    return stored_ ? S_OK : E_FAIL;
}

HRESULT VQTDbuBaseNewDrawing::RestoreState()
{
    return stored_ ? Show(*stored_) : E_FAIL;
}

HRESULT VQTDbuBaseNewDrawing::SavePreferences()
{
    const std::optional<Choice> choice = GetChoice();
    // The orientation is written as a number, so a choice without one cannot be saved; nothing is
    // written then.
    if (!choice || !choice->orientation) return E_FAIL;

    VQTSettingRepository& preferences = *VQTSysPreferenceRepository::GetPreferenceRepository(preferences_);
    const HRESULT result = preferences.WriteSettings({{kStandardKey, choice->standard},
                                                      {kStyleKey, choice->style},
                                                      {kOrientationKey, static_cast<int>(*choice->orientation)}});
    preferences.SaveRepository();
    return result;
}

std::optional<VqtDrawingStandard> VQTDftFormatToolbox::GetStdFromStdName(std::string_view name)
{
    // The match is exact and respects case, so "iso" gives no standard.
    if (name == "ANSI") return VqtDrawingStandard::ANSI;
    if (name == "ISO") return VqtDrawingStandard::ISO;
    if (name == "JIS") return VqtDrawingStandard::JIS;
    return std::nullopt;
}

VqtPaperSize VQTDftFormatToolbox::GetPaperSizeFromFormatName(std::string_view name)
{
    const auto firstWord = [](std::string_view text) { return text.substr(0, text.find(' ')); };
    // Codes are tried upwards from 0 until one has no format, so a format behind a hole in the
    // numbering would not be reached.
    for (int code = 0; const vqt::PaperFormat* const format = vqt::FindPaperFormat(VqtPaperSize{code}); ++code) {
        // Only the text before the first space counts: "A3 wide" and "A3" both reduce to "A3". The
        // first format that matches wins, and a name that matches none gives the user size.
        if (firstWord(format->name) == firstWord(name)) return format->size;
    }
    return VqtPaperSize::User;
}
