/*
 * Gathers update requests from registered editors and runs one update for the whole batch. An
 * editor registers with AddEditor, asks through RequestUpdate and leaves with RemoveEditor. The
 * request that brings the count up to the number of editors starts the update process for the
 * views gathered so far; the earlier ones only store theirs. The code extension hands out the
 * manager through Share, so that callers meet in the same one while it exists.
 */
#include "Registration.h"
#include "drafting/Generation.h"
#include "drafting/PropertyPages.h"
#include "drafting/UpdateProcess.h"
#include "runtime/Log.h"

#include <set>

using vqt::Assertion;
using vqt::AssertionFailed;

/// Collects the views that the view pages want updated, and updates them together once every page has asked.
class VQTEViewEditorUpdateMgr final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTEViewEditorUpdateMgr);

    VQTEViewEditorUpdateMgr();
    ~VQTEViewEditorUpdateMgr() override;

    /// The manager that the pages hold, or a new one if they hold none.
    static vqt::Ref<VQTEViewEditorUpdateMgr> Share();

    HRESULT AddEditor(const IUnknown* editor);
    HRESULT RemoveEditor(const IUnknown* editor);
    HRESULT RequestUpdate(const IUnknown* editor, const VQTListValVQTISpecObject_var& views);

private:
    HRESULT Run(VQTIDrwUpdateProcess& process) const;
    static void InvalidateView(const VQTIDftView_var& view);

    // Holds no reference: the manager lives as long as its callers keep it, and its destructor
    // resets this pointer so that the next Share makes a new one.
    static inline VQTEViewEditorUpdateMgr* current_ = nullptr;

    // Keys for comparison only; no call goes through these pointers. An editor must be removed
    // before the manager goes, or the destructor asserts.
    std::set<const IUnknown*> editors_;
    VQTListValVQTISpecObject_var views_;
    std::size_t requestCount_ = 0;
};

class VQTEViewEditorUpdateMgrCodeExt final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTEViewEditorUpdateMgrCodeExt);

    // The caller takes over the reference that Detach gives up, and has to release it.
    HRESULT CreateInstance(VQTBaseUnknown** instance)
    {
        if (!instance) return E_FAIL;
        *instance = VQTEViewEditorUpdateMgr::Share().Detach();
        return S_OK;
    }
};

VQT_DEFINE_CLASS(VQTEViewEditorUpdateMgr, Implementation, VQTBaseUnknown);
VQT_REGISTER_TIE(VQTIViewEditorUpdateMgr, VQTEViewEditorUpdateMgr);

VQT_DEFINE_CLASS(VQTEViewEditorUpdateMgrCodeExt, CodeExtension, VQTBaseUnknown,
                 VQTIViewEditorUpdateMgr::kComponentType);
VQT_REGISTER_TIE(VQTICreateInstance, VQTEViewEditorUpdateMgrCodeExt);

VQTEViewEditorUpdateMgr::VQTEViewEditorUpdateMgr()
{
    if (current_) AssertionFailed(Assertion::BoolIsFalse, "There is a manager already");
}

VQTEViewEditorUpdateMgr::~VQTEViewEditorUpdateMgr()
{
    // A manager that is not the shared one must leave the pointer alone.
    if (current_ == this) current_ = nullptr;
    if (!editors_.empty()) {
        AssertionFailed(Assertion::BoolIsFalse, "Editors are still registered");
    } else if (requestCount_ != 0) {
        AssertionFailed(Assertion::BoolIsFalse, "Requests are still waiting");
    }
}

vqt::Ref<VQTEViewEditorUpdateMgr> VQTEViewEditorUpdateMgr::Share()
{
    if (current_) return current_;
    auto manager = vqt::Make<VQTEViewEditorUpdateMgr>();
    current_ = manager;
    return manager;
}

HRESULT VQTEViewEditorUpdateMgr::AddEditor(const IUnknown* editor)
{
    if (!editor) return AssertionFailed(Assertion::OnPointer);
    editors_.insert(editor);
    return S_OK;
}

HRESULT VQTEViewEditorUpdateMgr::RemoveEditor(const IUnknown* editor)
{
    if (!editor) return AssertionFailed(Assertion::OnPointer);
    return editors_.erase(editor) != 0 ? S_OK : E_FAIL;
}

HRESULT VQTEViewEditorUpdateMgr::RequestUpdate(const IUnknown* editor, const VQTListValVQTISpecObject_var& views)
{
    // A refused request counts too. Once the count has passed the number of editors, no batch ends any more.
    ++requestCount_;
    if (!editor) return AssertionFailed(Assertion::OnPointer);
    if (!editors_.contains(editor)) return AssertionFailed(Assertion::BoolIsFalse, "The editor is not registered");

    // Several editors may name the same view; it is kept once, so that it is updated once.
    for (const VQTISpecObject_var& view : views) {
        if (!views_.Contains(view)) views_.Append(view);
    }
    if (requestCount_ > editors_.size()) return AssertionFailed(Assertion::BoolIsFalse, "More requests than editors");
    // With three editors, the first two requests stop here with S_FALSE and the third goes on to
    // the update. An editor with no views to update has to ask too, as the batch waits for the
    // count.
    if (requestCount_ < editors_.size()) return S_FALSE;

    HRESULT result = S_FALSE;
    if (!views_.IsEmpty()) {
        const VQTIDrwUpdateProcess_var process = VQTCreateVQTIDrwUpdateProcess();
        if (!process) return AssertionFailed(Assertion::OnPointer);
        result = Run(*process);
    }
    // Reset after a failed run as well, so that the next batch starts with no views and a count of
    // 0.
    views_.RemoveAll();
    requestCount_ = 0;
    return result;
}

HRESULT VQTEViewEditorUpdateMgr::Run(VQTIDrwUpdateProcess& process) const
{
    constexpr bool kInterruptible = true;
    process.SetObjectToUpdate(views_, VQTIDrwUpdateProcess::kForceMode, kInterruptible,
                              VQTIDrwUpdateProcess::kDefaultProcessName);
    const HRESULT result = process.StartUpdateProcess();

    // What the process did not reach is left for the next update.
    const VQTListValVQTISpecObject_var* const updated = process.GetUpdatedSpecObject();
    // Without a list from the process, no view is invalidated.
    for (const VQTISpecObject_var& view : views_) {
        if (updated && !updated->Contains(view)) InvalidateView(view);
    }
    return result;
}

void VQTEViewEditorUpdateMgr::InvalidateView(const VQTIDftView_var& view)
{
    VQT_REQUIRE_HANDLER_OR(view);
    vqt::InvalidateView(view);
}
