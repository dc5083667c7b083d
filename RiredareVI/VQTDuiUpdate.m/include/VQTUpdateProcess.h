#pragma once

#include "Registration.h"
#include "drafting/UpdateProcess.h"

VQT_HANDLE(OVRINGenerativeViewBehavior);
VQT_HANDLE(VQTDocument);
VQT_HANDLE(VQTIDrawing);

/// Updates views, sheets and drawings under the drawing's process manager, and reports the views in error.
/// See `VQTIDrwUpdateProcess` and `VQTIProcessCommand` for its operations.
class VQT_EXPORT VQTUpdateProcess final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTUpdateProcess);

    VQTUpdateProcess() = default;
    VQTUpdateProcess(const VQTListValVQTISpecObject_var& objects, const VQTString& mode, bool interruptible,
                     const VQTString& processName);
    VQTUpdateProcess(const VQTUpdateProcess&) = default;
    VQTUpdateProcess& operator=(const VQTUpdateProcess&) = default;
    ~VQTUpdateProcess() override;

    HRESULT SetObjectToUpdate(const VQTListValVQTISpecObject_var& objects, const VQTString& mode, bool interruptible,
                              const VQTString& processName);
    HRESULT DefineSpecificAction(const VQTString& action, VQTBaseUnknown* object);
    HRESULT StartUpdateProcess();
    const VQTListValVQTISpecObject_var* GetUpdatedSpecObject() const { return &updated_; }

    HRESULT PerformProcess();
    HRESULT InterruptProcess();

    HRESULT CreateInstance(VQTBaseUnknown** instance);

private:
    enum class Action { Update, UnBreak, UnBreakout, UnClip, ApplyBreakoutTo };

    void BeforeUpdateProcess();
    void AfterUpdateProcess(VQTDocument* document, HRESULT result);
    /// The drawing's document, unless a switch makes it needless to know it.
    VQTDocument_var ChoosePxmCache(const VQTIDrawing_var& drawing);
    /// Fails too when there is no manager, or it does not take the process.
    HRESULT RunUnderManager(const VQTIDrawing_var& drawing, const VQTListValVQTISpecObject_var& workingList);
    /// False if nothing could be done with the object.
    bool Perform(const VQTISpecObject_var& object, HRESULT& accumulated) const;
    HRESULT PerformOnView(OVRINGenerativeViewBehavior& view) const;
    /// Whether the object is a view that this update has to leave out of date because it is locked.
    bool IsViewKeptByLock(const VQTISpecObject_var& object) const;

    VQTListValVQTISpecObject_var toUpdate_;
    /// Without those that another one contains.
    VQTListValVQTISpecObject_var toProcess_;
    VQTListValVQTISpecObject_var updated_;
    bool force_ = false;
    Action action_ = Action::Update;
    OVRINGenerativeViewBehavior_var breakoutSource_;
    VQTString processName_ = VQTIDrwUpdateProcess::kDefaultProcessName;
    bool interrupted_ = false;
    bool interruptible_ = false;
    bool pxmCacheActive_ = false;
    bool transactionsLocked_ = false;
};
