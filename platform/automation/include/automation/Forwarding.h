#pragma once

#include "automation/Interface.h"
#include "runtime/Forwarder.h"

#include <array>
#include <functional>

namespace vqt {

/// One call of an automation member, as the record and replay hooks see it.
struct AutomationCall {
    VQTBaseDispatch* forwarder;
    int memberIndex;
    /// The address of each argument; null for one that the caller left out.
    std::span<const void* const> arguments;
    /// What the first hook leaves for the second.
    std::intptr_t context = 0;
    /// What the caller will get. The second hook may change it.
    HRESULT result = S_OK;
};

struct CallHooks {
    std::function<void(AutomationCall&)> before;
    std::function<void(AutomationCall&)> after;
};

/// Has the hooks see every forwarded call from now on, in place of earlier ones.
void InstallCallHooks(CallHooks hooks);

} // namespace vqt

void ExitBeforeCall(vqt::AutomationCall& call);
void ExitAfterCall(vqt::AutomationCall& call);

/// Redirects the calls of one class of forwarders.
class Tie_StackCtx : public VQTBaseUnknown {
public:
    /// Has `context` serve the forwarders from `interface` to `implementer`; an empty handle ends that.
    static void Install(const VQTMetaClass* interface, const VQTMetaClass* implementer, vqt::Ref<Tie_StackCtx> context);
    static Tie_StackCtx* Find(const VQTMetaClass* interface, const VQTMetaClass* implementer);

    /// The object to call in place of `bound`, which must be of the same class.
    virtual VQTBaseUnknown& Run(VQTBaseUnknown& bound) = 0;
    /// Follows the call that the latest `Run` prepared.
    virtual void Restore() = 0;
};

namespace vqt {

/// The object that a forwarder calls, for the time of one call.
template <class Class>
class Callee {
public:
    Callee(const VQTMetaClass* interface, Class& bound)
        : context_(Tie_StackCtx::Find(interface, Class::MetaObject())),
          object_(context_ ? dynamic_cast<Class&>(context_->Run(bound)) : bound)
    {}
    Callee(const Callee&) = delete;
    Callee& operator=(const Callee&) = delete;

    ~Callee()
    {
        if (context_) context_->Restore();
    }

    Class& operator*() const { return object_; }
    Class* operator->() const { return &object_; }

private:
    Ref<Tie_StackCtx> context_;
    Class& object_;
};

template <class T>
const void* AddressOfArgument(const T& argument)
{
    return &argument;
}

template <class T>
const void* AddressOfArgument(const Out<T>& argument)
{
    return argument.Get();
}

template <class... Arguments>
auto AddressesOf(const Arguments&... arguments)
{
    return std::array<const void*, sizeof...(Arguments)>{AddressOfArgument(arguments)...};
}

template <class Interface, class Class>
class AutomationTie : public TieBase<Interface, Class> {
public:
    /// A class that has a member `OnBound` is told that it can reach its component from now on.
    explicit AutomationTie(Class& target) : TieBase<Interface, Class>(target)
    {
        if constexpr (requires { target.OnBound(); }) target.OnBound();
    }

protected:
    /// The member runs whatever the first hook does, also while a script is replayed.
    template <class Member>
    HRESULT Forward(typename Interface::Index index, std::string_view name, std::span<const void* const> arguments,
                    Member member)
    {
        AutomationCall call{this, static_cast<int>(index), arguments};
        ExitBeforeCall(call);
        call.result = Run(name, member);
        ExitAfterCall(call);
        return call.result;
    }

private:
    /// The object that the call chooses is served for the time of the member alone.
    template <class Member>
    HRESULT Run(std::string_view name, Member member)
    {
        const Callee<Class> callee(Interface::MetaObject(), this->Target());
        const HRESULT refusal = RefuseIfRemoved(*callee, Interface::ClassName(), name);
        return FAILED(refusal) ? refusal : member(*callee);
    }
};

} // namespace vqt

/// Defines the forwarder of an automation interface from its member list. It stands with the classes that implement
/// the interface, so that mere callers need not compile it.
#define VQT_AUTOMATION_FORWARDER(Interface)                                                                            \
    template <class Class>                                                                                             \
    class vqt::Tie<Interface, Class> final : public vqt::AutomationTie<Interface, Class> {                             \
    public:                                                                                                            \
        using vqt::AutomationTie<Interface, Class>::AutomationTie;                                                     \
        using Index = Interface::Index;                                                                                \
        VQT_MEMBERS_##Interface(VQT_MEMBER_FORWARDING)                                                                 \
    }

// Calling by name finds inherited and non-virtual bodies alike, and makes a missing one an error at compile time.
#define VQT_MEMBER_FORWARDING(name, parameters, arguments)                                                             \
    HRESULT name parameters override                                                                                   \
    {                                                                                                                  \
        return this->Forward(Index::name, #name, vqt::AddressesOf arguments,                                           \
                             [&](Class& object) { return object.name arguments; });                                    \
    }
