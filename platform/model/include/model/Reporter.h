#pragma once

#include "runtime/Error.h"

VQT_HANDLE(VQTIReporter);
VQT_HANDLE(VQTReportEntry);

enum class VQTErrorType { Critical = 1, Information = 2, Warning = 3 };

/// An error that says how grave it is.
class VQTInternalError : public VQTError {
    VQT_DECLARE_CLASS(VQTInternalError);

    VQTInternalError(VQTString key, VQTString catalog) : VQTError(std::move(key), std::move(catalog)) {}

    VQTErrorType GetErrorType() const { return type_; }
    void SetInformationOnErrorType(VQTErrorType type) { type_ = type; }

private:
    VQTErrorType type_ = VQTErrorType::Critical;
};

class VQTReportEntry final : public VQTBaseUnknown {
public:
    VQTReportEntry(VQTString key, VQTErrorType type, VQTUnicodeString text)
        : key(std::move(key)), type(type), text(std::move(text))
    {}

    const VQTString key;
    const VQTErrorType type;
    const VQTUnicodeString text;
};

/// The session's list of findings that stop nothing, which the host shows to the user.
class VQTIReporter : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIReporter);

    /// Each answers with the entry that it made.
    virtual VQTReportEntry_var Report(const VQTInternalError& error) = 0;
    virtual VQTReportEntry_var CreateInfo(const VQTUnicodeString& message, const VQTError& cause) = 0;

    virtual std::vector<VQTReportEntry_var> TakeEntries() = 0;
};
