#pragma once

#include "model/SpecObject.h"
#include "runtime/Forwarder.h"

VQT_HANDLE(VQTIDrwUpdateProcess);

/// Updates views, sheets and drawings, and reports the views that failed. A process is started once.
class VQTIDrwUpdateProcess : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwUpdateProcess);

    /// The modes. Any other text stands for the normal one, which leaves alone what is up to date.
    static constexpr const char* kNormalMode = "Normal";
    static constexpr const char* kForceMode = "Force";
    static constexpr const char* kDefaultProcessName = "VQTProcessForViewUpdate";

    /// `interruptible` and `processName` are handed to the drawing's process manager.
    virtual HRESULT SetObjectToUpdate(const VQTListValVQTISpecObject_var& objects, const VQTString& mode,
                                      bool interruptible, const VQTString& processName) = 0;
    virtual HRESULT StartUpdateProcess() = 0;
    /// Has views receive "UnBreak", "UnBreakout", "UnClip" or "ApplyBreakoutTo" in place of an update. The last takes
    /// the generative behaviour whose breakout is copied. `SetObjectToUpdate` resets the action.
    virtual HRESULT DefineSpecificAction(const VQTString& action, VQTBaseUnknown* object) = 0;
    /// The objects that the run reached, in order. The list is the process's own.
    virtual const VQTListValVQTISpecObject_var* GetUpdatedSpecObject() const = 0;
};

VQT_BEGIN_FORWARDER(VQTIDrwUpdateProcess)
    VQT_FORWARD(HRESULT, SetObjectToUpdate,
                (const VQTListValVQTISpecObject_var& objects, const VQTString& mode, bool interruptible,
                 const VQTString& processName),
                (objects, mode, interruptible, processName))
    VQT_FORWARD(HRESULT, StartUpdateProcess, (), ())
    VQT_FORWARD(HRESULT, DefineSpecificAction, (const VQTString& action, VQTBaseUnknown* object), (action, object))
    VQT_FORWARD(const VQTListValVQTISpecObject_var*, GetUpdatedSpecObject, () const, ())
VQT_END_FORWARDER

/// A new update process; empty while no module offers one.
VQTIDrwUpdateProcess_var VQTCreateVQTIDrwUpdateProcess();
