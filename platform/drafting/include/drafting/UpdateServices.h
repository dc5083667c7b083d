#pragma once

#include "model/SpecObject.h"
#include "runtime/Error.h"

#include <span>

/// The message that goes with an error's number.
struct VQTErrDsc {
    int id;
    const char* key;
};

/// An error of the drafting infrastructure, which can be kept and shown later.
class VQTDbgError : public VQTError {
    VQT_DECLARE_CLASS(VQTDbgError);

    using VQTError::VQTError;

    virtual vqt::Ref<VQTDbgError> CloneSelf() const = 0;
    virtual std::span<const VQTErrDsc> GetErrorTable() const = 0;
    virtual VQTUnicodeString FailureTitle() const = 0;

protected:
    /// Whether errors of this class may open a panel of their own.
    virtual bool PanelAllowed() const = 0;
    virtual void SetPanelAllowed(bool allowed) = 0;
};

/// While the cache is open, the PDM system is asked only once whether a document is valid.
struct VQTPXMCacheServices {
    static void StartIsValidCache();
    static void StopIsValidCache();
    static bool IsValidCacheOpen();
};

/// Elements that lie outside a view but depend on it, and wait for the end of an update.
class VQTDrwFarElementStack {
public:
    static VQTDrwFarElementStack& GetUniqueInstance();

    void Push(VQTISpecObject_var element) { pending_.Append(std::move(element)); }
    /// Updates those that are still in the model, and forgets them all.
    void ProcessPending();

private:
    VQTListValVQTISpecObject_var pending_;
};

/// Reports a state from which the session cannot safely go on, as an abnormal end.
void VQTFatalError(std::string_view text);
