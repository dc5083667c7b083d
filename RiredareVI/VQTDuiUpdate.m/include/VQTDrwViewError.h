#pragma once

#include "Registration.h"
#include "drafting/UpdateServices.h"

VQT_HANDLE(VQTDrwViewError);
VQT_HANDLE(VQTIView);

using VQTListPtrVQTDrwViewError = vqt::List<VQTDrwViewError_var>;

/// Tells why a view could not be generated, or what to know of its generation.
class VQT_EXPORT VQTDrwViewError final : public VQTDbgError {
    VQT_DECLARE_CLASS(VQTDrwViewError);

    explicit VQTDrwViewError(int id, VQTString key = {}, VQTString catalog = {});
    VQTDrwViewError(VQTIView_var view, VQTString key, VQTString catalog);

    vqt::Ref<VQTDbgError> CloneSelf() const override;
    std::span<const VQTErrDsc> GetErrorTable() const override { return {}; }
    /// Empty for a view without name.
    VQTUnicodeString FailureTitle() const override;

    VQTUnicodeString GetViewName() const;
    VQTUnicodeString GetSheetName() const;
    /// View, sheet and message as lines for the user.
    VQTUnicodeString GetUserInfos() const;
    static VQTUnicodeString GetUserInfos(const VQTListPtrVQTDrwViewError& errors);

    int GetNbParams() const { return static_cast<int>(GetNLSParameters().size()); }
    VQTListValVQTUnicodeString GetParams() const { return VQTListValVQTUnicodeString(GetNLSParameters()); }
    /// Null changes nothing.
    void SetParams(const VQTListValVQTUnicodeString* parameters);

    VQTDrwViewError& Setup(VQTString key, int id);
    VQTDrwViewError& Self() { return *this; }

protected:
    bool PanelAllowed() const override;
    void SetPanelAllowed(bool allowed) override;

private:
    VQTDrwViewError(const VQTDrwViewError&) = default;
    VQTDrwViewError& operator=(const VQTDrwViewError&) = default;

    VQTIView_var view_;
};

/// The error that the generation has left on a view; empty if there is none, or that is no view.
VQTDrwViewError_var GenerationErrorOf(const IUnknown* view);

/// Each opens the update report, which keeps copies of the texts and lives until the user closes it.
void ShowViewErrors(const VQTListPtrVQTDrwViewError& errors);
void ShowViewError(VQTDrwViewError* error);
