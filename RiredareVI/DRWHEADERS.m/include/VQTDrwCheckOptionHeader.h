#pragma once

#include "VQTDrwHdrDefines.h"
#include "dialog/Controls.h"

class VQTDrwCheckOptionRep;
class VQTSettingRepository;
class VQTSketcherSettings;

/// Shows one on/off setting as check items and check buttons. A tick writes and saves the setting, and a change made
/// elsewhere shows in all widgets. It starts no command.
class VQT_EXPORT VQTDrwCheckOptionHeader : public VQTCommandHeader {
    VQT_DECLARE_HEADER(VQTDrwCheckOptionHeader);

    /// The repository "DraftingSession" is taken among the preferences, any other among the settings.
    VQTDrwCheckOptionHeader(const VQTString& id, const VQTString& icon, const VQTString& setting,
                            const VQTString& repository, int defaultValue, unsigned style);
    VQTDrwCheckOptionHeader(const VQTString& id, const VQTString& icon, const VQTString& repository, bool usePreference,
                            const VQTString& setting, int defaultValue, bool subscribe, unsigned style);

    /// Checked for the value 1 only, although the widgets show any value but 0 as checked.
    vqt::CheckState GetState() const { return vqt::CheckedIf(value_ == 1); }
    /// Those of the widgets. A header without widget is disabled.
    vqt::Sensitivity GetSensitivity() const;
    void SetSensitivity(vqt::Sensitivity sensitivity);

    VQTCommandHeader* Clone() override { return new VQTDrwCheckOptionHeader(this); }
    VQTCommand* StartCommand() override { return nullptr; }
    void SetTitle(const VQTUnicodeString& title) override;

    VQTCmdRep* CreateMenuRep(VQTCmdStarter* starter, VQTDialog* parent) override;
    VQTCmdRep* CreateToolbarRep(VQTCmdStarter* starter, VQTDialog* parent) override;
    VQTCmdRep* CreateCtxMenuRep(VQTCmdStarter* starter, VQTDialog* parent) override;
    void DestroyMenuRep(VQTCmdStarter* starter) override;
    void DestroyToolbarRep(VQTCmdStarter* starter) override;
    void DestroyCtxMenuRep(VQTCmdStarter* starter) override;

protected:
    /// A header without setting, whose ticks change its widgets only.
    VQTDrwCheckOptionHeader(const VQTString& id, const VQTString& icon, unsigned style);
    explicit VQTDrwCheckOptionHeader(const VQTCommandHeader* source);

    /// Stores the value after a tick.
    virtual void GetChkModifyNotification();
    /// A hook that follows each change of a widget's state.
    virtual void DoPostSetState() {}
    /// Whether the name of the toolbar button begins with "check" instead of "widget".
    virtual bool TitleWithStringCheck() const { return false; }

    /// Sets the widgets and the value, but does not store it.
    void SetState(vqt::CheckState state, vqt::Notify notify);
    void SetHelp(const VQTUnicodeString& text);
    void SetShortHelp(const VQTUnicodeString& text);
    void SetLongHelp(const VQTUnicodeString& text);
    void InitWidget(VQTDrwCheckOptionRep* rep) const;

    bool IsOn() const { return value_ != 0; }
    /// Null unless the header is bound to a repository of settings.
    VQTSettingRepository* GetSettingRepository() const;

private:
    friend class VQTDrwCheckOptionRep;

    void Subscribe();
    void OnOptionChanged(const vqt::Event& event);
    void GetChkModifyNotification_ForGenericHeader(vqt::CheckState state);

    VQTCmdRep* AdoptRep(VQTDrwCheckOptionRep* rep, VQTCmdStarter* starter);
    std::vector<VQTDrwCheckOptionRep*> GetReps() const;
    std::vector<VQTDialog*> GetWidgets() const;
    void SetPrivateLongHelpId(const VQTString& id);

    std::vector<vqt::Weak<VQTDrwCheckOptionRep>> reps_;
    VQTString icon_;
    VQTString setting_;
    /// Of settings or of preferences. Repositories last for the session.
    VQTSettingRepository* repository_ = nullptr;
    int value_ = 0;
};

/// Hands its value to the sketcher settings of the UI-active drawing, which write it. Its clone writes it itself.
class VQT_EXPORT VQTDrwCheckOptionSktSettings : public VQTDrwCheckOptionHeader {
    VQT_DECLARE_HEADER(VQTDrwCheckOptionSktSettings);

    using Setter = void (VQTSketcherSettings::*)(bool on);

    VQTDrwCheckOptionSktSettings(const VQTString& id, const VQTString& icon, const VQTString& repository,
                                 const VQTString& setting, int defaultValue, Setter setter, unsigned style);

protected:
    void GetChkModifyNotification() override;
    bool TitleWithStringCheck() const override { return true; }

private:
    Setter setter_;
};

/// Hands its value to the current sketcher settings, as the option to create constraints.
class VQT_EXPORT VQTDrwCstCreationOptHeader : public VQTDrwCheckOptionHeader {
    VQT_DECLARE_HEADER(VQTDrwCstCreationOptHeader);

    VQTDrwCstCreationOptHeader(const VQTString& id, const VQTString& icon, const VQTString& setting,
                               const VQTString& repository, int defaultValue, unsigned style);

protected:
    void GetChkModifyNotification() override;
};
