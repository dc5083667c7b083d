#pragma once

#include "Registration.h"
#include "runtime/Text.h"

class VQTPathElement;
VQT_HANDLE(VQTIDbcCCPCmdCheck);

/// The answers of checkers, each a `VQTDbcCCPCmdCheckNotif`.
using VQTOmxBaseVector = VQTListValVQTBaseUnknown_var;

/// What a checker has to say about an element. A module derives its own answer class and sets the two fields.
class VQT_EXPORT VQTDbcCCPCmdCheckNotif : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDbcCCPCmdCheckNotif);

    enum class ContinueFlag : std::int32_t { Unset = 0, AskUser = 1 };

    ContinueFlag GetContinueProcessStatus() const { return continueFlag_; }
    /// The key of the question, in the catalogue of the command that checks.
    VQTString GetMessageKey() const { return messageKey_; }

protected:
    VQTDbcCCPCmdCheckNotif() = default;

    ContinueFlag continueFlag_ = ContinueFlag::Unset;
    VQTString messageKey_;
};

/// Lets other modules have a say before their elements are cut or deleted.
class VQT_EXPORT VQTIDbcCCPCmdCheck : public virtual VQTBaseUnknown {
    VQT_MODULE_INTERFACE(VQTIDbcCCPCmdCheck, VQTBaseUnknown, "{814A99F9-484C-4CE7-B20B-29B1E4223A48}");

    /// Appends any number of answers about `element`. `earlier` holds those given so far in this run of the command.
    virtual HRESULT CheckCCPElement(VQTPathElement* element, const VQTOmxBaseVector& earlier,
                                    VQTOmxBaseVector& answers) = 0;
};

extern "C" VQT_EXPORT const IID IID_VQTIDbcCCPCmdCheck;
