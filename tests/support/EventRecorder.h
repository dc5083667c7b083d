#pragma once

#include "model/ModelEvents.h"

#include <string>
#include <vector>

/// Notes down one event of a publisher for as long as it lives; by default the session's model events.
class EventRecorder final : public VQTBaseUnknown {
public:
    struct Entry {
        VQTBaseUnknown_var sender;
        std::string notificationClass;
    };

    explicit EventRecorder(const IUnknown* publisher = vqt::ModelEventPublisher(),
                           std::string_view event = vqt::kModelEvent)
    {
        vqt::AddCallback(this, publisher, event, [this](const vqt::Event& raised) {
            entries.push_back({raised.sender, raised.notification ? raised.notification->IsA() : ""});
        });
    }

    int Count() const { return static_cast<int>(entries.size()); }

    /// The senders of the notifications of exactly that class, in order.
    VQTListValVQTBaseUnknown_var SendersOf(std::string_view notificationClass = VQTModify::ClassName()) const
    {
        VQTListValVQTBaseUnknown_var senders;
        for (const Entry& entry : entries) {
            if (entry.notificationClass == notificationClass) senders.Append(entry.sender);
        }
        return senders;
    }

    std::vector<Entry> entries;
};
