/*
 * Holds what automation calls need around them: hooks run before and after a call, a check that
 * refuses calls on removed objects, and a registry of call contexts. Hooks and registry live in
 * one ForwardingState per session, so what one session installs is not seen by another.
 */
#include "automation/Forwarding.h"

#include "automation/PageSetupImpl.h"
#include "model/Document.h"
#include "model/SpecObject.h"
#include "runtime/Log.h"
#include "runtime/SessionLocal.h"

#include <map>

namespace {

struct ForwardingState {
    vqt::CallHooks hooks;
    std::map<std::pair<const VQTMetaClass*, const VQTMetaClass*>, vqt::Ref<Tie_StackCtx>> contexts;
};

ForwardingState& State()
{
    return vqt::SessionLocal<ForwardingState>();
}

/// A closed document lives on while a script holds its object, but what it had is gone.
bool StandsForRemoved(const VQTBaseUnknown& object)
{
    // The first interface that fits decides: a feature is judged by its own IsNull and never
    // reaches the later tests.
    if (const VQTISpecObject_var feature = &object) return feature->IsNull();
    if (const VQTDocument* const document = vqt::As<VQTDocument>(&object)) return document->IsNull();
    return vqt::IsPageSetupOfRemoved(&object);
}

} // namespace

void vqt::InstallCallHooks(CallHooks hooks)
{
    State().hooks = std::move(hooks);
}

HRESULT vqt::RefuseIfRemoved(const VQTBaseUnknown& object, std::string_view interface, std::string_view member)
{
    // S_OK means only that the call may go ahead; the member itself has not run yet.
    if (!StandsForRemoved(object)) return S_OK;
    VQTSysLogError(std::string(interface) + "::" + std::string(member) + " FAILED: its object was removed\n");
    return E_FAIL;
}

void ExitBeforeCall(vqt::AutomationCall& call)
{
    if (const auto& hook = State().hooks.before) hook(call);
}

void ExitAfterCall(vqt::AutomationCall& call)
{
    if (const auto& hook = State().hooks.after) hook(call);
}

void Tie_StackCtx::Install(const VQTMetaClass* interface, const VQTMetaClass* implementer,
                           vqt::Ref<Tie_StackCtx> context)
{
    // Installing again for the same pair replaces the earlier context.
    State().contexts[{interface, implementer}] = std::move(context);
}

Tie_StackCtx* Tie_StackCtx::Find(const VQTMetaClass* interface, const VQTMetaClass* implementer)
{
    const auto& contexts = State().contexts;
    const auto found = contexts.find({interface, implementer});
    return found == contexts.end() ? nullptr : found->second.Get();
}
