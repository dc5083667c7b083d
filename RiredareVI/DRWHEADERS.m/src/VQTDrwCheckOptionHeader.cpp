#include "VQTDrwCheckOptionHeader.h"

#include "VQTDrwCheckOptionRep.h"
#include "drafting/Drawing.h"
#include "frame/Editor.h"
#include "runtime/Log.h"
#include "runtime/Messages.h"
#include "runtime/Settings.h"
#include "sketcher/SketcherSettings.h"

VQT_DEFINE_HEADER(VQTDrwCheckOptionHeader, VQTCommandHeader, "VQTDrwCheckOptionHeader");
VQT_DEFINE_HEADER(VQTDrwCheckOptionSktSettings, VQTDrwCheckOptionHeader, "DYSCommandHeader");
VQT_DEFINE_HEADER(VQTDrwCstCreationOptHeader, VQTDrwCheckOptionHeader, "VQTDrwCheckOptionHeader");

VQTDrwCheckOptionHeader::VQTDrwCheckOptionHeader(const VQTString& id, const VQTString& icon, unsigned style)
    : VQTCommandHeader(id, kNoLibrary), icon_(icon)
{
    VQTDrwHdrDefines::SetBasicModesOnHeader(this, style);
}

VQTDrwCheckOptionHeader::VQTDrwCheckOptionHeader(const VQTString& id, const VQTString& icon, const VQTString& setting,
                                                 const VQTString& repository, int defaultValue, unsigned style)
    : VQTDrwCheckOptionHeader(id, icon, repository, repository == "DraftingSession", setting, defaultValue, true, style)
{}

VQTDrwCheckOptionHeader::VQTDrwCheckOptionHeader(const VQTString& id, const VQTString& icon,
                                                 const VQTString& repository, bool usePreference,
                                                 const VQTString& setting, int defaultValue, bool subscribe,
                                                 unsigned style)
    : VQTDrwCheckOptionHeader(id, icon, style)
{
    setting_ = setting;
    repository_ = usePreference ? VQTSysPreferenceRepository::GetPreferenceRepository(repository)
                                : VQTSettingRepository::GetRepository(repository);
    value_ = repository_->ReadSetting<int>(setting_).value_or(defaultValue);
    usePreference ? repository_->SaveRepository() : repository_->Commit();
    if (subscribe) Subscribe();
    if (!usePreference && repository_->IsLocked(setting_)) BecomeUnavailable();
}

VQTDrwCheckOptionHeader::VQTDrwCheckOptionHeader(const VQTCommandHeader* source) : VQTCommandHeader(source)
{
    const auto* const option = vqt::As<VQTDrwCheckOptionHeader>(source);
    if (!option) return;
    icon_ = option->icon_;
    setting_ = option->setting_;
    repository_ = option->repository_;
    value_ = option->value_;
    if (repository_) Subscribe();
}

VQTSettingRepository* VQTDrwCheckOptionHeader::GetSettingRepository() const
{
    return vqt::Answers<VQTSysPreferenceRepository>(repository_) ? nullptr : repository_;
}

void VQTDrwCheckOptionHeader::Subscribe()
{
    vqt::AddCallback(this, repository_, VQTSettingRepository::Repository_Modified(),
                     &VQTDrwCheckOptionHeader::OnOptionChanged);
}

void VQTDrwCheckOptionHeader::OnOptionChanged(const vqt::Event&)
{
    SetState(vqt::CheckedIf(repository_->ReadSetting<int>(setting_).value_or(value_) != 0), vqt::Notify::No);
}

void VQTDrwCheckOptionHeader::SetState(vqt::CheckState state, vqt::Notify notify)
{
    for (VQTDrwCheckOptionRep* rep : GetReps()) rep->SetCheckState(state, notify);
    value_ = state == vqt::CheckState::Checked;
    if (notify == vqt::Notify::Yes) DoPostSetState();
}

void VQTDrwCheckOptionHeader::GetChkModifyNotification_ForGenericHeader(vqt::CheckState state)
{
    for (VQTDrwCheckOptionRep* rep : GetReps()) {
        value_ = state == vqt::CheckState::Checked;
        InitWidget(rep);
        DoPostSetState();
    }
    GetChkModifyNotification();
}

void VQTDrwCheckOptionHeader::GetChkModifyNotification()
{
    if (!repository_) return;
    repository_->WriteSetting(setting_, value_);
    repository_->SaveRepository();
}

VQTCmdRep* VQTDrwCheckOptionHeader::CreateMenuRep(VQTCmdStarter* starter, VQTDialog* parent)
{
    return AdoptRep(new VQTDrwCheckOptionRepMenu(starter, parent, *this, icon_), starter);
}

VQTCmdRep* VQTDrwCheckOptionHeader::CreateToolbarRep(VQTCmdStarter* starter, VQTDialog* parent)
{
    return AdoptRep(new VQTDrwCheckOptionRepTBar(starter, parent, *this, icon_, TitleWithStringCheck()), starter);
}

VQTCmdRep* VQTDrwCheckOptionHeader::CreateCtxMenuRep(VQTCmdStarter* starter, VQTDialog* parent)
{
    return CreateMenuRep(starter, parent);
}

