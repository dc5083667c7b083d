/*
 * Decides which command of the session has the user's attention, by a stack whose topmost running
 * entry is the current one. `Start` cancels or deactivates what is there, depending on the start
 * mode, and pushes exclusive and shared commands; one of another mode is activated without
 * entering the stack. The deletion event of a pushed command leads to `OnEnded`, which gives the
 * turn back to the command below. Entries hold commands weakly and may outlive them.
 */
#include "frame/CommandSelector.h"

#include "frame/Editor.h"
#include "frame/UndoEngine.h"
#include "runtime/SessionLocal.h"

namespace {

class Selector final : public VQTBaseUnknown {
public:
    void Start(VQTCommand& command)
    {
        if (command.IsDestructionRequested() || std::ranges::any_of(stack_, Is(command))) return;
        const auto isRival = [&](const Entry& entry) { return !Is(command)(entry); };
        const bool exclusive = command.GetStartMode() == VQTCommandMode::Exclusive;
        const bool shared = command.GetStartMode() == VQTCommandMode::Shared;

        // An earlier command of the same name is spared here and cancelled only after the new one
        // has been activated.
        if (exclusive) CancelWhere([&](const Entry& entry) { return entry.Get()->GetName() != command.GetName(); });
        // This must precede the push, after which `Current` would be the new command itself.
        if (shared && Current()) Current()->RequestStatusChange(VQTCommandMsg::Desactivate, &command);
        if (exclusive || shared) Push(command);

        const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
        if (editor && editor->GetNoEngine()) editor->GetNoEngine()->NewTransaction();

        // The command may end during its own activation. The reference keeps it alive for the
        // comparison that follows.
        const vqt::Ref<VQTCommand> kept = &command;
        command.RequestStatusChange(VQTCommandMsg::Activate);
        // If the activation ended this command or put another on top, the rest of the stack is
        // left as it is.
        if (exclusive && Current() == &command) CancelWhere(isRival);
    }

    /// Cancels from the top down. A command's `Cancel` may start or cancel others.
    template <class Predicate>
    void CancelWhere(Predicate matches)
    {
        // The loop runs over a copy because a `Cancel` can change the stack. Entries that ended in
        // the meantime are skipped.
        for (const auto& entry : std::vector(stack_.rbegin(), stack_.rend())) {
            if (!entry.IsRunning() || !matches(entry)) continue;
            VQTCommand& command = *entry.Get();
            // Taken off before it is cancelled, so that `Current` no longer returns it while its
            // `Cancel` runs.
            std::erase_if(stack_, Is(command));
            lastStopped_ = &command;
            command.RequestStatusChange(VQTCommandMsg::Cancel);
            command.RequestDelayedDestruction();
        }
    }

    VQTCommand* Current() const
    {
        const auto top = std::find_if(stack_.rbegin(), stack_.rend(), std::mem_fn(&Entry::IsRunning));
        return top == stack_.rend() ? nullptr : top->Get();
    }

    VQTCommand* LastStopped() const { return lastStopped_.Get(); }

    /// Nothing is to be resumed while the session takes its commands down.
    void CloseSession() { stack_.clear(); }

private:
    struct Entry {
        vqt::Weak<VQTCommand> command;
        vqt::Weak<VQTFrmEditor> editor;

        VQTCommand* Get() const { return command.Get(); }
        bool IsRunning() const { return command && !Get()->IsDestructionRequested(); }
    };

    static std::function<bool(const Entry&)> Is(const VQTCommand& command)
    {
        // The predicate refers to the command without holding it and must not outlive it.
        return [&command](const Entry& entry) { return entry.Get() == &command; };
    }

    void Push(VQTCommand& command)
    {
        stack_.push_back({&command, VQTFrmEditor::GetCurrentEditor()});
        vqt::AddCallback(this, &command, VQTCommand::Delete(),
                         [this, &command](const vqt::Event&) { OnEnded(command); });
    }

    void OnEnded(VQTCommand& command)
    {
        // Nothing is erased if `CancelWhere` already took the command off, and then `lastStopped_`
        // stays as set there.
        if (std::erase_if(stack_, Is(command)) > 0) lastStopped_ = &command;
        VQTCommand* const current = Current();
        if (!current) return;
        if (current->IsActive()) {
            // The header of a command that was replaced tidies up only now, after its successor's has set things up.
            vqt::RaiseEvent(current, VQTCommand::Activated());
        } else if (LastStopped() == &command) {
            // If shared B was started over A, A was deactivated, and B's end activates it again
            // with B as the sender. The late deletion of a command stopped before the last one
            // resumes nothing.
            current->RequestStatusChange(VQTCommandMsg::Activate, &command);
        }
    }

    std::vector<Entry> stack_;
    vqt::Weak<VQTCommand> lastStopped_;
};

Selector& TheSelector()
{
    return vqt::SessionLocal<Selector>();
}

} // namespace

VQTCommand* VQTSysGetLastStoppedCommand()
{
    return TheSelector().LastStopped();
}

namespace vqt {

void StartCommand(VQTCommand* command)
{
    if (command) TheSelector().Start(*command);
}

VQTCommand* GetCurrentCommand()
{
    return TheSelector().Current();
}

void CancelCommandsOf(const VQTFrmEditor& editor)
{
    // The editor compared is the one that was current when the command was pushed.
    TheSelector().CancelWhere([&](const auto& entry) { return entry.editor.Get() == &editor; });
}

} // namespace vqt
