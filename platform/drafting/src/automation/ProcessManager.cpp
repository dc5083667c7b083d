/*
 * Keeps a session's declared processes and lets at most one of them run at a time. A process is
 * declared, given its steps and then run through a command, which reports each step with StartStep
 * while listeners follow the events of ProgressPublisher. All of this shares the state that State
 * returns for the current session, so that sessions do not see each other's runs.
 */
#include "drafting/ProcessManager.h"

#include "runtime/Dictionary.h"
#include "runtime/Events.h"
#include "runtime/ScopeExit.h"
#include "runtime/SessionLocal.h"

#include <cstdio>
#include <map>

namespace vqt {
namespace {

struct Run {
    // Points into the map of declared processes; null means that nothing is running.
    const VQTIProcessManager::Process* process = nullptr;
    VQTIProcessCommand* command = nullptr;
    bool interrupted = false;
};

struct Processes {
    std::map<VQTString, VQTIProcessManager::Process> declared;
    Run run;
    VQTIProcessManager::Progress progress;
    VQTBaseUnknown_var publisher = Make<VQTBaseUnknown>();
};

Processes& State()
{
    return SessionLocal<Processes>();
}

class ProcessManager final : public Implements<VQTIProcessManager> {
public:
    HRESULT DeclareProcess(const VQTString& id, const VQTString& name, bool interruptible) override
    {
        Process& process = State().declared[id];
        // A running process cannot be declared again, because its entry is in use. Any other
        // repeated declaration replaces the entry, together with its steps.
        if (&process == State().run.process) return E_FAIL;
        process = {name, interruptible};
        return S_OK;
    }

    HRESULT AddStep(const VQTString& id, const VQTString& step) override
    {
        if (!FindProcess(id)) return E_FAIL;
        State().declared[id].steps.push_back(step);
        return S_OK;
    }

    const Process* FindProcess(const VQTString& id) const override
    {
        const auto found = State().declared.find(id);
        return found == State().declared.end() ? nullptr : &found->second;
    }

    HRESULT RunProcess(const VQTString& id, VQTIProcessCommand* command) override
    {
        const Process* const process = FindProcess(id);
        if (!process || !command || State().run.process) return E_FAIL;
        // The new value also clears the interruption of an earlier run.
        const auto running = ScopedValue(State().run, {process, command});
        return command->PerformProcess();
    }

    HRESULT StartStep(Progress progress) override
    {
        // Stored before the event, so that a listener that calls GetProgress gets the step being
        // announced.
        State().progress = std::move(progress);
        RaiseEvent(ProgressPublisher(), StepStarted(), nullptr, GetImpl());
        // S_FALSE tells the command that an interruption was asked for; it is read after the
        // event, so one made by then counts.
        return State().run.interrupted ? S_FALSE : S_OK;
    }

    Progress GetProgress() const override { return State().progress; }

    HRESULT Interrupt() override
    {
        Run& run = State().run;
        if (!run.process || !run.process->interruptible) return E_FAIL;
        // Set before the command is told, so that the next StartStep reports the interruption
        // whatever the command answers.
        run.interrupted = true;
        return run.command->InterruptProcess();
    }
};

const ExtensionOf<ProcessManager> kProcessManager{"DrwDrawing", "Sheet"};

} // namespace

VQTBaseUnknown* ProgressPublisher()
{
    return State().publisher;
}

VQTString StepKey(const IUnknown* object, std::string_view step)
{
    std::array<char, 17> digits{};
    const auto identity = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(object->GetImpl()));
    std::snprintf(digits.data(), digits.size(), "%016x", identity);
    return VQTString(digits.data()).append(step);
}

} // namespace vqt
