/*
 * Lets automation clients update a generative view, remove or copy its cuts, set its dress-up and
 * manage its links. GenerativeBehaviour extends the view feature itself and queries that same
 * object for the interfaces that do the work. Removing a break, breakout or clipping leads through
 * Regenerate to ForceUpdate, and both kinds of update go through Generate, which tests isolation,
 * the lock and interruption before it calls the generation manager. GenerativeLinks extends the
 * separate links feature and reaches the view as its father.
 */
#include "automation/BaseObject.h"
#include "drafting/BrokenView.h"
#include "drafting/Callout.h"
#include "drafting/GenerationOptions.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/ProcessManager.h"
#include "drafting/Sheet.h"
#include "drafting/automation/Generative.h"
#include "drafting/automation/View.h"
#include "model/Structure.h"
#include "runtime/Messages.h"

#include <functional>

namespace vqt {
namespace {

/// Each member that changes what the view shows returns S_FALSE, and changes nothing, while the view is locked.
class GenerativeBehaviour final : public AutomationObject<OVRINGenerativeViewBehavior> {
public:
    // Behaviour and view are one feature, so the parent is this same object handed out under its
    // view interface.
    HRESULT get_Parent(VQTBaseDispatch_var& parent) override { return HandOutAs<OVRINDrawingView>(this, parent); }

    HRESULT Update() override
    {
        if (FAILED(RefuseIfRemoved(__func__))) return E_FAIL;
        // A view that is up to date returns S_OK before the lock is looked at; ForceUpdate leaves
        // out this shortcut.
        return VQTDfuDSVToolbox::GetViewUpdateStatus(this) == UpdateStatus::UpToDate
                   ? S_OK
                   : Generate(&VQTIDftGenManager::Update);
    }

    HRESULT ForceUpdate() override
    {
        if (FAILED(RefuseIfRemoved(__func__))) return E_FAIL;
        return Generate(&VQTIDftGenManager::ForceUpdate);
    }

    HRESULT UnBreak() override
    {
        if (FAILED(RefuseIfRemoved(__func__))) return E_FAIL;
        // The lock is tested before the break is removed. The test in Generate would come too
        // late, with the break already gone from a view that cannot be regenerated.
        return IsLocked() ? S_FALSE : Regenerate(RemoveBreak(View()));
    }

    HRESULT UnBreakout() override { return RemoveDefinition(__func__, Specification()->GetBreakout()); }
    HRESULT UnClip() override { return RemoveDefinition(__func__, Specification()->GetClipping()); }

    HRESULT ApplyBreakoutTo(OVRINGenerativeViewBehavior* destination) override
    {
        if (FAILED(RefuseIfRemoved(__func__))) return E_FAIL;
        const VQTIView_var target = destination;
        // The lock that counts is that of the destination, since this view is just read. A view
        // that reports no lock status is taken as unlocked.
        if (target && VQTDfuDSVToolbox::GetLockStatus(target).value_or(false)) return S_FALSE;
        return SUCCEEDED(CopyBreakout(View(), target)) ? destination->ForceUpdate() : E_FAIL;
    }

    HRESULT get_HiddenLineMode(int& mode) override { return Read(DressUp::HiddenLines, mode); }
    HRESULT put_HiddenLineMode(int mode) override { return Write(__func__, DressUp::HiddenLines, mode); }
    HRESULT get_FilletRepresentation(int& code) override { return Read(DressUp::Fillets, code); }
    HRESULT put_FilletRepresentation(int code) override { return Write(__func__, DressUp::Fillets, code); }
    HRESULT get_ColorInheritanceMode(int& mode) override { return Read(DressUp::Colors3D, mode); }
    HRESULT put_ColorInheritanceMode(int mode) override { return Write(__func__, DressUp::Colors3D, mode); }
    HRESULT get_PointsSymbol(short& symbol) override { return Read(DressUp::PointSymbol, symbol); }
    HRESULT put_PointsSymbol(short symbol) override { return Write(__func__, DressUp::PointSymbol, symbol); }

    HRESULT get_GenerationMode(int& mode) override
    {
        mode = static_cast<int>(Options()->GetGenerationMode());
        return S_OK;
    }

