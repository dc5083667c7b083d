#pragma once

#include "runtime/Ref.h"
#include "runtime/Text.h"

#include <variant>

VQT_HANDLE(VQTICallTrac2);

/// One call of a script: an item of the macro journal, or a step of the way by which a script reaches an object.
class VQTICallTrac2 final : public VQTBaseUnknown {
public:
    enum class MemberKind { PropertyPut = 0, PropertyGet = 1, Method = 2 };
    using Value = std::variant<int, double, VQTUnicodeString, VQTBaseUnknown_var>;

    const VQTString& GetInterfaceName() const { return interfaceName_; }
    void SetInterfaceName(VQTString name) { interfaceName_ = std::move(name); }

    const VQTString& GetMethodName() const { return methodName_; }
    MemberKind GetMemberKind() const { return kind_; }
    void SetMethodName(VQTString name, MemberKind kind)
    {
        methodName_ = std::move(name);
        kind_ = kind;
    }

    /// The object whose member is called.
    const VQTBaseUnknown_var& GetObject() const { return object_; }
    void SetObject(IUnknown* object) { object_ = object; }

    const std::vector<Value>& GetArguments() const { return arguments_; }
    void AddArgument(Value value) { arguments_.push_back(std::move(value)); }

    const VQTBaseUnknown_var& GetResult() const { return result_; }
    void SetResult(IUnknown* result) { result_ = result; }

private:
    VQTString interfaceName_;
    VQTString methodName_;
    MemberKind kind_ = MemberKind::Method;
    VQTBaseUnknown_var object_;
    std::vector<Value> arguments_;
    VQTBaseUnknown_var result_;
};

/// A blank call record.
VQTICallTrac2_var GenTrac();

/// The macro journal, which notes down the scripting equivalent of what the user does.
class VQTIExecLogEnv {
public:
    static void StartLog();
    static bool IsLogActive();

    /// A blank item while the journal is active, else an empty handle.
    static VQTICallTrac2_var QueryActiveLog2();
    /// Appends an item. One that names no member is not noted down, but still ends a step of the user's.
    static void InsertLogItem(VQTICallTrac2* item);

    static const std::vector<VQTICallTrac2_var>& GetItems();
    /// How many items have been inserted, the blank ones included.
    static int GetStepCount();
};

namespace vqt {

/// How the application is being driven. The host and the scripting layer set it.
struct RunState {
    /// 0 when a user has started the application; anything else when a program has.
    int startMode = 0;
    bool scriptOpensDocument = false;
    bool scriptReplaying = false;
};

RunState& GetRunState();

} // namespace vqt

inline int VQTApplicationStartMode()
{
    return vqt::GetRunState().startMode;
}

inline bool VQTScriptIsInvokedFromOVRINDocuments()
{
    return vqt::GetRunState().scriptOpensDocument;
}

inline bool VQTScriptIsReplaying()
{
    return vqt::GetRunState().scriptReplaying;
}

inline bool VQTScriptIsRecording()
{
    return VQTIExecLogEnv::IsLogActive();
}
