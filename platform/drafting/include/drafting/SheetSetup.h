#pragma once

#include "dialog/Windows.h"
#include "drafting/StandardChooser.h"

/// The user has chosen a standard, which may be the one that was chosen before.
class VQTStdModifiedNotification final : public VQTNotification {
    VQT_DECLARE_CLASS(VQTStdModifiedNotification);

    VQTStdModifiedNotification(VQTUnicodeString chosen, VQTUnicodeString before)
        : standard(std::move(chosen)), previous(std::move(before))
    {}

    const VQTUnicodeString standard;
    const VQTUnicodeString previous;
};

/// The user wants the drawing to take the installed version of its standard.
class VQTStdUpgradeNotification final : public VQTNotification {
    VQT_DECLARE_CLASS(VQTStdUpgradeNotification);

    explicit VQTStdUpgradeNotification(VQTUnicodeString chosen) : standard(std::move(chosen)) {}

    const VQTUnicodeString standard;
};

/// The chooser for a drawing that exists. It changes nothing in the drawing, and sends the two notifications above.
class VQTDfuDlgStdAndSheetStylePgSetup final : public VQTDbuDlgStdAndSheetStyleChooser {
public:
    VQTDfuDlgStdAndSheetStylePgSetup(VQTDialog* parent, VQTString name, VQTIDrawing* drawing);

    /// Lists the installed standards. The choice stays if it is among them.
    HRESULT InitializeChooserStandards();
    /// Shows a standard with its default style; the drawing's own, with the style of the current sheet.
    HRESULT InitializeChooserStyles(const VQTUnicodeString& standard);
    /// Takes back the user's choice of a standard, with the style and the orientation that it brought.
    HRESULT SetCurrentStandard(const VQTUnicodeString& standard) { return InitializeChooserStyles(standard); }

    /// Shows no style for a sheet whose format is that of none.
    HRESULT SetChooserWithSheetProperties(const VQTIDftSheetFormat& sheet);
    /// Shows the default style for such a sheet.
    HRESULT SetChooserWithUpgradedSheetProperties(const VQTIDftSheetFormat& sheet);

    void SetUpgradeAvailibility(bool available) { upgrade_->SetSensitivity(vqt::EnabledIf(available)); }
    void SetSwitchStandardAvailibility(bool available) { standards_->SetSensitivity(vqt::EnabledIf(available)); }

private:
    vqt::Weak<VQTIDrawing> drawing_;
    VQTDlgPushButton* upgrade_;
    VQTUnicodeString shown_;
};

/// Lets the user choose a sheet of another open drawing, whose background is then copied.
class VQTDfuDlgBkgndViewCopier final : public VQTDlgDialog {
    VQT_RESOURCE_FILE("VQTDfuDlgBkgndViewCopier", VQTDlgDialog);

    /// Shows itself, unless it has nothing to offer.
    VQTDfuDlgBkgndViewCopier(VQTDialog* parent, VQTString name, const VQTIDrawing* target);

    /// Fails when no other drawing is open.
    HRESULT GetInternalStatus() const { return sources_.empty() ? E_FAIL : S_OK; }

    bool IsCancelled() const { return cancelled_; }
    /// Shows the dialog again, no longer cancelled.
    void Reopen();

    /// Replaces what lies in the sheet's background view.
    HRESULT CopyBackgroundView(const VQTISheet& sheet) const;

private:
    VQTDlgCombo* choice_;
    std::vector<vqt::Weak<VQTISheet>> sources_;
    bool cancelled_ = false;
};

class VQTAnnStandardServices {
public:
    explicit VQTAnnStandardServices(std::string_view standard) : standard_(vqt::FindStandard(standard)) {}

    /// A drawing cannot go to a standard of an older version than its own, which would lack some of its styles.
    bool IsSwitchable(int fromVersion) const { return standard_ && standard_->version >= fromVersion; }

private:
    const vqt::Standard* standard_;
};

struct VQTDrwGraphicStandardAccess {
    /// The line widths of the drawing's standard; nothing if that is not available.
    static std::optional<vqt::List<double>> GetGraphicValues(const VQTIDrawing* drawing);
};