    HRESULT put_GenerationMode(int mode) override
    {
        if (FAILED(RefuseIfRemoved(__func__))) return E_FAIL;
        return Options()->SetGenerationMode(static_cast<GenerationMode>(mode));
    }

private:
    VQTIView_var View() const { return this; }
    VQTIGenerSpec_var Specification() const { return this; }
    VQTIDftGenOptions_var Options() const { return this; }
    bool IsLocked() const { return VQTDfuDSVToolbox::GetLockStatus(this).value_or(false); }

    template <class T>
    HRESULT Read(DressUp dressUp, T& value) const
    {
        // Fails when the option has no stored value, and then leaves the caller's variable
        // untouched.
        const std::optional<DressUpValue> stored = Options()->GetDressUp(dressUp);
        if (!stored) return E_FAIL;
        value = static_cast<T>(stored->value);
        return S_OK;
    }

    // Stores the option without asking for a generation here, so a client can set several options
    // and then update once.
    HRESULT Write(std::string_view member, DressUp dressUp, int value)
    {
        if (FAILED(RefuseIfRemoved(member))) return E_FAIL;
        return Options()->SetDressUp(dressUp, value);
    }

    // The member pointer selects Update or ForceUpdate, so that both share the same tests.
    HRESULT Generate(HRESULT (VQTIDftGenManager::*update)())
    {
        const VQTIDftGenManager_var manager = this;
        // A view that has no manager or is isolated has nothing to generate, which counts as
        // success and not as a refusal.
        if (!manager || View()->IsIsolated()) return S_OK;
        // The lock is tested first, so a locked view does not announce a step.
        return IsLocked() || !StartStep() ? S_FALSE : std::invoke(update, *manager);
    }

    /// The whole generation is one step. False once the user has interrupted the process.
    bool StartStep() const
    {
        const VQTIProcessManager_var manager = View()->GetSheet();
        // Compares with S_OK because S_FALSE would pass a SUCCEEDED test. A sheet without a
        // process manager lets the generation go ahead unannounced.
        return !manager || manager->StartStep({StepKey(this, "HLR"), VQTIAlias_var(this)->GetAlias(),
                                               VQTMsgCatalog::BuildMessage("VQTProcessForViewUpdate", "HLR")}) == S_OK;
    }

    // S_FALSE and failures are passed on unchanged, so a change that did not happen triggers no
    // generation.
    HRESULT Regenerate(HRESULT change) { return change == S_OK ? ForceUpdate() : change; }

    // The caller passes its own name, since __func__ in here would name this helper.
    HRESULT RemoveDefinition(std::string_view member, const VQTBaseUnknown_var& definition)
    {
        if (FAILED(RefuseIfRemoved(member))) return E_FAIL;
        return IsLocked() || !definition ? S_FALSE : Regenerate(VQTDftModelToolbox::DeleteSpec(definition));
    }
};

class GenerativeLinks final : public AutomationObject<OVRINGenerativeViewLinks> {
public:
    HRESULT get_Parent(VQTBaseDispatch_var& parent) override { return HandOutAs<OVRINDrawingView>(View(), parent); }

    HRESULT AddLink(IUnknown* source) override
    {
        if (FAILED(RefuseIfRemoved(__func__))) return E_FAIL;
        return View() ? View()->GetGenerSpec()->AddLink(source) : E_FAIL;
    }

    HRESULT RemoveAllLinks() override
    {
        if (FAILED(RefuseIfRemoved(__func__))) return E_FAIL;
        // Unsets the whole link attribute at once, then invalidates the view, whose content rested
        // on those links.
        VQTISpecAttrAccess_var(this)->UnsetValue(VQTKeySetDraftCatalog::GetKeyPositiveLinks());
        return InvalidateView(View());
    }

private:
    VQTIView_var View() const { return VQTISpecObject_var(this)->GetFather(); }
};

const ExtensionOf<GenerativeBehaviour> kBehaviour{"View"};
const ExtensionOf<GenerativeLinks> kLinks{structure::kLinksType};

} // namespace
} // namespace vqt