VQTCmdRep* VQTDrwCheckOptionHeader::AdoptRep(VQTDrwCheckOptionRep* rep, VQTCmdStarter* starter)
{
    reps_.emplace_back(rep);
    if (starter) starter->SetRep(rep);
    InitWidget(rep);

    const VQTString catalog = GetResourceFile(0);
    const VQTString prefix = catalog + '.' + GetID() + '.';
    SetTitle(VQTMsgCatalog::BuildMessage(catalog, prefix + "Title"));
    SetShortHelp(VQTMsgCatalog::BuildMessage(catalog, prefix + "ShortHelp"));
    SetHelp(VQTMsgCatalog::BuildMessage(catalog, prefix + "Help"));
    SetLongHelp(VQTMsgCatalog::BuildMessage(catalog, prefix + "LongHelp"));
    SetPrivateLongHelpId(VQTRscCatalog::BuildResource(catalog, prefix + "LongHelpId"));
    return rep;
}

void VQTDrwCheckOptionHeader::InitWidget(VQTDrwCheckOptionRep* rep) const
{
    rep->SetCheckState(vqt::CheckedIf(IsOn()), vqt::Notify::No);
}

void VQTDrwCheckOptionHeader::DestroyMenuRep(VQTCmdStarter* starter)
{
    if (starter) std::erase_if(reps_, [&](const auto& rep) { return !rep || rep.Get() == starter->GetRep(); });
    VQTCommandHeader::DestroyMenuRep(starter);
}

void VQTDrwCheckOptionHeader::DestroyToolbarRep(VQTCmdStarter* starter)
{
    VQTDrwCheckOptionHeader::DestroyMenuRep(starter);
}

void VQTDrwCheckOptionHeader::DestroyCtxMenuRep(VQTCmdStarter* starter)
{
    DestroyMenuRep(starter);
}

std::vector<VQTDrwCheckOptionRep*> VQTDrwCheckOptionHeader::GetReps() const
{
    std::vector<VQTDrwCheckOptionRep*> reps;
    for (const auto& rep : reps_) {
        if (rep) reps.push_back(rep.Get());
    }
    return reps;
}

std::vector<VQTDialog*> VQTDrwCheckOptionHeader::GetWidgets() const
{
    std::vector<VQTDialog*> widgets;
    for (const VQTDrwCheckOptionRep* rep : GetReps()) {
        if (rep->GetDialog()) widgets.push_back(rep->GetDialog());
    }
    return widgets;
}

vqt::Sensitivity VQTDrwCheckOptionHeader::GetSensitivity() const
{
    const std::vector<VQTDialog*> widgets = GetWidgets();
    return widgets.empty() ? vqt::Sensitivity::Disabled : widgets.front()->GetSensitivity();
}

void VQTDrwCheckOptionHeader::SetSensitivity(vqt::Sensitivity sensitivity)
{
    for (VQTDialog* widget : GetWidgets()) widget->SetSensitivity(sensitivity);
}

void VQTDrwCheckOptionHeader::SetTitle(const VQTUnicodeString& title)
{
    for (VQTDialog* widget : GetWidgets()) widget->SetTitle(title);
}

void VQTDrwCheckOptionHeader::SetHelp(const VQTUnicodeString& text)
{
    for (VQTDialog* widget : GetWidgets()) widget->SetHelp(text);
}

void VQTDrwCheckOptionHeader::SetShortHelp(const VQTUnicodeString& text)
{
    for (VQTDialog* widget : GetWidgets()) widget->SetShortHelp(text);
}

void VQTDrwCheckOptionHeader::SetLongHelp(const VQTUnicodeString& text)
{
    for (VQTDialog* widget : GetWidgets()) widget->SetLongHelp(text);
}

void VQTDrwCheckOptionHeader::SetPrivateLongHelpId(const VQTString& id)
{
    for (VQTDialog* widget : GetWidgets()) widget->SetLongHelpId(id);
}

namespace {

/// Logs what is missing, if anything is.
VQTSketcherSettings* SettingsOfActiveDrawing(const VQTFrmEditor* editor)
{
    if (!editor) {
        vqt::AssertionFailed(vqt::Assertion::OnPointer);
        return nullptr;
    }
    const VQTIDrawing_var drawing = editor->GetUIActiveObject().FindElement<VQTIDrawing>();
    VQT_REQUIRE_HANDLER_OR(drawing, nullptr);
    const VQTISketcherSettings_var access = drawing;
    if (!access) {
        vqt::AssertionFailed(vqt::Assertion::BoolIsFalse);
        return nullptr;
    }
    VQTSketcherSettings* settings = nullptr;
    access->GetCurrentSettings(&settings);
    if (!settings) vqt::AssertionFailed(vqt::Assertion::OnPointer);
    return settings;
}

} // namespace

VQTDrwCheckOptionSktSettings::VQTDrwCheckOptionSktSettings(const VQTString& id, const VQTString& icon,
                                                           const VQTString& repository, const VQTString& setting,
                                                           int defaultValue, Setter setter, unsigned style)
    : VQTDrwCheckOptionHeader(id, icon, repository, false, setting, defaultValue, true, style), setter_(setter)
{}

void VQTDrwCheckOptionSktSettings::GetChkModifyNotification()
{
    VQTSketcherSettings* const settings = SettingsOfActiveDrawing(GetEditor());
    if (!settings) return;
    (settings->*setter_)(IsOn());
    settings->Save();
}

VQTDrwCstCreationOptHeader::VQTDrwCstCreationOptHeader(const VQTString& id, const VQTString& icon,
                                                       const VQTString& setting, const VQTString& repository,
                                                       int defaultValue, unsigned style)
    : VQTDrwCheckOptionHeader(id, icon, setting, repository, defaultValue, style)
{}

void VQTDrwCstCreationOptHeader::GetChkModifyNotification()
{
    if (VQTSketcherSettings* const settings = VQTSketcherSettings::GetSketcherSettings()) {
        settings->SetConstraintCreation(IsOn());
    }
    if (VQTSettingRepository* const repository = GetSettingRepository()) repository->SaveRepository();
}
