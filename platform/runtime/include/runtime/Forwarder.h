#pragma once

#include "runtime/Ref.h"

#include <memory>

namespace vqt {

/// The forwarder of `Interface` to a `Class` that has the interface's operations without deriving from it.
/// Each interface that is implemented this way specialises it once, with `VQT_BEGIN_FORWARDER`.
template <class Interface, class Class>
class Tie;

template <class Interface, class Class>
class TieBase : public Interface {
public:
    explicit TieBase(Class& target) : target_(target) {}

    /// A forwarder is a kind of its own interface, whatever else its component answers.
    const VQTMetaClass* GetMetaObject() const override { return Interface::MetaObject(); }
    VQTBaseUnknown* GetImplementer() override { return &target_; }

protected:
    Class& Target() const { return target_; }

private:
    Class& target_;
};

/// The forwarder of that interface which is bound to `target`, or null.
VQTBaseUnknown* Tie_Link(VQTBaseUnknown& target, const VQTMetaClass* interfaceMeta);

/// The body of a creator that binds one forwarder to `object` and answers with it from then on.
template <class Interface, class Class>
VQTBaseUnknown* LinkOrConstructTie(VQTBaseUnknown* object)
{
    Class* const target = dynamic_cast<Class*>(object);
    if (!target) return nullptr;
    if (VQTBaseUnknown* const linked = Tie_Link(*object, Interface::MetaObject())) return linked;

    auto forwarder = std::make_unique<Tie<Interface, Class>>(*target);
    VQTBaseUnknown* const bound = forwarder.get();
    object->AdoptExtension(std::move(forwarder), Interface::MetaObject());
    return bound;
}

/// The body of a creator that answers every request with a new forwarder.
template <class Interface, class Class>
VQTBaseUnknown* ConstructTransientTie(VQTBaseUnknown* object)
{
    Class* const target = dynamic_cast<Class*>(object);
    if (!target) return nullptr;

    auto forwarder = std::make_unique<Tie<Interface, Class>>(*target);
    VQTBaseUnknown* const bound = forwarder.get();
    object->AdoptTransient(std::move(forwarder));
    return bound;
}

} // namespace vqt

/// Defines the forwarder of an interface, a line per operation:
///
///     VQT_BEGIN_FORWARDER(VQTInit)
///         VQT_FORWARD(void, Init, (bool isNew), (isNew))
///     VQT_END_FORWARDER
#define VQT_BEGIN_FORWARDER(Interface)                                                                                 \
    template <class Class>                                                                                             \
    class vqt::Tie<Interface, Class> final : public vqt::TieBase<Interface, Class> {                                   \
    public:                                                                                                            \
        using vqt::TieBase<Interface, Class>::TieBase;

// clang-format off
#define VQT_END_FORWARDER };
// clang-format on

#define VQT_FORWARD(Result, name, parameters, arguments) VQT_FORWARD_TO(name, Result, name, parameters, arguments)

/// Forwards an operation to a member of another name.
#define VQT_FORWARD_TO(member, Result, name, parameters, arguments)                                                    \
    Result name parameters override                                                                                    \
    {                                                                                                                  \
        return this->Target().member arguments;                                                                        \
    }
