#pragma once

#include "runtime/Ref.h"
#include "runtime/Text.h"

#include <exception>
#include <vector>

/// An error that names its message by key and catalogue. Operations throw it, or leave it as the last error.
class VQTError : public VQTBaseUnknown, public std::exception {
    VQT_DECLARE_CLASS(VQTError);

    VQTError() = default;
    VQTError(VQTString key, VQTString catalog, int id = 0);

    VQTError& Setup(VQTString key, int id);
    void SetNLSParameters(std::vector<VQTUnicodeString> parameters) { parameters_ = std::move(parameters); }

    const VQTString& GetMsgId() const { return key_; }
    const VQTString& GetMsgCatalog() const { return catalog_; }
    int GetId() const { return id_; }
    const std::vector<VQTUnicodeString>& GetNLSParameters() const { return parameters_; }
    VQTUnicodeString GetNLSMessage() const;
    const char* what() const noexcept override { return key_.c_str(); }

    /// Leaves an error for the caller of a failing operation, and returns E_FAIL.
    static HRESULT VQTSetLastError(vqt::Ref<VQTError> error);
    static vqt::Ref<VQTError> VQTGetLastError();
    static void VQTCleanLastError();

private:
    VQTString key_;
    VQTString catalog_;
    int id_ = 0;
    std::vector<VQTUnicodeString> parameters_;
};
