#pragma once

#include "automation/BaseObject.h"
#include "automation/Forwarding.h"
#include "drafting/automation/Drawing.h"
#include "drafting/automation/Sheet.h"
#include "drafting/automation/View.h"
#include "support/DrawingTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// What a member leaves in its last argument, a `T`. The call is expected to succeed.
template <class T, class Object, class Member, class... Arguments>
T Ask(const vqt::Ref<Object>& object, Member member, Arguments&&... arguments)
{
    T output{};
    EXPECT_EQ(std::invoke(member, *object, std::forward<Arguments>(arguments)..., output), S_OK);
    return output;
}

/// The same for a property.
template <class Object, class Interface, class T>
T Get(const vqt::Ref<Object>& object, HRESULT (Interface::*getter)(T&))
{
    return Ask<T>(object, getter);
}

template <class Object, class Interface, class T>
T Get(const vqt::Ref<Object>& object, HRESULT (Interface::*getter)(vqt::Out<T>))
{
    return Ask<T>(object, getter);
}

#define GET(object, Property) Get(object, &std::remove_reference_t<decltype(*(object))>::get_##Property)

inline std::vector<double> NumbersOf(const SAFEARRAY& array)
{
    std::vector<double> numbers;
    for (const VARIANT& element : array) numbers.push_back(element.AsNumber().value());
    return numbers;
}

/// What an enumerator has yet to give.
inline VQTListValVQTBaseUnknown_var Drain(const IEnumVARIANT_var& enumerator)
{
    VQTListValVQTBaseUnknown_var elements;
    for (VARIANT element; enumerator->Next(element) == S_OK;) elements.Append(element.AsObject());
    return elements;
}

/// Notes down the member indexes that pass the hooks: positive before the call, negative after it.
class HookRecorder {
public:
    HookRecorder()
    {
        vqt::InstallCallHooks({[this](vqt::AutomationCall& call) { calls_.push_back(call.memberIndex); },
                               [this](vqt::AutomationCall& call) { calls_.push_back(-call.memberIndex); }});
    }
    HookRecorder(const HookRecorder&) = delete;
    ~HookRecorder() { vqt::InstallCallHooks({}); }

    std::vector<int> Take() { return std::exchange(calls_, {}); }

private:
    std::vector<int> calls_;
};
