#pragma once

#include "runtime/Events.h"
#include "runtime/Text.h"

#include <functional>
#include <string_view>
#include <vector>

enum class VQTCommandMode {
    Exclusive = 0,
    Shared = 1,
    Undefined = 2, ///< Takes no part in the competition for the user's input, like a widget or an agent.
};

enum class VQTStatusChangeRC { Completed = 0, Aborted = 1 };

enum class VQTCommandMsg { Activate = 1, Desactivate = 2, Cancel = 3 };

/// A node of the command tree, along which notifications travel upwards.
///
/// A command is made with `new` and owns itself: it ends by requesting its delayed destruction, or with the session.
class VQTCommand : public VQTEventSubscriber {
    VQT_DECLARE_CLASS(VQTCommand);

    using AnalyseCallback = std::function<void(VQTCommand* sender, VQTNotification* notification)>;

    VQTCommand(VQTCommand* father, VQTString name);
    VQTCommand(VQTString name, VQTCommandMode mode);
    VQTCommand(const VQTCommand&) = delete;
    VQTCommand& operator=(const VQTCommand&) = delete;
    ~VQTCommand() override;

    /// The events that a command raises, the last one just before it is destroyed.
    static constexpr std::string_view Activated() { return "Activated"; }
    static constexpr std::string_view Cancelled() { return "Cancelled"; }
    static constexpr std::string_view Delete() { return "Delete"; }

    const VQTString& GetName() const { return name_; }
    VQTCommandMode GetStartMode() const { return mode_; }
    VQTCommand* GetFather() const { return father_.Get(); }
    void SetFather(VQTCommand* father) { father_ = father; }

    /// Runs `Activate`, `Desactivate` or `Cancel`. A command that is active already is not activated again.
    virtual VQTStatusChangeRC RequestStatusChange(VQTCommandMsg message, VQTCommand* from = nullptr);
    bool IsActive() const { return active_; }

    virtual VQTStatusChangeRC Activate(VQTCommand* from, VQTNotification* notification);
    virtual VQTStatusChangeRC Desactivate(VQTCommand* from, VQTNotification* notification);
    virtual VQTStatusChangeRC Cancel(VQTCommand* from, VQTNotification* notification);

    /// Has the command destroyed by the next `vqt::RunDelayedDestructions`. It may be asked any number of times.
    virtual void RequestDelayedDestruction();
    bool IsDestructionRequested() const { return destructionRequested_; }

    /// Has `callback` called when a notification of that class from `sender` (from anyone, if null) reaches this
    /// command.
    void AddAnalyseNotificationCB(VQTCommand* sender, std::string_view notificationClass, AnalyseCallback callback);

    /// Passes a notification to `receiver` and on to its fathers, until one has a callback for it.
    void SendNotification(VQTCommand* receiver, VQTNotification& notification);

private:
    struct Analysis {
        vqt::Weak<VQTCommand> sender;
        bool fromAnyone;
        VQTString notificationClass;
        AnalyseCallback callback;
    };

    bool Analyse(VQTCommand* sender, VQTNotification& notification);

    VQTString name_;
    VQTCommandMode mode_;
    vqt::Weak<VQTCommand> father_;
    std::vector<Analysis> analyses_;
    bool active_ = false;
    bool destructionRequested_ = false;
};

namespace vqt {

/// Destroys the commands that have asked for it, as the host does whenever it is idle.
void RunDelayedDestructions();

/// The commands that exist, oldest first.
std::vector<VQTCommand*> ListCommands();

} // namespace vqt
