#pragma once

#include "runtime/Command.h"
#include "runtime/Dictionary.h"

/// Stands for a command of another library: it does nothing, and keeps what its factory was given.
class RecordingCommand final : public VQTCommand {
public:
    RecordingCommand(VQTString className, void* given)
        : VQTCommand(std::move(className), VQTCommandMode::Exclusive), argument(given)
    {}

    /// Those that exist, oldest first.
    static std::vector<RecordingCommand*> List()
    {
        std::vector<RecordingCommand*> found;
        for (VQTCommand* command : vqt::ListCommands()) {
            if (auto* const recording = dynamic_cast<RecordingCommand*>(command)) found.push_back(recording);
        }
        return found;
    }

    void* const argument;
};

/// Has headers of that command class start a `RecordingCommand` named after the class, for the rest of the process.
#define RECORD_COMMANDS_OF(className)                                                                                  \
    VQTFillDictionary(className,                                                                                       \
                      [](void* argument) -> VQTCommand* { return new RecordingCommand(className, argument); })
