#pragma once

#include "runtime/Forwarder.h"
#include "runtime/Text.h"

VQT_HANDLE(VQTIProcessCommand);
VQT_HANDLE(VQTIProcessManager);

/// The work that a process stands for.
class VQTIProcessCommand : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIProcessCommand);

    virtual HRESULT PerformProcess() = 0;
    /// Asks for the work to end as soon as it can.
    virtual HRESULT InterruptProcess() = 0;
};

VQT_BEGIN_FORWARDER(VQTIProcessCommand)
    VQT_FORWARD(HRESULT, PerformProcess, (), ())
    VQT_FORWARD(HRESULT, InterruptProcess, (), ())
VQT_END_FORWARDER

/// Shows the progress of long work, and lets the user interrupt it. Drawings and sheets all answer for the same one.
class VQTIProcessManager : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIProcessManager);

    struct Process {
        VQTString name;
        bool interruptible = false;
        std::vector<VQTString> steps;
    };

    /// What the progress display shows.
    struct Progress {
        VQTString step;
        VQTUnicodeString subject;
        VQTUnicodeString label;
    };

    /// Raised by `vqt::ProgressPublisher` for every step that starts.
    static constexpr std::string_view StepStarted() { return "StepStarted"; }

    /// Replaces the process of that identifier, unless that one is running.
    virtual HRESULT DeclareProcess(const VQTString& id, const VQTString& name, bool interruptible) = 0;
    virtual HRESULT AddStep(const VQTString& id, const VQTString& step) = 0;
    /// Null for an identifier that has not been declared.
    virtual const Process* FindProcess(const VQTString& id) const = 0;

    /// Performs the command and returns its result. Fails at once for an unknown process, and while another runs.
    virtual HRESULT RunProcess(const VQTString& id, VQTIProcessCommand* command) = 0;

    /// Whoever does a step announces it here. S_FALSE once the process has been interrupted: the step is to be left
    /// out.
    virtual HRESULT StartStep(Progress progress) = 0;
    virtual Progress GetProgress() const = 0;
    /// What the user's cancel button does. Fails unless an interruptible process is running.
    virtual HRESULT Interrupt() = 0;
};

namespace vqt {

VQTBaseUnknown* ProgressPublisher();

inline constexpr std::string_view kGenDimStep = "GenDim";

/// The name of one step of the work on an object: 16 hexadecimal digits for its identity, then `step`.
VQTString StepKey(const IUnknown* object, std::string_view step);

/// Whether results that have been combined bit by bit call for the work to stop. Every failure does.
constexpr bool IsInterruption(HRESULT accumulated)
{
    return (accumulated & E_OUTOFMEMORY) != 0;
}

} // namespace vqt
